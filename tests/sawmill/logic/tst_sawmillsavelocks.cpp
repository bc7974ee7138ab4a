/*
 * Runs the sawmill's saves against a second session that already holds a stock row the save needs,
 * and checks that the save waits and then finishes. The data table pairs the name of a save with
 * the row to hold and the number series the other session takes next, and ulozeniPodleJmena()
 * turns the name into a call that builds its own document. A helper process plays the other
 * session and answers with two lines, drzim when it has the row and volne at the end. init()
 * refills the stock before each data row. The last test lets the helper sell pieces during the
 * wait.
 */
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/BundleDismantling.h"
#include "sawmill/logic/BundleReceipt.h"
#include "sawmill/logic/BundleReceiptSave.h"
#include "sawmill/logic/CuttingSheetSave.h"
#include "sawmill/logic/HandlingSheetSave.h"
#include "sawmill/logic/LogSheet.h"
#include "sawmill/logic/SawnSaleBooking.h"
#include "sawmill/logic/SawnSaleLines.h"
#include "sawmill/logic/SawnStockSelection.h"
#include "sawmill/logic/VypocetFaktury.h"
#include "tests/services/stock/SawmillRowsHeld.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QSqlQuery>
#include <QTest>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;
using namespace SawmillRowsHeld;

// Every save of the sawmill locks the stock rows it changes before it takes
// its document numbers: while another session (a sale in the middle of its
// booking) holds one of those rows, the save waits for it holding none of
// the numbers that the other session takes next, so the two never wait for
// each other in a circle. Only PostgreSQL has sessions that wait.
namespace sawmillsavelocks
{
// The bundle that init() puts in stock. The re-sort, the dismantling, the sale and the transfer
// work on it.
constexpr int BalikNaSklade = 7;
constexpr int StrediskoPrijmu = 6001;
// init() gives this number no stock row, so the receipt goes into a bundle that is not in stock
// yet.
constexpr int NovyBalik = 9;

// One line of 2 pieces worth 40. The header and the line both start from radekBaliku(), so they
// agree on the item. The figures differ from the stocked 10 pieces worth 2000, which lets a test
// tell the received pieces from the old ones.
BundleReceipt prijemDoBaliku(int balik, int pohyb)
{
    BundleReceipt d;
    d.hlavicka = radekBaliku(balik);
    d.hlavicka.pohyb = pohyb;
    d.hlavicka.druh = u"S"_s;
    d.vyrobek = 1;
    d.bos = u"S"_s;
    d.omit = u"O"_s;
    d.prijem = 1;
    TRec_RPohyby radek = radekBaliku(balik);
    radek.kusy = 2;
    radek.kubiky = 2 * KubikyKusu;
    radek.kc_nakup = castka("40");
    d.radky = {radek};
    return d;
}

// An empty MZSpresun gives a sale: movement 51, invoice 2026001, no receiving centre. Other text
// gives a transfer: movement 61, invoice 0, receiving centre 6001. Both take one piece out of
// bundle 7.
SawnSaleDocument prodejZBaliku(const QString &MZSpresun)
{
    SawnSaleItem r;
    r.druh = u"S"_s;
    r.stredisko = StrediskoReziva;
    r.balik = BalikNaSklade;
    r.ucet_zasob = 1;
    r.drevina = 1;
    r.jakost = 2;
    r.BOS = u"S"_s;
    r.rozmtlo = 25;
    r.rozmsir = 100;
    r.rozmdel = 4;
    r.kusy = 1;
    // One piece of 25 x 100 x 4 is 0.025 * 0.100 * 4 = 0.01, a tenth of the 0.1 that init() stores
    // for 10 pieces.
    r.kubiky = 0.01;
    r.cvyr = r.cvyrPuv = rezivo();
    r.kc_nakup = r.KC_Puv = castka("200");
    r.cena = castka("5000");
    r.DPH = 21;
    SawnSaleDocument d;
    d.sklad_akt = QString::number(StrediskoReziva);
    d.MD_Polozky = {r};
    TFakturaHlavicka &h = d.VetaHlavicka;
    h.dodlist = 1;
    h.cisfa = MZSpresun.isEmpty() ? 2026001 : 0;
    h.pohyb = MZSpresun.isEmpty() ? 51 : 61;
    h.dat_vys = h.dat_spla = h.dat_dph = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    d.MZSpresun = MZSpresun;
    d.stred_prijem = MZSpresun.isEmpty() ? 0 : StrediskoPrijmu;
    SestavRadky(d);
    VypocetFaktury(d).proved(QString());
    return d;
}

// Just one of the two sheet numbers is set: porlist for a cutting sheet, manlist for a handling
// sheet. The line takes 1 of the 10 stocked logs, so its volume is 3.0 / 10 = 0.3.
LogSheet listKulatiny(bool porez)
{
    LogSheet list;
    TRec_PorezList &h = list.hlavicka;
    (porez ? h.porlist : h.manlist) = 21;
    h.stredisko = StrediskoKulatiny;
    h.kura = u"N"_s;
    h.dat_pohybu = h.datum = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    TRec_PorezPol radek = radekKulatiny();
    radek.kusy = 1;
    radek.kubiky = 0.3;
    list.radky = {radek};
    return list;
}

// The saves, each of a row that the helper holds.
const std::map<QString, std::function<void()>> &ulozeniPodleJmena()
{
    // The map holds functions, not documents: a document is built anew on each call, after init()
    // has refilled the stock. The keys are the values of the ulozeni column, and at() throws for a
    // name that is not here.
    static const std::map<QString, std::function<void()>> podleJmena{
        {u"prijem"_s,
         [] {
             BundleReceipt d = prijemDoBaliku(NovyBalik, 10);
             UlozPrijemReziva(d);
         }},
        {u"pretrideni"_s,
         [] {
             BundleReceipt d = prijemDoBaliku(BalikNaSklade, 16);
             UlozPretrideniReziva(d);
         }},
        {u"rozebrani"_s,
         [] {
             // The stock record has to describe the bundle as init() stored it, 10 pieces worth
             // 2000. The selection then moves 4 of them to bundle 8.
             TRec_Rsklad sklad;
             const TRec_RPohyby m = radekBaliku(BalikNaSklade);
             sklad.stredisko = m.stredisko;
             sklad.balik = m.balik;
             sklad.ucet_zasob = m.ucet_zasob;
             sklad.drevina = m.drevina;
             sklad.jakost = m.jakost;
             sklad.druhr = m.druhr;
             sklad.BOS = m.BOS;
             sklad.rozmtlo = m.rozmtlo;
             sklad.rozmsir = m.rozmsir;
             sklad.rozmdel = m.rozmdel;
             sklad.cvyr = m.cvyr;
             sklad.kusy = 10;
             sklad.kubiky = 10 * KubikyKusu;
             sklad.kc_nakup = castka("2000");
             SawnSelectionRow r = SawnSelectionRow::zeSkladu(sklad, u"Prkno"_s, 21, 1);
             r.kusy = 4;
             // The row was made from the whole bundle, so its values are computed again after the
             // pieces drop from 10 to 4.
             r.prepoctiHodnoty();
             r.balik = 8;
             ZapisRozebrani({r}, 16);
         }},
        {u"prodej"_s,
         [] {
             SawnSaleDocument d = prodejZBaliku({});
             // QVERIFY returns from the lambda only: a failure is recorded, and the calling test
             // goes on to reset its lock timeout.
             QVERIFY(!ZauctujProdejReziva(d, 21).cisloObsazeno);
         }},
        {u"prevod"_s,
         [] {
             SawnSaleDocument d = prodejZBaliku(u"11"_s);
             QVERIFY(!ZauctujProdejReziva(d, 21).cisloObsazeno);
         }},
        {u"manipulacni"_s,
         [] {
             LogSheet list = listKulatiny(false);
             ZapisManipulacnihoListu(list.hlavicka, list.radky);
         }},
        {u"porezovy"_s,
         [] {
             LogSheet list = listKulatiny(true);
             UlozPorezovyList(list, true);
         }},
    };
    return podleJmena;
}

// The table name is joined into the statement as text, since SQL cannot bind a table as a
// parameter. Pass fixed names only.
int pocet(const char *tabulka)
{
    return Sql::value(db(), u"select count(*) from "_s + QLatin1String(tabulka)).toInt();
}
} // namespace sawmillsavelocks

class TestSawmillSaveLocks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cekaNaRadkyBezCisel_data();
    void cekaNaRadkyBezCisel();
    void pretrideniPoProdejiBehemCekani();

private:
    TestDatabase m_database;
};

void TestSawmillSaveLocks::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The current period matches the documents, which are dated 1 December 2026.
    Relace().AktualniObdobi = u"202612"_s;
}

void TestSawmillSaveLocks::init()
{
    using namespace sawmillsavelocks;
    // What the previous data row saved has to go, because the documents carry the same numbers on
    // each run (sheet 21, invoice 2026001).
    for (const char *tabulka :
         {"rsklad", "rpohyby", "msklad", "porezpol", "porezlist", "faktury", "faktzahlavi", "faktpolozky"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    parametr(u"SKLAD_KUL"_s, u"ano"_s);
    prihlas(u"spravce"_s, true);
    const TRec_RPohyby m = radekBaliku(BalikNaSklade);
    // 10 pieces worth 2000 make 200 a piece, the purchase value that the line in prodejZBaliku()
    // carries.
    radek("rsklad",
          u"stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, rozmtlo, rozmsir, rozmdel, kusy, "
          u"kubiky, cvyr, "
          "kc_nakup, kc_prodej"_s,
          {m.stredisko, m.balik, m.ucet_zasob, m.drevina, m.jakost, m.druhr, m.BOS, m.rozmtlo, m.rozmsir,
           m.rozmdel, 10.0, 0.1, m.cvyr, u"2000"_s, u"0"_s});
    const TRec_PorezPol k = radekKulatiny();
    radek("msklad",
          u"stredisko, ucet_zasob, drevina, jakost, druhkul, prumer, delka, cvyr, kusy, kubiky, kc_celk"_s,
          {k.stredisko, k.ucet_zasob, k.drevina, k.jakost, k.druhkul, k.prumer, k.delka, k.cvyr, 10, 3.0,
           u"3000"_s});
}

void TestSawmillSaveLocks::cekaNaRadkyBezCisel_data()
{
    using namespace sawmillsavelocks;
    QTest::addColumn<QString>("ulozeni");
    QTest::addColumn<QString>("radek");    // the row the other session holds
    QTest::addColumn<QStringList>("rady"); // the series it takes next
    const QStringList reziva{u"Dodlist"_s, u"DokladReziva"_s};
    const auto baliku = [](int stredisko, int balik) { return u"reziva:%1:%2"_s.arg(stredisko).arg(balik); };
    QTest::newRow("bundle receipt") << u"prijem"_s << baliku(StrediskoReziva, NovyBalik) << reziva;
    QTest::newRow("re-sort of a bundle")
        << u"pretrideni"_s << baliku(StrediskoReziva, BalikNaSklade) << reziva;
    QTest::newRow("dismantling of a bundle")
        << u"rozebrani"_s << baliku(StrediskoReziva, BalikNaSklade) << reziva;
    QTest::newRow("sale out of a bundle") << u"prodej"_s << baliku(StrediskoReziva, BalikNaSklade) << reziva;
    QTest::newRow("transfer out of a bundle")
        << u"prevod"_s << baliku(StrediskoReziva, BalikNaSklade) << reziva;
    // A transfer changes two bundles, and each has its own data row: the one the pieces leave and
    // the one in centre 6001 that receives them. The second has no stock row beforehand.
    QTest::newRow("transfer into a bundle")
        << u"prevod"_s << baliku(StrediskoPrijmu, BalikNaSklade) << reziva;
    const QStringList kulatiny{u"DokladKulatiny"_s, u"ManipulacniList"_s, u"PorezovyList"_s};
    QTest::newRow("handling sheet") << u"manipulacni"_s << u"kulatiny"_s << kulatiny;
    QTest::newRow("cutting sheet") << u"porezovy"_s << u"kulatiny"_s << kulatiny;
}

void TestSawmillSaveLocks::cekaNaRadkyBezCisel()
{
    using namespace sawmillsavelocks;
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("sessions wait for each other only on PostgreSQL");
    QFETCH(QString, ulozeni);
    QFETCH(QString, radek);
    QFETCH(QStringList, rady);
    // The sum of both tables serves sawn timber and logs alike, as a save has to add rows to at
    // least one of them.
    const int pohybu = pocet("rpohyby") + pocet("porezpol");
    // A save that waited for a lock that is never let go fails instead of hanging.
    Sql::exec(db(), u"set lock_timeout = '30s'"_s);
    HelperProcess druhy(QStringLiteral(VELOR_LOCKORDER_HELPER),
                        QStringList{m_database.settings().database, radek} + rady);
    // Reading drzim first makes sure that the row is held before the save starts. Without it the
    // save could get the row first and have nothing to wait for.
    QCOMPARE(druhy.nextLine(), u"drzim"_s);
    ulozeniPodleJmena().at(ulozeni)();
    Sql::exec(db(), u"reset lock_timeout"_s);
    // A save that kept one of the numbers during its wait would block the helper, which the save
    // itself waits for. PostgreSQL ends such a circle by failing one side, so either the save or
    // this line would fail.
    QCOMPARE(druhy.nextLine(), u"volne"_s);
    // The save went on once the row was let go.
    QVERIFY(pocet("rpohyby") + pocet("porezpol") > pohybu);
}

void TestSawmillSaveLocks::pretrideniPoProdejiBehemCekani()
{
    using namespace sawmillsavelocks;
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("sessions wait for each other only on PostgreSQL");
    // Another session sells 2 of the bundle's 10 pieces while the re-sort
    // waits for the bundle's rows: the re-sort's issue takes the 8 left, and
    // the bundle holds its lines alone (2 pieces worth 40).
    Sql::exec(db(), u"set lock_timeout = '30s'"_s);
    // The fourth part of the row's name, 2, is the number of pieces the helper sells. No number
    // series follow, as this test is about quantities.
    HelperProcess druhy(
        QStringLiteral(VELOR_LOCKORDER_HELPER),
        {m_database.settings().database, u"reziva:%1:%2:2"_s.arg(StrediskoReziva).arg(BalikNaSklade)});
    QCOMPARE(druhy.nextLine(), u"drzim"_s);
    BundleReceipt d = prijemDoBaliku(BalikNaSklade, 16);
    UlozPretrideniReziva(d);
    Sql::exec(db(), u"reset lock_timeout"_s);
    QCOMPARE(druhy.nextLine(), u"volne"_s);
    QSqlQuery radky =
        Sql::exec(db(), u"select kusy, kubiky, kc_nakup from rsklad where stredisko = ? and balik = ?"_s,
                  {StrediskoReziva, BalikNaSklade});
    QVERIFY(radky.next());
    // 10 - 2 sold - 8 issued + 2 received = 2. The value is the new line's 40, with nothing left
    // over from the old 2000.
    QCOMPARE(radky.value(0).toDouble(), 2.0);
    QCOMPARE(radky.value(1).toDouble(), 2 * KubikyKusu);
    QCOMPARE(Money::fromSql(radky.value(2)), castka("40"));
    QVERIFY(!radky.next());
    // The filter on negative pieces picks the issue side of the re-sort. Figures read before the
    // wait would give -10 here.
    QCOMPARE(Sql::value(db(), u"select sum(kusy) from rpohyby where pohyb = 16 and kusy < 0"_s).toDouble(),
             -8.0);
}

// The test class is declared in a .cpp file, so the .moc include below has to stay, or its
// meta-object is not built in.
QTEST_GUILESS_MAIN(TestSawmillSaveLocks)
#include "tst_sawmillsavelocks.moc"
