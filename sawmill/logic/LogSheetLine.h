#pragma once

#include "core/Money.h"
#include "records/TRec_PorezPol.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

// The rules every log sheet (handling and cutting sheets) applies to a line
// of logs: its checks, its price-list item, its volume and value, and the
// sheet's totals.

// The price-list item code of a log (13 characters): "052", the kind and the
// species as two digits each (the last two of "00" + code), the quality and
// "00000". Kind 1, species 2, quality 3 give "0520102300000".
QString LogItemNumber(int druhkul, int drevina, int jakost);

// The value of a line: the item's purchase price KC_NAKUP times the volume,
// to 2 decimals; 0 for an item the price list does not know.
Money LogLineValue(const QString &cvyr, double kubiky);

// A line as typed into the line fields: the codes as text, the numbers read.
struct LogLineEntry {
    QString druhkul;
    QString drevina;
    QString jakost;
    double prumer = 0;
    double delka = 0;
    int kusy = 0;
    double kubiky = 0; // 0: computed from the cubing tables
};

enum class LogLineField { Druh, Drevina, Jakost, Prumer, Delka, Kusy };

struct LogLineError {
    LogLineField pole;
    QString zprava;
};

// The checks of a line in their order (kind in code list 52, species in 21,
// quality in 23, then diameter, length and pieces not 0); the first failure.
std::optional<LogLineError> LogLineCheck(const LogLineEntry &radek);

// The line of a checked entry: the codes as whole numbers, the volume as
// typed or, when 0, from the cubing tables on db, the item code and the value.
TRec_PorezPol LogLineOf(const QSqlDatabase &db, const LogLineEntry &radek);

// "kubíky" (sum of the volumes) and "b. metry" (sum of pieces × length).
struct LogSheetTotals {
    double kubiky = 0;
    double metry = 0;
};
LogSheetTotals LogSheetTotalsOf(const std::vector<TRec_PorezPol> &radky);
