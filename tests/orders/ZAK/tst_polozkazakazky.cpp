/*
 * Opens the item detail window on a tree held in memory, fills its fields from code and then reads
 * back the window and the tree it wrote to. Most of the window tests share one path: Detail holds
 * the tree and makes the window, kod() enters a code so that the price list fills the other
 * fields, and UlozVetu() runs the checks and writes the current row. Navrat, the status bar, the
 * focus and the current row tell how it ended. init() sets up the price list, code lists and
 * orders anew before each case, so a test may change them. Date and amount rules and the purchase
 * list are also called directly, without a window.
 */
#include "db/Connections.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/pickers/QZ_U_SYS12.h"
#include "masterdata/CEN/QZ_U_CEN01D.h"
#include "orders/ZAK/QZ_U_ZAK02.h"
#include "orders/ZAK/OrderItemDetail.h"
#include "orders/logic/OrderItems.h"
#include "orders/ZAK/QZ_U_ZAK02D.h"
#include "records/TCenik.h"
#include "services/DocumentLine.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace OrderFixture;

// The order item detail offscreen on an item tree in memory and a small
// price list: the dates of a new product, the price an item starts at, total
// and unit price, discount items picked and refused, the checks in their
// order, the calculator, the rights on charged items, the series of new
// items, the price change in the price list and the purchase history.
class TestPolozkaZakazky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newProductDates_data();
    void newProductDates();
    void newProductOfOrderWithoutEnd();
    void startingPrice_data();
    void startingPrice();
    void amounts_data();
    void amounts();
    void totalWithoutQuantity();
    void discountItems_data();
    void discountItems();
    void checks_data();
    void checks();
    void savedChange();
    void calculatorVat();
    void chargedItemsRight();
    void newItemSeries();
    void componentSwapTakesProduct();
    void stockPickerAndPriceChoice();
    void addToPriceList_data();
    void addToPriceList();
    void addToPriceListOpensItem();
    void priceChange_data();
    void priceChange();
    void priceChangeHeldElsewhere();
    void purchases();
    void noPurchases();
    void importFromOrder();
    void treeOpensTheDetail();

private:
    TestDatabase m_database;
};

namespace
{
// The only centre that init() puts into cis01, so any other number, such as 99, fails the centre
// check.
constexpr int Stredisko = 10;
// The orders differ in what a new item starts from: 20 has an end date and group 2, 21 ends on
// 31.12.9999, 22 has no group of its own and takes that of partner 500, and 23 has group 7.
constexpr int ZakazkaSKoncem = 20;
constexpr int ZakazkaBezKonce = 21;
constexpr int ZakazkaPartnera = 22;
constexpr int ZakazkaSkupiny7 = 23;
// The current month as yyyyMM, worked out once at program start. It serves as the session's period
// and as the period of the rows in memory.
const QString Obdobi = QDate::currentDate().toString(u"yyyyMM"_s);

QSqlDatabase spojeni()
{
    // The program's own connection, so the tests write and read in the same session as the window.
    return TQZ_F_DATA::instance().Connection();
}

struct Cenik {
    const char *cvyr, *nvyr, *druh, *uj;
    const char *prodej, *vyrob;
    // Percentages on the sale price for groups 2 and 3: VYR1 with 1000, 10 and -20 gives 1100 and
    // 800.
    const char *cena2, *cena3;
    double rabat;
    double koeficient;
};

void cenikPolozek(const Cenik &c, const char *skupina = "V")
{
    // Each parsed price is dereferenced at once, so every price must be a readable number: "0" and
    // not an empty text. The name is read as UTF-8 because it carries accents; the other texts are
    // plain Latin-1.
    Sql::exec(spojeni(),
              u"insert into cenik (cvyr, nvyr, skupina, druh, mj, uj, dph, kc_prodej, kc_vyrob, cena1, cena2, cena3, "
              "cena4, cena5, rabat, koeficient) values (?, ?, ?, ?, 'ks', ?, 21, ?, ?, 0, ?, ?, 0, 0, ?, ?)"_s,
              {QString::fromLatin1(c.cvyr), QString::fromUtf8(c.nvyr), QString::fromLatin1(skupina),
               QString::fromLatin1(c.druh), QString::fromLatin1(c.uj),
               Money::fromDecimalText(QString::fromLatin1(c.prodej))->toSql(),
               Money::fromDecimalText(QString::fromLatin1(c.vyrob))->toSql(),
               Money::fromDecimalText(QString::fromLatin1(c.cena2))->toSql(),
               Money::fromDecimalText(QString::fromLatin1(c.cena3))->toSql(), c.rabat, c.koeficient});
}

void zakazkaPolozek(int cislo, const QVariant &zalozeni, const QVariant &ukonceni, const QString &typs, double sleva,
             int ico = 0, const QString &ceny = u"V"_s)
{
    // The order refers to branch 1 of the partner. An ico of 0, the default, leaves it without
    // one.
    Sql::exec(spojeni(),
              u"insert into zakazky (zakazka, nazev, ico, orgj, dat_zal, dat_uko, typs, sleva, ceny, frekvence) "
              "values (?, ?, ?, 1, ?, ?, ?, ?, ?, 'N')"_s,
              {cislo, u"Zakázka %1"_s.arg(cislo), ico, zalozeni, ukonceni, typs, sleva, ceny});
}

TPolozkaMD radekPolozky(int p, int k, int s, const QString &cvyr, const QString &polozka, const QString &komponenta = {})
{
    TPolozkaMD r;
    r.PORADI_P = p;
    r.PORADI_K = k;
    r.PORADI_S = s;
    // The kind follows from the deepest position that is not 0: (1, 4, 2) is a part "S", (1, 4, 0)
    // a component "K" and (1, 0, 0) a product with an empty TYP.
    r.TYP = s != 0 ? u"S"_s : k != 0 ? u"K"_s : QString();
    r.DRUH = u"S"_s;
    r.CVYR = cvyr;
    r.NVYR = u"Název "_s + cvyr;
    r.POLOZKA = polozka;
    r.POLOZKA_N = u"Název "_s + polozka;
    // A component names itself here, so the komponenta argument matters for a part, which needs
    // the code of the component above it.
    r.KOMPONENTA = r.TYP == u"K"_s ? cvyr : komponenta;
    r.KOMPONENTA_N = r.KOMPONENTA.isEmpty() ? QString() : u"Název "_s + r.KOMPONENTA;
    if (s != 0) {
        r.SOUCASTKA = cvyr;
        r.SOUCASTKA_N = r.NVYR;
    }
    r.STREDISKO = Stredisko;
    r.PUVOD = u"P"_s;
    r.ZPUSOB_UH = u"U"_s;
    r.FREKVENCE = u"N"_s;
    r.UCET_ZASOB = 1;
    r.MJ = u"ks"_s;
    r.DPH = 21;
    // Quantity, price and total agree, 2 x 10 = 20, so a row starts out consistent.
    r.MNOZ = 2;
    r.CENA = Money::fromWhole(10);
    r.CENA_CELK = Money::fromWhole(20);
    r.OBDOBI = Obdobi.toInt();
    r.DAT_POZ = r.DAT_PLN = QDate(2026, 3, 1).startOfDay();
    return r;
}

// A product VYR1 with component KOMP1 (position 4) and its part SOUC1.
std::vector<TPolozkaMD> vyrobekSKomponentou()
{
    // Position 4 leaves a gap on purpose of the numbering tests: the next component must get 5,
    // the highest position plus one, and not 2, the count plus one.
    return {radekPolozky(1, 0, 0, u"VYR1"_s, u"VYR1"_s), radekPolozky(1, 4, 0, u"KOMP1"_s, u"VYR1"_s),
            radekPolozky(1, 4, 2, u"SOUC1"_s, u"VYR1"_s, u"KOMP1"_s)};
}

// The item tree in memory and the detail on it.
struct Detail {
    // Declared before okno and so destroyed after it: the window works on this tree until it is
    // gone.
    PolozkyZakazky polozky;
    std::unique_ptr<TQZ_F_ZAK02D> okno;
    // The import from another order: none unless a test sets a stand-in.
    ItemDetailWindows okna;

    explicit Detail(int zakazka, std::vector<TPolozkaMD> radky = {}, int aktualni = 0)
    {
        polozky.vol_Zakazka = zakazka;
        polozky.vol_Nazev = u"Zakázka %1"_s.arg(zakazka);
        polozky.Strom = ItemTree::Whole;
        // The counters start at the highest position in use, because a new row takes the next
        // number from them. With KOMP1 on position 4, Pocitadlo_k becomes 4.
        for (const TPolozkaMD &r : radky) {
            polozky.Pocitadlo_p = std::max(polozky.Pocitadlo_p, r.PORADI_P);
            polozky.Pocitadlo_k = std::max(polozky.Pocitadlo_k, r.PORADI_K);
            polozky.Pocitadlo_s = std::max(polozky.Pocitadlo_s, r.PORADI_S);
        }
        polozky.MD_Polozky.radky = std::move(radky);
        polozky.MD_Polozky.aktualni = aktualni;
        // The key is taken from the current row, so rows and index must be set before it.
        polozky.Klic.Nacti(polozky.MD_Polozky);
    }

    // The window made now (it reads NABIDKA when made) and shown for the action.
    TQZ_F_ZAK02D &ukaz(TTypAkce akce, const QString &akce1 = {})
    {
        // This destroys the window of an earlier call. A reference returned by that call must not
        // be used any more.
        okno = std::make_unique<TQZ_F_ZAK02D>(nullptr);
        // Assigned before Nastav() and only here, so a handler put into okna later reaches the
        // next window and not the one already open.
        okno->Okna = okna;
        okno->Nastav(akce, akce1, polozky);
        if (okno->Zobrazeni()) {
            okno->show();
            // Runs the event loop until the window is active, so that focus has settled before a
            // test looks at it. A timeout only warns and the test goes on.
            if (!QTest::qWaitForWindowActive(okno.get()))
                qWarning("the item detail did not become active");
        }
        return *okno;
    }
};

// The code typed into the field of the item's kind and left.
void kod(TQZ_F_ZAK02D &o, TWqEdit *pole, const QString &cvyr)
{
    pole->setText(cvyr);
    // setText() does not move the focus, so the handler for leaving the field is called directly.
    // It looks the code up and fills in name, price, unit and VAT rate.
    o.OdchodKod();
}

using Zmena = std::function<void(TQZ_F_ZAK02D &)>;

// A user with the tree's rights, and A on "ZAK02-FAKPOL" or not.
void uzivatel(bool uctovane)
{
    // This only sets the rights up; prihlas() has to follow before a window is made under them.
    uzivatelSPravy(u"pisar"_s, {{u"ZAK02"_s, u"PANZ"_s}, {u"ZAK02-FAKPOL"_s, uctovane ? u"PA"_s : u"P"_s}});
}
} // namespace

void TestPolozkaZakazky::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestPolozkaZakazky::init()
{
    prihlas(u"spravce"_s, true);
    vycisti();
    // The code lists are emptied first so that they hold just the values below. The checks count
    // on centre 99, VAT rate 13 and stock account 7 being absent.
    for (const char *tabulka : {"cis01", "cis02", "cis04"})
        Sql::exec(spojeni(), u"delete from "_s + QLatin1String(tabulka));
    Sql::exec(spojeni(), u"insert into cis01 (kod, obsah) values (?, 'Dílna')"_s, {Stredisko});
    for (int sazba : {0, 21})
        Sql::exec(spojeni(), u"insert into cis02 (kod, obsah) values (?, ?)"_s, {sazba, u"Sazba %1"_s.arg(sazba)});
    for (int ucet : {1, 2})
        Sql::exec(spojeni(), u"insert into cis04 (kod, obsah) values (?, ?)"_s, {ucet, u"Účet %1"_s.arg(ucet)});
    // The stock account a new item starts with, unless a picker returns another one.
    parametr(u"UCET_ZASOB"_s, u"1"_s);
    // Decides which picker F1 opens on a code field: the price list with "C", the stock with "S".
    parametr(u"NABIDKA"_s, u"C"_s);
    // Each row serves a rule: VYR1 has percentages for price groups, KOMP1 and SOUC1 production
    // prices with decimals, KOMP2 a RABAT for the price change, SLEVAK and SLEVAP the two discount
    // kinds that items refuse, and DPHPOL the unit and coefficient used with the calculator.
    for (const Cenik &c : {Cenik{"VYR1", "Rozvaděč", "S", "", "1000", "800", "10", "-20", 0, 0},
                           Cenik{"SLUZBA", "Montáž", "V", "", "50", "40", "0", "0", 0, 0},
                           Cenik{"KOMP1", "Jistič", "S", "", "200", "33.33", "5", "5", 20, 0},
                           Cenik{"KOMP2", "Stykač", "S", "", "300", "150", "0", "0", 25, 0},
                           Cenik{"SOUC1", "Svorka", "S", "", "20", "12.5", "0", "0", 0, 0},
                           Cenik{"SLEVAK", "Sleva částkou", "K", "", "-100", "0", "0", "0", 0, 0},
                           Cenik{"SLEVAP", "Sleva procentem", "%", "", "-5", "0", "0", "0", 0, 0},
                           Cenik{"DPHPOL", "Práce s DPH", "V", "dph", "0", "0", "0", "0", 0, 0.17355}})
        cenikPolozek(c);
    // A supplier's row of the same code never takes a price change.
    cenikPolozek({"KOMP2", "Stykač dodavatele", "S", "", "1", "1", "0", "0", 0, 0}, "D");
    // The trailing "S" and 3 give the partner price group 3, which order 22 falls back on.
    partner(500, 1, u"Odběratel"_s, u"S"_s, 3);
    zakazkaPolozek(ZakazkaSKoncem, QDate(2026, 2, 3).startOfDay(), QDate(2026, 5, 20).startOfDay(), u"S"_s, 2);
    zakazkaPolozek(ZakazkaBezKonce, QDate(2026, 1, 5).startOfDay(), QDate(9999, 12, 31).startOfDay(), u"S"_s, 2);
    zakazkaPolozek(ZakazkaPartnera, QDate(2026, 1, 5).startOfDay(), QDate(2026, 6, 30).startOfDay(), QString(), 0, 500);
    zakazkaPolozek(ZakazkaSkupiny7, QDate(2026, 1, 5).startOfDay(), QDate(2026, 6, 30).startOfDay(), u"S"_s, 7);
    // New items take their centre from the session, and for an order without an end their period
    // too.
    Relace().AktualniStredisko = Stredisko;
    Relace().AktualniObdobi = Obdobi;
}

void TestPolozkaZakazky::cleanup()
{
    // newItemSeries() registers a price list picker that captures a local by reference, so it is
    // removed before the next test runs.
    VstupyFrame::Vybery::Cenik.zrus();
}

void TestPolozkaZakazky::newProductDates_data()
{
    QTest::addColumn<QDate>("ukonceni");
    QTest::addColumn<QString>("obdobi");
    // Today is passed in as data, so the cases at the edges of a month do not depend on the clock.
    QTest::addColumn<QDate>("dnes");
    QTest::addColumn<QDate>("plneni");
    QTest::addColumn<int>("obdobiPolozky");
    const QDate zalozeni(2026, 1, 5);
    // The order's own end date wins: completion is 20.5.2026 and the period stays at the default
    // 202512, although the session is in 202603.
    QTest::newRow("order with an end keeps its dates and the default period")
        << QDate(2026, 5, 20) << u"202603"_s << QDate(2026, 3, 10) << QDate(2026, 5, 20) << 202512;
    QTest::newRow("no end, today in the period") << QDate(9999, 12, 31) << u"202603"_s << QDate(2026, 3, 10)
                                                  << QDate(2026, 3, 10) << 202603;
    // Today lies outside the period, so completion moves to the last day of that period,
    // 28.2.2026.
    QTest::newRow("no end, today after the period") << QDate(9999, 12, 31) << u"202602"_s << QDate(2026, 3, 10)
                                                     << QDate(2026, 2, 28) << 202602;
    // A period still to come is also met at its last day, 30.4.2026, and not at its first.
    QTest::newRow("no end, today before the period") << QDate(9999, 12, 31) << u"202604"_s << QDate(2026, 3, 10)
                                                      << QDate(2026, 4, 30) << 202604;
    QTest::newRow("no end, first and last day count as in") << QDate(9999, 12, 31) << u"202603"_s
                                                             << QDate(2026, 3, 31) << QDate(2026, 3, 31) << 202603;
    // A null end date is treated like 31.12.9999.
    QTest::newRow("no end date at all") << QDate() << u"202602"_s << QDate(2026, 2, 1) << QDate(2026, 2, 1)
                                        << 202602;
}

void TestPolozkaZakazky::newProductDates()
{
    QFETCH(QDate, ukonceni);
    QFETCH(QString, obdobi);
    QFETCH(QDate, dnes);
    // The default period 202512 differs from every session period in the data, so the result shows
    // which of the two was used.
    const TerminyPolozky terminy = terminyNovehoVyrobku(QDate(2026, 1, 5), ukonceni, 202512, obdobi, dnes);
    QCOMPARE(terminy.pozadovano, QDate(2026, 1, 5));
    QTEST(terminy.plneni, "plneni");
    QTEST(terminy.obdobi, "obdobiPolozky");
}

void TestPolozkaZakazky::newProductOfOrderWithoutEnd()
{
    ScriptedMessages zpravy;
    Detail s(ZakazkaBezKonce);
    TQZ_F_ZAK02D &o = s.ukaz(AkceNew);
    QCOMPARE(o.windowTitle(), u"Detail položky zakázky - nová"_s);
    QCOMPARE(o.EditDAT_POZ->date(), QDate(2026, 1, 5));
    // The session's period is the current month, so today lies within it and becomes the
    // completion date.
    QCOMPARE(o.EditDAT_PLN->date(), QDate::currentDate());
    QCOMPARE(o.EditOBDOBI->asInteger(), Obdobi.toInt());
    QCOMPARE(o.EditZAKAZKA->asInteger(), ZakazkaBezKonce);
    QCOMPARE(o.EditSTREDISKO_N->text(), u"Dílna"_s);
    QVERIFY(!o.EditPOLOZKA->Cteni());
    // A new product can be given only its own code; the component field stays locked.
    QVERIFY(o.EditKOMPONENTA->Cteni());
    QCOMPARE(o.focusWidget(), o.EditPOLOZKA_N);
    // A changed completion date moves the period when the field is left.
    o.EditDAT_PLN->setText(u"3.11.2027"_s);
    // The handler is called directly because setText() does not leave the field. 3.11.2027 gives
    // the period 202711.
    o.OdchodDatumPlneni();
    QCOMPARE(o.EditOBDOBI->asInteger(), 202711);
    o.EditOBDOBI->setAsInteger(202701);
    // The date has not changed since it was last left, so the period typed by hand, 202701, is
    // kept.
    o.OdchodDatumPlneni();
    QCOMPARE(o.EditOBDOBI->asInteger(), 202701);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPolozkaZakazky::startingPrice_data()
{
    QTest::addColumn<int>("zakazka");
    QTest::addColumn<TTypAkce>("akce");
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<Money>("cena");
    // VYR1: sale price 1000, group 2 +10 %, group 3 -20 %.
    QTest::newRow("order group 2") << ZakazkaSKoncem << AkceNew << u"VYR1"_s << Money::fromWhole(1100);
    // The order's typs is empty, so group 3 of its partner applies: 1000 - 20 % = 800.
    QTest::newRow("partner's group 3 for an order without its own")
        << ZakazkaPartnera << AkceNew << u"VYR1"_s << Money::fromWhole(800);
    // Group 7 changes nothing: the item starts at the full 1000.
    QTest::newRow("group 7 is the plain sale price") << ZakazkaSkupiny7 << AkceNew << u"VYR1"_s
                                                     << Money::fromWhole(1000);
    // Raw money counts ten-thousandths, so 33.33 is 333300. The order's group 2 is not applied to
    // components and parts.
    QTest::newRow("component at its production price")
        << ZakazkaSKoncem << AkceNewKomponenta << u"KOMP1"_s << Money::fromRaw(333300);
    QTest::newRow("part at its production price")
        << ZakazkaSKoncem << AkceNewSoucastka << u"SOUC1"_s << Money::fromRaw(125000);
}

void TestPolozkaZakazky::startingPrice()
{
    QFETCH(int, zakazka);
    QFETCH(TTypAkce, akce);
    QFETCH(QString, cvyr);
    ScriptedMessages zpravy;
    // The new component goes under the product, the part under the component.
    Detail s(zakazka, vyrobekSKomponentou(), akce == AkceNewSoucastka ? 1 : 0);
    TQZ_F_ZAK02D &o = s.ukaz(akce);
    TWqEdit *pole = akce == AkceNew ? o.EditPOLOZKA : akce == AkceNewKomponenta ? o.EditKOMPONENTA : o.EditSOUCASTKA;
    QVERIFY(!pole->Cteni());
    kod(o, pole, cvyr);
    QTEST(o.EditCENA->value(), "cena");
    // Looking a code up fills the price but not the quantity, so the total stays zero until a
    // quantity is entered.
    QCOMPARE(o.EditMNOZ->number(), 0.0);
    QCOMPARE(o.EditCENA_CELK->value(), Money());
    QCOMPARE(o.EditMJ->text(), u"ks"_s);
    QCOMPARE(o.EditDPH->number(), 21.0);
    // The price list rows carry no account here; the 1 comes from the UCET_ZASOB parameter.
    QCOMPARE(o.EditUCET_ZASOB->asInteger(), 1);
    QVERIFY(!o.EditMNOZ->Cteni());
    QVERIFY(!o.EditCENA->Cteni());
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPolozkaZakazky::amounts_data()
{
    QTest::addColumn<Money>("cena");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<Money>("castka");
    // The unit price worked back from the total. It can differ from the price the total was made
    // of, because the total is rounded.
    QTest::addColumn<Money>("cenaZCastky");
    QTest::newRow("3 x 33.33") << Money::fromRaw(333300) << 3.0 << Money::fromRaw(999900) << Money::fromRaw(333300);
    // 0.25 x 0.5 = 0.125 lies halfway between two cents and goes to the even one, 0.12. Worked
    // back, 0.12 / 0.5 gives 0.24 and not 0.25.
    QTest::newRow("half a cent to even") << Money::fromRaw(2500) << 0.5 << Money::fromRaw(1200)
                                         << Money::fromRaw(2400);
    // There is nothing to divide by, so the unit price is zero.
    QTest::newRow("quantity 0") << Money::fromWhole(7) << 0.0 << Money() << Money();
    // A negative quantity still gives a total, -2 x 7 = -14, but no unit price is worked back from
    // it.
    QTest::newRow("negative quantity") << Money::fromWhole(7) << -2.0 << Money::fromWhole(-14) << Money();
    // The product is close to 10^14, more than the amount field takes; the result is zero and not
    // a cut-off number.
    QTest::newRow("beyond the amount field") << Money::fromWhole(999999999) << 99999.0 << Money() << Money();
}

void TestPolozkaZakazky::amounts()
{
    QFETCH(Money, cena);
    QFETCH(double, mnoz);
    QFETCH(Money, castka);
    // The initialiser holds kind, quantity, price and total; the value to be worked out is left
    // empty.
    QCOMPARE(OrderItemRules.amount({u"S"_s, mnoz, cena, Money()}), castka);
    QTEST(OrderItemRules.unitPrice({u"S"_s, mnoz, Money(), castka}), "cenaZCastky");
}

void TestPolozkaZakazky::totalWithoutQuantity()
{
    ScriptedMessages zpravy;
    Detail s(ZakazkaSKoncem);
    TQZ_F_ZAK02D &o = s.ukaz(AkceNew);
    kod(o, o.EditPOLOZKA, u"SLUZBA"_s);
    o.EditMNOZ->setNumber(3);
    o.EditCENA->setValue(Money::fromRaw(333300));
    // Values set from code are followed by the recalculation called by hand: 3 x 33.33 = 99.99.
    o.PrepocitejCastku();
    QCOMPARE(o.EditCENA_CELK->value(), Money::fromRaw(999900));
    o.EditMNOZ->setNumber(0);
    o.EditCENA_CELK->setValue(Money::fromWhole(100));
    // With quantity 0 the price becomes zero instead of 100 divided by 0.
    o.PrepocitejCenu();
    QCOMPARE(o.EditCENA->value(), Money());
}

void TestPolozkaZakazky::discountItems_data()
{
    QTest::addColumn<TTypAkce>("akce");
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<Money>("castka");
    QTest::addColumn<QString>("zprava");
    // As a product, a discount takes its sale price, and its kind decides where it lands: "K" puts
    // -100 into the total, "%" puts -5 into the quantity.
    QTest::newRow("money discount as a product") << AkceNew << u"SLEVAK"_s << 0.0 << Money::fromWhole(-100)
                                                 << u"Zadávejte pouze skladové nebo výkonové položky!"_s;
    QTest::newRow("percent discount as a product") << AkceNew << u"SLEVAP"_s << -5.0 << Money()
                                                   << u"Zadávejte pouze skladové nebo výkonové položky!"_s;
    QTest::newRow("money discount as a component") << AkceNewKomponenta << u"SLEVAK"_s << 0.0 << Money()
                                                   << u"Zadávejte pouze skladové nebo výkonové komponenty!"_s;
    QTest::newRow("percent discount as a part") << AkceNewSoucastka << u"SLEVAP"_s << 0.0 << Money()
                                                << u"Zadávejte pouze skladové nebo výkonové součástky!"_s;
}

void TestPolozkaZakazky::discountItems()
{
    QFETCH(TTypAkce, akce);
    QFETCH(QString, cvyr);
    ScriptedMessages zpravy;
    Detail s(ZakazkaSKoncem, vyrobekSKomponentou(), akce == AkceNewSoucastka ? 1 : 0);
    TQZ_F_ZAK02D &o = s.ukaz(akce);
    TWqEdit *pole = akce == AkceNew ? o.EditPOLOZKA : akce == AkceNewKomponenta ? o.EditKOMPONENTA : o.EditSOUCASTKA;
    kod(o, pole, cvyr);
    // A component or part starts at KC_VYROB, 0 for these items.
    QTEST(o.EditMNOZ->number(), "mnoz");
    QTEST(o.EditCENA_CELK->value(), "castka");
    // The field that holds the discount is the one left open: the total for a money discount, the
    // quantity for a percentage. The other is locked.
    if (cvyr == u"SLEVAK"_s) {
        QVERIFY(!o.EditCENA_CELK->Cteni());
        QVERIFY(o.EditMNOZ->Cteni());
    } else {
        QVERIFY(!o.EditMNOZ->Cteni());
        QVERIFY(o.EditCENA_CELK->Cteni());
    }
    // The discount can be entered but not saved: the message appears, the focus returns to the
    // code and no row is added to the three.
    o.UlozVetu();
    QTEST(o.StatusBar->TextChyba(), "zprava");
    QCOMPARE(o.focusWidget(), pole);
    QCOMPARE(o.Navrat, 0);
    QCOMPARE(s.polozky.MD_Polozky.radky.size(), size_t(3));
}

void TestPolozkaZakazky::checks_data()
{
    // The number in a case's name is the place of its check in the order. Several cases also spoil
    // a field that is checked later, so the expected message proves that the earlier check comes
    // first.
    QTest::addColumn<TTypAkce>("akce");
    QTest::addColumn<Zmena>("zmen");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("pole");
    // Each case starts from a product that passes every check.
    QTest::newRow("1 centre") << AkceNew << Zmena([](TQZ_F_ZAK02D &o) {
        // Centre and requested date are both wrong; the centre must be reported.
        o.EditSTREDISKO->setAsInteger(99);
        o.EditDAT_POZ->setText(u"x"_s);
    }) << u"Zadejte platné středisko!"_s << u"stredisko"_s;
    QTest::newRow("2 requested date") << AkceNew << Zmena([](TQZ_F_ZAK02D &o) {
        // February has no 31st, so the text looks like a date but names no day.
        o.EditDAT_POZ->setText(u"31.2.2026"_s);
        o.EditDAT_PLN->setText(u"x"_s);
    }) << u"Zadejte platné datum!"_s << u"pozadovano"_s;
    QTest::newRow("3 completion date") << AkceNew << Zmena([](TQZ_F_ZAK02D &o) {
        o.EditDAT_PLN->clear();
        // Month 13 makes the period invalid, yet the empty completion date must be reported before
        // it.
        o.EditOBDOBI->setText(u"202613"_s);
    }) << u"Zadejte platné datum!"_s << u"plneni"_s;
    QTest::newRow("4 period") << AkceNew << Zmena([](TQZ_F_ZAK02D &o) {
        o.EditOBDOBI->setText(u"202613"_s);
        o.EditPOLOZKA->setText(u"NENI"_s);
    }) << u"Zadejte platné období!"_s << u"obdobi"_s;
    QTest::newRow("5 product code") << AkceNew << Zmena([](TQZ_F_ZAK02D &o) {
        o.EditPOLOZKA->setText(u"NENI"_s);
        // Without a name as well, the complaint must still be about the code.
        o.EditPOLOZKA_N->clear();
    }) << u"Zadejte platné označení položky!"_s << u"polozka"_s;
    QTest::newRow("7 product name") << AkceNew << Zmena([](TQZ_F_ZAK02D &o) {
        // A name of blanks only counts as empty.
        o.EditPOLOZKA_N->setText(u"  "_s);
        o.EditUCET_ZASOB->setAsInteger(7);
    }) << u"Zadejte název položky!"_s << u"nazev"_s;
    QTest::newRow("8 component code") << AkceNewKomponenta << Zmena([](TQZ_F_ZAK02D &o) {
        o.EditKOMPONENTA->setText(u"NENI"_s);
    }) << u"Zadejte platné označení komponenty!"_s << u"komponenta"_s;
    QTest::newRow("8 component name") << AkceNewKomponenta << Zmena([](TQZ_F_ZAK02D &o) {
        o.EditKOMPONENTA_N->clear();
    }) << u"Zadejte název komponenty!"_s << u"nazevKomponenty"_s;
    QTest::newRow("9 part code") << AkceNewSoucastka << Zmena([](TQZ_F_ZAK02D &o) {
        // An empty part code gets the same message as one that is not in the price list.
        o.EditSOUCASTKA->clear();
    }) << u"Zadejte platné označení součástky!"_s << u"soucastka"_s;
    QTest::newRow("9 part name") << AkceNewSoucastka << Zmena([](TQZ_F_ZAK02D &o) {
        o.EditSOUCASTKA_N->clear();
    }) << u"Zadejte název součástky!"_s << u"nazevSoucastky"_s;
    QTest::newRow("10 stock account") << AkceNew << Zmena([](TQZ_F_ZAK02D &o) {
        // cis04 holds accounts 1 and 2 only.
        o.EditUCET_ZASOB->setAsInteger(7);
        o.EditDPH->setNumber(13);
    }) << u"Zadejte platný kód účtu zásob!"_s << u"ucet"_s;
    QTest::newRow("11 VAT rate") << AkceNew << Zmena([](TQZ_F_ZAK02D &o) {
        // cis02 holds the rates 0 and 21 only.
        o.EditDPH->setNumber(13);
        o.EditMNOZ->clear();
    }) << u"Zadejte platnou daň!"_s << u"dph"_s;
    QTest::newRow("12 quantity") << AkceNew << Zmena([](TQZ_F_ZAK02D &o) {
        o.EditMNOZ->clear();
    }) << u"Zadejte množství!"_s << u"mnoz"_s;
    QTest::newRow("13 total") << AkceNew << Zmena([](TQZ_F_ZAK02D &o) {
        // Quantity 1 stays, so only the empty total is left to complain about.
        o.EditCENA->clear();
        o.EditCENA_CELK->clear();
    }) << u"Zadejte CZK celkem!"_s << u"castka"_s;
}

void TestPolozkaZakazky::checks()
{
    QFETCH(TTypAkce, akce);
    QFETCH(Zmena, zmen);
    QFETCH(QString, zprava);
    QFETCH(QString, pole);
    ScriptedMessages zpravy;
    Detail s(ZakazkaSKoncem, vyrobekSKomponentou(), akce == AkceNewSoucastka ? 1 : 0);
    TQZ_F_ZAK02D &o = s.ukaz(akce);
    TWqEdit *kodPole = akce == AkceNew ? o.EditPOLOZKA : akce == AkceNewKomponenta ? o.EditKOMPONENTA
                                                                                   : o.EditSOUCASTKA;
    // These codes are in the price list, and quantity 1 completes the item, so without the change
    // below it would pass.
    kod(o, kodPole, akce == AkceNew ? u"VYR1"_s : akce == AkceNewKomponenta ? u"KOMP2"_s : u"SOUC1"_s);
    o.EditMNOZ->setNumber(1);
    // Must run after the code was looked up, because the lookup would fill name and price again
    // and undo the change.
    zmen(o);
    o.UlozVetu();
    // The data rows are made before any window exists, so they name the field by text, which is
    // turned into the widget here.
    const QHash<QString, QWidget *> pole_ = {
        {u"stredisko"_s, o.EditSTREDISKO}, {u"pozadovano"_s, o.EditDAT_POZ}, {u"plneni"_s, o.EditDAT_PLN},
        {u"obdobi"_s, o.EditOBDOBI},       {u"polozka"_s, o.EditPOLOZKA},    {u"nazev"_s, o.EditPOLOZKA_N},
        {u"komponenta"_s, o.EditKOMPONENTA}, {u"nazevKomponenty"_s, o.EditKOMPONENTA_N},
        {u"soucastka"_s, o.EditSOUCASTKA}, {u"nazevSoucastky"_s, o.EditSOUCASTKA_N},
        {u"ucet"_s, o.EditUCET_ZASOB},     {u"dph"_s, o.EditDPH},            {u"mnoz"_s, o.EditMNOZ},
        {u"castka"_s, o.EditCENA_CELK}};
    QCOMPARE(o.StatusBar->TextChyba(), zprava);
    QCOMPARE(o.focusWidget(), pole_.value(pole));
    QCOMPARE(o.Navrat, 0);
    // A refused item must leave the tree as it was, at three rows.
    QCOMPARE(s.polozky.MD_Polozky.radky.size(), size_t(3));
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPolozkaZakazky::savedChange()
{
    ScriptedMessages zpravy;
    std::vector<TPolozkaMD> radky = vyrobekSKomponentou();
    // Gives the row a value the window has to show without it being typed in.
    radky[1].PUVODNI_ZAKAZKA = 7;
    Detail s(ZakazkaSKoncem, radky, 1);
    // Stock of the same centre, code and account as the row: 4 pieces at 12.345 are worth 49.38.
    // The stock price differs from the item's price, so SKLAD and CENA_CELK cannot be mixed up.
    Sql::exec(spojeni(),
              u"insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, cena, kc_sklad) values (?, 'KOMP1', 1, 4, "
              "12.345, 49.38)"_s,
              {Stredisko});
    // This action opens an existing row for quantity and price; the name and the total stay
    // locked.
    TQZ_F_ZAK02D &o = s.ukaz(AkceSpecial);
    QCOMPARE(o.windowTitle(), u"Detail položky zakázky - oprava množství"_s);
    QCOMPARE(o.EditPUVODNI_ZAKAZKA->asInteger(), 7);
    QVERIFY(o.EditKOMPONENTA_N->Cteni());
    QVERIFY(!o.EditMNOZ->Cteni());
    QVERIFY(!o.EditCENA->Cteni());
    QVERIFY(o.EditCENA_CELK->Cteni());
    QCOMPARE(o.focusWidget(), o.EditMNOZ);
    // Power loss is a component's value, the breaker a product's.
    QVERIFY(!o.EditZVYKON->Cteni());
    QVERIFY(o.EditHLAVNIJISTIC->Cteni());
    o.EditMNOZ->setNumber(3);
    o.EditCENA->setValue(Money::fromRaw(333300));
    o.EditZVYKON->setNumber(12.5);
    o.UlozVetu();
    QCOMPARE(o.StatusBar->TextChyba(), QString());
    QCOMPARE(o.Navrat, 1);
    // After an existing row is changed the window closes, while it stays open after a new item in
    // newItemSeries().
    QVERIFY(!o.isVisible());
    const TPolozkaMD &r = s.polozky.MD_Polozky.aktualniRadek();
    QCOMPARE(r.MNOZ, 3.0);
    // Worked out on saving, 3 x 33.33 = 99.99, since the total field itself cannot be edited here.
    QCOMPARE(r.CENA_CELK, Money::fromRaw(999900));
    // 3 x 12.345 = 37.035, to the even cent.
    QCOMPARE(r.SKLAD, Money::fromRaw(370400));
    QCOMPARE(r.NA_SKLADE, 4.0);
    QCOMPARE(r.ZVYKON, 12.5);
    // The row was changed in place: it keeps position 4 and the tree keeps three rows.
    QCOMPARE(r.PORADI_K, 4);
    QCOMPARE(s.polozky.MD_Polozky.radky.size(), size_t(3));
    QCOMPARE(s.polozky.Klic.poradi_k, 4);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPolozkaZakazky::calculatorVat()
{
    const QString cvyr = u"DPHPOL"_s;
    ScriptedMessages zpravy;
    Detail s(ZakazkaSKoncem);
    TQZ_F_ZAK02D &o = s.ukaz(AkceNew);
    kod(o, o.EditPOLOZKA, cvyr);
    QCOMPARE(o.ButtonKalkulacka->focusPolicy(), Qt::StrongFocus);
    double vysledek = 0;
    // click() does not return while the calculator is open, so the step that works it has to be
    // set up beforehand.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *kalkulacka = jako<TQZ_F_SYS12>(w);
        // If another window opens, the step leaves and vysledek stays 0, which the check after the
        // click reports.
        if (!kalkulacka)
            return;
        kalkulacka->EditP->setText(u"121"_s);
        // setText() does not emit editingFinished, so the signal is sent by hand to make the
        // calculator count.
        emit kalkulacka->EditP->editingFinished();
        // Read before the take-over button is clicked, while the calculator is still open.
        vysledek = kalkulacka->vysledek();
        kalkulacka->BtnPrevzeti->click();
    }});
    o.ButtonKalkulacka->click();
    QVERIFY(kroky.hotovo());
    QVERIFY(vysledek != 0);
    // The result is taken over rounded to cents with quantity 1, so price and total are the same
    // amount.
    const Money castka = Money::fromDouble(vysledek).rounded(2);
    QCOMPARE(o.EditMNOZ->number(), 1.0);
    QCOMPARE(o.EditCENA->value(), castka);
    QCOMPARE(o.EditCENA_CELK->value(), castka);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPolozkaZakazky::chargedItemsRight()
{
    // Sets the user up without the right to charged items. The login comes second so that it finds
    // these rights.
    uzivatel(false);
    prihlas(u"pisar"_s, false);
    ScriptedMessages zpravy;
    Detail s(ZakazkaSKoncem, vyrobekSKomponentou());
    TQZ_F_ZAK02D &o = s.ukaz(AkceNewKomponenta);
    QVERIFY(o.RBPozadovano->isChecked());
    QVERIFY(o.RBNefakturovat->isChecked());
    // Without the right, origin and payment are fixed at their first choice; only the frequency
    // can still be changed.
    QVERIFY(!o.GroupPuvod->isEnabled());
    QVERIFY(!o.GroupUhrada->isEnabled());
    QVERIFY(o.GroupFrekvence->isEnabled());
    kod(o, o.EditKOMPONENTA, u"KOMP2"_s);
    o.EditMNOZ->setNumber(1);
    o.UlozVetu();
    QCOMPARE(o.StatusBar->TextChyba(), QString());
    const TPolozkaMD &r = s.polozky.MD_Polozky.aktualniRadek();
    QCOMPARE(r.KOMPONENTA, u"KOMP2"_s);
    // The row is saved with "N", not to be charged, as the locked button says.
    QCOMPARE(r.ZPUSOB_UH, u"N"_s);
    QCOMPARE(r.PUVOD, u"P"_s);
    // With the right a new item is charged and the groups can change.
    uzivatel(true);
    // The login is repeated to take up the new right, and a new window is needed to show it.
    prihlas(u"pisar"_s, false);
    // Replaces the window behind o, which must not be used from here on.
    TQZ_F_ZAK02D &s2 = s.ukaz(AkceNewKomponenta);
    QVERIFY(s2.RBFakturovat->isChecked());
    QVERIFY(s2.GroupUhrada->isEnabled());
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPolozkaZakazky::newItemSeries()
{
    ScriptedMessages zpravy;
    QString hledano;
    // The test's picker returns KOMP2 on account 2 and notes the search it was opened with, as
    // kind, colon and text.
    VstupyFrame::Vybery::Cenik.registruj([&hledano](const VstupyFrame::Vybery::PredvolbaCeniku &p) {
        hledano = p.Kod + u':' + p.EditNVYR + p.EditCVYR;
        return VstupyFrame::Vybery::VysledekCeniku{u"KOMP2"_s, 2};
    });
    // Components up to position 4 exist (one of them maybe imported).
    Detail s(ZakazkaSKoncem, vyrobekSKomponentou());
    TQZ_F_ZAK02D &o = s.ukaz(AkceNewKomponenta);
    QCOMPARE(o.EditPOLOZKA->text(), u"VYR1"_s);
    o.EditKOMPONENTA_N->setText(u"styk"_s);
    o.EditKOMPONENTA_N->setFocus();
    // Ctrl+F1 on a name searches anywhere in it, so "styk" is passed as "%styk". Plain F1 on a
    // code passes the text as typed.
    QTest::keyClick(o.EditKOMPONENTA_N, Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(hledano, u"NVYR:%styk"_s);
    QCOMPARE(o.EditKOMPONENTA->text(), u"KOMP2"_s);
    QCOMPARE(o.EditKOMPONENTA_N->text(), u"Stykač"_s);
    // The account comes from the picker and replaces the default 1.
    QCOMPARE(o.EditUCET_ZASOB->asInteger(), 2);
    QCOMPARE(o.EditCENA->value(), Money::fromWhole(150));
    o.EditMNOZ->setNumber(2);
    o.UlozVetu();
    QCOMPARE(o.Navrat, 1);
    // After a new component is saved the window stays open for the next one.
    QVERIFY(o.isVisible());
    // A reference into the vector of rows: it has to be read before the next save, because adding
    // a row may move the others.
    const TPolozkaMD &prvni = s.polozky.MD_Polozky.aktualniRadek();
    QCOMPARE(prvni.PORADI_P, 1);
    // One more than the highest position 4. The total is 2 x 150 = 300, at the production price.
    QCOMPARE(prvni.PORADI_K, 5);
    QCOMPARE(prvni.CENA_CELK, Money::fromWhole(300));
    QCOMPARE(prvni.UCET_ZASOB, 2);
    QCOMPARE(s.polozky.Klic.poradi_k, 5);
    // Ready for the next: the code empty, the search text back where it was typed.
    QCOMPARE(o.EditKOMPONENTA->text(), QString());
    QCOMPARE(o.EditKOMPONENTA_N->text(), u"styk"_s);
    QCOMPARE(o.focusWidget(), o.EditKOMPONENTA_N);
    // The emptied form with its search text put back does not count as a change.
    QCOMPARE(o.zmena, 0);
    // The next component takes the next position.
    kod(o, o.EditKOMPONENTA, u"KOMP1"_s);
    o.EditMNOZ->setNumber(1);
    o.UlozVetu();
    QCOMPARE(o.StatusBar->TextChyba(), QString());
    QCOMPARE(s.polozky.MD_Polozky.aktualniRadek().PORADI_K, 6);
    QCOMPARE(s.polozky.MD_Polozky.aktualniRadek().POLOZKA, u"VYR1"_s);
    // Three rows to start with and two components added.
    QCOMPARE(s.polozky.MD_Polozky.radky.size(), size_t(5));
    // A code search comes back into the code field.
    o.EditKOMPONENTA->setText(u"KO"_s);
    o.EditKOMPONENTA->setFocus();
    // The search text goes back into the field it was typed in, so this time the code is restored
    // and the name stays empty.
    QTest::keyClick(o.EditKOMPONENTA, Qt::Key_F1);
    QCOMPARE(hledano, u"CVYR:KO"_s);
    o.EditMNOZ->setNumber(1);
    o.UlozVetu();
    QCOMPARE(o.EditKOMPONENTA->text(), u"KO"_s);
    QCOMPARE(o.EditKOMPONENTA_N->text(), QString());
    QCOMPARE(o.focusWidget(), o.EditKOMPONENTA);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPolozkaZakazky::componentSwapTakesProduct()
{
    ScriptedMessages zpravy;
    Detail s(ZakazkaSKoncem, vyrobekSKomponentou(), 1);
    // 6 differs from the 2 that rows have by default and from the 0 of a new item, so the quantity
    // shown can only come from the tree.
    s.polozky.MD_Polozky.radky[0].MNOZ = 6;
    s.polozky.MD_Polozky.radky[1].MNOZ = 6;
    // The second argument turns a new component into a swap of the current one: product and
    // quantity are filled in beforehand.
    TQZ_F_ZAK02D &o = s.ukaz(AkceNewKomponenta, u"vymenakomponenty"_s);
    QCOMPARE(o.EditPOLOZKA->text(), u"VYR1"_s);
    QCOMPARE(o.EditMNOZ->number(), 6.0);
    QVERIFY(!o.AImportZeZakazky->isEnabled());
    kod(o, o.EditKOMPONENTA, u"KOMP2"_s);
    // The replaced component's quantity stays.
    QCOMPARE(o.EditMNOZ->number(), 6.0);
    // Saved with the kept quantity at the new component's price, 6 x 150 = 900. Unlike a series of
    // new components, a swap closes the window.
    o.UlozVetu();
    QCOMPARE(o.Navrat, 1);
    QVERIFY(!o.isVisible());
    const TPolozkaMD &r = s.polozky.MD_Polozky.aktualniRadek();
    QCOMPARE(r.POLOZKA, u"VYR1"_s);
    QCOMPARE(r.KOMPONENTA, u"KOMP2"_s);
    QCOMPARE(r.CENA_CELK, Money::fromWhole(900));
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPolozkaZakazky::stockPickerAndPriceChoice()
{
    // Must come before ukaz(), because the window reads the parameter when it is made.
    parametr(u"NABIDKA"_s, u"S"_s);
    ScriptedMessages zpravy;
    VstupyFrame::Vybery::PredvolbaSkladu predvolba;
    // Keeps a copy of what the picker was opened with and returns VYR1 on account 2.
    VstupyFrame::Vybery::Sklad.registruj([&predvolba](const VstupyFrame::Vybery::PredvolbaSkladu &p) {
        predvolba = p;
        return VstupyFrame::Vybery::VysledekSkladu{u"VYR1"_s, 2};
    });
    // The chosen price comes back as formatted text with a space and a decimal comma, so the
    // window has to read "1 250,50" as 1250.50.
    VstupyFrame::Vybery::Ceny.registruj([](const QString &cvyr) {
        return cvyr == u"VYR1"_s ? u"1 250,50"_s : QString();
    });
    Detail s(ZakazkaSKoncem);
    TQZ_F_ZAK02D &o = s.ukaz(AkceNew);
    o.EditPOLOZKA->setText(u"VY"_s);
    o.EditPOLOZKA->setFocus();
    QTest::keyClick(o.EditPOLOZKA, Qt::Key_F1);
    QCOMPARE(predvolba.Kod, u"CVYR"_s);
    QCOMPARE(predvolba.Vyber, u"A"_s);
    QCOMPARE(predvolba.EditCVYR, u"VY"_s);
    QCOMPARE(o.EditPOLOZKA->text(), u"VYR1"_s);
    QCOMPARE(o.EditPOLOZKA_N->text(), u"Rozvaděč"_s);
    QCOMPARE(o.EditUCET_ZASOB->asInteger(), 2);
    QCOMPARE(o.EditUCETZASOB_N->text(), u"Účet 2"_s);
    // Set before a price is picked, so that the total can follow it: 2 x 1250.50 = 2501.
    o.EditMNOZ->setNumber(2);
    o.EditCENA->setFocus();
    QTest::keyClick(o.EditCENA, Qt::Key_F1);
    QCOMPARE(o.EditCENA->value(), Money::fromRaw(12505000));
    QCOMPARE(o.EditCENA_CELK->value(), Money::fromWhole(2501));
    // A picker opened on a read-only field changes nothing.
    o.EditKOMPONENTA->setFocus();
    // A new product has its component field locked, so F1 there must not bring in VYR1 although
    // the picker would return it.
    QTest::keyClick(o.EditKOMPONENTA, Qt::Key_F1);
    QCOMPARE(o.EditKOMPONENTA->text(), QString());
    QCOMPARE(o.EditPOLOZKA->text(), u"VYR1"_s);
    QVERIFY(zpravy.shown().isEmpty());
    // cleanup() removes only the price list picker, so this test takes its own two off. The stock
    // one holds a reference to the local predvolba.
    VstupyFrame::Vybery::Sklad.zrus();
    VstupyFrame::Vybery::Ceny.zrus();
}

void TestPolozkaZakazky::addToPriceList_data()
{
    QTest::addColumn<TTypAkce>("akce");
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<QString>("zprava");
    // Each kind of item has two refusals with texts of its own: the code is empty, or the price
    // list already has it.
    QTest::newRow("product without code") << AkceNew << QString() << u"Musí být uveden kód položky!"_s;
    QTest::newRow("product in the list") << AkceNew << u"VYR1"_s << u"Položka už je v ceníku zavedena!"_s;
    QTest::newRow("component without code")
        << AkceNewKomponenta << QString() << u"Musí být uveden kód komponenty!"_s;
    QTest::newRow("component in the list")
        << AkceNewKomponenta << u"KOMP1"_s << u"Komponenta už je v ceníku zavedena!"_s;
    QTest::newRow("part without code") << AkceNewSoucastka << QString() << u"Musí být uveden kód součástky!"_s;
    QTest::newRow("part in the list") << AkceNewSoucastka << u"SOUC1"_s << u"Součástka už je v ceníku zavedena!"_s;
}

void TestPolozkaZakazky::addToPriceList()
{
    QFETCH(TTypAkce, akce);
    QFETCH(QString, cvyr);
    ScriptedMessages zpravy;
    Detail s(ZakazkaSKoncem, vyrobekSKomponentou(), akce == AkceNewSoucastka ? 1 : 0);
    TQZ_F_ZAK02D &o = s.ukaz(akce);
    TWqEdit *pole = akce == AkceNew ? o.EditPOLOZKA : akce == AkceNewKomponenta ? o.EditKOMPONENTA : o.EditSOUCASTKA;
    // The code is set without leaving the field, so the action itself has to look it up.
    pole->setText(cvyr);
    // The refusal goes to the status bar with the focus on the code; no message box and no price
    // list window may open.
    o.ADoplnitCenik->trigger();
    QTEST(o.StatusBar->TextChyba(), "zprava");
    QCOMPARE(o.focusWidget(), pole);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPolozkaZakazky::addToPriceListOpensItem()
{
    ScriptedMessages zpravy;
    Detail s(ZakazkaSKoncem, vyrobekSKomponentou());
    TQZ_F_ZAK02D &o = s.ukaz(AkceNewKomponenta);
    // This code is not in the price list, so the action opens a new price list item with code and
    // name filled in.
    o.EditKOMPONENTA->setText(u"NOVA1"_s);
    o.EditKOMPONENTA_N->setText(u"Nová svorkovnice"_s);
    QString kodCeniku;
    QString nazevCeniku;
    QString titulek;
    // The price list detail is modal and trigger() waits for it, so the step reads its fields
    // while it is open.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *cenik = jako<TQZ_F_CEN01D>(w);
        if (!cenik)
            return;
        kodCeniku = cenik->EditCVYR->text();
        nazevCeniku = cenik->EditNVYR->text();
        titulek = cenik->windowTitle();
        // Closes the detail without saving, which lets trigger() return.
        cenik->reject();
    }});
    o.ADoplnitCenik->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(kodCeniku, u"NOVA1"_s);
    QCOMPARE(nazevCeniku, u"Nová svorkovnice"_s);
    QCOMPARE(titulek, u"Detail ceníku - nová"_s);
    QCOMPARE(o.StatusBar->TextChyba(), QString());
}

void TestPolozkaZakazky::priceChange_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("odpoved");
    // On "yes" the production price becomes 123.45 and the sale price follows from RABAT: 123.45 x
    // 1.25 = 154.3125, rounded to 154.31. On "no" both keep their old values, 150 and 300.
    QTest::addColumn<Money>("kcVyrob");
    QTest::addColumn<Money>("kcProdej");
    // KOMP2: production 150, RABAT 25 %.
    QTest::newRow("yes") << QMessageBox::Yes << Money::fromRaw(1234500) << Money::fromRaw(1543100);
    QTest::newRow("no") << QMessageBox::No << Money::fromWhole(150) << Money::fromWhole(300);
}

namespace
{
// Answers like ScriptedMessages and notes at each question whether the
// program's connection had a transaction open.
class ZpravyBezTransakce : public ScriptedMessages
{
public:
    QList<bool> transakce;
    QMessageBox::StandardButton show(const ZpravaOkna &zprava) override
    {
        // Noted before the answer is given, at the point where a user would still be thinking. A
        // transaction open then would last as long as the user takes.
        transakce.append(isInTransaction(TQZ_F_DATA::instance().Connection()));
        return ScriptedMessages::show(zprava);
    }
};
} // namespace

void TestPolozkaZakazky::priceChange()
{
    QFETCH(QMessageBox::StandardButton, odpoved);
    ZpravyBezTransakce zpravy;
    // The answer has to be set before the action runs, as the question is put inside trigger().
    zpravy.answer(odpoved);
    Detail s(ZakazkaSKoncem, vyrobekSKomponentou(), 1);
    TQZ_F_ZAK02D &o = s.ukaz(AkceUpdate);
    QVERIFY(o.AZmenaCeny->isEnabled());
    // The current row is KOMP1, but the action goes by the code in the field, so the price of
    // KOMP2 changes.
    o.EditKOMPONENTA->setText(u"KOMP2"_s);
    o.EditCENA->setValue(Money::fromRaw(1234500));
    o.AZmenaCeny->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    const ZpravaOkna &otazka = zpravy.shown().front();
    QCOMPARE(otazka.caption, u"Aktualizace ceny v ceníku"_s);
    // The old price is shown without decimals because it is whole, the new one with a decimal
    // comma.
    QCOMPARE(otazka.text,
             u"Přejete si nahradit výrobní (upravenou nákupní) cenu v ceníku: 150 novou cenou: 123,45?"_s);
    QCOMPARE(otazka.defaultButton, QMessageBox::No);
    // One question was put, and no transaction was open at that moment.
    QCOMPARE(zpravy.transakce, QList<bool>{false});
    // KOMP2 is in the price list twice, so the group is needed to read the own row and not the
    // supplier's.
    QSqlQuery vlastni = Sql::exec(
        spojeni(), u"select kc_vyrob, kc_prodej from cenik where cvyr = 'KOMP2' and skupina = 'V'"_s);
    QVERIFY(vlastni.next());
    QTEST(Money::fromSql(vlastni.value(0)), "kcVyrob");
    QTEST(Money::fromSql(vlastni.value(1)), "kcProdej");
    // The supplier's row of the code is never touched.
    QCOMPARE(Money::fromSql(Sql::value(spojeni(), u"select kc_vyrob from cenik where skupina = 'D'"_s)),
             Money::fromWhole(1));
}

void TestPolozkaZakazky::priceChangeHeldElsewhere()
{
    ScriptedMessages zpravy;
    // Had a question come, it would have been answered "yes" and the price changed, so the old
    // price below also shows that none was put.
    zpravy.answer(QMessageBox::Yes);
    const qint64 id =
        Sql::value(spojeni(), u"select id from cenik where cvyr = 'KOMP2' and skupina = 'V'"_s).toLongLong();
    Detail s(ZakazkaSKoncem, vyrobekSKomponentou(), 1);
    TQZ_F_ZAK02D &o = s.ukaz(AkceUpdate);
    o.EditKOMPONENTA->setText(u"KOMP2"_s);
    o.EditCENA->setValue(Money::fromWhole(99));
    {
        // Holds the price list row as another session would, until the end of this block.
        CiziZamek zamek(m_database.settings(), u"cenik"_s, id);
        // The row is held elsewhere, so the action ends before it asks anything.
        o.AZmenaCeny->trigger();
    }
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(Money::fromSql(Sql::value(spojeni(), u"select kc_vyrob from cenik where id = ?"_s, {id})),
             Money::fromWhole(150));
    // Only the own item takes a change: a code found only among the supplier's rows does nothing.
    Sql::exec(spojeni(), u"delete from cenik where id = ?"_s, {id});
    o.AZmenaCeny->trigger();
    QVERIFY(zpravy.shown().isEmpty());
    // Viewing offers no change.
    TQZ_F_ZAK02D &detail = s.ukaz(AkceDetail);
    QVERIFY(!detail.AZmenaCeny->isEnabled());
    QVERIFY(!detail.AUloz->isEnabled());
    QCOMPARE(detail.windowTitle(), u"Detail položky zakázky - prohlížení"_s);
}

void TestPolozkaZakazky::purchases()
{
    // Two branches under one number, so the list has to find the supplier's name by number and
    // branch together.
    partner(300, 1, u"Dodavatel centrála"_s);
    partner(300, 2, u"Dodavatel pobočka"_s);
    // Stores one stock movement of supplier 300; the amounts are text so that they reach Money
    // exactly.
    const auto prijem = [](int orgj, const QDate &datum, double mnoz, const char *jedn, const char *celkem,
                           int pohyb, const QString &doklad, const QString &cvyr) {
        Sql::exec(spojeni(),
                  u"insert into pohyby (doklad, cvyr, pohyb, dat_poh, d_ico, d_orgj, d_doklad, mnoz, kc_jedn, "
                  "kc_nakup) values (1, ?, ?, ?, 300, ?, ?, ?, ?, ?)"_s,
                  {cvyr, pohyb, datum.startOfDay(), orgj, doklad, mnoz,
                   Money::fromDecimalText(QString::fromLatin1(jedn))->toSql(),
                   Money::fromDecimalText(QString::fromLatin1(celkem))->toSql()});
    };
    prijem(1, QDate(2026, 1, 10), 2.5, "1234.5", "3086.25", 1, u"FP-1"_s, u"KOMP1"_s);
    prijem(2, QDate(2026, 2, 10), 4, "1000", "4000", 2, u"FP-2"_s, u"KOMP1"_s);
    // Two movements must be left out: this one because of its pohyb 60, the next because it
    // belongs to KOMP2.
    prijem(1, QDate(2026, 3, 10), 1, "5", "5", 60, u"VYD"_s, u"KOMP1"_s);
    prijem(1, QDate(2026, 3, 11), 1, "5", "5", 1, u"JINY"_s, u"KOMP2"_s);
    const SeznamKVyberu nakupy = NakupyMaterialu(u"KOMP1"_s);
    QCOMPARE(nakupy.pocetRadku(), 2);
    // The keys of the list's columns: the first two have names, the rest are numbered from 2.
    const QStringList pole = {u"kod"_s, u"obsah"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
    const auto radek = [&](int r) {
        QStringList hodnoty;
        for (const QString &p : pole)
            hodnoty << nakupy.hodnota(r, p);
        return hodnoty;
    };
    // Rows count from 1 and the newest purchase comes first. Amounts always show two decimals
    // here, while a whole quantity shows none.
    QCOMPARE(radek(1), (QStringList{u"Dodavatel pobočka"_s, u"10.2.2026"_s, u"4"_s, u"1 000,00"_s,
                                    u"4 000,00"_s, u"2"_s, u"FP-2"_s}));
    QCOMPARE(radek(2), (QStringList{u"Dodavatel centrála"_s, u"10.1.2026"_s, u"2,5"_s, u"1 234,50"_s,
                                    u"3 086,25"_s, u"1"_s, u"FP-1"_s}));
    QCOMPARE(nakupy.pole().front().popisek, u"Dodavatel"_s);
}

void TestPolozkaZakazky::noPurchases()
{
    ScriptedMessages zpravy;
    // Row 2 is the part SOUC1, which names KOMP1 as its component, so both codes are shown.
    Detail s(ZakazkaSKoncem, vyrobekSKomponentou(), 2);
    TQZ_F_ZAK02D &o = s.ukaz(AkceDetail);
    QCOMPARE(o.EditKOMPONENTA->text(), u"KOMP1"_s);
    // This test stores no movements, so a message appears in place of an empty list.
    o.APrehledNakupu->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, u"Nenašly se žádné nákupy"_s);
}

void TestPolozkaZakazky::importFromOrder()
{
    ScriptedMessages zpravy;
    Detail s(ZakazkaSKoncem, vyrobekSKomponentou());
    TQZ_F_ZAK02D &o = s.ukaz(AkceNew);
    // No import handler is set in okna, so the action is not offered.
    QVERIFY(!o.AImportZeZakazky->isEnabled());
    int volani = 0;
    // Acts as an import that adds one product. It has to raise the counter as well, because the
    // next new product takes its position from there.
    s.okna.importZeZakazky = [&volani](PolozkyZakazky &polozky) {
        ++volani;
        polozky.MD_Polozky.radky.push_back(radekPolozky(2, 0, 0, u"SLUZBA"_s, u"SLUZBA"_s));
        polozky.Pocitadlo_p = 2;
        return true;
    };
    // The first window got its handlers before this one was set, so a new window is needed; o is
    // gone after this call.
    TQZ_F_ZAK02D &s2 = s.ukaz(AkceNew);
    QVERIFY(s2.AImportZeZakazky->isEnabled());
    s2.AImportZeZakazky->trigger();
    QCOMPARE(volani, 1);
    // An import counts as a change of the order even though nothing was saved in the detail
    // itself.
    QCOMPARE(s2.Navrat, 1);
    QCOMPARE(s2.zmena, 1);
    // The shown list was built again after the import: three rows and the added one.
    QCOMPARE(s.polozky.zobrazene().size(), size_t(4));
    // The next new product comes after the imported one.
    kod(s2, s2.EditPOLOZKA, u"SLUZBA"_s);
    s2.EditMNOZ->setNumber(1);
    s2.UlozVetu();
    // The import left the counter at 2, so the new product gets position 3.
    QCOMPARE(s.polozky.MD_Polozky.aktualniRadek().PORADI_P, 3);
    QVERIFY(zpravy.shown().isEmpty());
}

// The item tree opens this detail with no registration.
void TestPolozkaZakazky::treeOpensTheDetail()
{
    TQZ_F_ZAK02 strom(nullptr);
    // Looks only at whether the handler is set; the detail itself is not opened.
    QVERIFY(strom.Okna.detail);
}

// A second program with its own main(), so this test runs apart from the marking test and creates
// its own database.
QTEST_MAIN(TestPolozkaZakazky)
#include "tst_polozkazakazky.moc"
