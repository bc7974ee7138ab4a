#pragma once

#include "output/ReportRows.h"

#include <QDate>
#include <QSqlDatabase>
#include <optional>

// The rows of "Rozpis zakázky": customer orders broken down into their
// products and components, with the quantity and value of each line that
// counts into the sums and the running difference of the actual against the
// required values of an order.

inline const QString OrderBreakdownReport = QStringLiteral("R_Ses07");
inline const QString OrderBreakdownTable = QStringLiteral("MD_Rozpis");

enum class OrderBreakdownFrequency { Vse, Pravidelna, Nepravidelna };
enum class OrderBreakdownOrigin { Vse, Pozadovano, Skutecnost };

struct OrderBreakdownCriteria {
    std::optional<qint64> ico;
    std::optional<qint64> zakazka;
    QString polozky; // a prefix of the item codes, taken literally
    std::optional<qint64> obdobi;
    OrderBreakdownFrequency frekvence = OrderBreakdownFrequency::Vse;
    OrderBreakdownOrigin puvod = OrderBreakdownOrigin::Vse;
    bool nefakturovane = false; // items not billed (ZPUSOB_UH "N") instead of those billed ("U")
};

// The report (possibly without lines); dnes is the sort date of a product
// followed by its components. Throws VelorError.
VystupSestavy orderBreakdown(const QSqlDatabase &db, const OrderBreakdownCriteria &kriteria, const QDate &dnes);
