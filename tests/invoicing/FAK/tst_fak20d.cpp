/*
 * Drives the invoice item window over a seeded database and compares the outcome with tables of
 * cases. A case goes from its _data row through a Polozka, which holds the invoice and makes the
 * window, then a Zmena that fills fields, then UlozVetu, after which the test reads the window,
 * the invoice rows and the scripted messages. The last two tests leave UlozVetu to the window's
 * own action or open the calculator instead. The price list, stock cards and code tables are
 * shared by the tests, so expected amounts depend on the rows seeded once at the start. Parameters
 * and the current centre are session state, and init resets them before each case.
 */
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/pickers/QZ_U_SYS12.h"
#include "invoicing/FAK/QZ_U_FAK20D.h"
#include "invoicing/logic/RozpracovanaFaktura.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// The invoice item window offscreen on an entry window's items: the checks
// of a save with their messages and fields, the lines that are saved, the
// stock question, the filling from the price list, where a line is placed,
// a new line offered the last search text, the current centre during and
// after the window, and the unit calculator's VAT case.
class TestFak20D : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the test functions, so the code tables and the price list are
    // seeded a single time and must not be altered by a case without being put back.
    void initTestCase();
    // Runs again before each data row, not just before each function, so a row may change NABIDKA
    // or the current centre without affecting the next one.
    void init();
    // Qt Test finds the table of a test by its name with _data appended, so the two must be
    // renamed together.
    void checks_data();
    void checks();
    void savedLines_data();
    void savedLines();
    void stockQuestion_data();
    void stockQuestion();
    void fillFromPriceList_data();
    void fillFromPriceList();
    void fieldStates_data();
    void fieldStates();
    void linePlacement_data();
    void linePlacement();
    void newLineOffersSearchText_data();
    void newLineOffersSearchText();
    void currentCentreRestored_data();
    void currentCentreRestored();
    void calculatorVat();

private:
    // Kept as a member so that the database lasts as long as the test object and serves the tests
    // in turn.
    TestDatabase m_database;
};

namespace
{
// Three different centres make a wrong one visible: init puts the session on Centrala, new lines
// belong to Sklad, and JinySklad marks an existing line from elsewhere.
constexpr int Centrala = 1000;
constexpr int Sklad = 5001;
constexpr int JinySklad = 5002;

// Replaces the parameter by deleting its rows and inserting one at position 0, so repeated calls
// for the same code don't pile up rows.
void setParameter(const QString &kod, const QString &hodnota)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    Sql::exec(db, u"delete from zaklparam where kod = ?"_s, {kod});
    Sql::exec(db, u"insert into zaklparam (kod, poradi, hodnota) values (?, 0, ?)"_s, {kod, hodnota});
}

// Quantity is 1, so one whole number serves as both price and amount. A "T" line carries no item
// code, and just an "S" line gets a stock account, here account 1 as on the seeded cards.
TFakturaPolozka line(int poradi, const QString &druh, double dph, qint64 celkem, int stredisko = Sklad)
{
    TFakturaPolozka p;
    p.PORADI = poradi;
    p.CVYR = druh == u"T"_s ? QString() : u"ZBOZI1"_s;
    p.NVYR = u"Řádek %1"_s.arg(poradi);
    p.DRUH = druh;
    p.MJ = u"ks"_s;
    p.UCET_ZASOB = druh == u"S"_s ? 1 : 0;
    p.DPH = dph;
    p.MNOZ = 1;
    p.CENA = p.CENA_CELK = Money::fromWhole(celkem);
    p.stredisko = stredisko;
    return p;
}

QList<int> poradi(const TFakturaData &data)
{
    QList<int> result;
    for (const TFakturaPolozka &p : data.radky)
        result << p.PORADI;
    return result;
}

// The invoice being entered with its items and header, and the item window on it.
struct Polozka {
    // Declared before the window, so it is destroyed after it. The window is given this invoice by
    // reference in ukaz and must not outlive it.
    std::unique_ptr<RozpracovanaFaktura> zadani = std::make_unique<RozpracovanaFaktura>();
    std::unique_ptr<TQZ_F_FAK20D> okno;

    // The index aktualni counts from zero, while line numbers in the tests start at 1. Header
    // values can still be changed by the test, as long as that happens before ukaz.
    explicit Polozka(std::vector<TFakturaPolozka> radky = {}, qsizetype aktualni = 0)
    {
        zadani->VetaHlavicka.pohyb = 51;
        zadani->VetaHlavicka.cena_s_dph = true;
        zadani->Akt_Stredisko = Sklad;
        // The emptiness test has to come before the rows are moved into the invoice on the next
        // line; from there on the parameter no longer holds them.
        zadani->vol_Stav = radky.empty() ? FakturaPrazdna : FakturaZadana;
        zadani->MemoryData.radky = std::move(radky);
        zadani->MemoryData.aktualni = aktualni;
        // The counter starts at the number of rows, so with rows 1 to 3 the next new line gets
        // number 4. It is taken from the stored rows, since the parameter has been moved from.
        zadani->vol_Pocitadlo = static_cast<int>(zadani->MemoryData.radky.size());
        // Loads the key from the current row, so rows and current index must already be in place.
        zadani->Klic.Nacti(zadani->MemoryData);
    }

    // The item window made now (it reads NABIDKA when made) and shown for
    // the action, the current centre being the line's warehouse.
    TQZ_F_FAK20D &ukaz(TTypAkce akce)
    {
        okno = std::make_unique<TQZ_F_FAK20D>(nullptr);
        Relace().AktualniStredisko = Sklad;
        okno->Nastav(*zadani, akce);
        if (okno->Zobrazeni()) {
            okno->show();
            // A window that stays inactive gives a warning and not a failure, so a case with a
            // wrong focus is easier to explain from the log.
            if (!QTest::qWaitForWindowActive(okno.get()))
                qWarning("the item window did not become active");
        }
        return *okno;
    }
};

// The code typed and left.
void kod(TQZ_F_FAK20D &o, const QString &cvyr)
{
    o.EditCVYR->setText(cvyr);
    o.OdchodKod();
}

// A service line that passes every check: code, quantity 1 at 50.00.
void sluzba(TQZ_F_FAK20D &o)
{
    kod(o, u"SLUZBA"_s);
    o.EditMNOZ->setValue(Money::fromWhole(1));
}

using Zmena = std::function<void(TQZ_F_FAK20D &)>;
} // namespace

void TestFak20D::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    // The seeded contents of these tables are dropped, so the lookups in the tests find just the
    // rows inserted below.
    for (const char *tabulka : {"cis01", "cis02", "cis03", "cis04", "cis09", "cenik", "sklad", "poznamky"})
        Sql::exec(db, u"delete from "_s + QLatin1String(tabulka));
    // The names matter as well as the codes: fieldStates expects "Sklad prodejny" beside the
    // warehouse number.
    for (const auto &[kod, obsah] :
         {std::pair{Centrala, "Centrála"}, {Sklad, "Sklad prodejny"}, {JinySklad, "Sklad dílny"}})
        Sql::exec(db, u"insert into cis01 (kod, obsah) values (?, ?)"_s, {kod, QString::fromUtf8(obsah)});
    // Rate 13 is left out on purpose of the cases: it is the unknown rate in checks, and the rate
    // of a free line accepted on a delivery note in savedLines.
    for (int sazba : {0, 12, 21})
        Sql::exec(db, u"insert into cis02 (kod, obsah) values (?, ?)"_s, {sazba, u"Sazba %1"_s.arg(sazba)});
    // The unit "dph" is here for the item DPHPOL, whose accounting unit it is. The units "xx" and
    // "yy" must stay absent, as checks relies on them being unknown.
    for (const char *jednotka : {"ks", "hod", "dph"})
        Sql::exec(db, u"insert into cis03 (kod, obsah) values (?, ?)"_s,
                  {QString::fromLatin1(jednotka), QString::fromLatin1(jednotka)});
    // Account 2 exists but has no stock card, which newLineOffersSearchText needs; account 9 must
    // stay unknown for checks.
    for (int ucet : {1, 2})
        Sql::exec(db, u"insert into cis04 (kod, obsah) values (?, ?)"_s, {ucet, u"Účet %1"_s.arg(ucet)});
    // Movements 51 and 52 differ in vydej, 1 against 2. The tests use 51 as the invoice and 52 as
    // the delivery note.
    Sql::exec(db, u"insert into cis09 (kod, obsah, vydej, typ) values (51, 'Prodej', 1, 1)"_s);
    Sql::exec(db, u"insert into cis09 (kod, obsah, vydej, typ) values (52, 'Dodací list', 2, 1)"_s);
    // One price list row as plain literals; the price is text so that it can be converted to Money
    // exactly, without passing through a double.
    struct Cenik {
        const char *cvyr, *nvyr, *druh, *mj, *uj;
        int dph;
        const char *prodej;
        double koeficient;
    };
    // The discounts keep their value in the sale price: -5 is a percentage for kind "%" and -100
    // an amount for kind "K". The column cena2 is -10 for each item, which takes a price of 200
    // down to 180 in price group 2.
    for (const Cenik &c : {Cenik{"ZBOZI1", "Prkno", "S", "ks", "", 21, "200", 0},
                           Cenik{"ZBOZI2", "Trám", "S", "ks", "", 21, "300", 0},
                           Cenik{"ZBOZI3", "Lať", "S", "ks", "", 21, "40", 0},
                           Cenik{"SLUZBA", "Doprava", "V", "hod", "", 21, "50", 0},
                           Cenik{"SLEVAP", "Sleva procentem", "%", "ks", "", 21, "-5", 0},
                           Cenik{"SLEVAK", "Sleva částkou", "K", "ks", "", 21, "-100", 0},
                           Cenik{"DPHPOL", "Montáž s DPH", "V", "ks", "dph", 21, "0", 0.17355}})
        Sql::exec(db,
                  u"insert into cenik (cvyr, nvyr, skupina, druh, mj, uj, dph, kc_prodej, cena2, koeficient) "
                  "values (?, ?, 'V', ?, ?, ?, ?, ?, -10, ?)"_s,
                  {QString::fromLatin1(c.cvyr), QString::fromUtf8(c.nvyr), QString::fromLatin1(c.druh),
                   QString::fromLatin1(c.mj), QString::fromLatin1(c.uj), c.dph,
                   Money::fromDecimalText(QString::fromLatin1(c.prodej))->toSql(), c.koeficient});
    // The card is consistent: 5 pieces at 150.55 make 752.75. Its average differs from the list
    // price of 200, so a test can tell which of the two was used.
    Sql::exec(db,
              u"insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, cena, kc_sklad) "
              "values (?, 'ZBOZI1', 1, 5, 150.55, 752.75)"_s,
              {Sklad});
    // A card with nothing on it, as against ZBOZI3, which has no card at all. Both have to raise
    // the stock question.
    Sql::exec(db,
              u"insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, cena, kc_sklad) "
              "values (?, 'ZBOZI2', 1, 0, 280, 0)"_s,
              {Sklad});
    // Note 7 has a title between # signs, a padded line and a further line. A text line made from
    // it takes the second line, trimmed, as its description, which linePlacement checks.
    Sql::exec(db, u"insert into poznamky (typ, kod, obsah) values ('T', 7, ?)"_s,
              {u"#Montáž#\n  Montáž na místě stavby  \nDruhý řádek"_s});
    setParameter(u"UCET_ZASOB"_s, u"1"_s);
}

// The current centre starts away from the line's warehouse, so a window that fails to switch to
// it, or to switch back, gives a different number.
void TestFak20D::init()
{
    setParameter(u"NABIDKA"_s, u"C"_s);
    Relace().AktualniStredisko = Centrala;
}

// Cases start from a line that would pass and spoil one thing, so the message expected can be tied
// to that one field.
void TestFak20D::checks_data()
{
    QTest::addColumn<std::vector<TFakturaPolozka>>("radky");
    QTest::addColumn<QString>("typs");
    QTest::addColumn<Zmena>("zmen");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("pole");
    const std::vector<TFakturaPolozka> bezRadku;
    QTest::newRow("code removed") << bezRadku << QString() << Zmena([](TQZ_F_FAK20D &o) {
        sluzba(o);
        o.EditCVYR->clear();
    }) << u"Zadejte označení!"_s << u"cvyr"_s;
    // The code is changed without the leaving handler, so the description and price of SLUZBA are
    // still in the window and the save itself has to look the code up again.
    QTest::newRow("code changed to none") << bezRadku << QString() << Zmena([](TQZ_F_FAK20D &o) {
        sluzba(o);
        o.EditCVYR->setText(u"NENI"_s);
    }) << u"Zadané označení neexistuje!"_s << u"cvyr"_s;
    QTest::newRow("no description") << bezRadku << QString() << Zmena([](TQZ_F_FAK20D &o) {
        sluzba(o);
        o.EditNVYR->clear();
    }) << u"Zadejte popis!"_s << u"nvyr"_s;
    QTest::newRow("unknown unit") << bezRadku << QString() << Zmena([](TQZ_F_FAK20D &o) {
        sluzba(o);
        o.EditMJ->setText(u"xx"_s);
    }) << u"Zadejte platnou měrnou jednotku!"_s
                                  << u"mj"_s;
    QTest::newRow("unknown accounting unit") << bezRadku << QString() << Zmena([](TQZ_F_FAK20D &o) {
        sluzba(o);
        o.EditUJ->setText(u"yy"_s);
    }) << u"Zadejte platnou účetní jednotku!"_s
                                             << u"uj"_s;
    // Without a code the line is a free one and its values are typed by hand. The rate 13 is
    // refused here on movement 51; the same rate is accepted on movement 52 in savedLines.
    QTest::newRow("free line at an unknown rate") << bezRadku << QString() << Zmena([](TQZ_F_FAK20D &o) {
        o.EditNVYR->setText(u"Volný řádek"_s);
        o.EditMJ->setText(u"ks"_s);
        o.EditDPH->setValue(Money::fromWhole(13));
        o.EditMNOZ->setValue(Money::fromWhole(1));
        o.EditCENA->setValue(Money::fromWhole(10));
    }) << u"Zadejte platnou daň!"_s << u"dph"_s;
    // The code alone leaves the quantity at zero, because filling from the price list does not
    // supply one for a service.
    QTest::newRow("no quantity") << bezRadku << QString()
                                 << Zmena([](TQZ_F_FAK20D &o) { kod(o, u"SLUZBA"_s); })
                                 << u"Zadejte množství!"_s << u"mnoz"_s;
    // An empty price makes the amount empty too, and it is the amount that is reported and gets
    // the focus, not the price.
    QTest::newRow("no amount") << bezRadku << QString() << Zmena([](TQZ_F_FAK20D &o) {
        sluzba(o);
        o.EditCENA->clear();
    }) << u"Zadejte částku celkem!"_s
                               << u"castka"_s;
    QTest::newRow("negative price") << bezRadku << QString() << Zmena([](TQZ_F_FAK20D &o) {
        sluzba(o);
        o.EditCENA->setValue(Money::fromWhole(-10));
    }) << u"Zadejte kladnou cenu!"_s << u"cena"_s;
    // The existing discount is a percentage and the new one a sum of money. They still collide,
    // since what counts is the VAT rate they share and not their kind.
    QTest::newRow("second discount at 21 %")
        << std::vector<TFakturaPolozka>{line(1, u"S"_s, 21, 100), line(2, u"%"_s, 21, -5)} << QString()
        << Zmena([](TQZ_F_FAK20D &o) { kod(o, u"SLEVAK"_s); }) << u"Sleva pro zadanou daň již existuje!"_s
        << u"cvyr"_s;
    // There are no rows here, so the header's typs "P" alone is enough to refuse a discount line.
    QTest::newRow("discount beside the header's")
        << bezRadku << u"P"_s << Zmena([](TQZ_F_FAK20D &o) { kod(o, u"SLEVAP"_s); })
        << u"Již je zadaná sleva ze zkázky nebo partnera!"_s << u"cvyr"_s;
    // 99 999 999,99 × 99 999 999,999 once wrapped round to -922 337 203 685 477,58:
    // a computation beyond the field fails and gives no amount.
    QTest::newRow("amount beyond its field") << bezRadku << QString() << Zmena([](TQZ_F_FAK20D &o) {
        sluzba(o);
        o.EditMNOZ->setNumber(99999999.999);
        o.EditCENA->setValue(*Money::fromDecimalText(u"99999999.99"_s));
    }) << u"Zadejte částku celkem!"_s << u"castka"_s;
    // The code fills in a valid account, which is then overwritten with one missing from cis04.
    QTest::newRow("unknown stock account") << bezRadku << QString() << Zmena([](TQZ_F_FAK20D &o) {
        kod(o, u"ZBOZI1"_s);
        o.EditMNOZ->setValue(Money::fromWhole(1));
        o.EditUCET_ZASOB->setAsInteger(9);
    }) << u"Zadejte platný účet zásob!"_s << u"ucet"_s;
}

// A refused save must report in the status bar, put the focus on the field at fault and leave the
// invoice as it was, without opening a message box.
void TestFak20D::checks()
{
    QFETCH(std::vector<TFakturaPolozka>, radky);
    QFETCH(QString, typs);
    QFETCH(Zmena, zmen);
    QFETCH(QString, zprava);
    QFETCH(QString, pole);
    ScriptedMessages zpravy;
    Polozka p(radky);
    p.zadani->VetaHlavicka.typs = typs;
    TQZ_F_FAK20D &okno = p.ukaz(AkceNew);
    zmen(okno);
    okno.UlozVetu();
    // Data rows are built before any window exists, so they name the field by a short text that is
    // turned into the widget here.
    const QHash<QString, QWidget *> pole_ = {
        {u"cvyr"_s, okno.EditCVYR}, {u"nvyr"_s, okno.EditNVYR},        {u"mj"_s, okno.EditMJ},
        {u"uj"_s, okno.EditUJ},     {u"dph"_s, okno.EditDPH},          {u"mnoz"_s, okno.EditMNOZ},
        {u"cena"_s, okno.EditCENA}, {u"castka"_s, okno.EditCENA_CELK}, {u"ucet"_s, okno.EditUCET_ZASOB}};
    QCOMPARE(okno.StatusBar->TextChyba(), zprava);
    QVERIFY(okno.StatusBar->JeChyba());
    QCOMPARE(okno.focusWidget(), pole_.value(pole));
    // Navrat stays 0 as long as nothing has been saved; savedLines expects 1 after a successful
    // save.
    QCOMPARE(okno.Navrat, 0);
    QCOMPARE(p.zadani->MemoryData.radky.size(), radky.size());
    QVERIFY(zpravy.shown().isEmpty());
}

// Money::fromRaw counts in ten-thousandths, so 333300 is 33.33 and 999900 is 99.99.
void TestFak20D::savedLines_data()
{
    QTest::addColumn<std::vector<TFakturaPolozka>>("radky");
    QTest::addColumn<int>("pohyb");
    QTest::addColumn<Zmena>("zmen");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<Money>("cena");
    QTest::addColumn<Money>("castka");
    const std::vector<TFakturaPolozka> bezRadku;
    // A negative quantity is accepted even though a negative price is not: -2 at 200 gives -400.
    QTest::newRow("return of goods") << bezRadku << 51 << Zmena([](TQZ_F_FAK20D &o) {
        kod(o, u"ZBOZI1"_s);
        o.EditMNOZ->setValue(Money::fromWhole(-2));
    }) << u"S"_s << -2.0 << Money::fromWhole(200)
                                     << Money::fromWhole(-400);
    // The price is worked back from the amount and rounded, 100 / 3 = 33.33, and the saved amount
    // then follows the rounded price: 3 × 33.33 = 99.99, not the 100 that was typed.
    QTest::newRow("amount 100 for 3") << bezRadku << 51 << Zmena([](TQZ_F_FAK20D &o) {
        sluzba(o);
        o.EditMNOZ->setValue(Money::fromWhole(3));
        o.EditCENA_CELK->setValue(Money::fromWhole(100));
        o.PrepocitejCenu();
        QCOMPARE(o.EditCENA->value(), Money::fromRaw(333300));
    }) << u"V"_s << 3.0 << Money::fromRaw(333300)
                                      << Money::fromRaw(999900);
    // On a delivery note the rate field is closed to the user, as fieldStates shows, but the test
    // can still set it. The line has no code, so its kind stays empty.
    QTest::newRow("free line with its own rate on a delivery note")
        << bezRadku << 52 << Zmena([](TQZ_F_FAK20D &o) {
               o.EditNVYR->setText(u"Volný řádek"_s);
               o.EditMJ->setText(u"ks"_s);
               o.EditDPH->setValue(Money::fromWhole(13));
               o.EditMNOZ->setValue(Money::fromWhole(2));
               o.EditCENA->setValue(Money::fromWhole(10));
           })
        << QString() << 2.0 << Money::fromWhole(10) << Money::fromWhole(20);
    // Just the lines at the discount's own rate count: 100 + 300 = 400 at 21 %, and 5 % of that is
    // -20. The 200 at 12 % is left out. The percentage is stored as the quantity and the price
    // stays empty.
    QTest::newRow("percent discount of the 21 % lines")
        << std::vector<TFakturaPolozka>{line(1, u"S"_s, 21, 100), line(2, u"V"_s, 21, 300),
                                        line(3, u"S"_s, 12, 200)}
        << 51 << Zmena([](TQZ_F_FAK20D &o) { kod(o, u"SLEVAP"_s); }) << u"%"_s << -5.0 << Money()
        << Money::fromWhole(-20);
    // The discount already present is at 12 % and SLEVAK is at 21 %, so the two don't collide. The
    // amount comes straight from the price list, with quantity and price left at zero.
    QTest::newRow("money discount of another rate")
        << std::vector<TFakturaPolozka>{line(1, u"S"_s, 12, 300), line(2, u"%"_s, 12, -5)} << 51
        << Zmena([](TQZ_F_FAK20D &o) { kod(o, u"SLEVAK"_s); }) << u"K"_s << 0.0 << Money()
        << Money::fromWhole(-100);
}

void TestFak20D::savedLines()
{
    QFETCH(std::vector<TFakturaPolozka>, radky);
    QFETCH(int, pohyb);
    QFETCH(Zmena, zmen);
    QFETCH(QString, druh);
    QFETCH(double, mnoz);
    QFETCH(Money, cena);
    QFETCH(Money, castka);
    ScriptedMessages zpravy;
    // The last row is made current so that the new line is appended and can be read with back().
    // With no rows the index is -1.
    Polozka p(radky, std::ssize(radky) - 1);
    p.zadani->VetaHlavicka.pohyb = pohyb;
    TQZ_F_FAK20D &okno = p.ukaz(AkceNew);
    zmen(okno);
    okno.UlozVetu();
    QCOMPARE(okno.StatusBar->TextChyba(), QString());
    QCOMPARE(okno.Navrat, 1);
    QVERIFY(zpravy.shown().isEmpty());
    const TFakturaPolozka &ulozena = p.zadani->MemoryData.radky.back();
    // The new number continues from the counter set up in Polozka, one above the number of rows
    // there were.
    QCOMPARE(ulozena.PORADI, static_cast<int>(radky.size()) + 1);
    QCOMPARE(ulozena.DRUH, druh);
    QCOMPARE(ulozena.MNOZ, mnoz);
    QCOMPARE(ulozena.CENA, cena);
    QCOMPARE(ulozena.CENA_CELK, castka);
    QCOMPARE(ulozena.stredisko, Sklad);
    QCOMPARE(p.zadani->vol_Stav, FakturaZadana);
}

// The question depends on there being no stock at all. Selling 10 when 5 are left raises none, so
// the scripted No is never used and the line is saved.
void TestFak20D::stockQuestion_data()
{
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<int>("mnoz");
    QTest::addColumn<QMessageBox::StandardButton>("odpoved");
    QTest::addColumn<bool>("otazka");
    QTest::addColumn<bool>("ulozena");
    QTest::newRow("no card, No") << u"ZBOZI3"_s << 1 << QMessageBox::No << true << false;
    QTest::newRow("empty card, No") << u"ZBOZI2"_s << 1 << QMessageBox::No << true << false;
    QTest::newRow("empty card, Yes") << u"ZBOZI2"_s << 1 << QMessageBox::Yes << true << true;
    QTest::newRow("less in stock than sold") << u"ZBOZI1"_s << 10 << QMessageBox::No << false << true;
}

void TestFak20D::stockQuestion()
{
    QFETCH(QString, cvyr);
    QFETCH(int, mnoz);
    QFETCH(QMessageBox::StandardButton, odpoved);
    QFETCH(bool, otazka);
    QFETCH(bool, ulozena);
    ScriptedMessages zpravy;
    // The answer has to be queued before the save, which asks its question while UlozVetu is still
    // running.
    zpravy.answer(odpoved);
    Polozka p;
    TQZ_F_FAK20D &okno = p.ukaz(AkceNew);
    kod(okno, cvyr);
    okno.EditMNOZ->setValue(Money::fromWhole(mnoz));
    okno.UlozVetu();
    QCOMPARE(zpravy.shown().size(), otazka ? 1 : 0);
    if (otazka) {
        QCOMPARE(zpravy.shown().front().text, u"Položka není skladem, přesto pokračovat?"_s);
        QCOMPARE(zpravy.shown().front().caption, u"Upozornění"_s);
        QCOMPARE(zpravy.shown().front().defaultButton, QMessageBox::No);
    }
    QCOMPARE(p.zadani->MemoryData.radky.size(), ulozena ? 1u : 0u);
    // Answering No is a choice and not an error: the status bar stays clear and the focus returns
    // to the code, so that another item can be picked.
    QCOMPARE(okno.StatusBar->JeChyba(), false);
    if (!ulozena)
        QCOMPARE(okno.focusWidget(), okno.EditCVYR);
}

// With typs "S" the header's sleva is read as the number of a price group and not as a percentage.
void TestFak20D::fillFromPriceList_data()
{
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<QString>("typs");
    QTest::addColumn<double>("sleva");
    QTest::addColumn<bool>("sDph");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<Money>("cena");
    QTest::addColumn<Money>("castka");
    QTest::addColumn<QString>("editovatelne"); // quantity, price, amount, account, advance invoice
    QTest::newRow("goods with VAT") << u"ZBOZI1"_s << QString() << 0.0 << true << u"S"_s << 0.0
                                    << Money::fromWhole(200) << Money() << u"mnoz cena castka ucet"_s;
    // Group 2 applies the -10 of cena2 as a percentage: 200 less 10 % is 180. Group 7 in the next
    // case has no price, so the list price of 200 remains.
    QTest::newRow("price group 2") << u"ZBOZI1"_s << u"S"_s << 2.0 << true << u"S"_s << 0.0
                                   << Money::fromWhole(180) << Money() << u"mnoz cena castka ucet"_s;
    QTest::newRow("price group 7 missing") << u"ZBOZI1"_s << u"S"_s << 7.0 << true << u"S"_s << 0.0
                                           << Money::fromWhole(200) << Money() << u"mnoz cena castka ucet"_s;
    // Without VAT, goods take the average of their stock card, 150.55, in place of the list price
    // of 200. The service after it has no card and keeps its 50.
    QTest::newRow("goods without VAT at the average")
        << u"ZBOZI1"_s << QString() << 0.0 << false << u"S"_s << 0.0 << Money::fromRaw(1505500) << Money()
        << u"mnoz cena castka ucet"_s;
    QTest::newRow("service without VAT") << u"SLUZBA"_s << QString() << 0.0 << false << u"V"_s << 0.0
                                         << Money::fromWhole(50) << Money() << u"mnoz cena castka"_s;
    // Each kind of discount opens just the field that holds its value: the percentage in the
    // quantity, or the sum of money in the amount.
    QTest::newRow("percent discount")
        << u"SLEVAP"_s << QString() << 0.0 << true << u"%"_s << -5.0 << Money() << Money() << u"mnoz"_s;
    QTest::newRow("money discount") << u"SLEVAK"_s << QString() << 0.0 << true << u"K"_s << 0.0 << Money()
                                    << Money::fromWhole(-100) << u"castka"_s;
    // An unknown code is not an error at this point. The line becomes a free one, and the advance
    // invoice field opens.
    QTest::newRow("no such item: free line") << u"NENI"_s << QString() << 0.0 << true << QString() << 0.0
                                             << Money() << Money() << u"mnoz cena castka zcisfa"_s;
}

void TestFak20D::fillFromPriceList()
{
    QFETCH(QString, cvyr);
    QFETCH(QString, typs);
    QFETCH(double, sleva);
    QFETCH(bool, sDph);
    QFETCH(QString, druh);
    QFETCH(double, mnoz);
    QFETCH(Money, cena);
    QFETCH(Money, castka);
    QFETCH(QString, editovatelne);
    Polozka p;
    p.zadani->VetaHlavicka.typs = typs;
    p.zadani->VetaHlavicka.sleva = sleva;
    p.zadani->VetaHlavicka.cena_s_dph = sDph;
    TQZ_F_FAK20D &okno = p.ukaz(AkceNew);
    // Leftovers of an earlier line are replaced.
    okno.EditZCISFA->setAsInteger(77);
    okno.EditMNOZ->setValue(Money::fromWhole(9));
    kod(okno, cvyr);
    QCOMPARE(okno.Veta.druh, druh);
    QCOMPARE(okno.EditMNOZ->value().toDouble(), mnoz);
    QCOMPARE(okno.EditCENA->value(), cena);
    QCOMPARE(okno.EditCENA_CELK->value(), castka);
    QCOMPARE(okno.EditZCISFA->asInteger(), 0);
    QCOMPARE(okno.EditUCET_ZASOB->asInteger(), druh == u"S"_s ? 1 : 0);
    // The order of these pairs sets the order of the names in the joined text, so it must match
    // the order used in the data rows.
    const std::pair<QString, TWqEdit *> pole[] = {{u"mnoz"_s, okno.EditMNOZ},
                                                  {u"cena"_s, okno.EditCENA},
                                                  {u"castka"_s, okno.EditCENA_CELK},
                                                  {u"ucet"_s, okno.EditUCET_ZASOB},
                                                  {u"zcisfa"_s, okno.EditZCISFA}};
    QStringList zapisovatelna;
    for (const auto &[nazev, edit] : pole)
        if (!edit->Cteni())
            zapisovatelna << nazev;
    QCOMPARE(zapisovatelna.join(u' '), editovatelne);
    // The stock state is the card of the line's warehouse.
    QCOMPARE(okno.EditSMNOZ->text(), cvyr == u"ZBOZI1"_s ? u"5,000"_s : QString());
}

// The kind is the one of the existing row 1. It matters for a change or a detail; the rows for a
// new line leave it empty.
void TestFak20D::fieldStates_data()
{
    QTest::addColumn<int>("akce");
    QTest::addColumn<int>("pohyb");
    QTest::addColumn<QString>("nabidka");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("editovatelne");
    QTest::addColumn<QString>("fokus");
    // Offering from stock opens the warehouse field, and the invoice opens the VAT rate. Both are
    // closed in the next case, which offers from the price list on a delivery note.
    QTest::newRow("new from stock on an invoice")
        << int(AkceNew) << 51 << u"S"_s << QString() << u"Položka faktury - nová"_s
        << u"sklad cvyr nvyr mj uj dph mnoz cena castka zcisfa"_s << u"cvyr"_s;
    QTest::newRow("new from the price list on a delivery note")
        << int(AkceNew) << 52 << u"C"_s << QString() << u"Položka faktury - nová"_s
        << u"cvyr nvyr mj uj mnoz cena castka zcisfa"_s << u"cvyr"_s;
    // What identifies the item, its code, units and rate, is fixed once the line exists, so the
    // focus starts at the quantity.
    QTest::newRow("change of goods") << int(AkceUpdate) << 51 << u"S"_s << u"S"_s
                                     << u"Položka faktury - oprava"_s << u"nvyr mnoz cena castka ucet"_s
                                     << u"mnoz"_s;
    QTest::newRow("change of a money discount")
        << int(AkceUpdate) << 51 << u"C"_s << u"K"_s << u"Položka faktury - oprava"_s << u"nvyr castka"_s
        << u"castka"_s;
    // The empty focus name means that the focus is not compared for this case.
    QTest::newRow("change of a text line") << int(AkceUpdate) << 51 << u"C"_s << u"T"_s
                                           << u"Položka faktury - oprava"_s << u"nvyr"_s << QString();
    QTest::newRow("detail") << int(AkceDetail) << 51 << u"S"_s << u"S"_s << u"Položka faktury - detail"_s
                            << QString() << u"zpet"_s;
}

void TestFak20D::fieldStates()
{
    QFETCH(int, akce);
    QFETCH(int, pohyb);
    QFETCH(QString, nabidka);
    QFETCH(QString, druh);
    QFETCH(QString, titulek);
    QFETCH(QString, editovatelne);
    QFETCH(QString, fokus);
    // Must come before the window is made, since the window reads NABIDKA in its construction.
    setParameter(u"NABIDKA"_s, nabidka);
    Polozka p({line(1, druh, 21, 100)});
    p.zadani->VetaHlavicka.pohyb = pohyb;
    TQZ_F_FAK20D &okno = p.ukaz(static_cast<TTypAkce>(akce));
    QCOMPARE(okno.windowTitle(), titulek);
    const std::pair<QString, TWqEdit *> pole[] = {
        {u"sklad"_s, okno.EDITSTREDISKO}, {u"cvyr"_s, okno.EditCVYR},     {u"nvyr"_s, okno.EditNVYR},
        {u"mj"_s, okno.EditMJ},           {u"uj"_s, okno.EditUJ},         {u"dph"_s, okno.EditDPH},
        {u"mnoz"_s, okno.EditMNOZ},       {u"cena"_s, okno.EditCENA},     {u"castka"_s, okno.EditCENA_CELK},
        {u"ucet"_s, okno.EditUCET_ZASOB}, {u"zcisfa"_s, okno.EditZCISFA}, {u"dodak"_s, okno.EditPDodak}};
    QStringList zapisovatelna;
    for (const auto &[nazev, edit] : pole)
        if (!edit->Cteni())
            zapisovatelna << nazev;
    // The delivery note and the note go with the quantity.
    QCOMPARE(zapisovatelna.contains(u"dodak"_s), zapisovatelna.contains(u"mnoz"_s) && druh != u"%"_s);
    // Taken out after its own comparison, so the expected lists don't have to name it.
    zapisovatelna.removeAll(u"dodak"_s);
    QCOMPARE(zapisovatelna.join(u' '), editovatelne);
    QCOMPARE(okno.ButtonUloz->isEnabled(), akce != AkceDetail);
    QCOMPARE(okno.ButtonKalkulacka->isEnabled(), akce != AkceDetail);
    // No accounting unit: the calculator is out of the tab order.
    QCOMPARE(okno.ButtonKalkulacka->focusPolicy(), Qt::NoFocus);
    const QHash<QString, QWidget *> fokusy = {{u"cvyr"_s, okno.EditCVYR},
                                              {u"mnoz"_s, okno.EditMNOZ},
                                              {u"castka"_s, okno.EditCENA_CELK},
                                              {u"zpet"_s, okno.ButtonZpet}};
    if (!fokus.isEmpty())
        QCOMPARE(okno.focusWidget(), fokusy.value(fokus));
    // The warehouse and its name are shown even where the field can't be edited.
    QCOMPARE(okno.EDITSTREDISKO->asInteger(), Sklad);
    QCOMPARE(okno.EditSTREDISKO_N->text(), u"Sklad prodejny"_s);
}

void TestFak20D::linePlacement_data()
{
    QTest::addColumn<int>("akce");
    QTest::addColumn<int>("aktualni");
    QTest::addColumn<Zmena>("zmen");
    QTest::addColumn<QList<int>>("poradi");
    QTest::addColumn<int>("klic");
    QTest::addColumn<QString>("popis");
    QTest::addColumn<QString>("druh");
    // A description of the form #7# stands for note 7, and the saved line carries the text of that
    // note with kind "T".
    const Zmena text = [](TQZ_F_FAK20D &o) { o.EditNVYR->setText(u"#7#"_s); };
    QTest::newRow("text line before the current row")
        << int(AkceNew) << 1 << text << QList<int>{1, 4, 2, 3} << 4 << u"Montáž na místě stavby"_s << u"T"_s;
    QTest::newRow("goods after the current row")
        << int(AkceNew) << 1 << Zmena(sluzba) << QList<int>{1, 2, 4, 3} << 4 << u"Doprava"_s << u"V"_s;
    QTest::newRow("goods appended after the last row")
        << int(AkceNew) << 2 << Zmena(sluzba) << QList<int>{1, 2, 3, 4} << 4 << u"Doprava"_s << u"V"_s;
    QTest::newRow("change rewrites its row") << int(AkceUpdate) << 1 << Zmena([](TQZ_F_FAK20D &o) {
        o.EditNVYR->setText(u"Opraveno"_s);
        o.EditMNOZ->setValue(Money::fromWhole(2));
    }) << QList<int>{1, 2, 3} << 2 << u"Opraveno"_s
                                             << u"S"_s;
}

void TestFak20D::linePlacement()
{
    QFETCH(int, akce);
    QFETCH(int, aktualni);
    QFETCH(Zmena, zmen);
    QFETCH(QList<int>, poradi);
    QFETCH(int, klic);
    QFETCH(QString, popis);
    QFETCH(QString, druh);
    ScriptedMessages zpravy;
    Polozka p({line(1, u"S"_s, 21, 100), line(2, u"S"_s, 21, 100), line(3, u"V"_s, 21, 100)}, aktualni);
    // Set back to empty although there are rows, so that the later check proves the save itself
    // changes the state.
    p.zadani->vol_Stav = FakturaPrazdna;
    TQZ_F_FAK20D &okno = p.ukaz(static_cast<TTypAkce>(akce));
    zmen(okno);
    okno.UlozVetu();
    QCOMPARE(okno.StatusBar->TextChyba(), QString());
    // The global qualifier is needed because the fetched local variable poradi hides the function
    // of that name.
    QCOMPARE(::poradi(p.zadani->MemoryData), poradi);
    QCOMPARE(p.zadani->Klic.poradi, klic);
    QCOMPARE(p.zadani->vol_Pocitadlo, akce == AkceNew ? 4 : 3);
    QCOMPARE(p.zadani->vol_Stav, FakturaZadana);
    // The row is looked up by its number, since its place in the vector differs from case to case.
    const TFakturaPolozka &radek =
        p.zadani->MemoryData.radky[static_cast<size_t>(p.zadani->MemoryData.najdi(klic))];
    QCOMPARE(radek.NVYR, popis);
    // A change closes the window once saved. The new quantity of 2 at the unchanged price of 100
    // gives the amount 200.
    if (akce == AkceUpdate) {
        QCOMPARE(radek.MNOZ, 2.0);
        QCOMPARE(radek.CENA_CELK, Money::fromWhole(200));
        QVERIFY(!okno.isVisible());
    } else {
        // A new line leaves the window open for the next one.
        QVERIFY(okno.isVisible());
        QCOMPARE(okno.EditNVYR->text(), QString());
    }
    QCOMPARE(radek.DRUH, druh);
}

// With Ctrl the typed text reaches the picker with a leading %, so it is searched for anywhere in
// the description.
void TestFak20D::newLineOffersSearchText_data()
{
    QTest::addColumn<bool>("podleNazvu");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("hledano");
    QTest::addColumn<QString>("kod");
    QTest::newRow("code") << false << false << u"ZB"_s << u"CVYR"_s;
    QTest::newRow("description") << true << false << u"Prk"_s << u"NVYR"_s;
    QTest::newRow("description anywhere") << true << true << u"%Prk"_s << u"NVYR"_s;
}

void TestFak20D::newLineOffersSearchText()
{
    QFETCH(bool, podleNazvu);
    QFETCH(bool, ctrl);
    QFETCH(QString, hledano);
    QFETCH(QString, kod);
    setParameter(u"NABIDKA"_s, u"S"_s);
    VstupyFrame::Vybery::PredvolbaSkladu predvolba;
    int strediskoVyberu = 0;
    // Stands in for the stock picker: it records what it was asked and returns ZBOZI1 on account
    // 2. It captures local variables by reference, so it must not stay registered after this
    // function.
    VstupyFrame::Vybery::Sklad.registruj([&](const VstupyFrame::Vybery::PredvolbaSkladu &p) {
        predvolba = p;
        strediskoVyberu = Relace().AktualniStredisko;
        return VstupyFrame::Vybery::VysledekSkladu{u"ZBOZI1"_s, 2};
    });
    ScriptedMessages zpravy;
    Polozka p;
    TQZ_F_FAK20D &okno = p.ukaz(AkceNew);
    TWqEdit *pole = podleNazvu ? okno.EditNVYR : okno.EditCVYR;
    const QString napsano = podleNazvu ? u"Prk"_s : u"ZB"_s;
    pole->setText(napsano);
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_F1, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    // Cleared straight after the key press and before the first comparison, since a failing
    // comparison returns at once and would leave the picker pointing at dead variables.
    VstupyFrame::Vybery::Sklad.registruj({});
    QCOMPARE(predvolba.Kod, kod);
    QCOMPARE(podleNazvu ? predvolba.EditNVYR : predvolba.EditCVYR, hledano);
    // The picker keeps to the current centre, which is the line's warehouse.
    QCOMPARE(predvolba.Vyber, QString());
    QCOMPARE(strediskoVyberu, Sklad);
    QCOMPARE(okno.EditCVYR->text(), u"ZBOZI1"_s);
    QCOMPARE(okno.EditUCET_ZASOB->asInteger(), 2);
    // A search from the description fills the line as soon as the item is picked. A search from
    // the code fills it when the code is left, so that step is made here.
    if (!podleNazvu)
        okno.OdchodKod();
    QCOMPARE(okno.EditNVYR->text(), u"Prkno"_s);
    okno.EditMNOZ->setValue(Money::fromWhole(1));
    zpravy.answer(QMessageBox::Yes); // no card on account 2
    okno.UlozVetu();
    QCOMPARE(okno.StatusBar->TextChyba(), QString());
    QCOMPARE(p.zadani->MemoryData.radky.size(), 1u);
    QCOMPARE(p.zadani->MemoryData.radky.front().UCET_ZASOB, 2);
    QVERIFY(okno.isVisible());
    QCOMPARE(okno.Navrat, 1);
    // The saved line is gone and the text typed for the search, without the %, is back in the
    // field it was typed in. The other field stays empty, and zmena is 0 because an offered text
    // doesn't count as a change.
    QCOMPARE(okno.EditCVYR->text(), podleNazvu ? QString() : napsano);
    QCOMPARE(okno.EditNVYR->text(), podleNazvu ? napsano : QString());
    QCOMPARE(okno.focusWidget(), pole);
    QCOMPARE(okno.zmena, 0);
}

// A change works in the warehouse of its own line, 5002, and a new line in the warehouse of the
// invoice, 5001. The 0 of the last case means that the step inside the window never ran.
void TestFak20D::currentCentreRestored_data()
{
    QTest::addColumn<int>("akce");
    QTest::addColumn<QString>("konec");
    QTest::addColumn<int>("stredisko");
    QTest::addColumn<bool>("navrat");
    QTest::newRow("change saved") << int(AkceUpdate) << u"ulozit"_s << JinySklad << true;
    QTest::newRow("new line cancelled") << int(AkceNew) << u"zpet"_s << Sklad << false;
    QTest::newRow("new line saved, then closed") << int(AkceNew) << u"nova"_s << Sklad << true;
    QTest::newRow("error while loading") << int(AkceUpdate) << u"chyba"_s << 0 << false;
}

// Opens the window through PolozkaSpust and not through ukaz, so the current centre on entry is
// still the Centrala set by init.
void TestFak20D::currentCentreRestored()
{
    QFETCH(int, akce);
    QFETCH(QString, konec);
    QFETCH(int, stredisko);
    QFETCH(bool, navrat);
    ScriptedMessages zpravy;
    Polozka p({line(1, u"V"_s, 21, 100, JinySklad)});
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    if (konec == u"chyba"_s)
        Sql::exec(db, u"update cis00 set typ = 'X' where kod = 4"_s);
    int behem = 0;
    // The steps have to be set up before the window is started, because the call that opens it
    // does not return until it is closed.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *okno = jako<TQZ_F_FAK20D>(w);
        if (!okno)
            return;
        behem = Relace().AktualniStredisko;
        if (konec == u"ulozit"_s) {
            okno->EditMNOZ->setValue(Money::fromWhole(3));
            okno->AUloz->trigger();
        } else if (konec == u"nova"_s) {
            sluzba(*okno);
            okno->AUloz->trigger();
        }
        // A saved change has already closed the window. A saved new line leaves it open, and
        // rejecting it afterwards must still give the result true.
        if (okno->isVisible())
            okno->reject();
    }});
    const bool vysledek = VytvorFAK20D().PolozkaSpust(*p.zadani, static_cast<TTypAkce>(akce));
    // The table is put right before the comparisons, because one that fails returns at once and
    // would leave the later tests with a broken cis00.
    Sql::exec(db, u"update cis00 set typ = 'N' where kod = 4"_s);
    QCOMPARE(kroky.hotovo(), konec != u"chyba"_s);
    QCOMPARE(zpravy.shown().size(), konec == u"chyba"_s ? 1 : 0);
    QCOMPARE(vysledek, navrat);
    QCOMPARE(behem, stredisko);
    // Holds after a save, a cancel and a failed load alike: the caller gets back the centre it
    // had.
    QCOMPARE(Relace().AktualniStredisko, Centrala);
}

// The price with VAT is 121 and the coefficient 0.17355, so the VAT is 121 × 0.17355 = 20.99955,
// or 21.00 rounded, and 100 remains as the price for a quantity of 1.
void TestFak20D::calculatorVat()
{
    ScriptedMessages zpravy;
    Polozka p;
    TQZ_F_FAK20D &okno = p.ukaz(AkceNew);
    kod(okno, u"DPHPOL"_s);
    // DPHPOL has an accounting unit, so the calculator joins the tab order; fieldStates expects it
    // to be out of it for lines without one.
    QCOMPARE(okno.ButtonKalkulacka->focusPolicy(), Qt::StrongFocus);
    double koeficient = 0;
    ModalniKroky kroky({[&](QWidget *w) {
        auto *kalkulacka = jako<TQZ_F_SYS12>(w);
        if (!kalkulacka)
            return;
        kalkulacka->EditP->setText(u"121"_s);
        // Setting the text from code does not emit this signal, so it is sent by hand to make the
        // calculator take the new value.
        emit kalkulacka->EditP->editingFinished();
        koeficient = kalkulacka->EditK->text().replace(u',', u'.').toDouble();
        kalkulacka->BtnPrevzeti->click();
    }});
    // The click returns after the calculator has closed, which is why the step that fills it in
    // was prepared beforehand.
    okno.ButtonKalkulacka->click();
    QVERIFY(kroky.hotovo());
    QCOMPARE(koeficient, 0.17355);
    QCOMPARE(okno.EditMNOZ->value(), Money::fromWhole(1));
    QCOMPARE(okno.EditCENA->value(), Money::fromWhole(100));
    QCOMPARE(okno.EditCENA_CELK->value(), Money::fromWhole(100));
    QCOMPARE(okno.focusWidget(), okno.EditMNOZ);
    QVERIFY(zpravy.shown().isEmpty());
}

// The class with Q_OBJECT is declared in a source file, so its generated code has to be included
// here, after the declaration.
QTEST_MAIN(TestFak20D)
#include "tst_fak20d.moc"
