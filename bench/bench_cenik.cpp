// Opening the price list on 100,000 items with 150,000 stock rows and
// showing its first screen, measured against the bare select of that screen
// (the same join and order) on the same connection, in the same run; on
// SQLite, and on PostgreSQL when VELOR_TEST_PG names a server. Prints the
// times and their ratios.

#include "bench/BenchList.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "services/PriceListJoin.h"
#include "masterdata/CEN/QZ_U_CEN01.h"
#include "masterdata/CEN/SeznamCeniku.h"

#include <QSqlQuery>
#include <QTextStream>

namespace
{

constexpr int ItemCount = 100000;
constexpr int StockCount = 150000;
constexpr int Repeats = 5;

QString code(int i)
{
    return QStringLiteral("C%1").arg(i, 8, 10, QLatin1Char('0'));
}

void fill(const QSqlDatabase &db)
{
    Transakce transakce;
    QSqlQuery item =
        Sql::prepare(db, QStringLiteral("insert into cenik (cvyr, nvyr, vyrobce, skupina, druh, mj, dph, "
                                        "kc_prodej, cena1) values (?, ?, ?, ?, 'S', 'ks', 21, ?, -10)"));
    for (int i = 0; i < ItemCount; ++i) {
        // Codes in a scrambled order, so that the table's order is not the list's;
        // every tenth item a supplier's copy of an own code.
        const int k = static_cast<int>((static_cast<qint64>(i) * 48271) % ItemCount);
        const bool supplier = i % 10 == 9;
        Sql::execPrepared(item, {code(supplier ? (k + 1) % ItemCount : k),
                                 QStringLiteral("Položka číslo %1").arg(k), QStringLiteral("V%1").arg(k % 50),
                                 supplier ? QStringLiteral("D") : QStringLiteral("V"),
                                 QStringLiteral("%1.50").arg(k % 1000)});
    }
    QSqlQuery stock = Sql::prepare(
        db, QStringLiteral(
                "insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, cena) values (?, ?, 112, ?, 10)"));
    for (int i = 0; i < StockCount; ++i)
        Sql::execPrepared(stock, {1000 * (1 + i / ItemCount), code(i % ItemCount), i % 17});
    transakce.commit();
    Sql::exec(db, QStringLiteral("analyze"));
}

void run(const char *engine, QTextStream &out)
{
    ListBench bench;
    bench.data = QStringLiteral("%1 items, %2 stock rows").arg(ItemCount).arg(StockCount);
    bench.fill = fill;
    bench.makeWindow = [] { return std::make_unique<TQZ_F_CEN01>(nullptr); };
    bench.size = QSize(900, 560);
    bench.listQuery = [](const QSqlDatabase &db) { return dotazCeniku(FiltrCeniku(), Dialect::of(db)); };
    bench.bareSelect = [](const QSqlDatabase &db, int screenRows) {
        return Sql::exec(db,
                      QStringLiteral("select cen.*, skl.mnoz from cenik cen left join sklad skl on ") +
                          priceListJoin(QStringLiteral("cen"), QStringLiteral("skl")) +
                          QStringLiteral(" order by cen.cvyr, cen.vyrobce, skl.id, cen.id limit ?"),
                      {screenRows});
    };
    runListBench(engine, out, bench, Repeats);
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
