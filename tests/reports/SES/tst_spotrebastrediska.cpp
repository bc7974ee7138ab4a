/*
 * Tests the criteria window TQZ_F_SES16 and its report of what a centre consumed, grouped by stock
 * account. initTestCase() replaces three code lists and adds two movements in 202605 that the
 * previews add up. The tests that depend on the stock first rewrite the stock table with
 * skladySeZasobou(), since the warehouses found there decide what the centre field shows and
 * whether it can be edited. They then run Zpracuj() and read the status bar, the message boxes or
 * the page file.
 */
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "reports/SES/QZ_U_SES16.h"
#include "reports/logic/CentreConsumption.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_spotrebastrediska
{
// The stock holds cards of these warehouses only, each on an account of its own.
void skladySeZasobou(const QList<int> &sklady)
{
    // The table is emptied first and the change outlasts the test, so a test must call this
    // itself, before building its window, and not count on what the previous one left.
    Sql::exec(db(), u"delete from sklad"_s);
    // The account is the position plus 1: {5001, 5001} gives two cards of one warehouse, on
    // accounts 1 and 2.
    for (qsizetype i = 0; i < sklady.size(); ++i)
        radek("sklad", u"stredisko, ucet_zasob, cvyr, mnoz"_s, {sklady.at(i), i + 1, u"M1"_s, 1});
}
} // namespace tst_spotrebastrediska

class TestSpotrebaStrediska : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void centreField_data();
    void centreField();
    void periodChecked();
    void previewByAccount_data();
    void previewByAccount();
    void nothingIssuedShowsNothing();
    void databaseFailureRestoresTheWindow();

private:
    TestDatabase m_database;
};

void TestSpotrebaStrediska::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = u"202605"_s;
    parametr(u"ICO"_s, ReportFixture::Ico);
    parametr(u"NAZEV1"_s, ReportFixture::Firma);
    // Emptied so that the codes and names in these lists are exactly those inserted below, with no
    // seeded rows among them.
    for (const char *tabulka : {"cis01", "cis04", "cis09"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // 5000 is the centre the previews ask for; 5001 and 5002 are the warehouses that the movements
    // go to.
    for (const auto &[kod, obsah] : {std::pair{5000, u"Středisko Brno"_s}, std::pair{5001, u"Sklad Brno 1"_s},
                                     std::pair{5002, u"Sklad Brno 2"_s}})
        radek("cis01", u"kod, obsah"_s, {kod, obsah});
    radek("cis04", u"kod, obsah"_s, {1, u"Materiál"_s});
    radek("cis09", u"kod, obsah, pohyb_prevod"_s, {60, u"Výdej"_s, 0});
    radek("cenik", u"cvyr, nvyr"_s, {u"M1"_s, u"Hřebík"_s});
    const QString pohyb = u"obdobi, polozka, stred_prij, pohyb, ucet_zasob, cvyr, mnoz, kc_jedn, kc_nakup"_s;
    // 2 pieces at 10 make 20 and, in the next row, 3 pieces at 12 make 36. Same item and same
    // account, so the report has to merge them into 5 pieces for 56.
    radek("pohyby", pohyb, {202605, u"S"_s, 5001, 60, 1, u"M1"_s, 2, u"10"_s, u"20"_s});
    radek("pohyby", pohyb, {202605, u"S"_s, 5002, 60, 1, u"M1"_s, 3, u"12"_s, u"36"_s});
}

// The warehouses holding stock; what the centre field shows and whether it can be changed.
void TestSpotrebaStrediska::centreField_data()
{
    QTest::addColumn<QList<int>>("sklady");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cteni");
    QTest::newRow("empty stock") << QList<int>{} << QString() << true;
    // Two cards but a single warehouse: it is the number of different warehouses that counts, so
    // the field is filled in and locked.
    QTest::newRow("one warehouse") << QList<int>{5001, 5001} << u"5001"_s << true;
    // With two warehouses there is a choice to make, so the field stays empty and writable.
    QTest::newRow("two warehouses") << QList<int>{5001, 5002} << QString() << false;
}

void TestSpotrebaStrediska::centreField()
{
    QFETCH(QList<int>, sklady);
    QFETCH(QString, text);
    QFETCH(bool, cteni);
    tst_spotrebastrediska::skladySeZasobou(sklady);
    TQZ_F_SES16 okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QCOMPARE(okno.EditOBDOBI->text(), u"202605"_s);
    QCOMPARE(okno.EditStredisko->text(), text);
    QCOMPARE(okno.EditStredisko->Cteni(), cteni);
    // The empty field of an empty stock refuses every run.
    if (text.isEmpty() && cteni) {
        QVERIFY(!okno.Zpracuj());
        QCOMPARE(okno.StatusBar->TextChyba(), u"Zadejte platné středisko!"_s);
        QCOMPARE(QApplication::focusWidget(), okno.EditStredisko);
    }
}

void TestSpotrebaStrediska::periodChecked()
{
    // A single warehouse fills in the centre by itself, which leaves the period as the only wrong
    // field.
    tst_spotrebastrediska::skladySeZasobou({5001});
    TQZ_F_SES16 okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.EditOBDOBI->setText(u"202613"_s);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), u"Zadejte platné období!"_s);
    QCOMPARE(QApplication::focusWidget(), okno.EditOBDOBI);
}

// Two issues of M1 to two warehouses of the centre: one row, the first price.
void TestSpotrebaStrediska::previewByAccount_data()
{
    QTest::addColumn<bool>("jenSuma");
    QTest::addColumn<QStringList>("radek");
    // The quantity is 2 + 3 = 5, the price 10,00 is that of the first issue, and 56,00 is 20 + 36.
    // It stands twice, once for the item and once as the total of the account.
    QTest::newRow("rows") << false << QStringList{u"M1"_s, u"Hřebík"_s, u"5,000"_s, u"10,00"_s, u"56,00"_s, u"56,00"_s};
    // The five cells of the item are still in the output but empty; only the total of the account
    // keeps its value.
    QTest::newRow("totals only") << true << QStringList{QString(), QString(), QString(), QString(), QString(), u"56,00"_s};
}

void TestSpotrebaStrediska::previewByAccount()
{
    QFETCH(bool, jenSuma);
    // Within this function the name means the fetched list and hides the helper radek() that
    // inserts table rows.
    QFETCH(QStringList, radek);
    tst_spotrebastrediska::skladySeZasobou({5001, 5002});
    TQZ_F_SES16 okno;
    okno.EditStredisko->setText(u"5000"_s);
    okno.CB_JenSuma->setChecked(jenSuma);
    QFile::remove(pageFilePath(CentreConsumptionReport));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    const QStringList texty = PreviewTexts::reportTexts(CentreConsumptionReport);
    const QString vypis = texty.join(u'|');
    // Joining the texts with a bar checks their order as well: the cells must follow the account's
    // heading directly, with nothing between them.
    QVERIFY2(vypis.contains(u"Účet zásob: 1  Materiál|"_s + radek.join(u'|')), qPrintable(vypis));
    for (const QString &text : {u"Spotřeba na středisko: 5000 Středisko Brno        Období: 202605"_s,
                                u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s})
        QVERIFY2(texty.contains(text), qPrintable(text));
}

void TestSpotrebaStrediska::nothingIssuedShowsNothing()
{
    tst_spotrebastrediska::skladySeZasobou({5001, 5002});
    TQZ_F_SES16 okno;
    // The movements are all in 202605, so June gives an empty result. No preview may open and no
    // message may appear, and Zpracuj() returns false.
    okno.EditOBDOBI->setText(u"202606"_s);
    okno.EditStredisko->setText(u"5000"_s);
    ScriptedMessages zpravy;
    QVERIFY(!PreviewTexts::closingPreviews([&okno] { QVERIFY(!okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(okno.ButtonSestava->isEnabled());
}

// A failed query shows the error box and the buttons come back.
void TestSpotrebaStrediska::databaseFailureRestoresTheWindow()
{
    tst_spotrebastrediska::skladySeZasobou({5001, 5002});
    TQZ_F_SES16 okno;
    okno.EditStredisko->setText(u"5000"_s);
    ScriptedMessages zpravy;
    // Renaming a code list makes the report's query fail. This is done after the window is built,
    // so that only the run meets the missing table.
    Sql::exec(db(), u"alter table cis09 rename to cis09_pryc"_s);
    const bool vystup = okno.Zpracuj();
    // The name is put back before anything is checked: a failing QVERIFY leaves the function at
    // once, and the table would then stay renamed in the shared database.
    Sql::exec(db(), u"alter table cis09_pryc rename to cis09"_s);
    QVERIFY(!vystup);
    // Exactly one box, with the critical icon. That both buttons are enabled again afterwards
    // shows that the failure did not skip the end of the run.
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().constFirst().icon, QMessageBox::Critical);
    QVERIFY(okno.ButtonSestava->isEnabled());
    QVERIFY(okno.ButtonZpet->isEnabled());
}

QTEST_MAIN(TestSpotrebaStrediska)
#include "tst_spotrebastrediska.moc"
