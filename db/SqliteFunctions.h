#pragma once

class QSqlDatabase;

// Registers on an open SQLite connection what PostgreSQL has built in: the
// Czech collation "czech" and Unicode-aware upper() and lower().
void registerSqliteFunctions(const QSqlDatabase &db);
