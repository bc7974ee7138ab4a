#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <vector>

// A write of many values run on PostgreSQL by libpq itself: the statement is
// prepared once per connection and its values go to the server as the
// statement's parameters. Qt's driver names every bound value and writes it
// into the statement's text as a quoted constant, which for a document's
// hundreds of values costs the program more time than the server's writing.
// The values keep the meaning they have through Qt's driver: a text is read
// by the parameter's type, a whole number and a real one become the
// parameter's number (a real one rounded half away from zero where the
// parameter is whole), a moment is a moment in UTC.
namespace PostgresWrite
{

struct Result {
    bool sent = false;           // false: some value has no form here; nothing was sent
    QString error;               // the server's words when the statement failed
    QString state;               // the server's SQLSTATE of that failure, on the statement that failed
    std::vector<qint64> numbers; // the first row of the result, each column as a whole number (0 when empty)
    qint64 rowsChanged = 0;      // rows the statement inserted, changed or deleted
};

struct Statement {
    QString sql; // '?' placeholders
    QVariantList values;
    // Run with a generic plan, which a statement new to the connection gets
    // when it is prepared, before the statements of its round trip run and
    // take their locks (the caller sets generic plans for its run).
    bool planned = false;
};

// Runs the statements on db's PostgreSQL connection one after another in one
// round trip (libpq's pipeline): each takes its snapshot when it starts, so
// it sees the rows that the statements before it wrote and that other
// sessions committed before the locks those statements took. A result per
// statement; a statement after a failed one is not run and carries the
// failed one's words. Nothing is sent when some value has no form here.
std::vector<Result> runInOrder(const QSqlDatabase &db, const std::vector<Statement> &statements);
// One statement so.
Result run(const QSqlDatabase &db, const QString &sql, const QVariantList &values);

} // namespace PostgresWrite
