#pragma once

#include <QSqlDatabase>
#include <QString>
#include <vector>

// The calculation codes of the price list (KALK), which the sales recaps sum by.
struct CalculationCode {
    QString kalk;
    QString nazev; // of the first calculation row of the code
    double dph = 0; // of the first price-list row of the code
};

// The distinct non-empty codes, ordered by code (as text, the same on every
// engine). "First" is the row with the lowest ID. Throws VelorError.
std::vector<CalculationCode> calculationCodes(const QSqlDatabase &db);
