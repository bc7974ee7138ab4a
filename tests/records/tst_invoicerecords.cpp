/*
 * Stores invoice headers and their print lines, reads them back and checks the rules applied on
 * the way. A seeded database and the session's user, centre and period are prepared once, and the
 * invoice, order and partner tables are emptied before each test. Parameters are not emptied, so a
 * test that depends on one sets it first. Headers are found by their delivery note number,
 * dodlist, while print lines are checked through their id or by plain SQL.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "records/TFakturaHlavicka.h"
#include "records/TPartner.h"
#include "records/TZakazky.h"
#include "db/Tabulky.h"
#include "tests/records/RoundTrip.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

// The stored invoice header and its print lines on both engines.
class TestInvoiceRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void headerRoundTrips();
    void lineRoundTripsAndUpdates();
    void missingHeaderKeepsItsNumber();
    void recipientPostcodeFallsBackToCustomer();
    void centreRule_data();
    void centreRule();
    void updateOfDeletedHeaderRaises();
    void textsAreNumberedOn();
    void orderWithoutDiscountTakesPartners();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    // Deletes before inserting, so the code has one row afterwards whether or not the seeded data
    // or an earlier test already had it.
    static void parametr(const QString &kod, const QString &hodnota)
    {
        Sql::exec(db(), QStringLiteral("delete from zaklparam where kod = ?"), {kod});
        Sql::exec(db(), QStringLiteral("insert into zaklparam (kod, poradi, hodnota) values (?, 0, ?)"),
                  {kod, hodnota});
    }
    TestDatabase m_database;
};

void TestInvoiceRecords::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect(); // with the code-list catalogue and parameters
    Relace().AktualniUzivatel = QStringLiteral("tester");
    Relace().AktualniStredisko = 1000;
    Relace().AktualniObdobi = QStringLiteral("202612");
}

void TestInvoiceRecords::init()
{
    // The tables faktury and zaklparam are not among these; a test that writes to them has to
    // allow for rows that stay.
    for (const QString &table : {Tab_faktzahlavi, Tab_faktpolozky, Tab_zakazky, Tab_partneri})
        Sql::exec(db(), QStringLiteral("delete from ") + table);
}

void TestInvoiceRecords::headerRoundTrips()
{
    TFakturaHlavicka written;
    RoundTrip::fill(written.pole(), Tab_faktzahlavi);
    // Must follow the filling, which would otherwise overwrite it.
    written.zaloha = *Money::fromDecimalText(QStringLiteral("1234.56")); // an advance keeps its haléře
    written.Zapis(AkceImportDat);
    TFakturaHlavicka read;
    read.Nacti(written.dodlist);
    QCOMPARE(RoundTrip::texts(read.pole()), RoundTrip::texts(written.pole()));
}

void TestInvoiceRecords::lineRoundTripsAndUpdates()
{
    TDataFaktPolozky written;
    RoundTrip::fill(written.pole(), Tab_faktpolozky);
    written.Zapis(AkceNew);
    QSqlQuery query = Sql::exec(db(), QStringLiteral("select * from faktpolozky where id = ?"), {written.id});
    QVERIFY(query.next());
    TDataFaktPolozky read;
    read.NactiPole(query.record());
    // Releases the select before further statements write to the same table.
    query.finish();
    QCOMPARE(RoundTrip::texts(read.pole()), RoundTrip::texts(written.pole()));

    read.nazev = QStringLiteral("změněno");
    // AkceCopy updates the existing row, so the count stays at 1.
    read.Zapis(AkceCopy);
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from faktpolozky")).toInt(), 1);
    QCOMPARE(Sql::value(db(), QStringLiteral("select nazev from faktpolozky")).toString(),
             QStringLiteral("změněno"));

    // Init empties the contents but keeps the id.
    read.Init();
    QCOMPARE(read.id, written.id);
    QCOMPARE(read.nazev, QString());
}

void TestInvoiceRecords::missingHeaderKeepsItsNumber()
{
    // Provides the highest number in use for the check below; the row is deleted at the end,
    // because init does not empty this table.
    Sql::exec(db(), QStringLiteral("insert into faktury (dodlist) values (?)"), {40});
    TFakturaHlavicka hlavicka;
    // No header 17 exists. The number asked for is kept, the rest gets defaults and the issue date
    // is today.
    hlavicka.Nacti(17);
    QCOMPARE(hlavicka.dodlist, 17);
    QCOMPARE(hlavicka.cisfa, 0);
    QCOMPARE(hlavicka.zakazka, 0);
    QCOMPARE(hlavicka.paket, QStringLiteral("0"));
    QCOMPARE(hlavicka.dat_vys.date(), QDate::currentDate());

    // Without a number or an order the next free number is taken: 40 is in use, so 41.
    hlavicka.Init(0);
    QCOMPARE(hlavicka.dodlist, 41);
    Sql::exec(db(), QStringLiteral("delete from faktury"));
}

// The recipient's postcode is left empty and the customer's is found in its place after loading.
void TestInvoiceRecords::recipientPostcodeFallsBackToCustomer()
{
    TFakturaHlavicka hlavicka;
    hlavicka.dodlist = 5;
    hlavicka.o_psc = QStringLiteral("60200");
    hlavicka.Zapis(AkceNew);
    TFakturaHlavicka read;
    read.Nacti(5);
    QCOMPARE(read.p_psc, QStringLiteral("60200"));
}

// The parameter decides which centre is stored for 25001: with "ANO" it stays as it is, with an
// empty value it becomes 25000.
void TestInvoiceRecords::centreRule_data()
{
    QTest::addColumn<QString>("stredsklad");
    QTest::addColumn<int>("stored");
    QTest::newRow("parameter empty") << "" << 25000;
    QTest::newRow("parameter ano") << "ANO" << 25001;
}

void TestInvoiceRecords::centreRule()
{
    QFETCH(QString, stredsklad);
    QFETCH(int, stored);
    parametr(QStringLiteral("STREDSKLAD"), stredsklad);
    TFakturaHlavicka hlavicka;
    hlavicka.dodlist = 6;
    hlavicka.stredisko = 25001;
    hlavicka.Zapis(AkceNew);
    QCOMPARE(Sql::value(db(), QStringLiteral("select stredisko from faktzahlavi")).toInt(), stored);
}

void TestInvoiceRecords::updateOfDeletedHeaderRaises()
{
    TFakturaHlavicka hlavicka;
    hlavicka.dodlist = 8;
    hlavicka.Zapis(AkceNew);
    hlavicka.prikaz = QStringLiteral("P1");
    // The first update proves that saving works while the row exists, so the error raised after
    // the deletion can only come from the missing row.
    hlavicka.Zapis(AkceUpdate);
    QCOMPARE(Sql::value(db(), QStringLiteral("select prikaz from faktzahlavi")).toString(),
             QStringLiteral("P1"));
    Sql::exec(db(), QStringLiteral("delete from faktzahlavi"));
    QVERIFY_THROWS_EXCEPTION(VelorError, hlavicka.Zapis(AkceUpdate));
}

void TestInvoiceRecords::textsAreNumberedOn()
{
    TFakturaHlavicka hlavicka;
    hlavicka.dodlist = 9;
    hlavicka.pozn = {QStringLiteral("první"), QStringLiteral("druhá"), QStringLiteral("třetí")};
    hlavicka.doprava = QStringLiteral("vlastní");
    TDataFaktPolozky radky;
    // Numbering continues after the 10 passed in: three notes take 11 to 13, then transport 14 and
    // the package 15.
    radky.ZapsatTexty(hlavicka, 10);
    QSqlQuery query = Sql::exec(
        db(), QStringLiteral("select typ, poradi, oznaceni, nazev from faktpolozky order by poradi"));
    QStringList lines;
    while (query.next())
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                          query.value(3).toString());
    // Notes have no label, which leaves two blanks before their text. The package line is written
    // although the test sets no package.
    QCOMPARE(lines, (QStringList{QStringLiteral("POZ 11  první"), QStringLiteral("POZ 12  druhá"),
                                 QStringLiteral("POZ 13  třetí"), QStringLiteral("DOP 14 Doprava vlastní"),
                                 QStringLiteral("DOP 15 Balík 0")}));
}

void TestInvoiceRecords::orderWithoutDiscountTakesPartners()
{
    // The supplier's number in a new header comes from this parameter.
    parametr(QStringLiteral("ICO"), QStringLiteral("11223344"));
    TPartner partner;
    // The order finds its partner by both ico and orgj, so the two must match below.
    partner.ico = 555;
    partner.orgj = 2;
    partner.nazev1 = QStringLiteral("Odběratel");
    partner.typs = QStringLiteral("P");
    partner.sleva = 7.5;
    partner.Zapis(AkceNew);
    TZakazky zakazka;
    zakazka.zakazka = 31;
    zakazka.ico = 555;
    zakazka.orgj = 2;
    zakazka.nazev = QStringLiteral("Střecha");
    zakazka.p_mesto = QStringLiteral("Brno");
    zakazka.Zapis(AkceNew);

    TFakturaHlavicka hlavicka;
    // Builds the header from order 31. The recipient's name comes from the partner and the
    // customer's town from the order's p_mesto. The order was saved without a discount, so the
    // partner's 7.5 is used.
    hlavicka.Init(31);
    QCOMPARE(hlavicka.d_ico, 11223344);
    QCOMPARE(hlavicka.zakazka_n, QStringLiteral("Střecha"));
    QCOMPARE(hlavicka.p_ico, 555);
    QCOMPARE(hlavicka.p_orgj, 2);
    QCOMPARE(hlavicka.p_nazev1, QStringLiteral("Odběratel"));
    QCOMPARE(hlavicka.o_mesto, QStringLiteral("Brno"));
    QCOMPARE(hlavicka.typs, QStringLiteral("P"));
    QCOMPARE(hlavicka.sleva, 7.5);
}

QTEST_GUILESS_MAIN(TestInvoiceRecords)
#include "tst_invoicerecords.moc"
