/*
 * Runs the export window TQZ_F_SYS26 against a seeded database, with message boxes and save
 * dialogs answered by scripted objects instead of a person. initTestCase stores rows for all six
 * exports of the list and the session's period and centre, which the later tests rely on. Most
 * tests fill the fields, choose exports and call Provedeni; the two about opening go through
 * VytvoreniExportuSpust. Results are judged by the dialogs recorded, the messages shown and the
 * sheet names in the files written to a temporary folder.
 */
#include "frame/controls/TWqCheckListBox.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "reports/SYS/QZ_U_SYS26.h"
#include "tests/frame/output/XlsxFixture.h"
#include "tests/reports/SYS/ExportSaveDialogs.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

// "Export do Excelu" as the clerk uses it: the criteria checked, one save
// dialog per export with rows, in the order of the list.
class TestExportDoExcelu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensPreset();
    void withoutRightNoWindow();
    void pickersFillStoreField();
    void validation_data();
    void validation();
    void sixDialogsInOrder();
    void cancelSkipsThatFileAlone();
    void asksBeforeOverwriting();
    void missingFolderAskedAgain();

private:
    TestDatabase m_database;
};

namespace ExportDoExceluTest {

// Computed once at program start, without leading zeros: on 5 November 2026 the first proposed
// name would be ExFaktury_5.11.2026.xlsx.
const QString Dnes = QDate::currentDate().toString(u"d.M.yyyy"_s);

// Checks only the exports of the list's rows given.
void jenVyvozy(TQZ_F_SYS26 &okno, std::initializer_list<int> radky)
{
    // Every row is set one way or the other, since the window opens with all of them checked. With
    // {4}, row 4 stays checked and the other five are cleared.
    for (int i = 0; i < okno.CB_Seznam->count(); ++i)
        okno.CB_Seznam->setChecked(i, std::find(radky.begin(), radky.end(), i) != radky.end());
}

// The window filled as for a run over centre 7000 and November 2026.
void vyplnit(TQZ_F_SYS26 &okno)
{
    // The same values as the session presets, written out so that a test does not depend on them.
    // An empty E_ObdobiDo means the single period 202611.
    okno.E_Stredisko->setText(u"7000"_s);
    okno.E_Obdobi->setText(u"202611"_s);
    okno.E_ObdobiDo->clear();
}

} // namespace ExportDoExceluTest

void TestExportDoExcelu::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = u"202611"_s;
    Relace().AktualniStredisko = 7000;
    // 7000 is the session's centre, 7001 and 7002 are what the pickers return; 9999 is left out so
    // that validation can refuse it.
    for (int kod : {7000, 7001, 7002})
        radek("cis01", u"kod, obsah"_s, {kod, u"Středisko %1"_s.arg(kod)});
    using ReportFixture::datum;
    // One row for each export, in the order of the list. An export without rows asks for no file,
    // so dropping any of these would leave sixDialogsInOrder short of a dialog.
    radek("faktzahlavi", u"dodlist, cisfa, stredisko, obdobi"_s, {501, 2026501, 7000, 202611});
    radek("porezlist", u"porlist, manlist, stredisko, obdobi"_s, {31, 0, 7000, 202611});
    radek("rsklad", u"stredisko, balik, cvyr, kusy"_s, {7000, 12, u"R25100"_s, 30});
    radek("rpohyby", u"stredisko, obdobi, balik, cvyr, pohyb"_s, {7000, 202611, 12, u"R25100"_s, 10});
    radek("sklad", u"stredisko, cvyr, ucet_zasob, mnoz"_s, {7000, u"ZB1"_s, 2, 12.5});
    radek("pohyby", u"stredisko, cvyr, obdobi, pohyb, dat_poh"_s, {7000, u"ZB1"_s, 202611, 50, datum(2026, 11, 20)});
}

void TestExportDoExcelu::opensPreset()
{
    TQZ_F_SYS26 okno;
    bool zkontrolovano = false;
    // VytvoreniExportuSpust does not return while the window is open, so the checks are queued
    // beforehand and run in the window's own event loop.
    QTimer::singleShot(0, &okno, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QCOMPARE(okno.windowTitle(), u"Export do EXCELu"_s);
        QCOMPARE(okno.E_Obdobi->text(), u"202611"_s);
        QVERIFY(okno.E_ObdobiDo->text().isEmpty());
        QCOMPARE(okno.E_Stredisko->text(), u"7000"_s);
        QVERIFY(okno.LabelDOTAZ->text().isEmpty());
        QCOMPARE(okno.CB_Seznam->count(), 6);
        for (int i = 0; i < 6; ++i)
            QVERIFY(okno.CB_Seznam->isChecked(i));
        QCOMPARE(QApplication::focusWidget(), okno.CB_Seznam);
        // Reached only if every check above passed; a failing QVERIFY or QCOMPARE leaves the
        // lambda early and the flag stays false.
        zkontrolovano = true;
        okno.reject();
    });
    // Closes the window if the checks ended early without reject, so the test fails instead of
    // hanging. With okno as context, the timer dies with the window.
    QTimer::singleShot(10000, &okno, &QDialog::reject);
    okno.VytvoreniExportuSpust();
    QVERIFY(zkontrolovano);
}

void TestExportDoExcelu::withoutRightNoWindow()
{
    ScriptedMessages zpravy;
    prihlas(u"novak"_s, false);
    TQZ_F_SYS26 okno;
    okno.VytvoreniExportuSpust();
    // The user with the right is signed in again before the checks: a failed check returns at once
    // and would leave the later tests running as "novak".
    prihlas(u"spravce"_s, true);
    QVERIFY(!okno.isVisible());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().constFirst().text, ZakazVstupu);
}

void TestExportDoExcelu::pickersFillStoreField()
{
    QList<int> vychoziSklady;
    TQZ_F_SYS26::Collaborators spolupracovnici;
    // Knows a single answer: list 1 with "70" gives "7001". Any other lookup returns an empty
    // string, as if nothing had been chosen.
    spolupracovnici.kodZCiselniku = [](int ciselnik, const QString &kod) {
        return ciselnik == 1 && kod == u"70"_s ? u"7001"_s : QString();
    };
    // Records the centre the window offers as the default and picks 7002.
    spolupracovnici.vyberSkladu = [&vychoziSklady](int vychozi) {
        vychoziSklady.append(vychozi);
        return 7002;
    };
    TQZ_F_SYS26 okno(nullptr, spolupracovnici);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.E_Stredisko->setFocus();
    okno.E_Stredisko->setText(u"70"_s);
    QTest::keyClick(okno.E_Stredisko, Qt::Key_F1);
    QCOMPARE(okno.E_Stredisko->text(), u"7001"_s);
    // An empty lookup result keeps the text.
    QTest::keyClick(okno.E_Stredisko, Qt::Key_F1);
    QCOMPARE(okno.E_Stredisko->text(), u"7001"_s);
    QTest::mouseClick(okno.ButtonStredisko, Qt::LeftButton);
    QCOMPARE(okno.E_Stredisko->text(), u"7002"_s);
    // The picker was called once and was offered 7000, the session's centre, although the field
    // held 7001 by then.
    QCOMPARE(vychoziSklady, QList<int>{7000});
}

void TestExportDoExcelu::validation_data()
{
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doObdobi");
    QTest::addColumn<bool>("otazka"); // the question about all periods expected
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("pole");

    QTest::newRow("centre not in code list 1") << u"9999"_s << u"202611"_s << QString() << false
                                               << u"Zadejte platné středisko!"_s << u"E_Stredisko"_s;
    // With both periods empty the run would cover everything, so a question comes first. Answered
    // No, it leaves no error text, just the focus on the period.
    QTest::newRow("all periods not confirmed") << u"7000"_s << QString() << QString() << true << QString()
                                               << u"E_Obdobi"_s;
    QTest::newRow("month 13") << u"7000"_s << u"202613"_s << QString() << false << u"Zadejte platné období!"_s
                              << u"E_Obdobi"_s;
    // Four digits are no period, even though the centre is empty and gives nothing to refuse.
    QTest::newRow("year only") << QString() << u"2026"_s << QString() << false << u"Zadejte platné období!"_s
                               << u"E_Obdobi"_s;
    // The end has to lie after the start; a single period is entered by leaving E_ObdobiDo empty.
    QTest::newRow("do equal to od") << u"7000"_s << u"202611"_s << u"202611"_s << false
                                    << u"Chybná návaznost období!"_s << u"E_ObdobiDo"_s;
    QTest::newRow("do before od") << u"7000"_s << u"202611"_s << u"202610"_s << false
                                  << u"Chybná návaznost období!"_s << u"E_ObdobiDo"_s;
}

void TestExportDoExcelu::validation()
{
    QFETCH(QString, stredisko);
    QFETCH(QString, od);
    QFETCH(QString, doObdobi);
    QFETCH(bool, otazka);
    QFETCH(QString, zprava);
    QFETCH(QString, pole);
    // Both helpers are created before Provedeni, which may call on them.
    ScriptedMessages zpravy; // the question is answered No
    ExportSaveDialogs dialogy;
    TQZ_F_SYS26 okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.E_Stredisko->setText(stredisko);
    okno.E_Obdobi->setText(od);
    okno.E_ObdobiDo->setText(doObdobi);
    QVERIFY(!okno.Provedeni());
    QCOMPARE(okno.StatusBar->TextChyba(), zprava);
    // The flag and the text have to agree: an unconfirmed question is not an error.
    QCOMPARE(okno.StatusBar->JeChyba(), !zprava.isEmpty());
    const QHash<QString, QWidget *> poleOkna{
        {u"E_Stredisko"_s, okno.E_Stredisko}, {u"E_Obdobi"_s, okno.E_Obdobi}, {u"E_ObdobiDo"_s, okno.E_ObdobiDo}};
    QCOMPARE(QApplication::focusWidget(), poleOkna.value(pole));
    QCOMPARE(zpravy.shown().size(), otazka ? 1 : 0);
    if (otazka) {
        QCOMPARE(zpravy.shown().constFirst().text, u"Opravdu chcete zpracovat všechna období"_s);
        QCOMPARE(zpravy.shown().constFirst().caption, u"Upozornění"_s);
    }
    // Refused criteria must stop the run before the first save dialog and leave the window open
    // for correction.
    QVERIFY(dialogy.saveDialogs.isEmpty());
    QVERIFY(okno.isVisible());
}

void TestExportDoExcelu::sixDialogsInOrder()
{
    QTemporaryDir slozka;
    ExportSaveDialogs dialogy;
    // The files are numbered in the order the dialogs come up, so soubor1.xlsx must receive export
    // 0 and soubor6.xlsx export 5.
    for (int i = 1; i <= 6; ++i)
        dialogy.answers.append(slozka.filePath(u"soubor%1.xlsx"_s.arg(i)));
    TQZ_F_SYS26 okno;
    ExportDoExceluTest::vyplnit(okno);
    ExportDoExceluTest::jenVyvozy(okno, {0, 1, 2, 3, 4, 5});
    QVERIFY(okno.Provedeni());
    QCOMPARE(okno.result(), int(QDialog::Accepted));

    // Entry i of both lists belongs to row i of CB_Seznam; a change to the order of the exports
    // has to be made in both.
    const QStringList predpony{u"ExFaktury_"_s, u"ExPořezList_"_s,       u"ExSklad_Řez_"_s,
                               u"ExSklad_Řez_Pohyby_"_s, u"ExSklad_"_s, u"ExSklad_Pohyby_"_s};
    const QStringList listy{u"Faktury"_s,      u"Pořez.listy"_s,          u"Sklad řeziva"_s,
                            u"Pohyby skladu řeziva"_s, u"Sklad ostatní výroby"_s, u"Pohyby skl.ost.výroby"_s};
    QCOMPARE(dialogy.proposedFiles.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(QFileInfo(dialogy.proposedFiles.at(i)).fileName(), predpony.at(i) + ExportDoExceluTest::Dnes +
                                                                        u".xlsx"_s);
        QCOMPARE(dialogy.saveDialogs.at(i), u"Sešit Excel (*.xlsx)|*.xlsx"_s);
        // Reading the sheet name back shows that the file was really written, and by the export
        // whose turn it was.
        QCOMPARE(XlsxFixture::sheetName(slozka.filePath(u"soubor%1.xlsx"_s.arg(i + 1))), listy.at(i));
    }
}

void TestExportDoExcelu::cancelSkipsThatFileAlone()
{
    QTemporaryDir slozka;
    ExportSaveDialogs dialogy;
    // The empty string in the middle cancels the second dialog.
    dialogy.answers = {slozka.filePath(u"faktury.xlsx"_s), QString(), slozka.filePath(u"sklad.xlsx"_s)};
    TQZ_F_SYS26 okno;
    ExportDoExceluTest::vyplnit(okno);
    ExportDoExceluTest::jenVyvozy(okno, {0, 1, 2});
    QVERIFY(okno.Provedeni());
    // Three dialogs for three exports: the cancelled one is not asked again, and Provedeni still
    // counts as successful.
    QCOMPARE(dialogy.proposedFiles.size(), 3);
    QCOMPARE(XlsxFixture::sheetName(slozka.filePath(u"faktury.xlsx"_s)), u"Faktury"_s);
    QCOMPARE(XlsxFixture::sheetName(slozka.filePath(u"sklad.xlsx"_s)), u"Sklad řeziva"_s);
    QCOMPARE(QDir(slozka.path()).entryList(QDir::Files).size(), 2);
}

void TestExportDoExcelu::asksBeforeOverwriting()
{
    QTemporaryDir slozka;
    const QString stary = slozka.filePath(u"stary.xlsx"_s);
    {
        // The inner block closes the file, so its content is on disk before the export looks at
        // it.
        QFile soubor(stary);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write("dřívější obsah");
    }
    ScriptedMessages zpravy; // the overwrite question answered No
    ExportSaveDialogs dialogy;
    // Two answers for one export: the first meets the existing file, the second is used after the
    // No.
    dialogy.answers = {stary, slozka.filePath(u"novy.xlsx"_s)};
    TQZ_F_SYS26 okno;
    ExportDoExceluTest::vyplnit(okno);
    ExportDoExceluTest::jenVyvozy(okno, {4});
    QVERIFY(okno.Provedeni());
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().constFirst().text.contains(u"již existuje"_s));
    // The second dialog opens on the file chosen before.
    QCOMPARE(dialogy.proposedFiles.value(1), stary);
    QFile soubor(stary);
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    // Compared byte for byte, since the No must leave the old file untouched.
    QCOMPARE(soubor.readAll(), QByteArray("dřívější obsah"));
    QCOMPARE(XlsxFixture::sheetName(slozka.filePath(u"novy.xlsx"_s)), u"Sklad ostatní výroby"_s);

    // Confirmed, the file is overwritten.
    zpravy.answer(QMessageBox::Yes);
    dialogy.answers = {stary};
    TQZ_F_SYS26 znovu;
    ExportDoExceluTest::vyplnit(znovu);
    ExportDoExceluTest::jenVyvozy(znovu, {4});
    QVERIFY(znovu.Provedeni());
    // The old content was plain text, so a readable sheet name proves that a workbook has replaced
    // it.
    QCOMPARE(XlsxFixture::sheetName(stary), u"Sklad ostatní výroby"_s);
}

void TestExportDoExcelu::missingFolderAskedAgain()
{
    QTemporaryDir slozka;
    ScriptedMessages zpravy;
    ExportSaveDialogs dialogy;
    // The folder "chybi" is not there, so the first answer brings a message and the same dialog
    // again.
    dialogy.answers = {slozka.filePath(u"chybi/soubor.xlsx"_s), slozka.filePath(u"soubor.xlsx"_s)};
    TQZ_F_SYS26 okno;
    ExportDoExceluTest::vyplnit(okno);
    ExportDoExceluTest::jenVyvozy(okno, {2});
    QVERIFY(okno.Provedeni());
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().constFirst().text.contains(u"neexistuje"_s));
    QCOMPARE(dialogy.proposedFiles.size(), 2);
    // The export must not create the folder by itself.
    QVERIFY(!QFile::exists(slozka.filePath(u"chybi"_s)));
    QCOMPARE(XlsxFixture::sheetName(slozka.filePath(u"soubor.xlsx"_s)), u"Sklad řeziva"_s);
}

QTEST_MAIN(TestExportDoExcelu)
#include "tst_exportdoexcelu.moc"
