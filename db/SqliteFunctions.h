#pragma once

#include <QByteArray>

class QSqlDatabase;

struct sqlite3;

// Registers on an open SQLite connection what PostgreSQL has built in: the
// Czech collation "czech" (indexes of names are kept in it) and
// Unicode-aware upper() and lower(), the first also as upper_unicode().
void registerSqliteFunctions(const QSqlDatabase &db);
// The same on a connection opened without Qt; false when it fails.
bool registerSqliteFunctions(sqlite3 *connection);
// A mark of how this computer's collator orders Czech texts, never 0: two
// computers with the same mark order the probe texts alike, and indexes in
// the collation "czech" are kept in order only where it is the same.
qint32 czechOrderFingerprint();
// The statement that marks a file's indexes of names as kept in this
// computer's collator's order (its user version).
QByteArray czechOrderMarking();
