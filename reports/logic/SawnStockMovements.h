#pragma once

#include "output/ReportRows.h"

#include <QDate>
#include <QSqlDatabase>

// The rows of "Pohyby skladu pilařské výroby": the sawn-timber movements of
// one store with a balance per line, the issues (codes above 49) negated.

inline const QString SawnStockMovementsReport = QStringLiteral("R_Ses31");
inline const QString SawnStockMovementsTable = QStringLiteral("MD_polozky");

enum class SawnMovementKind { Vse, Prijmove, Vydajove };

struct SawnMovementCriteria {
    int sklad = 0;
    int balik = 0;  // 0: every bundle
    int obdobi = 0; // YYYYMM; 0: every period
    // The days the rows were written (DATUM), compared as dates at midnight;
    // a null "od" takes no dates.
    QDate od;
    QDate doDne;
    SawnMovementKind pohyby = SawnMovementKind::Vse;
    bool jenSoucty = true;
};

// Whether a movement code counts with a negative balance.
inline bool jeVydej(int pohyb)
{
    return pohyb > 49;
}

// The report, also when no row matches. Throws VelorError.
VystupSestavy sawnStockMovements(const QSqlDatabase &db, const SawnMovementCriteria &kriteria);
