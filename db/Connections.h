#pragma once

#include "db/ConnectionSettings.h"

#include <QSqlDatabase>
#include <functional>

class QSqlDriver;

// Opens a named connection from connection settings; throws VelorError with
// the driver's words when it cannot. SQLite connections get the Czech
// collation and Unicode upper()/lower(). A connection of that name and
// engine that exists already is opened again, not replaced.
QSqlDatabase openDatabase(const ConnectionSettings &settings, const QString &connectionName);
// Opens a second connection to the database of the named connection under
// the name copyName, with the session set-up of openDatabase, for work on
// another thread (the count of a long list); call it on that thread (which
// then owns the copy). Throws VelorError.
QSqlDatabase openCopy(const QString &connectionName, const QString &copyName);
// Closes and forgets a named connection.
void closeDatabase(const QString &connectionName);
// Closes a named connection and keeps its name for the next openDatabase.
void closeKeepingName(const QString &connectionName);
// Whether a connection of the session's engine is currently in a transaction.
bool isInTransaction(const QSqlDatabase &db);
// Stops the statement the connection runs when it is called, from any
// thread: the statement then fails. On SQLite every later statement fails
// too; on PostgreSQL a call while none runs does nothing. Made on the
// connection's thread; valid while the connection is open, and dropped
// there before it closes.
std::function<void()> statementInterrupter(const QSqlDatabase &db);
// Whether a PostgreSQL connection has lost its server (libpq reports it
// bad); an SQLite connection never does.
bool isConnectionLost(const QSqlDriver *driver);
// Throws VelorError ChybaSpojeni, in the user's words rather than libpq's,
// when the connection has lost its server.
void requireConnection(const QSqlDriver *driver);
inline void requireConnection(const QSqlDatabase &db)
{
    requireConnection(db.driver());
}
