/*
 * Turns a held row among the given items into an exception, so the caller goes on only when none
 * is reported.
 */
#include "masterdata/logic/PriceListRuns.h"

#include "core/VelorError.h"
#include "db/RowLock.h"
#include "db/Tabulky.h"

void odmitniDrzenePolozky(const QSqlDatabase &db, const QList<qint64> &polozky)
{
    if (RowLock::isAnyHeldElsewhere(db, Tab_cenik, polozky))
        throw VelorError(ChybaZamceneVety, TextDrzeneVety);
}
