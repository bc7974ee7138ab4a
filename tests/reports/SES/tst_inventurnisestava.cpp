/*
 * Tests the inventory report window TQZ_F_SES41 on two stores with one stock card each.
 * initTestCase fills the code lists, the price list, the cards and one movement, and the tests
 * after it only vary what is typed into the window. Refused input is judged by the status bar and
 * the focus, a finished run by the texts of its page file, and a run that finds nothing by the
 * message shown.
 */
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "reports/SES/QZ_U_SES41.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestInventurniSestava : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void checks_data();
    void checks();
    void previewByStore();
    void nothingFoundIsTold();

private:
    TestDatabase m_database;
};

void TestInventurniSestava::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    parametr(u"ICO"_s, ReportFixture::Ico);
    parametr(u"NAZEV1"_s, ReportFixture::Firma);
    // The seeded code lists are emptied so that only the rows added below count: 5001 and 12 as
    // stores, 1 as account. The refused values 5002 and 9 in checks_data rely on this.
    for (const char *tabulka : {"cis01", "cis04"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    radek("cis01", u"kod, obsah"_s, {5001, u"Sklad Brno"_s});
    radek("cis01", u"kod, obsah"_s, {12, u"Malý sklad"_s});
    radek("cis04", u"kod, obsah"_s, {1, u"Materiál"_s});
    radek("cenik", u"cvyr, nvyr, mj, kc_vyrob, kc_prodej"_s, {u"120A"_s, u"Deska"_s, u"ks"_s, u"100"_s, u"150"_s});
    // The values are quantity times price, 10 × 80 = 800 and 7 × 1.50 = 10.50, which gives the
    // total of 810,50 that previewByStore looks for.
    ReportFixture::skladovaKarta(5001, 1, u"120A"_s, 10, u"80"_s, u"800"_s);
    ReportFixture::skladovaKarta(12, 1, u"300"_s, 7, u"1.50"_s, u"10.50"_s);
    // One day after the 10.3.2026 used in previewByStore, so item 300 drops out there; 120A gets
    // no movement here and stays.
    radek("pohyby", u"stredisko, cvyr, dat_poh"_s, {12, u"300"_s, ReportFixture::datum(2026, 3, 11)});
}

// Store, account, date typed; the message and the field that takes the focus
// (0 store, 1 account, 2 date).
void TestInventurniSestava::checks_data()
{
    QTest::addColumn<QString>("sklad");
    QTest::addColumn<QString>("ucet");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<int>("fokus");
    QTest::newRow("store not in the list") << u"5002"_s << u"1"_s << QString() << u"Zadejte platný sklad!"_s << 0;
    QTest::newRow("account not in the list") << u"5001"_s << u"9"_s << QString()
                                             << u"Zadejte existující účet zásob!"_s << 1;
    // Store and account are empty in this row and the date is still the field refused, so an empty
    // store or account must pass its check.
    QTest::newRow("date not a date") << QString() << QString() << u"31.2.2026"_s << u"Zadejte platné datum!"_s << 2;
}

void TestInventurniSestava::checks()
{
    QFETCH(QString, sklad);
    QFETCH(QString, ucet);
    QFETCH(QString, datum);
    QFETCH(QString, chyba);
    QFETCH(int, fokus);
    TQZ_F_SES41 okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.E_Stredisko->setText(sklad);
    okno.E_Uzas->setText(ucet);
    okno.E_DatPoh->setText(datum);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // The order must match the numbers in the column fokus, as the number is used as the index.
    const QList<QWidget *> pole{okno.E_Stredisko, okno.E_Uzas, okno.E_DatPoh};
    QCOMPARE(QApplication::focusWidget(), pole.at(fokus));
}

// Both stores with their centres; item 300 moved after 10.3. is left out with that date.
void TestInventurniSestava::previewByStore()
{
    TQZ_F_SES41 okno;
    QFile::remove(pageFilePath(InventoryReportName));
    // A QVERIFY inside the lambda leaves only the lambda, not the test. The outer one checks what
    // closingPreviews returns.
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QStringList texty = PreviewTexts::reportTexts(InventoryReportName);
    for (const QString &text : {u"Inventurní sestava."_s, u"Sklad 12   Středisko 12"_s, u"Sklad 5001   Středisko 5000"_s,
                                u"Účet zásob: 1  Materiál"_s, u"Deska"_s, u"800,00"_s, u"810,50"_s})
        QVERIFY2(texty.contains(text), qPrintable(text));

    // The same window runs again with only the date changed, so the differences in the texts come
    // from the date.
    okno.E_DatPoh->setText(u"10.3.2026"_s);
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    texty = PreviewTexts::reportTexts(InventoryReportName);
    QVERIFY(texty.contains(u"Inventurní sestava. Položky bez pohybu do 10.3.2026."_s));
    QVERIFY(texty.contains(u"120A"_s));
    QVERIFY(!texty.contains(u"300"_s));
}

void TestInventurniSestava::nothingFoundIsTold()
{
    TQZ_F_SES41 okno;
    // Neither item on the cards, 120A or 300, begins with ZZ.
    okno.E_cmat->setText(u"ZZ"_s);
    ScriptedMessages zpravy;
    QVERIFY(!PreviewTexts::closingPreviews([&okno] { QVERIFY(!okno.Zpracuj()); }));
    // The count is compared first because constFirst() must not be called on an empty list; a
    // failed QCOMPARE ends the test here.
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().constFirst().text, u"Nenalezly se žádné položky"_s);
    QVERIFY(okno.ButtonSestava->isEnabled());
}

QTEST_MAIN(TestInventurniSestava)
#include "tst_inventurnisestava.moc"
