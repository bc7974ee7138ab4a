/*
 * Turns one lock query over a set of row ids into an error naming the table.
 */
#include "warehouse/logic/HeldStockRows.h"

#include "core/VelorError.h"
#include "db/RowLock.h"

void OdmitniDrzeneRadky(const QSqlDatabase &db, const QString &tabulka, const QList<qint64> &ids)
{
    if (RowLock::isAnyHeldElsewhere(db, tabulka, ids))
        throw VelorError(QStringLiteral("Záznamy tabulky %1 právě zpracovává jiný uživatel.").arg(tabulka));
}
