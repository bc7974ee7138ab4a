/*
 * Tests the window TQZ_F_SES11E for receipts and issues: how its fields react to each other, which
 * input it refuses and what it prints for issues. The period drives the four date fields, the
 * choice of receipts, issues or all decides which of them can be changed, and the item code brings
 * up a name. Tests that depend on leaving a field or on the focus show the window and wait until
 * it is active; the others set the controls directly. The stock and the current period come from
 * initTestCase.
 */
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "output/ReportPageFile.h"
#include "reports/SES/QZ_U_SES11E.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/StockReportFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_prijemkyvydejky
{
// The order is receipt from, receipt to, issue from, issue to. writable uses the same order, and
// the expected lists in the tests follow it.
QStringList dates(const TQZ_F_SES11E &okno)
{
    return {okno.EditDOKLADOD->text(), okno.EditDOKLADDO->text(), okno.EditDODLISTOD->text(),
            okno.EditDODLISTDO->text()};
}

// Which of the four dates can be changed.
QList<bool> writable(const TQZ_F_SES11E &okno)
{
    return {!okno.EditDOKLADOD->Cteni(), !okno.EditDOKLADDO->Cteni(), !okno.EditDODLISTOD->Cteni(),
            !okno.EditDODLISTDO->Cteni()};
}
} // namespace tst_prijemkyvydejky

using namespace tst_prijemkyvydejky;

class TestPrijemkyVydejky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void datesFollowThePeriod();
    void itemNameOnLeaving_data();
    void itemNameOnLeaving();
    void dateAccess_data();
    void dateAccess();
    void checks_data();
    void checks();
    void previewOfIssues();

private:
    TestDatabase m_database;
};

void TestPrijemkyVydejky::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // Set before any window is built, because a new window takes its first dates from here. The
    // dates expected in datesFollowThePeriod and the reversed range in checks_data depend on this
    // period.
    Relace().AktualniObdobi = StockReportFixture::AktualniObdobi;
    StockReportFixture::naplnSklad();
}

// From the first day of the period to 31 December of its year; leaving the
// period field sets all four again, also dates the user typed.
void TestPrijemkyVydejky::datesFollowThePeriod()
{
    TQZ_F_SES11E okno;
    QCOMPARE(dates(okno), (QStringList{u"1.4.2026"_s, u"31.12.2026"_s, u"1.4.2026"_s, u"31.12.2026"_s}));
    QVERIFY(okno.RBVsechny->isChecked());
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    // With all movements chosen, as at the start, the dates are read-only; receipts open the field
    // for the date typed next.
    okno.RBPrijem->setChecked(true);
    okno.EditDOKLADOD->setText(u"15.4.2026"_s);
    okno.EditOBDOBI->setFocus();
    okno.EditOBDOBI->setText(u"202511"_s);
    // The Tab key makes the user's way out of the field. Only then are the dates compared: 202511
    // must give 1.11.2025 to 31.12.2025, and the typed 15.4.2026 must be gone.
    QTest::keyClick(okno.EditOBDOBI, Qt::Key_Tab);
    QCOMPARE(dates(okno), (QStringList{u"1.11.2025"_s, u"31.12.2025"_s, u"1.11.2025"_s, u"31.12.2025"_s}));
}

// Leaving the item field shows the name of the code typed, in any case; a
// supplier item has none.
void TestPrijemkyVydejky::itemNameOnLeaving_data()
{
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<QString>("nazev");
    // The code is stored as A1, so the search must not depend on the case of the letters.
    QTest::newRow("own item typed in small letters") << u"a1"_s << u"Žluté"_s;
    QTest::newRow("supplier item") << u"D4"_s << QString();
    QTest::newRow("emptied") << QString() << QString();
}

void TestPrijemkyVydejky::itemNameOnLeaving()
{
    QFETCH(QString, cvyr);
    QFETCH(QString, nazev);
    TQZ_F_SES11E okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    // An old name is put in first. Without it the rows that expect an empty name would pass even
    // if leaving the field did nothing.
    okno.EditCVYR_N->setText(u"dříve"_s);
    okno.EditCVYR->setFocus();
    okno.EditCVYR->setText(cvyr);
    QTest::keyClick(okno.EditCVYR, Qt::Key_Tab);
    QCOMPARE(okno.EditCVYR_N->text(), nazev);
}

void TestPrijemkyVydejky::dateAccess_data()
{
    QTest::addColumn<int>("volba");
    QTest::addColumn<QList<bool>>("zapisovatelne");
    QTest::newRow("Příjem") << 0 << QList<bool>{true, true, false, false};
    QTest::newRow("Výdej") << 1 << QList<bool>{false, false, true, true};
    QTest::newRow("Všechny") << 2 << QList<bool>{false, false, false, false};
}

void TestPrijemkyVydejky::dateAccess()
{
    QFETCH(int, volba);
    QFETCH(QList<bool>, zapisovatelne);
    TQZ_F_SES11E okno;
    // A new window starts with all movements chosen, and checking a button that is already checked
    // signals no change. Starting from receipts makes the switch to issues or to all a real one.
    okno.RBPrijem->setChecked(true);
    // volba is the index in this list: 0 receipts, 1 issues, 2 all. checks uses the same numbers.
    QList<QRadioButton *>{okno.RBPrijem, okno.RBVydej, okno.RBVsechny}.at(volba)->setChecked(true);
    QCOMPARE(writable(okno), zapisovatelne);
}

// Each row: the choice, the item, the receipt dates, the message and the field with the focus.
void TestPrijemkyVydejky::checks_data()
{
    QTest::addColumn<int>("volba");
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("pole");
    QTest::newRow("a supplier item is no item")
        << 2 << u"D4"_s << u"1.4.2026"_s << u"Zadejte existující kód!"_s << u"EditCVYR"_s;
    QTest::newRow("unknown item") << 2 << u"XX"_s << u"1.4.2026"_s << u"Zadejte existující kód!"_s
                                  << u"EditCVYR"_s;
    QTest::newRow("receipt date not a date")
        << 0 << QString() << u"31.2.2026"_s << u"Zadejte platné datum!"_s << u"EditDOKLADOD"_s;
    // Only the start is typed. The end stays at the preset 31.12.2026, so 1.1.2027 lies one day
    // after it.
    QTest::newRow("receipt dates reversed")
        << 0 << QString() << u"1.1.2027"_s << u"Zadejte platné rozmezí datumů!"_s << u"EditDOKLADOD"_s;
}

void TestPrijemkyVydejky::checks()
{
    QFETCH(int, volba);
    QFETCH(QString, cvyr);
    QFETCH(QString, od);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    TQZ_F_SES11E okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QList<QRadioButton *>{okno.RBPrijem, okno.RBVydej, okno.RBVsechny}.at(volba)->setChecked(true);
    okno.EditCVYR->setText(cvyr);
    okno.EditDOKLADOD->setText(od);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // The cast gives both branches a common pointer type. A name other than EditCVYR in the column
    // pole stands for EditDOKLADOD, so a row for a third field needs a change here.
    QWidget *fokus = pole == u"EditCVYR"_s ? static_cast<QWidget *>(okno.EditCVYR) : okno.EditDOKLADOD;
    QCOMPARE(QApplication::focusWidget(), fokus);
}

void TestPrijemkyVydejky::previewOfIssues()
{
    TQZ_F_SES11E okno;
    okno.EditOBDOBI->setText(StockReportFixture::Obdobi);
    // Chosen before the dates are typed, because the issue dates can be changed only with this
    // choice.
    okno.RBVydej->setChecked(true);
    okno.EditDODLISTOD->setText(u"1.3.2026"_s);
    okno.EditDODLISTDO->setText(u"31.3.2026"_s);
    QFile::remove(pageFilePath(ReceiptsAndIssuesReport));
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(ReceiptsAndIssuesReport);
    // missingText must come back empty, which means that all the listed texts were found; on a
    // failure QCOMPARE prints what it returned.
    QCOMPARE(PreviewTexts::missingText(texty, {u"Příjemky / výdejky 202603 - výdej"_s, u"Doklad"_s, u"701"_s,
                                               u"20.3.2026"_s, u"60 - Výdej"_s, u"Žluté"_s, u"8801/4801"_s,
                                               u"8802/"_s, u"Celkem pohybů: 3"_s}),
             QString());
    QVERIFY(!texty.contains(u"700/FD-1"_s));
}

QTEST_MAIN(TestPrijemkyVydejky)
#include "tst_prijemkyvydejky.moc"
