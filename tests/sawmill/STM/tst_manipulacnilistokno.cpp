/*
 * Follows a handling sheet through its window: header, lines, save, the start of the next sheet,
 * and a stored sheet opened for viewing. The window keeps its stage in Oblast: confirming the
 * header moves it from Zahlavi to Detail, and ADetZpet moves it on to Seznam. The two helpers fill
 * the fields and trigger the action that ends the stage, so they must be called in that order.
 * Entry tests work on a window that is merely shown, while viewing blocks and is therefore driven
 * by a step prepared beforehand.
 */
#include "db/Sql.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "sawmill/STM/QZ_U_STM05.h"
#include "tests/sawmill/HandlingSheetFixture.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace HandlingSheetFixture;

// The handling-sheet window as a clerk uses it: a new sheet's header and
// lines, the save and what stays possible afterwards, a viewed sheet and
// the printed copy.

namespace manipulacniListOkno
{
void zadejRadek(TQZ_F_STM05 &okno, const QString &druh, const QString &prumer, const QString &delka,
                const QString &kusy)
{
    okno.CB_DruhKulD->setText(druh);
    okno.CB_DrevinaD->setText(u"7"_s);
    okno.CB_Jakost->setText(u"1"_s);
    okno.E_PrumerD->setText(prumer);
    okno.E_DelkaD->setText(delka);
    okno.E_KusyD->setText(kusy);
    // A volume of 0 leaves the calculation to the window: diameter 18 and length 4.5 come out as
    // 0.230 a piece in the total checked later.
    okno.E_KubikyD->setText(u"0"_s);
    // A refused line leaves its reason in the status bar and adds nothing to the list, so callers
    // must check the outcome themselves.
    okno.ADetUloz->trigger();
}

// A new sheet with its header confirmed.
void potvrdZahlavi(TQZ_F_STM05 &okno)
{
    okno.CB_Pohyb->setText(u"10"_s);
    okno.CB_Uzas->setText(u"133"_s);
    okno.CB_Stredisko->setText(u"1000"_s);
    okno.E_KcZakl->setValue(castka("980.00"));
    okno.AZahPotvr->trigger();
}
} // namespace manipulacniListOkno

using namespace manipulacniListOkno;

class TestManipulacniListOkno : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void headerRefusesTakenNumber();
    void linesSaveAndNewSheet();
    void emptySheetIsNotSaved();
    void viewedSheetPrintsOnly();

private:
    TestDatabase m_database;
};

void TestManipulacniListOkno::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    naplnCiselniky();
    prihlas(u"spravce"_s, true);
}

void TestManipulacniListOkno::init()
{
    for (const char *tabulka : {"porezlist", "porezpol", "msklad"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    parametr(u"SKLAD_KUL"_s, u"ano"_s);
    // Handling sheet 4 is the highest of its kind, so the next number offered is 5. The cutting
    // sheet 9 below must not push that number up to 10.
    radek("porezlist", u"manlist, porlist, stredisko, pohyb, ucet_zasob, kura"_s, {4, 0, 1000, 10, 133, u"N"_s});
    radek("porezlist", u"manlist, porlist"_s, {0, 9});
}

void TestManipulacniListOkno::headerRefusesTakenNumber()
{
    TQZ_F_STM05 okno(nullptr);
    okno.show();
    okno.NovyDoklad();
    QCOMPARE(okno.E_Porlist->text(), u"5"_s);
    QCOMPARE(okno.CB_Kura->text(), u"A"_s);
    QVERIFY(!okno.ANovy->isEnabled());
    okno.E_Porlist->setText(u"4"_s);
    potvrdZahlavi(okno);
    QCOMPARE(okno.StatusBar->TextChyba(), u"Toto číslo man. listu již existuje"_s);
    QCOMPARE(okno.Oblast, TQZ_F_STM05::Zahlavi);
    // A field can have the focus only in an active window, so the check is waived where the window
    // was not activated.
    QVERIFY(okno.E_Porlist->hasFocus() || !okno.isActiveWindow());
    okno.E_Porlist->setText(u"5"_s);
    // Just the number was corrected; the other header values are still in their fields, and
    // confirming again is enough.
    okno.AZahPotvr->trigger();
    QCOMPARE(okno.Oblast, TQZ_F_STM05::Detail);
    // Once the header is accepted, its number is locked and it cannot be confirmed a second time.
    QVERIFY(okno.E_Porlist->Cteni());
    QVERIFY(!okno.AZahPotvr->isEnabled());
}

void TestManipulacniListOkno::linesSaveAndNewSheet()
{
    ScriptedMessages zpravy;
    TQZ_F_STM05 okno(nullptr);
    okno.show();
    okno.NovyDoklad();
    potvrdZahlavi(okno);
    QCOMPARE(okno.Oblast, TQZ_F_STM05::Detail);

    // Kind 13 is not in the code list, so the line is refused and the sheet stays empty. The same
    // values with kind 12 are accepted right after.
    zadejRadek(okno, u"13"_s, u"18"_s, u"4,5"_s, u"2"_s);
    QCOMPARE(okno.StatusBar->TextChyba(), u"Druh kulatiny 13 neodpovídá číselníku"_s);
    QVERIFY(okno.list().prazdny());
    zadejRadek(okno, u"12"_s, u"18"_s, u"4,5"_s, u"2"_s);
    zadejRadek(okno, u"12"_s, u"16"_s, u"4"_s, u"3"_s);
    QCOMPARE(okno.list().radky().size(), std::size_t(2));
    // The next line starts at once with the kind, species and quality kept.
    QCOMPARE(okno.Oblast, TQZ_F_STM05::Detail);
    QCOMPARE(okno.CB_DruhKulD->text(), u"12"_s);
    QCOMPARE(okno.CB_Jakost->text(), u"1"_s);
    okno.ADetZpet->trigger();
    QCOMPARE(okno.Oblast, TQZ_F_STM05::Seznam);
    QCOMPARE(okno.E_SumKub->text(), u"0,793"_s); // 2 × 0.230 + 3 × 0.111
    // Length times pieces, summed over the lines: 2 × 4.5 + 3 × 4 = 21 metres.
    QCOMPARE(okno.E_SumMetry->text(), u"21,00"_s);
    QVERIFY(okno.AUloz->isEnabled());

    okno.AUloz->trigger();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, u"Manipulační list 5 byl uložen."_s);
    QCOMPARE(Sql::value(db(), u"select count(*) from porezpol where manlist = 5"_s).toInt(), 2);
    // The 980.00 entered in the header by potvrdZahlavi() is stored as it is, not multiplied by
    // the volume.
    QCOMPARE(Money::fromSql(Sql::value(db(), u"select kul_kc from porezlist where manlist = 5"_s)), castka("980.00"));
    // A saved sheet's lines stay as they are; it prints and starts the next.
    for (QAction *a : {okno.ANovy, okno.AOprava, okno.AZruseni, okno.AUloz})
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    // Calls the deletion past its disabled action, to show that the lines of a saved sheet are
    // kept by the window's logic as well as by its buttons.
    okno.ProvedAkci(AkceDelete);
    QCOMPARE(okno.list().radky().size(), std::size_t(2));
    QVERIFY(okno.ATisk->isEnabled());
    QVERIFY(okno.ANovyDoklad->isEnabled());
    okno.ANovyDoklad->trigger();
    // Sheet 5 is now stored, so the next one is offered 6. The movement is carried over from the
    // previous header, while the lines start empty.
    QCOMPARE(okno.E_Porlist->text(), u"6"_s);
    QCOMPARE(okno.Oblast, TQZ_F_STM05::Zahlavi);
    QCOMPARE(okno.CB_Pohyb->text(), u"10"_s);
    QVERIFY(okno.list().prazdny());
}

void TestManipulacniListOkno::emptySheetIsNotSaved()
{
    ScriptedMessages zpravy;
    TQZ_F_STM05 okno(nullptr);
    okno.show();
    okno.NovyDoklad();
    potvrdZahlavi(okno);
    okno.ADetZpet->trigger();
    // Called directly instead of through AUloz, so that the save's own check for missing lines is
    // reached whatever the state of the action. Nothing may be written, not even the header.
    okno.Uloz();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, u"Nejsou uvedeny žádné položky"_s);
    QCOMPARE(Sql::value(db(), u"select count(*) from porezlist where manlist = 5"_s).toInt(), 0);
}

void TestManipulacniListOkno::viewedSheetPrintsOnly()
{
    // init() stores sheet 4 without lines; this one supplies the 20, 0,400 and 8,00 (2 × 4.0
    // metres) looked for below.
    radek("porezpol", u"manlist, druhkul, drevina, jakost, prumer, delka, kusy, kubiky"_s,
          {4, 12, 7, 1, 20, 4.0, 2, 0.4});
    TQZ_F_STM05 okno(nullptr);
    // The header values are handed over by the caller and repeat the row from init(); the line is
    // read from the database.
    okno.Rec_Vstupni.manlist = 4;
    okno.Rec_Vstupni.stredisko = 1000;
    okno.Rec_Vstupni.pohyb = 10;
    okno.Rec_Vstupni.kura = u"N"_s;
    std::optional<VystupSestavy> opis;
    // Keeps the print data for later, so no preview opens on top of the modal window. It is shown
    // and read after that window has closed.
    okno.okna.nahled = [&opis](const VystupSestavy &v, QWidget *) { opis = v; };
    // Starts as true, so the test also fails if the step below never runs.
    bool zmeny = true;
    ModalniKroky kroky({[&](QWidget *) {
        zmeny = okno.ANovy->isEnabled() || okno.AOprava->isEnabled() || okno.AZruseni->isEnabled() ||
                okno.AUloz->isEnabled() || okno.ANovyDoklad->isEnabled() || okno.AZahPotvr->isEnabled() ||
                !okno.E_Porlist->Cteni() || !okno.E_PrumerD->Cteni();
        QCOMPARE(okno.windowTitle(), u"Detail manipulačního listu"_s);
        QCOMPARE(okno.E_Porlist->text(), u"4"_s);
        QCOMPARE(okno.E_PrumerD->text(), u"20"_s);
        okno.ATisk->trigger();
        // Must be the last action of the step: it closes the window and lets ProhlizeniSpust()
        // return.
        okno.AZpet->trigger();
    }});
    okno.ProhlizeniSpust();
    QVERIFY(kroky.hotovo());
    QVERIFY(!zmeny);
    QVERIFY(opis);
    QVERIFY(PreviewTexts::closingPreviews([&] { ZobrazSestavu(*opis); }));
    const QStringList texty = PreviewTexts::reportTexts(u"R_STM05"_s);
    QCOMPARE(PreviewTexts::missingText(texty, {u"Opis manipulačního listu"_s, u"1000  Pila"_s,
                                               u"10   Příjem kulatiny"_s, u"0,400"_s, u"8,00"_s}),
             QString());
    // Viewing and printing must leave the stored line in place.
    QCOMPARE(Sql::value(db(), u"select count(*) from porezpol where manlist = 4"_s).toInt(), 1);
}

QTEST_MAIN(TestManipulacniListOkno)
#include "tst_manipulacnilistokno.moc"
