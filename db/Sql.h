#pragma once

#include "db/StatementCache.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Running SQL with bound values. Every outside value is a parameter ("?");
// a failure throws VelorError with the server's own words.
namespace Sql {

QSqlQuery exec(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
// The first column of the first row, or an invalid QVariant when no row came.
QVariant value(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
// Whether the query returns at least one row.
bool exists(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
// Runs a prepared query again with new values (hot paths prepare once).
void execPrepared(QSqlQuery &query, const QVariantList &params);
QSqlQuery prepare(const QSqlDatabase &db, const QString &sql);
// Runs a statement prepared once per connection (db/StatementCache.h); the
// statement is the caller's until the result is let go.
CachedStatement execCached(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});

// Rows affected by the last statement of a query; -1 when the driver cannot tell.
inline int affected(const QSqlQuery &query) { return query.numRowsAffected(); }

} // namespace Sql
