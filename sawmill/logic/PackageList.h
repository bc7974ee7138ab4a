#pragma once

#include "output/ReportData.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The package list of a sawn-timber delivery note ("Seznam balíků na
// dodacím listu"): the bundles issued with the note, one row per movement.

inline const QString TabulkaSeznamuBaliku = QStringLiteral("Dodací list (pilařská výroba) - položky");
inline const QString SablonaSeznamuBaliku = QStringLiteral("SES32_DodaciListPilarskaVyroba");

// The note listed: its number, invoice and issue date.
struct DodaciListBaliku {
    int dodlist = 0;
    int cisfa = 0;
    QDateTime dat_vys;
};

// The note of that number; for 0 the last sawn-timber note (DRUH "R").
std::optional<DodaciListBaliku> NajdiDodaciListBaliku(int dodlist);

// The rows of the note's movements ordered by bundle, grade and dimensions,
// named from the own price-list rows (not SKUPINA "D"); side timber ("B")
// shows its width in centimetres.
ReportTable RadkySeznamuBaliku(int dodlist);
// The same table without rows, for a caller that fills it.
ReportTable PrazdnySeznamBaliku();

// "Dodací list " with the note's number when it was asked for, and
// " k faktuře " with the invoice when there is one.
QString TitulekSeznamuBaliku(int dodlist, bool sCislem, int cisfa);
