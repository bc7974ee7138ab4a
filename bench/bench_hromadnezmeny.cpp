// The bulk change of 20,000 own price-list items (a sale-price surcharge),
// measured against bare bound updates of the same rows in one transaction on
// the same connection, in the same run; on SQLite, and on PostgreSQL when
// VELOR_TEST_PG names a server. Prints the times and their ratio.

#include "bench/BenchMeasure.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "masterdata/logic/BulkPriceChange.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QSqlQuery>

namespace
{

constexpr int RowCount = 20000;
constexpr int Repeats = 3;

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    prihlas(QStringLiteral("spravce"), true);
    Sql::exec(db, QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
                                 "insert into cenik (cvyr, nvyr, skupina, druh, dph, kc_vyrob, kc_prodej) "
                                 "select 'B' || i, 'Položka', 'V', 'S', 21, 10, 20 from n"),
              {RowCount});

    HromadneZmeny zmeny;
    zmeny.prirazkaProdejni = Money::fromWhole(1);
    const qint64 bulk = bestOf(Repeats, [&] { provedHromadneZmeny(zmeny); });

    QList<qint64> ids;
    QSqlQuery select = Sql::exec(db, QStringLiteral("select id from cenik order by id"));
    while (select.next())
        ids.append(select.value(0).toLongLong());
    const qint64 bare = bestOf(Repeats, [&] {
        Transakce transakce(db);
        QSqlQuery update = Sql::prepare(db, QStringLiteral("update cenik set kc_prodej = ? where id = ?"));
        for (qint64 id : ids)
            Sql::execPrepared(update, {QStringLiteral("20.20"), id});
        transakce.commit();
    });
    printAgainstBare(out, engine, QStringLiteral("%1 items").arg(RowCount), QStringLiteral("bulk change"), bulk,
                     QStringLiteral("bare bound updates"), bare);
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
