#pragma once

#include <QtGlobal>

// Deletes the sheet header of that id (porezlist) with its lines in one
// transaction on the session connection: the lines are posted to the log
// stock first, a handling sheet's negated (its receipt leaves the stock
// again), a cutting sheet's as stored (its logs come back), then the lines
// and the header are deleted. The caller holds the header's row lock.
// Throws VelorError with nothing changed on any failure.
void VymazListuKulatiny(qint64 id);
