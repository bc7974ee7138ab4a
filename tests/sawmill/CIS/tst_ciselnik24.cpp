/*
 * Tests the list window TQZ_F_CIS24, its detail TQZ_F_CIS24D and the import and export of table
 * cis24 on a real test database. init() logs in again and empties the table before each data row,
 * so a test inserts the rows it needs first and opens the list after that. Modal windows are met
 * by steps prepared beforehand, and message boxes by scripted answers, because both come up inside
 * the call that starts the action. Results are then read from three places: the table by SQL, the
 * list's model and current row, and the messages kept by ScriptedMessages.
 */
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/pickers/QZ_U_SYS24.h"
#include "masterdata/VstupyMasterdata.h"
#include "output/AdresarDokumentu.h"
#include "sawmill/CIS/QZ_U_CIS24.h"
#include "sawmill/CIS/QZ_U_CIS24D.h"
#include "sawmill/VstupySawmill.h"
#include "db/Tabulky.h"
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
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// A row as "table/thickness code/width code/length code/thickness/width/length/profile/description".
qint64 vloz(const QString &radek)
{
    // "12/3/15/4/25/150/600/0/Prkno" gives eight numbers and the description. A part that is
    // missing or is no number becomes 0, because value() past the end returns an empty string and
    // toInt() turns that into 0.
    const QStringList c = radek.split(u'/');
    QVariantList hodnoty;
    for (int i = 0; i < 8; ++i)
        hodnoty << c.value(i).toInt();
    // The description is the ninth part only, so a slash inside it would cut it short.
    hodnoty << c.value(8);
    Sql::exec(db(),
              u"insert into cis24 (tabrozm, kodtlo, kodsir, koddel, rozmtlo, rozmsir, rozmdel, profil, popis) "
              "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
              hodnoty);
    // The largest id is taken as the id of the row just inserted. This relies on ids that rise and
    // on no other insert coming in between.
    return Sql::value(db(), u"select max(id) from cis24"_s).toLongLong();
}

int pocetRadku()
{
    return Sql::value(db(), u"select count(*) from cis24"_s).toInt();
}

// The rows of the list as "table/codes", in its order.
QStringList seznam(TQZ_F_CIS24 &okno)
{
    QStringList radky;
    for (int r = 0; r < okno.model().rowCount(); ++r) {
        QStringList casti;
        for (const QString &pole : {u"tabrozm"_s, u"kodtlo"_s, u"kodsir"_s, u"koddel"_s})
            casti << okno.model().hodnota(r, pole).toString();
        radky << casti.join(u'/');
    }
    return radky;
}

QString aktualni(TQZ_F_CIS24 &okno)
{
    // value() returns an empty string for an index outside the list, so a list without a current
    // row compares unequal instead of stopping the test.
    return seznam(okno).value(okno.aktualniRadek());
}

// Stored in an order that differs from the list's. The list shows them as 1/1/1/4, 2/5/10/1,
// 12/1/2/3, 12/3/15/4, so its row 2 is "Lať" and its row 3 is "Prkno", the first one here. Row
// numbers in the tests mean list order.
const QStringList Radky{u"12/3/15/4/25/150/600/0/Prkno"_s, u"1/1/1/4/0/0/400/12/Hranol"_s,
                        u"12/1/2/3/25/100/400/0/Lať"_s, u"2/5/10/1/32/120/450/0/Fošna"_s};

// Answers the file-name prompt with the name given (nothing: cancels) and
// notes its caption, label and proposed name.
struct Vyzva {
    QString titulek;
    QString popisek;
    QString nabidnuto;
};
std::function<void(QWidget *)> odpovez(Vyzva &vyzva, const std::optional<QString> &soubor)
{
    // The step keeps a reference to vyzva but its own copy of the path, so vyzva must live until
    // the prompt has been answered.
    return [&vyzva, soubor](QWidget *w) {
        auto *dotaz = jako<TQZ_F_SYS24>(w);
        QVERIFY(dotaz);
        // Read before the edit is overwritten below, otherwise the proposed name would be lost.
        vyzva = {dotaz->windowTitle(), dotaz->LabelSOUBOR->text(), dotaz->EditSOUBOR->text()};
        if (!soubor) {
            dotaz->BtnPrerusit->click();
            return;
        }
        dotaz->EditSOUBOR->setText(*soubor);
        dotaz->BtnPrevzit->click();
    };
}
} // namespace

// The database is created once and shared by all tests, so a test may rely only on what init()
// leaves behind: an empty cis24 and spravce logged in.
class TestCiselnik24 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void listOrderAndSearch();
    void rightsGateTheActions_data();
    void rightsGateTheActions();
    void newChangeAndDetail();
    void duplicateRefusedInTheWindow();
    void rowHeldByAnotherUser_data();
    void rowHeldByAnotherUser();
    void deletionDisablesBothButtons();
    void deletionStandsOnTheRowAbove_data();
    void deletionStandsOnTheRowAbove();
    void exportThroughThePrompt();
    void importThroughThePrompt_data();
    void importThroughThePrompt();
    void catalogueOpensTheList();

private:
    TestDatabase m_database;
    // The folder also lives through the whole run. A file written by one data row is still there
    // for the next, which matters where a test checks that a file does not exist.
    QTemporaryDir m_slozka;
};

void TestCiselnik24::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestCiselnik24::init()
{
    // The rights tests leave a restricted user logged in, so the login is repeated before every
    // test.
    prihlas(u"spravce"_s, true);
    // The tests compare whole row counts and fixed row numbers, which hold only when they start
    // from an empty table.
    Sql::exec(db(), u"delete from cis24"_s);
}

void TestCiselnik24::listOrderAndSearch()
{
    // The rows are stored before the window opens, so the list has them from its first reading.
    for (const QString &r : Radky)
        vloz(r);
    auto okno = otevriSeznam<TQZ_F_CIS24>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník 24 - Tabulky rozměrů řeziva"_s);
    // Table numbers sort as numbers: as text, 12 would come before 2.
    QCOMPARE(seznam(*okno), (QStringList{u"1/1/1/4"_s, u"2/5/10/1"_s, u"12/1/2/3"_s, u"12/3/15/4"_s}));
    // Checks by the description that whole rows are in order, not just their codes.
    QCOMPARE(sloupecSeznamu(*okno, 8), (QStringList{u"Hranol"_s, u"Fošna"_s, u"Lať"_s, u"Prkno"_s}));
    // The search field starts with the table number of the current row, here the first one.
    QCOMPARE(okno->EditKOD->text(), u"1"_s);

    // "Nastav" stands on the first row of the table typed.
    okno->EditKOD->setText(u"12"_s);
    // Two rows belong to table 12, and the list must stop at the upper one, 12/1/2/3 in row 2.
    okno->ButtonNastav->click();
    QCOMPARE(aktualni(*okno), u"12/1/2/3"_s);
    // Rec_Cis24 follows the current row: the 2 is the width code of 12/1/2/3.
    QCOMPARE(okno->Rec_Cis24.kodSir, 2);
    // A table that has no row leaves the list where it stands.
    okno->EditKOD->setText(u"7"_s);
    // Enter in the field searches as the button does. After the miss the field goes back from 7 to
    // 12, the table of the row still current.
    QTest::keyClick(okno->EditKOD, Qt::Key_Return);
    QCOMPARE(aktualni(*okno), u"12/1/2/3"_s);
    QCOMPARE(okno->EditKOD->text(), u"12"_s);
    // A character typed in the grid goes to the search field.
    okno->DBGridSeznam->setFocus();
    // The character replaces the 12 left in the field, so the result is "2" and not "122".
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_2);
    QCOMPARE(okno->EditKOD->text(), u"2"_s);
}

void TestCiselnik24::rightsGateTheActions_data()
{
    // Each data row has its own user, so rights given for one row cannot reach another.
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<QString>("prava");
    QTest::addColumn<bool>("radky");
    QTest::addColumn<QString>("povoleno"); // Nová, Oprava, Zrušení, Import as N, A, Z, I
    QTest::newRow("view only") << u"pila1"_s << u"P"_s << true << QString();
    QTest::newRow("change") << u"pila2"_s << u"PA"_s << true << u"A"_s;
    // The right N opens two actions, Nová and Import.
    QTest::newRow("new and import") << u"pila3"_s << u"PN"_s << true << u"NI"_s;
    QTest::newRow("delete") << u"pila4"_s << u"PZ"_s << true << u"Z"_s;
    QTest::newRow("all") << u"pila5"_s << u"PANZ"_s << true << u"NAZI"_s;
    QTest::newRow("all, empty list") << u"pila6"_s << u"PANZ"_s << false << u"NI"_s;
}

void TestCiselnik24::rightsGateTheActions()
{
    QFETCH(QString, uzivatel);
    QFETCH(QString, prava);
    QFETCH(bool, radky);
    QFETCH(QString, povoleno);
    if (radky)
        vloz(Radky.first());
    // The rights are stored before the login and the opening of the window, so both already find
    // them.
    dejUzivateliPrava(uzivatel, {{u"CIS24"_s, prava}});
    prihlas(uzivatel, false);
    auto okno = otevriSeznam<TQZ_F_CIS24>();
    QVERIFY(okno);
    QCOMPARE(okno->ANovy->isEnabled(), povoleno.contains(u'N'));
    QCOMPARE(okno->AOprava->isEnabled(), povoleno.contains(u'A'));
    QCOMPARE(okno->AZruseni->isEnabled(), povoleno.contains(u'Z'));
    QCOMPARE(okno->AImport->isEnabled(), povoleno.contains(u'I'));
    // Detail, the selection panel and "Nastav" depend here on the rows alone, since each user in
    // the data has the view right P.
    QCOMPARE(okno->ADetail->isEnabled(), radky);
    QCOMPARE(okno->PanelVYBER->isVisible(), radky);
    QCOMPARE(okno->ButtonNastav->isVisible(), radky);
}

void TestCiselnik24::newChangeAndDetail()
{
    vloz(Radky.first());
    auto okno = otevriSeznam<TQZ_F_CIS24>();
    QVERIFY(okno);

    // Nová: the key fields are open, the table number takes the focus.
    const Ulozeni nova = ulozDetail<TQZ_F_CIS24D>(*okno, AkceNew, [](TQZ_F_CIS24D &d) {
        QCOMPARE(d.windowTitle(), u"Číselník 24 - nové"_s);
        QCOMPARE(d.focusWidget(), d.E_Tabrozm);
        // Cteni() tells whether a field is read-only, so a false result means that it can be
        // edited.
        QVERIFY(!d.E_KodDel->Cteni());
        QVERIFY(d.AZpet->isEnabled());
        // Thickness and width are left as the new row offers them, and the save still goes
        // through.
        d.E_Tabrozm->setText(u"3"_s);
        d.E_KodTlo->setText(u"1"_s);
        d.E_KodSir->setText(u"2"_s);
        d.E_KodDel->setText(u"3"_s);
        d.E_RozmDel->setText(u"300"_s);
        d.E_profil->setText(u"8"_s);
        d.E_popis->setText(u"Latě střešní"_s);
    });
    QVERIFY(nova.zobrazeno);
    QCOMPARE(nova.chyba, QString());
    QVERIFY(!nova.otevreno);
    QCOMPARE(pocetRadku(), 2);
    // The list moves to the saved row. Table 3 sorts before 12, so the new row stands above the
    // one inserted at the start.
    QCOMPARE(aktualni(*okno), u"3/1/2/3"_s);
    // Kept to prove further down that the change rewrites this same row and adds no other.
    const qint64 id = okno->Rec_Cis24.id;
    // The row records who saved it, here the user logged in by init().
    QCOMPARE(Sql::value(db(), u"select uziv from cis24 where id = ?"_s, {id}).toString(), u"spravce"_s);

    // Oprava: the key stays, the description takes the focus.
    const Ulozeni oprava = ulozDetail<TQZ_F_CIS24D>(*okno, AkceUpdate, [](TQZ_F_CIS24D &d) {
        QCOMPARE(d.windowTitle(), u"Číselník 24 - oprava"_s);
        QCOMPARE(d.focusWidget(), d.E_popis);
        QCOMPARE(d.E_popis->text(), u"Latě střešní"_s);
        QVERIFY(d.E_Tabrozm->Cteni());
        QVERIFY(d.E_KodTlo->Cteni());
        // Only the key is closed in a change; the dimensions can still be edited.
        QVERIFY(!d.E_Rozmtlo->Cteni());
        d.E_popis->setText(u"Latě"_s);
    });
    QCOMPARE(oprava.chyba, QString());
    QCOMPARE(Sql::value(db(), u"select popis from cis24 where id = ?"_s, {id}).toString(), u"Latě"_s);
    QCOMPARE(qint64(okno->Rec_Cis24.id), id);

    // Detail: nothing open, nothing to save.
    ModalniKroky detail({[](QWidget *w) {
        auto *d = jako<TQZ_F_CIS24D>(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), u"Číselník 24 - detail"_s);
        QVERIFY(d->E_popis->Cteni());
        QVERIFY(!d->AUloz->isEnabled());
        QCOMPARE(d->focusWidget(), d->ButtonZpet);
        // The step closes the detail itself, so that control returns to the test after the key
        // press that opened it.
        d->reject();
    }});
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
    // The checks on the detail are inside the step, so a window that never opened would pass
    // unnoticed without this line.
    QVERIFY(detail.hotovo());
}

void TestCiselnik24::duplicateRefusedInTheWindow()
{
    vloz(Radky.first());
    auto okno = otevriSeznam<TQZ_F_CIS24>();
    QVERIFY(okno);
    // The list owns one detail and uses it again, so the pointer taken before the save can be
    // compared with the focus after it.
    TQZ_F_CIS24D *detail = okno->Detail;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS24D>(*okno, AkceNew, [](TQZ_F_CIS24D &d) {
        // The four codes repeat the key of the stored row 12/3/15/4.
        d.E_Tabrozm->setText(u"12"_s);
        d.E_KodTlo->setText(u"3"_s);
        d.E_KodSir->setText(u"15"_s);
        d.E_KodDel->setText(u"4"_s);
        d.E_Rozmtlo->setText(u"25"_s);
        d.E_RozmSir->setText(u"150"_s);
        d.E_RozmDel->setText(u"600"_s);
        // A new row opens with the focus on the table number. Moving it away first proves that the
        // refusal brings it back.
        d.E_popis->setFocus();
    });
    QCOMPARE(ulozeni.chyba, u"Už existuje záznam s uvedeným číslem tabulky a kódy rozměrů!"_s);
    QVERIFY(jeFokusV(ulozeni.fokus, detail->E_Tabrozm));
    // The window stays open after the refusal, so the key can be corrected without typing the rest
    // again.
    QVERIFY(ulozeni.otevreno);
    QCOMPARE(pocetRadku(), 1);
}

void TestCiselnik24::rowHeldByAnotherUser_data()
{
    QTest::addColumn<int>("akce");
    // The action is passed as int, which a test column takes without a metatype declaration, and
    // is cast back before use.
    QTest::newRow("Oprava") << int(AkceUpdate);
    QTest::newRow("Zrušení") << int(AkceDelete);
}

void TestCiselnik24::rowHeldByAnotherUser()
{
    QFETCH(int, akce);
    const qint64 id = vloz(Radky.first());
    auto okno = otevriSeznam<TQZ_F_CIS24>();
    QVERIFY(okno);
    // The lock is put on the only row, which is therefore the one the action works on.
    CiziZamek zamek(m_database.settings(), Tab_cis24, id);
    ScriptedMessages zpravy;
    // Yes is prepared so that a deletion would go through if the question were asked. The single
    // message expected below is the one about the lock, so the lock is tested before the question.
    zpravy.answer(QMessageBox::Yes);
    // An empty list of steps means that no window is expected to open.
    ModalniKroky zadneOkno({});
    okno->ProvedAkci(static_cast<TTypAkce>(akce));
    QVERIFY(zadneOkno.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, ZamcenaVeta);
    QCOMPARE(pocetRadku(), 1);
}

void TestCiselnik24::deletionDisablesBothButtons()
{
    const qint64 id = vloz(Radky.first());
    auto okno = otevriSeznam<TQZ_F_CIS24>();
    QVERIFY(okno);
    TQZ_F_CIS24D &d = *okno->Detail;
    // The id and the action must be set before Zobrazeni(), which reads the row and sets the title
    // and buttons by them.
    d.kodCis = id;
    d.Akce = AkceDelete;
    QVERIFY(d.Zobrazeni());
    QCOMPARE(d.windowTitle(), u"Číselník 24 - zrušení"_s);
    QVERIFY(!d.AUloz->isEnabled());
    QVERIFY(!d.AZpet->isEnabled());
    QCOMPARE(d.E_popis->text(), u"Prkno"_s);
    // The same detail opened next for a change has its buttons back.
    d.Akce = AkceUpdate;
    // The detail is reused, so each call must set the buttons anew; a state left from the deletion
    // would block the change.
    QVERIFY(d.Zobrazeni());
    QVERIFY(d.AUloz->isEnabled());
    QVERIFY(d.AZpet->isEnabled());
}

void TestCiselnik24::deletionStandsOnTheRowAbove_data()
{
    // Rows are counted from 0 in list order. Deleting row 2, which is 12/1/2/3, leaves the list on
    // row 1, which is 2/5/10/1. Row 0 has nothing above it, so the next row takes its place.
    QTest::addColumn<int>("radek");
    QTest::addColumn<int>("odpoved");
    QTest::addColumn<QString>("pak");
    QTest::addColumn<int>("zbyva");
    QTest::newRow("third row: the second") << 2 << int(QMessageBox::Yes) << u"2/5/10/1"_s << 3;
    QTest::newRow("last row: the one above") << 3 << int(QMessageBox::Yes) << u"12/1/2/3"_s << 3;
    QTest::newRow("first row: the new first row") << 0 << int(QMessageBox::Yes) << u"2/5/10/1"_s << 3;
    QTest::newRow("answered No: the row stays current") << 2 << int(QMessageBox::No) << u"12/1/2/3"_s << 4;
}

void TestCiselnik24::deletionStandsOnTheRowAbove()
{
    QFETCH(int, radek);
    QFETCH(int, odpoved);
    QFETCH(QString, pak);
    QFETCH(int, zbyva);
    for (const QString &r : Radky)
        vloz(r);
    auto okno = otevriSeznam<TQZ_F_CIS24>();
    QVERIFY(okno);
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(radek, 0));
    ScriptedMessages zpravy;
    // The answer is prepared before the trigger, because the question comes up and is answered
    // inside that call.
    zpravy.answer(static_cast<QMessageBox::StandardButton>(odpoved));
    // The detail asks once it is shown and closes itself.
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Vymazání řádky ze seznamu"_s);
    QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu vymazat tuto řádku ?"_s);
    // With No as the default, Enter pressed by mistake deletes nothing.
    QCOMPARE(zpravy.shown().first().defaultButton, QMessageBox::No);
    QCOMPARE(pocetRadku(), zbyva);
    QCOMPARE(aktualni(*okno), pak);
    // Zmeneno is set only when a row has really gone: 3 < 4 after Yes, 4 < 4 is false after No.
    QCOMPARE(okno->Zmeneno, zbyva < 4);
}

void TestCiselnik24::exportThroughThePrompt()
{
    for (const QString &r : Radky)
        vloz(r);
    auto okno = otevriSeznam<TQZ_F_CIS24>();
    QVERIFY(okno);
    // Moved off the first row, so that row 0 at the end shows that the export went back to the
    // start.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(2, 0));
    const QString cesta = m_slozka.filePath(u"export24.txt"_s);
    Vyzva vyzva;
    ScriptedMessages zpravy;
    ModalniKroky kroky({odpovez(vyzva, cesta)});
    okno->AExport->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(vyzva.titulek, u"Export číselníku"_s);
    QCOMPARE(vyzva.popisek, u"Určete aresář a jméno"_s);
    QCOMPARE(QFileInfo(vyzva.nabidnuto).fileName(), u"QZ_CIS24.txt"_s);
    // Both sides go through QFileInfo, so a different spelling of the same folder does not matter.
    QCOMPARE(QFileInfo(vyzva.nabidnuto).absolutePath(), QFileInfo(NactiAdresarDokumentu()).absoluteFilePath());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Upozornění"_s);
    QCOMPARE(zpravy.shown().first().text, u"Export dat byl úspěšně dokončen"_s);
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    // One line for each of the four rows and no heading.
    QCOMPARE(int(soubor.readAll().count('\n')), 4);
    QCOMPARE(okno->aktualniRadek(), 0);

    // A table number of three digits stops the export: no file, the error box.
    vloz(u"123/1/1/1/1/1/1/0/Příliš"_s);
    // A new name is needed, since the first export has already created its file. The row of table
    // 123 was stored behind the open list, so the export finds it in the table and not among the
    // rows shown at opening.
    const QString druha = m_slozka.filePath(u"export123.txt"_s);
    // The messages add up, so without clearing them the count below would include the one from the
    // first export.
    zpravy.clear();
    ModalniKroky znovu({odpovez(vyzva, druha)});
    okno->AExport->trigger();
    QVERIFY(znovu.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY2(zpravy.shown().first().text.contains(u"číslo tabulky 123"_s), qPrintable(zpravy.shown().first().text));
    QVERIFY(zpravy.shown().first().text.contains(u"ERR4680"_s));
    QVERIFY(!QFile::exists(druha));
}

void TestCiselnik24::importThroughThePrompt_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<bool>("zrusit");
    QTest::addColumn<QString>("zprava"); // empty: no box
    QTest::addColumn<QStringList>("radky");
    // The fixture rows in list order, expected whenever the import must leave the table alone.
    const QStringList puvodni{u"1/1/1/4"_s, u"2/5/10/1"_s, u"12/1/2/3"_s, u"12/3/15/4"_s};
    // The line starting with an asterisk is skipped, and the numbers may be parted by several
    // blanks. The four old rows are gone afterwards, and only 7/1/1/1 remains.
    QTest::newRow("rows replace the table")
        << QByteArray("* nova tabulka\r\n 7   1   1   1    10    10    100     0 Deska\r\n") << false
        << u"Import dat byl úspěšně dokončen"_s << QStringList{u"7/1/1/1"_s};
    // The content can be imported, so it is the cancelling alone that keeps the table.
    QTest::newRow("prompt cancelled") << QByteArray("7 1 1 1 10 10 100 0\r\n") << true << QString() << puvodni;
    QTest::newRow("letter in a number") << QByteArray("7 1 1 1 10 10 100 0\r\n8 1 x\r\n") << false
                                        << u"Řádek 2 souboru: „x“ není celé číslo (kód šířky)."_s << puvodni;
    // Empty content makes the test name a file that it never creates.
    QTest::newRow("file not found") << QByteArray() << false << u"Soubor nebyl nalezen"_s << puvodni;
}

void TestCiselnik24::importThroughThePrompt()
{
    QFETCH(QByteArray, obsah);
    QFETCH(bool, zrusit);
    QFETCH(QString, zprava);
    QFETCH(QStringList, radky);
    for (const QString &r : Radky)
        vloz(r);
    auto okno = otevriSeznam<TQZ_F_CIS24>();
    QVERIFY(okno);
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(2, 0));
    QString cesta = m_slozka.filePath(u"import24.txt"_s);
    // An earlier data row may have left a file of this name.
    QFile::remove(cesta);
    if (obsah.isEmpty()) {
        cesta = m_slozka.filePath(u"chybi.txt"_s);
    } else {
        // The file object ends with this block, which closes the file and writes it out before the
        // import reads it.
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah);
    }
    Vyzva vyzva;
    ScriptedMessages zpravy;
    // No path stands for the cancel button. The explicit optional gives both branches a common
    // type, which std::nullopt and a QString lack.
    ModalniKroky kroky({odpovez(vyzva, zrusit ? std::nullopt : std::optional<QString>(cesta))});
    okno->AImport->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(vyzva.titulek, u"Import číselníku"_s);
    QCOMPARE(vyzva.popisek, u"Určete aresář a jméno"_s);
    QCOMPARE(QFileInfo(vyzva.nabidnuto).fileName(), u"QZ_CIS24.txt"_s);
    if (zprava.isEmpty()) {
        QVERIFY(zpravy.shown().isEmpty());
    } else {
        QCOMPARE(zpravy.shown().size(), 1);
        QVERIFY2(zpravy.shown().first().text.contains(zprava), qPrintable(zpravy.shown().first().text));
    }
    QCOMPARE(seznam(*okno), radky);
    // After a success or an error the list is on its first row; after a cancelled prompt the
    // position is left unchecked.
    if (!zrusit)
        QCOMPARE(okno->aktualniRadek(), 0);
}

void TestCiselnik24::catalogueOpensTheList()
{
    vloz(Radky.first());
    // Registration has to come first: it fills the catalogue entry whose function is fetched and
    // called below.
    RegistrujSawmill();
    const auto &otevri = VstupyMasterdata::Ciselniky::CIS24.funkce();
    QVERIFY(otevri);
    // -1 tells a step that never ran from a list that opened empty.
    int radku = -1;
    ModalniKroky kroky({[&radku](QWidget *w) {
        auto *seznam = jako<TQZ_F_CIS24>(w);
        QVERIFY(seznam);
        radku = seznam->model().rowCount();
        seznam->reject();
    }});
    // The function returns false when the list is left by reject().
    QVERIFY(!otevri());
    QVERIFY(kroky.hotovo());
    QCOMPARE(radku, 1);
}

// Supplies main() with an application object. The .moc file is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCiselnik24)
#include "tst_ciselnik24.moc"
