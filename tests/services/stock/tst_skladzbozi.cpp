/*
 * Checks the posting of goods against a real database: a single card change through
 * AktualizaceSkladu, reading cards, updating price-list items, and whole documents through
 * postStockDocument. A typical test fills the price list and the cards, builds lines with radek()
 * and a header with hlavicka(), posts inside a Transakce and reads the tables back after the
 * commit. Posting needs that transaction and takes locks in it, and several tests look at these
 * locks or at the error that a missing transaction or a held item gives. The session user,
 * warehouse and period are set once for all tests, while the tables start empty each time.
 */
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "records/TSklad.h"
#include "services/stock/SkladZbozi.h"
#include "services/stock/StockDocumentPosting.h"
#include "services/stock/ZamekSkladu.h"
#include "tests/services/stock/StockFixture.h"
#include "tests/support/TestDatabase.h"

#include <QSet>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

using namespace StockFixture;

namespace
{
// The error a call throws, or nothing when it returns.
std::optional<VelorError> chybaVolani(const std::function<void()> &volani)
{
    try {
        volani();
    } catch (const VelorError &chyba) {
        return chyba;
    }
    return std::nullopt;
}

// The total is given separately and not computed from quantity and price. The account is 131
// throughout, so warehouse and item code alone tell the cards of these tests apart.
TSkladPrijemRadek radek(const char *cvyr, double mnoz, Money cena, Money cenaCelk)
{
    TSkladPrijemRadek r;
    r.CVYR = QString::fromLatin1(cvyr);
    r.UCET_ZASOB = 131;
    r.MNOZ = mnoz;
    r.CENA = cena;
    r.CENA_CELK = cenaCelk;
    return r;
}

// The movement code decides the direction: the tests post receipts with 10 and issues with 60. The
// document number 7 is a given one; cisloDokladuNaKonci() replaces it by 0 to have one assigned.
TRec_DodFak hlavicka(int pohyb, int stredisko = 1000)
{
    TRec_DodFak h;
    h.doklad = 7;
    h.cisfa = QStringLiteral("DL-2026/15");
    h.ico = 12345678;
    h.ORGJ = 2;
    h.datum = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    h.pohyb = pohyb;
    h.obdobi = 202612;
    h.stredisko = stredisko;
    return h;
}

struct Ceny {
    QString nakup, vyroba, prodej;
    double rabat;
};

// The item must exist, because the first row is read without a check. Amounts are returned as text
// with four decimals, the form in which the tests state them.
Ceny cenyPolozky(const QString &cvyr)
{
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select kc_nakup, kc_vyrob, kc_prodej, rabat from cenik where cvyr = ?"),
                            {cvyr});
    q.next();
    return {Money::fromSql(q.value(0)).toDecimalText(), Money::fromSql(q.value(1)).toDecimalText(),
            Money::fromSql(q.value(2)).toDecimalText(), q.value(3).toDouble()};
}

// A failed comparison ends this function but not the test that called it; the test is still
// reported as failed.
void overCeny(const QString &cvyr, const char *nakup, const char *vyroba, const char *prodej, double rabat)
{
    const Ceny ceny = cenyPolozky(cvyr);
    QCOMPARE(ceny.nakup, QLatin1String(nakup));
    QCOMPARE(ceny.vyroba, QLatin1String(vyroba));
    QCOMPARE(ceny.prodej, QLatin1String(prodej));
    QCOMPARE(ceny.rabat, rabat);
}

int pocet(const QString &sql, const QVariantList &params = {})
{
    return Sql::value(db(), sql, params).toInt();
}
} // namespace

// Posting of goods onto stock cards and of receipt documents.
class TestSkladZbozi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void aktualizaceSkladu_data();
    void aktualizaceSkladu();
    void datumPohybu();
    void mimoTransakciOdmitne();
    void vyhledaniKarty();
    void ceny_data();
    void ceny();
    void cenyDokladu();
    void poradiRadku_data();
    void poradiRadku();
    void vydejPodleCenySkladu_data();
    void vydejPodleCenySkladu();
    void prevodMeziStredisky();
    void chybejiciPolozkaZastavi_data();
    void chybejiciPolozkaZastavi();
    void polozkaDrzenaOknem_data();
    void polozkaDrzenaOknem();
    void oknoBehemDokladu();
    void mimoTransakciNezapise();
    void kartyDokladuNaKonci();
    void cisloDokladuNaKonci_data();
    void cisloDokladuNaKonci();
    void kliceKaretZamcene_data();
    void kliceKaretZamcene();

private:
    TestDatabase m_database;
};

void TestSkladZbozi::kliceKaretZamcene_data()
{
    QTest::addColumn<int>("karet");
    QTest::addColumn<int>("opakovani");
    QTest::newRow("three cards") << 3 << 1;
    // 3 cards listed twice make 6 keys, of which 3 different ones are to be locked.
    QTest::newRow("cards listed twice") << 3 << 2;
    // 450 keys have to be spread over several statements, and none may be lost at the seams.
    QTest::newRow("more cards than one statement locks") << 450 << 1;
}

// Every card key of a document is locked for the transaction on PostgreSQL,
// each once, also where one statement cannot take them all.
void TestSkladZbozi::kliceKaretZamcene()
{
    QFETCH(int, karet);
    QFETCH(int, opakovani);
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("SQLite locks the whole database with its first key");
    std::vector<KlicKarty> klice;
    QSet<qint64> ocekavane;
    // The keys are built from the highest number down and repeated, so the function gets them
    // unsorted and with duplicates. The expected set drops the duplicates by itself.
    for (int r = 0; r < opakovani; ++r)
        for (int i = karet; i > 0; --i) {
            klice.push_back({1000, QStringLiteral("K%1").arg(i), 131});
            // PostgreSQL shows the two halves of an advisory lock as unsigned numbers. Going
            // through quint32 turns a negative key into the same value that pg_locks reports.
            ocekavane.insert(static_cast<quint32>(RowLock::tableKey(klice.back().text())));
        }
    // The locks belong to this transaction, so they must be read while it is open. It ends without
    // a commit when the function returns.
    Transakce transakce;
    ZamkniKliceSkladu(db(), QStringLiteral("sklad"), klice);
    // The filter on the backend's own pid keeps out locks of other sessions, and classid picks the
    // group that belongs to the stock cards.
    QSqlQuery drzene = Sql::exec(db(), QStringLiteral("select objid::bigint from pg_locks where locktype = 'advisory' "
                                                      "and granted and pid = pg_backend_pid() and classid::bigint = ?"),
                                 {static_cast<qint64>(static_cast<quint32>(RowLock::tableKey(QStringLiteral("velor.sklad"))))});
    QSet<qint64> zamcene;
    while (drzene.next())
        zamcene.insert(drzene.value(0).toLongLong());
    // Comparing the number first gives a readable failure when locks are missing, before the sets
    // are compared.
    QCOMPARE(zamcene.size(), karet);
    QCOMPARE(zamcene, ocekavane);
}

void TestSkladZbozi::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // Cards, movements and price changes are expected to carry this user; the tests look for it in
    // the uziv columns.
    Relace().AktualniUzivatel = QStringLiteral("tester");
    Relace().AktualniStredisko = 1000;
    Relace().AktualniObdobi = QStringLiteral("202612");
}

void TestSkladZbozi::init()
{
    // The parameters in zaklparam go as well, because cenyDokladu() counts on finding none. The
    // whole-table counts need the other three empty.
    for (const char *table : {"sklad", "pohyby", "cenik", "zaklparam"})
        Sql::exec(db(), QStringLiteral("delete from ") + QLatin1String(table));
}

void TestSkladZbozi::aktualizaceSkladu_data()
{
    // When the card does not exist, the next three columns are not used and hold zeros as fillers.
    QTest::addColumn<bool>("existuje");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("kcSklad");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<double>("dq");
    QTest::addColumn<QString>("dv");
    QTest::addColumn<double>("mnozPo");
    QTest::addColumn<QString>("kcSkladPo");
    QTest::addColumn<QString>("cenaPo");
    QTest::addColumn<QString>("dvPo");

    // An empty card keeps no share of its old price of 5.00: 10.00 / 3 = 3.33.
    QTest::newRow("receipt into an empty card")
        << true << 0.0 << "0.00" << "5.00" << 3.0 << "10.00" << 3.0 << "10.0000" << "3.3300" << "10.0000";
    QTest::newRow("receipt into a new card")
        << false << 0.0 << "0" << "0" << 2.0 << "7.00" << 2.0 << "7.0000" << "3.5000" << "7.0000";
    QTest::newRow("receipt onto a card")
        << true << 1.0 << "5.00" << "5.00" << 3.0 << "10.00" << 4.0 << "15.0000" << "3.7500" << "10.0000";
    // The change returned is larger than the one passed in, as the leftover 0.01 is added to the
    // issue.
    QTest::newRow("issue that empties takes the residue")
        << true << 2.0 << "10.01" << "5.01" << -2.0 << "-10.00" << 0.0 << "0.0000" << "5.0100" << "-10.0100";
    // The limit itself is not written off: 11.00 - 10.00 = 1.00 stays on the card although its
    // quantity is 0.
    QTest::newRow("issue that empties leaves a residue of one")
        << true << 2.0 << "11.00" << "5.01" << -2.0 << "-10.00" << 0.0 << "1.0000" << "5.0100" << "-10.0000";
    QTest::newRow("issue below zero keeps the price")
        << true << 1.0 << "5.00" << "5.00" << -3.0 << "-15.00" << -2.0 << "-10.0000" << "5.0000" << "-15.0000";
    // The card is opened with a negative stock, and -4.00 / -1 gives it a positive price.
    QTest::newRow("issue from an empty store creates the card")
        << false << 0.0 << "0" << "0" << -1.0 << "-4.00" << -1.0 << "-4.0000" << "4.0000" << "-4.0000";
    QTest::newRow("zero quantity on a new card gives price 0")
        << false << 0.0 << "0" << "0" << 0.0 << "5.00" << 0.0 << "5.0000" << "0.0000" << "5.0000";
    // The quantity stays 2 and the average follows the new value: 11.00 / 2 = 5.50.
    QTest::newRow("zero quantity on a card changes its value only")
        << true << 2.0 << "10.00" << "5.00" << 0.0 << "1.00" << 2.0 << "11.0000" << "5.5000" << "1.0000";
    QTest::newRow("tiny receipt rounds away")
        << true << 1.0 << "5.00" << "5.00" << 0.0004 << "0.00" << 1.0 << "5.0000" << "5.0000" << "0.0000";
    QTest::newRow("average rounding to zero keeps the old price")
        << true << 1.0 << "0.00" << "2.00" << 1000.0 << "1.00" << 1001.0 << "1.0000" << "2.0000" << "1.0000";
    QTest::newRow("new card keeps unrounded changes")
        << false << 0.0 << "0" << "0" << 1.23456 << "10.005" << 1.23456 << "10.0050" << "8.1000" << "10.0050";
}

void TestSkladZbozi::aktualizaceSkladu()
{
    QFETCH(bool, existuje);
    QFETCH(double, mnoz);
    QFETCH(QString, kcSklad);
    QFETCH(QString, cena);
    QFETCH(double, dq);
    QFETCH(QString, dv);
    // The accented letter, the dash and the slash show that such a code finds the same card again.
    const QString cvyr = QStringLiteral("ŘEZ-12/a");
    if (existuje)
        novaKarta(1000, cvyr, 131, mnoz, *Money::fromDecimalText(kcSklad), *Money::fromDecimalText(cena));
    novaKarta(1000, cvyr, 132, 9, castka("9"), castka("1")); // a neighbour that stays as it is

    // Passed in as the requested change and overwritten with the one the card took. An issue of
    // -10.00 that empties the card can come back as -10.01, and the caller needs that figure for
    // its movement.
    Money zmena = *Money::fromDecimalText(dv);
    Transakce transakce;
    AktualizaceSkladu(1000, cvyr, 131, dq, zmena, QDateTime());
    transakce.commit();

    const std::optional<Karta> po = karta(1000, cvyr, 131);
    QVERIFY(po);
    QTEST(po->mnoz, "mnozPo");
    QTEST(po->kcSklad.toDecimalText(), "kcSkladPo");
    QTEST(po->cena.toDecimalText(), "cenaPo");
    QTEST(zmena.toDecimalText(), "dvPo");
    // An existing card must be updated in place; a second row for the same key would split the
    // stock.
    QCOMPARE(pocet(QStringLiteral("select count(*) from sklad where cvyr = ? and ucet_zasob = 131"), {cvyr}), 1);
    QCOMPARE(karta(1000, cvyr, 132)->mnoz, 9.0);
}

void TestSkladZbozi::datumPohybu()
{
    const QDateTime datum(QDate(2025, 3, 4), QTime(0, 0));
    Money zmena = castka("1");
    Transakce transakce;
    // Card A gets a date and card B an invalid one, which stands for today at midnight. Both calls
    // share the variable, which works because a new card takes the change of 1 as it is.
    AktualizaceSkladu(1000, QStringLiteral("A"), 1, 1, zmena, datum);
    AktualizaceSkladu(1000, QStringLiteral("B"), 1, 1, zmena, QDateTime());
    transakce.commit();
    const auto datumKarty = [](const char *cvyr) {
        return Dialect::readDateTime(
            Sql::value(db(), QStringLiteral("select dat_poh from sklad where cvyr = ?"), {QString::fromLatin1(cvyr)}));
    };
    QCOMPARE(datumKarty("A"), datum);
    QCOMPARE(datumKarty("B"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    QCOMPARE(Sql::value(db(), QStringLiteral("select uziv from sklad where cvyr = 'A'")).toString(),
             QStringLiteral("tester"));
}

void TestSkladZbozi::mimoTransakciOdmitne()
{
    Money zmena = castka("1");
    // Called without a transaction on purpose. The refusal has to come before anything is written,
    // as the next line confirms.
    QVERIFY_THROWS_EXCEPTION(VelorError, AktualizaceSkladu(1000, QStringLiteral("A"), 1, 1, zmena, QDateTime()));
    QVERIFY(!karta(1000, QStringLiteral("A"), 1));
}

// The steps build on each other, because the readers share the card that was read last. Moving a
// line changes what the later ones see.
void TestSkladZbozi::vyhledaniKarty()
{
    novaKarta(1000, QStringLiteral("A"), 1, 2.5, castka("10.00"), castka("4.00"));
    novaKarta(1000, QStringLiteral("B"), 1, 1, castka("7.1234"), castka("7.12"));
    QVERIFY(ExistujeSkladovaKarta(1000, QStringLiteral("A"), 1));
    // A successful search leaves the card in the shared query ADOQueryD, where callers pick up its
    // columns.
    QCOMPARE(TQZ_F_DATA::instance().ADOQueryD().value(QStringLiteral("mnoz")).toDouble(), 2.5);
    // Account and warehouse belong to the key just as the item code does: a difference in either
    // means another card.
    QVERIFY(!ExistujeSkladovaKarta(1000, QStringLiteral("A"), 2));
    QVERIFY(!ExistujeSkladovaKarta(2000, QStringLiteral("A"), 1));

    // Makes B the card read last, for the two calls that do not read again.
    QVERIFY(NactiSkladovouKartu(1000, QStringLiteral("B"), 1));
    QCOMPARE(PoleSkladuCastka(1000, QStringLiteral("B"), 1, QStringLiteral("KC_SKLAD"), false),
             castka("7.1234"));
    // Without re-reading, the card read last answers, whatever the key.
    QCOMPARE(PoleSkladuCastka(1000, QStringLiteral("A"), 1, QStringLiteral("CENA"), false), castka("7.12"));
    // With true the card is read anew, so A answers with its own 2.5. The column name may be in
    // lower case.
    QCOMPARE(PoleSkladuReal(1000, QStringLiteral("A"), 1, QStringLiteral("mnoz"), true), 2.5);
    // A card that does not exist reads as 0 and not as an error. It also replaces the card read
    // before, so the next call without re-reading gives 0 too and not a value of A.
    QCOMPARE(PoleSkladuReal(1000, QStringLiteral("X"), 1, QStringLiteral("MNOZ"), true), 0.0);
    QCOMPARE(PoleSkladuCastka(1000, QStringLiteral("X"), 1, QStringLiteral("KC_SKLAD"), false), Money());
    QVERIFY(!NactiSkladovouKartu(1000, QStringLiteral("X"), 1));
    // An unknown column is an error, in contrast to a card that is not there.
    QVERIFY_THROWS_EXCEPTION(VelorError, PoleSkladuReal(1000, QStringLiteral("A"), 1, QStringLiteral("NIC"), true));
    // Each reader refuses a column of the other kind.
    QVERIFY_THROWS_EXCEPTION(VelorError,
                             PoleSkladuReal(1000, QStringLiteral("A"), 1, QStringLiteral("CENA"), true));
    QVERIFY_THROWS_EXCEPTION(VelorError,
                             PoleSkladuCastka(1000, QStringLiteral("A"), 1, QStringLiteral("MNOZ"), true));
}

void TestSkladZbozi::ceny_data()
{
    // The three parameters choose the source of each price: 1 leaves it, 2 takes the line's price
    // and, for purchase and production, 3 takes the card's average. The sale price is written for
    // 2 and stays for 3.
    QTest::addColumn<QString>("nc");
    QTest::addColumn<QString>("vc");
    QTest::addColumn<QString>("pc");
    QTest::addColumn<QString>("novaProdejni");
    QTest::addColumn<QString>("nakup");
    QTest::addColumn<QString>("vyroba");
    QTest::addColumn<QString>("prodej");

    // The card goes from 1 at 5.00 to 4 at 14.00 (average 3.50); the line's
    // price is 3.00, its production price 2.80; the item had 1.00, 2.00, 3.00.
    QTest::newRow("parameters missing") << "" << "" << "" << "6.50" << "3.5000" << "3.5000" << "6.5000";
    // A zero, a blank and a text that is no number are all read like a missing parameter: average,
    // average and the line's sale price.
    QTest::newRow("zero counts as default") << "0" << " " << "x" << "6.50" << "3.5000" << "3.5000" << "6.5000";
    QTest::newRow("line prices") << "2" << "2" << "2" << "6.50" << "3.0000" << "2.8000" << "6.5000";
    QTest::newRow("unchanged") << "1" << "1" << "1" << "6.50" << "1.0000" << "2.0000" << "3.0000";
    // 0 in the line means that no new sale price was entered, so 3.00 stays although the mode asks
    // for a change.
    QTest::newRow("zero sale price leaves the price") << "2" << "3" << "2" << "0" << "3.0000" << "3.5000"
                                                      << "3.0000";
    QTest::newRow("average only for the production price") << "1" << "3" << "3" << "6.50" << "1.0000" << "3.5000"
                                                           << "3.0000";
    // A number outside the known modes is not treated as missing; it leaves the price as it is.
    QTest::newRow("other values leave the prices") << "7" << "9" << "4" << "6.50" << "1.0000" << "2.0000" << "3.0000";
}

void TestSkladZbozi::ceny()
{
    QFETCH(QString, nc);
    QFETCH(QString, vc);
    QFETCH(QString, pc);
    QFETCH(QString, novaProdejni);
    parametr(QStringLiteral("NASKLAD_NC"), nc);
    parametr(QStringLiteral("NASKLAD_VC"), vc);
    parametr(QStringLiteral("NASKLAD_PC"), pc);
    polozkaCeniku(QStringLiteral("A1"));
    novaKarta(1000, QStringLiteral("A1"), 131, 1, castka("5.00"), castka("5.00"));
    // The total of 9.00 takes the card from 5.00 to 14.00, and the average over 4 pieces is 3.50.
    // Each possible source thus has a value of its own, and a price taken from the wrong one is
    // noticed.
    TSkladPrijemRadek r = radek("A1", 3, castka("3.00"), castka("9.00"));
    r.cena_cu = castka("2.80");
    r.CENA_C_NOVA = *Money::fromDecimalText(novaProdejni);
    r.RABAT = 12.5;

    Transakce transakce;
    // The parameters are read after they were stored above and handed to the posting as a value.
    postStockDocument({r}, hlavicka(10), QStringLiteral("doklad"), NactiParametryNaskladneni());
    transakce.commit();
    const Ceny po = cenyPolozky(QStringLiteral("A1"));
    QTEST(po.nakup, "nakup");
    QTEST(po.vyroba, "vyroba");
    QTEST(po.prodej, "prodej");
    // The same in each row, since the discount does not depend on the three modes.
    QCOMPARE(po.rabat, 12.5);
    QCOMPARE(karta(1000, QStringLiteral("A1"), 131)->kcSklad.toDecimalText(), QStringLiteral("14.0000"));
}

// The prices of a document's items are written together: an item on two
// lines takes, per price, the last value that is not 0; a document of more
// items than one statement takes changes them all.
void TestSkladZbozi::cenyDokladu()
{
    // The mode given, not the basic parameters (none, which would read 3, 3, 2).
    const ParametryNaskladneni parametry{.nc = 2, .vc = 1, .pc = 2};
    TSkladPrijemData radky;
    // Adds a line of quantity 1, so its price is also its total. The discount and the new sale
    // price may be 0, which means no change.
    const auto pridej = [&](const char *cvyr, const char *cena, const char *prodejni, double rabat) {
        TSkladPrijemRadek r = radek(cvyr, 1, castka(cena), castka(cena));
        r.CENA_C_NOVA = castka(prodejni);
        r.RABAT = rabat;
        radky.push_back(r);
    };
    polozkaCeniku(QStringLiteral("A1"));
    polozkaCeniku(QStringLiteral("A2"));
    // A1 comes twice. The purchase price ends at 5.00 from the second line, while the sale price
    // 6.50 and the discount 12.5 survive because the second line has zeros there.
    pridej("A1", "3.00", "6.50", 12.5);
    pridej("A2", "4.00", "0", 0);
    pridej("A1", "5.00", "0", 0);
    constexpr int Dalsich = 450;
    for (int i = 0; i < Dalsich; ++i) {
        // Kept in a variable of its own, because constData() points into it while pridej() runs.
        const QByteArray kod = "B" + QByteArray::number(i);
        polozkaCeniku(QString::fromLatin1(kod));
        pridej(kod.constData(), "7.00", "9.00", 0);
    }

    Transakce transakce;
    postStockDocument(radky, hlavicka(10), QStringLiteral("doklad"), parametry);
    transakce.commit();
    overCeny(QStringLiteral("A1"), "5.0000", "2.0000", "6.5000", 12.5);
    // A2 had zeros for sale price and discount, so it keeps the item's original 3.00 and 4. The
    // production price 2.00 stays in all items through mode 1.
    overCeny(QStringLiteral("A2"), "4.0000", "2.0000", "3.0000", 4.0);
    QCOMPARE(pocet(QStringLiteral("select count(*) from cenik where cvyr like 'B%' and kc_nakup = 7 and kc_prodej = 9 "
                                  "and kc_vyrob = 2 and rabat = 4")),
             Dalsich);
    // One movement per line and not per item: 450 + 3 = 453.
    QCOMPARE(pocet(QStringLiteral("select count(*) from pohyby")), Dalsich + 3);
}

void TestSkladZbozi::poradiRadku_data()
{
    QTest::addColumn<QString>("rezim");
    QTest::addColumn<QList<int>>("poradi");
    // The lines carry 5, 9 and 2 in this row as well, and the mode makes the posting ignore them.
    QTest::newRow("numbered by the document") << "doklad" << QList<int>{1, 2, 3};
    QTest::newRow("numbered as the lines carry it") << "polozka" << QList<int>{5, 9, 2};
    // More movements than one statement's bound values take.
    QList<int> dlouhy;
    for (int i = 1; i <= 45; ++i)
        dlouhy << i;
    QTest::newRow("a long document") << "doklad" << dlouhy;
}

void TestSkladZbozi::poradiRadku()
{
    QFETCH(QString, rezim);
    QFETCH(QList<int>, poradi);
    TSkladPrijemData radky;
    // For lines past the third, value(i) gives 0. Only the long document gets that far, and it is
    // numbered by the document anyway.
    const QList<int> nesene{5, 9, 2};
    for (int i = 0; i < poradi.size(); ++i) {
        const QString cvyr = QStringLiteral("P%1").arg(i);
        polozkaCeniku(cvyr);
        // radek() takes a plain character pointer, so the generated code is set afterwards.
        // Quantities run 1, 2, 3 and the totals 2, 4, 6, which lets the loop below check each
        // movement by its own quantity.
        radky.push_back(radek("", 1 + i, castka("2.00"), Money::fromWhole(2 * (1 + i))));
        radky.back().CVYR = cvyr;
        radky.back().PORADI = nesene.value(i);
    }
    Transakce transakce;
    postStockDocument(radky, hlavicka(10), rezim, ParametryNaskladneni{});
    transakce.commit();

    // Reading by id gives the order of writing, in which the numbers must follow the lines of the
    // document.
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select * from pohyby order by id"));
    QList<int> zapsane;
    while (q.next()) {
        zapsane << q.value(QStringLiteral("poradi")).toInt();
        QCOMPARE(q.value(QStringLiteral("doklad")).toInt(), 7);
        QCOMPARE(q.value(QStringLiteral("druh")).toString(), QStringLiteral("P"));
        QCOMPARE(q.value(QStringLiteral("polozka")).toString(), QStringLiteral("S"));
        QCOMPARE(q.value(QStringLiteral("stredisko")).toInt(), 1000);
        QCOMPARE(q.value(QStringLiteral("obdobi")).toInt(), 202612);
        QCOMPARE(q.value(QStringLiteral("pohyb")).toInt(), 10);
        QCOMPARE(q.value(QStringLiteral("d_ico")).toInt(), 12345678);
        QCOMPARE(q.value(QStringLiteral("d_orgj")).toInt(), 2);
        QCOMPARE(q.value(QStringLiteral("d_doklad")).toString(), QStringLiteral("DL-2026/15"));
        QCOMPARE(Dialect::readDateTime(q.value(QStringLiteral("dat_poh"))), QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        QCOMPARE(Money::fromSql(q.value(QStringLiteral("kc_jedn"))).toDecimalText(), QStringLiteral("2.0000"));
        QCOMPARE(Money::fromSql(q.value(QStringLiteral("kc_nakup"))),
                 Money::fromWhole(2 * q.value(QStringLiteral("mnoz")).toInt()));
        // A receipt has a purchase value and no sale value.
        QVERIFY(Money::fromSql(q.value(QStringLiteral("kc_prodej"))).isZero());
        QCOMPARE(q.value(QStringLiteral("uziv")).toString(), QStringLiteral("tester"));
    }
    QCOMPARE(zapsane, poradi);
    QCOMPARE(karta(1000, QStringLiteral("P2"), 131)->mnoz, 3.0);
}

void TestSkladZbozi::vydejPodleCenySkladu_data()
{
    QTest::addColumn<QString>("cenaSkladu"); // the card's price when the line was entered
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("nakup");
    QTest::addColumn<QString>("rozdil");
    QTest::addColumn<QString>("kcSkladPo");
    QTest::addColumn<QString>("cenaPo");

    // The card holds 5 at 12.50; the line sells at 4.00 a unit.
    QTest::newRow("price of three decimals") << "2.505" << 2.0 << "5.0100" << "2.9900" << "7.4900" << "2.5000";
    // 1.5 * 2.5055 = 3.75825 is rounded once, at the end, to 3.76. The difference is 6.00 - 3.76 =
    // 2.24 and the card is left with 8.74.
    QTest::newRow("four decimals times a fractional quantity")
        << "2.5055" << 1.5 << "3.7600" << "2.2400" << "8.7400" << "2.5000";
    // 1.5 * 1.19 = 1.785 lies halfway and goes to 1.78. The remaining 10.72 over 3.5 pieces gives
    // 3.06, higher than before, because the issue was valued below the card's average.
    QTest::newRow("half a cent goes to the even cent")
        << "1.19" << 1.5 << "1.7800" << "4.2200" << "10.7200" << "3.0600";
}

void TestSkladZbozi::vydejPodleCenySkladu()
{
    QFETCH(QString, cenaSkladu);
    QFETCH(double, mnoz);
    polozkaCeniku(QStringLiteral("V1"));
    novaKarta(1000, QStringLiteral("V1"), 131, 5, castka("12.50"), castka("2.50"));
    TSkladPrijemRadek r = radek("V1", mnoz, castka("4.00"), castka("4.00") * mnoz);
    // The issue is valued at this price and not at the card's current average of 2.50.
    r.SKLAD = *Money::fromDecimalText(cenaSkladu);
    Transakce transakce;
    postStockDocument({r}, hlavicka(60), QStringLiteral("doklad"), ParametryNaskladneni{});
    transakce.commit();
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select druh, mnoz, kc_prodej, kc_nakup, kc_rozdil from pohyby"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("V"));
    QCOMPARE(q.value(1).toDouble(), mnoz); // the issued quantity is stored positive
    QCOMPARE(Money::fromSql(q.value(2)), r.CENA_CELK);
    QTEST(Money::fromSql(q.value(3)).toDecimalText(), "nakup");
    // For an issue this column holds the sale value less the cost, while for a receipt it holds
    // the revaluation of the card.
    QTEST(Money::fromSql(q.value(4)).toDecimalText(), "rozdil");
    const Karta po = *karta(1000, QStringLiteral("V1"), 131);
    QCOMPARE(po.mnoz, 5 - mnoz);
    QTEST(po.kcSklad.toDecimalText(), "kcSkladPo");
    QTEST(po.cena.toDecimalText(), "cenaPo");
}

void TestSkladZbozi::prevodMeziStredisky()
{
    // A transfer: an issue from one warehouse and a receipt of its value into another.
    polozkaCeniku(QStringLiteral("T1"));
    novaKarta(1001, QStringLiteral("T1"), 131, 4, castka("14.00"), castka("3.50"));
    novaKarta(1002, QStringLiteral("T1"), 131, 2, castka("8.00"), castka("4.00"));
    TSkladPrijemRadek vydej = radek("T1", 4, castka("3.50"), castka("14.00"));
    // An issue takes its cost from SKLAD, so it must be set: 4 * 3.50 = 14.00 empties the first
    // card to exactly 0.
    vydej.SKLAD = castka("3.50");
    Transakce transakce;
    // Both halves run in one transaction, so the goods cannot leave one warehouse without reaching
    // the other.
    postStockDocument({vydej}, hlavicka(60, 1001), QStringLiteral("doklad"), ParametryNaskladneni{});
    postStockDocument({radek("T1", 4, castka("3.50"), castka("14.00"))}, hlavicka(10, 1002),
                      QStringLiteral("doklad"), ParametryNaskladneni{});
    transakce.commit();
    const Karta z = *karta(1001, QStringLiteral("T1"), 131);
    QCOMPARE(z.mnoz, 0.0);
    QVERIFY(z.kcSklad.isZero());
    const Karta na = *karta(1002, QStringLiteral("T1"), 131);
    QCOMPARE(na.mnoz, 6.0);
    // 8.00 + 14.00 = 22.00 for 6 pieces, an average of 3.67 after rounding.
    QCOMPARE(na.kcSklad.toDecimalText(), QStringLiteral("22.0000"));
    QCOMPARE(na.cena.toDecimalText(), QStringLiteral("3.6700"));
}

void TestSkladZbozi::chybejiciPolozkaZastavi_data()
{
    QTest::addColumn<QString>("skupina");
    // An empty group makes the test leave M2 out of the price list; with "D" the item is there but
    // may not be posted. Both end in the same error.
    QTest::newRow("item not in the price list") << QString();
    QTest::newRow("item of group D") << "D";
}

void TestSkladZbozi::chybejiciPolozkaZastavi()
{
    QFETCH(QString, skupina);
    polozkaCeniku(QStringLiteral("M1"));
    polozkaCeniku(QStringLiteral("M3"));
    if (!skupina.isEmpty())
        polozkaCeniku(QStringLiteral("M2"), skupina);
    // The faulty line stands in the middle, so there is one line before the stop and one after it
    // that must leave no trace.
    const TSkladPrijemData radky{radek("M1", 1, castka("2.00"), castka("2.00")),
                                 radek("M2", 1, castka("2.00"), castka("2.00")),
                                 radek("M3", 1, castka("2.00"), castka("2.00"))};
    {
        // The error is caught inside the block to keep the transaction open. The reads that follow
        // run in it and would see cards or prices it had already written.
        Transakce transakce;
        const auto chyba = chybaVolani([&] {
            postStockDocument(radky, hlavicka(10), QStringLiteral("doklad"), ParametryNaskladneni{});
        });
        QVERIFY(chyba);
        QCOMPARE(chyba->kod(), ChybaZamceneVety);
        // The cards and the prices wait for the whole document: nothing of
        // the lines before the stop is written.
        QVERIFY(!karta(1000, QStringLiteral("M1"), 131));
        QCOMPARE(cenyPolozky(QStringLiteral("M1")).nakup, QStringLiteral("1.0000"));
        QVERIFY(!karta(1000, QStringLiteral("M3"), 131));
    }
    // The block was left without a commit, so whatever the posting did write is rolled back by
    // now.
    QCOMPARE(pocet(QStringLiteral("select count(*) from pohyby")), 0);
    QCOMPARE(pocet(QStringLiteral("select count(*) from sklad")), 0);
    QCOMPARE(cenyPolozky(QStringLiteral("M1")).nakup, QStringLiteral("1.0000"));
}

void TestSkladZbozi::polozkaDrzenaOknem_data()
{
    QTest::addColumn<bool>("jinaRelace"); // the window's lock taken by another session
    QTest::addColumn<bool>("doklad");     // the prices written by posting a document
    QTest::newRow("window of this process, price update") << false << false;
    QTest::newRow("window of this process, posting") << false << true;
    QTest::newRow("window of another session, price update") << true << false;
    QTest::newRow("window of another session, posting") << true << true;
}

void TestSkladZbozi::polozkaDrzenaOknem()
{
    QFETCH(bool, jinaRelace);
    QFETCH(bool, doklad);
    if (jinaRelace && !TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("On SQLite the window locks of one process are the only ones.");
    polozkaCeniku(QStringLiteral("L1"));
    const qint64 id = Sql::value(db(), QStringLiteral("select id from cenik where cvyr = 'L1'")).toLongLong();
    // The same pair of numbers that RowLock uses for a price-list row. Both must be bound as
    // 32-bit values, because PostgreSQL keeps its two-number locks apart from those with a single
    // 64-bit number.
    const QVariantList klic{RowLock::tableKey(QStringLiteral("cenik")), static_cast<qint32>(id)};
    QSqlDatabase jina;
    {
        std::unique_ptr<RowLock> detail;
        if (jinaRelace) {
            // A second connection is needed, as PostgreSQL grants a session an advisory lock again
            // if it already holds it.
            jina = openDatabase(m_database.settings(), QStringLiteral("oknoJinde"));
            QVERIFY(Sql::value(jina, QStringLiteral("select pg_try_advisory_lock(?, ?)"), klic).toBool());
        } else {
            // Held by the pointer until the end of the block, past the transaction, which is
            // declared later and so ends first.
            detail = RowLock::tryLock(db(), QStringLiteral("cenik"), id);
            QVERIFY(detail);
        }
        Transakce transakce;
        const auto chyba = chybaVolani([doklad] {
            if (doklad)
                postStockDocument({radek("L1", 1, castka("9"), castka("9"))}, hlavicka(10),
                                  QStringLiteral("doklad"), ParametryNaskladneni{});
            else
                updatePriceListItem(QStringLiteral("L1"), castka("9"), castka("9"), castka("9"), 1);
        });
        QVERIFY(chyba);
        // Both ways of writing a price must report the held item, and with the same code, whoever
        // holds it.
        QCOMPARE(chyba->kod(), ChybaZamceneVety);
    }
    if (jinaRelace) {
        // A session lock outlives transactions and has to be given back on the connection that
        // took it.
        QVERIFY(Sql::value(jina, QStringLiteral("select pg_advisory_unlock(?, ?)"), klic).toBool());
        // The handle is dropped first, because Qt complains when a connection is removed while
        // something still refers to it.
        jina = QSqlDatabase();
        closeDatabase(QStringLiteral("oknoJinde"));
    }
    // Once the window has let go, the update goes through; zeros change nothing.
    Transakce transakce;
    // The production price and the discount are passed as 0 and must keep their 2.00 and 4.
    updatePriceListItem(QStringLiteral("L1"), castka("9"), Money(), castka("8"), 0);
    transakce.commit();
    overCeny(QStringLiteral("L1"), "9.0000", "2.0000", "8.0000", 4.0);
}

void TestSkladZbozi::oknoBehemDokladu()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("On SQLite the window locks of one process are the only ones.");
    polozkaCeniku(QStringLiteral("W1"));
    const qint64 id = Sql::value(db(), QStringLiteral("select id from cenik where cvyr = 'W1'")).toLongLong();
    QSqlDatabase jina = openDatabase(m_database.settings(), QStringLiteral("oknoBehemDokladu"));
    {
        Transakce transakce;
        postStockDocument({radek("W1", 1, castka("2"), castka("2"))}, hlavicka(10), QStringLiteral("doklad"),
                          ParametryNaskladneni{});
        // While the posting's transaction runs, a window of another session
        // gets no lock of a price-list row: it would read a price about to change.
        QVERIFY(!RowLock::tryLock(jina, QStringLiteral("cenik"), id));
    }
    // The end of the block ended the transaction and freed the row. The lock taken here is a
    // temporary that goes at the end of the statement, before the connection is closed.
    QVERIFY(RowLock::tryLock(jina, QStringLiteral("cenik"), id));
    jina = QSqlDatabase();
    closeDatabase(QStringLiteral("oknoBehemDokladu"));
}

void TestSkladZbozi::mimoTransakciNezapise()
{
    // Posting outside a transaction is refused with an error, nothing written.
    polozkaCeniku(QStringLiteral("E1"));
    const auto chyba = chybaVolani([] {
        postStockDocument({radek("E1", 1, castka("2.00"), castka("2.00"))}, hlavicka(10),
                          QStringLiteral("doklad"), ParametryNaskladneni{});
    });
    QVERIFY(chyba);
    // The text is checked so that an error with another cause, such as a held item, does not pass
    // for this one.
    QVERIFY(chyba->zprava().contains(QStringLiteral("transakci")));
    QCOMPARE(pocet(QStringLiteral("select count(*) from sklad")), 0);
}


// A document's cards are read once and written once at its end: a card on
// two lines carries the first line's change into the second, a new card and
// an existing one are written together, the others stay as they were.
void TestSkladZbozi::kartyDokladuNaKonci()
{
    for (const QString &cvyr : {QStringLiteral("K1"), QStringLiteral("K2")})
        polozkaCeniku(cvyr);
    novaKarta(1000, QStringLiteral("K1"), 131, 10, castka("100.00"), castka("10.00"));
    // K3 is on no line of the document and shows that unrelated cards are not rewritten.
    novaKarta(1000, QStringLiteral("K3"), 131, 5, castka("50.00"), castka("10.00"));
    Transakce transakce;
    // K1 goes from 10 pieces and 100.00 to 20 and 300.00, and with the third line to 40 and
    // 400.00. Had the third line started from the stored card, the result would be 30 and 200.00.
    postStockDocument({radek("K1", 10, castka("20.00"), castka("200.00")), radek("K2", 2, castka("3.00"), castka("6.00")),
                       radek("K1", 20, castka("5.00"), castka("100.00"))},
                      hlavicka(10), QStringLiteral("doklad"), ParametryNaskladneni{});
    transakce.commit();

    const std::optional<Karta> k1 = karta(1000, QStringLiteral("K1"), 131);
    QVERIFY(k1);
    QCOMPARE(k1->mnoz, 40.0);
    QCOMPARE(k1->kcSklad.toDecimalText(), QStringLiteral("400.0000"));
    QCOMPARE(k1->cena.toDecimalText(), QStringLiteral("10.0000"));
    const std::optional<Karta> k2 = karta(1000, QStringLiteral("K2"), 131);
    QVERIFY(k2);
    QCOMPARE(k2->mnoz, 2.0);
    QCOMPARE(k2->kcSklad.toDecimalText(), QStringLiteral("6.0000"));
    QCOMPARE(k2->cena.toDecimalText(), QStringLiteral("3.0000"));
    QCOMPARE(karta(1000, QStringLiteral("K3"), 131)->mnoz, 5.0);
    QCOMPARE(pocet(QStringLiteral("select count(*) from sklad")), 3);
    // K1 and K2 were written by the posting and carry its user and date; K3 does not count here.
    QCOMPARE(pocet(QStringLiteral("select count(*) from sklad where uziv = ? and dat_poh is not null"),
                   {QStringLiteral("tester")}),
             2);
}

// A header without a number gets the next one of the series, taken after the
// cards; a header with one keeps it. The movements carry the number returned.
void TestSkladZbozi::cisloDokladuNaKonci_data()
{
    QTest::addColumn<int>("dany");
    QTest::addColumn<bool>("sCommitem"); // the writes joined until the commit, as the windows post
    QTest::addColumn<int>("ocekavany");
    // 0 in the header asks for a number. The test puts a movement of document 41 into the empty
    // table, so the next one is 42.
    QTest::newRow("without a number: the next one") << 0 << false << 42;
    QTest::newRow("without a number, sent with the commit") << 0 << true << 42;
    // A given number stays even though the series has already reached 41.
    QTest::newRow("with its own number") << 7 << false << 7;
    QTest::newRow("with its own number, sent with the commit") << 7 << true << 7;
}

void TestSkladZbozi::cisloDokladuNaKonci()
{
    QFETCH(int, dany);
    QFETCH(bool, sCommitem);
    QFETCH(int, ocekavany);
    polozkaCeniku(QStringLiteral("N1"));
    Sql::exec(db(), QStringLiteral("insert into pohyby (doklad, poradi, druh, stredisko, cvyr, ucet_zasob) "
                                   "values (41, 1, 'P', 1000, 'X', 131)"));
    TRec_DodFak h = hlavicka(10);
    h.doklad = dany;
    Transakce transakce;
    // Optional so that both ways share one test. It is created after the transaction began and
    // must still exist at the commit, which sends what it has gathered.
    std::optional<Sql::JoinedWrites> zapisy;
    if (sCommitem)
        zapisy.emplace(db());
    const CislovaneRadky doklad = postStockDocument(
        {radek("N1", 1, castka("2.00"), castka("2.00")), radek("N1", 1, castka("2.00"), castka("2.00"))}, h,
        QStringLiteral("doklad"), ParametryNaskladneni{});
    transakce.commit();
    // Asked for after the commit, since with joined writes the statements go out only then.
    QCOMPARE(doklad.cislo(0), ocekavany);
    // Filtering by N1 leaves out the prepared movement of document 41. Both lines must have
    // received the number that was returned.
    QCOMPARE(pocet(QStringLiteral("select count(*) from pohyby where doklad = ? and cvyr = 'N1'"), {ocekavany}), 2);
}

QTEST_GUILESS_MAIN(TestSkladZbozi)
#include "tst_skladzbozi.moc"
