#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <vector>

// Every row of a select, read whole before the first is looked at: the
// PostgreSQL driver may run a query of its own when a row's record is asked
// for, which would cut off rows still to come of a query read row by row.
std::vector<QSqlRecord> VsechnyRadky(const QSqlDatabase &conn, const QString &sql, const QVariantList &hodnoty);
