#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// A write run on SQLite by binding its values by position to the statement
// that Qt's driver prepared, and stepping it. Qt 6.4 names every bound value
// and looks the name up again, which for a document's rows costs more than
// SQLite's own writing. The values are bound as Qt's driver binds them.
namespace SqliteWrite
{

struct Result {
    bool sent = false;      // false: some value has no form here, or no SQLite statement; nothing ran
    QString error;          // SQLite's words when the statement failed
    qint64 rowsChanged = 0; // rows the statement inserted, changed or deleted
};

// Runs the prepared statement (placeholders '?') with values.
Result run(const QSqlQuery &prepared, const QVariantList &values);

} // namespace SqliteWrite
