#pragma once

#include "db/ConnectionSettings.h"

#include <QSqlDatabase>

// Opens a named connection from connection settings; throws VelorError with
// the driver's words when it cannot. SQLite connections get the Czech
// collation and Unicode upper()/lower().
QSqlDatabase openDatabase(const ConnectionSettings &settings, const QString &connectionName);
// Closes and forgets a named connection.
void closeDatabase(const QString &connectionName);
// Whether a connection of the session's engine is currently in a transaction.
bool isInTransaction(const QSqlDatabase &db);
