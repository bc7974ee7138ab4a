#pragma once

#include "db/RowLock.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

// The locked re-read of a row that is to be changed or deleted: the row's
// lock, held until the detail returns, or null when another user holds it
// or the row has vanished (the window then says "ZamcenaVeta").
std::unique_ptr<RowLock> ZamkniVetu(const QSqlDatabase &db, const QString &tabulka, qint64 id);
