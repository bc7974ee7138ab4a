/*
 * Tests the window TQZ_F_STP05 when it re-sorts a bundle that is already in stock. Before each
 * test init() puts the same two stock rows back; radkyBaliku() reads them into records and
 * predej() hands these to the window before it is shown or run. The tests then act through fields,
 * keys and actions, and check the window's lines as well as the rsklad and rpohyby tables. They
 * cover where the value of a new line comes from, closing without saving, and saving after a line
 * was removed. Code lists and prices are filled once and shared by the tests.
 */
#include "db/Sql.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "sawmill/STP/QZ_U_STP05.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The receipt window re-sorting a bundle in stock.

namespace tst_pretrideniokno
{
const int Stredisko = 1100;
const int Balik = 7;
const int KodPretrideni = 16;

// Deletes the code first, so a row already in the table cannot stay beside the new one. The table
// name is joined into the text because an SQL parameter can stand only for a value.
void kod(const char *tabulka, int kod, const QString &obsah)
{
    Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka) + u" where kod = ?"_s, {kod});
    radek(tabulka, u"kod, obsah"_s, {kod, obsah});
}

// The bundle's stock: 20 pieces 25 x 100 mm x 4 m and 5 pieces 4 m of another grade.
void skladBaliku()
{
    // Each short list holds quality, pieces, volume and purchase value. One piece is 0.025 x 0.1 x
    // 4 m = 0.01 m3, hence 0.2 for 20 pieces and 0.05 for 5.
    for (const QVariantList &r : {QVariantList{1, 20.0, 0.2, 300.0}, QVariantList{2, 5.0, 0.05, 80.0}})
        radek("rsklad",
              u"stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, omit, rozmtlo, rozmsir, rozmdel, kusy, "
              u"kubiky, cvyr, kc_nakup, kc_prodej"_s,
              {Stredisko, Balik, 124, 5, r[0], 9, u"S"_s, u"O"_s, 25.0, 100.0, 4.0, r[1], r[2], u"1000010591111"_s,
               r[3], 0.0});
}

// The stock rows as the overview hands them over.
std::vector<TRec_RPohyby> radkyBaliku()
{
    std::vector<TRec_RPohyby> radky;
    // The order matters: ulozeni() removes the last record and expects the quality 1 row to
    // remain.
    QSqlQuery q = Sql::exec(db(), u"select id, jakost, kusy, kubiky, kc_nakup from rsklad where balik = ? order by id"_s,
                            {Balik});
    while (q.next()) {
        TRec_RPohyby m;
        m.id = q.value(0).toInt();
        // Only the columns that differ are read from the table. The rest repeats the constants of
        // skladBaliku(), so a change there has to be made here too.
        m.stredisko = Stredisko;
        m.balik = Balik;
        m.ucet_zasob = 124;
        m.pohyb = KodPretrideni;
        m.drevina = 5;
        m.jakost = q.value(1).toInt();
        m.druhr = 9;
        m.BOS = u"S"_s;
        m.omit = u"O"_s;
        m.rozmtlo = 25;
        m.rozmsir = 100;
        m.rozmdel = 4;
        m.kusy = q.value(2).toDouble();
        m.kubiky = q.value(3).toDouble();
        m.cvyr = u"1000010591111"_s;
        m.kc_nakup = Money::fromSql(q.value(4));
        radky.push_back(m);
    }
    return radky;
}

// Needs at least one stock row, because front() of an empty vector is undefined.
void predej(TQZ_F_STP05 &okno)
{
    const std::vector<TRec_RPohyby> radky = radkyBaliku();
    okno.Rec_Vstupni = radky.front();
    okno.doklad().radky = radky;
}

// One text for each stock row, as quality|pieces|value, for example 1|20|300.0000, so one
// comparison catches a row added, lost or changed in these columns.
QStringList sklad()
{
    QStringList r;
    QSqlQuery q = Sql::exec(db(), u"select jakost, kusy, kc_nakup from rsklad order by id"_s);
    while (q.next())
        r << u"%1|%2|%3"_s.arg(q.value(0).toInt()).arg(q.value(1).toDouble()).arg(Money::fromSql(q.value(2)).toDecimalText());
    return r;
}

class TestPretrideniOkno : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void druhPrijmuBaliku_data();
    void druhPrijmuBaliku();
    void zavreniBezUlozeni();
    void ulozeni();

private:
    TestDatabase m_database;
};

void TestPretrideniOkno::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = u"202612"_s;
    // The last value goes to prijem and tells the movements apart: 1 purchase, 2 production, 6
    // re-sorting.
    for (const QVariantList &k : {QVariantList{10, u"Nákup"_s, 1}, QVariantList{11, u"Výroba"_s, 2},
                                  QVariantList{KodPretrideni, u"Přetřídění"_s, 6}}) {
        Sql::exec(db(), u"delete from cis09 where kod = ?"_s, {k[0]});
        radek("cis09", u"kod, obsah, prijem"_s, k);
    }
    kod("cis21", 5, u"smrk"_s);
    kod("cis22", 9, u"řezivo"_s);
    kod("cis23", 1, u"I. jakost"_s);
    kod("cis23", 2, u"II. jakost"_s);
    kod("cis01", Stredisko, u"Sklad pily"_s);
    kod("cis04", 124, u"Řezivo"_s);
    radek("cis20", u"kod, nazev, vyrobek, bos, omit, tabrozm"_s, {1, u"Hranoly"_s, 100001, u"S"_s, u"O"_s, 1});
    // Lengths are in centimetres here but in metres in the window, so 400 is the class for a typed
    // 4.0.
    radek("cis24", u"tabrozm, kodtlo, kodsir, koddel, rozmtlo, rozmsir, rozmdel"_s, {1, 1, 1, 1, 25, 100, 400});
    // The two prices differ, so a line's value shows which one was used: 0.1 m3 gives 200 at 2000
    // and 150 at 1500.
    radek("cenik", u"cvyr, nvyr, kc_nakup, kc_vyrob"_s, {u"1000010591111"_s, u"Hranol 25"_s, 2000, 1500});
}

void TestPretrideniOkno::init()
{
    for (const char *tabulka : {"rpohyby", "rsklad"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    skladBaliku();
}

void TestPretrideniOkno::druhPrijmuBaliku_data()
{
    QTest::addColumn<int>("posledniPrijem");
    QTest::addColumn<bool>("porizovatKc");
    QTest::addColumn<QString>("hodnotaRadku");

    // A new line of 10 pieces (0.1 m3) with 123 typed: a purchase keeps what
    // was typed, production takes KC_VYROB of the price list.
    QTest::newRow("purchase") << 10 << true << u"123.0000"_s;
    QTest::newRow("production") << 11 << false << u"150.0000"_s;
    QTest::newRow("no receipt") << 0 << false << u"150.0000"_s;
}

void TestPretrideniOkno::druhPrijmuBaliku()
{
    QFETCH(int, posledniPrijem);
    QFETCH(bool, porizovatKc);
    QFETCH(QString, hodnotaRadku);
    // The earlier receipt must exist before the window opens, since porizovatKc is checked right
    // after that. It matches the stock rows in centre, bundle, account, item and size; only its
    // movement code varies.
    if (posledniPrijem != 0)
        radek("rpohyby", u"stredisko, balik, ucet_zasob, cvyr, rozmtlo, rozmsir, rozmdel, pohyb, doklad"_s,
              {Stredisko, Balik, 124, u"1000010591111"_s, 25.0, 100.0, 4.0, posledniPrijem, 1});
    TQZ_F_STP05 okno(nullptr);
    okno.Funkce = TQZ_F_STP05::Pretrideni;
    predej(okno);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QVERIFY(okno.windowTitle().startsWith(u"Přetřídění balíku na skladě"_s));
    QCOMPARE(okno.Oblast, TQZ_F_STP05::Seznam);
    QVERIFY(!okno.P_Zahlavi->isEnabled());
    QCOMPARE(okno.CB_Vyrobek->text(), u"1"_s);
    QCOMPARE(okno.E_Balik->asInteger(), Balik);
    QCOMPARE(okno.pohyb_akt, KodPretrideni);
    QCOMPARE(okno.doklad().radky.size(), std::size_t(2));
    QCOMPARE(okno.porizovatKc, porizovatKc);
    QVERIFY(!okno.ANovyDoklad->isEnabled());

    okno.ProvedAkci(AkceNew);
    QCOMPARE(okno.E_Kc->isReadOnly(), !porizovatKc);
    okno.E_Tloustka->setAsInteger(25);
    okno.E_Sirka->setNumber(100);
    okno.CB_Jakost->setText(u"1"_s);
    okno.E_Delka->setNumber(4.0);
    okno.E_Kusy->setNumber(10);
    // 123 is set in every case, so the expected 150 proves that confirming the line replaces it
    // when values are not typed.
    okno.E_Kc->setValue(Money::fromWhole(123));
    QTest::keyClick(okno.E_Kusy, Qt::Key_F2);
    QCOMPARE(okno.doklad().radky.size(), std::size_t(3));
    QCOMPARE(okno.doklad().radky[2].kc_nakup.toDecimalText(), hodnotaRadku);
    // Leaves the detail for the list. The close below then meets unsaved lines, and the scripted
    // Yes answers its question.
    okno.reject();
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    okno.close();
}

void TestPretrideniOkno::zavreniBezUlozeni()
{
    const QStringList pred = sklad();
    TQZ_F_STP05 okno(nullptr);
    predej(okno);
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::No);
    zpravy.answer(QMessageBox::Yes);
    int zavreni = 0;
    // Esc twice: the first question answered No keeps the window, the second Yes closes it.
    std::function<void()> zavri = [&] {
        if (!okno.isVisible()) {
            QTimer::singleShot(10, zavri);
            return;
        }
        ++zavreni;
        okno.reject();
        if (okno.isVisible())
            QTimer::singleShot(10, zavri);
    };
    QTimer::singleShot(10, zavri);
    okno.SkladPretrideniSpust();
    QCOMPARE(zavreni, 2);
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(0).text, u"Položky nebudou zapsány, opravdu chcete odejít ?"_s);
    QCOMPARE(okno.pohyb_akt, 0);
    QCOMPARE(sklad(), pred);
    QCOMPARE(Sql::value(db(), u"select count(*) from rpohyby"_s).toInt(), 0);
}

void TestPretrideniOkno::ulozeni()
{
    TQZ_F_STP05 okno(nullptr);
    okno.Funkce = TQZ_F_STP05::Pretrideni;
    okno.balik_uziv = 3;
    predej(okno);
    // The second line is deleted: its 5 pieces leave the bundle.
    okno.doklad().radky.pop_back();
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    ScriptedMessages zpravy;
    QTest::keyClick(okno.DBGridSeznam, Qt::Key_F2);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, u"Balík 7 byl uložen."_s);
    QCOMPARE(okno.Stav, StavUlozena);
    // Saving bundle 7 must not replace the user's own last bundle number.
    QCOMPARE(okno.balik_uziv, 3);
    QCOMPARE(sklad(), QStringList{u"1|20|300.0000"_s});
    // Three movements are expected although one line is left, so the remaining lines alone do not
    // account for what a save writes.
    QCOMPARE(Sql::value(db(), u"select count(*) from rpohyby where pohyb = ?"_s, {KodPretrideni}).toInt(), 3);
    QVERIFY(!okno.ANovyDoklad->isEnabled());
    // After the save the window closes without a question.
    zpravy.clear();
    okno.close();
    QVERIFY(zpravy.shown().isEmpty());
}
} // namespace tst_pretrideniokno

using tst_pretrideniokno::TestPretrideniOkno;
// The .moc include below is needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPretrideniOkno)
#include "tst_pretrideniokno.moc"
