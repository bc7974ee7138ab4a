#pragma once

class QSqlDatabase;

struct sqlite3;

// Registers on an open SQLite connection what PostgreSQL has built in: the
// Czech collation "czech" (indexes of names are kept in it) and
// Unicode-aware upper() and lower().
void registerSqliteFunctions(const QSqlDatabase &db);
// The same on a connection opened without Qt; false when it fails.
bool registerSqliteFunctions(sqlite3 *connection);
