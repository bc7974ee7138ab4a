/*
 * Books sawn-timber sales and transfers against a real test database and reads the tables back as
 * text. A booking test puts bundles in stock with naSklade, builds a document from kus and sluzba
 * rows through dokladProdeje or dokladPrevodu, passes it to ZauctujProdejReziva and compares what
 * was written using pocet and sloupec. The tests share one database and one invoice counter, so
 * init empties the tables and resets the counter before each of them. The rate test works on a
 * document alone, and the last test lets two helper programs do the booking.
 */
#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/SawnSaleBooking.h"
#include "sawmill/logic/SawnSaleLines.h"
#include "sawmill/logic/VypocetFaktury.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The booking of a sawn-timber sale or transfer: what it writes into the
// movements, the bundle stock, the delivery notes, the invoice header and
// the print lines, the receiving bundles of a transfer, the rate slots of
// the header, and that a failure leaves nothing.

namespace sawnsalebooking
{
constexpr int Stredisko = 5001;
constexpr int Prijem = 6001;
// This is also the number init stores in CISFA, so a booked sale must leave 2024002 there, while a
// transfer or a failed booking must leave 2024001.
constexpr int Faktura = 2024001;
// The kinds noted here stand as the ninth character of each code: 5, 7 and 1. The code 11010102 in
// selhaniNechaNic_data has eight characters and so no kind.
const QString Rezivo = u"1101010250"_s;   // kind 5
const QString Nahrada = u"3303030370"_s;  // kind 7
const QString Sluzba = u"DOPRAVA01"_s;    // kind 1

// A stock row of bundle balik as the stock overview hands it over.
SawnSaleItem kus(int balik, double sirka, double kusy, double kubiky, const char *hodnota)
{
    // Volume and value are passed in, not worked out from the dimensions, so a test must keep them
    // in proportion to the row written by naSklade. At 5000 per m3, 0.4 m3 sells for 2000.
    SawnSaleItem r;
    r.druh = u"S"_s;
    r.stredisko = Stredisko;
    r.balik = balik;
    r.ucet_zasob = 1;
    r.drevina = 1;
    r.jakost = 2;
    r.BOS = u"S"_s;
    r.rozmtlo = 25;
    r.rozmsir = sirka;
    r.rozmdel = 4;
    r.kusy = kusy;
    r.kubiky = kubiky;
    // Both codes start out equal. The substitution case in prevod changes cvyr alone and leaves
    // cvyrPuv as the code held in stock.
    r.cvyr = r.cvyrPuv = Rezivo;
    r.kc_nakup = r.KC_Puv = castka(hodnota);
    r.cena = castka("5000");
    r.DPH = 21;
    return r;
}

SawnSaleItem sluzba(const char *castkaSluzby, double dph = 21)
{
    // A service has no bundle, dimensions or pieces. Its quantity of 1 sits in kubiky, so the
    // price and the amount are the same figure.
    SawnSaleItem r;
    r.druh = u"V"_s;
    r.stredisko = Stredisko;
    r.cvyr = r.cvyrPuv = Sluzba;
    r.kubiky = 1;
    r.kc_nakup = castka(castkaSluzby);
    r.cena = r.kc_nakup;
    r.DPH = dph;
    return r;
}

// The bundle row in the stock that a stock row was taken from.
void naSklade(int stredisko, int balik, double sirka, const QString &cvyr = Rezivo)
{
    // Account, wood, grade, BOS, thickness and length repeat the values of kus, so a sale row and
    // its stock row agree. Each stocked row holds 10 pieces, 1 m3 and a value of 2000, and rows of
    // one bundle are told apart by width.
    radek("rsklad",
          u"stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, "
          "kc_nakup, kc_prodej"_s,
          {stredisko, balik, 1, 1, 2, 5, u"S"_s, 25.0, sirka, 4.0, 10.0, 1.0, cvyr, u"2000"_s, u"0"_s});
}

SawnSaleDocument dokladProdeje(std::vector<SawnSaleItem> radky)
{
    // The order matters: the rows and the header are filled first, SestavRadky then builds the
    // lines from the rows, and the calculation runs last over the finished lines.
    SawnSaleDocument d;
    d.sklad_akt = QString::number(Stredisko);
    d.MD_Polozky = std::move(radky);
    TFakturaHlavicka &h = d.VetaHlavicka;
    h.dodlist = 1;
    h.cisfa = Faktura;
    h.pohyb = 51;
    h.cena_s_dph = true;
    h.p_nazev1 = u"Odběratel"_s;
    h.p_ico = 1234;
    h.dat_vys = h.dat_spla = h.dat_dph = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    h.pozn = {u"Poznámka"_s};
    h.doprava = u"Vlastní"_s;
    // This text has to come back as the name of the TXT print line, which prodej checks.
    d.Nslev.proc = u"Sleva za odběr"_s;
    SestavRadky(d);
    VypocetFaktury(d).proved(QString());
    return d;
}

SawnSaleDocument dokladPrevodu(std::vector<SawnSaleItem> radky, const QString &MZSpresun)
{
    // The document starts as a sale and is then turned into a transfer. The calculation runs again
    // at the end because its first run saw MZSpresun still empty and cena_s_dph still true.
    SawnSaleDocument d = dokladProdeje(std::move(radky));
    d.MZSpresun = MZSpresun;
    d.stred_prijem = Prijem;
    d.VetaHlavicka.pohyb = 61;
    d.VetaHlavicka.cena_s_dph = false;
    VypocetFaktury(d).proved(QString());
    return d;
}

int pocet(const QString &tabulka, const QString &podminka = {}, const QVariantList &hodnoty = {})
{
    // The condition is appended to the table name as it stands, so it must begin with a blank and
    // the word where. Values go in through the placeholders.
    return Sql::value(db(), u"select count(*) from "_s + tabulka + podminka, hodnoty).toInt();
}

QString sloupec(const QString &sql, const QVariantList &hodnoty = {})
{
    // Columns are joined by a colon and rows by a bar, so the rows (POL, 1) and (POL, 2) read
    // POL:1|POL:2. No row gives an empty string. A query that can return several rows needs its
    // own order by, or the comparison depends on the order the database happens to use.
    QSqlQuery q = Sql::exec(db(), sql, hodnoty);
    QStringList texty;
    while (q.next()) {
        QStringList radek;
        for (int i = 0; i < q.record().count(); ++i)
            radek << q.value(i).toString();
        texty << radek.join(u':');
    }
    return texty.join(u'|');
}
} // namespace sawnsalebooking

class TestSawnSaleBooking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void prodej_data();
    void prodej();
    void tiskovyRadekSkladu();
    void prevod_data();
    void prevod();
    void sazbyVHlavicce_data();
    void sazbyVHlavicce();
    void selhaniNechaNic_data();
    void selhaniNechaNic();
    void obsazeneCisloNicNezapise();
    void dvaProcesy();

private:
    // Created once for the whole class. Its settings also give the helper programs of dvaProcesy
    // the name of the database to connect to.
    TestDatabase m_database;
};

void TestSawnSaleBooking::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"tester"_s;
    // The period is taken from the session: sazbyVHlavicce expects 202403 in a header for which it
    // sets no period itself.
    Relace().AktualniObdobi = u"202403"_s;
}

void TestSawnSaleBooking::init()
{
    // The tests count whole tables without a filter, so a row left by an earlier test would spoil
    // their numbers. The price list is emptied too, because its rows are inserted again below.
    for (const char *tabulka : {"rsklad", "rpohyby", "faktury", "faktzahlavi", "faktpolozky", "cenik", "cis07"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    using namespace sawnsalebooking;
    radek("cenik", u"cvyr, nvyr, mj, dph"_s, {Rezivo, u"Prkno smrkové"_s, u"m3"_s, 21});
    radek("cenik", u"cvyr, nvyr, mj, dph"_s, {Nahrada, u"Lať"_s, u"m3"_s, 21});
    radek("cenik", u"cvyr, nvyr, mj, dph"_s, {Sluzba, u"Doprava"_s, u"km"_s, 21});
    // A booked sale moves the counter on, so it is set back for the next test.
    parametr(u"CISFA"_s, QString::number(Faktura));
}

void TestSawnSaleBooking::prodej_data()
{
    QTest::addColumn<bool>("reziva");
    QTest::addColumn<int>("pohybu");
    QTest::addColumn<QString>("radkyTisku");
    // The numbering runs through all line types without a gap: three items take 1 to 3 and the
    // note, transport and text lines follow as 4 to 7. With a single item they move up to 2 to 5.
    QTest::newRow("bundle rows and a service line")
        << true << 2 << u"POL:1|POL:2|POL:3|POZ:4|DOP:5|DOP:6|TXT:7"_s;
    QTest::newRow("only a service line: no movement, the invoice tables written")
        << false << 0 << u"POL:1|POZ:2|DOP:3|DOP:4|TXT:5"_s;
}

void TestSawnSaleBooking::prodej()
{
    using namespace sawnsalebooking;
    QFETCH(bool, reziva);
    // Two stock rows of the same bundle that differ in width. Each sold row must reduce its own
    // one and leave the other alone.
    naSklade(Stredisko, 7, 100);
    naSklade(Stredisko, 7, 120);
    std::vector<SawnSaleItem> radky;
    if (reziva)
        radky = {kus(7, 100, 4, 0.4, "800"), kus(7, 120, 5, 0.6, "1200")};
    radky.push_back(sluzba("300"));
    SawnSaleDocument d = dokladProdeje(radky);

    // A taken invoice number is reported by this flag and not by an exception, so the result has
    // to be looked at before anything written is compared.
    QVERIFY(!ZauctujProdejReziva(d, 21).cisloObsazeno);

    QCOMPARE(d.vol_Stav, FakturaZauctovana);
    QFETCH(int, pohybu);
    QCOMPARE(pocet(u"rpohyby"_s), pohybu);
    // The invoice row is expected under centre 5000 although the stock rows and sklad_akt say
    // 5001. DoplnHlavicku by itself leaves 5001 in the header, as sazbyVHlavicce checks.
    QCOMPARE(sloupec(u"select druh, dodlist, cisfa, stredisko, prijemce, pohyb from faktury"_s),
             u"R:1:2024001:5000:Odběratel:51"_s);
    QCOMPARE(pocet(u"faktzahlavi"_s, u" where dodlist = 1 and cisfa = ? and varianta = '0.0'"_s, {Faktura}), 1);
    QTEST(sloupec(u"select typ, poradi from faktpolozky where dodlist = 1 order by poradi"_s), "radkyTisku");
    QCOMPARE(sloupec(u"select nazev from faktpolozky where typ = 'TXT'"_s), u"Sleva za odběr"_s);
    QCOMPARE(sloupec(u"select hodnota from zaklparam where kod = 'CISFA'"_s), QString::number(Faktura + 1));
    // The rest concerns movements and stock, which a service does not touch. For the bundles, 0.4
    // m3 at 5000 sells for 2000, which less the stock value of 800 leaves a difference of 1200;
    // 0.6 m3 gives 3000 less 1200, that is 1800.
    if (!reziva)
        return;
    // Each issue carries the document, note, sale value and difference, and
    // leaves the bundle row with what was not sold.
    QCOMPARE(sloupec(u"select balik, rozmsir, kusy, kubiky, kc_nakup, kc_prodej, kc_rozdil, dodlist, druhr, "
                     "stred_prij, doklad from rpohyby order by rozmsir"_s),
             u"7:100:4:0.4:800:2000:1200:1:5:0:1|7:120:5:0.6:1200:3000:1800:1:5:0:1"_s);
    // Both rows began with 10 pieces, 1 m3 and 2000. Selling 4 pieces, 0.4 m3 and 800 leaves 6,
    // 0.6 and 1200; selling 5, 0.6 and 1200 leaves 5, 0.4 and 800.
    QCOMPARE(sloupec(u"select rozmsir, kusy, kubiky, kc_nakup from rsklad order by rozmsir"_s),
             u"100:6:0.6:1200|120:5:0.4:800"_s);
}

void TestSawnSaleBooking::tiskovyRadekSkladu()
{
    using namespace sawnsalebooking;
    // Nothing is put in stock or booked here: the print lines are built from the document alone,
    // one for the bundle row and then one for the service.
    SawnSaleDocument d = dokladProdeje({kus(7, 100, 4, 0.4, "800"), sluzba("300")});
    const std::vector<TDataFaktPolozky> radky = TiskoveRadkyProdejeReziva(d);
    QCOMPARE(radky.at(0).uctovani, u"S"_s);
    // 148 is the fixed length of the text packed by ZabalRadekReziva, from which the print reads
    // the columns back by position.
    QCOMPARE(radky.at(0).nazev.size(), 148);
    QCOMPARE(radky.at(0).mnozstvi, 0.4);
    QCOMPARE(radky.at(0).kusy, 4.0);
    QCOMPARE(radky.at(0).mj, u"m3"_s);
    // A service line keeps its name and counts its quantity.
    QCOMPARE(radky.at(1).nazev, u"Doprava"_s);
    QCOMPARE(radky.at(1).mnozstvi, 1.0);
    QCOMPARE(radky.at(1).kusy, 0.0);
}

void TestSawnSaleBooking::prevod_data()
{
    // The number at the start of this text is the code of the receipt movement: 11 gives receipts
    // with code 11, while sss has no number and gives none.
    QTest::addColumn<QString>("MZSpresun");
    QTest::addColumn<bool>("balikVCili");
    QTest::addColumn<bool>("nahrada");
    QTest::addColumn<int>("druhyBalik"); // the bundle of the second row
    QTest::addColumn<QString>("pohyby");

    // centre:bundle:movement:product:stred_prij:kc_nakup:kc_prodej:dodlist:kc_dph
    QTest::newRow("no receipt movement: issues only")
        << u"sss"_s << false << false << 7
        << u"5001:7:61:1101010250:6001:800:800:0:0|5001:7:61:1101010250:6001:1200:1200:0:0"_s;
    QTest::newRow("receipt keeps the bundle number the receiving centre has not")
        << u"11"_s << false << false << 7
        << u"5001:7:61:1101010250:6001:800:800:0:0|6001:7:11:1101010250:5001:800:0:0:0|"
           "5001:7:61:1101010250:6001:1200:1200:0:0|6001:7:11:1101010250:5001:1200:0:0:0"_s;
    // Bundle 7 is taken at the receiving centre, so the goods go in as 8. The second row belongs
    // to the same issued bundle and must follow it to 8, not open a bundle 9.
    QTest::newRow("two rows of a bundle the receiving centre has share one new number")
        << u"11"_s << true << false << 7
        << u"5001:7:61:1101010250:6001:800:800:0:0|6001:8:11:1101010250:5001:800:0:0:0|"
           "5001:7:61:1101010250:6001:1200:1200:0:0|6001:8:11:1101010250:5001:1200:0:0:0"_s;
    QTest::newRow("substituted product: issued under the stock code, received under the new one")
        << u"11"_s << false << true << 7
        << u"5001:7:61:1101010250:6001:800:800:0:0|6001:7:11:3303030370:5001:800:0:0:0|"
           "5001:7:61:1101010250:6001:1200:1200:0:0|6001:7:11:3303030370:5001:1200:0:0:0"_s;
    // Bundle 7 is taken and becomes 8. Bundle 8 was free at the receiving centre until that
    // moment, so it has to be checked against the numbers just given out as well, and becomes 9.
    QTest::newRow("a bundle given a new number keeps the next bundle from taking it")
        << u"11"_s << true << false << 8
        << u"5001:7:61:1101010250:6001:800:800:0:0|6001:8:11:1101010250:5001:800:0:0:0|"
           "5001:8:61:1101010250:6001:1200:1200:0:0|6001:9:11:1101010250:5001:1200:0:0:0"_s;
}

void TestSawnSaleBooking::prevod()
{
    using namespace sawnsalebooking;
    QFETCH(QString, MZSpresun);
    QFETCH(bool, balikVCili);
    QFETCH(bool, nahrada);
    QFETCH(int, druhyBalik);
    naSklade(Stredisko, 7, 100);
    naSklade(Stredisko, druhyBalik, 120);
    // The width of 150 matches neither row sent, so the clash is over the bundle number alone. The
    // row's value of 2000 later keeps it out of the list of what was received.
    if (balikVCili)
        naSklade(Prijem, 7, 150);
    std::vector<SawnSaleItem> radky = {kus(7, 100, 4, 0.4, "800"), kus(druhyBalik, 120, 5, 0.6, "1200")};
    for (SawnSaleItem &r : radky) {
        r.cena = Money();
        r.DPH = 21;
        // Only cvyr changes. The issue must still be written under cvyrPuv, the code the stock
        // knows.
        if (nahrada)
            r.cvyr = Nahrada;
    }
    SawnSaleDocument d = dokladPrevodu(radky, MZSpresun);
    // Set after the document is complete, so that the amount after discount equals the stock
    // value. The issues are expected to carry the same 800 and 1200 as kc_prodej.
    for (SawnSaleItem &r : d.MD_Polozky)
        r.poSleve = r.KC_Puv;

    QVERIFY(!ZauctujProdejReziva(d, 21).cisloObsazeno);

    // Ordering by id shows the order of writing: each issue is followed directly by its own
    // receipt.
    QTEST(sloupec(u"select stredisko, balik, pohyb, cvyr, stred_prij, kc_nakup, kc_prodej, dodlist, kc_dph "
                  "from rpohyby order by id"_s),
          "pohyby");
    // A transfer writes no invoice, so the three invoice tables stay empty and the invoice counter
    // does not move.
    QCOMPARE(pocet(u"faktury"_s) + pocet(u"faktzahlavi"_s) + pocet(u"faktpolozky"_s), 0);
    QCOMPARE(sloupec(u"select hodnota from zaklparam where kod = 'CISFA'"_s), QString::number(Faktura));
    // The receiving centre holds what was received, under the bundle it was given.
    const QString prijato = sloupec(u"select balik, cvyr, kusy from rsklad where stredisko = ? and kc_nakup <> 2000 "
                                    "order by rozmsir"_s,
                                    {Prijem});
    // Without a receipt movement nothing may arrive. Otherwise the two rows sent must give two
    // stock rows, which means one bar between them.
    if (TextNaCele(MZSpresun) == 0)
        QCOMPARE(prijato, QString());
    else
        QCOMPARE(prijato.count(u'|'), 1);
}

void TestSawnSaleBooking::sazbyVHlavicce_data()
{
    QTest::addColumn<QString>("sazby"); // rate:base:VAT;...
    QTest::addColumn<QString>("sloty"); // kc_zakl0 | kc_zakl1:kc_DPH1:DPH1 | kc_zakl2:kc_DPH2:DPH2
    // The bases 100 and 200 add up to 300 and the taxes 12 and 30 to 42, and the slot shows the
    // rate 15. The zero-rate base of 50 has a field of its own with no tax beside it.
    QTest::newRow("two reduced rates summed in the first slot")
        << u"0:50:0;12:100:12;15:200:30;21:1000:210"_s << u"50|300:42:15|1000:210:21"_s;
    // A slot with nothing in it shows zero for its rate as well.
    QTest::newRow("basic rate only") << u"21:1000:210"_s << u"0|0:0:0|1000:210:21"_s;
}

void TestSawnSaleBooking::sazbyVHlavicce()
{
    QFETCH(QString, sazby);
    SawnSaleDocument d;
    d.sklad_akt = u"5001"_s;
    // The totals per rate are written straight into the document in place of a calculation. The
    // part 12:100:12 becomes rate 12, base 100 and tax 12.
    for (const QString &s : sazby.split(u';')) {
        const QStringList p = s.split(u':');
        d.suma.push_back({p.at(0).toDouble(), castka(p.at(1).toLatin1().constData()),
                          castka(p.at(2).toLatin1().constData()), {}});
    }
    // The second argument is the basic rate: it decides which total goes into the second slot.
    DoplnHlavicku(d, 21);
    const TFakturaHlavicka &h = d.VetaHlavicka;
    const auto kc = [](Money m) { return QString::number(m.toDouble()); };
    // Each arg call fills the lowest markers still open, so the calls must keep to the order of
    // the numbers %1 to %7.
    QTEST(u"%1|%2:%3:%4|%5:%6:%7"_s.arg(kc(h.kc_zakl0), kc(h.kc_zakl1), kc(h.kc_DPH1))
              .arg(h.DPH1)
              .arg(kc(h.kc_zakl2), kc(h.kc_DPH2))
              .arg(h.DPH2),
          "sloty");
    QCOMPARE(h.stredisko, 5001);
    QCOMPARE(h.obdobi, 202403);
}

void TestSawnSaleBooking::selhaniNechaNic_data()
{
    QTest::addColumn<QString>("odmitnutaTabulka");
    QTest::addColumn<QString>("kodVyrobku");
    // One booking fails in the database when the print lines are inserted, the other on the data
    // of the row itself. Both must end in the same untouched state.
    QTest::newRow("the print lines refused") << u"faktpolozky"_s << sawnsalebooking::Rezivo;
    QTest::newRow("a product code without the kind digit") << QString() << u"11010102"_s;
}

void TestSawnSaleBooking::selhaniNechaNic()
{
    using namespace sawnsalebooking;
    QFETCH(QString, odmitnutaTabulka);
    QFETCH(QString, kodVyrobku);
    naSklade(Stredisko, 7, 100);
    SawnSaleItem r = kus(7, 100, 4, 0.4, "800");
    SawnSaleDocument d = dokladProdeje({r});
    // The code is changed after the document is built, so the lines and totals come from a good
    // product and the booking is the first to meet the bad one.
    d.MD_Polozky.front().cvyr = kodVyrobku;
    // Held as an optional so that the refusal exists just in the case that names a table and can
    // be ended before the test does.
    std::optional<ChybaZapisu> chyba;
    if (!odmitnutaTabulka.isEmpty())
        chyba.emplace(odmitnutaTabulka, u"insert"_s);

    QVERIFY_THROWS_EXCEPTION(VelorError, ZauctujProdejReziva(d, 21));

    chyba.reset();
    // Counts cannot be negative, so a sum of zero proves each of the four tables empty.
    QCOMPARE(pocet(u"rpohyby"_s) + pocet(u"faktury"_s) + pocet(u"faktzahlavi"_s) + pocet(u"faktpolozky"_s), 0);
    QCOMPARE(sloupec(u"select kusy, kc_nakup from rsklad"_s), u"10:2000"_s);
    QCOMPARE(sloupec(u"select hodnota from zaklparam where kod = 'CISFA'"_s), QString::number(Faktura));
    // The document in memory must not claim to be booked either.
    QCOMPARE(d.vol_Stav, FakturaPrazdna);
}

void TestSawnSaleBooking::obsazeneCisloNicNezapise()
{
    using namespace sawnsalebooking;
    naSklade(Stredisko, 7, 100);
    // Takes the same note and invoice number the document carries, before the document is booked.
    radek("faktury", u"dodlist, cisfa, druh"_s, {1, Faktura, u"R"_s});
    SawnSaleDocument d = dokladProdeje({kus(7, 100, 4, 0.4, "800")});

    QVERIFY(ZauctujProdejReziva(d, 21).cisloObsazeno);

    QCOMPARE(pocet(u"rpohyby"_s) + pocet(u"faktzahlavi"_s) + pocet(u"faktpolozky"_s), 0);
    // The one invoice is the row inserted above.
    QCOMPARE(pocet(u"faktury"_s), 1);
    QCOMPARE(sloupec(u"select kusy from rsklad"_s), u"10"_s);
}

void TestSawnSaleBooking::dvaProcesy()
{
    using namespace sawnsalebooking;
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("two processes book at once only on PostgreSQL");
    constexpr int Prodeju = 12;
    // The processes get separate bundles, 100 to 111 and 200 to 211, so they compete for document
    // numbers and not for stock.
    for (int proces : {1, 2})
        for (int i = 0; i < Prodeju; ++i)
            naSklade(Stredisko, proces * 100 + i, 100);
    HelperProcess prvni(QStringLiteral(VELOR_SAWNSALE_HELPER),
                        {m_database.settings().database, u"1"_s, QString::number(Prodeju)});
    HelperProcess druhy(QStringLiteral(VELOR_SAWNSALE_HELPER),
                        {m_database.settings().database, u"2"_s, QString::number(Prodeju)});
    // Both helpers must report that they are connected before either is started. Otherwise the
    // first could finish its sales while the second was still connecting, and nothing would
    // overlap.
    QCOMPARE(prvni.nextLine(), u"pripojeno"_s);
    QCOMPARE(druhy.nextLine(), u"pripojeno"_s);
    prvni.send("start");
    druhy.send("start");
    // Both must be done before the tables are counted.
    QCOMPARE(prvni.nextLine(), u"hotovo"_s);
    QCOMPARE(druhy.nextLine(), u"hotovo"_s);

    // Every sale has its own delivery note, invoice and stock document.
    const QString ocekavano = QString::number(2 * Prodeju);
    // 24 rows with 24 different notes and 24 different invoice numbers: a number given out twice
    // would lower a distinct count.
    QCOMPARE(sloupec(u"select count(*), count(distinct dodlist), count(distinct cisfa) from faktury"_s),
             ocekavano + u":"_s + ocekavano + u":"_s + ocekavano);
    QCOMPARE(sloupec(u"select count(*), count(distinct doklad), count(distinct dodlist) from rpohyby"_s),
             ocekavano + u":"_s + ocekavano + u":"_s + ocekavano);
    QCOMPARE(pocet(u"faktzahlavi"_s), 2 * Prodeju);
    // The counter must stand one above the highest number used, so neither process may have
    // overwritten the other's step.
    QCOMPARE(sloupec(u"select hodnota from zaklparam where kod = 'CISFA'"_s),
             sloupec(u"select max(cisfa) + 1 from faktury"_s));
}

QTEST_GUILESS_MAIN(TestSawnSaleBooking)
#include "tst_sawnsalebooking.moc"
