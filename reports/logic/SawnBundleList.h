#pragma once

#include "output/ReportRows.h"
#include "reports/logic/SawnReportCriteria.h"

#include <QSqlDatabase>

// The rows of "Seznam balíků na skladě pilařské výroby": the sawn-timber
// stock rows of one store bundle by bundle, with their product of code list
// 20 and their calculation group.

inline const QString SawnBundleListReport = QStringLiteral("R_Ses30");
inline const QString SawnBundleListTable = QStringLiteral("MD_polozky");

struct SawnBundleCriteria {
    int sklad = 0;
    // Lists of codes and ranges such as "3,5-9"; empty selects all.
    QString drevina;
    QString vyrobek; // order codes of code list 20
    QString jakost;
    CeleRozmezi balik;
    CeleRozmezi tloustka;
    CeleRozmezi sirka;
    CeleRozmezi delka;
    bool jenSoucty = true;
};

// The report, also when no row matches. Throws VelorError (also for a list
// that is not one of numbers).
VystupSestavy sawnBundleList(const QSqlDatabase &db, const SawnBundleCriteria &kriteria);
