#pragma once

#include "output/ReportRows.h"
#include "records/TRec_PorezPol.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The issue of logs from the log stock under an issue movement code.

// An issue movement code of code list 9 (MD_Pohyb).
struct LogIssueCode {
    int kod = 0;
    QString obsah;
};

// The codes offered: above 49, without those whose VYDEJ is 1 or 2, by code.
std::vector<LogIssueCode> logIssueCodes();

inline const QString SpatnyPohybVydeje = QStringLiteral("Není uveden správný pohyb pro výdej ze skladu!");

// Saves the issue in one transaction on the session connection: the picked
// rows taken out of the log stock (their stock rows locked in key order),
// then one porezpol row per picked row with positive values, kc_prodej equal
// to kc_celk, the movement pohyb, the current period and the date datum,
// under one new document number, which it returns. A code not among
// logIssueCodes() is refused with SpatnyPohybVydeje. Throws VelorError with
// nothing written on any failure. krok runs after each row written.
int UlozVydejKulatiny(const std::vector<TRec_PorezPol> &radky, int pohyb, const QDate &datum,
                      const std::function<void()> &krok = {});

inline const QString LogIssueReport = QStringLiteral("R_FAM07");
inline const QString LogIssuePrintTable = QStringLiteral("MD_Radky");

// "Výdejka kulatiny ze skladu": the issue rows (code above 49) of the
// document with item names cut to 20 characters, and the parameters from the
// last row; none when the document has no issue rows. Throws VelorError.
std::optional<VystupSestavy> VydejkaKulatiny(int doklad);
