#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <vector>

// Every row of a select, read whole before the first is looked at, for
// writers that change the rows they have read.
std::vector<QSqlRecord> VsechnyRadky(const QSqlDatabase &conn, const QString &sql, const QVariantList &hodnoty);
