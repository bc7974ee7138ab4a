/*
 * Turns order numbers into row ids and refuses the whole set when one of those rows is locked
 * elsewhere.
 */
#include "orders/logic/HeldOrders.h"

#include "core/VelorError.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSet>

void odmitniDrzeneZakazky(const QSqlDatabase &db, const QList<int> &zakazky)
{
    const QSet<int> cisla(zakazky.cbegin(), zakazky.cend());
    if (cisla.isEmpty())
        return;
    QList<qint64> ids;
    // The set is matched in memory, so the query needs no list of numbers; a number without a row
    // adds no id.
    QSqlQuery dotaz = Sql::exec(db, QStringLiteral("select id, zakazka from ") + Tab_zakazky);
    while (dotaz.next())
        if (cisla.contains(dotaz.value(1).toInt()))
            ids.append(dotaz.value(0).toLongLong());
    if (RowLock::isAnyHeldElsewhere(db, Tab_zakazky, ids))
        throw VelorError(ChybaZamceneVety, QStringLiteral("Položky zakázky právě mění jiný uživatel."));
}
