/*
 * Presses the run buttons of the repair windows and compares the boxes they show, the rows they
 * change and the protocol files they write. Tests prepare their own rows or input files where the
 * result depends on them, and queue answers in ScriptedMessages before clicking. The last tests
 * cover access: refusal for a user without the rights, the rights in the seeded database, and
 * their return through an upgrade. That upgrade test deletes the rights first, so it belongs after
 * the one that checks the seeded state; QTest runs slots in the order of declaration.
 */
#include "admin/SYS/QZ_U_SYSP1.h"
#include "admin/SYS/QZ_U_SYSP2.h"
#include "admin/SYS/QZ_U_SYSP3.h"
#include "admin/SYS/QZ_U_SYSP4.h"
#include "admin/SYS/QZ_U_SYSP5.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "db/Session.h"
#include "db/ZakladniData.h"
#include "frame/upgrade/SkriptVerzi.h"
#include "frame/upgrade/UpgradeDB.h"
#include "frame/upgrade/VerzeDB.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace OpravyTest
{
// Both rows are needed: the right assigned to the SPRAVCI group in cis13, and the right itself in
// cis14 with prohlizeni set to 'X'.
bool groupHolds(const QString &pravo)
{
    return Sql::exists(db(), u"select 1 from cis13 where kod = 'SPRAVCI' and opravneni = ?"_s, {pravo}) &&
           Sql::exists(db(), u"select 1 from cis14 where kod = ? and prohlizeni = 'X'"_s, {pravo});
}

const QStringList RepairRights{u"SYSP1"_s, u"SYSP2"_s, u"SYSP3"_s, u"SYSP4"_s, u"SYSP5"_s};

// A failed QVERIFY leaves only this helper, not the calling test, though the test is still marked
// as failed. The file is flushed and closed when the local QFile goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array for a file that cannot be opened, so a missing file and an empty one look
// the same to the caller. Without text mode the \r\n endings stay visible to the comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace OpravyTest

using namespace OpravyTest;

class TestOpravy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void renumberingShowsItsBox();
    void duplicatesShowItsBox();
    void revaluationAsksFirst();
    void proposalImportListsWhatItDidNotFind();
    void proposalImportChecksTheFile_data();
    void proposalImportChecksTheFile();
    void codeImportProtocolGrowsOverRuns();
    void userWithoutTheRightIsRefused();
    void administratorsHoldTheRights();
    void upgradeGrantsTheRights();

private:
    TestDatabase m_database;
};

void TestOpravy::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestOpravy::init()
{
    prihlas(u"spravce"_s, true);
}

void TestOpravy::renumberingShowsItsBox()
{
    // With the table emptied, the one inserted row is the only one the final select can return:
    // 60512304 goes in and 60512306 must come out.
    Sql::exec(db(), u"delete from kalkulace"_s);
    radek("kalkulace", u"kalkulace"_s, {u"60512304"_s});
    ScriptedMessages zpravy;
    TQZ_F_SYSP1 okno;
    okno.show();
    okno.B_Spustit->click();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).caption, u"Převod"_s);
    QCOMPARE(zpravy.shown().at(0).text, u"Převod je dokončen"_s);
    QCOMPARE(Sql::value(db(), u"select kalkulace from kalkulace"_s).toString(), u"60512306"_s);
    QVERIFY(!okno.isVisible());
}

// No rows are prepared here, so the test covers the closing box and not which records are removed.
void TestOpravy::duplicatesShowItsBox()
{
    ScriptedMessages zpravy;
    TQZ_F_SYSP2 okno;
    okno.show();
    okno.B_Spustit->click();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).caption, u"Likvidace duplicit"_s);
    QCOMPARE(zpravy.shown().at(0).text, u"Hotovo"_s);
}

// Stock of 3 pieces is held at 100 and the price list says 40, so a confirmed run must give 3 * 40
// = 120. Three runs share these rows: a bad period, a refused question and a confirmed one. Each
// gets a new window and its own ScriptedMessages, so the box counts start from zero.
void TestOpravy::revaluationAsksFirst()
{
    Sql::exec(db(), u"delete from sklad"_s);
    Sql::exec(db(), u"delete from cenik where cvyr = 'A1'"_s);
    radek("sklad", u"stredisko, cvyr, ucet_zasob, mnoz, kc_sklad"_s, {1, u"A1"_s, 1, 3.0, u"100"_s});
    radek("cenik", u"cvyr, nvyr, kc_vyrob"_s, {u"A1"_s, u"Prkno"_s, u"40"_s});
    const auto hodnota = [] { return Sql::value(db(), u"select kc_sklad from sklad"_s).toDouble(); };
    {
        ScriptedMessages zpravy;
        TQZ_F_SYSP5 okno;
        okno.show();
        QCOMPARE(okno.E_Pohyb->text(), u"10"_s);
        QCOMPARE(okno.E_Obdobi->text(), u"200901"_s);
        // Month 13 does not exist. The single box shows that the period is checked before the
        // question is asked.
        okno.E_Obdobi->setText(u"202313"_s);
        okno.B_Spustit->click();
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().at(0).text, u"Chyba období"_s);
        QVERIFY(!okno.isVisible());
    }
    {
        ScriptedMessages zpravy; // the question answered No
        TQZ_F_SYSP5 okno;
        okno.show();
        okno.B_Spustit->click();
        QCOMPARE(zpravy.shown().at(0).text, u"Opravdu chcete pustit přecenění poč. stavů ?"_s);
        // Still 100, which also shows that the earlier run with the bad period changed nothing.
        QCOMPARE(hodnota(), 100.0);
    }
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    TQZ_F_SYSP5 okno;
    okno.show();
    okno.B_Spustit->click();
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(1).caption, u"oprava stavu"_s);
    QCOMPARE(zpravy.shown().at(1).text, u"Hotovo"_s);
    QCOMPARE(hodnota(), 120.0);
}

void TestOpravy::proposalImportListsWhatItDidNotFind()
{
    Sql::exec(db(), u"delete from cenik where cvyr in ('7001', '7002')"_s);
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"7001"_s, u"staré"_s, u"V"_s});
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(u"Cenik.txt"_s);
    // Builds a fixed-width line: the code in 18 characters, the name in 43, 20 blanks, then the
    // price from offset 81. Widths are counted in bytes, which works because the names are in a
    // single-byte encoding.
    const auto line = [](const char *kod, const QByteArray &nazev1, const char *cena) {
        return QByteArray(kod).leftJustified(18) + nazev1.leftJustified(43) + QByteArray().leftJustified(20) + cena;
    };
    // The names are Windows-1250 bytes, \xC8 being Č. The literal is split after it because the
    // following e is a hexadecimal digit and would be read as part of the escape.
    writeFile(soubor, line("7001", "\xC8" "erstv\xE9", "1.250,-") + "\n" + line("7002", "Chyb\xED", "5") + "\n");
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    TQZ_F_SYSP3 okno;
    okno.show();
    okno.E_Soubor->setText(soubor);
    okno.ButtonProved->click();
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(0).text, u"Opravdu chcete provést změny?"_s);
    // Two lines were processed and one, 7002, has no row in cenik; the delete at the start makes
    // sure of that.
    QCOMPARE(zpravy.shown().at(1).text, u"Zpracovano / Nenalezeno = 2 / 1"_s);
    QCOMPARE(okno.M_Protokol->toPlainText(), u"7002  Chybí  "_s);
    // The protocol is expected beside the import file, in the same encoding as the input and with
    // \r\n, while the memo shows the same line as Unicode without the line end. The two blanks
    // after the name are part of the expected text, as they are in nvyr below.
    QCOMPARE(readFile(slozka.filePath(u"chyby.txt"_s)), QByteArray("7002  Chyb\xED  \r\n"));
    QCOMPARE(Sql::value(db(), u"select nvyr from cenik where cvyr = '7001'"_s).toString(), u"Čerstvé  "_s);
    QVERIFY(okno.ButtonProved->isEnabled());
}

// The two failures are reported in different places: a missing file in a message box, a folder
// given as the file in the status bar. An empty column means that place must stay silent.
void TestOpravy::proposalImportChecksTheFile_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("status");
    QTest::newRow("no file") << false << u"Soubor nebyl nalezen"_s << QString();
    QTest::newRow("a folder") << true << QString() << u"Chyba při přiřazení souboru"_s;
}

void TestOpravy::proposalImportChecksTheFile()
{
    QFETCH(bool, folder);
    QFETCH(QString, box);
    QFETCH(QString, status);
    QTemporaryDir slozka;
    ScriptedMessages zpravy;
    TQZ_F_SYSP3 okno;
    okno.show();
    okno.E_Soubor->setText(folder ? slozka.path() : slozka.filePath(u"chybi.txt"_s));
    okno.ButtonProved->click();
    QCOMPARE(zpravy.shown().isEmpty(), box.isEmpty());
    if (!box.isEmpty())
        QCOMPARE(zpravy.shown().at(0).text, box);
    // QString comparison treats null and empty as equal, so the row without a status text matches
    // an empty status bar.
    QCOMPARE(okno.StatusBar->TextChyba(), status);
    QVERIFY(!QFile::exists(slozka.filePath(u"chyby.txt"_s)));
}

// The customer file links a partner to a code: the first field, 31, must end up in vazba of the
// partner whose ico stands in the eighth field. The import runs twice on the same file to show
// that the second protocol is added after the first.
void TestOpravy::codeImportProtocolGrowsOverRuns()
{
    Sql::exec(db(), u"delete from partneri where ico = 24681357"_s);
    radek("partneri", u"ico, orgj, nazev1"_s, {24681357, 0, u"Žluťoučký kůň"_s});
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(u"KorvatexOdberatele.csv"_s);
    writeFile(soubor, "31;x;\x8Elu\x9Dou\xE8k\xFD;;;;;24681357\r\n");
    ScriptedMessages zpravy;
    // One Yes is queued for each of the two clicks.
    zpravy.answer(QMessageBox::Yes);
    zpravy.answer(QMessageBox::Yes);
    TQZ_F_SYSP4 okno;
    okno.show();
    // Only the file names are compared, so the folder in the prefilled paths may differ.
    QVERIFY(okno.E_SouborOdb->text().endsWith(u"KorvatexOdberatele.csv"_s));
    QVERIFY(okno.E_SouborNakl->text().endsWith(u"KorvatexNakJed.csv"_s));
    okno.E_SouborOdb->setText(soubor);
    okno.ButtonOdb->click();
    okno.ButtonOdb->click();
    // One run's block, byte for byte: a heading between two rows of 36 asterisks, then the code,
    // the name from the file padded to 30, six digits of the ico and the name from partneri. Both
    // names are Windows-1250 here, although the database value was given as Unicode.
    const QByteArray run = QByteArray(36, '*') + "\r\n\xC8\xEDsla odb\xEC" "ratel\xF9\r\n" + QByteArray(36, '*') +
                           "\r\n31  " + QByteArray("\x8Elu\x9Dou\xE8k\xFD").leftJustified(30) + "  246813" +
                           "  \x8Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n  Konec \r\n";
    QCOMPARE(readFile(slozka.filePath(u"ProtokolOdb.txt"_s)), run + run);
    QCOMPARE(okno.M_Protokol->toPlainText().count(u"  Konec "_s), 2);
    QCOMPARE(Sql::value(db(), u"select vazba from partneri where ico = 24681357"_s).toString(), u"31"_s);
}

void TestOpravy::userWithoutTheRightIsRefused()
{
    // The user gets one unrelated right, so the refusals come from the missing SYSP rights and not
    // from a user with no rights at all.
    dejUzivateliPrava(u"karel"_s, {{u"SYS16"_s, u"P"_s}});
    prihlas(u"karel"_s, false);
    // These three codes go through the same entry method, spust(kod), of one window class. New
    // ScriptedMessages in each pass keep the expected count at one.
    for (const QString &kod : {u"SYSP1"_s, u"SYSP2"_s, u"SYSP5"_s}) {
        ScriptedMessages zpravy;
        TQZ_F_SYSP1 okno;
        okno.spust(kod);
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().at(0).text, ZakazVstupu);
    }
    {
        ScriptedMessages zpravy;
        TQZ_F_SYSP3 okno;
        okno.spust();
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().at(0).text, ZakazVstupu);
    }
    ScriptedMessages zpravy;
    TQZ_F_SYSP4 okno;
    okno.KorvKodySpust();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, ZakazVstupu);
}

void TestOpravy::administratorsHoldTheRights()
{
    for (const QString &kod : RepairRights)
        QVERIFY2(groupHolds(kod), qPrintable(kod));
}

void TestOpravy::upgradeGrantsTheRights()
{
    // Without this the seeded rights would satisfy the final check even if the upgrade granted
    // nothing.
    for (const QString &kod : RepairRights) {
        Sql::exec(db(), u"delete from cis13 where opravneni = ?"_s, {kod});
        Sql::exec(db(), u"delete from cis14 where kod = ?"_s, {kod});
    }
    Sql::exec(db(), u"delete from versions"_s);
    ZapisVerzi(db(), u"1.2.1.9"_s);
    {
        ScriptedMessages zpravy;
        QStringList protokol;
        // The callback collects the upgrade's log lines, so a failed run prints them as the reason
        // for the failure.
        UpgradeDB upgrade(db(), SkriptVerzi::vestaveny(), CisloVerze(ZakladniData::VerzeStruktury),
                          [&protokol](const QString &radek) { protokol << radek; });
        upgrade.nastavCekani(1, 0, [](int) {});
        QVERIFY(upgrade.VyberVerzi());
        QVERIFY2(upgrade.ProvedUpgrade(), qPrintable(protokol.join(u'\n')));
    }
    QCOMPARE(VerzeDatabaze(db()), CisloVerze(ZakladniData::VerzeStruktury));
    for (const QString &kod : RepairRights)
        QVERIFY2(groupHolds(kod), qPrintable(kod));
}

// The include below is needed because the Q_OBJECT class is defined in this source file, and it
// must follow the class.
QTEST_MAIN(TestOpravy)
#include "tst_opravy.moc"
