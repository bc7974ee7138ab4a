/*
 * Fills a small workbook template built by the fixture and compares the saved package part by
 * part. Single markers are replaced directly, while a table is filled between beginRows and
 * endRows by repeating the row that holds its markers. Repeating or dropping that row moves
 * everything below it, so formulas, merged areas, the dimension and the print area are checked
 * together. The row mapping of formulas is also tested alone, without a workbook. The tests write
 * their files into one temporary folder shared by the class.
 */
#include "XlsxFixture.h"
#include "core/VelorError.h"
#include "output/XlsxReferences.h"
#include "output/XlsxTemplate.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace XlsxFixture;

// The workbook template filler: markers in cells, the template row and what
// moves below it, the references of formulas, and the package written back.
class TestXlsxTemplate : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString path(const QString &name) const { return QDir(m_root.path()).filePath(name); }

    // A sheet: a title and a date at the top, the template row 3 (a merged
    // pair of cells, a formula of its own row), a total below it with a
    // formula reaching below, a merged note and the print area.
    QString sablona()
    {
        // The file is written anew at each call, so a test always starts from an unfilled
        // template.
        const QString soubor = path(u"sablona.xlsx"_s);
        write(
            soubor, u"A1:D6"_s,
            row(1, {shared(u"A1"_s, 0), number(u"C1"_s, u"1"_s, 2)}) +
                row(2, {inlineText(u"A2"_s, u"Vytištěno %sysdate% v %systime%"_s), shared(u"C2"_s, 1)}) +
                row(3, {inlineText(u"A3"_s, u"$Kod"_s, 3), shared(u"B3"_s, 2, 1), u"<c r=\"C3\" s=\"1\"/>"_s,
                        formula(u"D3"_s, u"B3*2"_s, 1)}) +
                row(4, {shared(u"A4"_s, 3), shared(u"B4"_s, 4, 1), formula(u"D4"_s, u"SUM(D3:D3)+B5"_s, 1)}) +
                row(5, {number(u"B5"_s, u"10"_s, 1), formula(u"C5"_s, u"\"B5\"&amp;'Jiný list'!B5"_s)}) +
                row(6, {inlineText(u"A6"_s, u"Poznámka"_s)}),
            {u"A1:D1"_s, u"B3:C3"_s, u"A6:C6"_s},
            {u"<t>$Nadpis</t>"_s, u"<r><t>$Da</t></r><r><rPr><b/></rPr><t>t</t></r><r><t>um</t></r>"_s,
             u"<t>$Cena</t>"_s, u"<t>Celkem</t>"_s, u"<t>$Suma</t>"_s},
            u"'Opis'!$A$1:$D$6"_s);
        return soubor;
    }

    // The shared strings of the template in the order of their indexes, needed to resolve cells
    // that hold just an index. The list must follow the order used in sablona(), where $Datum is
    // one string although it is written in three runs.
    static QStringList strings() { return {u"$Nadpis"_s, u"$Datum"_s, u"$Cena"_s, u"Celkem"_s, u"$Suma"_s}; }

private slots:
    void initTestCase() { QVERIFY(m_root.isValid()); }

    // The expected texts follow from rows above 3 moving down by two, so A5 becomes A7 while B3
    // stays.
    void formulaRows_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("moved");

        // A dollar sign fixes a reference against copying, not against inserted rows, so $B$6
        // moves to $B$8 as well.
        QTest::newRow("relative and absolute below") << u"A5*$B$6+C$7"_s << u"A7*$B$8+C$9"_s;
        QTest::newRow("above and at the row stay") << u"A2+B3"_s << u"A2+B3"_s;
        // The two ends of a range are mapped separately: B2 stays and B4 becomes B6, so the range
        // grows.
        QTest::newRow("range across the row") << u"SUM(B2:B4)"_s << u"SUM(B2:B6)"_s;
        QTest::newRow("quoted text stays") << u"\"A5\"&A5"_s << u"\"A5\"&A7"_s;
        QTest::newRow("another sheet stays")
            << u"List2!A5+'Můj list'!B5:B6"_s << u"List2!A5+'Můj list'!B5:B6"_s;
        // The sheet's own name is matched without regard to case, with quotes or without.
        QTest::newRow("this sheet named") << u"Opis!A5+'opis'!B4:B5"_s << u"Opis!A7+'opis'!B6:B7"_s;
        // LOG10, ATAN2 and the E5 in 1.5E5 look like cell addresses but must stay as they are.
        QTest::newRow("function names and numbers")
            << u"LOG10(A5)+1.5E5+ATAN2(1,2)"_s << u"LOG10(A7)+1.5E5+ATAN2(1,2)"_s;
        QTest::newRow("whole rows") << u"SUM(4:5)"_s << u"SUM(6:7)"_s;
    }

    // Two rows inserted after row 3.
    void formulaRows()
    {
        QFETCH(QString, formula);
        QFETCH(QString, moved);
        // The callback maps an old row number to a new one, and its second argument plays no part
        // here.
        QCOMPARE(
            XlsxReferences::mapFormulaRows(formula, u"Opis"_s, [](int r, bool) { return r > 3 ? r + 2 : r; }),
            moved);
    }

    void singleValues()
    {
        XlsxTemplate sesit(sablona());
        // A fixed moment makes the result repeatable. It has one-digit parts, and the expected
        // 5.3.2026 and 7:08:09 pad the minutes and seconds but not the day, month or hour.
        sesit.expandMacros(QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9)));
        // The ampersand and the angle brackets must be escaped in the XML, or the sheet could not
        // be read back with the same text.
        sesit.setValue(u"$Nadpis"_s, u"Opis položek & <ceny>"_s);
        sesit.setValue(u"$Datum"_s, QDate(2026, 3, 5));
        // No cell holds this marker, and setting it must pass without an exception.
        sesit.setValue(u"$Chybi"_s, u"nic"_s);
        sesit.save(path(u"hodnoty.xlsx"_s));

        const QMap<QString, Cell> c =
            cells(part(path(u"hodnoty.xlsx"_s), u"xl/worksheets/sheet1.xml"_s), strings());
        QCOMPARE(c[u"A1"_s].text, u"Opis položek & <ceny>"_s);
        QCOMPARE(c[u"A2"_s].text, u"Vytištěno 5.3.2026 v 7:08:09"_s);
        // The marker split into three runs: a date serial in a date style.
        QCOMPARE(c[u"C2"_s].text, u"46086"_s);
        const QByteArray styly = part(path(u"hodnoty.xlsx"_s), u"xl/styles.xml"_s);
        // Number format 14 is the predefined short date, so the new style needs no format code of
        // its own.
        QVERIFY2(styly.contains("numFmtId=\"14\""), styly.constData());
        QCOMPARE(c[u"C2"_s].style, 4);
        // A cell of a date style keeps it.
        QCOMPARE(c[u"C1"_s].style, 2);
    }

    // What stood below the template row moves by count - 1. For three rows B5 becomes B7 and the
    // note goes from A6 to A8; for none they become B4 and A5. The sum over D3:D3 refers to the
    // template row itself and stays.
    void rows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("total");   // the formula of the total row
        QTest::addColumn<QString>("noteRow"); // where the note went
        QTest::addColumn<QString>("dimension");
        QTest::addColumn<QString>("printArea");

        QTest::newRow("three rows") << 3 << u"SUM(D3:D3)+B7"_s << u"A8"_s << u"A1:D8"_s
                                    << u"'Opis'!$A$1:$D$8"_s;
        QTest::newRow("one row") << 1 << u"SUM(D3:D3)+B5"_s << u"A6"_s << u"A1:D6"_s << u"'Opis'!$A$1:$D$6"_s;
        QTest::newRow("no row: the template row goes")
            << 0 << u"SUM(D3:D3)+B4"_s << u"A5"_s << u"A1:D5"_s << u"'Opis'!$A$1:$D$5"_s;
    }

    void rows()
    {
        QFETCH(int, count);
        QFETCH(QString, total);
        QFETCH(QString, noteRow);
        QFETCH(QString, dimension);
        QFETCH(QString, printArea);

        XlsxTemplate sesit(sablona());
        // The markers tell which row is the template row, here row 3 with $Kod in A and $Cena in
        // B.
        sesit.beginRows({u"$Kod"_s, u"$Cena"_s});
        for (int i = 1; i <= count; ++i) {
            // A row must be begun before its values are set, and the setters and rowAddress then
            // refer to that row.
            sesit.nextRow();
            sesit.setRowValue(u"$Kod"_s, u"K%1"_s.arg(i));
            sesit.setRowValue(u"$Cena"_s, Money::fromWhole(i * 10));
            // Bold is set on the second row only, to show that it does not spread to its
            // neighbours.
            if (i == 2)
                sesit.setRowBold(u"$Kod"_s);
            // The first row takes the place of the template row, so row i of the data is sheet row
            // 2 + i.
            QCOMPARE(sesit.rowAddress(u"$Cena"_s), u"B%1"_s.arg(2 + i));
        }
        sesit.endRows();
        // The total's marker lies outside the repeated row, so it is filled with setValue after
        // the rows have ended. The formula is given with an equals sign and stored without it.
        sesit.setValue(u"$Suma"_s, XlsxFormula{u"=B3+B4"_s});
        const QString vysledek = path(u"radky.xlsx"_s);
        sesit.save(vysledek);

        const QByteArray list = part(vysledek, u"xl/worksheets/sheet1.xml"_s);
        const QMap<QString, Cell> c = cells(list, strings());
        for (int i = 1; i <= count; ++i) {
            const QString r = QString::number(2 + i);
            QCOMPARE(c[u"A"_s + r].text, u"K%1"_s.arg(i));
            // Style 3 is the template cell's own, and the bold second row must have a different
            // one.
            QCOMPARE(c[u"A"_s + r].style == 3, i != 2);
            QCOMPARE(c[u"B"_s + r].text, u"%1.0000"_s.arg(i * 10));
            QCOMPARE(c[u"B"_s + r].style, 1);
            // The template row's own formula follows each row.
            QCOMPARE(c[u"D"_s + r].formula, u"B%1*2"_s.arg(r));
        }
        // With fewer than two rows A4 is not a data cell, so there is no bold style to look for.
        if (count >= 2)
            QVERIFY(bold(part(vysledek, u"xl/styles.xml"_s), c[u"A4"_s].style));
        QVERIFY(!bold(part(vysledek, u"xl/styles.xml"_s), c[u"A3"_s].style));
        // The total stood in row 4 for one row of data, so it is in row 3 + count, which is row 3
        // when the template row is gone.
        const QString celkem = QString::number(3 + count);
        QCOMPARE(c[u"A"_s + celkem].text, u"Celkem"_s);
        QCOMPARE(c[u"D"_s + celkem].formula, total);
        QCOMPARE(c[u"B"_s + celkem].formula, u"B3+B4"_s);
        QCOMPARE(c[noteRow].text, u"Poznámka"_s);
        QVERIFY2(list.contains("<dimension ref=\"" + dimension.toUtf8() + "\"/>"), list.constData());
        // Merged areas: the title stays, the pair repeats per row, the note moves.
        QStringList spojene;
        QXmlStreamReader reader(list);
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"mergeCell")
                spojene << reader.attributes().value(QLatin1String("ref")).toString();
        // The note's area is built from its address: A8 gives A8:C8. With a count of zero no B:C
        // pair is expected at all.
        QStringList ocekavane{u"A1:D1"_s, noteRow + u":C"_s + noteRow.mid(1)};
        for (int i = 1; i <= count; ++i)
            ocekavane << u"B%1:C%1"_s.arg(2 + i);
        // Both lists are sorted, so the order of the merged areas in the file does not matter.
        spojene.sort();
        ocekavane.sort();
        QCOMPARE(spojene, ocekavane);

        const QByteArray sesitXml = part(vysledek, u"xl/workbook.xml"_s);
        QVERIFY2(sesitXml.contains(printArea.toUtf8()), sesitXml.constData());
        // The flag makes the spreadsheet program recalculate on opening, so results of the moved
        // formulas are not taken from the file.
        QVERIFY(sesitXml.contains("fullCalcOnLoad=\"1\""));
        // The calculation chain lists formula cells by address, which no longer hold once rows
        // move. It has to be gone from the entries, the content types and the relationships alike,
        // or the package would name a part it does not contain.
        QVERIFY(!DocxPackage::entryNames(vysledek).contains(u"xl/calcChain.xml"_s));
        QVERIFY(!part(vysledek, u"[Content_Types].xml"_s).contains("calcChain"));
        QVERIFY(!part(vysledek, u"xl/_rels/workbook.xml.rels"_s).contains("calcChain"));
    }

    void noTemplateRow()
    {
        XlsxTemplate sesit(sablona());
        // No cell holds this marker, so there is no row to repeat, and beginRows must throw
        // instead of filling nothing.
        QVERIFY_THROWS_EXCEPTION(VelorError, sesit.beginRows({u"$Polozka"_s}));
    }

    // A part with a document type declaration is refused: no entity can reach outside.
    void documentTypeRefused()
    {
        const QString soubor = path(u"dtd.xlsx"_s);
        write(soubor, u"A1"_s, row(1, {inlineText(u"A1"_s, u"&xxe;"_s)}), {}, {});
        QByteArray list = part(soubor, u"xl/worksheets/sheet1.xml"_s);
        // The declaration is put in front of the root element, the one place where XML allows it.
        list.replace("<worksheet",
                     "<!DOCTYPE worksheet [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><worksheet");
        // Source and target are the same file, so the package is rewritten in place with just the
        // sheet replaced.
        DocxPackage::writeCopy(soubor, soubor, {{u"xl/worksheets/sheet1.xml"_s, list}});
        // The exception must come from the constructor, before a marker could be filled.
        QVERIFY_THROWS_EXCEPTION(VelorError, XlsxTemplate{soubor});
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestXlsxTemplate)
#include "tst_xlsxtemplate.moc"
