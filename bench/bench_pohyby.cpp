// Opening the movement browser on 100,000 movements of one warehouse and
// showing its first screen, measured against the bare select of that screen
// (the same joins and order) on the same connection, in the same run; on
// SQLite, and on PostgreSQL when VELOR_TEST_PG names a server. Prints the
// times and their ratios.

#include "bench/BenchList.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/ZakladniData.h"
#include "warehouse/POH/MovementListQuery.h"
#include "warehouse/POH/QZ_U_POH01.h"

#include <QSqlQuery>
#include <QTextStream>

namespace
{

constexpr int MovementCount = 100000;
constexpr int ItemCount = 10000;
constexpr int NoteCount = 2000;
constexpr int Repeats = 5;

QString code(int i)
{
    return QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0'));
}

// The catalogue row of the currencies' list, as a new database has it: the
// window shows the currency's mark from that list.
void catalogueOfCurrencies(const QSqlDatabase &db)
{
    for (const ZakladniData::Ciselnik &c : ZakladniData::katalog())
        if (c.kod == 70)
            Sql::exec(db,
                      QStringLiteral("insert into cis00 (kod, obsah, typ, delka, min, max, tabulka) "
                                     "values (?, ?, ?, ?, ?, ?, ?)"),
                      {c.kod, c.obsah, c.typ, c.delka, c.min, c.max, c.tabulka});
}

void fill(const QSqlDatabase &db)
{
    Transakce transakce;
    catalogueOfCurrencies(db);
    QSqlQuery item = Sql::prepare(
        db, QStringLiteral("insert into cenik (cvyr, nvyr, skupina, druh, mj) values (?, ?, 'V', 'S', 'ks')"));
    for (int i = 0; i < ItemCount; ++i)
        Sql::execPrepared(item, {code(i), QStringLiteral("Položka číslo %1").arg(i)});
    QSqlQuery note = Sql::prepare(db, QStringLiteral("insert into faktury (dodlist, cisfa) values (?, ?)"));
    for (int i = 1; i <= NoteCount; ++i)
        Sql::execPrepared(note, {i, 2026000 + i});
    Sql::exec(db, QStringLiteral("insert into sklad (stredisko, cvyr, ucet_zasob) values (1001, ?, 131)"),
              {code(0)});
    QSqlQuery movement = Sql::prepare(
        db, QStringLiteral("insert into pohyby (doklad, poradi, druh, polozka, stredisko, dodlist, obdobi, pohyb, "
                           "cvyr, ucet_zasob, mnoz, kc_prodej) values (?, ?, ?, 'S', 1001, ?, 202612, ?, ?, 131, 1, 10)"));
    for (int i = 0; i < MovementCount; ++i) {
        // Documents of five lines; every fourth one a delivery note's issue.
        const int doklad = i / 5 + 1;
        const bool issue = doklad % 2 == 0;
        Sql::execPrepared(movement, {doklad, i % 5 + 1, issue ? QStringLiteral("V") : QStringLiteral("P"),
                                     doklad % 4 == 0 ? doklad / 4 % NoteCount + 1 : 0, issue ? 70 : 10,
                                     code(static_cast<int>((static_cast<qint64>(i) * 48271) % ItemCount))});
    }
    transakce.commit();
    Sql::exec(db, QStringLiteral("analyze"));
}

void run(const char *engine, QTextStream &out)
{
    ListBench bench;
    bench.data = QStringLiteral("%1 movements").arg(MovementCount);
    bench.fill = fill;
    bench.makeWindow = [] { return std::make_unique<TQZ_F_POH01>(nullptr); };
    bench.size = QSize(1000, 600);
    bench.listQuery = [](const QSqlDatabase &) {
        MovementListFilter filter;
        filter.sklad = 1001;
        return movementListQuery(filter, QStringLiteral("Kč"));
    };
    bench.bareSelect = [](const QSqlDatabase &db, int screenRows) {
        return Sql::exec(
            db,
            QStringLiteral("select poh.*, cen.nvyr, cen.mj, fak.cisfa from pohyby poh left join cenik cen on "
                           "(cen.cvyr = poh.cvyr and cen.skupina = 'V') left join faktury fak on "
                           "(fak.dodlist = poh.dodlist) where poh.stredisko = ? order by poh.dodlist, poh.doklad, "
                           "poh.poradi, poh.id limit ?"),
            {1001, screenRows});
    };
    runListBench(engine, out, bench, Repeats);
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
