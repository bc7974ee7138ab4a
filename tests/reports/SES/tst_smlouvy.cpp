/*
 * Checks three windows that work on contract orders: the list of uninvoiced orders, the
 * attachments to contracts and the instalment calendar. The setup slot loads the orders once and
 * sets the period 202603, and the tests vary only the fields of the windows. For attachments the
 * number of orders found decides the path: one is previewed, two go straight to the printer, none
 * produces nothing. A fake print service records jobs and dialogs, so the tests can tell these
 * paths apart without a real printer.
 */
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "output/ReportPageFile.h"
#include "reports/SES/PartnerOrderFields.h"
#include "reports/SES/QZ_U_SES09E.h"
#include "reports/SES/QZ_U_SES10E.h"
#include "reports/SES/QZ_U_SES13E.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/support/ContractFixture.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSmlouvy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // FakePrintServices is created before the window in the attachment tests below, so that jobs
    // and dialogs are recorded from the start.
    void uninvoicedOrdersPreview();
    void attachmentOfOneOrderIsPreviewed();
    void attachmentsOfTwoOrdersArePrintedWithoutDialog();
    void noQualifyingOrderGivesNothing();
    void attachmentChecks_data();
    void attachmentChecks();
    void calendarChecks_data();
    void calendarChecks();
    void calendarPreview();

private:
    TestDatabase m_database;
};

void TestSmlouvy::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = u"202603"_s;
    ContractFixture::naplnZakazky();
}

// Nothing is entered: the window runs with the period it took from the session.
void TestSmlouvy::uninvoicedOrdersPreview()
{
    TQZ_F_SES10E okno;
    QCOMPARE(okno.EditOBDOBI->text(), u"202603"_s);
    QFile::remove(pageFilePath(UninvoicedOrdersReport));
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(UninvoicedOrdersReport);
    QCOMPARE(PreviewTexts::missingText(texty, {u"Soupis nefakturovaných zakázek:  období: 202603"_s, u"Omega s.r.o."_s,
                                               u"Gama odběratel"_s, u"1 387,00"_s, u"-0,40"_s, u"605,00"_s,
                                               u"Celkem zakázek: 3"_s}),
             QString());
}

void TestSmlouvy::attachmentOfOneOrderIsPreviewed()
{
    FakePrintServices tiskarny;
    TQZ_F_SES09E okno;
    // Fixes the date printed at the foot of the attachment, expected below as 15.12.2026.
    okno.dnes = [] { return QDate(2026, 12, 15); };
    // Only the lower end of the range is filled in, and the expected outcome is still the path for
    // a single order.
    okno.Vyber->EditZAKAZKAOD->setText(u"501"_s);
    QFile::remove(pageFilePath(ContractAttachmentReport));
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.ZpracujPrilohy()); }));
    QVERIFY(zpravy.shown().isEmpty());
    // A preview must not send anything to the printer by itself.
    QVERIFY(tiskarny.jobs.isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(ContractAttachmentReport);
    QCOMPARE(PreviewTexts::missingText(texty, {u"Příloha ke smlouvě č:  501 / SML-1"_s, u"Omega s.r.o."_s, u"Servis"_s,
                                               u"   Práce technika"_s, u"1 000,33"_s, u"IČ: 100"_s,
                                               u"DIČ: CZ00000100"_s, u"Měsíční úhrada Kč:"_s, u"1 266,00"_s,
                                               u"Bankovní spojení: Komerční banka"_s, u"Dne: 15.12.2026"_s}),
             QString());
}

// With no limits entered the selection finds two orders. Each becomes a print job of its own, and
// neither a preview nor a print dialog may appear.
void TestSmlouvy::attachmentsOfTwoOrdersArePrintedWithoutDialog()
{
    FakePrintServices tiskarny;
    TQZ_F_SES09E okno;
    ScriptedMessages zpravy;
    bool nahled = true;
    nahled = PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.ZpracujPrilohy()); });
    // closingPreviews returns false when no preview came up, which is the expected result here.
    QVERIFY(!nahled);
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(tiskarny.printDialogs.isEmpty());
    QCOMPARE(tiskarny.jobs.size(), 2);
}

void TestSmlouvy::noQualifyingOrderGivesNothing()
{
    FakePrintServices tiskarny;
    TQZ_F_SES09E okno;
    // December is a valid month, so the checks pass and the selection simply finds no order.
    okno.EditOBDOBI->setText(u"202612"_s);
    ScriptedMessages zpravy;
    QVERIFY(!PreviewTexts::closingPreviews([&okno] { QVERIFY(!okno.ZpracujPrilohy()); }));
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(tiskarny.jobs.isEmpty());
    // ZpracujPrilohy returns false both for bad input and for an empty result. The empty status
    // bar is what distinguishes the second case, and no message box is shown for it.
    QCOMPARE(okno.StatusBar->TextChyba(), QString());
}

// Each row: IČO, order from, order to, period, validity from; the message and the field with the focus.
void TestSmlouvy::attachmentChecks_data()
{
    QTest::addColumn<QString>("ico");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doZakazky");
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("platnostOd");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<int>("fokus");
    QTest::newRow("unknown partner") << u"999"_s << QString() << QString() << QString() << u"1.1.2026"_s
                                     << u"Zadejte IČO existjícího partnera!"_s << 0;
    QTest::newRow("unknown order") << QString() << u"777"_s << QString() << QString() << u"1.1.2026"_s
                                   << u"Zadejte platnou zakázku!"_s << 1;
    // Both orders are known, so the reversed range is what gets refused, and the focus goes to its
    // lower end.
    QTest::newRow("range reversed") << QString() << u"502"_s << u"501"_s << QString() << u"1.1.2026"_s
                                    << u"Zadejte platné rozmezí!"_s << 1;
    // 1.1.2099 lies after the end date 31.12.2026 that the test enters for each row. Partner and
    // orders are empty here, which passes their checks.
    QTest::newRow("validity reversed") << QString() << QString() << QString() << QString() << u"1.1.2099"_s
                                       << u"Zadejte platné rozmezí datumů!"_s << 3;
    QTest::newRow("bad period") << QString() << QString() << QString() << u"202613"_s << u"1.1.2026"_s
                                << u"Zadejte platné období!"_s << 4;
}

void TestSmlouvy::attachmentChecks()
{
    QFETCH(QString, ico);
    QFETCH(QString, od);
    QFETCH(QString, doZakazky);
    QFETCH(QString, obdobi);
    QFETCH(QString, platnostOd);
    QFETCH(QString, chyba);
    QFETCH(int, fokus);
    TQZ_F_SES09E okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.Vyber->EditICO->setText(ico);
    okno.Vyber->EditZAKAZKAOD->setText(od);
    okno.Vyber->EditZAKAZKADO->setText(doZakazky);
    okno.EditOBDOBI->setText(obdobi);
    okno.EditPLATNOSTOD->setText(platnostOd);
    // The same end date for each row, so that a start of 1.1.2026 is in order and only 1.1.2099 is
    // reversed.
    okno.EditPLATNOSTDO->setText(u"31.12.2026"_s);
    QVERIFY(!okno.ZpracujPrilohy());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // The order of this list is what the index in the rows refers to; a field inserted in the
    // middle would shift the expected focus.
    const QList<QWidget *> pole{okno.Vyber->EditICO, okno.Vyber->EditZAKAZKAOD, okno.Vyber->EditZAKAZKADO,
                                okno.EditPLATNOSTOD, okno.EditOBDOBI};
    QCOMPARE(QApplication::focusWidget(), pole.at(fokus));
}

// The index at the end of a row means 0 order, 1 due day, 2 start of validity.
void TestSmlouvy::calendarChecks_data()
{
    QTest::addColumn<QString>("zakazka");
    QTest::addColumn<QString>("den");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDne");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<int>("fokus");
    QTest::newRow("no order") << QString() << u"15"_s << u"1.3.2018"_s << u"30.11.2018"_s
                              << u"Zadejte platnou zakázku!"_s << 0;
    // The dates are in the right order and less than a month apart; what is refused is that they
    // fall in 2018 and 2019.
    QTest::newRow("across the new year") << u"501"_s << u"15"_s << u"15.12.2018"_s << u"10.1.2019"_s
                                         << u"Zadejte rozmezí v jednom roce!"_s << 2;
    // 29 is the first day above the limit. February has only 28 days in an ordinary year, so a day
    // up to 28 exists in each month.
    QTest::newRow("day 29") << u"501"_s << u"29"_s << u"1.3.2018"_s << u"30.11.2018"_s
                            << u"Zadejte splatnost v rozmezí 1-28!"_s << 1;
    // A zero counts as a missing entry, so it gets the message for an empty field and not the one
    // for the range 1-28.
    QTest::newRow("day 0 is empty") << u"501"_s << u"0"_s << u"1.3.2018"_s << u"30.11.2018"_s
                                    << u"Zadejte splatnost!"_s << 1;
}

void TestSmlouvy::calendarChecks()
{
    QFETCH(QString, zakazka);
    QFETCH(QString, den);
    QFETCH(QString, od);
    QFETCH(QString, doDne);
    QFETCH(QString, chyba);
    QFETCH(int, fokus);
    TQZ_F_SES13E okno;
    // The default due day is checked before the row replaces it; calendarPreview() relies on the
    // same default.
    QCOMPARE(okno.EditSPLATNOST->text(), u"15"_s);
    okno.show();
    // The window has to be active for the focus comparison below to find a widget.
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.EditZAKAZKA->setText(zakazka);
    okno.EditSPLATNOST->setText(den);
    okno.EditPLATNOSTOD->setText(od);
    okno.EditPLATNOSTDO->setText(doDne);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    QCOMPARE(QApplication::focusWidget(),
             (QList<QWidget *>{okno.EditZAKAZKA, okno.EditSPLATNOST, okno.EditPLATNOSTOD}.at(fokus)));
}

// The due day is not entered, so the 15 offered by the window gives the date 15.3. for March. The
// range from 1 March to 30 November 2018 covers nine months, from 3/2018 to 11/2018. The
// instalment of 1 266,00 is the monthly payment that the attachment of the same order 501 shows.
void TestSmlouvy::calendarPreview()
{
    TQZ_F_SES13E okno;
    okno.EditZAKAZKA->setText(u"501"_s);
    okno.EditPLATNOSTOD->setText(u"1.3.2018"_s);
    okno.EditPLATNOSTDO->setText(u"30.11.2018"_s);
    QFile::remove(pageFilePath(InstalmentCalendarReport));
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(InstalmentCalendarReport);
    QCOMPARE(PreviewTexts::missingText(texty, {u"Splátkový kalendář 2018"_s, u"Příloha ke smlouvě č: 501 / SML-1"_s,
                                               u"3/2018"_s, u"15.3."_s, u"11/2018"_s, u"1 266,00"_s,
                                               u"DRČ: CZ00000100"_s, u"IČO: 12345678"_s, u"V Dubině dne"_s}),
             QString());
    // missingText only proves that a text is present; this also pins how often the April date
    // appears as an entry of its own.
    QCOMPARE(texty.count(u"15.4."_s), 2);
}

QTEST_MAIN(TestSmlouvy)
#include "tst_smlouvy.moc"
