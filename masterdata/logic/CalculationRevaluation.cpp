/*
 * Copies prices from the calculation price list into the stock items of the own price list. Within
 * one transaction it locks the items to be changed, reads every own stock item joined to its
 * calculation, stops if a changed item is held elsewhere, and then updates the rows one by one. A
 * price of zero means "keep the old one" throughout.
 */
#include "masterdata/logic/CalculationRevaluation.h"

#include "core/Money.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "masterdata/logic/PriceListRuns.h"

#include <QSqlQuery>
#include <vector>

namespace
{
// One joined row; a zero vyrobni leaves the item alone, a zero prodejni keeps just its sale price.
struct NovaCena {
    qint64 id = 0;
    Money vyrobni;
    Money prodejni;
};

// Locks the items whose calculation has a production price, for the rest of
// the transaction.
void zamkniMenenePolozky(const QSqlDatabase &db)
{
    Sql::exec(db,
              QStringLiteral("select id from ") + Tab_cenik +
                  QStringLiteral(" where skupina = ? and druh = ? and kalk in (select kalkulace from ") +
                  Tab_kalkulace + QStringLiteral(" where kc_vyrobni <> 0)") + Dialect::of(db).forUpdate(),
              {VlastniCenik, SkladovaPolozka});
}
} // namespace

int revalueFromCalculations(const QSqlDatabase &db, const RevaluationProgress &progress)
{
    Transakce transakce(db);
    RowLock::lockTableForWriter(db, Tab_cenik);
    zamkniMenenePolozky(db);
    // The left join keeps items without a calculation, because they count in the progress and in
    // the result. Sorting by kalk.id fixes the order of the updates when several calculations
    // share a code: the highest id writes its production price last.
    QSqlQuery dotaz =
        Sql::exec(db,
                  QStringLiteral("select cen.id, kalk.kc_vyrobni, kalk.kc_naklady from ") + Tab_cenik +
                      QStringLiteral(" as cen left join ") + Tab_kalkulace +
                      QStringLiteral(" as kalk on (kalk.kalkulace = cen.kalk)"
                                     " where cen.skupina = ? and cen.druh = ? order by cen.id, kalk.id"),
                  {VlastniCenik, SkladovaPolozka});
    std::vector<NovaCena> radky;
    QList<qint64> menene;
    while (dotaz.next()) {
        radky.push_back(
            {dotaz.value(0).toLongLong(), Money::fromSql(dotaz.value(1)), Money::fromSql(dotaz.value(2))});
        // Only items that will get a price are gathered, so a window holding an item that stays
        // unchanged does not stop the run.
        if (!radky.back().vyrobni.isZero())
            menene.append(radky.back().id);
    }
    if (radky.empty())
        return 0;
    if (RowLock::isAnyHeldElsewhere(db, Tab_cenik, menene))
        throw VelorError(TextDrzeneVety);

    const int polozek = static_cast<int>(radky.size());
    if (progress.start)
        progress.start(polozek);
    // Two statements, so that a calculation without a sale price never touches kc_prodej: with 120
    // and 0 the item gets kc_vyrob 120 and keeps its sale price.
    QSqlQuery jenVyrobni = Sql::prepare(db, QStringLiteral("update ") + Tab_cenik +
                                                QStringLiteral(" set kc_vyrob = ? where id = ?"));
    QSqlQuery obeCeny = Sql::prepare(db, QStringLiteral("update ") + Tab_cenik +
                                             QStringLiteral(" set kc_vyrob = ?, kc_prodej = ? where id = ?"));
    for (const NovaCena &cena : radky) {
        if (!cena.vyrobni.isZero()) {
            if (cena.prodejni.isZero())
                Sql::execPrepared(jenVyrobni, {cena.vyrobni.toSql(), cena.id});
            else
                Sql::execPrepared(obeCeny, {cena.vyrobni.toSql(), cena.prodejni.toSql(), cena.id});
        }
        // Unchanged items step too, so that the steps add up to the number given to start.
        if (progress.step)
            progress.step();
    }
    transakce.commit();
    return polozek;
}
