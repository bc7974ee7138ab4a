/*
 * Runs the same checks over two journal windows, cutting and handling, through their common base
 * SheetJournalWindow. The data rows carry a flag that picks the window, so one test body serves
 * both. Code lists, journal sheets and the current period are set once before the first window is
 * built. The preview tests process a journal, close its preview and read the texts back from the
 * page file.
 */
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "reports/SES/QZ_U_SES35.h"
#include "reports/SES/QZ_U_SES38.h"
#include "reports/logic/SheetJournal.h"
#include "tests/support/LogSheetFixture.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DenikyPilyTest
{
// Builds the cutting window for true and the handling window for false. The caller owns it through
// the base type, and it is destroyed when the pointer goes out of scope.
std::unique_ptr<SheetJournalWindow> okno(bool porez)
{
    if (porez)
        return std::make_unique<TQZ_F_SES35>();
    return std::make_unique<TQZ_F_SES38>();
}
} // namespace DenikyPilyTest

class TestDenikyPily : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fields_data();
    void fields();
    void centreRequired_data();
    void centreRequired();
    void preview_data();
    void preview();
    void speciesChosen();

private:
    TestDatabase m_database;
};

void TestDenikyPily::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // New windows take this period into their period field, so it must be set before any window is
    // built. The preview headings print it too.
    Relace().AktualniObdobi = u"202603"_s;
    LogSheetFixture::naplnCiselniky();
    LogSheetFixture::naplnDeniky();
}

void TestDenikyPily::fields_data()
{
    QTest::addColumn<bool>("porez");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("podleListu");
    QTest::newRow("cutting") << true << u"Deník pořezu"_s << u"Podle poř. listů"_s;
    // The caption has two spaces before its last word, and the comparison is exact, so both must
    // stay.
    QTest::newRow("handling") << false << u"Deník manipulace"_s << u"Podle manipulačních  listů"_s;
}

void TestDenikyPily::fields()
{
    QFETCH(bool, porez);
    QFETCH(QString, titulek);
    QFETCH(QString, podleListu);
    // The qualified name is needed: inside its own initialiser, plain okno would mean the variable
    // and not the function.
    const auto okno = DenikyPilyTest::okno(porez);
    QCOMPARE(okno->windowTitle(), titulek);
    QCOMPARE(okno->RB_Nesouctovat->text(), podleListu);
    QVERIFY(okno->RB_Nesouctovat->isChecked());
    QCOMPARE(okno->RB_Souctovat->text(), u"Podle dřevin"_s);
    QCOMPARE(okno->E_OBDOBI->text(), u"202603"_s);
    // Nothing stored for the cutting sheet: the cleaned empty text.
    QCOMPARE(okno->E_Stredisko->text(), u"0"_s);
    QCOMPARE(okno->E_Drevina->currentText(), QString());
    QCOMPARE(okno->E_Drevina->count(), 4);
    // Entries join the code and the text with two spaces, and speciesChosen looks its species up
    // in that form.
    QCOMPARE(okno->E_Drevina->itemText(2), u"2  Borovice"_s);
}

void TestDenikyPily::centreRequired_data()
{
    QTest::addColumn<bool>("porez");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("chyba");
    // Spaces alone count as no centre. The text 3000) starts with digits but is still refused,
    // with a message of its own.
    QTest::newRow("cutting without centre") << true << u"  "_s << u"Uveďte středisko !"_s;
    QTest::newRow("handling without centre") << false << QString() << u"Uveďte středisko !"_s;
    QTest::newRow("centre no number") << true << u"3000)"_s << u"Zadejte platné středisko!"_s;
}

void TestDenikyPily::centreRequired()
{
    QFETCH(bool, porez);
    QFETCH(QString, stredisko);
    QFETCH(QString, chyba);
    const auto okno = DenikyPilyTest::okno(porez);
    okno->show();
    QVERIFY(QTest::qWaitForWindowActive(okno.get()));
    okno->E_Stredisko->setText(stredisko);
    // Only the start date is typed, so the value found in the end field at the close of the test
    // must have been filled in by Zpracuj.
    okno->E_DatOd->setText(u"5.3.2026"_s);
    QVERIFY(!okno->Zpracuj());
    QCOMPARE(okno->StatusBar->TextChyba(), chyba);
    QCOMPARE(QApplication::focusWidget(), okno->E_Stredisko);
    // The dates were checked before: the end took the start.
    QCOMPARE(okno->E_DatDo->text(), u"5.3.2026"_s);
}

// Each journal in both forms as the renderer places it, in the order placed.
void TestDenikyPily::preview_data()
{
    QTest::addColumn<bool>("porez");
    QTest::addColumn<bool>("podleDrevin");
    QTest::addColumn<QString>("sestava");
    // These are texts that must appear in this order, not the full output: the report may place
    // others between them.
    QTest::addColumn<QStringList>("texty");
    const QString firma = u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s;
    // Percentages are taken from the volumes. Sheet 801 has 1,000 and 0,500 out of 2,000, so 50,
    // 25 and together 75. The sum for the day is worked out afresh and not added up: 1,000 of
    // 5,000 is 20, 0,500 is 10, together 30.
    QTest::newRow("cutting") << true << false << u"R_Ses35"_s
                             << QStringList{firma,
                                            u"Deník pořezu              Středisko: 3000      Období: 202603  "_s,
                                            u"Poř. list"_s,
                                            u"5"_s, u"1  Smrk"_s, u"801"_s, u"Pásová pila"_s, u"2,000"_s,
                                            u"80,00"_s, u"1,000"_s, u"0,500"_s, u"50,00"_s, u"25,00"_s, u"75,00"_s,
                                            u"802"_s, u"3,000"_s, u"0,00"_s,
                                            u"Celkem den a dřevina"_s, u"5,000"_s, u"110,00"_s, u"20,00"_s,
                                            u"10,00"_s, u"30,00"_s,
                                            u"2  Borovice"_s, u"801"_s,
                                            u"6"_s, u"803"_s, u"804"_s, u"0,800"_s, u"40,00"_s,
                                            u"Celkem den a dřevina"_s, u"2,000"_s, u"60,00"_s,
                                            u"Celkem"_s, u"8,000"_s, u"150,00"_s};
    // The sheets are merged into one row for each day and species. The total stays that of the
    // form by sheets: 5,000 + 1,000 + 2,000 = 8,000 and 110 + 20 + 20 = 150.
    QTest::newRow("cutting by species")
        << true << true << u"R_Ses35s"_s
        << QStringList{firma, u"Deník pořezu              Středisko: 3000      Období: 202603  "_s, u"Den"_s,
                       u"5"_s, u"1  Smrk"_s, u"5,000"_s, u"110,00"_s, u"20,00"_s, u"10,00"_s, u"30,00"_s,
                       u"5"_s, u"2  Borovice"_s, u"1,000"_s, u"20,00"_s,
                       u"6"_s, u"1  Smrk"_s, u"2,000"_s, u"20,00"_s, u"20,00"_s, u"40,00"_s, u"60,00"_s,
                       u"Celkem"_s, u"8,000"_s, u"150,00"_s};
    // Sheets 951 and 952 add up to 3,000 and 30,00 for the day. Sheet 953 brings the total to
    // 3,500.
    QTest::newRow("handling") << false << false << u"R_Ses38"_s
                              << QStringList{firma,
                                             u"Deník manipulace              Středisko: 3000      Období: 202603  "_s,
                                             u"Man. list"_s, u"5"_s, u"1  Smrk"_s, u"951"_s, u"1,000"_s,
                                             u"10,00"_s, u"952"_s, u"2,000"_s, u"20,00"_s,
                                             u"Celkem den a dřevina"_s, u"3,000"_s, u"30,00"_s, u"2  Borovice"_s,
                                             u"953"_s, u"0,500"_s, u"Celkem"_s, u"3,500"_s, u"35,00"_s};
    QTest::newRow("handling by species")
        << false << true << u"R_Ses38s"_s
        << QStringList{firma, u"Deník manipulace              Středisko: 3000      Období: 202603  "_s, u"5"_s,
                       u"1  Smrk"_s, u"3,000"_s, u"30,00"_s, u"5"_s, u"2  Borovice"_s, u"0,500"_s, u"5,00"_s,
                       u"Celkem"_s, u"3,500"_s, u"35,00"_s};
}

void TestDenikyPily::preview()
{
    QFETCH(bool, porez);
    QFETCH(bool, podleDrevin);
    QFETCH(QString, sestava);
    QFETCH(QStringList, texty);
    const auto okno = DenikyPilyTest::okno(porez);
    // Without a centre Zpracuj would refuse to run, as centreRequired shows.
    okno->E_Stredisko->setText(u"3000"_s);
    (podleDrevin ? okno->RB_Souctovat : okno->RB_Nesouctovat)->setChecked(true);
    QFile::remove(pageFilePath(sestava));
    ScriptedMessages zpravy;
    const bool nahled = PreviewTexts::closingPreviews([&okno] { QVERIFY(okno->Zpracuj()); });
    // Checked before the preview result, so that a failure prints the text of the message. Unlike
    // first(), value(0) also works on an empty list.
    QVERIFY2(zpravy.shown().isEmpty(), qPrintable(zpravy.shown().value(0).text));
    QVERIFY(nahled);
    const QStringList vypis = PreviewTexts::reportTexts(sestava);
    // Holds the place where the next search starts. Moving it past each hit keeps the order and
    // makes repeated texts count: the second "Celkem den a dřevina" has to be found behind the
    // first.
    qsizetype od = 0;
    for (const QString &text : texty) {
        const qsizetype kde = vypis.indexOf(text, od);
        // On failure the text that was not found is printed along with everything already passed,
        // which shows where the order broke.
        QVERIFY2(kde >= 0, qPrintable(text + u" after "_s + vypis.mid(0, od).join(u" / "_s)));
        od = kde + 1;
    }
}

void TestDenikyPily::speciesChosen()
{
    TQZ_F_SES35 okno;
    okno.E_Stredisko->setText(u"3000"_s);
    // The window opens with the current period filled in. Clearing it leaves the centre and the
    // species to narrow the journal.
    okno.E_OBDOBI->clear();
    // If the text were not found, the index would be -1 and no species would be chosen, so the
    // check that spruce is missing also guards this step.
    okno.E_Drevina->setCurrentIndex(okno.E_Drevina->findText(u"2  Borovice"_s));
    QFile::remove(pageFilePath(CuttingJournalReport));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    const QStringList vypis = PreviewTexts::reportTexts(CuttingJournalReport);
    QVERIFY(vypis.contains(u"2  Borovice"_s));
    QVERIFY(!vypis.contains(u"1  Smrk"_s));
    // Sheet 806 is not among the texts expected for period 202603. It must show up once the period
    // is cleared.
    QVERIFY(vypis.contains(u"806"_s));
}

QTEST_MAIN(TestDenikyPily)
#include "tst_denikypily.moc"
