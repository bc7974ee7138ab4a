/*
 * Runs the re-sorting of a timber bundle against a seeded test database. PrijemBaliku is asked
 * which kind of receipt the bundle came from, and UlozPretrideniReziva saves a re-sort whose
 * effect is read back from the movements in rpohyby and the stock in rsklad. The helpers insert
 * rows, build the receipt and turn both tables into text lines that compare as lists. initTestCase
 * has to connect and fill the code list first, and init empties both tables so that no test sees
 * the rows of another.
 */
#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/BundleReceiptSave.h"
#include "sawmill/logic/BundleResort.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_pretrideni
{
const int Stredisko = 1100;
const int Balik = 7;
const int KodPretrideni = 16;
const int KodNakupu = 11;
const int KodVyroby = 12;

void skladovyRadek(double tloustka, double kusy, double kubiky, const char *hodnota)
{
    radek("rsklad",
          u"stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, omit, rozmtlo, rozmsir, rozmdel, kusy, "
          u"kubiky, cvyr, kc_nakup, kc_prodej"_s,
          {Stredisko, Balik, 124, 5, 1, 9, u"S"_s, u"O"_s, tloustka, 125.0, 4.0, kusy, kubiky, u"1000010591211"_s,
           castka(hodnota).toDouble(), 0.0});
}

// A receipt movement of the bundle's item with that length and code, dated by the day of December.
void prijem(int pohyb, double delka, int den)
{
    // The document number is 1 on each receipt, so the date is what tells the later one; den must
    // be a valid day, 1 to 31.
    radek("rpohyby", u"stredisko, balik, ucet_zasob, cvyr, rozmtlo, rozmsir, rozmdel, pohyb, doklad, datum"_s,
          {Stredisko, Balik, 124, u"1000010591211"_s, 25.0, 125.0, delka, pohyb, 1,
           QDateTime(QDate(2026, 12, den), QTime(8, 0))});
}

TRec_RPohyby hlavicka(double delka = 4)
{
    TRec_RPohyby h;
    h.stredisko = Stredisko;
    h.balik = Balik;
    h.ucet_zasob = 124;
    h.pohyb = KodPretrideni;
    h.drevina = 5;
    h.druhr = 9;
    h.BOS = u"S"_s;
    h.omit = u"O"_s;
    h.cvyr = u"1000010591211"_s;
    h.rozmtlo = 25;
    h.rozmsir = 125;
    h.rozmdel = delka;
    return h;
}

// "doklad|pohyb|pieces|volume|value" of the movements, or "bundle|thickness|pieces|volume|value" of the stock.
QStringList pohyby()
{
    QStringList r;
    // Sorting by id fixes the order of the lines. Each line ends with two amounts, kc_nakup and
    // then kc_prodej, written with four decimals.
    QSqlQuery q = Sql::exec(db(), u"select doklad, pohyb, kusy, kubiky, kc_nakup, kc_prodej from rpohyby order by id"_s);
    while (q.next())
        r << u"%1|%2|%3|%4|%5|%6"_s.arg(q.value(0).toInt())
                 .arg(q.value(1).toInt())
                 .arg(q.value(2).toDouble())
                 .arg(q.value(3).toDouble())
                 .arg(Money::fromSql(q.value(4)).toDecimalText(), Money::fromSql(q.value(5)).toDecimalText());
    return r;
}

QStringList sklad()
{
    QStringList r;
    QSqlQuery q = Sql::exec(db(), u"select balik, rozmtlo, kusy, kubiky, kc_nakup from rsklad order by rozmtlo, id"_s);
    while (q.next())
        r << u"%1|%2|%3|%4|%5"_s.arg(q.value(0).toInt())
                 .arg(q.value(1).toDouble())
                 .arg(q.value(2).toDouble())
                 .arg(q.value(3).toDouble())
                 .arg(Money::fromSql(q.value(4)).toDecimalText());
    return r;
}

BundleReceipt pretrideni()
{
    BundleReceipt d;
    d.hlavicka = hlavicka();
    d.bos = u"S"_s;
    d.omit = u"O"_s;
    d.prijem = 1;
    // The tuples must all deduce the same type for the list to compile, so whole numbers are
    // written as 10.0 and not 10.
    for (const auto &[tloustka, kusy, kubiky, kc] :
         {std::tuple{25.0, 10.0, 0.125, "100"}, std::tuple{32.0, 4.0, 0.064, "60"}, std::tuple{50.0, 2.0, 0.05, "40"}}) {
        TRec_RPohyby r = d.novyRadek();
        r.jakost = 1;
        r.rozmtlo = tloustka;
        r.rozmsir = 125;
        r.rozmdel = 4;
        r.kusy = kusy;
        r.kubiky = kubiky;
        r.cvyr = u"1000010591211"_s;
        r.kc_nakup = castka(kc);
        d.radky.push_back(r);
    }
    return d;
}

class TestPretrideni : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void druhPrijmu_data();
    void druhPrijmu();
    void ulozeni();
    void chybaZapisu();

private:
    TestDatabase m_database;
};

void TestPretrideni::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Relace().AktualniUzivatel = u"novak"_s;
    Relace().AktualniObdobi = u"202612"_s;
    // The seeded codes go, so the three inserted below are the whole list. Their third column is
    // the kind that PrijemBaliku returns for a code: 11 gives 1 and 12 gives 2.
    Sql::exec(db(), u"delete from cis09"_s);
    radek("cis09", u"kod, obsah, prijem"_s, {KodPretrideni, u"Přetřídění"_s, 6});
    radek("cis09", u"kod, obsah, prijem"_s, {KodNakupu, u"Nákup"_s, 1});
    radek("cis09", u"kod, obsah, prijem"_s, {KodVyroby, u"Výroba"_s, 2});
}

void TestPretrideni::init()
{
    // Runs before each data row as well, otherwise the receipts of one case would count in the
    // next.
    for (const char *tabulka : {"rpohyby", "rsklad"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
}

void TestPretrideni::druhPrijmu_data()
{
    QTest::addColumn<QString>("pohyby");
    QTest::addColumn<double>("delka");
    QTest::addColumn<int>("druh");

    // Receipts are listed as code:length, oldest first. With none that fits, the answer is 2, the
    // same as for production.
    QTest::newRow("no receipt") << u""_s << 4.0 << 2;
    QTest::newRow("purchase") << u"11:4"_s << 4.0 << 1;
    QTest::newRow("production") << u"12:4"_s << 4.0 << 2;
    QTest::newRow("the latest counts") << u"12:4 11:4"_s << 4.0 << 1;
    // The re-sort is newer and its code has kind 6, yet the purchase before it decides, so the
    // result is 1.
    QTest::newRow("an earlier re-sort is skipped") << u"11:4 16:4"_s << 4.0 << 1;
    QTest::newRow("issues are skipped") << u"11:4 60:4"_s << 4.0 << 1;
    QTest::newRow("other length is another item") << u"11:4.5"_s << 4.0 << 2;
    QTest::newRow("length to three decimals") << u"11:4.125"_s << 4.125 << 1;
    // At two decimals 4.125 and 4.13 could pass for one length; at three they are two items, and
    // the purchase no longer counts.
    QTest::newRow("three decimals tell lengths apart") << u"11:4.125"_s << 4.13 << 2;
}

void TestPretrideni::druhPrijmu()
{
    QFETCH(QString, pohyby);
    QFETCH(double, delka);
    QFETCH(int, druh);
    int den = 1;
    for (const QString &p : pohyby.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList casti = p.split(u':');
        // den++ dates each receipt a day after the one before, so the last in the text is the
        // latest.
        prijem(casti.at(0).toInt(), casti.at(1).toDouble(), den++);
    }
    QCOMPARE(PrijemBaliku(hlavicka(delka)), druh);
}

void TestPretrideni::ulozeni()
{
    skladovyRadek(25, 20, 0.25, "200");
    skladovyRadek(32, 8, 0.128, "120");
    // Another bundle of the centre stays.
    radek("rsklad", u"stredisko, balik, cvyr, rozmtlo, kusy, kubiky, kc_nakup"_s,
          {Stredisko, 8, u"1"_s, 0.0, 1.0, 0.1, 10.0});
    BundleReceipt d = pretrideni();
    const int cislo = UlozPretrideniReziva(d);
    QCOMPARE(d.hlavicka.doklad, cislo);
    // The save uses two document numbers in a row: the lower takes the old stock out with negative
    // pieces, volume and value, the higher puts the sorted lines in. At 25 mm, 20 pieces leave as
    // -20 and 10 come back.
    const int n = cislo - 1;
    QCOMPARE(pohyby(),
             (QStringList{u"%1|16|-20|-0.25|-200.0000|0.0000"_s.arg(n), u"%1|16|-8|-0.128|-120.0000|0.0000"_s.arg(n),
                          u"%1|16|10|0.125|100.0000|0.0000"_s.arg(cislo), u"%1|16|4|0.064|60.0000|0.0000"_s.arg(cislo),
                          u"%1|16|2|0.05|40.0000|0.0000"_s.arg(cislo)}));
    // Stock ends as the new lines alone, not as a sum with the old ones: 25 mm holds 10 pieces,
    // not 30. Bundle 8 keeps its row and comes first because its thickness is 0.
    QCOMPARE(sklad(), (QStringList{u"8|0|1|0.1|10.0000"_s, u"7|25|10|0.125|100.0000"_s, u"7|32|4|0.064|60.0000"_s,
                                   u"7|50|2|0.05|40.0000"_s}));
    QCOMPARE(Sql::value(db(), u"select count(*) from rpohyby where coalesce(druh, '') <> ''"_s).toInt(), 0);
}

void TestPretrideni::chybaZapisu()
{
    skladovyRadek(25, 20, 0.25, "200");
    const QStringList pred = sklad();
    BundleReceipt d = pretrideni();
    {
        ChybaZapisu chyba(u"rpohyby"_s, u"insert"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, UlozPretrideniReziva(d));
    }
    // A failed save must leave nothing behind: the stock is as before, no movement stays, and the
    // receipt in memory keeps its three lines.
    QCOMPARE(sklad(), pred);
    QCOMPARE(pohyby(), QStringList());
    QCOMPARE(d.radky.size(), std::size_t(3));
}

} // namespace tst_pretrideni

using tst_pretrideni::TestPretrideni;
QTEST_MAIN(TestPretrideni)
#include "tst_pretrideni.moc"
