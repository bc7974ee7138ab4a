#pragma once

#include <QSqlDatabase>
#include <QStringList>

class TWqEdit;

// The centre field of the reports whose centres are those holding stock.

// The stock table a report looks at.
enum class ReportStock { Goods, SawnTimber, Logs };

// The centres present in the stock table, in the order of their codes.
QStringList centresWithStock(const QSqlDatabase &db, ReportStock stock);

// With fewer than two centres the field shows the one found (empty when
// there is none) and cannot be changed; otherwise it is left as it is.
void presetCentreField(TWqEdit &pole, const QStringList &strediska);

// What the pickers of the field hand back goes in only while the field can
// be changed: the code-list lookup (F1) a non-empty code, the centre picker
// its code as a number (0 when left without a choice).
void takeLookupResult(TWqEdit &pole, const QString &kod);
void takePickedCentre(TWqEdit &pole, int kod);
