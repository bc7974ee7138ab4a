/*
 * Checks the movement list against a database, partly through the query alone and partly by
 * driving the TQZ_F_POH01 window with keys and actions. The database is created and a user signed
 * in once; init then empties and refills the movement tables before every test function and data
 * row, so a test may add or delete rows there. Rows are named document/line, such as 10/1, and the
 * expected lists rest on the six movements set up in init. The window restores its saved order and
 * filter when constructed, so hledani sets both before it searches.
 */
#include "db/Tabulky.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/settings/NastaveniOken.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "tests/warehouse/MovementFixture.h"
#include "tests/warehouse/POH/WindowFixture.h"
#include "tests/warehouse/STA/StockCardFixture.h"
#include "warehouse/POH/MovementListQuery.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace MovementFixture;
using namespace MovementBrowserFixture;

Q_DECLARE_METATYPE(MovementBrowserMode)
Q_DECLARE_METATYPE(MovementDirection)
Q_DECLARE_METATYPE(MovementSort)

// The movement browser: what each mode, filter and order lists, the
// positioning search, the warehouse choice, the captions, the saved
// settings and the supplier's document file.

namespace
{
// Runs the query through the model without a window, so a wrong list here does not come from the
// window's own handling. The rows keep the order in which the query sorts them.
QStringList seznam(const MovementListFilter &filtr)
{
    LazyTableModel model;
    model.nastavDotaz(db(), movementListQuery(filtr, u"Kč"_s));
    QStringList radky;
    for (int radek = 0; radek < model.rowCount(); ++radek)
        radky << model.hodnota(radek, u"doklad"_s).toString() + u'/' + model.hodnota(radek, u"poradi"_s).toString();
    return radky;
}

QString aktualni(const TQZ_F_POH01 &okno)
{
    const int radek = okno.aktualniRadek();
    return okno.model().hodnota(radek, u"doklad"_s).toString() + u'/' +
           okno.model().hodnota(radek, u"poradi"_s).toString();
}
} // namespace

class TestPrehledPohybu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void podminka_data();
    void podminka();
    void hledani_data();
    void hledani();
    void psaniZMrizky();
    void rezimy();
    void jedenSklad();
    void nastaveni();
    void prijmovyDoklad_data();
    void prijmovyDoklad();

private:
    TestDatabase m_database;
};

void TestPrehledPohybu::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
}

void TestPrehledPohybu::init()
{
    vyprazdniTabulky({u"pohyby"_s, u"sklad"_s, u"cenik"_s, u"faktury"_s, u"cis90"_s});
    StockCardFixture::polozka(u"A1"_s, u"Šroub"_s);
    // The apostrophe is there for the searches: a code pasted unquoted into a query would break
    // it.
    StockCardFixture::polozka(u"O'B"_s, u"Kolík"_s);
    StockCardFixture::polozka(u"B2"_s, u"Matice"_s);
    // The same item has a card in 1001 and in 1002, which is what makes the window offer a choice
    // of warehouse; jedenSklad removes the second.
    StockCardFixture::karta(1001, u"A1"_s, 131, 1, Money::fromWhole(10));
    StockCardFixture::karta(1002, u"A1"_s, 131, 1, Money::fromWhole(10));
    radek(u"faktury"_s, u"dodlist, cisfa"_s, {77, 2026001});
    // Some lines exist to be told apart by a filter: 20/2 shares the delivery note of 20/1 but
    // lies in warehouse 1002, 30/1 has account 132, and 30/2 names 1001 only in stredPrij. Another
    // line here would change the expected lists and row counts below.
    vlozPohyb({.doklad = 10, .poradi = 1, .druh = u"P"_s, .pohyb = 10, .cvyr = u"A1"_s, .obdobi = 202611});
    vlozPohyb({.doklad = 10, .poradi = 2, .druh = u"P"_s, .pohyb = 10, .cvyr = u"O'B"_s, .obdobi = 202611});
    vlozPohyb({.doklad = 20, .poradi = 1, .pohyb = 70, .cvyr = u"A1"_s, .dodlist = 77});
    vlozPohyb({.doklad = 20, .poradi = 2, .pohyb = 70, .stredisko = 1002, .cvyr = u"B2"_s, .dodlist = 77});
    vlozPohyb({.doklad = 30, .poradi = 1, .pohyb = 60, .stredPrij = 1002, .cvyr = u"A1"_s, .ucet = 132});
    vlozPohyb({.doklad = 30, .poradi = 2, .druh = u"P"_s, .pohyb = 10, .stredisko = 1002, .stredPrij = 1001,
               .cvyr = u"A1"_s});
}

void TestPrehledPohybu::podminka_data()
{
    using M = MovementBrowserMode;
    using D = MovementDirection;
    using S = MovementSort;
    QTest::addColumn<MovementBrowserMode>("rezim");
    QTest::addColumn<MovementDirection>("smer");
    QTest::addColumn<MovementSort>("trideni");
    QTest::addColumn<QStringList>("radky");

    QTest::newRow("menu, all, by delivery note")
        << M::Menu << D::All << S::DeliveryNote << QStringList{u"10/1"_s, u"10/2"_s, u"30/1"_s, u"20/1"_s};
    QTest::newRow("menu, receipts") << M::Menu << D::Receipts << S::DeliveryNote
                                    << QStringList{u"10/1"_s, u"10/2"_s};
    QTest::newRow("menu, issues, by item") << M::Menu << D::Issues << S::Code << QStringList{u"20/1"_s, u"30/1"_s};
    QTest::newRow("menu, all, by item")
        << M::Menu << D::All << S::Code << QStringList{u"10/1"_s, u"20/1"_s, u"30/1"_s, u"10/2"_s};
    QTest::newRow("menu, all, by movement")
        << M::Menu << D::All << S::Movement << QStringList{u"10/1"_s, u"10/2"_s, u"30/1"_s, u"20/1"_s};
    QTest::newRow("menu, all, by period")
        << M::Menu << D::All << S::Period << QStringList{u"10/1"_s, u"10/2"_s, u"20/1"_s, u"30/1"_s};
    // The warehouse in the filter is ignored: 20/2 belongs to 1002 and is listed all the same.
    QTest::newRow("delivery note in every warehouse")
        << M::DeliveryNote << D::All << S::DeliveryNote << QStringList{u"20/1"_s, u"20/2"_s};
    QTest::newRow("delivery note, issues, by item")
        << M::DeliveryNote << D::Issues << S::Code << QStringList{u"20/1"_s, u"20/2"_s};
    QTest::newRow("delivery note, receipts") << M::DeliveryNote << D::Receipts << S::Period << QStringList{};
    // A card is warehouse, item and account together. 30/1 matches the first two but drops out
    // because its account is 132, not 131.
    QTest::newRow("card, all") << M::Card << D::All << S::DeliveryNote << QStringList{u"10/1"_s, u"20/1"_s};
    QTest::newRow("card, issues, by period") << M::Card << D::Issues << S::Period << QStringList{u"20/1"_s};
}

void TestPrehledPohybu::podminka()
{
    QFETCH(MovementBrowserMode, rezim);
    QFETCH(MovementDirection, smer);
    QFETCH(MovementSort, trideni);
    QFETCH(QStringList, radky);
    MovementListFilter filtr;
    filtr.mode = rezim;
    filtr.direction = smer;
    filtr.sort = trideni;
    // These fields are filled for every data row, so the test also shows that a mode ignores those
    // it does not use: in Menu mode the delivery note 77, item A1 and account 131 must not narrow
    // the list.
    filtr.sklad = 1001;
    filtr.dodlist = 77;
    filtr.cvyr = u"A1"_s;
    filtr.ucetZasob = 131;
    QCOMPARE(seznam(filtr), radky);
}

void TestPrehledPohybu::hledani_data()
{
    QTest::addColumn<MovementSort>("trideni");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("radek");

    QTest::newRow("code with an apostrophe") << MovementSort::Code << u"O'B"_s << u"10/2"_s;
    // The search goes to the first row whose key is not below the text: A sorts before A1, so it
    // stops at 10/1.
    QTest::newRow("code before the first") << MovementSort::Code << u"A"_s << u"10/1"_s;
    QTest::newRow("code after the last: the first row") << MovementSort::Code << u"ZZ"_s << u"10/1"_s;
    QTest::newRow("delivery note") << MovementSort::DeliveryNote << u"50"_s << u"20/1"_s;
    QTest::newRow("movement") << MovementSort::Movement << u"61"_s << u"20/1"_s;
    // 20/1 and 30/1 share a period and the search starts from 30/1, so the answer 20/1 shows that
    // it looks from the top of the list and not onward from the current row.
    QTest::newRow("period") << MovementSort::Period << u"202612"_s << u"20/1"_s;
}

void TestPrehledPohybu::hledani()
{
    QFETCH(MovementSort, trideni);
    QFETCH(QString, text);
    QFETCH(QString, radek);
    auto okno = otevriPohyby({}, 1001);
    QVERIFY(okno);
    okno->NastavFiltr(MovementDirection::All);
    okno->NastavTrideni(trideni);
    // Start on a line that no data row expects, so that a search which does nothing cannot pass.
    QVERIFY(naRadek(*okno, 30, 1));
    // Each order has its own search field. The cast gives the branches of the expression a common
    // pointer type.
    QLineEdit *pole = trideni == MovementSort::Code           ? static_cast<QLineEdit *>(okno->EditCVYR)
                      : trideni == MovementSort::DeliveryNote ? okno->EditDODLIST
                      : trideni == MovementSort::Movement     ? okno->EditPOHYB
                                                              : okno->EditOBDOBI;
    QVERIFY(pole->isVisible());
    pole->setFocus();
    pole->setText(text);
    QTest::keyClick(pole, Qt::Key_Return);
    QCOMPARE(aktualni(*okno), radek);
    QCOMPARE(okno->Klic.id, okno->model().idRadku(okno->aktualniRadek()));
}

void TestPrehledPohybu::psaniZMrizky()
{
    auto okno = otevriPohyby({}, 1001);
    QVERIFY(okno);
    okno->NastavTrideni(MovementSort::Code);
    QCOMPARE(okno->LabelHledani->text(), u"Položka:"_s);
    okno->DBGridSeznam->setFocus();
    // The key is sent to the grid, yet it must land in the search field and take the focus along;
    // the rest is then typed there. If the first letter were lost, 'B would be searched instead of
    // O'B.
    QTest::keyClicks(okno->DBGridSeznam, u"O"_s);
    QCOMPARE(okno->EditCVYR->text(), u"O"_s);
    QCOMPARE(QApplication::focusWidget(), okno->EditCVYR);
    QTest::keyClicks(okno->EditCVYR, u"'B"_s);
    QTest::keyClick(okno->EditCVYR, Qt::Key_Return);
    QCOMPARE(aktualni(*okno), u"10/2"_s);

    // The numeric fields take digits only.
    okno->NastavTrideni(MovementSort::Period);
    okno->DBGridSeznam->setFocus();
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_X);
    QVERIFY(okno->EditOBDOBI->text() != u"X"_s);
    okno->DBGridSeznam->setFocus();
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_2);
    QCOMPARE(okno->EditOBDOBI->text(), u"2"_s);
}

void TestPrehledPohybu::rezimy()
{
    {
        // Opened by delivery note with 0 as the warehouse: both lines of note 77 appear, one from
        // 1001 and one from 1002, and the warehouse action is hidden.
        auto okno = otevriPohyby(u"DODLIST"_s, 0, 77);
        QVERIFY(okno);
        okno->NastavFiltr(MovementDirection::All);
        QCOMPARE(okno->windowTitle(), u"Pohyby  - dodací list: 77"_s);
        QCOMPARE(radkySeznamu(*okno).size(), 2);
        QVERIFY(!okno->ASklad->isVisible());
        // The invoice number of the delivery note and the price-list name.
        QCOMPARE(okno->model().hodnota(0, u"cisfa"_s).toInt(), 2026001);
        QCOMPARE(okno->model().hodnota(0, u"nvyr"_s).toString(), u"Šroub"_s);
        okno->NastavFiltr(MovementDirection::Issues);
        QCOMPARE(okno->windowTitle(), u"Pohyby - výdejové - dodací list: 77"_s);
    }
    {
        auto okno = otevriPohyby(u"SKLAD"_s, 1001, 0, u"A1"_s, 131);
        QVERIFY(okno);
        okno->NastavFiltr(MovementDirection::Receipts);
        QCOMPARE(okno->windowTitle(), u"Pohyby - přijmové - položka: A1 - 131Šroub"_s);
        QCOMPARE(radkySeznamu(*okno), QStringList{u"10/1"_s});
        QVERIFY(!okno->ASklad->isVisible());
        // The money titles carry the currency sign.
        QCOMPARE(okno->model().headerData(9, Qt::Horizontal).toString(), u"Kč prodejní"_s);
        okno->reject();
        // The caller's fields are gone once the window is closed.
        QVERIFY(okno->vol_Funkce.isEmpty());
        QCOMPARE(okno->vol_Sklad, 0);
    }
    // From the menu with two warehouses holding cards the choice is offered.
    auto okno = otevriPohyby();
    QVERIFY(okno);
    QVERIFY(okno->ASklad->isVisible());
    QVERIFY(okno->ASklad->isEnabled());
}

void TestPrehledPohybu::jedenSklad()
{
    // With the card of 1002 gone, one warehouse is left. The window must pick 1001 by itself and
    // hide the choice in both places, action and menu. The movements of 1002 remain in the table
    // but not in the list: 4 rows of 6.
    Sql::exec(db(), u"delete from sklad where stredisko = 1002"_s);
    auto okno = otevriPohyby();
    QVERIFY(okno);
    okno->NastavFiltr(MovementDirection::All);
    QCOMPARE(okno->NastSklad, 1001);
    QVERIFY(okno->JedenSklad);
    QVERIFY(!okno->ASklad->isVisible());
    QVERIFY(!okno->MSklad->menuAction()->isVisible());
    QCOMPARE(radkySeznamu(*okno).size(), 4);
}

void TestPrehledPohybu::nastaveni()
{
    {
        // The block destroys the first window before the settings are read back, so the values
        // below come from storage and not from a live object.
        auto okno = otevriPohyby();
        QVERIFY(okno);
        okno->NastavTrideni(MovementSort::Code);
        okno->NastavFiltr(MovementDirection::Issues);
        okno->NastSklad = 1000;
        okno->ZapisNastaveni();
    }
    QCOMPARE(movementBrowserSettings(MovementSort::Code, MovementDirection::Issues, 1000),
             u"trideni:cvyr;filtr:vydej;nastsklad:1000;"_s);
    QCOMPARE(NactiUlozenouPolozku(u"POH01"_s, u"trideni"_s), u"cvyr"_s);
    QCOMPARE(NactiUlozenouPolozku(u"POH01"_s, u"filtr"_s), u"vydej"_s);
    QCOMPARE(NactiUlozenouPolozku(u"POH01"_s, u"nastsklad"_s), u"1000"_s);
    // The constructor alone restores order, filter and warehouse; the window is not opened.
    TQZ_F_POH01 okno(nullptr);
    QCOMPARE(okno.trideni(), MovementSort::Code);
    QCOMPARE(okno.filtrSmeru(), MovementDirection::Issues);
    QCOMPARE(okno.NastSklad, 1000);
    // Unknown saved keys give "Dodací list" and "Všechny".
    QCOMPARE(movementSortOfKey(u"nic"_s), MovementSort::DeliveryNote);
    QCOMPARE(movementDirectionOfKey(QString()), MovementDirection::All);
}

void TestPrehledPohybu::prijmovyDoklad_data()
{
    QTest::addColumn<QString>("dDoklad");
    QTest::addColumn<QString>("otevreno");   // the file name handed to the desktop, empty when none
    QTest::addColumn<QString>("zprava");     // the notice, "%1" for the folder

    QTest::newRow("file in the folder") << u"FV-17"_s << u"FV-17.pdf"_s << QString();
    QTest::newRow("missing file") << u"FV-18"_s << QString() << u"Uvedený soubor '%1/FV-18.pdf' neexistuje."_s;
    // The name is joined to the folder as it is, so the notice shows the whole text, even with a
    // double slash for an absolute name. Names that lead out of the folder give the same notice as
    // a missing file.
    QTest::newRow("path out of the folder")
        << u"..\\..\\tajne\\x"_s << QString() << u"Uvedený soubor '%1/..\\..\\tajne\\x.pdf' neexistuje."_s;
    QTest::newRow("relative path") << u"../FV-17"_s << QString() << u"Uvedený soubor '%1/../FV-17.pdf' neexistuje."_s;
    QTest::newRow("absolute path") << u"/etc/hosts"_s << QString() << u"Uvedený soubor '%1//etc/hosts.pdf' neexistuje."_s;
    // The link itself lies in the folder and its target exists, so only checking where it leads
    // can turn it down.
    QTest::newRow("link leading out of the folder")
        << u"odkaz"_s << QString() << u"Uvedený soubor '%1/odkaz.pdf' neexistuje."_s;
}

void TestPrehledPohybu::prijmovyDoklad()
{
    QFETCH(QString, dDoklad);
    QFETCH(QString, otevreno);
    QFETCH(QString, zprava);
    QTemporaryDir koren;
    QVERIFY(koren.isValid());
    const QString slozka = koren.filePath(u"faktury"_s);
    QVERIFY(QDir().mkpath(slozka));
    for (const QString &soubor : {slozka + u"/FV-17.pdf"_s, koren.filePath(u"venku.pdf"_s)}) {
        QFile f(soubor);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(koren.filePath(u"venku.pdf"_s), slozka + u"/odkaz.pdf"_s));
    // init does not clear zaklparam, so the folder stored by the previous data row has to go
    // first.
    Sql::exec(db(), u"delete from zaklparam where kod = 'UMISTENI_FAK_P'"_s);
    radek(u"zaklparam"_s, u"kod, hodnota"_s, {u"UMISTENI_FAK_P"_s, slozka});
    vlozPohyb({.doklad = 90, .druh = u"P"_s, .pohyb = 10, .cvyr = u"A1"_s, .dDoklad = dDoklad});

    auto okno = otevriPohyby({}, 1001);
    QVERIFY(okno);
    QStringList otevrene;
    // Takes the place of the call that would open the file on the desktop and records the name
    // instead. It has to be set before the action is triggered.
    okno->OtevriSoubor = [&otevrene](const QString &soubor) { otevrene << soubor; };
    QVERIFY(naRadek(*okno, 90, 1));
    QCOMPARE(okno->ADoklad->shortcut(), QKeySequence(u"Ctrl+D"_s));
    ScriptedMessages zpravy;
    okno->ADoklad->trigger();
    // Exactly one of two things may happen: a file is opened and no notice shown, or one notice
    // appears, with the folder put in for %1, and nothing is opened.
    if (otevreno.isEmpty()) {
        QVERIFY(otevrene.isEmpty());
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().at(0).text, zprava.arg(slozka));
    } else {
        QCOMPARE(otevrene, QStringList{slozka + u'/' + otevreno});
        QVERIFY(zpravy.shown().isEmpty());
    }
}

int main(int argc, char *argv[])
{
    // Widgets need a QApplication, and it has to exist before the first of them is made.
    QApplication app(argc, argv);
    TestPrehledPohybu test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_prehledpohybu.moc"
