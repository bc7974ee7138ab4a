/*
 * Checks saving a receipt of sawn timber into a bundle, against a real database: movements and
 * stock are written together, and a bundle holding other goods is refused. Each test builds a
 * document with doklad() and radek(), saves it with UlozPrijemReziva() and compares both tables as
 * lists of text. The program has a second role: started with a special option it acts as another
 * session that fills a bundle and ends, which one test uses to change the data between the header
 * check and the save.
 */
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/BundleCheck.h"
#include "sawmill/logic/BundleReceiptSave.h"
#include "sawmill/logic/SawnTimberLineRules.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTest>
#include <iostream>

using namespace Qt::StringLiterals;

namespace ulozeniprijmureziva
{
// As the first argument this switches main() to the filler role; the database name and the bundle
// number follow it.
const QString FillBundle = u"--fill-bundle"_s;
const int Stredisko = 1100;

// Product 1 "S" (100001) and product 2 "B" (100002).
BundleReceipt doklad(int balik, int vyrobek = 2)
{
    BundleReceipt d;
    d.hlavicka.pohyb = 10;
    d.hlavicka.stredisko = Stredisko;
    d.hlavicka.druh = u"S"_s;
    d.hlavicka.druhr = 9;
    d.hlavicka.drevina = 5;
    d.hlavicka.ucet_zasob = 124;
    d.hlavicka.balik = balik;
    d.vyrobek = vyrobek;
    // B/S has to agree with the product, as entered in cis20 by initTestCase(): product 2 is B,
    // product 1 is S.
    d.bos = vyrobek == 2 ? u"B"_s : u"S"_s;
    d.omit = u"O"_s;
    d.prijem = 1;
    return d;
}

// Builds one line for the given document. The document's header and product must be set
// beforehand, since the line starts from d.novyRadek() and the item code depends on the product.
TRec_RPohyby radek(const BundleReceipt &d, double tlo, double sirMm, double del, double kusy, const char *kc)
{
    TRec_RPohyby r = d.novyRadek();
    r.jakost = 1;
    r.rozmtlo = tlo;
    r.rozmsir = sirMm;
    r.rozmdel = del;
    r.kusy = kusy;
    // Thickness and width are in millimetres, length in metres: 25 x 125 mm x 4 m x 10 pieces
    // gives 0.125 m3.
    r.kubiky = KubikyReziva(tlo, sirMm, del, kusy);
    // The code begins with the product number from cis20, 100002 or 100001. Its ending differs
    // between thickness 25 and other thicknesses, so 25 and 32 become separate stock items.
    r.cvyr = (d.vyrobek == 2 ? u"1000020591"_s : u"1000010591"_s) + QString::number(tlo == 25 ? 111 : 211);
    r.kc_nakup = castka(kc);
    return r;
}

// Rows "bundle|cvyr|width|pieces|volume|value|sale" of a select of these columns.
QStringList radky(const QString &sql)
{
    // Columns are read by position, so a select must keep the order given above. Numbers use the
    // default format, which drops trailing zeros: 0.150 appears as 0.15, while money keeps four
    // decimals.
    QStringList r;
    QSqlQuery q = Sql::exec(db(), sql);
    while (q.next())
        r << u"%1|%2|%3|%4|%5|%6|%7"_s.arg(q.value(0).toInt())
                 .arg(q.value(1).toString())
                 .arg(q.value(2).toDouble())
                 .arg(q.value(3).toDouble())
                 .arg(q.value(4).toDouble())
                 .arg(Money::fromSql(q.value(5)).toDecimalText(), Money::fromSql(q.value(6)).toDecimalText());
    return r;
}

QStringList pohyby()
{
    // Ordering by id gives the order in which the lines were written.
    return radky(
        u"select balik, cvyr, rozmsir, kusy, kubiky, kc_nakup, kc_prodej from rpohyby order by id"_s);
}

QStringList sklad()
{
    // Merged rows have no useful insertion order, so the sort by bundle, item code and width keeps
    // the comparison stable.
    return radky(u"select balik, cvyr, rozmsir, kusy, kubiky, kc_nakup, kc_prodej from rsklad "
                 "order by balik, cvyr, rozmsir"_s);
}

// A stock row of bundle `balik` of product 1 (another product than 2).
void vlozCiziBalik(const QSqlDatabase &conn, int balik)
{
    Sql::exec(conn,
              u"insert into rsklad (stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, omit, "
              u"rozmtlo, rozmsir, "
              "rozmdel, kusy, kubiky, cvyr, zakazka, kc_nakup, kc_prodej) "
              "values (?, ?, 124, 5, 1, 9, 'S', 'O', 25, 150, 4, 1, 0.015, '1000010591111', 0, 10, 0)"_s,
              {Stredisko, balik});
}

// The second process: another session fills the bundle with another product.
int fillBundle(const QStringList &arguments)
{
    // The server settings are the same as in the parent; the database name is replaced by the one
    // passed in, so both processes work on the same data.
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = arguments.value(2);
    const QSqlDatabase conn = openDatabase(settings, u"filler"_s);
    vlozCiziBalik(conn, arguments.value(3).toInt());
    // Printed after the insert, because the parent takes this line as the sign that the row is
    // there. std::endl also flushes, without which the text could wait in the buffer.
    std::cout << "FILLED" << std::endl;
    return 0;
}
} // namespace ulozeniprijmureziva

using namespace ulozeniprijmureziva;

class TestUlozeniPrijmuReziva : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ulozeni();
    void chybaZapisu();
    void doplneniBaliku();
    void duvodOdmitnuti_data();
    void duvodOdmitnuti();
    void baliKZaplnenyJinymProcesem();

private:
    TestDatabase m_database;
};

void TestUlozeniPrijmuReziva::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"novak"_s;
    Relace().AktualniObdobi = u"202612"_s;
    // The products are entered once for the whole run; init() does not empty cis20.
    radek("cis20", u"kod, nazev, vyrobek, bos, omit, tabrozm"_s,
          {1, u"hranoly"_s, 100001, u"S"_s, u"O"_s, 1});
    radek("cis20", u"kod, nazev, vyrobek, bos, omit, tabrozm"_s, {2, u"boky"_s, 100002, u"B"_s, u"O"_s, 2});
}

void TestUlozeniPrijmuReziva::init()
{
    // Movements, stock and kept selections start empty, so the tests may reuse document data and
    // count whole tables.
    for (const char *tabulka : {"rpohyby", "rsklad", "cis90"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
}

void TestUlozeniPrijmuReziva::ulozeni()
{
    // The user's kept selection of the bundle goes, another user's and another bundle's stay.
    radek("cis90", u"uziv, prog, kod, polozka"_s, {u"novak"_s, u"STP01_V"_s, u"vyber"_s, u"7"_s});
    radek("cis90", u"uziv, prog, kod, polozka"_s, {u"novak"_s, u"STP01_V"_s, u"vyber"_s, u"8"_s});
    radek("cis90", u"uziv, prog, kod, polozka"_s, {u"jiny"_s, u"STP01_V"_s, u"vyber"_s, u"7"_s});
    BundleReceipt d = doklad(7);
    // Side timber: 12.5 cm kept as 125 mm; two lines of one dimension merge in the stock.
    d.radky = {radek(d, 25, 125, 4, 10, "100"), radek(d, 32, 150, 4, 2, "50"), radek(d, 25, 125, 4, 5, "50")};
    // The sale value appears in the stock rows and not in the movements, which are expected with
    // 0.0000.
    d.rozpocitejProdej(castka("5000"));
    int kroky = 0;
    const int cislo = UlozPrijemReziva(d, [&kroky] { ++kroky; });
    // The callback runs three times for three lines, although the stock ends with two rows.
    QCOMPARE(kroky, 3);
    QVERIFY(cislo > 0);
    QCOMPARE(Sql::value(db(), u"select count(*) from rpohyby where doklad = ? and druh = 'S' and bos = 'B'"_s,
                        {cislo})
                 .toInt(),
             3);
    // The third line has 0.0625 m3 and is stored as 0.062, rounded to three decimals.
    QCOMPARE(pohyby(), (QStringList{u"7|1000020591111|125|10|0.125|100.0000|0.0000"_s,
                                    u"7|1000020591211|150|2|0.038|50.0000|0.0000"_s,
                                    u"7|1000020591111|125|5|0.062|50.0000|0.0000"_s}));
    // The merged row adds up 10 + 5 pieces, 0.125 + 0.062 m3 and 100 + 50 of purchase value.
    // Volumes are added after rounding, hence 0.187. The sale value stays 5000 and is not doubled
    // by the merge.
    QCOMPARE(sklad(), (QStringList{u"7|1000020591111|125|15|0.187|150.0000|5000.0000"_s,
                                   u"7|1000020591211|150|2|0.038|50.0000|5000.0000"_s}));
    QCOMPARE(Sql::value(db(), u"select count(*) from cis90 where polozka = '7' and uziv = 'novak'"_s).toInt(),
             0);
    // Two rows remain: bundle 8 of the same user and bundle 7 of the other user.
    QCOMPARE(Sql::value(db(), u"select count(*) from cis90"_s).toInt(), 2);
    // The highest bundle of this centre is 7, so 8 is offered next.
    QCOMPARE(DalsiCisloBaliku(Stredisko), 8);

    // The next document takes the next number.
    BundleReceipt dalsi = doklad(8);
    dalsi.radky = {radek(dalsi, 25, 125, 4, 1, "10")};
    QCOMPARE(UlozPrijemReziva(dalsi), cislo + 1);
}

void TestUlozeniPrijmuReziva::chybaZapisu()
{
    // A first receipt puts 10 pieces into bundle 3, so the failing one would both change an
    // existing stock row and add a new one. Undoing has to cover both.
    BundleReceipt prvni = doklad(3);
    prvni.radky = {radek(prvni, 25, 125, 4, 10, "100")};
    UlozPrijemReziva(prvni);
    const QStringList predSklad = sklad();
    const QStringList predPohyby = pohyby();

    // The stock is written before the movements; the refused movement undoes it.
    BundleReceipt d = doklad(3);
    d.radky = {radek(d, 25, 125, 4, 5, "50"), radek(d, 32, 150, 4, 2, "50")};
    {
        // The fault object lives just inside these braces, around the one save that is meant to
        // fail.
        ChybaZapisu chyba(u"rpohyby"_s, u"insert"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, UlozPrijemReziva(d));
    }
    QCOMPARE(sklad(), predSklad);
    QCOMPARE(pohyby(), predPohyby);
    // The document keeps its lines after the failed save, so the entered data are not lost.
    QCOMPARE(d.radky.size(), std::size_t(2));
}

void TestUlozeniPrijmuReziva::doplneniBaliku()
{
    BundleReceipt prvni = doklad(4);
    prvni.radky = {radek(prvni, 25, 125, 4, 10, "100")};
    UlozPrijemReziva(prvni);
    BundleReceipt doplneni = doklad(4);
    doplneni.radky = {radek(doplneni, 25, 125, 4, 2, "20")};
    UlozPrijemReziva(doplneni);
    // 10 + 2 pieces in the same dimension give one row: 0.125 + 0.025 = 0.15 m3 and 100 + 20 =
    // 120.
    QCOMPARE(sklad(), (QStringList{u"4|1000020591111|125|12|0.15|120.0000|0.0000"_s}));

    // Another product in the bundle: nothing is written, the reason is told.
    BundleReceipt jiny = doklad(4, 1);
    jiny.radky = {radek(jiny, 25, 150, 4, 1, "10")};
    try {
        UlozPrijemReziva(jiny);
        QFAIL("saved into a bundle of another product");
    } catch (const VelorError &e) {
        // The error code is checked besides the text, so that a refusal for the bundle's content
        // is told from other failures of saving.
        QCOMPARE(e.kod(), ChybaObsahuBaliku);
        QCOMPARE(e.zprava(), u"Toto číslo balíku nelze použít - liší se sortiment"_s);
    }
    QCOMPARE(sklad(), (QStringList{u"4|1000020591111|125|12|0.15|120.0000|0.0000"_s}));
    // The two movements come from the two successful receipts; the refused one left none.
    QCOMPARE(pohyby().size(), 2);
}

void TestUlozeniPrijmuReziva::duvodOdmitnuti_data()
{
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<int>("vyrobek");
    QTest::addColumn<int>("ucet");
    QTest::addColumn<int>("drevina");
    QTest::addColumn<int>("druhr");
    QTest::addColumn<QString>("duvod");
    QTest::newRow("stock row, same header")
        << u"rsklad"_s << u"1000010591111"_s << 1 << 124 << 5 << 9 << QString();
    // A bundle with a movement but no stock row still counts as used and is compared the same way.
    QTest::newRow("movement only, same header")
        << u"rpohyby"_s << u"1000010591111"_s << 1 << 124 << 5 << 9 << QString();
    QTest::newRow("another product") << u"rsklad"_s << u"1000010591111"_s << 2 << 124 << 5 << 9
                                     << u"Toto číslo balíku nelze použít - liší se sortiment"_s;
    QTest::newRow("another account") << u"rpohyby"_s << u"1000010591111"_s << 1 << 131 << 5 << 9
                                     << u"Toto číslo balíku nelze použít - liší se účet zásob"_s;
    // A different species and a different kind share one message, so the two cases are told apart
    // by their inputs alone.
    QTest::newRow("another species") << u"rsklad"_s << u"1000010591111"_s << 1 << 124 << 6 << 9
                                     << u"Toto číslo balíku nelze použít - liší se druh, n. dřevina"_s;
    QTest::newRow("another kind") << u"rsklad"_s << u"1000010591111"_s << 1 << 124 << 5 << 8
                                  << u"Toto číslo balíku nelze použít - liší se druh, n. dřevina"_s;
    // X00001 cannot be matched to a product, which is treated as different goods, not as a free
    // bundle.
    QTest::newRow("an item number that names no product")
        << u"rsklad"_s << u"X00001"_s << 1 << 124 << 5 << 9
        << u"Toto číslo balíku nelze použít - liší se sortiment"_s;
}

void TestUlozeniPrijmuReziva::duvodOdmitnuti()
{
    QFETCH(QString, tabulka);
    QFETCH(QString, cvyr);
    QFETCH(int, vyrobek);
    QFETCH(int, ucet);
    QFETCH(int, drevina);
    QFETCH(int, druhr);
    QFETCH(QString, duvod);
    // An unused number gives no content at all, which is how a free bundle is recognised.
    QVERIFY(!NajdiBalik(db(), Stredisko, 9));
    // The inserted row has account 124, species 5 and kind 9 in each case; the columns of the data
    // table are what the new receipt asks for. A table name cannot be a bound value, so it is
    // joined into the text.
    Sql::exec(db(),
              u"insert into "_s + tabulka +
                  u" (stredisko, balik, ucet_zasob, drevina, druhr, bos, cvyr) "
                  "values (?, 9, 124, 5, 9, 'S', ?)"_s,
              {Stredisko, cvyr});
    // Bundle numbers belong to a centre: number 9 in centre 1100 does not occupy number 9 in
    // centre 1101.
    QVERIFY(!NajdiBalik(db(), Stredisko + 1, 9));
    const std::optional<ObsahBaliku> obsah = NajdiBalik(db(), Stredisko, 9);
    QVERIFY(obsah);
    QCOMPARE(DuvodOdmitnutiBaliku(*obsah, vyrobek, ucet, drevina, druhr), duvod);
}

void TestUlozeniPrijmuReziva::baliKZaplnenyJinymProcesem()
{
    // The bundle was free when the header was confirmed; before the save
    // another session puts another product into it.
    QVERIFY(!NajdiBalik(db(), Stredisko, 12));
    if (TestDatabase::postgresRequested()) {
        // Starts this same program in its filler role, on the database of the running test.
        HelperProcess druhy(QCoreApplication::applicationFilePath(),
                            {FillBundle, m_database.settings().database, u"12"_s});
        // Waiting for this line fixes the order: the foreign row is in place before the save
        // begins.
        QCOMPARE(druhy.nextLine(), u"FILLED"_s);
    } else {
        // One process owns an SQLite database: the fill comes from this one.
        vlozCiziBalik(db(), 12);
    }
    BundleReceipt d = doklad(12);
    d.radky = {radek(d, 25, 125, 4, 10, "100")};
    // The earlier check is out of date by now, so the save has to look at the bundle again by
    // itself.
    QVERIFY_THROWS_EXCEPTION(VelorError, UlozPrijemReziva(d));
    QCOMPARE(pohyby(), QStringList());
    // Just the other session's row remains, with its own piece, volume and value unchanged.
    QCOMPARE(sklad(), (QStringList{u"12|1000010591111|150|1|0.015|10.0000|0.0000"_s}));
}

int main(int argc, char *argv[])
{
    // The application object has to exist before its arguments or file path are asked for.
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Decided before Qt Test sees the arguments, since it would reject the unknown option.
    // value(1) gives an empty string when there is no argument, so a plain start goes on to the
    // tests.
    if (arguments.value(1) == FillBundle)
        return fillBundle(arguments);
    TestUlozeniPrijmuReziva test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ulozeniprijmureziva.moc"
