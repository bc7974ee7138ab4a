// The stock movement recapitulation by centres with the breakdown per centre
// and per product: three centres of four warehouses with 8,000 cards,
// 200,000 movements in the period and 500,000 in later periods, against the
// bare grouped selects of the same sums (per pass the period's movements per
// account, product and code, the stock per warehouse, account and product,
// and the later movements per account, product and direction), on the same
// connection; on SQLite, and on PostgreSQL when VELOR_TEST_PG names a server.
// Prints the times and their ratio.

#include "bench/BenchData.h"
#include "bench/BenchMeasure.h"
#include "db/QZ_U_DATA.h"
#include "reports/logic/StockMovementRecap.h"
#include "tests/support/TestDatabase.h"

#include <QSqlQuery>
#include <QTextStream>

namespace
{
// Products per warehouse: each of the four stores gets a card for each product, which makes 8,000
// cards.
constexpr int ItemCount = 2000;
constexpr int PeriodMovements = 200000;
constexpr int LaterMovements = 500000;
constexpr int Repeats = 3;
// The first two stores share the thousand 5000, so four warehouses make only three centres.
const QList<int> Stores{5001, 5002, 6001, 7001};

// The catalogue, the stock, the movements and the centre names go in under one transaction,
// outside the measured time.
void fill(const QSqlDatabase &db)
{
    Transakce transakce;
    // The 2,000 products share 200 values of kalk, ten products to a value, so grouping by kalk
    // really folds rows together.
    fillNumbered(db, 0, ItemCount, QStringLiteral("cenik (cvyr, nvyr, skupina, mj, kalk)"),
                 QStringLiteral("'K' || cast(i as text), 'Položka ' || cast(i as text), 'V', 'ks', "
                                "'C' || cast(i % 200 as text)"));
    // The account follows the parity of the product number: an even one is on 112, an odd one on
    // 113. The movements below repeat this rule.
    for (const int sklad : Stores)
        fillNumbered(db, 0, ItemCount, QStringLiteral("sklad (stredisko, cvyr, ucet_zasob, mnoz, cena, kc_sklad)"),
                     QStringLiteral("%1, 'K' || cast(i as text), 112 + i % 2, i % 50, 10, (i % 50) * 10").arg(sklad));
    const QString pohyby = QStringLiteral(
        "pohyby (obdobi, stredisko, pohyb, cvyr, ucet_zasob, mnoz, kc_nakup, kc_prodej, kc_rozdil, kc_sleva, "
        "polozka)");
    // Used twice in each movement, for the product code and for its account, so that both come
    // from the same number. Product 17 is then on account 113 in the movements just as in the
    // stock.
    const QString cvyr = scrambledSql(QStringLiteral("i")) + QStringLiteral(" % %1").arg(ItemCount);
    // The store depends on i % 4 and the direction on i % 3. As 3 and 4 have no common divisor,
    // each store gets both receipts and issues: i = 0 is an issue from 5001, i = 4 a receipt into
    // it.
    const QString pohyb = QStringLiteral(", case i % 4 when 0 then 5001 when 1 then 5002 when 2 then 6001 "
                                         "else 7001 end, case when i % 3 = 0 then 60 else 10 end, 'K' || cast(") +
                          cvyr + QStringLiteral(" as text), 112 + (") + cvyr +
                          QStringLiteral(") % 2, 1.0005, 10.005, 12, 2, 0.5, 'S'");
    fillNumbered(db, 0, PeriodMovements, pohyby, QStringLiteral("202603") + pohyb);
    // The same tail as for the period's movements, with periods running from 202604 to 202612.
    fillNumbered(db, 0, LaterMovements, pohyby, QStringLiteral("202604 + i % 9") + pohyb);
    const QString cis = QStringLiteral("cis01 (kod, obsah)");
    // One name for each thousand the store numbers fall in. run() stops when it does not find
    // exactly three centres.
    for (const int kod : {5000, 6000, 7000})
        Sql::exec(db, QStringLiteral("insert into ") + cis + QStringLiteral(" values (?, ?)"),
                  {kod, QStringLiteral("Středisko %1").arg(kod)});
    transakce.commit();
    // Run after the commit, so the planner has statistics for the full tables before anything is
    // timed.
    Sql::exec(db, QStringLiteral("analyze"));
}

// Reads each row, so that fetching is timed along with execution, and adds to a count that the
// caller carries over several selects.
void readAll(QSqlQuery query, int &rows)
{
    while (query.next())
        ++rows;
}

// The grouped sums one pass reads, over the centre's code range (none for the whole firm).
void bareSelects(const QSqlDatabase &db, const QVariantList &hodnoty, int &rows)
{
    // The condition and the bound values must go together: with values it brings two placeholders,
    // with an empty list none. One list therefore serves all three selects, each of which calls
    // this once.
    const auto rozsah = [&hodnoty](const QString &alias) {
        return hodnoty.isEmpty() ? QString() : QStringLiteral(" and %1.stredisko between ? and ?").arg(alias);
    };
    // The group is tested in the join and not in a where clause, so a row without a matching
    // catalogue entry stays in the sums under a null kalk.
    const QString cenik = QStringLiteral(" left join cenik cen on (%1.cvyr = cen.cvyr and cen.skupina = 'V')");
    readAll(Sql::exec(db,
                      QStringLiteral("select poh.ucet_zasob, cen.kalk, poh.pohyb, sum(poh.mnoz), sum(poh.kc_nakup), "
                                     "sum(poh.kc_prodej), sum(poh.kc_rozdil), sum(poh.kc_sleva) from pohyby poh") +
                          cenik.arg(QStringLiteral("poh")) +
                          QStringLiteral(" where poh.obdobi = 202603 and poh.polozka = 'S'") + rozsah(QStringLiteral("poh")) +
                          QStringLiteral(" group by poh.ucet_zasob, cen.kalk, poh.pohyb order by 1, 2, 3"),
                      hodnoty),
            rows);
    // The condition that is true for each row gives the optional range, which starts with "and",
    // something to follow.
    readAll(Sql::exec(db,
                      QStringLiteral("select skl.stredisko, skl.ucet_zasob, cen.kalk, sum(skl.kc_sklad), sum(skl.mnoz) "
                                     "from sklad skl") +
                          cenik.arg(QStringLiteral("skl")) + QStringLiteral(" where 1 = 1") + rozsah(QStringLiteral("skl")) +
                          QStringLiteral(" group by skl.stredisko, skl.ucet_zasob, cen.kalk order by 1, 2, 3"),
                      hodnoty),
            rows);
    // Folds the movement codes into two directions, 0 for those under 50 and 50 for the others.
    // The value column changes with the direction: a receipt counts kc_nakup, 10.005 here, and an
    // issue counts 12 - 2 = 10. Grouping by position avoids repeating the case expression.
    readAll(Sql::exec(db,
                      QStringLiteral("select poh.ucet_zasob, cen.kalk, case when poh.pohyb < 50 then 0 else 50 end, "
                                     "sum(poh.mnoz), sum(case when poh.pohyb < 50 then poh.kc_nakup else "
                                     "poh.kc_prodej - poh.kc_rozdil end) from pohyby poh") +
                          cenik.arg(QStringLiteral("poh")) +
                          QStringLiteral(" where poh.obdobi > 202603 and poh.polozka = 'S'") + rozsah(QStringLiteral("poh")) +
                          QStringLiteral(" group by 1, 2, 3"),
                      hodnoty),
            rows);
}

void run(const char *engine, QTextStream &out)
{
    TestDatabase database;
    database.createSeededAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    fill(db);

    StockRecapCriteria kriteria;
    // The period is given both as a number and as text; the two must name the same month, which is
    // also the one written into bareSelects().
    kriteria.obdobi = 202603;
    kriteria.obdobiText = QStringLiteral("202603");
    kriteria.aktualniObdobi = 202612;
    // Looked up once before the timing, so finding the centres is not part of the measured
    // recapitulation.
    const QList<RecapCentre> strediska = recapCentres(db, kriteria);
    if (strediska.size() != 3)
        qFatal("expected three centres, found %d", int(strediska.size()));
    // An empty result would be quick and worthless, so it ends the run and is not reported as a
    // time.
    const qint64 rekapitulace = bestOf(Repeats, [&] {
        if (stockMovementRecap(db, kriteria, strediska).tabulky.value(StockRecapTableName).rowCount() == 0)
            qFatal("the recapitulation has no lines");
    });
    // Three centre passes and one for the whole firm, with three selects each, make twelve
    // selects. A centre with code 5000 covers stores 5000 to 5999, so it takes in both 5001 and
    // 5002.
    const qint64 bare = bestOf(Repeats, [&] {
        int rows = 0;
        for (const RecapCentre &s : strediska)
            bareSelects(db, {s.kod, s.kod + 999}, rows);
        // The empty list drops the store condition, which makes this the pass over the whole firm.
        bareSelects(db, {}, rows);
        if (rows == 0)
            qFatal("bare selects returned no rows");
    });
    printAgainstBare(out, engine,
                     QStringLiteral("3 centres, %1 cards, %2 movements in the period, %3 later")
                         .arg(ItemCount * Stores.size())
                         .arg(PeriodMovements)
                         .arg(LaterMovements),
                     QStringLiteral("recapitulation by centres"), rekapitulace,
                     QStringLiteral("bare grouped selects"), bare);
}
} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
