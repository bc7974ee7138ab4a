/*
 * Checks the functions behind the sawn-timber list without opening a window: condition and
 * caption, order, saved settings, search and list query. initTestCase writes four movements once
 * and keeps their ids in m_id under readable labels. The tests read these rows and change none, so
 * there is no init and their order does not matter. Expected SQL is compared as text and, for the
 * conditions, also run, so that a condition has to be both worded as agreed and right in what it
 * selects.
 */
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/POP/SawnMovementQuery.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The sawn-timber movements list: its condition per filter and store, a
// delivery note overriding both, its caption, the order of each sort, the
// saved keys, the search that finds the first row of the list's order whose
// column holds the typed value, and one list row per movement.

namespace tst_sawnmovementquery
{
using F = SawnMovementFilter;
using S = SawnMovementSort;

// The defaults describe a complete ordinary issue from bundle 100/1, so a test row states just the
// fields in which it differs.
struct Radek {
    int stredisko = 100;
    int balik = 1;
    int ucet = 1;
    int doklad = 1;
    int pohyb = 61;
    int drevina = 1;
    int jakost = 2;
    QString bos = u"S"_s;
    double tloustka = 25;
    QString cvyr = u"1101010250"_s;
    QDate den = QDate(2026, 3, 5);
    int dodlist = 0;
};

// A movement; its id.
qint64 pohyb(const Radek &r)
{
    // The period is derived from the date, so the two cannot disagree: 27 February 2026 gives 2026
    // * 100 + 2 = 202602.
    radek("rpohyby",
          u"stredisko, balik, ucet_zasob, doklad, pohyb, drevina, jakost, bos, rozmtlo, rozmsir, rozmdel, cvyr, "
          "dat_poh, obdobi, dodlist, kusy, kubiky"_s,
          {r.stredisko, r.balik, r.ucet, r.doklad, r.pohyb, r.drevina, r.jakost, r.bos, r.tloustka, 100.0, 4.0, r.cvyr,
           ReportFixture::datum(r.den.year(), r.den.month(), r.den.day(), 10), r.den.year() * 100 + r.den.month(),
           r.dodlist, 1, 0.1});
    // The highest id is that of the row just inserted, as long as ids grow and nothing else writes
    // to the table meanwhile.
    return Sql::value(db(), u"select max(id) from rpohyby"_s).toLongLong();
}
} // namespace tst_sawnmovementquery

// Lets QTest carry the enums through its data tables by QMetaType. The macro specializes a
// template of Qt, so it has to stand outside the namespace above.
Q_DECLARE_METATYPE(SawnMovementFilter)
Q_DECLARE_METATYPE(SawnMovementSort)

class TestSawnMovementQuery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void conditionOfFilterAndStore_data();
    void conditionOfFilterAndStore();
    void orderOfSort_data();
    void orderOfSort();
    void savedKeys();
    void searchFindsTheFirstRowInTheListsOrder_data();
    void searchFindsTheFirstRowInTheListsOrder();
    void oneListRowPerMovement();

private:
    TestDatabase m_database;
    // Label of a movement to its id, filled by initTestCase. The labels are repeated in the search
    // data, so renaming one here means renaming it there: an unknown label reads as 0, which means
    // nothing found.
    QHash<QString, qint64> m_id;
};

void TestSawnMovementQuery::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    using namespace tst_sawnmovementquery;
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"1101010250"_s, u"Fošna smrk"_s, u""_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"1101010250"_s, u"Dodavatelská fošna"_s, u"D"_s});
    // Inserted out of the sorts' order, so that the first in order is not the first written.
    Radek r;
    r.balik = 9;
    r.doklad = 20;
    r.cvyr = u"1101990250"_s;
    m_id[u"bundle 9"_s] = pohyb(r);
    // Starts again from the defaults; otherwise document, bundle and item code of the previous row
    // would leak into this one.
    r = Radek();
    r.balik = 4;
    r.tloustka = 32;
    r.doklad = 21;
    r.pohyb = 11;
    r.ucet = 3;
    r.den = QDate(2026, 3, 6);
    m_id[u"bundle 4 thick receipt"_s] = pohyb(r);
    r = Radek();
    r.balik = 4;
    // Shares document 21 and bundle 4 with the thick receipt but is 25 thick against 32. It is
    // written later and yet comes first by dimensions, so a search going by id would pick the
    // wrong row.
    r.doklad = 21;
    r.bos = u"B"_s;
    r.drevina = 3;
    r.jakost = 1;
    r.cvyr = u"1201010250"_s;
    m_id[u"bundle 4 side"_s] = pohyb(r);
    r = Radek();
    r.stredisko = 200;
    r.balik = 2;
    r.doklad = 22;
    r.pohyb = 51;
    r.dodlist = 55;
    // A fractional thickness, to be found by text with a decimal comma.
    r.tloustka = 25.5;
    r.den = QDate(2026, 2, 27);
    m_id[u"sale of store 200"_s] = pohyb(r);
}

void TestSawnMovementQuery::conditionOfFilterAndStore_data()
{
    QTest::addColumn<SawnMovementFilter>("filtr");
    QTest::addColumn<int>("sklad");
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<QString>("podminka");
    QTest::addColumn<QVariantList>("hodnoty");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<int>("radku");

    using tst_sawnmovementquery::F;
    // Without a store the caption ends right after the word and its blank; no number is put in
    // place of store 0.
    const QString bezSkladu = u"Přehled pohybů řeziva - sklad "_s;
    const QString sklad = bezSkladu + u"100"_s;
    const QString skladu = u"id > 0 and stredisko = ? and "_s;
    const QVariantList sto{100};
    // The movements each finds: in every store, and in store 100.
    const struct {
        const char *jmeno;
        F filtr;
        QString cast;
        int vsude;
        int veSkladu;
    } filtry[] = {
        {"vse", F::Vse, u"id > 0"_s, 4, 3},
        {"bok", F::Bok, TQZ_F_DATA::instance().dialect().notThroughIndex(u"bos"_s) + u" = 'B'"_s, 1, 1},
        {"stred", F::Stred, u"bos <> 'B'"_s, 3, 2},
        {"prijmove", F::Prijmove, u"pohyb < 50"_s, 1, 1},
        {"vydajove", F::Vydajove, u"pohyb > 49"_s, 3, 2}};
    // Each filter is tried twice. For Stred the texts are "id > 0 and bos <> 'B'" with no value,
    // and "id > 0 and stredisko = ? and bos <> 'B'" with 100 bound. The counts fall from 3 to 2,
    // as one movement belongs to store 200.
    for (const auto &f : filtry) {
        QTest::addRow("%s without a store", f.jmeno)
            << f.filtr << 0 << 0 << u"id > 0 and "_s + f.cast << QVariantList{} << bezSkladu << f.vsude;
        QTest::addRow("%s", f.jmeno) << f.filtr << 100 << 0 << skladu + f.cast << sto << sklad << f.veSkladu;
    }
    // Neither Bok nor store 100 would let the row of note 55 through, and neither appears in the
    // expected text.
    QTest::newRow("delivery note overrides filter and store")
        << F::Bok << 100 << 55 << u"dodlist = ?"_s << QVariantList{55}
        << u"Přehled pohybů řeziva - dodací list 55"_s << 1;
}

void TestSawnMovementQuery::conditionOfFilterAndStore()
{
    QFETCH(SawnMovementFilter, filtr);
    QFETCH(int, sklad);
    QFETCH(int, dodlist);
    QFETCH(QString, podminka);
    QFETCH(QVariantList, hodnoty);
    QFETCH(QString, titulek);
    QFETCH(int, radku);
    const SawnMovementListFilter filter{filtr, sklad, dodlist};
    const SqlPodminka vysledek = sawnMovementCondition(filter, TQZ_F_DATA::instance().dialect());
    QCOMPARE(vysledek.text, podminka);
    QCOMPARE(vysledek.hodnoty, hodnoty);
    QCOMPARE(sawnMovementCaption(filter), titulek);
    // The values are bound in the order of the question marks, so this also catches a condition
    // whose text and values do not match.
    QCOMPARE(
        Sql::value(db(), u"select count(*) from rpohyby where "_s + vysledek.text, vysledek.hodnoty).toInt(),
        radku);
}

void TestSawnMovementQuery::orderOfSort_data()
{
    QTest::addColumn<SawnMovementSort>("sort");
    QTest::addColumn<QString>("poradi");
    QTest::addColumn<QString>("popisek");
    using tst_sawnmovementquery::S;
    // The dimensions close the order in all sorts but Rozmery, where they lead and the bundle
    // follows.
    const QString rozmery = u"rozmtlo, rozmsir, rozmdel"_s;
    QTest::newRow("balik") << S::Balik << u"balik, "_s + rozmery << u"Balík:"_s;
    QTest::newRow("uzas") << S::Uzas << u"ucet_zasob, balik, "_s + rozmery << u"Účet zásob:"_s;
    QTest::newRow("drevina") << S::Drevina << u"drevina, balik, "_s + rozmery << u"Dřevina:"_s;
    QTest::newRow("jakost") << S::Jakost << u"jakost, balik, "_s + rozmery << u"Jakost:"_s;
    QTest::newRow("bos") << S::Bos << u"bos, balik, "_s + rozmery << u"Bok-střed:"_s;
    QTest::newRow("cvyr") << S::Cvyr << u"cvyr, balik, "_s + rozmery << u"Čís.výrobku:"_s;
    QTest::newRow("rozmery") << S::Rozmery << rozmery + u", balik"_s << u"Rozměry:"_s;
    // Date, period and movement code are shared by many rows, so these sorts go by document before
    // they reach the bundle.
    QTest::newRow("dat_poh") << S::DatPoh << u"dat_poh, doklad, balik, "_s + rozmery << u"Dat. pohybu:"_s;
    QTest::newRow("obdobi") << S::Obdobi << u"obdobi, doklad, balik, "_s + rozmery << u"Období:"_s;
    QTest::newRow("dodlist") << S::Dodlist << u"dodlist, balik, "_s + rozmery << u"Dodací list:"_s;
    QTest::newRow("doklad") << S::Doklad << u"doklad, balik, "_s + rozmery << u"Doklad:"_s;
    QTest::newRow("pohyb") << S::Pohyb << u"pohyb, doklad, balik, "_s + rozmery << u"Pohyb:"_s;
}

void TestSawnMovementQuery::orderOfSort()
{
    QFETCH(SawnMovementSort, sort);
    QFETCH(QString, poradi);
    QFETCH(QString, popisek);
    QCOMPARE(sawnMovementOrder(sort).join(u", "_s), poradi);
    QCOMPARE(sawnMovementSortText(sort).label, popisek);
    // The key must lead back to the same sort, or a saved order would be restored as a different
    // one.
    QCOMPARE(sawnMovementSortOfKey(sawnMovementSortText(sort).key), sort);
}

void TestSawnMovementQuery::savedKeys()
{
    using namespace tst_sawnmovementquery;
    QCOMPARE(sawnMovementSettings(S::Cvyr, F::Vydajove, 100), u"trideni:cvyr;filtr:vydajove;sklad:100;"_s);
    // Store 0 is saved as an empty value, which sawnMovementStoreOfKey reads back as 0.
    QCOMPARE(sawnMovementSettings(S::Balik, F::Vse, 0), u"trideni:balik;filtr:vse;sklad:;"_s);
    QCOMPARE(sawnMovementFilterOfKey(u"stred"_s), F::Stred);
    // Nothing saved yet: by bundle, every movement.
    QCOMPARE(sawnMovementSortOfKey(QString()), S::Balik);
    QCOMPARE(sawnMovementFilterOfKey(QString()), F::Vse);
    // The store is a number or every store.
    QCOMPARE(sawnMovementStoreOfKey(u" 100 "_s), 100);
    // The whole text has to be a number, blanks around it aside. The leading 100 is not picked
    // out; the result is 0, all stores.
    QCOMPARE(sawnMovementStoreOfKey(u"100 or 1=1"_s), 0);
    QCOMPARE(sawnMovementStoreOfKey(QString()), 0);
}

void TestSawnMovementQuery::searchFindsTheFirstRowInTheListsOrder_data()
{
    QTest::addColumn<SawnMovementFilter>("filtr");
    QTest::addColumn<int>("sklad");
    QTest::addColumn<SawnMovementSort>("sort");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("nalezeny"); // empty: none

    using namespace tst_sawnmovementquery;
    // Two rows have bundle 4. The order continues with the thickness, so 25 wins over 32.
    QTest::newRow("bundle: the thinner first") << F::Vse << 0 << S::Balik << u"4"_s << u"bundle 4 side"_s;
    QTest::newRow("stock account") << F::Vse << 0 << S::Uzas << u"3"_s << u"bundle 4 thick receipt"_s;
    QTest::newRow("species") << F::Vse << 0 << S::Drevina << u"3"_s << u"bundle 4 side"_s;
    QTest::newRow("quality") << F::Vse << 0 << S::Jakost << u"1"_s << u"bundle 4 side"_s;
    QTest::newRow("side timber exactly") << F::Vse << 0 << S::Bos << u"B"_s << u"bundle 4 side"_s;
    // The value is compared as a whole and the percent sign has no special meaning, so B% does not
    // find the B row.
    QTest::newRow("side/centre is no prefix") << F::Vse << 0 << S::Bos << u"B%"_s << QString();
    // Three codes begin with 1101. The lowest, 1101010250, is on bundles 4 and 2, and bundle 2
    // comes first, although it was written last.
    QTest::newRow("item code begins with the digits") << F::Vse << 0 << S::Cvyr << u"1101"_s << u"sale of store 200"_s;
    QTest::newRow("item code cleaned of blanks") << F::Vse << 0 << S::Cvyr << u" 1101 99"_s << u"bundle 9"_s;
    // 0102 does occur inside 1101010250, but not at its beginning.
    QTest::newRow("item code is not a substring") << F::Vse << 0 << S::Cvyr << u"0102"_s << QString();
    QTest::newRow("thickness with the decimal comma") << F::Vse << 0 << S::Rozmery << u"25,5"_s
                                                      << u"sale of store 200"_s;
    QTest::newRow("date of the day") << F::Vse << 0 << S::DatPoh << u"6.3.2026"_s << u"bundle 4 thick receipt"_s;
    QTest::newRow("period") << F::Vse << 0 << S::Obdobi << u"202602"_s << u"sale of store 200"_s;
    QTest::newRow("delivery note") << F::Vse << 0 << S::Dodlist << u"55"_s << u"sale of store 200"_s;
    QTest::newRow("document") << F::Vse << 0 << S::Doklad << u"21"_s << u"bundle 4 side"_s;
    QTest::newRow("movement code with blanks") << F::Vse << 0 << S::Pohyb << u" 11 "_s << u"bundle 4 thick receipt"_s;
    // The search keeps to the list's own store and filter, so it cannot point to a row the user
    // does not see.
    QTest::newRow("in another store not listed") << F::Vse << 100 << S::Dodlist << u"55"_s << QString();
    QTest::newRow("filtered out") << F::Prijmove << 0 << S::Balik << u"9"_s << QString();
    // Text that cannot be read as a number or a date gives no match instead of an error.
    QTest::newRow("no number") << F::Vse << 0 << S::Doklad << u"abc"_s << QString();
    QTest::newRow("no date") << F::Vse << 0 << S::DatPoh << u"32.3.2026"_s << QString();
}

void TestSawnMovementQuery::searchFindsTheFirstRowInTheListsOrder()
{
    QFETCH(SawnMovementFilter, filtr);
    QFETCH(int, sklad);
    QFETCH(SawnMovementSort, sort);
    QFETCH(QString, text);
    QFETCH(QString, nalezeny);
    // Nothing found is 0 on both sides: the function returns 0, and value falls back to 0 for a
    // label that is not in m_id.
    QCOMPARE(sawnMovementFirstMatch({filtr, sklad, 0}, sort, text), m_id.value(nalezeny, 0));
}

void TestSawnMovementQuery::oneListRowPerMovement()
{
    // A supplier item repeating an own code does not repeat the movement.
    const DotazSeznamu dotaz =
        sawnMovementListQuery({}, SawnMovementSort::Balik, TQZ_F_DATA::instance().dialect(), u"Kč"_s);
    // Two movements carry the code 1101010250, which has two items in cenik; joining both would
    // give 6 rows instead of 4. The other two codes have no item written by initTestCase, and
    // their movements must be listed all the same.
    QCOMPARE(Sql::value(db(), u"select count(*) from "_s + dotaz.tabulka).toInt(), m_id.size());
    // Of the two names under this code, the list has to take the one that does not belong to group
    // D.
    QCOMPARE(Sql::value(db(), u"select nvyr from "_s + dotaz.tabulka + u" where id = ?"_s,
                        {m_id.value(u"bundle 4 thick receipt"_s)})
                 .toString(),
             u"Fošna smrk"_s);
}

// The test class is declared in this source file, so the output of moc is included after it.
QTEST_MAIN(TestSawnMovementQuery)
#include "tst_sawnmovementquery.moc"
