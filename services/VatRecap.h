#pragma once

#include "core/Money.h"

#include <QString>
#include <vector>

// The VAT recap shared by the documents that sum amounts by rate (the
// invoice, the offer of an order): the row type, the VAT of a rate's base
// and the rounding of the total put into the last rate row.

// A row of a recap; only rows with TISK "X" carry a rate.
struct RecapRow {
    QString SL1, SL2, SL3, SL4;
    double DPH = 0;
    Money CZK; // the rate's tax base
    Money DAN; // the rate's VAT
    QString TISK;
};

// The row of the rate: the one with that DPH, or a new row (TISK "X")
// appended when the rows have none.
RecapRow &rateRow(std::vector<RecapRow> &sazby, double dph);

// R2(amount × factor / divisor), worked on the ten-thousandths of the
// amount so that an exact half haléř is a tie and goes to the even haléř.
// Throws VelorError when the amount leaves the range the computation holds.
Money roundedAmount(Money castka, long double cinitel, long double delitel = 1);

// R2(base × rate / 100), worked on the ten-thousandths so that an exact
// half haléř goes to the even haléř. Throws VelorError when the amount
// leaves the range the computation holds.
Money vatOfBase(Money zaklad, double sazba);

// The total rounded by the basic parameter ZAOKROUHLENI: "100" to whole
// crowns, "50" to halves (Money::roundedToHalves), anything else unchanged.
Money roundedTotal(const QString &zaokrouhleni, Money celkem);

// Puts the difference between the rounded and the computed total into the
// last row: its base plus tax plus the difference is split again into base
// and the VAT it contains. Nothing happens for no difference, no rows or a
// last row at rate 0.
void putRoundingIntoLastRow(std::vector<RecapRow> &sazby, Money rozdil);
