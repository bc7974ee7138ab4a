#pragma once

#include "core/Money.h"
#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QString>

// A calculation code as the calculation price list keeps it: the typed text
// trimmed and padded with zeros on the left to 8 characters ("12" is
// "00000012"); a longer text stays as it is. Searches pad the same way.
QString calculationCode(const QString &typed);

// The fields of the calculation detail that a failed check focuses.
enum class CalculationField { Centre, Code, ProductionPrice };

// What the detail's check reads: the centre as typed (empty for none), the
// code as a whole number and the production price.
struct CalculationInput {
    QString centre;
    qint64 code = 0;
    Money productionPrice;
};

// The checks of a calculation before it is saved, first failure first: for
// a new one an existing centre of code list 1 (when one is typed), a code
// other than 0 and not yet taken; in every case a production price. Throws
// VelorError when the database cannot be read.
ChybaKontroly<CalculationField> checkCalculation(TTypAkce akce, const CalculationInput &input);
