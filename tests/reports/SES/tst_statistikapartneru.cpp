/*
 * Tests the criteria window TQZ_F_SES42, which prints statistics of purchases by supplier or, with
 * prodej set, of sales by customer. initTestCase() fills the code lists and movements once, and
 * the tests only read them. They set the fields, call Zpracuj() and compare either the status bar
 * and focus after a refusal or the texts of the page file after a preview. The period and the pair
 * of dates are two ways to select the movements, and much of the testing concerns which of them
 * applies.
 */
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "reports/SES/QZ_U_SES42.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/SalesReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestStatistikaPartneru : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void captionFollowsTheEntry_data();
    void captionFollowsTheEntry();
    void checks_data();
    void checks();
    void datesAndPeriod_data();
    void datesAndPeriod();
    void previewOfSales();
    void nothingFound();

private:
    TestDatabase m_database;
};

void TestStatistikaPartneru::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // The window presets this period, so previewOfSales() and nothingFound() run for August
    // without typing it.
    Relace().AktualniObdobi = u"202608"_s;
    parametr(u"ICO"_s, ReportFixture::Ico);
    parametr(u"NAZEV1"_s, ReportFixture::Firma);
    parametr(u"MENU_PILA"_s, u"ano"_s);
    SalesReportFixture::naplnCiselniky();
    SalesReportFixture::naplnStatistiku();
}

void TestStatistikaPartneru::captionFollowsTheEntry_data()
{
    QTest::addColumn<bool>("prodej");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("purchases") << false << u"Statistika nákupu podle dodavatelů"_s;
    QTest::newRow("sales") << true << u"Statistika prodeje podle odběratelů"_s;
}

void TestStatistikaPartneru::captionFollowsTheEntry()
{
    QFETCH(bool, prodej);
    QFETCH(QString, titulek);
    TQZ_F_SES42 okno;
    // prodej is set after the constructor and before show(), so the caption must not be settled
    // any earlier than the showing of the window.
    okno.prodej = prodej;
    okno.show();
    // Exposure is enough here, since no focus is compared; checks() has to wait for an active
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QCOMPARE(okno.windowTitle(), titulek);
    QCOMPARE(okno.E_OBDOBI->text(), u"202608"_s);
    QVERIFY(okno.RB_Vse->isChecked());
}

// Each row: period, start and end date; the message and whether the start
// date takes the focus (else the period).
void TestStatistikaPartneru::checks_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDne");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<bool>("naDatu");
    const QString datumy = u"Zadejte správně datumy od - do!"_s;
    QTest::newRow("month 13") << u"202613"_s << QString() << QString() << u"Zadejte platné období!"_s << false;
    // The end date is valid, so the message can only concern the start date: August has no day 32.
    QTest::newRow("start date that is no date")
        << u"202608"_s << u"32.8.2026"_s << u"1.9.2026"_s << u"Zadejte platné datum!"_s << true;
    // A start date needs an end. The opposite case, an end date without a start, is accepted and
    // tested in datesAndPeriod().
    QTest::newRow("start date without an end") << u"202608"_s << u"1.8.2026"_s << QString() << datumy << true;
    // Both dates are real days, but the start is one day later than the end.
    QTest::newRow("start after the end") << u"202608"_s << u"2.8.2026"_s << u"1.8.2026"_s << datumy << true;
}

void TestStatistikaPartneru::checks()
{
    QFETCH(QString, obdobi);
    QFETCH(QString, od);
    QFETCH(QString, doDne);
    QFETCH(QString, chyba);
    QFETCH(bool, naDatu);
    TQZ_F_SES42 okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.E_OBDOBI->setText(obdobi);
    okno.E_DatOd->setText(od);
    okno.E_DatDo->setText(doDne);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // The cast gives the whole conditional the type of a QWidget pointer, the same as
    // focusWidget() returns.
    QCOMPARE(QApplication::focusWidget(), naDatu ? static_cast<QWidget *>(okno.E_DatOd) : okno.E_OBDOBI);
    // A refused run leaves the period as typed; it is emptied only when two valid dates take its
    // place.
    QCOMPARE(okno.E_OBDOBI->text(), obdobi);
}

// An end date alone is ignored and the period stays; two dates empty the
// period and select alone (July has no movements).
void TestStatistikaPartneru::datesAndPeriod_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDne");
    QTest::addColumn<QString>("obdobiPotom");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("end date alone") << u"202608"_s << QString() << u"4.8.2026"_s << u"202608"_s
                                    << u"Statistika nákupu podle dodavatelů    -  za období 202608"_s;
    // nothingFound() shows that an empty selection opens no preview. As 202607 would select
    // nothing, the preview opening for this row proves that the dates were used.
    QTest::newRow("both dates") << u"202607"_s << u"4.8.2026"_s << u"10.8.2026"_s << QString()
                                << u"Statistika nákupu podle dodavatelů    -  za období 4.8.2026 - 10.8.2026"_s;
}

void TestStatistikaPartneru::datesAndPeriod()
{
    QFETCH(QString, obdobi);
    QFETCH(QString, od);
    QFETCH(QString, doDne);
    QFETCH(QString, obdobiPotom);
    QFETCH(QString, titulek);
    // prodej is left alone here, and the expected titles show that the window then reports
    // purchases.
    TQZ_F_SES42 okno;
    okno.E_OBDOBI->setText(obdobi);
    okno.E_DatOd->setText(od);
    okno.E_DatDo->setText(doDne);
    // Both rows write the same page file, so the one left from the previous run is removed first.
    QFile::remove(pageFilePath(PartnerStatisticsReport));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QCOMPARE(okno.E_OBDOBI->text(), obdobiPotom);
    QVERIFY(PreviewTexts::reportTexts(PartnerStatisticsReport).contains(titulek));
}

// The sales of August with the items within documents, as the preview placed
// them (the print date and empty values left out): a customer's goods and
// its sawn timber are two groups with their own totals.
void TestStatistikaPartneru::previewOfSales()
{
    TQZ_F_SES42 okno;
    okno.prodej = true;
    QFile::remove(pageFilePath(PartnerStatisticsReport));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QStringList vypis = PreviewTexts::reportTexts(PartnerStatisticsReport);
    // The print date changes from day to day and is taken out by its position. This must happen
    // before the empty texts are removed, which could shift the positions.
    vypis.removeAt(1);
    vypis.removeAll(QString());
    // Document 8001 has 3 + 1 = 4 pieces for 300 + 50 = 350. The three groups, 4 for 350, 1 for 90
    // and 2 for 400, give the last total of 7 pieces for 840. Customer 222 comes twice, first with
    // its goods and then with its sawn timber. Delivery 8002 has no invoice number in front of it.
    const QStringList ocekavane{
        u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s,
        u"Statistika prodeje podle odběratelů    -  za období 202608"_s,
        u"Odběratel - IČ a název"_s, u"Faktura / Dodací list"_s, u"Datum"_s, u"Výrobek"_s, u"Název výrobku"_s,
        u"Množství"_s, u"Kč"_s,
        u"222"_s, u"Odběratel B"_s,
        u"9001 / 8001"_s, u"5.8.2026"_s, u"ZB1"_s, u"Zboží 1"_s, u"3,000"_s, u"300,00"_s,
        u"9001 / 8001"_s, u"5.8.2026"_s, u"ZB2"_s, u"Zboží 2"_s, u"1,000"_s, u"50,00"_s,
        u"Celkem dodací list"_s, u"4,000"_s, u"350,00"_s,
        u"Celkem prodej"_s, u"4,000"_s, u"350,00"_s,
        u"333"_s, u"Odběratel C"_s,
        u"8002"_s, u"6.8.2026"_s, u"ZB1"_s, u"Zboží 1"_s, u"1,000"_s, u"90,00"_s,
        u"Celkem dodací list"_s, u"1,000"_s, u"90,00"_s,
        u"Celkem prodej"_s, u"1,000"_s, u"90,00"_s,
        u"222"_s, u"Odběratel B"_s,
        u"9003 / 8003"_s, u"7.8.2026"_s, u"00000001"_s, u"Kalk A"_s, u"2,000"_s, u"400,00"_s,
        u"Celkem dodací list"_s, u"2,000"_s, u"400,00"_s,
        u"Celkem prodej"_s, u"2,000"_s, u"400,00"_s,
        u"Celkem prodej"_s, u"7,000"_s, u"840,00"_s,
        u"Strana 1 z 1"_s};
    // The whole list is compared, so a text too many, one missing or two in the wrong order fails
    // the test.
    QCOMPARE(vypis, ocekavane);
}

void TestStatistikaPartneru::nothingFound()
{
    TQZ_F_SES42 okno;
    // No sales or purchases belong to this partner. Unlike a wrong period, this is not refused in
    // the status bar: the run searches, finds nothing and says so in a message box.
    okno.E_Ico->setText(u"999"_s);
    ScriptedMessages zpravy;
    QVERIFY(!PreviewTexts::closingPreviews([&okno] { QVERIFY(!okno.Zpracuj()); }));
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, u"Nenalezly se žádné položky"_s);
    // The window must stay usable after the message, so that other criteria can be tried.
    QVERIFY(okno.ButtonSestava->isEnabled());
}

QTEST_MAIN(TestStatistikaPartneru)
#include "tst_statistikapartneru.moc"
