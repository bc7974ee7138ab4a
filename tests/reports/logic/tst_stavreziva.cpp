/*
 * Checks how rows of timber stock and later movements fold into report lines, and how one such
 * line lands in a workbook. The fold cases pass plain lists of radek() rows to
 * stavRezivaPoRadcich(), so no database is involved; popis() turns the result into short texts
 * that are compared as one list, order included. The workbook case skips the fold: it writes a
 * single hand-made line to a temporary folder and reads the XML parts back.
 */
#include "reports/logic/StavReziva.h"
#include "tests/frame/output/XlsxFixture.h"

#include <QTemporaryDir>
#include <QTest>

// The sawn-timber stock at a past moment: the line walk and the workbook.
class TestStavReziva : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void workbookOfOneLine();
};

namespace StavRezivaTest {

// A row of store 1, quality 2, 25 x 100 mm, of the given bundle and length.
PolozkaStavuReziva radek(int balik, double rozmdel, int pohyb, double kusy, double kubiky)
{
    // Only what varies between the cases is a parameter. The fields bos, omit and nvyr stay unset
    // here, and the workbook case fills them itself. In the cases below pohyb 0 stands for a stock
    // row and other values for movement codes.
    PolozkaStavuReziva r;
    r.stredisko = 1;
    r.balik = balik;
    r.drevina = 3;
    r.jakost = 2;
    r.rozmtlo = 25;
    r.rozmsir = 100;
    r.rozmdel = rozmdel;
    r.pohyb = pohyb;
    r.kusy = kusy;
    r.kubiky = kubiky;
    r.cvyr = QStringLiteral("R25100");
    return r;
}

// "bundle/length: pieces volume, first code" of each line.
QStringList popis(const QList<PolozkaStavuReziva> &polozky)
{
    QStringList texty;
    // Three fixed decimals hide the binary noise of sums such as 0.25 − 0.025 − 0.05 + 0.1, which
    // has to read 0.275. Length and pieces use the default number format, so 4.0 prints as 4.
    for (const PolozkaStavuReziva &p : polozky)
        texty.append(QStringLiteral("%1/%2: %3 %4, %5")
                         .arg(p.balik)
                         .arg(p.rozmdel)
                         .arg(p.kusy)
                         .arg(QString::number(p.kubiky, 'f', 3))
                         .arg(p.pohyb));
    return texty;
}

} // namespace StavRezivaTest

using StavRezivaTest::radek;

void TestStavReziva::lines_data()
{
    QTest::addColumn<QList<PolozkaStavuReziva>>("radky");
    QTest::addColumn<QStringList>("polozky");

    QTest::newRow("later issue 55 added back to the stock")
        << QList<PolozkaStavuReziva>{radek(7, 4, 0, 20, 0.5), radek(7, 4, 55, 5, 0.125)}
        << QStringList{QStringLiteral("7/4: 25 0.625, 0")};
    QTest::newRow("bundle received later cancels out and is dropped")
        << QList<PolozkaStavuReziva>{radek(8, 4, 0, 10, 0.25), radek(8, 4, 10, 10, 0.25)} << QStringList{};
    QTest::newRow("later code 1 is added")
        << QList<PolozkaStavuReziva>{radek(9, 4, 0, 8, 0.2), radek(9, 4, 1, 2, 0.05)}
        << QStringList{QStringLiteral("9/4: 10 0.250, 0")};
    // 10 − 1 − 2 + 4 = 11 pieces. The pair 49 and 50 pins the border between codes taken off and
    // codes added; code 1 above is the exception on the low side.
    QTest::newRow("codes 2 and 49 backed out, 50 added")
        << QList<PolozkaStavuReziva>{radek(5, 4, 0, 10, 0.25), radek(5, 4, 2, 1, 0.025), radek(5, 4, 49, 2, 0.05),
                                     radek(5, 4, 50, 4, 0.1)}
        << QStringList{QStringLiteral("5/4: 11 0.275, 0")};
    // Bundle 3 has no stock row, so its receipt of 6 alone leaves −6. Bundle 4 behind it shows
    // that dropping a line does not disturb the next one.
    QTest::newRow("a line below zero is dropped, the next kept")
        << QList<PolozkaStavuReziva>{radek(3, 4, 20, 6, 0.15), radek(4, 4, 0, 1, 0.025)}
        << QStringList{QStringLiteral("4/4: 1 0.025, 0")};
    // Both rows belong to bundle 6, so the length alone separates them. The second line has no
    // stock row and therefore carries 60 instead of 0.
    QTest::newRow("a change of length begins a line; a movement first gives its code")
        << QList<PolozkaStavuReziva>{radek(6, 4, 0, 3, 0.075), radek(6, 5, 60, 2, 0.0625)}
        << QStringList{QStringLiteral("6/4: 3 0.075, 0"), QStringLiteral("6/5: 2 0.063, 60")};
    QTest::newRow("no rows") << QList<PolozkaStavuReziva>{} << QStringList{};
}

void TestStavReziva::lines()
{
    QFETCH(QList<PolozkaStavuReziva>, radky);
    QFETCH(QStringList, polozky);
    QCOMPARE(StavRezivaTest::popis(stavRezivaPoRadcich(radky)), polozky);
}

void TestStavReziva::workbookOfOneLine()
{
    // The length 4.5 and the volume 0.3375 have more decimals than their columns display, so
    // rounding on writing would show up in K4 and M4.
    PolozkaStavuReziva polozka = radek(12, 4.5, 0, 30, 0.3375);
    polozka.bos = QStringLiteral("S");
    polozka.omit = QStringLiteral("N");
    polozka.nvyr = QStringLiteral("Fošna smrková");
    // The folder is deleted with this object, so it has to live until the last part has been read.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ExStav_Řez_15.12.2026.xlsx"));
    zapisStavRezivaXlsx({polozka}, path);

    const QByteArray sheet = XlsxFixture::part(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    QVERIFY(XlsxFixture::part(path, QStringLiteral("xl/workbook.xml")).contains("name=\"Stav řeziva\""));
    const QMap<QString, XlsxFixture::Cell> cells = XlsxFixture::cells(sheet);
    QStringList titles;
    for (QChar column = u'A'; column <= u'M'; column = QChar(column.unicode() + 1))
        titles.append(cells.value(column + QStringLiteral("2")).text);
    QCOMPARE(titles.join(u'|'), QStringLiteral("Sklad|Balik|Dřevina|Jakost|Bok/Střed|Omít/Neomít|Číslo výrobku|"
                                               "Název výrobku|Tloušťka|Šířka|Délka|Kusy|Kubíky"));
    // The headings stand in row 2 and the data begin in row 4; column A has no cell at all in rows
    // 1 and 3.
    QVERIFY(!cells.contains(QStringLiteral("A1")) && !cells.contains(QStringLiteral("A3")));
    QCOMPARE(cells.value(QStringLiteral("B4")).text, QStringLiteral("12"));
    QCOMPARE(cells.value(QStringLiteral("C4")).text, QStringLiteral("3"));
    QCOMPARE(cells.value(QStringLiteral("H4")).text, QStringLiteral("Fošna smrková"));
    QCOMPARE(cells.value(QStringLiteral("K4")).text, QStringLiteral("4.5"));
    QCOMPARE(cells.value(QStringLiteral("M4")).text, QStringLiteral("0.3375"));
    // The length shown without decimals, the volume with three.
    const QByteArray styles = XlsxFixture::part(path, QStringLiteral("xl/styles.xml"));
    QVERIFY(styles.contains("formatCode=\"0\""));
    QVERIFY(styles.contains("formatCode=\"0.000\""));
    // Finding both formats in the style sheet does not tell which cells use them, so the two cells
    // must at least differ in style.
    QVERIFY(cells.value(QStringLiteral("K4")).style != cells.value(QStringLiteral("M4")).style);
    QVERIFY(sheet.contains("<col min=\"8\" max=\"8\" width=\"21.42578125\" customWidth=\"1\"/>"));
}

QTEST_MAIN(TestStavReziva)
#include "tst_stavreziva.moc"
