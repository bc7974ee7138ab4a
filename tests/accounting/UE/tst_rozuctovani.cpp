/*
 * Tests three windows that allocate invoices to accounts, TQZ_F_UEHOL, TQZ_F_UEDUV and
 * TQZ_F_SES15E, through the buttons they share. Control runs in two steps: ButtonSestava makes the
 * report and shows its preview, and only then can ButtonPREVOD save the lines. Saving goes through
 * FakePrintServices, which records the proposed name and answers with the one set by the test. The
 * saved bytes are compared with a stored file for each window, all from the same invoice and
 * account map.
 */
#include "accounting/SES/QZ_U_SES15E.h"
#include "accounting/UE/QZ_U_UEDUV.h"
#include "accounting/UE/QZ_U_UEHOL.h"
#include "db/Session.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "tests/accounting/logic/AllocationFixture.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace RozuctovaniOknoTest
{
// Gives empty content when the file cannot be opened, so an output that was not written differs
// from any expected file that has content.
QByteArray allocationWindowFile(const QString &path)
{
    QFile soubor(path);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

// "Zpracování sestavy" with its preview closed; true when one was shown.
bool runReport(RozuctovaniOkno &okno)
{
    return PreviewTexts::closingPreviews([&] { okno.ButtonSestava->click(); });
}
} // namespace RozuctovaniOknoTest

using namespace RozuctovaniOknoTest;

class TestRozuctovaniOkna : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void transferDefaultsOfThePeriod();
    void transferSavesTheSortedLines();
    void cancelledSaveWritesNothing();
    void checks();
    void secondLayoutDefaultsAndFile();
    void reportWritesLinesAsPosted();
    void reportNeedsItsRight();

private:
    TestDatabase m_database;
    // One folder for all tests, so each test that saves uses a name of its own.
    QTemporaryDir m_slozka;
};

void TestRozuctovaniOkna::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = u"201802"_s;
}

// The map has to follow the fixture, because the fixture empties cis16, where the map is kept.
void TestRozuctovaniOkna::init()
{
    AllocationFixture::allocationFixture();
    AllocationFixture::workedMap();
}

void TestRozuctovaniOkna::transferDefaultsOfThePeriod()
{
    TQZ_F_UEHOL okno;
    QCOMPARE(okno.windowTitle(), u"Rozúčtování faktur"_s);
    QCOMPARE(okno.EditOBDOBI->text(), u"201802"_s);
    // For period 201802 the range starts on the first day of the month and ends on the 15th of the
    // next one, 15.3.2018.
    QCOMPARE(okno.EditDATZAC->date(), QDate(2018, 2, 1));
    QCOMPARE(okno.EditDATKON->date(), QDate(2018, 3, 15));
    // Nothing can be saved before a report has been made. Qt ignores click() on a disabled button,
    // so a test that skipped the report would save nothing.
    QVERIFY(!okno.ButtonPREVOD->isEnabled());
}

void TestRozuctovaniOkna::transferSavesTheSortedLines()
{
    ScriptedMessages zpravy;
    FakePrintServices tisk;
    TQZ_F_UEHOL okno;
    QVERIFY(runReport(okno));
    QVERIFY(okno.ButtonPREVOD->isEnabled());
    QVERIFY(PreviewTexts::reportTexts(u"R_Ses15"_s).contains(u"1 118,00"_s));
    // The fake's answer to the question for a file name. It must be set before the click, as the
    // saving runs inside it.
    tisk.savedFileName = m_slozka.filePath(u"HOLM0205.TXT"_s);
    okno.ButtonPREVOD->click();
    // value(0) gives an empty string if no name was proposed, so the test fails here instead of
    // reading past the end of the list.
    QVERIFY(tisk.proposedFiles.value(0).endsWith(u"/HOLM0205.TXT"_s));
    QCOMPARE(allocationWindowFile(tisk.savedFileName),
             allocationWindowFile(QFINDTESTDATA("../../support/rozuctovani_prevod.txt")));
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, u"Soubor byl uložen!"_s);
}

// savedFileName is left unset, which the window takes as a cancelled choice: the name was asked
// for once, but no message about a saved file follows.
void TestRozuctovaniOkna::cancelledSaveWritesNothing()
{
    ScriptedMessages zpravy;
    FakePrintServices tisk;
    TQZ_F_UEHOL okno;
    QVERIFY(runReport(okno));
    okno.ButtonPREVOD->click();
    QCOMPARE(tisk.proposedFiles.size(), 1);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestRozuctovaniOkna::checks()
{
    ScriptedMessages zpravy;
    TQZ_F_UEHOL okno;
    // Month 13 is not valid. The click goes directly to the button, as a refused run shows no
    // preview to be closed.
    okno.EditOBDOBI->setAsInteger(201813);
    okno.ButtonSestava->click();
    QCOMPARE(okno.StatusBar->TextChyba(), u"Zadejte platné období!"_s);
    okno.EditOBDOBI->setAsInteger(201802);
    // The period is valid again, but the start 20.3.2018 now lies after the proposed end
    // 15.3.2018. The new error must replace the earlier text in the status bar.
    okno.EditDATZAC->setDate(QDate(2018, 3, 20));
    okno.ButtonSestava->click();
    QCOMPARE(okno.StatusBar->TextChyba(), u"Zadejte platné rozmezí datumů!"_s);
    // A refused report leaves the saving locked.
    QVERIFY(!okno.ButtonPREVOD->isEnabled());
    QVERIFY(zpravy.shown().isEmpty());
}

void TestRozuctovaniOkna::secondLayoutDefaultsAndFile()
{
    ScriptedMessages zpravy;
    FakePrintServices tisk;
    TQZ_F_UEDUV okno;
    QCOMPARE(okno.E_Faktura->asInteger(), 0);
    QCOMPARE(okno.E_Ico->asInteger(), 52860391);
    QCOMPARE(okno.EditDATKON->date(), QDate(2018, 3, 15));
    // The proposed IČO is not that of the fixture's invoice, 12345678. With 0 the report includes
    // this invoice.
    okno.E_Ico->setAsInteger(0);
    QVERIFY(runReport(okno));
    QVERIFY(PreviewTexts::reportTexts(u"R_Ses15"_s).contains(u"Rozúčtování faktur:  vystavené: 1.2.2018 - 15.3.2018"_s));
    tisk.savedFileName = m_slozka.filePath(u"ZkouskaPrevodu"_s);
    okno.ButtonPREVOD->click();
    // This window proposes a name without an extension.
    QVERIFY(tisk.proposedFiles.value(0).endsWith(u"/ZkouskaPrevodu"_s));
    QCOMPARE(allocationWindowFile(tisk.savedFileName),
             allocationWindowFile(QFINDTESTDATA("../../support/rozuctovani_druhy.txt")));
}

void TestRozuctovaniOkna::reportWritesLinesAsPosted()
{
    ScriptedMessages zpravy;
    FakePrintServices tisk;
    TQZ_F_SES15E okno;
    QVERIFY(runReport(okno));
    // The heading names the period as well as the dates of issue; the one of TQZ_F_UEDUV above has
    // the dates only.
    QVERIFY(PreviewTexts::reportTexts(u"R_Ses15"_s)
                .contains(u"Rozúčtování faktur:  období: 201802 - vystavené: 1.2.2018 - 15.3.2018"_s));
    tisk.savedFileName = m_slozka.filePath(u"sestava.txt"_s);
    okno.ButtonPREVOD->click();
    QCOMPARE(allocationWindowFile(tisk.savedFileName),
             allocationWindowFile(QFINDTESTDATA("../../support/rozuctovani_sestava.txt")));
}

void TestRozuctovaniOkna::reportNeedsItsRight()
{
    prihlas(u"host"_s, false);
    ScriptedMessages zpravy;
    TQZ_F_SES15E okno;
    okno.Sestava015Spust();
    // The administrator is logged in again before the comparisons, since a failing one returns at
    // once and would leave "host" to the tests that follow.
    prihlas(u"spravce"_s, true);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, ZakazVstupu);
}

QTEST_MAIN(TestRozuctovaniOkna)
#include "tst_rozuctovani.moc"
