/*
 * Checks the stock balance window: its preset dates, the refusal of wrong ones and the printed
 * balance. One article with two item rows, a stock card and a price list entry is stored once and
 * read by all the tests. The date range typed into the window decides whether the article gets
 * into the report.
 */
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "reports/SES/QZ_U_SES04E.h"
#include "reports/logic/StockBalance.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestBilanceSkladu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void datesPresetWithToday();
    void checks_data();
    void checks();
    void previewOfTheBalance();
    void emptyRangeShowsEmptyReport();

private:
    TestDatabase m_database;
};

void TestBilanceSkladu::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // The company number and name are stored as parameters because the heading of the report
    // prints them.
    parametr(u"ICO"_s, ReportFixture::Ico);
    parametr(u"NAZEV1"_s, ReportFixture::Firma);
    const QString polozka = u"druh, zpusob_uh, dat_poz, cvyr, mnoz, puvod"_s;
    // Both rows are for A100 and fall in May 2026. They differ in puvod: the P row gives the
    // planned 10, the S row the delivered 4.
    radek("polozky", polozka, {u"S"_s, u"U"_s, ReportFixture::datum(2026, 5, 10), u"A100"_s, 10, u"P"_s});
    radek("polozky", polozka, {u"S"_s, u"U"_s, ReportFixture::datum(2026, 5, 12), u"A100"_s, 4, u"S"_s});
    // The value on the card agrees with its price: 5 × 7.50 = 37.50.
    ReportFixture::skladovaKarta(1001, 1, u"A100"_s, 5, u"7.50"_s, u"37.50"_s);
    // The name and unit printed in the report row come from here.
    radek("cenik", u"cvyr, nvyr, mj"_s, {u"A100"_s, u"Šroub"_s, u"ks"_s});
}

void TestBilanceSkladu::datesPresetWithToday()
{
    TQZ_F_SES04E okno;
    QCOMPARE(okno.EditDATOD->date(), QDate::currentDate());
    QCOMPARE(okno.EditDATDO->date(), QDate::currentDate());
}

// The dates typed; the message and the field that takes the focus (0 start, 1 end).
void TestBilanceSkladu::checks_data()
{
    // The dates are passed as text, because a QDate could not carry 32.5.2026 into the field.
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDne");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<int>("fokus");
    QTest::newRow("start not a date") << u"32.5.2026"_s << u"31.5.2026"_s << u"Zadejte platné datum!"_s << 0;
    QTest::newRow("end empty") << u"1.5.2026"_s << QString() << u"Zadejte platné datum!"_s << 1;
    // Both dates are valid here and only their order is wrong. The focus then goes to the start.
    QTest::newRow("start after end") << u"2.5.2026"_s << u"1.5.2026"_s << u"Zadejte platné rozmezí datumů!"_s << 0;
}

void TestBilanceSkladu::checks()
{
    QFETCH(QString, od);
    QFETCH(QString, doDne);
    QFETCH(QString, chyba);
    QFETCH(int, fokus);
    TQZ_F_SES04E okno;
    okno.show();
    // focusWidget gives a result only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.EditDATOD->setText(od);
    okno.EditDATDO->setText(doDne);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    QCOMPARE(QApplication::focusWidget(), fokus == 0 ? okno.EditDATOD : okno.EditDATDO);
}

// Planned 10, delivered 4, 5 in stock: a shortfall of one piece at 7.50.
void TestBilanceSkladu::previewOfTheBalance()
{
    TQZ_F_SES04E okno;
    okno.EditDATOD->setText(u"1.5.2026"_s);
    okno.EditDATDO->setText(u"31.5.2026"_s);
    QFile::remove(pageFilePath(StockBalanceReport));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    const QStringList texty = PreviewTexts::reportTexts(StockBalanceReport);
    // After the 4 delivered, 6 of the planned 10 are still needed. With 5 in stock that leaves 5 −
    // 6 = −1, and −1 × 7,50 = −7,50.
    const QStringList radek{u"A100"_s, u"Šroub"_s, u"ks"_s, u"5"_s, u"10"_s, u"4"_s, u"-1"_s, u"7,50"_s, u"-7,50"_s};
    // Joining the texts checks that the cells of the row follow each other in this order, which
    // looking up single texts would not show.
    QVERIFY2(texty.join(u'|').contains(radek.join(u'|')), qPrintable(texty.join(u'|')));
    for (const QString &text : {u"Bilance skladu:   1.5.2026 - 31.5.2026"_s,
                                u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s,
                                u"-7,50 Kč"_s})
        QVERIFY2(texty.contains(text), qPrintable(text));
}

// A range without items is not an error: the preview still opens, no message comes and the total
// is zero. A100 still has stock, but stock alone must not bring it into the report.
void TestBilanceSkladu::emptyRangeShowsEmptyReport()
{
    TQZ_F_SES04E okno;
    okno.EditDATOD->setText(u"1.1.2027"_s);
    okno.EditDATDO->setText(u"31.1.2027"_s);
    ScriptedMessages zpravy;
    QFile::remove(pageFilePath(StockBalanceReport));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(StockBalanceReport);
    QVERIFY(texty.contains(u"0,00 Kč"_s));
    QVERIFY(!texty.contains(u"A100"_s));
}

QTEST_MAIN(TestBilanceSkladu)
#include "tst_bilanceskladu.moc"
