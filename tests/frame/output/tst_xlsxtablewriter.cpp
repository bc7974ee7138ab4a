/*
 * Writes small workbooks with XlsxTableWriter and reads the XML parts of the saved files back to
 * compare cells, widths and formats. A writer gets its path, sheet name and columns at
 * construction, takes rows one by one and produces the file when it is closed. Two tests cover the
 * ways this can end without a workbook: a writer destroyed unclosed and a path that cannot be
 * written. The last test passes a workbook to LibreOffice, as a check by a program that shares no
 * code with the fixture.
 */
#include "core/VelorError.h"
#include "output/LibreOffice.h"
#include "output/XlsxTableWriter.h"
#include "tests/frame/output/XlsxFixture.h"
#include "tests/support/TestMoney.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A table written from scratch into a workbook and read back from the file.
class TestXlsxTableWriter : public QObject
{
    Q_OBJECT
private slots:
    void rowsTitlesWidthsAndBlanks();
    // Qt Test calls the _data slot first and then runs cellKinds once for each row it added.
    void cellKinds_data();
    void cellKinds();
    void droppedWriterLeavesFileAlone();
    void unwritableFileReported();
    void opensInLibreOffice();
};

namespace XlsxTableWriterTest {

// Returns the raw XML of the first worksheet, from which the fixture reads cells and column
// widths.
QByteArray sheet(const QString &path) { return XlsxFixture::part(path, QStringLiteral("xl/worksheets/sheet1.xml")); }

} // namespace XlsxTableWriterTest

void TestXlsxTableWriter::rowsTitlesWidthsAndBlanks()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ExSklad_Řez_15.12.2026.xlsx"));
    // The last two arguments place the titles in row 2 and the first data row in row 4. Without
    // them, as in cellKinds, the first data row is row 2.
    XlsxTableWriter writer(path, QStringLiteral("Pohyby skladu řeziva"),
                           {{QStringLiteral("Číslo"), 50, XlsxColumnKind::Whole, {}},
                            {QStringLiteral("Název"), 180, XlsxColumnKind::Text, {}},
                            {QStringLiteral("Objem"), 75, XlsxColumnKind::Decimal3, {}}},
                           2, 4);
    writer.addRow({7, QStringLiteral("Řezivo smrkové"), 1.25});
    // An invalid QVariant stands for a database NULL, here in a text column and in a decimal one.
    writer.addRow({8, QVariant(), QVariant()});
    writer.close();

    QCOMPARE(XlsxFixture::sheetName(path), QStringLiteral("Pohyby skladu řeziva"));
    const QByteArray sheet = XlsxTableWriterTest::sheet(path);
    // The map is sorted by its text keys, so the addresses come column by column: A2, A4, A5 and
    // then B2.
    const QMap<QString, XlsxFixture::Cell> cells = XlsxFixture::cells(sheet);
    // Row 1 and row 3 empty, the titles in row 2, the data from row 4; the
    // NULLs of the second row are no cells at all.
    QCOMPARE(cells.keys(), (QStringList{QStringLiteral("A2"), QStringLiteral("A4"), QStringLiteral("A5"),
                                         QStringLiteral("B2"), QStringLiteral("B4"), QStringLiteral("C2"),
                                         QStringLiteral("C4")}));
    QCOMPARE(cells.value(QStringLiteral("A2")).text, QStringLiteral("Číslo"));
    QCOMPARE(cells.value(QStringLiteral("B2")).text, QStringLiteral("Název"));
    QCOMPARE(cells.value(QStringLiteral("C2")).text, QStringLiteral("Objem"));
    QCOMPARE(cells.value(QStringLiteral("B4")).text, QStringLiteral("Řezivo smrkové"));
    // The fixture gives the stored content as text, so the whole number 8 compares as a string.
    QCOMPARE(cells.value(QStringLiteral("A5")).text, QStringLiteral("8"));
    // The widths must come back as the same pixels that the columns were given, whatever unit the
    // sheet stores them in.
    QCOMPARE(XlsxFixture::columnPixels(sheet), (QList<int>{50, 180, 75}));
}

// Each row pairs a column kind and a value with the content expected in the XML and the number
// format its style leads to. A format is given either as its code or as builtin: with the number
// of a predefined format.
void TestXlsxTableWriter::cellKinds_data()
{
    QTest::addColumn<XlsxColumn>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("format");

    QTest::newRow("whole number") << XlsxColumn{QStringLiteral("Ks"), 40, XlsxColumnKind::Whole, {}} << QVariant(12)
                                  << QStringLiteral("12") << QStringLiteral("0");
    // The stored number carries no padding: 3.5 stays 3.5, and the format 0.00 is what shows it as
    // 3.50.
    QTest::newRow("two decimals") << XlsxColumn{QStringLiteral("Cena"), 60, XlsxColumnKind::Decimal2, {}}
                                  << QVariant(3.5) << QStringLiteral("3.5") << QStringLiteral("0.00");
    QTest::newRow("three decimals") << XlsxColumn{QStringLiteral("m3"), 60, XlsxColumnKind::Decimal3, {}}
                                    << QVariant(0.125) << QStringLiteral("0.125") << QStringLiteral("0.000");
    // The amount travels inside a QVariant as a money type, so the writer has to recognise that
    // type and not just plain numbers.
    QTest::newRow("money") << XlsxColumn{QStringLiteral("Částka"), 80, XlsxColumnKind::Money, {}}
                           << QVariant::fromValue(castka("1234.56")) << QStringLiteral("1234.56")
                           << QStringLiteral("0.00");
    // The currency sign belongs to the format and not to the value, so the cell stays a number,
    // -10.5. Without the C++ escapes the format has a backslash before the space and quotes around
    // the sign.
    QTest::newRow("currency with its sign after") << XlsxColumn{QStringLiteral("Cena"), 80, XlsxColumnKind::Currency,
                                                                QStringLiteral("Kč")}
                                                  << QVariant::fromValue(castka("-10.50")) << QStringLiteral("-10.5")
                                                  << QStringLiteral("#,##0.00\\ \"Kč\"");
    // 1 January 2000 is day 36526 of the spreadsheet's calendar.
    QTest::newRow("date in the short-date format") << XlsxColumn{QStringLiteral("Datum"), 70, XlsxColumnKind::Date, {}}
                                                   << QVariant(QDate(2000, 1, 1)) << QStringLiteral("36526")
                                                   << QStringLiteral("builtin:14");
    // The leading zeros survive only if the value is stored as text, since as a number 0012 would
    // become 12.
    QTest::newRow("text as it stands") << XlsxColumn{QStringLiteral("Pozn."), 70, XlsxColumnKind::Text, {}}
                                       << QVariant(QStringLiteral("0012")) << QStringLiteral("0012")
                                       << QStringLiteral("builtin:0");
}

// Writes a single cell and checks it in two steps, first its content and then the format found
// through its style.
void TestXlsxTableWriter::cellKinds()
{
    QFETCH(XlsxColumn, column);
    QFETCH(QVariant, value);
    QFETCH(QString, stored);
    QFETCH(QString, format);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("druh.xlsx"));
    XlsxTableWriter writer(path, QStringLiteral("List"), {column});
    writer.addRow({value});
    writer.close();

    // The title takes A1, so the value is in A2. If the cell were missing, value() would give a
    // default Cell and the comparison of its text would fail.
    const XlsxFixture::Cell cell = XlsxFixture::cells(XlsxTableWriterTest::sheet(path)).value(QStringLiteral("A2"));
    QCOMPARE(cell.text, stored);
    // A cell holds just an index into styles.xml, so the format code has to be looked up in that
    // part.
    QCOMPARE(XlsxFixture::formatCode(XlsxFixture::part(path, QStringLiteral("xl/styles.xml")), cell.style), format);
}

// A writer destroyed without close() must not touch a file that already stands at its path.
void TestXlsxTableWriter::droppedWriterLeavesFileAlone()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stary.xlsx"));
    {
        // The inner block closes the file, so the old content is on disk before the writer is
        // created.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("dřívější obsah");
    }
    {
        // The writer is destroyed at the end of this block with a row added but close() never
        // called.
        XlsxTableWriter writer(path, QStringLiteral("List"), {{QStringLiteral("A"), 40, XlsxColumnKind::Text, {}}});
        writer.addRow({QStringLiteral("nový")});
    }
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("dřívější obsah"));
}

void TestXlsxTableWriter::unwritableFileReported()
{
    QTemporaryDir folder;
    // The folder chybi is not created, so the file cannot be opened for writing. The constructor
    // and addRow must still pass, because an exception outside the macro below would fail the
    // test.
    XlsxTableWriter writer(folder.filePath(QStringLiteral("chybi/soubor.xlsx")), QStringLiteral("List"),
                           {{QStringLiteral("A"), 40, XlsxColumnKind::Text, {}}});
    writer.addRow({QStringLiteral("x")});
    QVERIFY_THROWS_EXCEPTION(VelorError, writer.close());
}

void TestXlsxTableWriter::opensInLibreOffice()
{
    // The test is skipped, not failed, on a machine without LibreOffice.
    if (LibreOffice::program().isEmpty())
        QSKIP("LibreOffice is not installed");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ExFaktury.xlsx"));
    XlsxTableWriter writer(path, QStringLiteral("Faktury"),
                           {{QStringLiteral("Číslo faktury"), 80, XlsxColumnKind::Whole, {}},
                            {QStringLiteral("Odběratel"), 180, XlsxColumnKind::Text, {}},
                            {QStringLiteral("Datum vystavení"), 80, XlsxColumnKind::Date, {}},
                            {QStringLiteral("Částka"), 80, XlsxColumnKind::Money, {}}},
                           2, 4);
    writer.addRow({2026001, QStringLiteral("Dřevo Žďár"), QDate(2026, 12, 15), QVariant::fromValue(castka("1500.5"))});
    writer.close();

    // UTF-8, separated by commas, quoted text.
    const QString csv = LibreOffice::convert(path, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                             folder.filePath(QStringLiteral("csv")));
    QFile file(csv);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(csv));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // With titles in row 2 and data from row 4 the export needs at least four lines. Sheet row n
    // is at index n - 1, so the titles are at 1 and the data at 3.
    QVERIFY(lines.size() >= 4);
    QCOMPARE(lines.at(1).trimmed(), QStringLiteral("Číslo faktury,Odběratel,Datum vystavení,Částka"));
    // The date between the start and the end of the line is not compared, because the short-date
    // format is shown according to the locale.
    QVERIFY2(lines.at(3).startsWith(QStringLiteral("2026001,Dřevo Žďár,")), qPrintable(lines.at(3)));
    // The amount given as 1500.5 is exported as 1500.50, with the two decimals of its format.
    QVERIFY2(lines.at(3).trimmed().endsWith(QStringLiteral(",1500.50")), qPrintable(lines.at(3)));
}

QTEST_MAIN(TestXlsxTableWriter)
#include "tst_xlsxtablewriter.moc"
