#pragma once

#include <QList>
#include <QSqlDatabase>

// Throws VelorError with the code ChybaZamceneVety when a window elsewhere
// holds any of the orders (by number; asked once for the whole set), such as
// an item tree opened for change, which would write its old items back.
void odmitniDrzeneZakazky(const QSqlDatabase &db, const QList<int> &zakazky);
