#pragma once

#include "core/Money.h"

#include <QString>

// What the sawmill sale line window exchanges with its caller: the line as
// preset (its current price in kc) and as saved, the mode it ran in and,
// for a discount, the DRUH of the chosen item ("K" an amount, else a percent).
struct Trec_opr_rez {
    QString cvyr;
    QString nvyr;
    QString RozmAB;
    double DPH = 0;
    QString MJ;
    double mnozstvi = 0;
    double cena = 0; // a price, or the percent of a discount
    Money kc;
    QString akce;
    QString druhSlevy;
};
