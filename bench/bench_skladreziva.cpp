// The sawn-timber stock overview on 20,000 stock rows in 2,000 bundles of one
// store: opening the window with its first screen against the bare select of
// that screen, and the bundle overview (volumes and product names) against
// the bare grouped select of the volumes; on SQLite, and on PostgreSQL when
// VELOR_TEST_PG names a server. Prints the times and their ratios.

#include "bench/BenchList.h"
#include "db/Sql.h"
#include "db/ZakladniData.h"
#include "sawmill/STP/QZ_U_STP01.h"
#include "sawmill/STP/SawnStockListQuery.h"
#include "sawmill/logic/SawnStockRows.h"

#include <QSqlQuery>
#include <QTextStream>

namespace
{

constexpr int BundleCount = 2000;
// Also the number of dimensions per product, so a bundle holds each item of its product once.
constexpr int RowsPerBundle = 10;
constexpr int ProductCount = 20;
constexpr int Store = 5001;
constexpr int Repeats = 5;

// Six digits for the product and four for the dimension, padded with zeros: product 3 with
// dimension 7 gives 1101030007. The catalogue and the stock both build their codes here, which is
// what makes their join match.
QString itemCode(int product, int dimension)
{
    return QStringLiteral("%1%2").arg(110100 + product).arg(dimension, 4, 10, QLatin1Char('0'));
}

// Fills one empty database. It runs twice, once for the list bench and once for the bundle
// overview, each time on a database of its own.
void fill(const QSqlDatabase &db)
{
    Transakce transakce;
    // The catalogue rows of the code lists the window reads (stores, currencies).
    for (const ZakladniData::Ciselnik &c : ZakladniData::katalog())
        if (c.kod == 1 || c.kod == 70)
            Sql::exec(
                db,
                QStringLiteral("insert into cis00 (kod, obsah, typ, delka, tabulka) values (?, ?, ?, ?, ?)"),
                {c.kod, c.obsah, c.typ, c.delka, c.tabulka});
    // Prepared once and run for each row, so the text is not parsed anew for thousands of inserts.
    QSqlQuery product =
        Sql::prepare(db, QStringLiteral("insert into cis20 (kod, vyrobek, nazev, bos) values (?, ?, ?, ?)"));
    QSqlQuery item = Sql::prepare(
        db, QStringLiteral(
                "insert into cenik (cvyr, nvyr, skupina, druh, mj, dph) values (?, ?, 'V', 'S', 'm3', 21)"));
    // Each product gets two rows in cis20, one for each value of bos, and ten catalogue items, 200
    // items in all.
    for (int p = 0; p < ProductCount; ++p) {
        for (const QString &bos : {QStringLiteral("B"), QStringLiteral("S")})
            Sql::execPrepared(product,
                              {p + 1, 110100 + p, QStringLiteral("Řezivo %1 %2").arg(p).arg(bos), bos});
        for (int d = 0; d < RowsPerBundle; ++d)
            Sql::execPrepared(item, {itemCode(p, d), QStringLiteral("Řezivo %1, rozměr %2").arg(p).arg(d)});
    }
    QSqlQuery row = Sql::prepare(
        db, QStringLiteral(
                "insert into rsklad (stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, omit, "
                "rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, zakazka, kc_nakup, kc_prodej) values (?, "
                "?, 112, ?, 1, 1, ?, 'O', ?, ?, 4, 10, ?, ?, 0, ?, 0)"));
    // Bundles count from 1 and take their product in turn, so each of the 20 products is in 100
    // bundles.
    for (int b = 1; b <= BundleCount; ++b) {
        const int p = b % ProductCount;
        for (int d = 0; d < RowsPerBundle; ++d) {
            // Five thicknesses times two widths give ten different sizes; d / 5 is an integer
            // division. For d = 7 the thickness is 18 + 12 = 30 and the width 125.
            const double thickness = 18 + 6 * (d % 5);
            const double width = 100 + 25 * (d / 5);
            // Two sides in millimetres, a length of 4 m and 10 pieces; dividing by 1e6 gives cubic
            // metres. For 30 by 125 that is 0.15, with a purchase value of 0.15 * 4500 = 675.
            const double volume = thickness * width * 4 * 10 / 1e6;
            Sql::execPrepared(row, {Store, b, 1 + b % 4, d % 2 ? QStringLiteral("B") : QStringLiteral("S"),
                                    thickness, width, volume, itemCode(p, d), volume * 4500});
        }
    }
    transakce.commit();
    // Comes after the commit, so the statistics describe the full tables.
    Sql::exec(db, QStringLiteral("analyze"));
}

void run(const char *engine, QTextStream &out)
{
    ListBench bench;
    bench.data =
        QStringLiteral("%1 stock rows in %2 bundles").arg(BundleCount * RowsPerBundle).arg(BundleCount);
    bench.fill = fill;
    // A factory and not a finished window, so creating the window can be part of what is timed.
    bench.makeWindow = [] { return std::make_unique<TQZ_F_STP01>(nullptr); };
    bench.size = QSize(1280, 640);
    bench.listQuery = [](const QSqlDatabase &) {
        return sawnStockListQuery(Store, SawnStockSort::Balik, QStringLiteral("Kč"));
    };
    // Reads just the rows that fit on the screen. The sort ends with the id, so that rows equal in
    // all the other columns keep a fixed order and the limit cuts at a definite place.
    bench.bareSelect = [](const QSqlDatabase &db, int screenRows) {
        return Sql::exec(
            db,
            QStringLiteral("select sta.*, cen.nvyr, cen.dph, uct.obsah from rsklad sta left join cenik "
                           "cen on (cen.cvyr = sta.cvyr and cen.skupina = 'V') left join cis04 uct on "
                           "(uct.kod = sta.ucet_zasob) where sta.stredisko = ? order by sta.balik, "
                           "sta.rozmtlo, sta.rozmsir, sta.rozmdel, sta.jakost, sta.id limit ?"),
            {Store, screenRows});
    };
    runListBench(engine, out, bench, Repeats);

    // The database of the list bench is gone with it: a fresh one for the bundles.
    TestDatabase database;
    database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    fill(db);
    // The overview is given only the store and no connection, so the new database has to be
    // connected before this. A wrong number of bundles ends the run.
    const qint64 overview = bestOf(Repeats, [] {
        if (sawnBundleOverview(Store).size() != static_cast<size_t>(BundleCount))
            qFatal("the bundle overview missed bundles");
    });
    // Sums the volumes without looking up product names, so the ratio also shows what the names
    // cost. Counting the rows fetches them all and proves that each bundle came back.
    const qint64 bare = bestOf(Repeats, [&] {
        QSqlQuery query =
            Sql::exec(db,
                      QStringLiteral("select balik, sum(kubiky) as kubiky from rsklad where stredisko = "
                                     "? group by balik order by balik"),
                      {Store});
        int rows = 0;
        while (query.next())
            ++rows;
        if (rows != BundleCount)
            qFatal("bare grouped select returned %d rows", rows);
    });
    // The text made for the list bench fits here too, as the same fill() loaded both databases.
    printAgainstBare(out, engine, bench.data, QStringLiteral("bundle overview"), overview,
                     QStringLiteral("bare grouped select"), bare);
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
