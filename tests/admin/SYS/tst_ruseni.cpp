/*
 * Checks the window that deletes old records up to and including a chosen accounting period. Each
 * test logs a user in, sets MENU_PILA or rights where they matter, builds a fresh TQZ_F_SYS16 and
 * reads the outcome from its controls, the recorded messages and row counts in the database. The
 * current period in Relace() is shared by all tests, so a test that moves it has to put it back.
 */
#include "admin/SYS/QZ_U_SYS16.h"
#include "db/Session.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestRuseni : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void warningFirst();
    void presetPeriodAndKinds();
    void sawmillKinds_data();
    void sawmillKinds();
    void componentsNeedTheirRight();
    void removalAsksAndChecks();
    void removalDeletesTheKind();

private:
    TestDatabase m_database;
};

// The current period 202501 fixes what the tests expect: the window presets 202412, the last month
// of the year before.
void TestRuseni::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniObdobi = u"202501"_s;
}

// Empties both tables because the removal tests compare absolute row counts. MENU_PILA starts with
// the value that shows all the sawmill kinds; sawmillKinds() overrides it.
void TestRuseni::init()
{
    prihlas(u"spravce"_s, true);
    Sql::exec(db(), u"delete from faktury"_s);
    Sql::exec(db(), u"delete from dokumenty"_s);
    parametr(u"MENU_PILA"_s, u"ano porez"_s);
}

void TestRuseni::warningFirst()
{
    ScriptedMessages zpravy;
    TQZ_F_SYS16 okno;
    okno.RuseniStarychZaznamuSpust(); // answered No
    QCOMPARE(zpravy.shown().size(), 1);
    const ZpravaOkna &varovani = zpravy.shown().at(0);
    QCOMPARE(varovani.caption, u"Upozornění"_s);
    QCOMPARE(varovani.defaultButton, QMessageBox::No);
    QVERIFY(varovani.text.startsWith(u"Následující funkce nenávratně zruší zvolené záznamy k zadanému účetnímu období "
                                     "včetně.\n\nV zájmu bezpečnosti"_s));
    QVERIFY(varovani.text.endsWith(u"funkcí\nje uveden v dokumentaci.\n\nPřesto pokračovat?"_s));
    QVERIFY(!okno.isVisible());
}

void TestRuseni::presetPeriodAndKinds()
{
    TQZ_F_SYS16 okno;
    QCOMPARE(okno.EditOBDOBI->asInteger(), 202412);
    QVERIFY(okno.RBDokumenty->isChecked());
    QCOMPARE(okno.druh(), DruhRuseni::Dokumenty);
    QVERIFY(okno.RBKomponenty->isEnabled());
}

void TestRuseni::sawmillKinds_data()
{
    QTest::addColumn<QString>("pila");
    QTest::addColumn<bool>("rezivo");
    QTest::addColumn<bool>("kulatina");
    QTest::newRow("off") << u"ne"_s << false << false;
    QTest::newRow("on") << u"ano"_s << true << false;
    QTest::newRow("cutting") << u"ano porez"_s << true << true;
}

// RBPorezPol is chosen before Zobrazeni(), so the call has to cope with a choice it is about to
// hide: with "ano" the kind falls back to Dokumenty, with "ano porez" it stays PorezPol. The
// window itself is never shown, hence isVisibleTo() instead of isVisible().
void TestRuseni::sawmillKinds()
{
    QFETCH(QString, pila);
    QFETCH(bool, rezivo);
    QFETCH(bool, kulatina);
    parametr(u"MENU_PILA"_s, pila);
    TQZ_F_SYS16 okno;
    okno.RBPorezPol->setChecked(true);
    okno.Zobrazeni();
    QCOMPARE(okno.RBPohybyReziva->isVisibleTo(&okno), rezivo);
    QCOMPARE(okno.RBPorezListy->isVisibleTo(&okno), kulatina);
    QCOMPARE(okno.RBPorezPol->isVisibleTo(&okno), kulatina);
    // A hidden kind stays unchosen.
    QCOMPARE(okno.druh(), kulatina ? DruhRuseni::PorezPol : DruhRuseni::Dokumenty);
}

// The two users differ only in the letter Z on SYS16-KOMPVYK; "PAN" leaves the components button
// disabled and "PANZ" enables it.
void TestRuseni::componentsNeedTheirRight()
{
    dejUzivateliPrava(u"jirka"_s, {{u"SYS16"_s, u"P"_s}, {u"SYS16-KOMPVYK"_s, u"PAN"_s}});
    prihlas(u"jirka"_s, false);
    {
        TQZ_F_SYS16 okno;
        QVERIFY(!okno.RBKomponenty->isEnabled());
    }
    dejUzivateliPrava(u"eva"_s, {{u"SYS16"_s, u"P"_s}, {u"SYS16-KOMPVYK"_s, u"PANZ"_s}});
    prihlas(u"eva"_s, false);
    TQZ_F_SYS16 okno;
    QVERIFY(okno.RBKomponenty->isEnabled());
}

void TestRuseni::removalAsksAndChecks()
{
    radek("faktury", u"druh, dodlist, obdobi"_s, {u"F"_s, 1, 202412});
    ScriptedMessages zpravy;
    TQZ_F_SYS16 okno;
    okno.show();
    okno.Zruseni(); // the question answered No
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, u"Opravdu chcete zrušit zvolené záznamy?"_s);
    // In March the preset February is of the current year: no delivery notes.
    Relace().AktualniObdobi = u"202503"_s;
    // With the current period 202503, the entered 202502 lies in the same year, so delivery notes
    // are refused although the question would be answered Yes.
    zpravy.answer(QMessageBox::Yes);
    okno.EditOBDOBI->setAsInteger(202502);
    okno.RBDodaciListy->setChecked(true);
    okno.Zruseni();
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave
    // 202503 to the tests that follow.
    Relace().AktualniObdobi = u"202501"_s;
    QCOMPARE(okno.StatusBar->TextChyba(), u"Zadejte období menší než aktuální rok!"_s);
    QCOMPARE(Sql::value(db(), u"select count(*) from faktury"_s).toInt(), 1);
}

void TestRuseni::removalDeletesTheKind()
{
    radek("dokumenty", u"dodlist, dokument"_s, {1, u"SMLOUVA"_s});
    radek("faktury", u"druh, dodlist, obdobi"_s, {u"F"_s, 1, 202412});
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    TQZ_F_SYS16 okno;
    // No kind is chosen here, so the preset Dokumenty applies: the document goes, and the invoice
    // of 202412 stays although its period is within the limit. The two messages are the question
    // and the notice of success.
    okno.Zruseni();
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(1).text, u"Zrušení záznamů z databáze proběhlo v pořádku!"_s);
    QCOMPARE(Sql::value(db(), u"select count(*) from dokumenty"_s).toInt(), 0);
    QCOMPARE(Sql::value(db(), u"select count(*) from faktury"_s).toInt(), 1);
    QVERIFY(okno.ButtonZruseni->isEnabled());
}

QTEST_MAIN(TestRuseni)
#include "tst_ruseni.moc"
