/*
 * Runs the whole path from database tables to report lines: radkyStavuReziva() reads stock and
 * later movements by the criteria, stavRezivaPoRadcich() folds them, and popis() makes the result
 * comparable. Each data row names a numbered case, and lines() inserts the stock and movements of
 * that case before it queries. The price list is filled once for the class, while init() empties
 * the stock and movement tables before each data row, so the cases do not see each other's rows.
 */
#include "db/Sql.h"
#include "reports/logic/StavReziva.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The sawn-timber stock at a past moment read from the stock and the later
// movements, walked into lines.
class TestStavRezivaQuery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void lines_data();
    void lines();

private:
    TestDatabase m_database;
};

namespace StavRezivaQueryTest {

// A stock row of bundle 7 (or the one given), 25 x 100 mm, 4 m.
void sklad(int stredisko, int balik, double kusy)
{
    // The volume follows from the dimensions: 0.025 m × 0.1 m × 4 m = 0.01 m³ a piece, so 20
    // pieces give 0.20.
    radek("rsklad", u"stredisko, balik, cvyr, drevina, jakost, bos, omit, rozmtlo, rozmsir, rozmdel, kusy, kubiky"_s,
          {stredisko, balik, u"R25100"_s, 1, 2, u"S"_s, u"O"_s, 25, 100, 4, kusy, kusy * 0.01});
}

// A movement of store 7000 of the same dimensions, of a period, written on a day.
void pohyb(int balik, int kod, double kusy, int obdobi, QDate zapsano)
{
    // The dimensions, code and quality repeat those of sklad(), so that a movement falls into the
    // same line as its stock row. Period and day are separate arguments because the criteria can
    // select by either.
    radek("rpohyby",
          u"stredisko, balik, cvyr, drevina, jakost, bos, omit, rozmtlo, rozmsir, rozmdel, pohyb, kusy, kubiky, "
          "obdobi, datum"_s,
          {7000, balik, u"R25100"_s, 1, 2, u"S"_s, u"O"_s, 25, 100, 4, kod, kusy, kusy * 0.01, obdobi,
           ReportFixture::datum(zapsano.year(), zapsano.month(), zapsano.day(), 9)});
}

// "store/bundle: pieces volume, first code, name" of each line.
QStringList popis(const QList<PolozkaStavuReziva> &polozky)
{
    QStringList texty;
    for (const PolozkaStavuReziva &p : polozky)
        texty.append(u"%1/%2: %3 %4, %5, %6"_s.arg(p.stredisko)
                         .arg(p.balik)
                         .arg(p.kusy)
                         .arg(QString::number(p.kubiky, 'f', 2))
                         .arg(p.pohyb)
                         .arg(p.nvyr));
    return texty;
}

} // namespace StavRezivaQueryTest

void TestStavRezivaQuery::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // The own item, and a supplier's item under the same code.
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"R25100"_s, u"Fošna smrková"_s, u""_s});
    // Every expected line ends with the own item's name, so picking up this row of group D would
    // fail the comparison.
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"R25100"_s, u"Fošna od dodavatele"_s, u"D"_s});
}

void TestStavRezivaQuery::init()
{
    Sql::exec(db(), u"delete from rsklad"_s);
    Sql::exec(db(), u"delete from rpohyby"_s);
}

void TestStavRezivaQuery::lines_data()
{
    QTest::addColumn<int>("pripad");
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QStringList>("polozky");

    // The code 0 after the volume in the expected texts shows that the stock row reached the fold
    // before its movements, since a line takes the code of its first row.
    const QString listopad = u"202611"_s;
    const QStringList dvacetPet{u"7000/7: 25 0.25, 0, Fošna smrková"_s};
    QTest::newRow("later issue 55 of 5 added to 20 in stock")
        << 1 << listopad << QDate() << QString() << dvacetPet;
    // The same issue as in the first case, but in period 202611 itself. Only periods after the
    // requested one are undone, so 20 stays 20.
    QTest::newRow("an issue of the period itself stays out") << 2 << listopad << QDate() << QString()
                                                              << QStringList{u"7000/7: 20 0.20, 0, Fošna smrková"_s};
    // 10 in stock less the 10 received in 202612 leaves 0, and a line of zero pieces is not
    // listed.
    QTest::newRow("bundle received after the period is dropped") << 3 << listopad << QDate() << QString()
                                                                 << QStringList{};
    QTest::newRow("later code 1 is added") << 4 << listopad << QDate() << QString()
                                           << QStringList{u"7000/7: 22 0.22, 0, Fošna smrková"_s};
    // Written on 10 and 20 December: from the 15th on only the second is backed out.
    QTest::newRow("the date decides over the period") << 5 << listopad << QDate(2026, 12, 15) << QString()
                                                       << QStringList{u"7000/7: 23 0.23, 0, Fošna smrková"_s};
    // Without a period the date alone selects: both December issues come after the 1st, so 20 + 5
    // + 3 = 28. In the case above the period alone would also give 28, while the date gives 23.
    QTest::newRow("date only") << 5 << QString() << QDate(2026, 12, 1) << QString()
                               << QStringList{u"7000/7: 28 0.28, 0, Fošna smrková"_s};
    QTest::newRow("one store") << 6 << listopad << QDate() << u"7000"_s
                               << QStringList{u"7000/7: 20 0.20, 0, Fošna smrková"_s};
    // Both stores hold a bundle 7 of the same dimensions, which must stay two lines and not add up
    // to 24.
    QTest::newRow("every store") << 6 << listopad << QDate() << QString()
                                 << QStringList{u"7000/7: 20 0.20, 0, Fošna smrková"_s,
                                                u"8000/7: 4 0.04, 0, Fošna smrková"_s};
}

void TestStavRezivaQuery::lines()
{
    using namespace StavRezivaQueryTest;
    QFETCH(int, pripad);
    QFETCH(QString, obdobi);
    QFETCH(QDate, datum);
    QFETCH(QString, stredisko);
    QFETCH(QStringList, polozky);

    switch (pripad) {
    case 1:
        sklad(7000, 7, 20);
        pohyb(7, 55, 5, 202612, QDate(2026, 12, 3));
        break;
    case 2:
        sklad(7000, 7, 20);
        pohyb(7, 55, 5, 202611, QDate(2026, 11, 3));
        break;
    case 3:
        sklad(7000, 7, 10);
        pohyb(7, 10, 10, 202612, QDate(2026, 12, 3));
        break;
    case 4:
        sklad(7000, 7, 20);
        pohyb(7, 1, 2, 202612, QDate(2026, 12, 3));
        break;
    // Both movements lie in period 202612 and differ only in the day, which is what lets the two
    // cases that use this data tell date from period.
    case 5:
        sklad(7000, 7, 20);
        pohyb(7, 55, 5, 202612, QDate(2026, 12, 10));
        pohyb(7, 55, 3, 202612, QDate(2026, 12, 20));
        break;
    case 6:
        sklad(7000, 7, 20);
        sklad(8000, 7, 4);
        break;
    }
    // An empty text leaves the period or the store at its default, which stands for no
    // restriction. The date needs no such test, because a null QDate is passed on as it is.
    StavRezivaKriteria kriteria;
    if (!obdobi.isEmpty())
        kriteria.obdobi = obdobi.toLongLong();
    if (!stredisko.isEmpty())
        kriteria.stredisko = stredisko.toLongLong();
    kriteria.datum = datum;
    QCOMPARE(popis(stavRezivaPoRadcich(radkyStavuReziva(db(), kriteria))), polozky);
}

QTEST_MAIN(TestStavRezivaQuery)
#include "tst_stavrezivaquery.moc"
