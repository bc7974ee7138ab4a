#pragma once

#include "core/Money.h"
#include "records/TRec_PorezPol.h"
#include "sawmill/logic/LogSheet.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

// The rules every log sheet (handling and cutting sheets) applies to a line
// of logs: its checks, its volume and value (the item number and the totals
// are in LogSheet.h).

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
