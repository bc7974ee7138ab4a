#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The stock items (DRUH "S", of any group) that have had no stock movement
// after a period: none of their stock rows carries a value or a last movement
// from the first day after the period on, they have no goods movement in a
// later period and, with the sawmill, no sawn-timber stock row with a
// purchase value or a date from that day on and no sawn-timber movement in a
// later period.

struct PolozkaBezPohybu {
    qint64 id = 0;
    QString cvyr, nvyr;
};

// The first day of the month after the period "YYYYMM".
QDate prvniDenPoObdobi(int obdobi);

// The items without movement after the period, by code.
QList<PolozkaBezPohybu> polozkyBezPohybu(const QSqlDatabase &db, int obdobi, bool pila);

// Deletes the listed items that are still without movement after the period,
// with their stock rows, in one transaction; an item that has moved since it
// was listed stays. The items are locked for the run; one held by a window
// elsewhere fails it. Returns the number of items deleted. Throws VelorError
// on any failure, with nothing deleted.
int zrusPolozkyBezPohybu(const QSqlDatabase &db, int obdobi, bool pila, const QList<PolozkaBezPohybu> &seznam);
