/*
 * Rebuilds the calculation list from the price list and, separately, moves component stock
 * accounts. The rebuild locks both tables, recodes the price list, empties the calculation list
 * and fills it from the recoded items, all in one transaction.
 */
#include "admin/logic/CalculationListFromPriceList.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"
#include "records/TKalkulace.h"

#include <QDateTime>
#include <vector>

namespace
{
const QString UzivatelZalozeni = QStringLiteral("Zalozeni");
// The width of a calculation's name.
constexpr int DelkaNazvuKalkulace = 50;

// Locks every row of the table for the transaction; one held by a window
// elsewhere stops the run.
void zamkniVse(const QSqlDatabase &db, const QString &tabulka, const QString &coDrzi)
{
    RowLock::lockTableForWriter(db, tabulka);
    QSqlQuery vse = Sql::exec(db, QStringLiteral("select id from ") + tabulka + Dialect::of(db).forUpdate());
    QList<qint64> ids;
    // The ids are collected so that a single question covers all rows of the table.
    while (vse.next())
        ids << vse.value(0).toLongLong();
    if (RowLock::isAnyHeldElsewhere(db, tabulka, ids))
        throw VelorError(ChybaZamceneVety, coDrzi);
}
} // namespace

void zalozKalkulacniCiselnik()
{
    const QSqlDatabase db = RecordStore::spojeni();
    Transakce transakce(db);
    zamkniVse(db, Tab_cenik, QStringLiteral("Položku ceníku právě zpracovává jiný uživatel."));
    zamkniVse(db, Tab_kalkulace, QStringLiteral("Kalkulaci právě mění jiný uživatel."));
    // For an item code ABCDEFGHIJKLM the pieces are GH, DEF, JK and M, so the calculation code is
    // GHDEFJKM.
    Sql::exec(db, QStringLiteral("update ") + Tab_cenik +
                      QStringLiteral(" set kalk = substr(cvyr, 7, 2) || substr(cvyr, 4, 3) || substr(cvyr, 10, 2)"
                                     " || substr(cvyr, 13, 1), uj = ''"));
    Sql::exec(db, QStringLiteral("delete from ") + Tab_kalkulace);

    std::vector<TKalkulace> kalkulace;
    const QDateTime ted = QDateTime::currentDateTime();
    // This must run after the update, as it reads the new codes. Sorting by them puts equal codes
    // side by side, so comparing with the last calculation is enough to find repeats, and the
    // first item by code and then id supplies the name and prices.
    QSqlQuery polozky = Sql::exec(db, QStringLiteral("select kalk, nvyr, kc_vyrob from ") + Tab_cenik +
                                          QStringLiteral(" order by kalk, cvyr, id"));
    while (polozky.next()) {
        const QString kod = polozky.value(0).toString();
        if (!kalkulace.empty() && kalkulace.back().kalkulace == kod)
            continue;
        TKalkulace nova;
        nova.kalkulace = kod;
        nova.nazev = polozky.value(1).toString().left(DelkaNazvuKalkulace);
        // Both the production price and the costs start from the item's production price.
        nova.kc_vyrobni = nova.kc_naklady = Money::fromSql(polozky.value(2));
        nova.datum = ted;
        nova.uziv = UzivatelZalozeni;
        kalkulace.push_back(nova);
    }
    std::vector<RowIO::Fields> radky;
    radky.reserve(kalkulace.size());
    for (TKalkulace &nova : kalkulace)
        radky.push_back(nova.pole());
    RowIO::insertMany(db, RowIO::table(Tab_kalkulace), radky, RowIO::Matching::Strict);
    // Reached only when the insert has succeeded; an exception earlier leaves the transaction
    // uncommitted.
    transakce.commit();
}

int opravUcetZasobKomponent()
{
    // Changed items no longer meet the condition, so a second run straight after returns 0.
    const QSqlQuery oprava =
        Sql::exec(RecordStore::spojeni(), QStringLiteral("update ") + Tab_polozky +
                                              QStringLiteral(" set ucet_zasob = 10 where komponenta > 0 and ucet_zasob = 1"));
    return Sql::affected(oprava);
}
