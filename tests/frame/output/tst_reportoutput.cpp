/*
 * Lays out small Czech reports, writes them as PDF and RTF, and checks that accented texts, page
 * numbers and page breaks survive. A JSON layout and a data set are built in code; layOutReport
 * joins them into a ReportDocument, which either writer can take. The PDF writer also accepts
 * layout and data directly and lays out pages while writing. PDF files are read back through the
 * external tool pdftotext, and those tests are skipped where it isn't installed; the RTF is
 * checked as raw bytes.
 */
#include "output/ReportLayout.h"
#include "output/ReportLayouter.h"
#include "output/ReportPainter.h"
#include "output/RtfWriter.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The laid-out pages written to PDF and RTF.
class TestReportOutput : public QObject
{
    Q_OBJECT
private slots:
    void pdfHoldsCzechTexts_data();
    void pdfHoldsCzechTexts();
    void pdfKeepsEveryPageInOrder();
    void rtfPlacesTextsAndBreaksPages();
};

namespace {

// The detail is 150 mm high, so two of them don't fit on an A4 page in either orientation and each
// row gets a page of its own. The page counts expected by the tests rest on this height.
QByteArray czechLayout(const char *orientation)
{
    // The orientation is spliced in between two raw string pieces, inside the JSON quotes, so it
    // must be a plain word such as "portrait" or "landscape".
    return QByteArrayLiteral(R"({
      "name": "R_Cesky",
      "page": {"size": "A4", "orientation": ")") + orientation + QByteArrayLiteral(R"("},
      "parameters": ["NazSest"],
      "tables": [{"name": "T", "fields": [["TEXT", "text"]]}],
      "pageHeader": {"height": 10, "items": [{"text": "[NazSest]", "rect": [0, 0, 150, 6], "bold": true, "size": 14, "frame": "ltrb"}]},
      "sections": [{"table": "T", "detail": {"height": 150, "items": [{"text": "[T.TEXT]", "rect": [0, 0, 150, 6]},
                                                                     {"line": [0, 7, 150, 7]}]}}],
      "pageFooter": {"height": 8, "items": [{"text": "Strana [Page] z [PageCount]", "rect": [0, 0, 60, 5]}]}
    })");
}

ReportData czechData()
{
    // The column, table and parameter names must match those in the JSON layout, since its
    // bracketed placeholders refer to them.
    ReportTable table({QStringLiteral("TEXT")});
    table.appendRow({QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy")});
    table.appendRow({QStringLiteral("ŘÍZENÍ Š Č Ž Ť Ď Ň Ů")});
    ReportData data;
    data.parameters.insert(QStringLiteral("NazSest"), QStringLiteral("Příliš žluťoučký kůň"));
    data.tables.insert(QStringLiteral("T"), table);
    return data;
}

ReportDocument czechDocument(const char *orientation)
{
    return layOutReport(ReportLayout::fromJson(czechLayout(orientation)), czechData());
}

} // namespace

void TestReportOutput::pdfHoldsCzechTexts_data()
{
    QTest::addColumn<bool>("pageByPage");
    // Both rows go through the same checks, so the two ways of writing must agree on texts and
    // page numbers.
    QTest::newRow("from the laid-out pages") << false;
    QTest::newRow("each page as it is laid out") << true;
}

void TestReportOutput::pdfHoldsCzechTexts()
{
    QFETCH(bool, pageByPage);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const ReportDocument document = czechDocument("portrait");
    QCOMPARE(document.pages.size(), 2);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sestava.pdf"));
    // When pages are written as they are laid out, page 1 must already carry the total "z 2",
    // although page 2 comes later.
    if (pageByPage)
        writeReportPdf(ReportLayout::fromJson(czechLayout("portrait")), czechData(), pdf);
    else
        writeReportPdf(document, pdf);

    QProcess process;
    // The final "-" sends the text to standard output, and the forced UTF-8 matches the decoding
    // below.
    process.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // pdftotext ends each page with a form feed, so the split can leave an empty piece after the
    // last page. That is why at least two pieces are asked for, not exactly two.
    const QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    QVERIFY(pages.size() >= 2);
    QVERIFY2(pages.at(0).contains(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy")), qPrintable(pages.at(0)));
    QVERIFY(pages.at(0).contains(QStringLiteral("Strana 1 z 2")));
    QVERIFY(pages.at(1).contains(QStringLiteral("ŘÍZENÍ Š Č Ž Ť Ď Ň Ů")));
    QVERIFY(pages.at(1).contains(QStringLiteral("Strana 2 z 2")));
    // Page 2 is the one that proves the repeated header: on page 1 the row text begins with the
    // same words and would match without it.
    QVERIFY(pages.at(1).contains(QStringLiteral("Příliš žluťoučký kůň")));
}

// A report of many pages, written as it is laid out: every page, the last
// ones too, in its place.
void TestReportOutput::pdfKeepsEveryPageInOrder()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    constexpr int PageCount = 70; // one row a page
    ReportTable table({QStringLiteral("TEXT")});
    for (int row = 1; row <= PageCount; ++row)
        table.appendRow({QStringLiteral("Řádek %1").arg(row)});
    ReportData data;
    data.parameters.insert(QStringLiteral("NazSest"), QStringLiteral("Mnoho stran"));
    data.tables.insert(QStringLiteral("T"), table);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("stran.pdf"));
    writeReportPdf(ReportLayout::fromJson(czechLayout("portrait")), data, pdf);

    QProcess process;
    process.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // The empty piece after the last form feed is dropped so that the page count can be compared
    // exactly.
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    QCOMPARE(pages.size(), PageCount);
    for (int page = 1; page <= PageCount; ++page) {
        const QString text = pages.at(page - 1);
        // The line end closes the number; without it, "Řádek 1" would also match "Řádek 10".
        QVERIFY2(text.contains(QStringLiteral("Řádek %1\n").arg(page)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Strana %1 z %2").arg(page).arg(PageCount)), qPrintable(text));
    }
}

void TestReportOutput::rtfPlacesTextsAndBreaksPages()
{
    const QByteArray rtf = reportRtf(czechDocument("landscape"));
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    // RTF measures in twips, 1440 to the inch: 297 mm gives 16838 and 210 mm gives 11906, with the
    // long side as the width in landscape. The 150 mm text frame checked below becomes 8504 in the
    // same way.
    QVERIFY(rtf.contains("\\paperw16838\\paperh11906"));
    QVERIFY(rtf.contains("\\landscape"));
    // "ř" is U+0159, 0xF8 in Windows-1250; "ů" U+016F, 0xF9.
    QVERIFY(rtf.contains("P\\u345\\'f8\\u237\\'edli\\u353\\'9a \\u382\\'9elu\\u357\\'9dou\\u269\\'e8k\\u253\\'fd k\\u367\\'f9\\u328\\'f2"));
    // The page header at 10 mm from the left and top (567 twips), bold 14 pt, framed.
    QVERIFY(rtf.contains("\\posx567\\posy567\\absw8504\\absh-340\\ql\\brdrt"));
    // RTF font sizes are in half points, so 14 pt is written as 28.
    QVERIFY(rtf.contains("\\fs28\\b "));
    // Two pages need one break between them; a break after the last page would add a blank one.
    QCOMPARE(rtf.count("\\page\n"), 1);
    // The detail holds one line and is printed for two rows.
    QCOMPARE(rtf.count("\\dpline\\dpptx0"), 2);
    QVERIFY(rtf.contains("Strana 2 z 2"));
    // The closing brace ends the group opened before \rtf1; without it the document is incomplete.
    QVERIFY(rtf.trimmed().endsWith('}'));
}

// Writing PDF needs fonts, hence an application object with GUI support rather than the guiless
// one.
QTEST_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
