/*
 * Tests the list window TQZ_F_CIS25 with its sorts and filters, its detail TQZ_F_CIS25D and the
 * file import and export of table cis25. The users with their rights are created once, while
 * init() logs spravce in and empties the table before each data row. A test stores its rows, opens
 * the list and acts through actions, keys or fields. Windows and message boxes that appear
 * meanwhile are answered by steps and replies prepared in advance. The outcome is checked against
 * the stored rows, the list's model, its current row and the files written.
 */
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/pickers/QZ_U_SYS24.h"
#include "output/AdresarDokumentu.h"
#include "sawmill/CIS/QZ_U_CIS25.h"
#include "sawmill/CIS/QZ_U_CIS25D.h"
#include "sawmill/VstupySawmill.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The arguments do not follow the column order: table and diameter come last because few tests
// change them. The call (5, 12, "A", 3.5, 1.5, 1, 20) stores length 3.5, volume 1.5, table 1 and
// diameter 20.
qint64 vlozKubirovani(int drevina, int druh, const QString &kura, double delka = 4, double kubiky = 0.1, int tabu = 3,
            double prumer = 34)
{
    Sql::exec(db(),
              u"insert into cis25 (drevina, druh, tabu, kura, prumer, delka, kubiky) values (?, ?, ?, ?, ?, ?, ?)"_s,
              {drevina, druh, tabu, kura, prumer, delka, kubiky});
    // The largest id belongs to the new row as long as ids rise and nothing else is inserted in
    // between.
    return Sql::value(db(), u"select max(id) from cis25"_s).toLongLong();
}

int pocetRadkuKubirovani()
{
    return Sql::value(db(), u"select count(*) from cis25"_s).toInt();
}

// A stored row as "species/kind/table/bark/diameter/length/volume".
QString radek25(qint64 id)
{
    QSqlQuery dotaz = Sql::exec(
        db(), u"select drevina, druh, tabu, kura, prumer, delka, kubiky from cis25 where id = ?"_s, {id});
    // A deleted row gives a text that no stored row can produce, so a test can compare with it
    // directly.
    if (!dotaz.next())
        return u"<není>"_s;
    QStringList pole;
    // Numbers pass through double, which drops trailing zeros: 4.00 becomes "4" and 2.50 becomes
    // "2.5". Bark, at index 3, is the one text column and is taken as it is.
    for (int i = 0; i < 7; ++i)
        pole << (i == 3 ? dotaz.value(i).toString() : QString::number(dotaz.value(i).toDouble()));
    return pole.join(u'/');
}

// The values of one column of the list, row by row.
QStringList hodnoty(TQZ_F_CIS25 &okno, const QString &pole)
{
    QStringList vysledek;
    // These are the model's plain values, not the cells as displayed: a length reads "4" here and
    // "4,00" through sloupecSeznamu(). Trimming removes any padding around a text.
    for (int radek = 0; radek < okno.model().rowCount(); ++radek)
        vysledek << okno.model().hodnota(radek, pole).toString().trimmed();
    return vysledek;
}

qint64 idAktualniho(TQZ_F_CIS25 &okno)
{
    // Going by id keeps the checks independent of where sorting puts the row.
    return okno.model().idRadku(okno.aktualniRadek());
}

QByteArray obsahSouboru(const QString &cesta)
{
    QFile soubor(cesta);
    // A file that cannot be opened gives a readable marker, so the failed comparison tells it from
    // an empty file.
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<nelze číst>");
}

// Species 1, 2, 10, 15, 19, 21 and 100 with kinds and barks to filter by.
void radkyFiltru()
{
    // Seven rows stored out of order. Among species and kinds some values begin with others (1,
    // 10, 100 and 21, 210), which tells a match at the start from an exact one. Bark N occurs
    // three times and A four times.
    vlozKubirovani(21, 1, u"N"_s);
    vlozKubirovani(1, 21, u"N"_s);
    vlozKubirovani(100, 2, u"A"_s);
    vlozKubirovani(2, 12, u"A"_s);
    vlozKubirovani(10, 210, u"N"_s);
    vlozKubirovani(15, 31, u"A"_s);
    vlozKubirovani(19, 21, u"A"_s);
}

// The file-name prompt answered with the path (cancelled when none); what
// it offered is kept.
struct VyzvaKubirovani {
    QString titulek;
    QString popisek;
    QString nabidnuto;
};

ModalniKroky odpovezVyzve(VyzvaKubirovani &vyzva, const std::optional<QString> &cesta)
{
    // vyzva is held by reference and filled only when the prompt appears, so it must outlive the
    // returned steps. The path is copied.
    return ModalniKroky({[&vyzva, cesta](QWidget *w) {
        auto *dotaz = jako<TQZ_F_SYS24>(w);
        QVERIFY(dotaz);
        // What the prompt offers is noted first, since the path is about to replace the proposed
        // name.
        vyzva.titulek = dotaz->windowTitle();
        vyzva.popisek = dotaz->LabelSOUBOR->text();
        vyzva.nabidnuto = dotaz->EditSOUBOR->text();
        if (!cesta) {
            dotaz->BtnPrerusit->click();
            return;
        }
        dotaz->EditSOUBOR->setText(*cesta);
        dotaz->BtnPrevzit->click();
    }});
}
} // namespace

// The database, the users and the temporary folder last for the whole run; only the rows of cis25
// and the login are renewed between tests.
class TestKubirovaciTabulky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void listColumnsAndFormats();
    void listThatCannotBeRead();
    void filterOfTheSort_data();
    void filterOfTheSort();
    void typingGoesIntoTheFilter();
    void showAllEmptiesTheFilter();
    void rightsGateTheActions_data();
    void rightsGateTheActions();
    void helpDoesNothing();
    void newRow();
    void changeEditsOnlyLengthAndVolume();
    void detailIsReadOnly();
    void deletionStandsOnTheRowAbove_data();
    void deletionStandsOnTheRowAbove();
    void rowHeldByAnotherUser_data();
    void rowHeldByAnotherUser();
    void exportFromTheList();
    void exportRefusedLeavesNoFile();
    void importFromTheList();
    void importCancelledOrFailedKeepsTheTable_data();
    void importCancelledOrFailedKeepsTheTable();
    void mainMenuOpensTheList();

private:
    TestDatabase m_database;
    QTemporaryDir m_slozka;
};

void TestKubirovaciTabulky::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // The name is built from the rights, so "PA" belongs to user kubpa. The data of
    // rightsGateTheActions() relies on these names.
    for (const QString &prava : {u"P"_s, u"PA"_s, u"PN"_s, u"PZ"_s, u"PANZ"_s})
        dejUzivateliPrava(u"kub"_s + prava.toLower(), {{u"CIS25"_s, prava}});
    // This user has every right of another list but none for CIS25, which serves to test a refused
    // opening.
    dejUzivateliPrava(u"jiny"_s, {{u"CIS16"_s, u"PANZ"_s}});
}

void TestKubirovaciTabulky::init()
{
    // Tests that log in a restricted user do not log out again, so each test starts from this
    // login.
    prihlas(u"spravce"_s, true);
    Sql::exec(db(), u"delete from cis25"_s);
}

void TestKubirovaciTabulky::listColumnsAndFormats()
{
    // Stored in the reverse of the expected order: species is 5 in both rows, so kind 12 must come
    // before 21.
    vlozKubirovani(5, 21, u"N"_s, 4, 0.36329);
    vlozKubirovani(5, 12, u"A"_s, 3.5, 1.5, 1, 20);
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník - kubírovací tabulky"_s);
    QStringList titulky;
    for (int i = 0; i < okno->model().columnCount(); ++i)
        titulky << okno->model().headerData(i, Qt::Horizontal).toString();
    QCOMPARE(titulky, (QStringList{u"Dřevina"_s, u"Druh"_s, u"Tabulka"_s, u"Kůra"_s, u"Průměr"_s, u"Délka"_s,
                                   u"Kubíky"_s}));
    // Sorted by species, kind, bark, diameter and length.
    QCOMPARE(sloupecSeznamu(*okno, 1), (QStringList{u"12"_s, u"21"_s}));
    // The diameter is shown without decimals.
    QCOMPARE(sloupecSeznamu(*okno, 4), (QStringList{u"20"_s, u"34"_s}));
    // Lengths have two decimals and a decimal comma.
    QCOMPARE(sloupecSeznamu(*okno, 5), (QStringList{u"3,50"_s, u"4,00"_s}));
    // Volumes have four decimals and are rounded for display: 0.36329 shows as 0,3633.
    QCOMPARE(sloupecSeznamu(*okno, 6), (QStringList{u"1,5000"_s, u"0,3633"_s}));
    // The list opens sorted by species, and the filter label belongs to that sort.
    QVERIFY(okno->ATrideniDrevina->isChecked());
    QCOMPARE(okno->LabelFiltr->text(), u"Filtr dřeviny:"_s);
    QCOMPARE(okno->aktualniRadek(), 0);
    // Rec_Cis25 already holds the first row, without any click in the grid.
    QCOMPARE(okno->Rec_Cis25.druh, 12);
}

void TestKubirovaciTabulky::listThatCannotBeRead()
{
    vlozKubirovani(5, 21, u"N"_s);
    Sql::exec(db(), u"alter table cis25 rename to cis25_jinde"_s);
    // The destructor gives the table its name back even when a failed check leaves the test early;
    // otherwise every later test would miss the table. Declared before the window, it runs after
    // the window is gone.
    struct Vrat {
        ~Vrat() { Sql::exec(db(), u"alter table cis25_jinde rename to cis25"_s); }
    } vrat;
    // Needed before the list opens, because the error is reported during the opening.
    ScriptedMessages zpravy;
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    // The reading error does not stop the window from opening; it comes up with no rows.
    QVERIFY(okno);
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY2(zpravy.shown().first().text.contains(u"Chyba čtení kubírovací tabulky"_s),
             qPrintable(zpravy.shown().first().text));
    QCOMPARE(okno->model().rowCount(), 0);
    QVERIFY(!okno->AOprava->isEnabled());
    QVERIFY(!okno->ADetail->isEnabled());
    // The filter stays at hand.
    QVERIFY(okno->E_Drevina->isVisible());
}

void TestKubirovaciTabulky::filterOfTheSort_data()
{
    // The sort is named by its menu text, and the filter is typed as a user would type it.
    QTest::addColumn<QString>("trideni");
    QTest::addColumn<QString>("filtr");
    QTest::addColumn<QString>("sloupec");
    QTest::addColumn<QStringList>("ocekavane");
    // A number matches by its beginning: 21 contains a 1 but does not start with it, so it stays
    // out. The result is in numeric order, with 100 last.
    QTest::newRow("species 1: 1, 10 to 19 and 100")
        << u"Dřevina"_s << u"1"_s << u"drevina"_s << QStringList{u"1"_s, u"10"_s, u"15"_s, u"19"_s, u"100"_s};
    QTest::newRow("species 2") << u"Dřevina"_s << u"2"_s << u"drevina"_s << QStringList{u"2"_s, u"21"_s};
    QTest::newRow("species: a percent sign is no wildcard")
        << u"Dřevina"_s << u"%"_s << u"drevina"_s << QStringList{};
    // 210 begins with 21 as well and stays in.
    QTest::newRow("kind 21") << u"Druh kulatiny"_s << u"21"_s << u"druh"_s
                             << QStringList{u"21"_s, u"21"_s, u"210"_s};
    // All seven rows remain, because filtering by kind starts at two characters.
    QTest::newRow("kind: one character does not filter yet")
        << u"Druh kulatiny"_s << u"2"_s << u"druh"_s
        << QStringList{u"1"_s, u"2"_s, u"12"_s, u"21"_s, u"21"_s, u"31"_s, u"210"_s};
    // The small letter finds the rows stored with a capital N.
    QTest::newRow("bark in small letters") << u"Kůra"_s << u"n"_s << u"kura"_s
                                           << QStringList{u"N"_s, u"N"_s, u"N"_s};
}

void TestKubirovaciTabulky::filterOfTheSort()
{
    QFETCH(QString, trideni);
    QFETCH(QString, filtr);
    QFETCH(QString, sloupec);
    QFETCH(QStringList, ocekavane);
    radkyFiltru();
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    QAction *polozka = nullptr;
    for (QAction *a : okno->MenuTrideni->actions())
        if (a->text() == trideni)
            polozka = a;
    // Catches a menu text that has changed, before the pointer is used.
    QVERIFY(polozka);
    polozka->trigger();
    QVERIFY(polozka->isChecked());
    // One item checked, one filter edit shown.
    int zaskrtnute = 0;
    // Each isChecked() adds 0 or 1, so a total of 1 means that the sorts exclude one another.
    for (QAction *a : okno->MenuTrideni->actions())
        zaskrtnute += a->isChecked();
    QCOMPARE(zaskrtnute, 1);
    int viditelne = 0;
    TWqEdit *edit = nullptr;
    // The visible edit is kept for the typing below. The count must be 1, otherwise edit would be
    // null or ambiguous.
    for (TWqEdit *e : {okno->E_Drevina, okno->E_TDruh, okno->E_Kura}) {
        if (e->isVisible()) {
            ++viditelne;
            edit = e;
        }
    }
    QCOMPARE(viditelne, 1);
    edit->setFocus();
    // Typed key by key, so the filter runs through its intermediate states: for "21" it first sees
    // the "2" that does not filter yet.
    QTest::keyClicks(edit, filtr);
    QCOMPARE(hodnoty(*okno, sloupec), ocekavane);
    // Enter moves to the grid.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(okno->DBGridSeznam->hasFocus());
}

void TestKubirovaciTabulky::typingGoesIntoTheFilter()
{
    radkyFiltru();
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    // The grid has the focus after opening, so a key pressed at once reaches it.
    QVERIFY(okno->DBGridSeznam->hasFocus());
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_1);
    QCOMPARE(okno->E_Drevina->text(), u"1"_s);
    QVERIFY(okno->E_Drevina->hasFocus());
    // Typing goes on in the edit, each character filtering again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
    // The 9 is added behind the 1, so moving the focus to the edit must not select the text
    // already there.
    QCOMPARE(okno->E_Drevina->text(), u"19"_s);
    QCOMPARE(hodnoty(*okno, u"drevina"_s), QStringList{u"19"_s});
    QVERIFY(okno->E_Drevina->hasFocus());

    // The kind's filter reads again on Enter, whatever its length.
    okno->ATrideniDruh->trigger();
    // Changing the sort empties the filter left behind and hides its edit, so no hidden condition
    // stays on the list.
    QVERIFY(okno->E_Drevina->text().isEmpty());
    QVERIFY(!okno->E_Drevina->isVisible());
    QCOMPARE(okno->LabelFiltr->text(), u"Filtr druhu:"_s);
    okno->DBGridSeznam->setFocus();
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_3);
    QCOMPARE(okno->E_TDruh->text(), u"3"_s);
    // One character leaves all seven rows in place.
    QCOMPARE(okno->model().rowCount(), 7);
    QTest::keyClick(okno->E_TDruh, Qt::Key_Return);
    // After Enter the same "3" does filter, and only kind 31 begins with it.
    QCOMPARE(hodnoty(*okno, u"druh"_s), QStringList{u"31"_s});
}

void TestKubirovaciTabulky::showAllEmptiesTheFilter()
{
    radkyFiltru();
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    okno->ATrideniKura->trigger();
    QCOMPARE(okno->LabelFiltr->text(), u"Filtr kůry:"_s);
    // No row has bark X. Setting the text is enough to filter, without Enter.
    okno->E_Kura->setText(u"X"_s);
    QCOMPARE(okno->model().rowCount(), 0);
    // With no rows the sort menu and the row actions rest; the filter and
    // the export stay.
    QVERIFY(!okno->MenuTrideni->isEnabled());
    QVERIFY(!okno->ADetail->isEnabled());
    QVERIFY(okno->E_Kura->isVisible());
    QVERIFY(okno->AExport->isEnabled());
    // The button has to work with no rows shown, as it is the way back from a filter that found
    // nothing.
    okno->ButtonZobrazitVse->click();
    QVERIFY(okno->E_Kura->text().isEmpty());
    QCOMPARE(okno->model().rowCount(), 7);
    QVERIFY(okno->DBGridSeznam->hasFocus());
    // Only the filter is dropped. The sort by bark stays, so the first row has bark A.
    QVERIFY(okno->ATrideniKura->isChecked());
    QCOMPARE(hodnoty(*okno, u"kura"_s).first(), u"A"_s);
}

void TestKubirovaciTabulky::rightsGateTheActions_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<bool>("radky");
    // The letters must stand in the order in which the test collects them, N I A Z D T E, since
    // the two strings are compared as a whole.
    QTest::addColumn<QString>("povolene");
    // The enabled actions as letters: N Nová, I import, A Oprava, Z Zrušení,
    // D Detail, T the sort menu, E export.
    QTest::newRow("view only") << u"kubp"_s << true << u"DTE"_s;
    QTest::newRow("update") << u"kubpa"_s << true << u"ADTE"_s;
    QTest::newRow("new") << u"kubpn"_s << true << u"NIDTE"_s;
    QTest::newRow("delete") << u"kubpz"_s << true << u"ZDTE"_s;
    // Export, detail and sorting come with the view right, while import comes with the right for
    // new rows.
    QTest::newRow("every right") << u"kubpanz"_s << true << u"NIAZDTE"_s;
    // Without rows the change, deletion, detail and sort menu are off whatever the rights; new
    // row, import and export remain.
    QTest::newRow("every right, no rows") << u"kubpanz"_s << false << u"NIE"_s;
}

void TestKubirovaciTabulky::rightsGateTheActions()
{
    QFETCH(QString, uzivatel);
    QFETCH(bool, radky);
    QFETCH(QString, povolene);
    if (radky)
        vlozKubirovani(5, 21, u"N"_s);
    prihlas(uzivatel, false);
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    QString skutecne;
    // The sort menu is a QMenu, so its state is read from its menuAction() to fit among the other
    // actions.
    const std::vector<std::pair<QChar, QAction *>> akce{
        {u'N', okno->ANovy},    {u'I', okno->AImport},
        {u'A', okno->AOprava},  {u'Z', okno->AZruseni},
        {u'D', okno->ADetail},  {u'T', okno->MenuTrideni->menuAction()},
        {u'E', okno->AExport}};
    for (const auto &[pismeno, a] : akce)
        if (a->isEnabled())
            skutecne += pismeno;
    QCOMPARE(skutecne, povolene);
}

void TestKubirovaciTabulky::helpDoesNothing()
{
    vlozKubirovani(5, 21, u"N"_s);
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    ScriptedMessages zpravy;
    // No step is given, so a window opened by the help would not go unnoticed.
    ModalniKroky zadneOkno({});
    okno->AHelp->trigger();
    QVERIFY(zadneOkno.hotovo());
    QVERIFY(zpravy.shown().isEmpty());

    // Without the view right the list does not open.
    prihlas(u"jiny"_s, false);
    // The refusal shows in two ways: no window comes back, and there is one message. The count of
    // 1 also relies on the help having shown nothing.
    QVERIFY(!otevriSeznam<TQZ_F_CIS25>());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, ZakazVstupu);
}

void TestKubirovaciTabulky::newRow()
{
    vlozKubirovani(5, 21, u"N"_s);
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);

    // No species: the one check.
    QString titulek;
    // Values seen inside the detail are carried out by reference and checked once the save attempt
    // is over.
    bool fokusNaDrevine = false;
    Ulozeni bezDreviny = ulozDetail<TQZ_F_CIS25D>(*okno, AkceNew, [&](TQZ_F_CIS25D &d) {
        titulek = d.windowTitle();
        fokusNaDrevine = d.focusWidget() == d.E_Drevina;
        // A new row shows 0 in the numbers of its key.
        QCOMPARE(d.E_Drevina->text(), u"0"_s);
        // The field must be emptied, because a new row starts with 0 in it and the check is about
        // a missing species.
        d.E_Drevina->clear();
        d.E_Druh->setText(u"21"_s);
        d.E_Kubiky->setText(u"0,3"_s);
    });
    QVERIFY(bezDreviny.zobrazeno);
    QCOMPARE(titulek, u"Číselník 25 - nové"_s);
    QVERIFY(fokusNaDrevine);
    QCOMPARE(bezDreviny.chyba, u"Chybí dřevina!"_s);
    QVERIFY(bezDreviny.otevreno);
    // The refused save leaves the detail open with the focus on the field to be filled. The cast
    // gives both sides of the comparison the same pointer type.
    QCOMPARE(bezDreviny.fokus, static_cast<QWidget *>(okno->Detail->E_Drevina));
    QCOMPARE(pocetRadkuKubirovani(), 1);

    Ulozeni ulozeni = ulozDetail<TQZ_F_CIS25D>(*okno, AkceNew, [](TQZ_F_CIS25D &d) {
        d.E_Drevina->clear();
        QTest::keyClicks(d.E_Drevina, u"7"_s);
        d.E_Druh->setText(u"12"_s);
        d.E_Tabu->setText(u"4"_s);
        // Entered small and stored as a capital A, as the row read back below shows.
        d.E_Kura->setText(u"a"_s);
        d.E_Prumer->setText(u"30"_s);
        d.E_Delka->setText(u"2,5"_s);
        d.E_Kubiky->setText(u"0,1234"_s);
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, QString());
    QVERIFY(!ulozeni.otevreno);
    QCOMPARE(pocetRadkuKubirovani(), 2);
    // Species 7 occurs only in the new row, so the query cannot pick up the one stored at the
    // start.
    const qint64 novy = Sql::value(db(), u"select id from cis25 where drevina = 7"_s).toLongLong();
    // The commas typed in length and volume are read as decimal separators: "2,5" is stored as 2.5
    // and "0,1234" as 0.1234.
    QCOMPARE(radek25(novy), u"7/12/4/A/30/2.5/0.1234"_s);
    // The list stands on the new row.
    QCOMPARE(idAktualniho(*okno), novy);
}

void TestKubirovaciTabulky::changeEditsOnlyLengthAndVolume()
{
    // This row sorts first, so the row to be changed is not the one current after opening. A
    // change written to the wrong row would show.
    vlozKubirovani(4, 21, u"N"_s);
    const qint64 id = vlozKubirovani(5, 21, u"N"_s, 4, 0.36329);
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(1, 0));
    QStringList jenCteni;
    QString titulek;
    QWidget *fokus = nullptr;
    Ulozeni ulozeni = ulozDetail<TQZ_F_CIS25D>(*okno, AkceUpdate, [&](TQZ_F_CIS25D &d) {
        titulek = d.windowTitle();
        fokus = d.focusWidget();
        // The number fields have a type of their own, so they are cast to the common base to fit
        // into one list with the text fields. The order of the list decides the order of the texts
        // collected.
        for (TWqEdit *e : {d.E_Drevina, d.E_Druh, d.E_Tabu, d.E_Kura, static_cast<TWqEdit *>(d.E_Prumer),
                           static_cast<TWqEdit *>(d.E_Delka), static_cast<TWqEdit *>(d.E_Kubiky)})
            if (e->Cteni())
                jenCteni << e->text();
        // Typing into a field of the key changes nothing.
        QTest::keyClicks(d.E_Drevina, u"9"_s);
        // Real key presses are used because they respect the read-only state of the field.
        QTest::keyClicks(d.E_Tabu, u"8"_s);
        d.E_Delka->setText(u"4,5"_s);
        d.E_Kubiky->setText(u"0,4"_s);
    });
    QCOMPARE(titulek, u"Číselník 25 - oprava"_s);
    // The focus starts on the length, the first field that can be edited.
    QCOMPARE(fokus, static_cast<QWidget *>(okno->Detail->E_Delka));
    // These are the texts of the five closed fields: species, kind, table, bark and diameter.
    // Length and volume are not among them.
    QCOMPARE(jenCteni, (QStringList{u"5"_s, u"21"_s, u"3"_s, u"N"_s, u"34"_s}));
    QCOMPARE(ulozeni.chyba, QString());
    QVERIFY(!ulozeni.otevreno);
    // The 9 and the 8 typed into the key have left no trace; only length and volume differ from
    // the row stored above.
    QCOMPARE(radek25(id), u"5/21/3/N/34/4.5/0.4"_s);
    QCOMPARE(pocetRadkuKubirovani(), 2);
    // The list still stands on the changed row after the save.
    QCOMPARE(idAktualniho(*okno), id);
}

void TestKubirovaciTabulky::detailIsReadOnly()
{
    vlozKubirovani(5, 21, u"N"_s, 4, 0.36329);
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    bool shown = false;
    ModalniKroky detail({[&shown](QWidget *w) {
        auto *d = jako<TQZ_F_CIS25D>(w);
        QVERIFY(d);
        // Proves outside the step that the detail really opened and was of the expected type.
        shown = true;
        QCOMPARE(d->windowTitle(), u"Číselník 25 - detail"_s);
        QVERIFY(!d->AUloz->isEnabled());
        QVERIFY(d->E_Delka->Cteni());
        QVERIFY(d->E_Kubiky->Cteni());
        QCOMPARE(d->E_Drevina->text(), u"5"_s);
        // The detail rounds the volume to four decimals just as the list does.
        QCOMPARE(d->E_Kubiky->text(), u"0,3633"_s);
        // With nothing to edit, the focus goes to the button that leads back.
        QCOMPARE(d->focusWidget(), static_cast<QWidget *>(d->ButtonZpet));
        d->reject();
    }});
    // Enter in the grid opens the detail. The step is prepared above because it has to run while
    // this call is still in progress.
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
    QVERIFY(detail.hotovo());
    QVERIFY(shown);
}

void TestKubirovaciTabulky::deletionStandsOnTheRowAbove_data()
{
    QTest::addColumn<int>("radek");
    QTest::addColumn<bool>("ano");
    QTest::addColumn<int>("zbyva");
    // The fixture row the list then stands on: the row above the deleted
    // one; after the first row, the list's new first row.
    QTest::addColumn<int>("naRadku");
    // The numbers are the row deleted, the answer, the rows left and the row then current, counted
    // from 0 as before the deletion. Deleting row 1 of 0, 1, 2 leads to row 0.
    QTest::newRow("middle row") << 1 << true << 2 << 0;
    QTest::newRow("last row") << 2 << true << 2 << 1;
    QTest::newRow("first row: the next one") << 0 << true << 2 << 1;
    QTest::newRow("answered No") << 1 << false << 3 << 1;
}

void TestKubirovaciTabulky::deletionStandsOnTheRowAbove()
{
    QFETCH(int, radek);
    QFETCH(bool, ano);
    QFETCH(int, zbyva);
    QFETCH(int, naRadku);
    // The lengths 1, 2 and 3 make the list order equal to the order of insertion, and a braced
    // list is evaluated from left to right. So id.at(radek) is the id of list row radek.
    const QList<qint64> id{vlozKubirovani(5, 21, u"N"_s, 1), vlozKubirovani(5, 21, u"N"_s, 2), vlozKubirovani(5, 21, u"N"_s, 3)};
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(radek, 0));
    ScriptedMessages zpravy;
    // Prepared before the trigger, since the question is answered inside it.
    zpravy.answer(ano ? QMessageBox::Yes : QMessageBox::No);
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    const ZpravaOkna &otazka = zpravy.shown().first();
    QCOMPARE(otazka.caption, u"Vymazání řádky ze seznamu"_s);
    // The question names the row by species and kind, here 5 and 21.
    QCOMPARE(otazka.text, u"Chcete opravdu vymazat řádku: 5 21 ?"_s);
    QCOMPARE(otazka.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(otazka.defaultButton, QMessageBox::No);
    QCOMPARE(pocetRadkuKubirovani(), zbyva);
    // The row must be missing after Yes and present after No, so one comparison covers both
    // answers.
    QCOMPARE(radek25(id.at(radek)) == u"<není>"_s, ano);
    // The ids were noted before the deletion, so the expected row is found although the list has
    // moved up.
    QCOMPARE(idAktualniho(*okno), id.at(naRadku));
}

void TestKubirovaciTabulky::rowHeldByAnotherUser_data()
{
    QTest::addColumn<int>("akce");
    QTest::newRow("Oprava") << int(AkceUpdate);
    QTest::newRow("Zrušení") << int(AkceDelete);
}

void TestKubirovaciTabulky::rowHeldByAnotherUser()
{
    QFETCH(int, akce);
    const qint64 id = vlozKubirovani(5, 21, u"N"_s);
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    // The lock covers the only row in the list, so the action is bound to meet it.
    CiziZamek zamek(m_database.settings(), Tab_cis25, id);
    ScriptedMessages zpravy;
    // If the deletion asked in spite of the lock, this Yes would let it go on. The one message
    // allowed below has to be the notice of the lock.
    zpravy.answer(QMessageBox::Yes);
    ModalniKroky zadneOkno({});
    okno->ProvedAkci(static_cast<TTypAkce>(akce));
    QVERIFY(zadneOkno.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().last().text, ZamcenaVeta);
    QCOMPARE(pocetRadkuKubirovani(), 1);
}

void TestKubirovaciTabulky::exportFromTheList()
{
    vlozKubirovani(5, 21, u"N"_s, 1, 0.0908);
    vlozKubirovani(5, 21, u"N"_s, 4, 0.36329);
    vlozKubirovani(6, 21, u"N"_s, 1, 0.5);
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    // The rows the filter keeps.
    okno->E_Drevina->setText(u"5"_s);
    // Moved off the first row, so that the check for row 0 at the end means something.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(1, 0));
    const QString cesta = m_slozka.filePath(u"export.txt"_s);
    VyzvaKubirovani vyzva;
    ScriptedMessages zpravy;
    {
        // The steps are set up before the trigger, because the prompt opens while the export is
        // running.
        ModalniKroky kroky = odpovezVyzve(vyzva, cesta);
        okno->AExport->trigger();
        QVERIFY(kroky.hotovo());
    }
    QCOMPARE(vyzva.titulek, u"Export číselníku"_s);
    QCOMPARE(vyzva.popisek, u"Určete aresář a jméno"_s);
    QCOMPARE(QFileInfo(vyzva.nabidnuto).fileName(), u"QZ_CIS25.txt"_s);
    QCOMPARE(QFileInfo(vyzva.nabidnuto).absolutePath(), QFileInfo(NactiAdresarDokumentu()).absoluteFilePath());
    // A successful export shows no message.
    QVERIFY(zpravy.shown().isEmpty());
    // The two rows share everything but the length, so they become one line with a place for each
    // length from 1 to 4: 0.0908 for length 1, zeros for 2 and 3, which have no row, and 0.3632
    // for 4. The volume 0.36329 is cut to four decimals here, whereas the list rounds it to
    // 0,3633. Species 6 is missing because of the filter.
    QCOMPARE(obsahSouboru(cesta), QByteArray("05 21 03 N 34 0.0908 0.0000 0.0000 0.3632 \r\n"));
    QCOMPARE(okno->aktualniRadek(), 0);
}

void TestKubirovaciTabulky::exportRefusedLeavesNoFile()
{
    // The last two arguments are table 3 and diameter 120. The file has two digits for the
    // diameter, so 120 cannot be written.
    vlozKubirovani(5, 21, u"N"_s, 1, 0.1, 3, 120);
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    const QString cesta = m_slozka.filePath(u"odmitnuto.txt"_s);
    VyzvaKubirovani vyzva;
    ScriptedMessages zpravy;
    ModalniKroky kroky = odpovezVyzve(vyzva, cesta);
    okno->AExport->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY2(zpravy.shown().first().text.contains(u"průměr 120 se nevejde do dvou číslic"_s),
             qPrintable(zpravy.shown().first().text));
    // The refusal must not leave an empty or partial file behind.
    QVERIFY(!QFile::exists(cesta));
}

void TestKubirovaciTabulky::importFromTheList()
{
    vlozKubirovani(9, 9, u"A"_s);
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    // The filter is set before the import and hides the only row, so rows that appear afterwards
    // come from the file.
    okno->E_Drevina->setText(u"5"_s);
    QCOMPARE(okno->model().rowCount(), 0);
    VyzvaKubirovani vyzva;
    ScriptedMessages zpravy;
    // QFINDTESTDATA looks the file up from the source folder as well, so the test does not depend
    // on the folder it is started from.
    ModalniKroky kroky = odpovezVyzve(vyzva, QFINDTESTDATA("../logic/fixtures/DKDKUB.txt"));
    okno->AImport->trigger();
    QVERIFY(kroky.hotovo());
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(vyzva.titulek, u"Import číselníku"_s);
    // The import proposes a different file name from the export, which offers QZ_CIS25.txt.
    QCOMPARE(QFileInfo(vyzva.nabidnuto).fileName(), u"DKDKUB.txt"_s);
    QCOMPARE(pocetRadkuKubirovani(), 33);
    // The list is read again with its filter.
    QCOMPARE(hodnoty(*okno, u"delka"_s), (QStringList{u"1"_s, u"2"_s, u"4"_s}));
    // A null override cursor shows that no wait cursor is left after the import.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestKubirovaciTabulky::importCancelledOrFailedKeepsTheTable_data()
{
    // Cancelling expects no message, so its error text is empty; the other rows give the beginning
    // of theirs.
    QTest::addColumn<bool>("zrusit");
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("prompt cancelled") << true << QString() << QString();
    QTest::newRow("a letter in a volume")
        << false << QFINDTESTDATA("../logic/fixtures/DKDKUB_pismeno.txt") << u"Řádek 3 souboru nelze převést"_s;
    // Nothing in these tests creates this file in the temporary folder.
    QTest::newRow("missing file") << false << m_slozka.filePath(u"chybi.txt"_s) << u"Chyba při otevření souboru"_s;
    // Confirming the prompt with an empty name is not the same as cancelling it: this case reports
    // an error.
    QTest::newRow("no file name") << false << QString() << u"Chyba při přiřazení souboru"_s;
}

void TestKubirovaciTabulky::importCancelledOrFailedKeepsTheTable()
{
    QFETCH(bool, zrusit);
    QFETCH(QString, soubor);
    QFETCH(QString, chyba);
    const qint64 id = vlozKubirovani(9, 9, u"A"_s);
    auto okno = otevriSeznam<TQZ_F_CIS25>();
    QVERIFY(okno);
    VyzvaKubirovani vyzva;
    ScriptedMessages zpravy;
    // std::nullopt makes the step press the cancel button, while an empty string is still a name
    // to be confirmed.
    ModalniKroky kroky = odpovezVyzve(vyzva, zrusit ? std::nullopt : std::optional<QString>(soubor));
    okno->AImport->trigger();
    QVERIFY(kroky.hotovo());
    if (chyba.isEmpty()) {
        QVERIFY(zpravy.shown().isEmpty());
    } else {
        QCOMPARE(zpravy.shown().size(), 1);
        QVERIFY2(zpravy.shown().first().text.contains(chyba), qPrintable(zpravy.shown().first().text));
    }
    QCOMPARE(pocetRadkuKubirovani(), 1);
    // The same id with the same values shows that the row was never touched, not deleted and put
    // back. Table 3, diameter 34, length 4 and volume 0.1 are the defaults of vlozKubirovani().
    QCOMPARE(radek25(id), u"9/9/3/A/34/4/0.1"_s);
    QCOMPARE(okno->model().rowCount(), 1);
    // The cursor has to be restored on the error paths too, where the import ends early.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void TestKubirovaciTabulky::mainMenuOpensTheList()
{
    vlozKubirovani(5, 21, u"N"_s);
    // The menu entry gets its function from this registration, so it has to come before funkce()
    // is used.
    RegistrujSawmill();
    const auto &kubirovaciTabulky = VstupyFrame::Nabidka::KubirovaciTabulky.funkce();
    QVERIFY(kubirovaciTabulky);
    // Stays -1 if the step never reaches the list, which an empty list with 0 rows could not be
    // mistaken for.
    int radku = -1;
    QString titulek;
    ModalniKroky kroky({[&](QWidget *w) {
        auto *seznam = jako<TQZ_F_CIS25>(w);
        QVERIFY(seznam);
        radku = seznam->model().rowCount();
        titulek = seznam->windowTitle();
        // Closing the list lets the call of the menu function below return.
        seznam->reject();
    }});
    kubirovaciTabulky();
    QVERIFY(kroky.hotovo());
    QCOMPARE(radku, 1);
    QCOMPARE(titulek, u"Číselník - kubírovací tabulky"_s);
}

// Provides main(). The generated .moc file follows because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(TestKubirovaciTabulky)
#include "tst_kubirovacitabulky.moc"
