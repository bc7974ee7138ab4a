#pragma once

#include "records/TRec_PorezList.h"
#include "records/TRec_PorezPol.h"

#include <QDate>
#include <QString>
#include <vector>

// A sheet of logs (a cutting sheet or a handling sheet) being entered: its
// header and its lines, each line a log movement.
struct LogSheet {
    TRec_PorezList hlavicka;
    std::vector<TRec_PorezPol> radky;
};

// The totals shown under a sheet's lines.
struct LogSheetTotals {
    double kubiky = 0; // cubic metres, 3 decimals
    double metry = 0;  // running metres (pieces times length), 2 decimals
    qint64 kusy = 0;
};
LogSheetTotals souhrnyListu(const std::vector<TRec_PorezPol> &radky);

// The price-list item number of a line of logs: "052", the kind of log and
// the species as two digits each (padded with "0" on the left, the last two
// kept), the quality, "00000".
QString CisloVyrobkuKulatiny(int druhkul, int drevina, int jakost);

// The date a new sheet proposes: the last day of the current period, or
// today when that is earlier. Throws VelorError when the period is no period.
QDate VychoziDatumListu(const QDate &dnes, const QString &aktualniObdobi);

// The period (YYYYMM) a sheet dated so belongs to.
int ObdobiListu(const QDate &datum);

// The totals as the sheet shows them: cubic metres with 3 decimals, running
// metres with 2, pieces whole; a total of 0 shows nothing.
struct LogSheetTotalTexts {
    QString kubiky;
    QString metry;
    QString kusy;
};
LogSheetTotalTexts textySouhrnu(const LogSheetTotals &souhrny);
