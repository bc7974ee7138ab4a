/*
 * Drives the item tree window TQZ_F_ZAK02 against a test database, and in one case the order list
 * from which the items are opened. A typical test fills an order through the fixtures, opens the
 * window with otevriStrom, moves the cursor with naPolozku, triggers actions and reads the outcome
 * from the status bar, the scripted message boxes, the rows in memory or the tree saved in the
 * database. The windows opened from the tree come from the shared g_okna, so a test that needs its
 * own callback must set it before otevriStrom. The answer to a question must likewise be scripted
 * before the action that asks it.
 */
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "orders/ZAK/QZ_U_ZAK01.h"
#include "orders/ZAK/QZ_U_ZAK02.h"
#include "tests/orders/ZAK/ItemTreeFixture.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QBrush>
#include <QFont>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace OrderFixture;
using namespace ItemTreeFixture;

namespace
{
// The windows the tree opens, as stand-ins that do nothing, so that the
// gating by mode and rights shows; a test may set its own.
ItemTreeWindows g_okna;

// Answers like a user who changes nothing: detail returns 0 and the imports return false. The
// callbacks have to be set even though they do nothing, because an action whose window is missing
// is switched off, which the end of gating checks.
ItemTreeWindows nicNedelajici()
{
    ItemTreeWindows okna;
    okna.detail = [](TTypAkce, const QString &, PolozkyZakazky &) { return 0; };
    okna.kopie = okna.exportDoSouboru = okna.objednavka = okna.opisPolozek = [](PolozkyZakazky &) {};
    okna.importZeZakazky = okna.importZeSouboru = [](PolozkyZakazky &) { return false; };
    okna.nahrada = [](const QString &, const QString &, int, int, int) {};
    return okna;
}

// The tree of the order in the mode, showing every row.
std::unique_ptr<TQZ_F_ZAK02> otevriStrom(const QString &funkce, int zakazka)
{
    // Okna is filled before Priprav because the state of the actions depends on which windows
    // exist. A null result means that Priprav refused the order or the mode; callers catch it with
    // QVERIFY before they touch the window.
    auto okno = std::make_unique<TQZ_F_ZAK02>(nullptr);
    okno->Okna = g_okna;
    if (!okno->Priprav(funkce, zakazka, u"Rozvodna"_s))
        return nullptr;
    // The constructor restores the tree choice saved by an earlier window, as savedSortRestored
    // shows. Setting it here keeps the rows of a test independent of that choice.
    okno->NastavKlic(itemTreeKey(ItemTree::Whole));
    return okno;
}

// Puts the grid's cursor on the item with the code.
bool naPolozku(TQZ_F_ZAK02 &okno, const QString &kod)
{
    // zobrazene holds indexes into MD_Polozky.radky, in the order of the grid's rows. If it were
    // {0, 5}, grid row 1 would stand for radky[5], so the search reads the code through the index
    // but moves the cursor by the position i.
    const auto &zobrazene = okno.Polozky.zobrazene();
    for (size_t i = 0; i < zobrazene.size(); ++i)
        if (okno.Polozky.MD_Polozky.radky[static_cast<size_t>(zobrazene[i])].CVYR == kod) {
            okno.DBGridSeznam->setCurrentIndex(okno.DBGridSeznam->model()->index(static_cast<int>(i), 1));
            // Moving the grid's cursor must also update Klic, which the callbacks and the checks
            // read. Comparing it here catches a grid whose cursor moved without the key following.
            return okno.Polozky.Klic.cvyr == kod;
        }
    // A code that exists in the order but is hidden by the current tree or filter choice ends here
    // too.
    return false;
}

// Gives the texts of the enabled actions in the order of the list below, whatever their order in
// the menus. The expected lists in gating_data must follow the same order. Marking a single item
// and the search are not in the list, so a change to their gating does not show here.
QStringList zapnute(const TQZ_F_ZAK02 &okno)
{
    QStringList texty;
    for (QAction *a : {okno.AUloz, okno.ADetail, okno.ANovy, okno.ANovaKomponenta, okno.ANovaSoucastka, okno.AOprava,
                       okno.AZruseni, okno.APrepocitani, okno.AKopie, okno.AImportZeZakazky, okno.AImportZeSouboru,
                       okno.ANahrada, okno.APrevzeti, okno.AObjednavka, okno.AOznacitVse, okno.AOznaceniZrusit})
        if (a->isEnabled())
            texty << a->text();
    return texty;
}

} // namespace

// The tests share one database, so each must build the rows it needs and may not count on those of
// the test before it.
class TestStromZakazky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gating_data();
    void gating();
    void newPartOnEmptyOrder();
    void restrictedUserStaysOnNotCharged();
    void savedSortRestored();
    void deleteCascadeAndSave();
    void deleteRefused_data();
    void deleteRefused();
    void swapComponentMovesParts();
    void swapRefusedWithDeliveryNotes();
    void closeAsksAfterChange();
    void failedSaveStaysOpen();
    void productRowsDrawn();
    void searchRepeated();
    void lockedOrderRefusesChange();
    void windowLayout();
    void lineActionsReachDetail_data();
    void lineActionsReachDetail();

private:
    // Kept for the life of the test object; lockedOrderRefusesChange takes its settings to open a
    // second connection.
    TestDatabase m_database;
};

void TestStromZakazky::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

// Runs before each test and each data row, so a test that logs in a restricted user does not pass
// that user on to the next one.
void TestStromZakazky::init()
{
    prihlas(u"spravce"_s, true);
    vycisti();
    // Also drops the callbacks of the test before. Those capture its local variables by reference
    // and must not be called once it has returned.
    g_okna = nicNedelajici();
    // Taking items over to an invoice needs a registered handler, or its action stays off whatever
    // the rights. This one reports that nothing was taken over.
    VstupyFrame::Fakturace::FakturaZeZakazky.registruj([](int, TPolozkyMDData &) { return false; });
}

// The registration is global, so it is taken back after each test, failed ones included.
void TestStromZakazky::cleanup()
{
    VstupyFrame::Fakturace::FakturaZeZakazky.zrus();
}

// Each row gives the mode, the rights to the window, the rights to the take-over, whether the
// order has an item, and the action texts expected from zapnute. "Nová součástka" is expected in
// every row: that action is not gated but refuses when triggered, as newPartOnEmptyOrder shows.
void TestStromZakazky::gating_data()
{
    QTest::addColumn<QString>("funkce");
    QTest::addColumn<QString>("prava");
    QTest::addColumn<QString>("prevzeti");
    QTest::addColumn<bool>("radky");
    QTest::addColumn<QStringList>("zapnute");

    // With no rows there is nothing to view, correct or put a component under, so the right N
    // brings only the new item and the imports.
    QTest::newRow("change, empty, N") << u"ZMENA"_s << u"PN"_s << u"P"_s << false
                                      << QStringList{u"F2 - Ulož"_s, u"Nová položka"_s, u"Nová součástka"_s,
                                                     u"Import ze zakázky"_s, u"Import položek zakázky ze souboru"_s};
    QTest::newRow("change, rows, PANZ")
        << u"ZMENA"_s << u"PANZ"_s << u"P"_s << true
        << QStringList{u"F2 - Ulož"_s,   u"Detail"_s,      u"Nová položka"_s,      u"Nová Komponenta"_s,
                       u"Nová součástka"_s, u"Oprava"_s,   u"Zrušení"_s,           u"Přepočítání"_s,
                       u"Import ze zakázky"_s, u"Import položek zakázky ze souboru"_s};
    // Against the row above, N and Z are missing: the new item, the new component, both imports
    // and the deletion go off, while correcting, recalculating and saving stay. The take-over
    // rights given here add nothing in this mode.
    QTest::newRow("change, rows, PA") << u"ZMENA"_s << u"PA"_s << u"PA"_s << true
                                      << QStringList{u"F2 - Ulož"_s, u"Detail"_s, u"Nová součástka"_s, u"Oprava"_s,
                                                     u"Přepočítání"_s};
    // Without A even saving is off, which leaves viewing and the ungated new part.
    QTest::newRow("change, rows, P only") << u"ZMENA"_s << u"P"_s << u"PA"_s << true
                                          << QStringList{u"Detail"_s, u"Nová součástka"_s};
    // Here Oprava is on although the mode only browses: with the take-over allowed it adjusts a
    // marked item instead of correcting the order, see lineActionsReachDetail_data.
    QTest::newRow("browse with take-over")
        << u"PROHLIZENI"_s << u"PANZ"_s << u"PA"_s << true
        << QStringList{u"Detail"_s,        u"Nová součástka"_s, u"Oprava"_s,     u"Kopie"_s,
                       u"Náhrada položek zakázky"_s, u"Převzetí do faktury"_s, u"Objednávka"_s, u"Označit vše"_s,
                       u"Označení zrušit"_s};
    QTest::newRow("browse without take-over") << u"PROHLIZENI"_s << u"PANZ"_s << u"P"_s << true
                                              << QStringList{u"Detail"_s, u"Nová součástka"_s};
    // The take-over rights alone are not enough; copying, ordering and marking need at least one
    // row.
    QTest::newRow("browse, empty, take-over") << u"PROHLIZENI"_s << u"PANZ"_s << u"PA"_s << false
                                              << QStringList{u"Nová součástka"_s};
}

// The order, its row and the user's rights have to be in place before the window opens, since the
// actions are judged during opening.
void TestStromZakazky::gating()
{
    QFETCH(QString, prava);
    QFETCH(QString, prevzeti);
    QFETCH(bool, radky);
    zakazka({20, u"Rozvodna"_s});
    if (radky)
        radek({20, 1, 0, 0, u"A"_s});
    uzivatelSPravy(u"hradlo"_s, {{u"ZAK02"_s, prava}, {u"ZAK02-PREVZIT"_s, prevzeti}, {u"ZAK02-FAKPOL"_s, u"PA"_s}});
    QFETCH(QString, funkce);
    auto okno = otevriStrom(funkce, 20);
    QVERIFY(okno);
    QTEST(zapnute(*okno), "zapnute");
    // The sort menu and the search follow the rows.
    QCOMPARE(okno->MMTrideni->isEnabled(), radky);
    QCOMPARE(okno->PanelHledani->isEnabled(), radky);
    // A window that is not there keeps its action off whatever the rights.
    okno->Okna = ItemTreeWindows{};
    // Replacing the callbacks or the handler does not tell the window anything, so NastavAkce has
    // to be called to judge the actions again.
    VstupyFrame::Fakturace::FakturaZeZakazky.zrus();
    okno->NastavAkce();
    QVERIFY(!okno->ADetail->isEnabled());
    QVERIFY(!okno->ANovy->isEnabled());
    QVERIFY(!okno->APrevzeti->isEnabled());
    QCOMPARE(okno->ANovaSoucastka->isEnabled(), true);
}

void TestStromZakazky::newPartOnEmptyOrder()
{
    zakazka({20, u"Rozvodna"_s});
    auto okno = otevriStrom(u"ZMENA"_s, 20);
    QVERIFY(okno);
    ScriptedMessages zpravy;
    // The action is enabled even with no rows, so the refusal must come from its handler: a text
    // in the status bar, without a message box that would have to be closed.
    okno->ANovaSoucastka->trigger();
    QCOMPARE(okno->StatusBar->TextChyba(), u"Součástku lze zadávat pouze k požadované komponentě!"_s);
    QVERIFY(zpravy.shown().isEmpty());
}

// Of the two rows A is not charged and B is charged. A user without the right to charged items
// must see A alone, and must not get to B by choosing another filter.
void TestStromZakazky::restrictedUserStaysOnNotCharged()
{
    zakazka({20, u"Rozvodna"_s});
    radek({20, 1, 0, 0, u"A"_s, 1, u"0"_s, u"N"_s});
    radek({20, 2, 0, 0, u"B"_s, 1, u"0"_s, u"U"_s});
    bezPravaNaUctovane();
    auto okno = otevriStrom(u"ZMENA"_s, 20);
    QVERIFY(okno);
    QCOMPARE(okno->Polozky.Filtr, ItemInvoicing::NotCharged);
    // Asks for all items directly through the key, past the disabled menu choice, so the window
    // itself has to hold the restriction and not just its menu.
    okno->NastavKlic(itemInvoicingKey(ItemInvoicing::All));
    QCOMPARE(okno->Polozky.Filtr, ItemInvoicing::NotCharged);
    for (QAction *a : okno->volbyFiltru())
        QCOMPARE(a->isEnabled(), a->data().toString() == u"neuctovane"_s);
    QVERIFY(okno->windowTitle().contains(u" - neúčtované"_s));
    QCOMPARE(okno->Polozky.zobrazene().size(), size_t(1));
}

// The first window is destroyed before the second is built, so the values can only come from the
// saved settings. The second is built directly because otevriStrom would overwrite the restored
// tree choice.
void TestStromZakazky::savedSortRestored()
{
    {
        TQZ_F_ZAK02 okno(nullptr);
        okno.Polozky.Trideni = ItemSort::Name;
        okno.Polozky.Strom = ItemTree::OneProduct;
        okno.ZapisNastaveni();
    }
    TQZ_F_ZAK02 okno(nullptr);
    QCOMPARE(okno.Polozky.Trideni, ItemSort::Name);
    QStringList zaskrtnute;
    for (QAction *a : okno.volbyTrideni() + okno.volbyStromu())
        if (a->isChecked())
            zaskrtnute << a->text();
    // Exactly one choice in each of the two groups may be checked, the sort first and the tree
    // second. The space at the end of the second text belongs to the action's text.
    QCOMPARE(zaskrtnute, (QStringList{u"Název"_s, u"Komponenty, součástky jen u akt.výrobku "_s}));
}

// Deleting product B takes its component and part along: 14 rows less 3 leave 11. The deletion
// happens in memory first, and the database follows when the order is saved.
void TestStromZakazky::deleteCascadeAndSave()
{
    triVyrobky();
    const qint64 id = idZakazky(20);
    auto okno = otevriStrom(u"ZMENA"_s, 20);
    QVERIFY(okno);
    QVERIFY(naPolozku(*okno, u"B"_s));
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().caption, u"Vymazání položky"_s);
    QVERIFY(zpravy.shown().front().text.contains(u"Název B"_s));
    QVERIFY(okno->Zmena);
    QCOMPARE(okno->Polozky.MD_Polozky.radky.size(), size_t(11));
    okno->AUloz->trigger();
    QCOMPARE(okno->Navrat, 1);
    QVERIFY(!okno->Zmena);
    // Rows 0 to 4 belong to A. B was stored as 3/0/0 at index 5; after the save C stands there as
    // 2/0/0, so saving numbers the products again without gaps. mid gives an empty list when there
    // are too few rows, which fails the comparison instead of stopping the program.
    QCOMPARE(ItemTreeFixture::strom(20).mid(5, 1), QStringList{u"2/0/0 C"_s});
    QCOMPARE(ItemTreeFixture::strom(20).size(), 11);
    // The order's own row must survive the save with the same id, although its items were
    // rewritten.
    QCOMPARE(idZakazky(20), id);
}

// Both cases meet the same delivery note on the part BK1S1. In the second the tree shows products
// alone, so the check for notes has to go through the rows in memory and not through the visible
// ones.
void TestStromZakazky::deleteRefused_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("trideniStromu");

    QTest::newRow("row with a delivery note") << u"BK1S1"_s << u"Nelze vymazat, již byl vystaven dodací list!"_s
                                              << u"polozkykomponenty"_s;
    QTest::newRow("product, the note on a hidden part")
        << u"B"_s << u"Nelze vymazat, existují dodací listy ke komponentám!"_s << u"polozky"_s;
}

void TestStromZakazky::deleteRefused()
{
    triVyrobky();
    // Written before the window opens, because the window works on the rows it has loaded.
    Sql::exec(db(), u"update polozky set dodlist = 77 where cvyr = 'BK1S1'"_s);
    auto okno = otevriStrom(u"ZMENA"_s, 20);
    QVERIFY(okno);
    QFETCH(QString, trideniStromu);
    okno->NastavKlic(trideniStromu);
    QFETCH(QString, kod);
    QVERIFY(naPolozku(*okno, kod));
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    QTEST(okno->StatusBar->TextChyba(), "zprava");
    // The refusal must come before the question, so the scripted Yes is never used and all 14 rows
    // remain.
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(okno->Polozky.MD_Polozky.radky.size(), size_t(14));
    QVERIFY(!okno->Zmena);
}

// On a component row the action offers an exchange: the new component is entered through the
// detail window, the parts of the old one move under it and the old one goes.
void TestStromZakazky::swapComponentMovesParts()
{
    triVyrobky();
    QString akce1;
    // Plays the detail window in which the user confirms a new component. It takes the next
    // component number from the counter, as a new row needs a key not yet used, puts the row under
    // the current product and returns 1 so that the tree goes on with the exchange.
    g_okna.detail = [&akce1](TTypAkce akce, const QString &zvlastni, PolozkyZakazky &polozky) {
        akce1 = zvlastni;
        TPolozkyMD nova;
        nova.Init(akce, polozky.Klic);
        nova.poradi_k = ++polozky.Pocitadlo_k;
        nova.polozka = polozky.Klic.polozka;
        nova.polozka_n = polozky.Klic.polozka_n;
        nova.komponenta = u"NOVA"_s;
        nova.komponenta_n = u"Nová komponenta"_s;
        nova.Zapis(polozky.MD_Polozky, akce);
        return 1;
    };
    auto okno = otevriStrom(u"ZMENA"_s, 20);
    QVERIFY(okno);
    QVERIFY(naPolozku(*okno, u"AK1"_s));
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno->ANovaKomponenta->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, u"Chcete vyměnit tuto komponentu za jinou ?"_s);
    QCOMPARE(akce1, u"vymenakomponenty"_s);
    QVERIFY(okno->Zmena);
    // The cursor goes to the product of the new component.
    QCOMPARE(okno->Polozky.Klic.cvyr, u"A"_s);
    const TPolozkaMD &cast = okno->Polozky.MD_Polozky.radky.at(
        static_cast<size_t>(okno->Polozky.MD_Polozky.najdi(1, okno->Polozky.Pocitadlo_k, 3)));
    QCOMPARE(cast.KOMPONENTA, u"NOVA"_s);
    QCOMPARE(okno->Polozky.MD_Polozky.najdi(1, 2, 0), qsizetype(-1));
    okno->AUloz->trigger();
    // Saving closes the gaps in the numbers: the new component becomes 1/2/0 and its two parts,
    // one of which was number 3, become 1 and 2.
    QCOMPARE(ItemTreeFixture::strom(20).mid(0, 5), (QStringList{u"1/0/0 A"_s, u"1/1/0 AK2"_s, u"1/2/0 NOVA"_s,
                                                               u"1/2/1 AK1S1"_s, u"1/2/2 AK1S2"_s}));
}

// The delivery note is on the product C, while the cursor is on its component CK2, so a note
// elsewhere in the product is enough to stop the exchange.
void TestStromZakazky::swapRefusedWithDeliveryNotes()
{
    triVyrobky();
    Sql::exec(db(), u"update polozky set dodlist = 77 where cvyr = 'C'"_s);
    int volani = 0;
    // Would report a confirmed window if it were reached; both answers have to be refused before
    // that, so the count stays 0.
    g_okna.detail = [&volani](TTypAkce, const QString &, PolozkyZakazky &) { return ++volani; };
    auto okno = otevriStrom(u"ZMENA"_s, 20);
    QVERIFY(okno);
    QVERIFY(naPolozku(*okno, u"CK2"_s));
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno->ANovaKomponenta->trigger();
    QCOMPARE(okno->StatusBar->TextChyba(), u"Nelze vyměnit, existují dodací listy ke komponentám!"_s);
    // Answering No to the exchange means adding a component, and that is allowed just from a
    // product's row, so the same action now ends in a different refusal.
    zpravy.answer(QMessageBox::No);
    okno->ANovaKomponenta->trigger();
    QCOMPARE(okno->StatusBar->TextChyba(), u"Novou komponentu lze zadávat pouze k položce!"_s);
    QCOMPARE(volani, 0);
}

// Recalculating is enough to count as a change. The window is shown first because the test tells
// by its visibility whether reject closed it: No keeps it open, Yes closes it.
void TestStromZakazky::closeAsksAfterChange()
{
    triVyrobky();
    auto okno = otevriStrom(u"ZMENA"_s, 20);
    QVERIFY(okno);
    QVERIFY(naPolozku(*okno, u"AK1"_s));
    okno->APrepocitani->trigger();
    QVERIFY(okno->Zmena);
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::No);
    okno->show();
    okno->reject();
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(okno->isVisible());
    zpravy.answer(QMessageBox::Yes);
    okno->reject();
    QVERIFY(!okno->isVisible());
    // Nothing was written.
    QCOMPARE(ItemTreeFixture::strom(20).size(), 14);
}

void TestStromZakazky::failedSaveStaysOpen()
{
    triVyrobky();
    auto okno = otevriStrom(u"ZMENA"_s, 20);
    QVERIFY(okno);
    QVERIFY(naPolozku(*okno, u"B"_s));
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno->AZruseni->trigger();
    okno->show();
    {
        // The failure of updates to the order table lasts as long as this object, so the block
        // limits it to the one save.
        ChybaZapisu chyba(u"zakazky"_s, u"update"_s);
        okno->AUloz->trigger();
    }
    // The first box is the question about the deletion, the second the error of the save.
    QCOMPARE(zpravy.shown().size(), 2);
    QVERIFY(zpravy.shown().last().text.contains(u"ERR4664"_s));
    QVERIFY(okno->isVisible());
    // The change stays pending and Navrat stays 0, so the user can try again and the caller does
    // not take the order for saved.
    QVERIFY(okno->Zmena);
    QCOMPARE(okno->Navrat, 0);
    // The items are written before the order's totals: all rolled back.
    QCOMPARE(ItemTreeFixture::strom(20).size(), 14);
    QCOMPARE(ItemTreeFixture::strom(20).at(5), u"3/0/0 B"_s);
    // The unsaved deletion makes closing ask again; Yes lets the window go.
    zpravy.answer(QMessageBox::Yes);
    okno->reject();
}

// Red marks a flagged product whose balance cannot be worked out. A negative balance, as with B,
// is a valid result and stays in the normal colour.
void TestStromZakazky::productRowsDrawn()
{
    triVyrobky();
    // A: flagged, no breaker and no factor (no balance); B: flagged with a
    // balance below zero; C: not flagged.
    Sql::exec(db(), u"update polozky set pocitat_bilanci = 1 where cvyr in ('A', 'B')"_s);
    Sql::exec(db(), u"update polozky set hlavnijistic = 63, fproud = 163, zvykon = 200, vvykon = 150 "
                    u"where cvyr = 'B'"_s);
    auto okno = otevriStrom(u"PROHLIZENI"_s, 20);
    QVERIFY(okno);
    const QAbstractItemModel &model = *okno->DBGridSeznam->model();
    QHash<QString, int> radky;
    // The keys are the drawn texts without their indentation, so a component is looked up with its
    // dash, as "- AK1". QHash gives 0 for an unknown key, which is a real row number, so the
    // spelling has to match.
    for (int i = 0; i < model.rowCount(); ++i)
        radky.insert(model.index(i, 1).data().toString().trimmed(), i);
    const auto cervena = [&](const QString &kod) {
        // A cell with no colour of its own gives a default brush, which is black and so counts as
        // not red.
        return model.index(radky.value(kod), 2).data(Qt::ForegroundRole).value<QBrush>().color() == QColor(Qt::red);
    };
    QVERIFY(cervena(u"A"_s));
    QVERIFY(!cervena(u"B"_s));
    QVERIFY(!cervena(u"C"_s));
    QVERIFY(!cervena(u"- AK1"_s));
    QVERIFY(model.index(radky.value(u"A"_s), 1).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!model.index(radky.value(u"- AK1"_s), 1).data(Qt::FontRole).value<QFont>().bold());
    // The panel shows the balance of the current row's product.
    QVERIFY(naPolozku(*okno, u"BK1"_s));
    // The cursor is on a component, yet the values are those of its product B. The adjusted 126
    // agrees with 200 × 63 / 100, and 126 less the 150 of vvykon gives the balance of -24.
    QCOMPARE(okno->EditInstProud->text(), u"100"_s);
    QCOMPARE(okno->EditUpravenyZVykon->text(), u"126"_s);
    QCOMPARE(okno->EditBilance->text(), u"-24,00"_s);
    QVERIFY(naPolozku(*okno, u"C"_s));
    QCOMPARE(okno->EditBilance->text(), u"0,00"_s);
}

// Sets the searched text directly instead of through the search window. The search ignores case,
// matches part of a code and starts behind the current row: from A it finds CK2, then CK2S1. When
// nothing is found, the cursor stays.
void TestStromZakazky::searchRepeated()
{
    triVyrobky();
    auto okno = otevriStrom(u"PROHLIZENI"_s, 20);
    QVERIFY(okno);
    QVERIFY(naPolozku(*okno, u"A"_s));
    ScriptedMessages zpravy;
    okno->hledaSe = u"ck2"_s;
    okno->AHledatDalsi->trigger();
    QCOMPARE(okno->Polozky.Klic.cvyr, u"CK2"_s);
    okno->AHledatDalsi->trigger();
    QCOMPARE(okno->Polozky.Klic.cvyr, u"CK2S1"_s);
    QVERIFY(zpravy.shown().isEmpty());
    okno->hledaSe = u"není"_s;
    okno->AHledatDalsi->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, u"Nic se nenašlo"_s);
    QCOMPARE(okno->Polozky.Klic.cvyr, u"CK2S1"_s);
}

void TestStromZakazky::lockedOrderRefusesChange()
{
    zakazka({20, u"Rozvodna"_s});
    radek({20, 1, 0, 0, u"A"_s});
    int otevreno = 0;
    auto seznam = otevriSeznam<TQZ_F_ZAK01>();
    QVERIFY(seznam);
    // Counts the openings and returns 0 through the comma operator, so the list would see a window
    // closed without a change.
    seznam->Okna.polozky = [&otevreno](const QString &, int, const QString &) { return ++otevreno, 0; };
    seznam->Klic.id = idZakazky(20);
    seznam->NactiSeznam();
    QCOMPARE(seznam->Klic.zakazka, 20);
    // Holds the order from a second connection until the test ends. It is taken after the list has
    // loaded, so the lock is met when the change starts.
    CiziZamek zamek(m_database.settings(), u"zakazky"_s, idZakazky(20));
    ScriptedMessages zpravy;
    seznam->AUpravaPolozek->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, ZamcenaVeta);
    QCOMPARE(otevreno, 0);
}

// The tree's own menus sit between the shared ones, its actions around the
// shared line actions; a window without a print has no Tisk.
void TestStromZakazky::windowLayout()
{
    zakazka({20, u"Rozvodna"_s});
    auto okno = otevriStrom(u"ZMENA"_s, 20);
    QVERIFY(okno);
    // Gives a submenu by its title and leaves separators out, so the expected lists hold just what
    // the user reads.
    const auto texty = [](const QList<QAction *> &akce) {
        QStringList t;
        for (const QAction *a : akce)
            if (!a->isSeparator())
                t << (a->menu() ? a->menu()->title() : a->text());
        return t;
    };
    const auto *menu = okno->findChild<QMenuBar *>();
    QVERIFY(menu);
    QCOMPARE(texty(menu->actions()),
             (QStringList{u"&Aplikace"_s, u"&Položka"_s, u"&Třídění"_s, u"F&iltr"_s, u"&Nápověda"_s}));
    QCOMPARE(texty(okno->MenuAplikace->actions()), (QStringList{u"F2 - Ulož"_s, u"Nastavení přehledu"_s, u"Zpět"_s}));
    // Compares the first eight entries and leaves the rest of the menu open.
    QCOMPARE(texty(okno->MenuPolozka->actions()).mid(0, 8),
             (QStringList{u"Detail"_s, u"Nová položka"_s, u"Nová Komponenta"_s, u"Nová součástka"_s, u"Oprava"_s,
                          u"Zrušení"_s, u"Přepočítání"_s, u"Kopie"_s}));
    QCOMPARE(texty(okno->Lista->actions()), (QStringList{u"Zpět"_s, u"Nová položka"_s, u"Oprava"_s, u"Zrušení"_s,
                                                         u"F2 - Ulož"_s, u"Nápověda"_s}));
    QCOMPARE(okno->ButtonUloz->text(), u"F2 - Ulož"_s);
    QCOMPARE(okno->ButtonZpet->text(), u"Esc - Zpět"_s);
    QVERIFY(!okno->ATisk);
    QVERIFY(!okno->ButtonTisk);
    QCOMPARE(okno->AHelp->shortcut(), QKeySequence(Qt::Key_F1));
}

// Each row names a mode, a way to start the action and the kind of action the detail window must
// receive. Oprava depends on the mode, while Enter and a double click view the item in either one.
void TestStromZakazky::lineActionsReachDetail_data()
{
    QTest::addColumn<QString>("funkce");
    QTest::addColumn<QString>("prevzeti");
    QTest::addColumn<QString>("jak");
    QTest::addColumn<int>("akce");

    QTest::newRow("change: Oprava corrects") << u"ZMENA"_s << u"P"_s << u"oprava"_s << int(AkceUpdate);
    QTest::newRow("take-over: Oprava adjusts the marked item")
        << u"PROHLIZENI"_s << u"PA"_s << u"oprava"_s << int(AkceSpecial);
    QTest::newRow("change: Enter on the grid views") << u"ZMENA"_s << u"P"_s << u"enter"_s << int(AkceDetail);
    QTest::newRow("take-over: double click views")
        << u"PROHLIZENI"_s << u"PA"_s << u"dvojklik"_s << int(AkceDetail);
}

void TestStromZakazky::lineActionsReachDetail()
{
    QFETCH(QString, funkce);
    QFETCH(QString, prevzeti);
    QFETCH(QString, jak);
    zakazka({20, u"Rozvodna"_s});
    radek({20, 1, 0, 0, u"A"_s});
    uzivatelSPravy(u"hradlo"_s, {{u"ZAK02"_s, u"PANZ"_s}, {u"ZAK02-PREVZIT"_s, prevzeti}, {u"ZAK02-FAKPOL"_s, u"PA"_s}});
    QList<int> otevreno;
    g_okna.detail = [&otevreno](TTypAkce akce, const QString &, PolozkyZakazky &) {
        otevreno << int(akce);
        return 0;
    };
    auto okno = otevriStrom(funkce, 20);
    QVERIFY(okno);
    QVERIFY(naPolozku(*okno, u"A"_s));
    // Marking is there only in the take-over mode; the adjustment needs a marked item.
    okno->AOznacit->trigger();
    ScriptedMessages zpravy;
    if (jak == u"oprava"_s) {
        okno->AOprava->trigger();
    } else if (jak == u"enter"_s) {
        // The key goes to the grid itself, since that is where Enter is handled as viewing.
        QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
    } else {
        okno->show();
        // The rectangle of a row is reliable once the window has been laid out, so the test waits
        // for it before working out the point.
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        // The view receives mouse events through its viewport, and visualRect is given in the
        // viewport's coordinates.
        QWidget *plocha = okno->DBGridSeznam->viewport();
        const QPoint bod = okno->DBGridSeznam->visualRect(okno->DBGridSeznam->currentIndex()).center();
        // The view takes a double click only on the row its press went to.
        QTest::mousePress(plocha, Qt::LeftButton, {}, bod);
        QTest::mouseDClick(plocha, Qt::LeftButton, {}, bod);
    }
    QCOMPARE(okno->StatusBar->TextChyba(), QString());
    QFETCH(int, akce);
    // Comparing the whole list also catches a detail window opened twice, which a press followed
    // by a double click could cause.
    QCOMPARE(otevreno, QList<int>{akce});
}

QTEST_MAIN(TestStromZakazky)
#include "tst_stromzakazky.moc"
