/*
 * Tests three windows over one set of service data: the invoice recap TQZ_F_SES08E, the recap of
 * services not invoiced TQZ_F_SES14E and the order breakdown TQZ_F_SES07E. For each, a preview is
 * run and its page file searched for chosen texts and differences. Two further tests cover the
 * option groups of the breakdown and the refusal of wrong input, where one table serves both the
 * breakdown and the services recap. The data and the current period are set once in initTestCase.
 */
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "output/ReportPageFile.h"
#include "reports/SES/PartnerOrderFields.h"
#include "reports/SES/QZ_U_SES07E.h"
#include "reports/SES/QZ_U_SES08E.h"
#include "reports/SES/QZ_U_SES14E.h"
#include "reports/logic/InvoiceCalculationRecap.h"
#include "reports/logic/UninvoicedServicesRecap.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/ServiceRecapFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestRekapitulaceKalkulaci : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void invoiceRecapPreview();
    void servicesRecapPreview();
    void breakdownPreview();
    void notBilledSetsBothGroupsToAll();
    void checks_data();
    void checks();

private:
    TestDatabase m_database;
};

void TestRekapitulaceKalkulaci::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // The recap windows are run without typing a period, so their previews report on this one.
    Relace().AktualniObdobi = u"202601"_s;
    ServiceRecapFixture::firma();
    ServiceRecapFixture::naplnCenik();
    ServiceRecapFixture::naplnProdeje();
    ServiceRecapFixture::naplnSluzby();
    ServiceRecapFixture::naplnRozpis();
}

void TestRekapitulaceKalkulaci::invoiceRecapPreview()
{
    TQZ_F_SES08E okno;
    QCOMPARE(okno.EditOBDOBI->text(), u"202601"_s);
    // Removed before the run so that the texts read below can only come from this preview.
    QFile::remove(pageFilePath(InvoiceCalculationRecapReport));
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(InvoiceCalculationRecapReport);
    // Only chosen texts are looked for, not the whole page, so a change of layout alone does not
    // fail the test. The number format is part of the text: decimal comma and two places in the
    // differences.
    QCOMPARE(PreviewTexts::missingText(texty, {u"Rekapitulace faktur podle kalkulačních položek za období: 202601"_s,
                                               u"nezařazené"_s, u"Servis"_s, u"21,0105"_s, u"Základ DPH z faktur"_s,
                                               u"základní daň"_s, u"Rozdíl ceny: -30,00"_s, u"Rozdíl daně: -6,00"_s}),
             QString());
}

void TestRekapitulaceKalkulaci::servicesRecapPreview()
{
    TQZ_F_SES14E okno;
    QFile::remove(pageFilePath(UninvoicedServicesRecapReport));
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(UninvoicedServicesRecapReport);
    QCOMPARE(PreviewTexts::missingText(texty, {u"Rekapitulace nefakturovaných služeb  období:  202601"_s,
                                               u"Školení"_s, u"310,06"_s, u"Základní sazba"_s, u"329,75"_s,
                                               u"Rozdíl ceny: 50,35"_s, u"Rozdíl daně: 0,08"_s}),
             QString());
}

void TestRekapitulaceKalkulaci::breakdownPreview()
{
    TQZ_F_SES07E okno;
    // The window asks this function for the current day. A fixed date keeps the result the same
    // whenever the test is run.
    okno.dnes = [] { return QDate(2026, 12, 15); };
    // The breakdown must also run without a period. An empty one is accepted here, while 202613 is
    // refused in checks_data.
    okno.EditOBDOBI->clear();
    QFile::remove(pageFilePath(OrderBreakdownReport));
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(OrderBreakdownReport);
    QCOMPARE(PreviewTexts::missingText(texty, {u"Rozpis zakázky"_s, u"Zakázka 701  Alfa"_s, u"Výrobek AB100"_s,
                                               u"1 000,00"_s, u"Rozdíl: -200,00"_s, u"Zakázka 702  Oprava"_s,
                                               u"Rozdíl: 31,50"_s}),
             QString());
}

void TestRekapitulaceKalkulaci::notBilledSetsBothGroupsToAll()
{
    TQZ_F_SES07E okno;
    // Both groups are first moved to a choice other than "all", otherwise the checks after the
    // click would prove nothing about the reset.
    okno.RBPravidelna->setChecked(true);
    okno.RBSkutecnost->setChecked(true);
    // click() acts as the user does and emits clicked as well as the change of state, which
    // setChecked would not.
    okno.CBNefakturovane->click();
    QVERIFY(okno.RBFrekvence->isChecked());
    QVERIFY(okno.RBPuvod->isChecked());
    QVERIFY(!okno.GroupBoxFrekvence->isEnabled());
    QVERIFY(!okno.GroupBoxPuvod->isEnabled());
    // The second click has to open both groups again. Which buttons are chosen afterwards is left
    // unchecked.
    okno.CBNefakturovane->click();
    QVERIFY(okno.GroupBoxFrekvence->isEnabled());
    QVERIFY(okno.GroupBoxPuvod->isEnabled());
}

// Each row: the window (7 the breakdown, 14 the services recap), IČO, order
// (from), order to, period; the message and the field with the focus.
void TestRekapitulaceKalkulaci::checks_data()
{
    QTest::addColumn<int>("sestava");
    QTest::addColumn<QString>("ico");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doZakazky");
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("fokus");
    QTest::newRow("breakdown: unknown partner") << 7 << u"999"_s << QString() << QString() << QString()
                                                << u"Zadejte IČO existjícího partnera!"_s << u"ico"_s;
    // The partner is empty, so the order is the first field that can be refused; it stands in the
    // "from" column.
    QTest::newRow("breakdown: unknown order") << 7 << QString() << u"777"_s << QString() << QString()
                                              << u"Zadejte platnou zakázku!"_s << u"od"_s;
    QTest::newRow("breakdown: bad period") << 7 << QString() << QString() << QString() << u"202613"_s
                                           << u"Zadejte platné období!"_s << u"obdobi"_s;
    // 603 is greater than 601, and the focus must go to the start of the range. The period is
    // valid so that it cannot cause the refusal.
    QTest::newRow("services: range reversed") << 14 << QString() << u"603"_s << u"601"_s << u"202601"_s
                                              << u"Zadejte platné rozmezí!"_s << u"od"_s;
    // Month 00 tests the lower limit of the month, 202613 above the upper one.
    QTest::newRow("services: bad period") << 14 << QString() << QString() << QString() << u"202600"_s
                                          << u"Zadejte platné období!"_s << u"obdobi"_s;
}

void TestRekapitulaceKalkulaci::checks()
{
    QFETCH(int, sestava);
    QFETCH(QString, ico);
    QFETCH(QString, od);
    QFETCH(QString, doZakazky);
    QFETCH(QString, obdobi);
    QFETCH(QString, chyba);
    QFETCH(QString, fokus);
    // Both windows are built for each row, but only the one picked by sestava is shown and run.
    TQZ_F_SES07E rozpis;
    TQZ_F_SES14E sluzby;
    // The two windows are different types, so one branch is cast to their common base; the
    // reference then serves for either. A number other than 7 picks the services window.
    ReportWindow &okno = sestava == 7 ? static_cast<ReportWindow &>(rozpis) : sluzby;
    PartnerOrderFields *vyber = sestava == 7 ? rozpis.Vyber : sluzby.Vyber;
    TWqEdit *editObdobi = sestava == 7 ? rozpis.EditOBDOBI : sluzby.EditOBDOBI;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    // A window need not have both the partner field and the end of the range, so their pointers
    // are tested before use and a value for an absent field is dropped.
    if (vyber->EditICO)
        vyber->EditICO->setText(ico);
    vyber->EditZAKAZKAOD->setText(od);
    if (vyber->EditZAKAZKADO)
        vyber->EditZAKAZKADO->setText(doZakazky);
    editObdobi->setText(obdobi);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // An absent partner field enters the table as null, and value() also gives null for an unknown
    // name, so a row must name a field that its window has.
    const QHash<QString, QWidget *> pole{
        {u"ico"_s, vyber->EditICO}, {u"od"_s, vyber->EditZAKAZKAOD}, {u"obdobi"_s, editObdobi}};
    QCOMPARE(QApplication::focusWidget(), pole.value(fokus));
}

QTEST_MAIN(TestRekapitulaceKalkulaci)
#include "tst_rekapitulacekalkulaci.moc"
