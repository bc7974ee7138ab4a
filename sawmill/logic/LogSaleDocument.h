#pragma once

#include "core/Money.h"
#include "sawmill/logic/LogStockSelection.h"
#include "sawmill/logic/SawnSaleDocument.h"

#include <QString>
#include <vector>

// One log row or service row of a log sale (MD_Radky).
struct LogSaleRow {
    QString druh; // "S" log row, "V" service row
    int stredisko = 0;
    int ucet_zasob = 0;
    QString cvyr;
    QString nvyr;
    int drevina = 0;
    int jakost = 0;
    int druhkul = 0;
    double prumer = 0; // top diameter
    double delka = 0;
    double kusy = 0;   // pieces; the quantity of a service row
    double kubiky = 0; // m3
    Money cena;        // per m3, per unit for a service row
    Money kc_celk;     // the stock value of the logs
    Money kc_prodej;   // the row's amount
    double dph_saz = 0;
    Money sleva;
    Money poSleve;
    Money dan;

    // The row of a line priced by the log stock overview.
    static LogSaleRow zeSkladu(const LogSaleLine &radek);
};

// The log sale being entered: the header, state, discount captions and the
// last computation in the shared sale document, and its own rows in the
// order handed over (log rows first, service rows appended).
struct LogSaleDocument {
    SawnSaleDocument zaklad;
    std::vector<LogSaleRow> MD_Radky;
};

// The computation of the sawn-timber sale over the log rows: their amounts
// kc_prodej at their rates dph_saz, unsorted (the first row takes the
// residue of the discounts), the centre of the first row as the document's,
// and the percent and money discounts kept apart in the header. Throws
// VelorError as the computation does.
void VypocetFakturyKulatiny(LogSaleDocument &doklad, const QString &zaokrouhleni);

// A corrected line: the name and rate taken; a new price recomputes the
// amount as volume x price to cents.
void OpravRadekKulatiny(LogSaleRow &radek, const QString &nvyr, double dph_saz, Money cena);

// The question before a row is deleted: the name and the diameter and
// length as their shortest texts with a point, each after an empty line.
QString OtazkaZruseniRadkuKulatiny(const LogSaleRow &radek);
