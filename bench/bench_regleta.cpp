// The stock ledger of a warehouse with 20,000 cards, 50,000 movements in the
// period and 500,000 in later periods, against the bare grouped selects of
// the same sums (the period's and the later receipts and issues per card)
// and the select of the cards, on the same connection; on SQLite, and on
// PostgreSQL when VELOR_TEST_PG names a server. Prints the times and their
// ratio.

#include "bench/BenchData.h"
#include "bench/BenchMeasure.h"
#include "db/QZ_U_DATA.h"
#include "reports/logic/StockLedger.h"
#include "tests/support/TestDatabase.h"

#include <QSqlQuery>
#include <QTextStream>

namespace
{
// The movement inserts in fill() take their card number modulo this count, so the movements fall
// on cards that exist here.
constexpr int CardCount = 20000;
constexpr int PeriodMovements = 50000;
constexpr int LaterMovements = 500000;
constexpr int Store = 5001;
constexpr int Repeats = 3;

// Loads everything in one transaction, because a commit per insert would dominate the set-up time.
// None of this is measured.
void fill(const QSqlDatabase &db)
{
    Transakce transakce;
    fillNumbered(db, 0, CardCount, QStringLiteral("cenik (cvyr, nvyr, skupina, mj)"),
                 QStringLiteral("'K' || cast(i as text), 'Položka ' || cast(i as text), 'V', 'ks'"));
    // Value agrees with quantity times price: row 57 holds 7 pieces at 10, worth 70. Every
    // fiftieth card has zero stock, and the ledger still has to list it.
    fillNumbered(db, 0, CardCount,
                 QStringLiteral("sklad (stredisko, cvyr, ucet_zasob, mnoz, cena, kc_sklad)"),
                 QStringLiteral("%1, 'K' || cast(i as text), 112, i % 50, 10, (i % 50) * 10").arg(Store));
    const QString pohyby = QStringLiteral(
        "pohyby (obdobi, stredisko, pohyb, cvyr, ucet_zasob, mnoz, kc_nakup, kc_prodej, kc_rozdil, polozka)");
    // The tail of a movement's value list; it opens with a comma because the period expression is
    // put in front of it. The store fills %1 here and leaves %2 for the card number given by the
    // second arg(). The space in "i % 3" keeps that text from being read as a placeholder. A third
    // of the rows get code 60 and the others 10, on either side of the limit of 50 used below.
    const QString pohyb =
        QStringLiteral(", %1, case when i % 3 = 0 then 60 else 10 end, 'K' || cast(%2 as text), 112, "
                       "1, 10, 12, 2, 'S'")
            .arg(Store);
    fillNumbered(db, 0, PeriodMovements, pohyby,
                 QStringLiteral("202603") +
                     pohyb.arg(scrambledSql(QStringLiteral("i")) + QStringLiteral(" % %1").arg(CardCount)));
    // Spreads the rows over 202604 to 202612, later than the measured period and no later than the
    // current one set in run().
    fillNumbered(db, 0, LaterMovements, pohyby,
                 QStringLiteral("202604 + i % 9") +
                     pohyb.arg(scrambledSql(QStringLiteral("i")) + QStringLiteral(" % %1").arg(CardCount)));
    transakce.commit();
    // Statistics are gathered after the load, so that the planner works from the real table sizes.
    Sql::exec(db, QStringLiteral("analyze"));
}

// Fetches to the end, so the cost of delivering the rows is in the measured time. It adds to the
// caller's count and does not reset it.
void readAll(QSqlQuery query, int &rows)
{
    while (query.next())
        ++rows;
}

void run(const char *engine, QTextStream &out)
{
    TestDatabase database;
    database.createSeededAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    fill(db);

    StockLedgerCriteria kriteria;
    kriteria.obdobi = QStringLiteral("202603");
    kriteria.aktualniObdobi = QStringLiteral("202612");
    kriteria.sklad = Store;
    // The count check stops a fast but incomplete ledger from being timed as a good one.
    const qint64 regleta = bestOf(Repeats, [&] {
        if (stockLedger(db, kriteria).tabulky.value(StockLedgerTable).rowCount() != CardCount)
            qFatal("the stock ledger missed cards");
    });
    const qint64 bare = bestOf(Repeats, [&] {
        int rows = 0;
        readAll(Sql::exec(db,
                          QStringLiteral(
                              "select * from sklad as skl left join cenik as cen on (cen.cvyr = skl.cvyr "
                              "and cen.skupina = 'V') where skl.stredisko = ?"),
                          {Store}),
                rows);
        // Two period conditions times two directions make four selects. Receipts are summed at
        // purchase value and issues at sale value less the difference, here 12 - 2 = 10. The
        // period's placeholder stands before the store's, as in the bound list.
        for (const QString &obdobi : {QStringLiteral("obdobi = ?"), QStringLiteral("obdobi > ?")})
            for (const QString &smer :
                 {QStringLiteral("sum(mnoz), sum(kc_nakup) from pohyby where pohyb < 50"),
                  QStringLiteral("sum(mnoz), sum(kc_prodej - kc_rozdil) from pohyby where pohyb > 49")})
                readAll(Sql::exec(db,
                                  QStringLiteral("select cvyr, ucet_zasob, ") + smer +
                                      QStringLiteral(" and ") + obdobi +
                                      QStringLiteral(" and stredisko = ? group by ucet_zasob, cvyr order by "
                                                     "ucet_zasob, cvyr"),
                                  {202603, Store}),
                        rows);
        // The select of the cards alone gives CardCount rows, so a total no higher means that the
        // movement selects brought nothing.
        if (rows <= CardCount)
            qFatal("bare selects returned %d rows", rows);
    });
    printAgainstBare(out, engine,
                     QStringLiteral("%1 cards, %2 movements in the period, %3 later")
                         .arg(CardCount)
                         .arg(PeriodMovements)
                         .arg(LaterMovements),
                     QStringLiteral("stock ledger"), regleta, QStringLiteral("bare grouped selects"), bare);
}
} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
