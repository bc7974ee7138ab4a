// Opening the price list and showing its first screen at 10,000, 100,000 and
// 1,000,000 items (or the sizes of "--sizes"), each item with a stock row and
// every other one with a second, measured against the bare select of that
// screen (the same join and order) on the same connection, in the same run,
// with the window's time as a ratio to the smallest size; on SQLite, and on
// PostgreSQL when VELOR_TEST_PG names a server.

#include "bench/BenchData.h"
#include "bench/BenchMeasure.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "masterdata/CEN/QZ_U_CEN01.h"
#include "masterdata/CEN/SeznamCeniku.h"
#include "services/PriceListJoin.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTextStream>

namespace
{

constexpr int Repeats = 5;

void fill(const QSqlDatabase &db, int from, int to)
{
    Transakce transakce;
    fillItemsWithStock(db, from, to);
    transakce.commit();
    Sql::exec(db, QStringLiteral("analyze"));
}

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    prihlas(QStringLiteral("spravce"), true);
    int filled = 0;
    qint64 windowAtFirstSize = 0;
    for (const int size : benchSizes(QCoreApplication::arguments())) {
        fill(db, filled, size);
        filled = size;
        int screenRows = 0;
        const qint64 window = firstScreenOfWindow(
            Repeats, [] { return std::make_unique<TQZ_F_CEN01>(nullptr); }, QSize(900, 560), screenRows);
        const qint64 queries = bestOf(Repeats, [&] {
            LazyTableModel model;
            model.nastavDotaz(db, dotazCeniku(FiltrCeniku(), Dialect::of(db)));
            for (int row = 0; row < screenRows; ++row)
                model.data(model.index(row, 1));
        });
        const qint64 bare = bestOf(Repeats, [&] {
            QSqlQuery query = Sql::exec(db,
                                        QStringLiteral("select cen.*, skl.mnoz from cenik cen left join sklad skl on ") +
                                            priceListJoin(QStringLiteral("cen"), QStringLiteral("skl")) +
                                            QStringLiteral(" order by cen.cvyr, cen.vyrobce, skl.id, cen.id limit ?"),
                                        {screenRows});
            int rows = 0;
            while (query.next())
                ++rows;
            if (rows != screenRows)
                qFatal("bare select returned %d rows", rows);
        });
        if (windowAtFirstSize == 0)
            windowAtFirstSize = window;
        printFirstScreen(out, engine, QStringLiteral("%1 items").arg(size), screenRows, window, queries, bare);
        out << "  ratio window / at the first size: " << ratio(window, windowAtFirstSize) << "\n";
        out.flush();
    }
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
