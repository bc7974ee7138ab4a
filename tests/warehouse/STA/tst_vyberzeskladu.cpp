/*
 * Opens the modal stock picker over a small fixed set of items and cards and compares what it
 * lists, shows and returns. Most tests pass a step to vyber(), which arms it for the coming
 * window, opens the picker through VyberZeSkladu and collects both sides in a Pruchod. init()
 * refills the tables and signs in before each test, and sklady() then swaps in a user with limited
 * rights. The price-list test drives the picker window directly instead.
 */
#include "db/Session.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "services/Opravneni.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "tests/warehouse/STA/StockCardFixture.h"
#include "warehouse/STA/QZ_U_STA01P.h"
#include "warehouse/VstupyWarehouse.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace StockCardFixture;

// The stock picker as the item windows open it (VyberZeSkladu): the cards it
// lists for each warehouse filter, the group prices, the row taken and the
// card remembered, and the price-list items outside stock.

namespace
{
// Code alone does not identify a row, since one item can have several cards, so the label adds
// centre and account: AB100@1001/112 and AB100@1002/131 are different cards. Rows count from 0.
QString stitek(const TQZ_F_STA01P &okno, int radek)
{
    return okno.model().hodnota(radek, u"cvyr"_s).toString() + u'@' +
           okno.model().hodnota(radek, u"stredisko"_s).toString() + u'/' +
           okno.model().hodnota(radek, u"ucet_zasob"_s).toString();
}

// What the picker showed and what VyberZeSkladu returned.
struct Pruchod {
    QStringList karty;
    // Row the picker stood on when it opened, not the one taken later; empty if there was no
    // current row.
    QString aktualni;
    QString popisek;
    QString kod;
    // Starts at -1, which no test expects, so a 0 after cancelling shows that the call wrote it.
    int ucet = -1;
};

// The step must be armed before VyberZeSkladu, because that call stays in the modal loop until the
// window closes. For the same reason krok has to end by closing the picker, by taking a card or
// through zpet().
Pruchod vyber(const QString &pole, const QString &text, const QString &filtr,
              const std::function<void(TQZ_F_STA01P &)> &krok)
{
    Pruchod pruchod;
    ModalniKroky kroky({[&](QWidget *okno) {
        TQZ_F_STA01P *vyber = jako<TQZ_F_STA01P>(okno);
        if (!vyber)
            return;
        // Rows, current card and label are read before krok runs, as krok may filter the list,
        // move the row or close the window.
        for (int radek = 0; radek < vyber->model().rowCount(); ++radek)
            pruchod.karty << stitek(*vyber, radek);
        if (vyber->aktualniRadek() >= 0)
            pruchod.aktualni = stitek(*vyber, vyber->aktualniRadek());
        pruchod.popisek = vyber->LabelFiltr->text();
        krok(*vyber);
    }});
    pruchod.kod = VyberZeSkladu(pole, text, filtr, pruchod.ucet);
    // A readable marker, so that comparing aktualni with a card label fails with the cause in the
    // message.
    if (!kroky.hotovo())
        pruchod.aktualni = u"(no picker)"_s;
    return pruchod;
}

void zpet(TQZ_F_STA01P &okno)
{
    QTest::keyClick(&okno, Qt::Key_Escape);
}

// A user without rights but the data rights given on stock.
void skladnik(int vlastniStredisko, const std::vector<std::pair<QString, QString>> &pravaNaSklady)
{
    // Replaces the sign-in made by init(), so the filters are tried under the rights given here
    // alone.
    prihlas(u"skladnik"_s, false);
    Relace().AktualniStredisko = vlastniStredisko;
    for (const auto &[sklad, pravo] : pravaNaSklady)
        OpravneniRelace().ZapisPravoDat(u"SKL"_s, sklad, pravo, u"Sklad"_s);
}
} // namespace

class TestVyberZeSkladu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sklady_data();
    void sklady();
    void cenySkupin();
    void prevzetiAMinulaKarta();
    void hledaniNazvu();
    void polozkyCeniku();

private:
    TestDatabase m_database;
};

void TestVyberZeSkladu::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    RegistrujWarehouse();
}

void TestVyberZeSkladu::init()
{
    // Emptied first, so that each test starts from the same rows whatever ran before.
    vyprazdni();
    polozka(u"AB100"_s, u"Šroub M8"_s, u"V"_s, u"S"_s, Money::fromWhole(200), Money::fromWhole(-10));
    polozka(u"AB200"_s, u"Matice M8"_s);
    polozka(u"MONTAZ"_s, u"Montáž"_s, u"V"_s, u"V"_s, Money::fromWhole(450));
    polozka(u"DOD1"_s, u"Dodavatelský šroub"_s, u"D"_s, u"S"_s);
    polozka(u"CEP"_s, u"Čep"_s);
    // The same code sits on two centres with different accounts, which lets a test tell by the
    // returned account which card was taken.
    karta(1001, u"AB100"_s, 112, 5, Money::fromWhole(50));
    karta(1002, u"AB100"_s, 131, 2, Money::fromWhole(20));
    karta(1001, u"AB200"_s, 112, 1, Money::fromWhole(1));
    karta(2001, u"AB200"_s, 112, 4, Money::fromWhole(4));
    // Cards of a service item and of a supplier's item are not offered.
    karta(1001, u"MONTAZ"_s, 112, 1, Money::fromWhole(1));
    karta(1001, u"DOD1"_s, 112, 1, Money::fromWhole(1));
    prihlas(u"spravce"_s, true);
    Relace().AktualniStredisko = 1001;
}

void TestVyberZeSkladu::sklady_data()
{
    // An empty filter means the own centre, "A" the warehouses where the user holds right A, and
    // "*" all warehouses whatever the rights. Rights are written as warehouse:right, with "*" for
    // every warehouse.
    QTest::addColumn<QString>("filtr");
    QTest::addColumn<int>("vlastni");
    QTest::addColumn<QStringList>("prava");
    QTest::addColumn<QStringList>("listed");
    const QStringList vsechny{u"AB100@1001/112"_s, u"AB100@1002/131"_s, u"AB200@1001/112"_s,
                              u"AB200@2001/112"_s};
    // Right A on 1002 must not add that warehouse, because the empty filter goes by the own centre
    // alone.
    QTest::newRow("invoice item: the own centre") << QString() << 1001 << QStringList{u"1002:A"_s}
                                                  << QStringList{u"AB100@1001/112"_s, u"AB200@1001/112"_s};
    QTest::newRow("empty own centre: nothing") << QString() << 0 << QStringList{u"*:A"_s} << QStringList{};
    // The own centre 1001 drops out here: it carries right P, not A, so only 1002 and 2001 are
    // left.
    QTest::newRow("order item: the warehouses with right A")
        << u"A"_s << 1001 << QStringList{u"1002:A"_s, u"2001:A"_s, u"1001:P"_s}
        << QStringList{u"AB100@1002/131"_s, u"AB200@2001/112"_s};
    QTest::newRow("order item: right A on every warehouse")
        << u"A"_s << 0 << QStringList{u"*:A"_s} << vsechny;
    QTest::newRow("order item without a right") << u"A"_s << 1001 << QStringList{} << QStringList{};
    QTest::newRow("all warehouses") << u"*"_s << 0 << QStringList{} << vsechny;
}

void TestVyberZeSkladu::sklady()
{
    QFETCH(QString, filtr);
    QFETCH(int, vlastni);
    QFETCH(QStringList, prava);
    QFETCH(QStringList, listed);
    std::vector<std::pair<QString, QString>> pravaNaSklady;
    // "1002:A" splits into warehouse "1002" and right "A".
    for (const QString &pravo : prava)
        pravaNaSklady.emplace_back(pravo.section(u':', 0, 0), pravo.section(u':', 1, 1));
    skladnik(vlastni, pravaNaSklady);
    const Pruchod pruchod = vyber(u"CVYR"_s, QString(), filtr, zpet);
    QCOMPARE(pruchod.karty, listed);
    QCOMPARE(pruchod.kod, QString());
}

void TestVyberZeSkladu::cenySkupin()
{
    vyber(u"CVYR"_s, u"AB1"_s, u"*"_s, [](TQZ_F_STA01P &okno) {
        const LazyTableModel &model = okno.model();
        QCOMPARE(model.rowCount(), 2);
        QStringList titulky;
        for (int sloupec = 0; sloupec < model.columnCount(); ++sloupec)
            titulky << model.headerData(sloupec, Qt::Horizontal).toString();
        QCOMPARE(titulky, (QStringList{u"Sklad"_s, u"Položka"_s, u"Název"_s, u"Úč.zásob"_s, u"Množství TJ"_s,
                                       u"DPH"_s, u"Cena prodej"_s, u"Skupina 1"_s, u"Skupina 2"_s,
                                       u"Skupina 3"_s, u"Skupina 4"_s, u"Skupina 5"_s}));
        // Columns 6 to 8 are the sale price and groups 1 and 2 in the title list above. AB100 is
        // priced 200 with -10 in init(), and 180 is 200 less 10 percent.
        QCOMPARE(model.data(model.index(0, 6)).toString(), u"200,00"_s);
        QCOMPARE(model.data(model.index(0, 7)).toString(), u"200,00"_s);
        QCOMPARE(model.data(model.index(0, 8)).toString(), u"180,00"_s);
        zpet(okno);
    });
}

void TestVyberZeSkladu::prevzetiAMinulaKarta()
{
    Pruchod pruchod = vyber(u"CVYR"_s, QString(), u"*"_s, [](TQZ_F_STA01P &okno) {
        QVERIFY(okno.ButtonPrevzeti->isEnabled());
        okno.prejdiNaRadek(1);
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_Return);
    });
    QCOMPARE(pruchod.popisek, u"Filtr položky:"_s);
    // Still the first card although the second was taken, since vyber() notes the current row
    // before the step moves it.
    QCOMPARE(pruchod.aktualni, u"AB100@1001/112"_s);
    QCOMPARE(pruchod.kod, u"AB100"_s);
    QCOMPARE(pruchod.ucet, 131);

    // Opened again without a text it stands on that card; with a text on the first.
    pruchod = vyber(u"CVYR"_s, QString(), u"*"_s, [](TQZ_F_STA01P &okno) { okno.ButtonPrevzeti->click(); });
    QCOMPARE(pruchod.aktualni, u"AB100@1002/131"_s);
    QCOMPARE(pruchod.kod, u"AB100"_s);
    QCOMPARE(pruchod.ucet, 131);
    pruchod = vyber(u"CVYR"_s, u"AB"_s, u"*"_s, zpet);
    QCOMPARE(pruchod.aktualni, u"AB100@1001/112"_s);
    QCOMPARE(pruchod.kod, QString());
    QCOMPARE(pruchod.ucet, 0);

    // Typed in the grid, a letter goes to the code input.
    pruchod = vyber(u"CVYR"_s, QString(), u"*"_s, [](TQZ_F_STA01P &okno) {
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_C);
        QCOMPARE(okno.EditCVYR->text(), u"C"_s);
        // Item CEP begins with C but has no card, so the list is empty: cards are searched, not
        // items.
        QCOMPARE(okno.model().rowCount(), 0);
        QVERIFY(!okno.ButtonPrevzeti->isEnabled());
        // Enter in the input goes back to the grid.
        QTest::keyClick(okno.EditCVYR, Qt::Key_Return);
        QVERIFY(okno.DBGridSeznam->hasFocus());
        zpet(okno);
    });
    QCOMPARE(pruchod.kod, QString());
}

void TestVyberZeSkladu::hledaniNazvu()
{
    Pruchod pruchod = vyber(u"NVYR"_s, u"šroub"_s, u"*"_s, zpet);
    QCOMPARE(pruchod.popisek, u"Filtr názvu:"_s);
    // The text matches from the start of the name and ignores case.
    QCOMPARE(pruchod.karty, (QStringList{u"AB100@1001/112"_s, u"AB100@1002/131"_s}));
    // A leading "%" finds the rest anywhere; by name the list is in Czech order.
    pruchod = vyber(u"NVYR"_s, u"%m8"_s, u"*"_s, zpet);
    // Matice sorts before Šroub, so the AB200 cards come first, the reverse of the order by code.
    QCOMPARE(pruchod.karty, (QStringList{u"AB200@1001/112"_s, u"AB200@2001/112"_s, u"AB100@1001/112"_s,
                                         u"AB100@1002/131"_s}));
    // Both names contain M8 but neither begins with it, so without "%" nothing is found.
    pruchod = vyber(u"NVYR"_s, u"M8"_s, u"*"_s, zpet);
    QCOMPARE(pruchod.karty, QStringList{});
}

void TestVyberZeSkladu::polozkyCeniku()
{
    const SeznamKVyberu seznam = priceListItemsOutsideStock(db());
    // MONTAZ is listed although init() gave it a card, so having a card does not keep an item out.
    // Rows of this list count from 1, unlike the picker's model.
    QCOMPARE(seznam.pocetRadku(), 1);
    QCOMPARE(seznam.hodnota(1, u"kod"_s), u"MONTAZ"_s);
    QCOMPARE(seznam.hodnota(1, u"obsah"_s), u"Montáž"_s);
    QCOMPARE(seznam.hodnota(1, u"3"_s), u"450,00"_s);

    // The button of the picker, without the picker's own modal loop.
    TQZ_F_STA01P &okno = VytvorSTA01P();
    okno.Kod = u"CVYR"_s;
    okno.Vyber = u"*"_s;
    okno.Zobrazeni();
    bool nabidnuto = false;
    // Armed before the click below, which opens the list as a second modal window. The result goes
    // into nabidnuto and is checked after the click returns.
    ModalniKroky kroky({[&nabidnuto](QWidget *modalni) {
        TQZ_F_SYS20 *seznamOkno = jako<TQZ_F_SYS20>(modalni);
        if (!seznamOkno)
            return;
        nabidnuto = seznamOkno->windowTitle() == u"Vyberte ceníkovou položku"_s;
        seznamOkno->BtnPrevzit->click();
    }});
    okno.ButtonPolozkyCeniku->click();
    QVERIFY(kroky.hotovo());
    QVERIFY(nabidnuto);
    QCOMPARE(okno.result(), int(QDialog::Accepted));
    QCOMPARE(okno.EditCVYR->text(), u"MONTAZ"_s);
    // No stock account comes back, even though MONTAZ has a card on 112, because the item was
    // taken from the price list.
    QCOMPARE(okno.uzas, 0);
}

QTEST_MAIN(TestVyberZeSkladu)
#include "tst_vyberzeskladu.moc"
