// Loading and saving the item tree of an order with 5,000 items (products,
// components, parts), measured on SQLite and, when VELOR_TEST_PG names a
// server, on PostgreSQL: the load against the bare select of the same rows
// with their price-list values and stock cards,
// the save (delete and insert renumbered, in one transaction) against the
// same rows inserted by one prepared statement in one transaction. Prints the
// times and their ratios.

#include "bench/BenchMeasure.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "orders/logic/OrderItems.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QSqlQuery>
#include <QTextStream>

namespace
{

constexpr int Order = 500;
constexpr int Products = 200;
constexpr int ComponentsPerProduct = 4;
constexpr int PartsPerComponent = 5;
constexpr int Repeats = 3;

const QString InsertItem = QStringLiteral(
    "insert into polozky (zakazka, polozka, komponenta, soucastka, stredisko, cvyr, nvyr, ucet_zasob, druh, mj, "
    "mnoz, cena, cena_celk, puvod, zpusob_uh, frekvence, dodlist, obdobi, uziv) "
    "values (?, ?, ?, ?, 1, ?, ?, 132, 'S', 'ks', 2, 10, 20, 'P', 'U', 'N', 0, 202601, 'bench')");

// The order's items: every product with its components, each with its parts.
void fill(const QSqlDatabase &db, int zakazka)
{
    Transakce transakce;
    QSqlQuery item = Sql::prepare(db, InsertItem);
    QSqlQuery card = Sql::prepare(
        db, QStringLiteral("insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, cena) values (1, ?, 132, 5, 10)"));
    QSqlQuery price =
        Sql::prepare(db, QStringLiteral("insert into cenik (cvyr, nvyr, skupina, zvykon) values (?, ?, 'V', 3)"));
    for (int p = 1; p <= Products; ++p)
        for (int k = 0; k <= ComponentsPerProduct; ++k)
            for (int s = 0; s <= (k == 0 ? 0 : PartsPerComponent); ++s) {
                const QString code = QStringLiteral("I%1-%2-%3").arg(p).arg(k).arg(s);
                Sql::execPrepared(item, {zakazka, p, k, s, code, QStringLiteral("Položka ") + code});
                Sql::execPrepared(card, {code});
                Sql::execPrepared(price, {code, code});
            }
    transakce.commit();
    Sql::exec(db, QStringLiteral("analyze"));
}

int itemCount(const QSqlDatabase &db, int zakazka)
{
    return Sql::value(db, QStringLiteral("select count(*) from polozky where zakazka = ?"), {zakazka}).toInt();
}

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    fill(db, Order);
    prihlas(QStringLiteral("spravce"), true);
    const int rows = itemCount(db, Order);

    PolozkyZakazky polozky;
    polozky.vol_Zakazka = Order;
    polozky.Strom = ItemTree::Whole;
    const qint64 load = bestOf(Repeats, [&] { polozky.NaplnTabulkuPolozek(); });
    if (std::ssize(polozky.MD_Polozky.radky) != rows)
        qFatal("the load gave %d of %d rows", static_cast<int>(polozky.MD_Polozky.radky.size()), rows);
    // The bare work of the load: the same rows with their price-list values
    // and stock cards, by one select.
    const qint64 bareSelect = bestOf(Repeats, [&] {
        QSqlQuery query = Sql::exec(
            db,
            QStringLiteral("select radek.*, cenik.zvykon, cenik.vvykon, cenik.fproud, karta.cena, karta.mnoz "
                           "from polozky radek left join cenik on radek.cvyr = cenik.cvyr and "
                           "coalesce(cenik.skupina, '') <> 'D' left join sklad karta on karta.stredisko = "
                           "radek.stredisko and karta.cvyr = radek.cvyr and karta.ucet_zasob = radek.ucet_zasob "
                           "where radek.zakazka = ? order by radek.polozka, radek.komponenta, radek.soucastka"),
            {Order});
        int read = 0;
        while (query.next())
            ++read;
        if (read != rows)
            qFatal("bare select returned %d rows", read);
    });

    const qint64 save = bestOf(Repeats, [&] {
        Transakce transakce;
        polozky.ZapisPolozek(Order, false);
        transakce.commit();
    });
    if (itemCount(db, Order) != rows)
        qFatal("the save left %d of %d rows", itemCount(db, Order), rows);
    const qint64 bareInsert = bestOf(Repeats, [&] {
        Transakce transakce;
        Sql::exec(db, QStringLiteral("delete from polozky where zakazka = ?"), {Order + 1});
        QSqlQuery item = Sql::prepare(db, InsertItem);
        for (const TPolozkaMD &r : polozky.MD_Polozky.radky)
            Sql::execPrepared(item, {Order + 1, r.PORADI_P, r.PORADI_K, r.PORADI_S, r.CVYR, r.NVYR});
        transakce.commit();
    });

    const QString data = QStringLiteral("%1 items of one order").arg(rows);
    printAgainstBare(out, engine, data, QStringLiteral("load"), load, QStringLiteral("bare select"), bareSelect);
    printAgainstBare(out, engine, data, QStringLiteral("save"), save, QStringLiteral("prepared inserts"), bareInsert);
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
