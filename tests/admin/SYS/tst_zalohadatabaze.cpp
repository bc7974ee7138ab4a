/*
 * Drives the database backup window and the restore window the way a user would, against a seeded
 * test database, and checks files, logs and message boxes. A marker row set before each test tells
 * whether a restore took place: an archive is made while it holds one value, the row is changed,
 * and the value read afterwards decides. Both windows are modal, so the helpers queue a step that
 * clicks through the open window and closes it, and only then does the opening call return.
 * Message boxes are recorded and answered by a script that is new for each test. The tests share
 * one database and one target directory, which are put back in order between tests.
 */
#include "admin/SYS/QZ_U_SYS22.h"
#include "admin/SYS/QZ_U_SYS23.h"
#include "admin/logic/DatabaseArchiveNames.h"
#include "admin/logic/DatabaseBackup.h"
#include "db/Loginy.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/shell/QZ_U.h"
#include "output/ZipArchivu.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace zalohadatabaze
{
const QString Operator = u"zo_operator"_s;
const QString Prodavac = u"prodavac"_s;
// Fixed clock for the backup window. Archive names contain the time, so the tests can compute the
// exact expected name, and old archives are dated relative to it.
const QDateTime Ted({2026, 3, 31}, {12, 0, 7});

// Reads the marker row that init() sets to "původní". Tests change it to "změněná" after taking an
// archive, so the value left at the end shows whether the data was replaced.
QString hodnota()
{
    return Sql::value(db(), u"select hodnota from zaklparam where kod = 'TEST_ZALOHY'"_s).toString();
}

// QVERIFY returns only from this helper: on failure the test is marked failed, but the caller
// carries on.
void prazdnySoubor(const QString &cesta)
{
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
}

// Sorted by name, so results can be compared directly with a fixed list. Subdirectories are left
// out.
QStringList souboryV(const QString &adresar)
{
    return QDir(adresar).entryList(QDir::Files, QDir::Name);
}
} // namespace zalohadatabaze

using namespace zalohadatabaze;

// Qt Test runs the private slots in declaration order, with init() and cleanup() around each test
// and each data row. A slot ending in _data fills the rows for the test of the same name.
class TestZalohaDatabaze : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void userWithoutBackupRoleIsRefused();
    void operatorBacksUpWithoutCheckOrShrink();
    void administratorRunLogsEveryStep();
    void settingsComeBackWhole();
    void invalidSettingsAreBoxed();
    void restoreSourceChecks_data();
    void restoreSourceChecks();
    void restoreReplacesTheDatabase();
    void restoreRefusals_data();
    void restoreRefusals();
    void nonAdministratorIsRefusedRestore();

private:
    bool postgres() const { return m_database.settings().engine == Engine::PostgreSQL; }
    // On PostgreSQL the administrator is the user the test connection itself logs in with;
    // elsewhere it is the fixed seeded login.
    QString spravce() const { return postgres() ? m_database.settings().user : u"spravce"_s; }
    QString databaze() const { return NazevDatabaze(m_database.settings()); }
    // The backup window run through its entry: steps on the window, then closed.
    int zalohuj(const std::function<void(TQZ_F_SYS22 &)> &krok);
    // A zip of the current database as the backup window writes it.
    QString zaloha();
    // The restore window run on the source; the session is opened again after.
    bool obnov(const QString &zdroj, TQZ_F_SYS23::Sluzby sluzby, QString *protokol = nullptr);

    TestDatabase m_database;
    // Target of archives and source for restores. The directory lives as long as the test object,
    // so cleanup() has to empty it between tests.
    QTemporaryDir m_cil;
    // Recreated by init(), so shown() starts empty and unused answers of one test cannot reach the
    // next. Tests count boxes from zero because of this.
    std::unique_ptr<ScriptedMessages> m_zpravy;
};

void TestZalohaDatabaze::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect(u"spravce"_s);
    ZalozSkupinoveRole(db());
    PridejTvurceDatabaze(spravce());
    radek("cis12", u"kod, obsah, prijmeni"_s, {Operator, u"Zálohář Petr"_s, u"Zálohář"_s});
    ZalozUzivateleSQL(Operator, u"heslo-12345"_s);
    PridejBackupOperator(Operator);
    dejUzivateliPrava(Operator, {{u"SYS22"_s, u"P"_s}});
    // The seller gets the right to both windows but no backup or administrator role. The refusals
    // tested later therefore come from the missing role, not from a missing window right.
    dejUzivateliPrava(Prodavac, {{u"SYS22"_s, u"P"_s}, {u"SYS23"_s, u"P"_s}});
}

// The operator's login is the server's, not the test database's.
void TestZalohaDatabaze::cleanupTestCase()
{
    if (postgres())
        ZrusUzivateleSQL(Operator, [] { return true; });
}

// Starts every test as administrator with the marker at its original value. Tests for other users
// log in again themselves, so a login never carries over.
void TestZalohaDatabaze::init()
{
    parametr(u"TEST_ZALOHY"_s, u"původní"_s);
    prihlas(spravce(), true);
    m_zpravy = std::make_unique<ScriptedMessages>();
}

// Removes what the test left in the target directory and reopens the session if it ended closed,
// because the next init() writes to the database straight away. The file list is a copy, so
// deleting while looping is fine.
void TestZalohaDatabaze::cleanup()
{
    m_zpravy.reset();
    for (const QString &soubor : souboryV(m_cil.path()))
        QFile::remove(QDir(m_cil.path()).filePath(soubor));
    if (!TQZ_F_DATA::instance().JePripojeno())
        TQZ_F_DATA::instance().Pripoj(m_database.settings());
}

// The step must be queued before ArchivaceDatabaze(), since that call does not return while the
// window is open. A failed QVERIFY inside krok leaves only krok, so close() still runs and the
// test cannot hang on an open window.
int TestZalohaDatabaze::zalohuj(const std::function<void(TQZ_F_SYS22 &)> &krok)
{
    TQZ_F_SYS22 okno(nullptr, [] { return Ted; });
    ModalniKroky modalni({[&](QWidget *w) {
        if (auto *archivace = jako<TQZ_F_SYS22>(w)) {
            krok(*archivace);
            archivace->close();
        }
    }});
    const int vysledek = okno.ArchivaceDatabaze();
    // When the window is refused before it opens, the step never runs. The first recorded message
    // is printed as the likely reason; value(0) yields an empty entry if there was none.
    if (!modalni.hotovo())
        qWarning("the backup window did not run its step: %s", qPrintable(m_zpravy->shown().value(0).text));
    return vysledek;
}

// Makes the working copy, zips it and deletes it, so only the zip stays. It captures the marker as
// it is now, so callers must call it before changing the marker.
QString TestZalohaDatabaze::zaloha()
{
    const QString kopie = QDir(m_cil.path()).filePath(PracovniKopieDatabaze(databaze()));
    const QString zip = QDir(m_cil.path()).filePath(NazevArchivuDatabaze(databaze(), Ted));
    VytvorPracovniKopii(db(), m_database.settings(), kopie, m_cil.path());
    KomprimujPracovniKopii(kopie, zip);
    QFile::remove(kopie);
    return zip;
}

// Returns whether the restore was started, not whether it succeeded: an invalid source or a
// declined question gives false, while a restore refused later still gives true. Success has to be
// read from the log, the boxes or the marker.
bool TestZalohaDatabaze::obnov(const QString &zdroj, TQZ_F_SYS23::Sluzby sluzby, QString *protokol)
{
    TQZ_F_SYS23 okno(nullptr, std::move(sluzby));
    ModalniKroky modalni({[&](QWidget *w) {
        if (auto *obnova = jako<TQZ_F_SYS23>(w)) {
            obnova->E_ZdrojObnovy->setText(zdroj);
            obnova->Act_Obnova->click();
            // The log is read right after the click, which runs the whole restore before
            // returning, and before the window is closed.
            if (protokol)
                *protokol = obnova->E_Prubeh->toPlainText();
            obnova->close();
        }
    }});
    const bool spusteno = okno.ObnovaDatabaze();
    if (!modalni.hotovo())
        qWarning("the restore window did not run its step");
    // The services passed in may close the session so that the database can be replaced. Without
    // reopening it here, the caller could not query the marker.
    if (!TQZ_F_DATA::instance().JePripojeno())
        TQZ_F_DATA::instance().Pripoj(m_database.settings());
    return spusteno;
}

// No step is queued here, because the call must return 0 without opening the window; nothing in
// this test would close it.
void TestZalohaDatabaze::userWithoutBackupRoleIsRefused()
{
    prihlas(Prodavac, false);
    TQZ_F_SYS22 okno;
    QCOMPARE(okno.ArchivaceDatabaze(), 0);
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(
        m_zpravy->shown().constFirst().text,
        u"Vytvoření archivu databáze mohou provádět pouze backup operátoři, nebo administrátoři databáze!"_s);
    QCOMPARE(m_zpravy->shown().constFirst().icon, QMessageBox::Critical);
}

void TestZalohaDatabaze::operatorBacksUpWithoutCheckOrShrink()
{
    prihlas(Operator, false);
    // Check and shrink stored as wanted: an operator gets neither.
    TRec_Archivace ulozene;
    ulozene.kontrolaDatabaze = true;
    ulozene.komprimaceDatabaze = true;
    ulozene.cilArchivu = m_cil.path();
    {
        // This first window only stores the settings and is gone before zalohuj() creates its own.
        // The archive later lands in the target directory although the step never enters a path,
        // so the path comes from the stored settings.
        TQZ_F_SYS22 okno;
        okno.Rec_Archivace = ulozene;
    }
    QString protokol;
    const int vysledek = zalohuj([&](TQZ_F_SYS22 &okno) {
        QVERIFY(!okno.CB_KontrolaDatabaze->isChecked());
        QVERIFY(!okno.CB_KomprimaceDatabaze->isChecked());
        QVERIFY(!okno.GB_Kroky->isEnabled());
        okno.Act_Archivace->click();
        protokol = okno.E_Prubeh->toPlainText();
    });
    QCOMPARE(vysledek, 1);
    QVERIFY2(!protokol.contains(u"Kontrola databáze..."_s) && !protokol.contains(u"Komprimace databáze..."_s),
             qPrintable(protokol));
    // A single file in the directory also proves that the working copy was removed after zipping.
    QCOMPARE(souboryV(m_cil.path()), QStringList{NazevArchivuDatabaze(databaze(), Ted)});
    QCOMPARE(CteniZipu(QDir(m_cil.path()).filePath(NazevArchivuDatabaze(databaze(), Ted))).polozky(),
             QStringList{PracovniKopieDatabaze(databaze())});
}

// The retention is two weeks, so the limit of 14 days falls between the two prepared archives: the
// one 15 days old must go and the one 13 days old must stay. Both are written at nearly the same
// moment, so only the date in the name can tell their ages. The text file checks that files not
// named as archives are left alone.
void TestZalohaDatabaze::administratorRunLogsEveryStep()
{
    const QDir cil(m_cil.path());
    const QString stary = NazevArchivuDatabaze(databaze(), Ted.addDays(-15));
    const QString novejsi = NazevArchivuDatabaze(databaze(), Ted.addDays(-13));
    prazdnySoubor(cil.filePath(stary));
    prazdnySoubor(cil.filePath(novejsi));
    prazdnySoubor(cil.filePath(u"poznamka.txt"_s));
    QString protokol;
    const int vysledek = zalohuj([&](TQZ_F_SYS22 &okno) {
        QVERIFY(okno.GB_Kroky->isEnabled());
        okno.CB_KontrolaDatabaze->setChecked(true);
        okno.CB_KomprimaceDatabaze->setChecked(true);
        okno.E_CilArchivu->setText(m_cil.path());
        okno.CB_OdstranitStareSoubory->setChecked(true);
        okno.E_DobaPocet->setValue(2);
        okno.CB_DobaTyp->setCurrentIndex(1);
        okno.Act_Archivace->click();
        protokol = okno.E_Prubeh->toPlainText();
    });
    QCOMPARE(vysledek, 1);
    const QString archiv = NazevArchivuDatabaze(databaze(), Ted);
    QCOMPARE(souboryV(m_cil.path()), (QStringList{u"poznamka.txt"_s, novejsi, archiv}));
    // Reduces the log to step titles, their OK lines and the deleted archive, whose line is
    // replaced by a placeholder so that any text before the file name does not matter. The closing
    // sentence ends in a single full stop and is checked separately.
    QStringList kroky;
    for (const QString &radek : protokol.split(u'\n'))
        if (radek.endsWith(u"..."_s) || radek == u"OK"_s || radek.endsWith(stary))
            kroky << (radek.endsWith(stary) ? u"<starý archiv>"_s : radek);
    QCOMPARE(kroky, (QStringList{u"Kontrola databáze..."_s, u"OK"_s, u"Komprimace databáze..."_s, u"OK"_s,
                                 u"Pracovní kopie databáze na disku..."_s, u"OK"_s,
                                 u"Komprese pracovní kopie databáze..."_s, u"OK"_s,
                                 u"Kopie archivu databáze do cílového prostoru..."_s, u"OK"_s,
                                 u"Rušení starých archivů databáze..."_s, u"<starý archiv>"_s, u"OK"_s}));
    QVERIFY(protokol.endsWith(u"\n\nVytvoření archivu databáze bylo úspěšně dokončeno."_s));
    QCOMPARE(m_zpravy->shown().constLast().text, u"Archiv batabáze byl úspěšně vytvořen."_s);
}

void TestZalohaDatabaze::settingsComeBackWhole()
{
    // 120 characters in total, which fills exactly four stored items of 30. The window must join
    // them back without loss, and the first item alone is the slash and 29 letters.
    const QString dlouhy = u"/"_s + QString(119, u'a');
    {
        TQZ_F_SYS22 okno;
        okno.Rec_Archivace = {true, false, dlouhy, true, 3, JednotkaStari::Tydny};
    }
    zalohuj([&](TQZ_F_SYS22 &okno) {
        QCOMPARE(okno.E_CilArchivu->text(), dlouhy);
        QCOMPARE(okno.CB_DobaTyp->currentText(), u"Týdny"_s);
        QCOMPARE(okno.E_DobaPocet->value(), 3);
        QVERIFY(okno.CB_OdstranitStareSoubory->isChecked());
        QVERIFY(okno.CB_KontrolaDatabaze->isChecked());
        QVERIFY(!okno.CB_KomprimaceDatabaze->isChecked());
        QVERIFY(okno.E_DobaPocet->isEnabled());
    });
    // Stored in items of 30 characters, as the settings table holds them.
    QCOMPARE(NactiUlozenouPolozku(TQZ_F_SYS22::SkupinaNastaveni, u"Cil"_s), dlouhy.left(30));
}

// A path of blanks counts as missing. The check must stop the run before the first step, so the
// log stays empty, and put the focus on the field to correct.
void TestZalohaDatabaze::invalidSettingsAreBoxed()
{
    QWidget *fokus = nullptr;
    zalohuj([&](TQZ_F_SYS22 &okno) {
        okno.E_CilArchivu->setText(u"  "_s);
        okno.Act_Archivace->click();
        fokus = okno.focusWidget();
        QVERIFY(okno.E_Prubeh->toPlainText().isEmpty());
        QCOMPARE(fokus, okno.E_CilArchivu);
    });
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_zpravy->shown().constFirst().caption, u"Chyba zadaných údajů"_s);
    QCOMPARE(m_zpravy->shown().constFirst().text, u"Cílový adresář pro export archivu musí být zadaný!"_s);
}

void TestZalohaDatabaze::restoreSourceChecks_data()
{
    QTest::addColumn<QString>("zdroj");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString() << u"Zadaný zdroj archivu databáze neexistuje!"_s;
    QTest::newRow("missing file") << u"/neni/archiv.ZIP"_s << u"Zadaný zdroj archivu databáze neexistuje!"_s;
    // The placeholder is filled in by the test itself, because cleanup() after each row would
    // delete an archive made here. The quotes around the path must be accepted: reaching the
    // question instead of the "does not exist" message proves it.
    QTest::newRow("quoted, answered No")
        << u"\"%1\""_s
        << u"Proces obnovení databáze z archivu nahradí současný stav databáze "
           "dříve archivovaným!\n\nOpravdu si přejete provést obnovu databáze z "
           "archivu?"_s;
}

// No answer is scripted for the question, and the restore must still not start. The second service
// stands for closing the session; it must not be called before the user agrees.
void TestZalohaDatabaze::restoreSourceChecks()
{
    QFETCH(QString, zdroj);
    QFETCH(QString, text);
    if (zdroj.contains(u"%1"_s))
        zdroj = zdroj.arg(zaloha());
    bool zavreno = false;
    QVERIFY(!obnov(zdroj, {{}, [&] { zavreno = true; }}));
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_zpravy->shown().constFirst().text, text);
    QVERIFY(!zavreno);
}

void TestZalohaDatabaze::restoreReplacesTheDatabase()
{
    const QString zip = zaloha();
    // Changed only after the archive was made, so the original value can come back only from the
    // archive.
    parametr(u"TEST_ZALOHY"_s, u"změněná"_s);
    m_zpravy->answer(QMessageBox::Yes);
    // On PostgreSQL the restore also asks for a server login. The user name must be queued before
    // the password, as the answers are given in order.
    if (postgres()) {
        m_zpravy->answerText(TestDatabase::serverSettings().user);
        m_zpravy->answerText(TestDatabase::serverSettings().password);
    }
    QString protokol;
    // One try with a pause of 1 ms and a wait function that does nothing, so the test never
    // sleeps. The second service really closes the session, otherwise the restore would count it
    // as another logged-in user.
    QVERIFY(obnov(zip,
                  {{1, std::chrono::milliseconds(1), [](auto) {}}, [] { TQZ_F_DATA::instance().Odpoj(); }},
                  &protokol));
    QCOMPARE(hodnota(), u"původní"_s);
    QCOMPARE(m_zpravy->shown().constLast().text, u"Databáze byla úspěšně obnovena z archivu."_s);
    // A failure shows the boxes too: an error of the users' step is told in one.
    QStringList zpravy;
    for (const auto &zprava : m_zpravy->shown())
        zpravy << zprava.text;
    QVERIFY2(protokol.contains(u"Obnova uživatelů...\n"_s) && protokol.contains(u"spravce: "_s),
             qPrintable(protokol + u"\n\n"_s + zpravy.join(u"\n\n"_s)));
    QVERIFY(protokol.endsWith(u"\n\nObnova databáze z archivu byla úspěšně dokončena."_s));
}

void TestZalohaDatabaze::restoreRefusals_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::addColumn<QString>("text");
    QTest::newRow("another user stays")
        << u"spojeni"_s
        << u"Chyba, databáze nelze přepnout do výhradního režimu!\n\nPro přepnutí "
           "databáze do výhradního režimu je nezbytné, aby nebyli přihlášeni jiní "
           "uživatelé!\n\nObnovu databáze z archivu nelze provést!"_s;
    QTest::newRow("another database's archive")
        << u"cizi"_s << u"Určený soubor ('%1') neobsahuje požadovaný archiv ('%2')!"_s;
}

// Each row makes a confirmed restore fail for a different reason, and the changed marker must
// survive. In one the session stays open and blocks exclusive access; in the other the zip holds
// an entry for a different database.
void TestZalohaDatabaze::restoreRefusals()
{
    QFETCH(QString, pripad);
    QFETCH(QString, text);
    QString zip = zaloha();
    if (pripad == u"cizi"_s) {
        zip = QDir(m_cil.path()).filePath(u"jina_D20260101T000000.ZIP"_s);
        ZapisZipu zapis(zip);
        zapis.pridejData(u"JINA.BAK"_s, "x");
        zapis.zavri();
        // Only this row's text has placeholders: the path of the zip and the expected entry, given
        // as the database name in capitals.
        text = text.arg(zip, databaze().toUpper());
    }
    parametr(u"TEST_ZALOHY"_s, u"změněná"_s);
    m_zpravy->answer(QMessageBox::Yes);
    if (postgres()) {
        m_zpravy->answerText(TestDatabase::serverSettings().user);
        m_zpravy->answerText(TestDatabase::serverSettings().password);
    }
    int cekani = 0;
    // The session stays open throughout: the other user the count finds.
    const bool zavrit = pripad != u"spojeni"_s;
    QString protokol;
    QVERIFY(obnov(zip,
                  {{2, std::chrono::milliseconds(1), [&](auto) { ++cekani; }},
                   [zavrit] {
                       if (zavrit)
                           TQZ_F_DATA::instance().Odpoj();
                   }},
                  &protokol));
    // With the session left open, both permitted tries are used up, so the wait function runs
    // twice. With it closed, the first count finds nobody and there is no wait.
    QCOMPARE(cekani, zavrit ? 0 : 2);
    QCOMPARE(hodnota(), u"změněná"_s);
    const QList<ZpravaOkna> &boxy = m_zpravy->shown();
    // At least the question, the specific reason and the general failure. The reason is looked up
    // from the end, so additional boxes before it do not disturb the check.
    QVERIFY(boxy.size() >= 3);
    QCOMPARE(boxy.at(boxy.size() - 2).text, text);
    QCOMPARE(
        boxy.constLast().text,
        u"Během pokusu o obnovu databáze z archivu došlo k chybě!\n\nObnova databáze z archivu nebyla provedena!"_s);
    QVERIFY(protokol.endsWith(u"Obnova databáze z archivu nebyla provedena!"_s));
}

void TestZalohaDatabaze::nonAdministratorIsRefusedRestore()
{
    prihlas(Prodavac, false);
    bool otevreno = false;
    // Replaces the opening of the restore window with a recorder. The menu action must refuse the
    // user before it gets that far, so the flag must stay false.
    VstupyFrame::Okna::ObnovaZArchivu.registruj([&] {
        otevreno = true;
        return false;
    });
    {
        TQZ_F hlavni;
        QAction *akce = hlavni.akce(u"Aplikace/Servis/Archivace/Obnova z archivu dat"_s);
        QVERIFY(akce);
        akce->trigger();
    }
    // Unregistered before the checks that follow, since a failed one returns at once and would
    // leave a registered function referring to a local variable that no longer exists.
    VstupyFrame::Okna::ObnovaZArchivu.zrus();
    QVERIFY(!otevreno);
    QVERIFY(!m_zpravy->shown().isEmpty());
    QCOMPARE(m_zpravy->shown().constLast().text,
             u"Obnovu databáze mohou provádět pouze administrátoři databáze!"_s);
}

// Generates main() with the application object the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in a source file, not a header.
QTEST_MAIN(TestZalohaDatabaze)
#include "tst_zalohadatabaze.moc"
