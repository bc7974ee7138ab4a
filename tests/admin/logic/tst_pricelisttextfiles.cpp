/*
 * Checks the text-file side of the price list: parsing fixed-position proposal lines and importing
 * them into cenik, deriving calculation codes from item codes, correcting the stock accounts of
 * components, and exporting rows as fixed-width lines for COBOL. The parsing and number helpers
 * are tested as plain functions with data rows; the other tests insert rows, call the routine and
 * compare the database or the bytes of the written file. The tables are emptied before each test,
 * because several results depend on the whole content of cenik or kalkulace.
 */
#include "admin/logic/CalculationListFromPriceList.h"
#include "admin/logic/CobolPriceListExport.h"
#include "admin/logic/PriceProposalImport.h"
#include "core/VelorError.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "records/TCenik.h"
#include "records/TKalkulace.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace PriceListTextFilesTest
{
// A proposal line with its fields at their positions.
QString lineOfProposal(const QString &kod, const QString &nazev1, const QString &nazev2, const QString &cena)
{
    // The fields start at offsets 0, 18, 61 and 81. leftJustified pads but does not cut, so a
    // longer value would push the later fields out of place.
    return kod.leftJustified(18) + nazev1.leftJustified(43) + nazev2.leftJustified(20) + cena;
}

void item(const QString &cvyr, const QString &nvyr, const char *kcVyrob = "0")
{
    // The selling price of 1 and the user puvodni mark a row nobody has rewritten; the tests look
    // for them to prove that an item was left alone.
    radek("cenik", u"cvyr, nvyr, skupina, druh, kc_vyrob, kc_prodej, uj, uziv"_s,
          {cvyr, nvyr, u"V"_s, u"S"_s, castka(kcVyrob).toSql(), castka("1").toSql(), u"ks"_s, u"puvodni"_s});
}

// nvyr, kc_vyrob, uziv of the items of a code, in id order.
QStringList itemsOf(const QString &cvyr)
{
    QStringList polozky;
    // Two rows may share a code, so the order by id is what lets a test say which of them was
    // changed.
    QSqlQuery q = Sql::exec(db(), u"select nvyr, kc_nakup, kc_vyrob, kc_prodej, uziv from cenik where cvyr = ? order by id"_s,
                            {cvyr});
    while (q.next())
        polozky << QStringList{q.value(0).toString(), Money::fromSql(q.value(1)).toDecimalText(),
                               Money::fromSql(q.value(2)).toDecimalText(), Money::fromSql(q.value(3)).toDecimalText(),
                               q.value(4).toString()}
                       .join(u'|');
    return polozky;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The file is opened without text mode, so the line ends stay as written. A file that cannot
    // be opened gives an empty array and fails the comparison in the caller.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
} // namespace PriceListTextFilesTest

using namespace PriceListTextFilesTest;

// QTest runs a test with a matching _data slot once for each row that slot adds. init runs before
// those rows too, although the plain functions do not need the database.
class TestPriceListTextFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void proposalPrice_data();
    void proposalPrice();
    void proposalLine_data();
    void proposalLine();
    void importWritesFoundItemsAndListsTheOthers();
    void heldItemStopsTheImport();
    void calculationListFromItemCodes();
    void stockAccountCorrectionRunsOnce();
    void cobolNumber_data();
    void cobolNumber();
    void priceListExportLine();
    void calculationExportLine();

private:
    TestDatabase m_database;
};

void TestPriceListTextFiles::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"spravce"_s;
}

void TestPriceListTextFiles::init()
{
    for (const char *tabulka : {"cenik", "kalkulace", "polozky"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
}

void TestPriceListTextFiles::proposalPrice_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cena");
    // The point is dropped as a thousands separator, the comma starts the decimals and the dash
    // stands for none, so 1.250,- reads as 1250.
    QTest::newRow("thousands and dash") << u"1.250,-"_s << u"1250.0000"_s;
    QTest::newRow("decimal comma") << u"12,50"_s << u"12.5000"_s;
    // Text that is no number gives a zero price, not an error.
    QTest::newRow("letters") << u"dohodou"_s << u"0.0000"_s;
    QTest::newRow("empty") << QString() << u"0.0000"_s;
    QTest::newRow("points are thousands") << u"1.234.567"_s << u"1234567.0000"_s;
}

void TestPriceListTextFiles::proposalPrice()
{
    QFETCH(QString, text);
    QFETCH(QString, cena);
    QCOMPARE(cenaNavrhuCeniku(text).toDecimalText(), cena);
}

void TestPriceListTextFiles::proposalLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("cena");
    // The leading space of the code is dropped, and the two parts of the name are joined by two
    // spaces.
    QTest::newRow("all fields") << lineOfProposal(u" 1001"_s, u"Prkno"_s, u"smrk"_s, u"  1.250,-"_s) << QString()
                                << u"1001"_s << u"Prkno  smrk"_s << u"1250.0000"_s;
    // An empty first part is taken from the previous argument, so a proposal may name the product
    // once and list its variants below.
    QTest::newRow("first part from the line before")
        << lineOfProposal(u"1002"_s, QString(), u"borovice"_s, u"12,50"_s) << u"Prkno"_s << u"1002"_s
        << u"Prkno  borovice"_s << u"12.5000"_s;
    QTest::newRow("first line without first part")
        << lineOfProposal(u"1003"_s, QString(), u"dub"_s, u"7"_s) << QString() << u"1003"_s << u"  dub"_s << u"7.0000"_s;
    // The letter inside the code is removed, giving 1245. The name keeps the two joining spaces
    // even though its second part is empty.
    QTest::newRow("code cleaned") << lineOfProposal(u"12A45"_s, u"Lať"_s, QString(), QString()) << QString()
                                  << u"1245"_s << u"Lať  "_s << u"0.0000"_s;
    // A line that ends within the code is still accepted: the fields beyond its end count as
    // empty, so the price is zero and the first part is inherited.
    QTest::newRow("short line") << u"1004"_s << u"Hranol"_s << u"1004"_s << u"Hranol  "_s << u"0.0000"_s;
}

void TestPriceListTextFiles::proposalLine()
{
    QFETCH(QString, line);
    QFETCH(QString, previous);
    QFETCH(QString, kod);
    QFETCH(QString, nazev);
    QFETCH(QString, cena);
    const RadekNavrhuCeniku navrh = radekNavrhuCeniku(line, previous);
    QCOMPARE(navrh.kod, kod);
    QCOMPARE(navrh.nazev(), nazev);
    QCOMPARE(navrh.cena.toDecimalText(), cena);
}

void TestPriceListTextFiles::importWritesFoundItemsAndListsTheOthers()
{
    item(u"1001"_s, u"staré"_s);
    item(u"1001"_s, u"dodavatelova"_s);
    item(u"1002"_s, u"staré"_s);
    // The blank line stands between 1001 and 1002 on purpose: the name expected for 1002 shows
    // that the inherited Prkno survives it.
    const QStringList lines{lineOfProposal(u"1001"_s, u"Prkno"_s, u"smrk"_s, u"1.250,-"_s), u"   "_s,
                            lineOfProposal(u"1002"_s, QString(), u"borovice"_s, u"12,50"_s),
                            lineOfProposal(u"9999"_s, u"Neznámé"_s, u"zboží"_s, u"5"_s)};
    const VysledekNavrhuCeniku vysledek = importujNavrhCeniku(lines);
    // Three of the four lines count as processed. The blank one is left out, while 9999 is counted
    // here and again among those not found.
    QCOMPARE(vysledek.zpracovano, 3);
    QCOMPARE(vysledek.nenalezeno, 1);
    QCOMPARE(vysledek.chyby, QStringList{u"9999  Neznámé  zboží"_s});
    // Of the two rows with code 1001 only the one with the lower id is rewritten. The price goes
    // into kc_nakup, kc_vyrob and kc_prodej alike.
    QCOMPARE(itemsOf(u"1001"_s), (QStringList{u"Prkno  smrk|1250.0000|1250.0000|1250.0000|NovyCenik"_s,
                                              u"dodavatelova|0.0000|0.0000|1.0000|puvodni"_s}));
    QCOMPARE(itemsOf(u"1002"_s), QStringList{u"Prkno  borovice|12.5000|12.5000|12.5000|NovyCenik"_s});
    const QDateTime datum = Sql::value(db(), u"select datum from cenik where cvyr = '1002'"_s).toDateTime();
    // The two-minute tolerance allows for the time between the write and this check.
    QVERIFY(qAbs(datum.secsTo(QDateTime::currentDateTime())) < 120);
}

void TestPriceListTextFiles::heldItemStopsTheImport()
{
    item(u"1001"_s, u"staré"_s);
    item(u"1002"_s, u"staré"_s);
    const qint64 held = Sql::value(db(), u"select id from cenik where cvyr = '1002'"_s).toLongLong();
    // The second item is the one held, so the import has already dealt with 1001 when it meets the
    // lock.
    const std::unique_ptr<RowLock> zamek = RowLock::tryLock(db(), u"cenik"_s, held);
    QVERIFY(zamek);
    try {
        importujNavrhCeniku({lineOfProposal(u"1001"_s, u"Nové"_s, QString(), u"1"_s),
                             lineOfProposal(u"1002"_s, u"Nové"_s, QString(), u"2"_s)});
        // Reached only if the import returns normally; without it a run that ignored the lock
        // would go on to the later checks.
        QFAIL("a held item must stop the import");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), ChybaZamceneVety);
    }
    // The old values of 1001 show that the whole import is undone, not just the line that met the
    // lock.
    QCOMPARE(itemsOf(u"1001"_s), QStringList{u"staré|0.0000|0.0000|1.0000|puvodni"_s});
}

void TestPriceListTextFiles::calculationListFromItemCodes()
{
    // This calculation must be gone afterwards, as the list is rebuilt and not added to.
    radek("kalkulace", u"kalkulace, nazev"_s, {u"STARA"_s, u"zmizí"_s});
    // Codes are 13 characters at most; character 12 is not part of the calculation code.
    item(u"0123456789AXC"_s, u"Druhá položka kódu"_s, "7.5");
    // Entered second but first in code order. The calculation is expected to take its name and
    // price from this item, so the code order decides, not the order of entry.
    item(u"0123456789ABC"_s, u"První položka kódu"_s, "3.25");
    item(u"999"_s, u"Krátký kód"_s, "1");
    zalozKalkulacniCiselnik();
    QSqlQuery polozky = Sql::exec(db(), u"select cvyr, kalk, uj from cenik order by cvyr"_s);
    QStringList kody;
    while (polozky.next())
        kody << polozky.value(0).toString() + u'>' + polozky.value(1).toString() + u'|' + polozky.value(2).toString();
    // The calculation code is made of characters 7-8, 4-6, 10-11 and 13: 0123456789ABC gives 67,
    // 345, 9A and C, so 673459AC. The two long codes differ only in character 12 and share the
    // result, while 999 ends before the first position used. The unit uj, entered as ks, is
    // cleared.
    QCOMPARE(kody, (QStringList{u"0123456789ABC>673459AC|"_s, u"0123456789AXC>673459AC|"_s, u"999>|"_s}));
    QSqlQuery kalkulace =
        Sql::exec(db(), u"select kalkulace, nazev, kc_vyrobni, kc_naklady, uziv from kalkulace order by kalkulace"_s);
    QStringList radky;
    while (kalkulace.next())
        radky << QStringList{kalkulace.value(0).toString(), kalkulace.value(1).toString(),
                             Money::fromSql(kalkulace.value(2)).toDecimalText(),
                             Money::fromSql(kalkulace.value(3)).toDecimalText(), kalkulace.value(4).toString()}
                     .join(u'|');
    // Three items give two calculations. The one for 999 has an empty code but is still created,
    // with the name and price of its item.
    QCOMPARE(radky, (QStringList{u"|Krátký kód|1.0000|1.0000|Zalozeni"_s,
                                 u"673459AC|První položka kódu|3.2500|3.2500|Zalozeni"_s}));
}

void TestPriceListTextFiles::stockAccountCorrectionRunsOnce()
{
    // component, stock account
    for (const auto &[komponenta, ucet] : {std::pair{1, 1}, {0, 1}, {2, 5}, {3, 1}})
        radek("polozky", u"zakazka, komponenta, ucet_zasob"_s, {1, komponenta, ucet});
    // Components 1 and 3 move from account 1 to 10. Component 0 keeps account 1, and component 2
    // keeps 5 because only account 1 is corrected.
    QCOMPARE(opravUcetZasobKomponent(), 2);
    // Corrected rows no longer have account 1, so a repeated run finds nothing to change.
    QCOMPARE(opravUcetZasobKomponent(), 0);
    QSqlQuery q = Sql::exec(db(), u"select komponenta, ucet_zasob from polozky order by komponenta"_s);
    QStringList ucty;
    while (q.next())
        ucty << q.value(0).toString() + u':' + q.value(1).toString();
    QCOMPARE(ucty, (QStringList{u"0:1"_s, u"1:10"_s, u"2:5"_s, u"3:10"_s}));
}

void TestPriceListTextFiles::cobolNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("pi to 2") << 3.14159 << 2 << u"3.14"_s;
    QTest::newRow("whole to 3") << 21.0 << 3 << u"21.000"_s;
    QTest::newRow("zero to 6") << 0.0 << 6 << u"0.000000"_s;
    QTest::newRow("negative below one") << -0.5 << 2 << u"-0.50"_s;
    QTest::newRow("no decimals") << 1234.0 << 0 << u"1234"_s;
    QTest::newRow("large without grouping") << 1234567.891 << 2 << u"1234567.89"_s;
}

void TestPriceListTextFiles::cobolNumber()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(cisloProCobol(value, decimals), text);
    // The Money overload has to give the same text as the double one; it is compared for rows of
    // up to two decimals.
    if (decimals <= 2)
        QCOMPARE(cisloProCobol(Money::fromDouble(value), decimals), text);
}

void TestPriceListTextFiles::priceListExportLine()
{
    // The name is longer than the 45 characters of its first field, so the line has to carry the
    // rest in a second field near its end.
    const QString nazev = u"Řezivo smrkové hoblované čtyřstranně, délka 4 m - "_s + u"ABCDE"_s; // 55 characters
    QCOMPARE(nazev.size(), 55);
    // Some values are chosen to strain their fields: 3.1416 must be rounded to two decimals, -12.5
    // needs room for its sign, and 1234.5 does not fit five characters.
    radek("cenik",
          u"cvyr, nvyr, mj, kalk, kc_vyrob, kc_prodej, uj, druh, dph, spdan, rabat, koeficient, cena1, cena2, skupina"_s,
          {u"0123456789ABC"_s, nazev, u"m3"_s, u"673459AC"_s, castka("3.1416").toSql(), castka("-12.5").toSql(),
           u"ks"_s, u"S"_s, 21.0, 1.5, 0.0, 1.234567, castka("1234.5").toSql(), castka("7").toSql(), u"V"_s});
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(u"Cenik_Cob.txt"_s);
    QCOMPARE(exportujCenikCobol(soubor), 1);
    // The literal is split after \xD8 because the following e is a hexadecimal digit and would be
    // read as part of the escape. The accented letters take one byte each, which keeps the columns
    // aligned. 1234.5 is cut on the right to "1234.", so the fields after it stay in place. The
    // rest of the name begins at the m, without the space that followed the first 45 characters.
    const QByteArray ocekavany = QByteArray("0123456789ABC") +
                                 "\xD8" "ezivo smrkov\xE9" " hoblovan\xE9" " \xE8" "ty\xF8" "strann\xEC" ", d\xE9" "lka 4" // first 45
                                 + QByteArray("m3  ") + "  673459AC" + "      3.14" + "    -12.50" + "  " + "ks  " + "S" +
                                 "  21.00" + "  1.500" + "   0.00" + " 1.234567" + "       0" + "       0" + "1234." +
                                 "  7.0" + "  0.0" + "  0.0" + "  0.0" + QByteArray("m - ABCDE").leftJustified(30, ' ') +
                                 "\r\n";
    const QByteArray zapsany = fileBytes(soubor);
    // The length includes the two bytes of the line end. Comparing it first makes a wrong field
    // width show up as a number before the long contents are compared.
    QCOMPARE(zapsany.size(), 202);
    QCOMPARE(zapsany, ocekavany);
}

void TestPriceListTextFiles::calculationExportLine()
{
    // The coefficient has five decimals, one more than its field shows, so 1.23456 is expected as
    // 1.2346.
    radek("kalkulace", u"kalkulace, nazev, kc_vyrobni, kc_naklady, kc_plan, koeficient"_s,
          {u"673459AC"_s, u"Řezivo"_s, castka("3.14").toSql(), castka("100").toSql(), castka("0").toSql(), 1.23456});
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(u"KalkCen_Cob.txt"_s);
    QCOMPARE(exportujKalkulaceCobol(soubor), 1);
    // The bytes add up to 106: 8 for the code, 30 for the padded name, 66 for the remaining fields
    // and 2 for the line end.
    const QByteArray ocekavany = QByteArray("673459AC") + QByteArray("\xD8" "ezivo").leftJustified(30, ' ') + " " +
                                 "    " + "      3.14" + "    100.00" + "      0.00" + "     0.000" + " 1.2346" + "  " +
                                 "0000" + "00000000" + "\r\n";
    QCOMPARE(fileBytes(soubor), ocekavany);
    QCOMPARE(ocekavany.size(), 106);
}

QTEST_MAIN(TestPriceListTextFiles)
#include "tst_pricelisttextfiles.moc"
