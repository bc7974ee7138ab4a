#pragma once

#include "db/RowLock.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>

// The locked re-read of a row that is to be changed or deleted: the row's
// lock, held until the detail returns, or null when another user holds it
// or the row has vanished (the window then says "ZamcenaVeta"). The lock
// keeps what the row held, so that a save can tell whether it changed since.
std::unique_ptr<RowLock> ZamkniVetu(const QSqlDatabase &db, const QString &tabulka, qint64 id);

// The rows this process holds through ZamkniVetu.
QList<RowLockKey> ZamceneVety();

// Whether the rows of a window's locks may still be saved: each lock is
// held (a new log-in took it again) and its row is as it was read.
enum class StavZamcenychVet { Plati, ZamekZtracen, VetaZmenena };
StavZamcenychVet StavVet(const QSqlDatabase &db, const QList<RowLockKey> &vety);

// After the window saved its rows: what they hold now becomes what was read.
void ObnovOtiskyVet(const QSqlDatabase &db, const QList<RowLockKey> &vety);

// The message of a row changed by someone else since it was read.
inline const QString TextZmeneneVety = QStringLiteral(
    "Záznam mezitím změnil jiný uživatel. Vaše změny nebyly uloženy, otevřete záznam znovu.");
