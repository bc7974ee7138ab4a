/*
 * Checks the recapitulation windows for issues and for sales, which share the base class
 * RecapitulationWindow. The setup slot loads the code lists and the movements once, and the tests
 * only change fields in the windows, so they do not disturb each other's data. Refused input has
 * to end in the status bar with the focus on the faulty field, a period without usable lines in a
 * message box, and a successful run in a preview whose texts are compared one by one.
 */
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "reports/SES/QZ_U_SES37.h"
#include "reports/SES/QZ_U_SES40.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/SalesReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestRekapitulaceVydeje : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void checks_data();
    void checks();
    void preview_data();
    void preview();
    void onlyIssuesWithoutCalculation();

private:
    TestDatabase m_database;
};

void TestRekapitulaceVydeje::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // The preview test does not enter a period, so the 202605 in its expected headings comes from
    // here.
    Relace().AktualniObdobi = u"202605"_s;
    // The number and the firm name are printed in the page heading, where preview_data() spells
    // them out as literal text.
    parametr(u"ICO"_s, ReportFixture::Ico);
    parametr(u"NAZEV1"_s, ReportFixture::Firma);
    parametr(u"MENU_PILA"_s, u"ano"_s);
    SalesReportFixture::naplnCiselniky();
    SalesReportFixture::naplnRekapitulace();
}

// Each row: period and centre; the message and whether the centre takes the focus.
void TestRekapitulaceVydeje::checks_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<bool>("naStredisku");
    QTest::newRow("empty period") << QString() << QString() << u"Zadejte platné období!"_s << false;
    // The centre 5000 is valid, so the period alone causes the refusal.
    QTest::newRow("month 13") << u"202613"_s << u"5000"_s << u"Zadejte platné období!"_s << false;
    QTest::newRow("centre not in code list 1") << u"202605"_s << u"4242"_s << u"Zadejte platné středisko!"_s << true;
    // What the centre picker writes when it is left without a choice.
    QTest::newRow("centre 0") << u"202605"_s << u"0"_s << u"Zadejte platné středisko!"_s << true;
}

void TestRekapitulaceVydeje::checks()
{
    QFETCH(QString, obdobi);
    QFETCH(QString, stredisko);
    QFETCH(QString, chyba);
    QFETCH(bool, naStredisku);
    TQZ_F_SES37 okno;
    okno.show();
    // QApplication::focusWidget() returns a widget only while a window of the application is
    // active. Without this wait the focus check at the end could see a null pointer.
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    // The starting value is checked before the row's text replaces it.
    QCOMPARE(okno.E_OBDOBI->text(), u"202605"_s);
    okno.E_OBDOBI->setText(obdobi);
    okno.E_Stredisko->setText(stredisko);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    QCOMPARE(QApplication::focusWidget(), naStredisku ? okno.E_Stredisko : okno.E_OBDOBI);
}

// The texts the preview placed, the print date and empty values left out.
void TestRekapitulaceVydeje::preview_data()
{
    QTest::addColumn<bool>("prodej");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QStringList>("texty");
    // Headings and texts are compared as whole strings, so the runs of spaces inside them count.
    const QStringList zahlavi{u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s};
    const QStringList sloupce{u"Kód"_s, u"Název"_s, u"Typ"_s, u"Množství"_s, u"Kč prodej"_s, u"Kč výkony"_s};
    const QStringList zapati{u"Strana 1 z 1"_s};
    // The source lines do not follow the rows of the report; 60 and Prodej head the movement, and
    // after them come the lines. The totals add up as 12,000 + 1,500 = 13,500 for quantity, 1
    // 149,00 + 300,00 = 1 449,00 for sales and 20,00 + 100,00 = 120,00 for services. The service
    // lines print no quantity. With one movement, its total equals the grand total.
    QTest::newRow("issues of centre 5000")
        << false << u"5000"_s
        << zahlavi + QStringList{u"Rekapitulace výdeje  středisko: 5000 Středisko Pět       Období: 202605"_s} + sloupce +
               QStringList{u"60"_s,       u"Prodej"_s,   u"00000001"_s, u"Kalk A"_s, u"12,000"_s, u"1 149,00"_s,
                           u"00000001"_s, u"Kalk A"_s,   u"1,500"_s,    u"300,00"_s, u"montaz"_s, u"Montáž"_s,
                           u"V"_s,        u"20,00"_s,    u"SLUZ"_s,     u"Doprava"_s, u"V"_s,     u"100,00"_s,
                           u"Celkem pohyb"_s, u"13,500"_s, u"1 449,00"_s, u"120,00"_s, u"Celkem"_s, u"13,500"_s,
                           u"1 449,00"_s, u"120,00"_s} +
               zapati;
    // An empty centre takes in all stores and drops the centre from the heading. Here 3,000 +
    // 1,500 + 3,000 = 7,500 and 150,00 + 300,00 + 48,00 = 498,00.
    QTest::newRow("sales of every store")
        << true << QString()
        << zahlavi + QStringList{u"Rekapitulace prodeje         Období: 202605"_s} + sloupce +
               QStringList{u"60"_s,    u"Prodej"_s, u"311"_s,      u"Materiál"_s,     u"3,000"_s,
                           u"150,00"_s, u"311"_s,   u"Materiál - pilařská výroba"_s, u"1,500"_s, u"300,00"_s,
                           u"312"_s,   u"Zboží"_s,  u"3,000"_s,    u"48,00"_s,        u"montaz"_s,
                           u"Montáž"_s, u"V"_s,     u"20,00"_s,    u"SLUZ"_s,         u"Doprava"_s,
                           u"V"_s,     u"100,00"_s, u"Celkem pohyb"_s, u"7,500"_s,    u"498,00"_s,
                           u"120,00"_s, u"Celkem"_s, u"7,500"_s,   u"498,00"_s,       u"120,00"_s} +
               zapati;
}

void TestRekapitulaceVydeje::preview()
{
    QFETCH(bool, prodej);
    QFETCH(QString, stredisko);
    QFETCH(QStringList, texty);
    TQZ_F_SES37 vydej;
    TQZ_F_SES40 prodejOkno;
    // The cast gives the conditional a common type: the two windows are different classes, and
    // once one side is the base class the other converts to it. Both windows exist, but only the
    // chosen one is used.
    RecapitulationWindow &okno = prodej ? static_cast<RecapitulationWindow &>(prodejOkno) : vydej;
    const QString sestava = prodej ? SalesRecapitulationReport : IssueRecapitulationReport;
    okno.E_Stredisko->setText(stredisko);
    QFile::remove(pageFilePath(sestava));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QStringList vypis = PreviewTexts::reportTexts(sestava);
    // The date is removed by its position, second after the heading, so this has to come before
    // the empty texts are dropped and the positions change.
    vypis.removeAt(1); // the print date
    vypis.removeAll(QString());
    QCOMPARE(vypis, texty);
}

// No line with a calculation: the box, no preview, and the buttons back.
void TestRekapitulaceVydeje::onlyIssuesWithoutCalculation()
{
    TQZ_F_SES37 okno;
    // 202606 is a valid month, so the input check lets it through and the refusal comes from the
    // data. That is why a message box is expected here, not a text in the status bar.
    okno.E_OBDOBI->setText(u"202606"_s);
    ScriptedMessages zpravy;
    QVERIFY(!PreviewTexts::closingPreviews([&okno] { QVERIFY(!okno.Zpracuj()); }));
    // Exactly one box: a second message for the same run would be a failure too.
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, u"Nenalezly se žádné položky"_s);
    QVERIFY(okno.ButtonSestava->isEnabled());
}

QTEST_MAIN(TestRekapitulaceVydeje)
#include "tst_rekapitulacevydeje.moc"
