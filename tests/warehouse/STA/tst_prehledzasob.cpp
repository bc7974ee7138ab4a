/*
 * Checks the stock overview at two levels: the list query alone, read through a LazyTableModel,
 * and the window TQZ_F_STA01 on the same cards. Before each test init() puts a known set of items
 * and cards in the database, and the data functions pair a filter with the rows it must give. Both
 * levels name a row by one label, code@warehouse/account, so the expected texts look alike. The
 * program is also its own helper: started with --hold-card, it runs holdCard() instead of the
 * tests and keeps a row lock in a second session, which zruseniDrzeneKarty() needs on PostgreSQL.
 */
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/RowLock.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/settings/NastaveniOken.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/warehouse/STA/StockCardFixture.h"
#include "warehouse/STA/QZ_U_STA01.h"
#include "warehouse/STA/StockOverviewQuery.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;
using namespace StockCardFixture;

// Lets the filter be a column of test data, which QTest stores and fetches by its metatype.
Q_DECLARE_METATYPE(StockOverviewFilter)

// The stock overview: the list of each order, filter and state on a small
// set of cards, the filter inputs of the window, its settings and the
// deletion of an empty card.

namespace
{
// Written by zruseniDrzeneKarty() when it starts the helper and read by main(), so both sides must
// keep using this constant.
const QString HoldCard = u"--hold-card"_s;

// A card as the rows name it: code@warehouse/account.
QString stitek(const QVariant &cvyr, const QVariant &stredisko, const QVariant &ucet)
{
    // Numbers and texts both pass through QVariant, so a test can build the label from plain
    // values: "AB100", 1002 and 131 give AB100@1002/131, the same text as a row read from the
    // database.
    return cvyr.toString() + u'@' + stredisko.toString() + u'/' + ucet.toString();
}

// The cards the overview lists for the filter, in its order.
QStringList karty(const StockOverviewFilter &filtr)
{
    LazyTableModel model;
    // The query runs without a window, so a failure in seznam() points to the query and not to the
    // controls. The dialect comes from the open connection, which lets one expected list serve
    // whichever engine the tests run on.
    model.nastavDotaz(db(), stockOverviewQuery(filtr, Dialect::of(db()), u"Kč"_s));
    QStringList radky;
    for (int radek = 0; radek < model.rowCount(); ++radek)
        radky << stitek(model.hodnota(radek, u"cvyr"_s), model.hodnota(radek, u"stredisko"_s),
                        model.hodnota(radek, u"ucet_zasob"_s));
    return radky;
}

// Sets everything except lastMovementTo, which keeps the default of StockOverviewFilter; the row
// that needs a last day sets it on the returned value.
StockOverviewFilter filtr(StockSortOrder order, const QString &text = {}, const QString &ucet = {},
                          StockStateFilter stav = StockStateFilter::All, bool kdekoliv = false)
{
    StockOverviewFilter f;
    f.order = order;
    f.text = text;
    f.account = ucet;
    f.state = stav;
    f.anywhere = kdekoliv;
    return f;
}

// The position in the returned list is the row of the window's model. zruseni() relies on this
// when it turns the place of a label into a model index.
QStringList kodySeznamu(const TQZ_F_STA01 &okno)
{
    QStringList kody;
    for (int radek = 0; radek < okno.model().rowCount(); ++radek)
        kody << stitek(okno.model().hodnota(radek, u"cvyr"_s), okno.model().hodnota(radek, u"stredisko"_s),
                       okno.model().hodnota(radek, u"ucet_zasob"_s));
    return kody;
}

// The overview opened on all cards in the order of codes.
std::unique_ptr<TQZ_F_STA01> otevri()
{
    // A window comes up with the saved order and state, as nastaveni() shows, so both are set
    // explicitly here. The result can be null, which is why callers check it first.
    auto okno = otevriSeznam<TQZ_F_STA01>();
    if (okno) {
        okno->NastavFiltr(StockStateFilter::All);
        okno->NastavTrideni(StockSortOrder::Code);
    }
    return okno;
}

// The second process: holds the card's row lock in a session of its own
// until told "release".
int holdCard(const QStringList &arguments)
{
    ConnectionSettings settings = TestDatabase::serverSettings();
    // Arguments 2 and 3 are the database name and the card's id, after the program and the switch.
    // Only the name is replaced; the rest of the connection comes from TestDatabase in this
    // process too.
    settings.database = arguments.value(2);
    QSqlDatabase conn = openDatabase(settings, u"holder"_s);
    // The lock belongs to this local variable and is therefore held until the function returns,
    // through the whole wait below.
    auto lock = RowLock::tryLock(conn, Tab_sklad, arguments.value(3).toLongLong());
    // std::endl flushes as well. The parent waits for this word, and without the flush it could
    // stay in the buffer while this process already blocks on its input.
    std::cout << (lock ? "HELD" : "REFUSED") << std::endl;
    std::string line;
    // The loop also ends when the input is closed, so the helper does not go on waiting after a
    // parent that ended without sending "release".
    while (std::getline(std::cin, line) && line != "release") {
    }
    return 0;
}
} // namespace

// QTest runs the slots in the order declared here, feeds each test from the function of the same
// name with _data, and calls init() before every data row, not just before every function.
class TestPrehledZasob : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void seznam_data();
    void seznam();
    void textDoslova_data();
    void textDoslova();
    void filtrOznaceni();
    void hledaniKdekoliv();
    void nastaveni();
    void akceKarty();
    void zruseni_data();
    void zruseni();
    void zruseniDrzeneKarty();

private:
    // Lives as long as the test object, so all tests share one database. Its settings also give
    // the helper process the name of the database to open.
    TestDatabase m_database;
};

void TestPrehledZasob::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
}

void TestPrehledZasob::init()
{
    // Tests delete cards, add movements or put in cards of their own, so each data row starts by
    // emptying what the one before it left.
    vyprazdni();
    polozka(u"AB100"_s, u"Šroub M8"_s);
    polozka(u"AB200"_s, u"Matice M8"_s);
    // A supplier's item of the same code is not the card's item, nor is a
    // second own item of the code.
    polozka(u"AB200"_s, u"Dodavatelská matice"_s, u"D"_s);
    polozka(u"AB100"_s, u"Alfa, druhá položka kódu"_s);
    polozka(u"ABC"_s, u"Podložka šroubová"_s);
    polozka(u"XAB"_s, u"Hřebík"_s);
    polozka(u"CEP"_s, u"Čep"_s);
    // An invalid QTime next to a valid date gives midnight, so these cards carry a day with no
    // time of its own.
    const auto den = [](int mesic, int cislo) { return QDateTime(QDate(2026, mesic, cislo), QTime()); };
    // The arguments are warehouse, code, account, quantity, value and last movement. This is the
    // one card with a time of day, 14:30, which the row with the limit of 1 March depends on.
    karta(1001, u"AB100"_s, 112, 5, Money::fromWhole(500), QDateTime(QDate(2026, 3, 1), QTime(14, 30)));
    // Zero quantity with a small value left: listed as zero and as non-standard, and refused by
    // the deletion.
    karta(1002, u"AB100"_s, 131, 0, Money::fromRaw(100), den(5, 10));
    // A negative quantity counts as zero and as non-standard, but not as non-zero.
    karta(1001, u"AB200"_s, 112, -2, Money::fromWhole(-20), den(1, 15));
    // Five pieces without a value: non-zero and non-standard at once.
    karta(1001, u"ABC"_s, 132, 5, Money(), den(2, 1));
    karta(1002, u"XAB"_s, 112, 10, Money::fromWhole(100), den(6, 30));
    // The card of warehouse 0 has a code, an account and a quantity that other filters would
    // accept, so its absence from the lists comes from the warehouse alone.
    karta(0, u"AB100"_s, 112, 3, Money::fromWhole(30), den(4, 1));
    // ZZZ has a card but no item, so it appears in the orders by code, warehouse, date and
    // account-code and drops out of those by name.
    karta(1003, u"ZZZ"_s, 112, 1, Money::fromWhole(10), den(4, 2));
    karta(1002, u"XAB"_s, 211, 1, Money::fromWhole(10), den(7, 1));
    // Zero quantity and zero value, the one card that can be deleted as long as it has no
    // movement.
    karta(1003, u"CEP"_s, 131, 0, Money(), den(1, 1));
}

void TestPrehledZasob::seznam_data()
{
    // The expected lists are ordered, and the comparison checks the order of the rows as well as
    // their presence.
    QTest::addColumn<StockOverviewFilter>("f");
    QTest::addColumn<QStringList>("listed");
    using S = StockSortOrder;
    using F = StockStateFilter;
    QTest::newRow("code, all but warehouse 0")
        << filtr(S::Code)
        << QStringList{u"AB100@1001/112"_s, u"AB100@1002/131"_s, u"AB200@1001/112"_s, u"ABC@1001/132"_s,
                       u"CEP@1003/131"_s,   u"XAB@1002/112"_s,   u"XAB@1002/211"_s,   u"ZZZ@1003/112"_s};
    QTest::newRow("code AB: its start")
        << filtr(S::Code, u"AB"_s)
        << QStringList{u"AB100@1001/112"_s, u"AB100@1002/131"_s, u"AB200@1001/112"_s, u"ABC@1001/132"_s};
    QTest::newRow("code in small letters")
        << filtr(S::Code, u"ab1"_s) << QStringList{u"AB100@1001/112"_s, u"AB100@1002/131"_s};
    // The order is Čep, Hřebík twice, Matice, Podložka, Šroub twice. With the supplier's name
    // AB200 would stand right after Čep, and with the second own item AB100 would come first as
    // Alfa.
    QTest::newRow("name: Czech order, cards of own items only")
        << filtr(S::Name)
        << QStringList{u"CEP@1003/131"_s, u"XAB@1002/112"_s,   u"XAB@1002/211"_s,  u"AB200@1001/112"_s,
                       u"ABC@1001/132"_s, u"AB100@1001/112"_s, u"AB100@1002/131"_s};
    QTest::newRow("name šroub: its start, any case")
        << filtr(S::Name, u"šroub"_s) << QStringList{u"AB100@1001/112"_s, u"AB100@1002/131"_s};
    // ABC joins the two cards of AB100 because its name, Podložka šroubová, has the text inside;
    // it comes first since P sorts before Š.
    QTest::newRow("name ŠROUB anywhere")
        << filtr(S::Name, u"ŠROUB"_s, {}, F::All, true)
        << QStringList{u"ABC@1001/132"_s, u"AB100@1001/112"_s, u"AB100@1002/131"_s};
    QTest::newRow("warehouse") << filtr(S::Warehouse)
                               << QStringList{u"AB100@1001/112"_s, u"AB200@1001/112"_s, u"ABC@1001/132"_s,
                                              u"AB100@1002/131"_s, u"XAB@1002/112"_s,   u"XAB@1002/211"_s,
                                              u"CEP@1003/131"_s,   u"ZZZ@1003/112"_s};
    QTest::newRow("warehouse 1002") << filtr(S::Warehouse, u"1002"_s)
                                    << QStringList{u"AB100@1002/131"_s, u"XAB@1002/112"_s, u"XAB@1002/211"_s};
    QTest::newRow("warehouse 0 is never listed") << filtr(S::Warehouse, u"0"_s) << QStringList{};
    QTest::newRow("last movement, up to the default")
        << filtr(S::LastMovement)
        << QStringList{u"CEP@1003/131"_s, u"AB200@1001/112"_s, u"ABC@1001/132"_s, u"AB100@1001/112"_s,
                       u"ZZZ@1003/112"_s, u"AB100@1002/131"_s, u"XAB@1002/112"_s, u"XAB@1002/211"_s};
    // The limit is a day, while the card was moved at 14:30 on it. A comparison with midnight of 1
    // March would lose AB100@1001/112.
    StockOverviewFilter doBrezna = filtr(S::LastMovement);
    doBrezna.lastMovementTo = QDate(2026, 3, 1);
    QTest::newRow("last movement up to a day, that day's afternoon included")
        << doBrezna
        << QStringList{u"CEP@1003/131"_s, u"AB200@1001/112"_s, u"ABC@1001/132"_s, u"AB100@1001/112"_s};
    // The account sorts first and the code within it: four cards of 112, two of 131, then one each
    // of 132 and 211.
    QTest::newRow("account-code") << filtr(S::AccountCode)
                                  << QStringList{u"AB100@1001/112"_s, u"AB200@1001/112"_s, u"XAB@1002/112"_s,
                                                 u"ZZZ@1003/112"_s,   u"AB100@1002/131"_s, u"CEP@1003/131"_s,
                                                 u"ABC@1001/132"_s,   u"XAB@1002/211"_s};
    QTest::newRow("account 11: its start, not 211")
        << filtr(S::AccountCode, {}, u"11"_s)
        << QStringList{u"AB100@1001/112"_s, u"AB200@1001/112"_s, u"XAB@1002/112"_s, u"ZZZ@1003/112"_s};
    QTest::newRow("account 13 and code C")
        << filtr(S::AccountCode, u"C"_s, u"13"_s) << QStringList{u"CEP@1003/131"_s};
    QTest::newRow("account-name") << filtr(S::AccountName)
                                  << QStringList{u"XAB@1002/112"_s, u"AB200@1001/112"_s, u"AB100@1001/112"_s,
                                                 u"CEP@1003/131"_s, u"AB100@1002/131"_s, u"ABC@1001/132"_s,
                                                 u"XAB@1002/211"_s};
    QTest::newRow("account 11 and m8 anywhere in the name")
        << filtr(S::AccountName, u"m8"_s, u"11"_s, F::All, true)
        << QStringList{u"AB200@1001/112"_s, u"AB100@1001/112"_s};
    // Šroub M8 also has an m and stands on an account starting with 1, but not at the start of the
    // name, so only Matice M8 remains.
    QTest::newRow("account 1 and a name's start")
        << filtr(S::AccountName, u"m"_s, u"1"_s) << QStringList{u"AB200@1001/112"_s};
    // Non-zero means a quantity above zero. With the next row it splits the eight listed cards
    // into five and three, with none in both.
    QTest::newRow("non-zero state") << filtr(S::Code, {}, {}, F::NonZero)
                                    << QStringList{u"AB100@1001/112"_s, u"ABC@1001/132"_s, u"XAB@1002/112"_s,
                                                   u"XAB@1002/211"_s, u"ZZZ@1003/112"_s};
    QTest::newRow("zero state keeps negative quantities")
        << filtr(S::Code, {}, {}, F::Zero)
        << QStringList{u"AB100@1002/131"_s, u"AB200@1001/112"_s, u"CEP@1003/131"_s};
    // CEP is left out: zero pieces worth nothing is a normal state.
    QTest::newRow("non-standard: zero with value, negative, quantity without value")
        << filtr(S::Code, {}, {}, F::NonStandard)
        << QStringList{u"AB100@1002/131"_s, u"AB200@1001/112"_s, u"ABC@1001/132"_s};
    // Both cards of AB100 match the name, but the one in warehouse 1002 has no quantity.
    QTest::newRow("state with a filter text")
        << filtr(S::Name, u"šroub"_s, {}, F::NonZero) << QStringList{u"AB100@1001/112"_s};
}

void TestPrehledZasob::seznam()
{
    QFETCH(StockOverviewFilter, f);
    QFETCH(QStringList, listed);
    QCOMPARE(karty(f), listed);
}

void TestPrehledZasob::textDoslova_data()
{
    QTest::addColumn<StockOverviewFilter>("f");
    QTest::addColumn<QStringList>("listed");
    using S = StockSortOrder;
    // Taken as a LIKE wildcard, the percent sign would bring all seven codes, since each starts
    // with Q.
    QTest::newRow("code with %") << filtr(S::Code, u"Q%"_s) << QStringList{u"Q%1@1001/112"_s};
    // As a wildcard the underscore stands for one character, and every one of the seven codes has
    // a second character.
    QTest::newRow("code with _") << filtr(S::Code, u"Q_"_s) << QStringList{u"Q_1@1001/112"_s};
    QTest::newRow("code with apostrophe") << filtr(S::Code, u"Q'"_s) << QStringList{u"Q'1@1001/112"_s};
    QTest::newRow("code with backslash") << filtr(S::Code, u"Q\\"_s) << QStringList{u"Q\\1@1001/112"_s};
    // Here a wildcard would also find Lepidlo 1000 čisté, the item of Q11.
    QTest::newRow("name with %") << filtr(S::Name, u"Lepidlo 100%"_s) << QStringList{u"Q%1@1001/112"_s};
    QTest::newRow("name with _") << filtr(S::Name, u"Kabel_"_s) << QStringList{u"Q_1@1001/112"_s};
    QTest::newRow("name with apostrophes, anywhere")
        << filtr(S::Name, u"'bílá'"_s, {}, StockStateFilter::All, true) << QStringList{u"Q'1@1001/112"_s};
    // Pasted into the statement unquoted, this text would close the literal and make the condition
    // true for all cards. Compared as plain text it matches no name.
    QTest::newRow("quoted condition")
        << filtr(S::Name, u"x' or 'a'='a"_s, {}, StockStateFilter::All, true) << QStringList{};
    QTest::newRow("account-code with _")
        << filtr(S::AccountCode, u"Q_"_s, u"1"_s) << QStringList{u"Q_1@1001/112"_s};
    // The account input is compared literally too; as a wildcard it would list all seven cards.
    QTest::newRow("account with %") << filtr(S::AccountCode, {}, u"%"_s) << QStringList{};
    // A text that cannot be a warehouse number gives an empty list, neither an error nor the
    // unfiltered cards.
    QTest::newRow("warehouse that is no number") << filtr(S::Warehouse, u"1' or '1'='1"_s) << QStringList{};
}

void TestPrehledZasob::textDoslova()
{
    QFETCH(StockOverviewFilter, f);
    QFETCH(QStringList, listed);
    // The cards of init() are replaced, so that the seven below are the only candidates.
    vyprazdni();
    // Each of the first three special characters has a neighbour that a careless match would
    // confuse with it: Q%1 and Q11, Q_1 and QX1, Q'1 and Q1.
    const std::pair<QString, QString> polozky[] = {{u"Q%1"_s, u"Lepidlo 100% čisté"_s},
                                                   {u"Q11"_s, u"Lepidlo 1000 čisté"_s},
                                                   {u"Q_1"_s, u"Kabel_1"_s},
                                                   {u"QX1"_s, u"Kabelx1"_s},
                                                   {u"Q'1"_s, u"Barva 'bílá'"_s},
                                                   {u"Q1"_s, u"Barva bílá"_s},
                                                   {u"Q\\1"_s, u"Šňůra"_s}};
    for (const auto &[cvyr, nvyr] : polozky) {
        polozka(cvyr, nvyr);
        karta(1001, cvyr, 112, 1, Money::fromWhole(1));
    }
    QCOMPARE(karty(f), listed);
}

void TestPrehledZasob::filtrOznaceni()
{
    auto okno = otevri();
    QVERIFY(okno);
    okno->NastavTrideni(StockSortOrder::Code);
    QCOMPARE(okno->LabelFiltr->text(), u"Filtr označení:"_s);
    QVERIFY(okno->EditCVYR->isVisible());
    QVERIFY(!okno->EditNVYR->isVisible());
    // The currency text becomes part of the heading of the value column.
    QCOMPARE(okno->model().headerData(7, Qt::Horizontal).toString(), u"Skladové Kč"_s);
    QCOMPARE(okno->model().rowCount(), 8);

    // Typed in the grid, the letter goes to the code input, which filters;
    // with Alt, a letter that is no menu's shortcut types nothing.
    okno->DBGridSeznam->setFocus();
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(okno->EditCVYR->text(), QString());
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_A);
    QCOMPARE(okno->EditCVYR->text(), u"A"_s);
    // This key goes straight to the input and completes "AB"; the list follows each keystroke
    // without Enter.
    QTest::keyClick(okno->EditCVYR, Qt::Key_B);
    QCOMPARE(kodySeznamu(*okno),
             (QStringList{u"AB100@1001/112"_s, u"AB100@1002/131"_s, u"AB200@1001/112"_s, u"ABC@1001/132"_s}));
    QVERIFY(okno->AZruseni->isEnabled());

    // Nothing found: the sort menu and the movements are disabled, the input stays.
    QTest::keyClick(okno->EditCVYR, Qt::Key_Q);
    QCOMPARE(okno->model().rowCount(), 0);
    QVERIFY(!okno->MTrideni->isEnabled());
    QVERIFY(!okno->APohyby->isEnabled());
    QVERIFY(okno->EditCVYR->isVisible());

    // The button both empties the input and loads the list again, from no row back to eight.
    okno->ButtonZobrazitVse->click();
    QCOMPARE(okno->EditCVYR->text(), QString());
    QCOMPARE(okno->model().rowCount(), 8);
}

void TestPrehledZasob::hledaniKdekoliv()
{
    auto okno = otevri();
    QVERIFY(okno);
    okno->NastavTrideni(StockSortOrder::Name);
    QCOMPARE(okno->LabelFiltr->text(), u"Filtr názvu:"_s);
    okno->EditNVYR->setFocus();
    okno->EditNVYR->setText(u"šroub"_s);
    QCOMPARE(kodySeznamu(*okno), (QStringList{u"AB100@1001/112"_s, u"AB100@1002/131"_s}));

    // Ctrl+F1 searches inside the names for this one reading. The flag is already false again
    // afterwards, although the list still shows the wider result.
    QTest::keyClick(okno->EditNVYR, Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(kodySeznamu(*okno), (QStringList{u"ABC@1001/132"_s, u"AB100@1001/112"_s, u"AB100@1002/131"_s}));
    QCOMPARE(okno->filtrRetezec, false);

    // The next keystroke matches the start again.
    QTest::keyClick(okno->EditNVYR, Qt::Key_Backspace);
    QCOMPARE(okno->EditNVYR->text(), u"šrou"_s);
    QCOMPARE(kodySeznamu(*okno), (QStringList{u"AB100@1001/112"_s, u"AB100@1002/131"_s}));

    // Another order empties the name input.
    okno->NastavTrideni(StockSortOrder::Code);
    QCOMPARE(okno->EditNVYR->text(), QString());
}

void TestPrehledZasob::nastaveni()
{
    {
        // Opened without otevri(), which would set its own order and state over the saved ones.
        // The block destroys this window before the second one opens.
        auto okno = otevriSeznam<TQZ_F_STA01>();
        QVERIFY(okno);
        okno->NastavTrideni(StockSortOrder::AccountName);
        okno->NastavFiltr(StockStateFilter::Zero);
        QCOMPARE(okno->windowTitle(), u"Přehled zásob - jen nulové stavy"_s);
        QCOMPARE(okno->LabelFiltr->text(), u"Filtr úč.zásob - název:"_s);
        QVERIFY(okno->EditUCET->isVisible());
        QVERIFY(okno->EditUCNVYR->isVisible());
        okno->ZapisNastaveni();
    }
    // Orders and states are saved as short text keys, so renaming a key would make older saved
    // settings fall back to the defaults checked below.
    QCOMPARE(NactiUlozenouPolozku(u"STA01"_s, u"trideni"_s), u"ucnvyr"_s);
    QCOMPARE(NactiUlozenouPolozku(u"STA01"_s, u"filtr"_s), u"nula"_s);
    QCOMPARE(stockOverviewSettings(StockSortOrder::LastMovement, StockStateFilter::NonStandard),
             u"trideni:dat_poh;filtr:nestandard;"_s);

    // The next window comes up with them.
    auto okno = otevriSeznam<TQZ_F_STA01>();
    QVERIFY(okno);
    QCOMPARE(okno->trideni(), StockSortOrder::AccountName);
    QCOMPARE(okno->filtrStavu(), StockStateFilter::Zero);
    QCOMPARE(okno->windowTitle(), u"Přehled zásob - jen nulové stavy"_s);

    // Unknown saved keys fall back to "Označení" and "Všechny položky".
    QCOMPARE(stockSortOfKey(u"nic"_s), StockSortOrder::Code);
    QCOMPARE(stockStateOfKey(u"nic"_s), StockStateFilter::All);

    // The date filter: a bad date stays with its message, a good one filters.
    okno->NastavTrideni(StockSortOrder::LastMovement);
    okno->NastavFiltr(StockStateFilter::All);
    QCOMPARE(okno->EditDAT_POH->text(), u"31.12.9999"_s);
    okno->EditDAT_POH->setFocus();
    // Three cards moved by 1 February: on 1 January, 15 January and on the day itself.
    okno->EditDAT_POH->setText(u"1.2.2026"_s);
    QTest::keyClick(okno->EditDAT_POH, Qt::Key_Return);
    QCOMPARE(kodySeznamu(*okno), (QStringList{u"CEP@1003/131"_s, u"AB200@1001/112"_s, u"ABC@1001/132"_s}));
    okno->EditDAT_POH->setFocus();
    // February has no 31st, so the status bar shows an error and the list keeps the three rows of
    // the last valid date.
    okno->EditDAT_POH->setText(u"31.2.2026"_s);
    QTest::keyClick(okno->EditDAT_POH, Qt::Key_Return);
    QVERIFY(okno->StatusBar->JeChyba());
    QCOMPARE(okno->model().rowCount(), 3);
}

void TestPrehledZasob::akceKarty()
{
    auto okno = otevri();
    QVERIFY(okno);
    QString karta;
    // Replaces the opening of the movements with a recorder, so the test sees which card the
    // window passes on without another window.
    okno->okna.pohybyKarty = [&karta](int stredisko, const QString &cvyr, int ucet) {
        karta = cvyr + u'@' + QString::number(stredisko) + u'/' + QString::number(ucet);
    };
    QString ceny;
    VstupyFrame::Vybery::Ceny.registruj([&ceny](const QString &cvyr) {
        ceny = cvyr;
        return QString();
    });
    // The handlers were set after the window had opened, so the list is loaded once more before
    // the state of the action is checked.
    okno->NactiSeznam();
    QVERIFY(okno->APohyby->isEnabled());
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(1, 0));
    okno->APohyby->trigger();
    QCOMPARE(karta, u"AB100@1002/131"_s);

    // Row 2 in the order of codes is AB200@1001/112. Enter passes on only the code, since prices
    // belong to the item and not to a card.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(2, 0));
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
    QCOMPARE(ceny, u"AB200"_s);
    // The handler is registered outside the window and writes to the local variable ceny, so it
    // must not stay registered beyond this test.
    VstupyFrame::Vybery::Ceny.zrus();
}

// zprava is the one box expected, either a refusal or the question; zrusena tells which, and
// whether the card is gone afterwards.
void TestPrehledZasob::zruseni_data()
{
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<int>("stredisko");
    QTest::addColumn<int>("ucet");
    QTest::addColumn<bool>("sPohybem");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<bool>("zrusena");
    // Quantity and value are both zero here, so the movement alone stops the deletion.
    QTest::newRow("empty with a movement")
        << u"CEP"_s << 1003 << 131 << true << u"K položce Čep ještě existují pohyby"_s << false;
    QTest::newRow("zero quantity with a value")
        << u"AB100"_s << 1002 << 131 << false << u"U položky Šroub M8 není nulové množství, nebo cena"_s
        << false;
    QTest::newRow("quantity without value")
        << u"ABC"_s << 1001 << 132 << false
        << u"U položky Podložka šroubová není nulové množství, nebo cena"_s << false;
    QTest::newRow("empty without movements")
        << u"CEP"_s << 1003 << 131 << false << u"Chcete opravdu vymazat polozku: Čep ?"_s << true;
}

void TestPrehledZasob::zruseni()
{
    QFETCH(QString, cvyr);
    QFETCH(int, stredisko);
    QFETCH(int, ucet);
    QFETCH(bool, sPohybem);
    QFETCH(QString, zprava);
    QFETCH(bool, zrusena);
    if (sPohybem)
        pohyb(stredisko, cvyr, ucet);
    auto okno = otevri();
    QVERIFY(okno);
    const QString hledana = stitek(cvyr, stredisko, ucet);
    const int radek = kodySeznamu(*okno).indexOf(hledana);
    QVERIFY(radek >= 0);
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(radek, 0));
    // The key follows the current row, so the id is taken before the deletion moves the cursor.
    const qint64 id = okno->Klic.id;
    // The neighbour must be read while the card is still listed. For CEP it is XAB@1002/112; for a
    // last row value() would give an empty string.
    const QString dalsi = kodySeznamu(*okno).value(radek + 1);

    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, zprava);
    QCOMPARE(kartaExistuje(id), !zrusena);
    if (zrusena) {
        const ZpravaOkna &otazka = zpravy.shown().first();
        QCOMPARE(otazka.caption, u"Vymazání skladové karty"_s);
        QCOMPARE(otazka.defaultButton, QMessageBox::No);
        QVERIFY(!kodySeznamu(*okno).contains(hledana));
        // After the deletion the cursor stands on the card that followed, not back at the top.
        QCOMPARE(kodySeznamu(*okno).value(okno->aktualniRadek()), dalsi);
    }
}

void TestPrehledZasob::zruseniDrzeneKarty()
{
    const qint64 id = Sql::value(db(), u"select id from sklad where cvyr = 'CEP'"_s).toLongLong();
    auto okno = otevri();
    QVERIFY(okno);
    okno->DBGridSeznam->setCurrentIndex(
        okno->model().index(kodySeznamu(*okno).indexOf(u"CEP@1003/131"_s), 0));
    QCOMPARE(okno->Klic.id, id);

    // Declared outside the branches, so that whichever holder is used still has the card when the
    // deletion is tried.
    std::unique_ptr<HelperProcess> druhyProces;
    std::unique_ptr<RowLock> zamek;
    if (TestDatabase::postgresRequested()) {
        druhyProces = std::make_unique<HelperProcess>(
            QCoreApplication::applicationFilePath(),
            QStringList{HoldCard, m_database.settings().database, QString::number(id)});
        // Waiting for the word makes sure the other session has the lock before the deletion
        // starts; otherwise the two would race.
        QCOMPARE(druhyProces->nextLine(), u"HELD"_s);
    } else {
        // One process owns an SQLite database: another window of it holds the card.
        zamek = RowLock::tryLock(db(), Tab_sklad, id);
        QVERIFY(zamek);
    }
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    // The question comes first, and the lock is met only after Yes, so the second box is the one
    // about the locked row.
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(1).text, ZamcenaVeta);
    QVERIFY(kartaExistuje(id));
    if (druhyProces)
        druhyProces->send("release");
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Must come before QTest::qExec(), which would take the switch for an unknown option of its
    // own.
    if (arguments.value(1) == HoldCard)
        return holdCard(arguments);
    TestPrehledZasob test;
    // QTEST_MAIN does this by itself; a program with its own main() has to write it out.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_prehledzasob.moc"
