#pragma once

#include "core/Money.h"
#include "output/ReportData.h"
#include "records/TFakturaHlavicka.h"
#include "sawmill/logic/SawnSaleDocument.h"

#include <QString>
#include <QVariant>
#include <vector>

// What the sawn-timber and the log invoice prints share.

// The stored print lines of a note in their PORADI order.
std::vector<TDataFaktPolozky> UlozeneRadkyTisku(int dodlist);

// The item lines (POL) of a stored print image; the discount captions of
// its TXT lines go to texSlev and its other lines to ostatni.
std::vector<TDataFaktPolozky> PolozkyTisku(const std::vector<TDataFaktPolozky> &radky, TNazvySlev &texSlev,
                                           std::vector<TDataFaktPolozky> &ostatni);

// The names of the shared tables in one print's layout.
struct NazvyTabulekFaktury {
    QString rekapitulace, zalohy, poznamky, doprava;
};

// The parameters of the invoice print and its recap, advance, note and
// transport tables, from the header and the note, advance and transport lines.
ReportData SpolecnaDataFaktury(const TFakturaHlavicka &hlavicka, std::vector<TDataFaktPolozky> ostatni,
                               const NazvyTabulekFaktury &nazvy);

// One discount row of the print: the caption, the quantity (none when null)
// and the amount; a row of amount 0 is left out.
struct RadekSlevyTisku {
    QString nazev;
    QVariant mnozstvi;
    Money castka;
};

// The discount table: the rows given, then the skonto, each numbered on
// from spojRad; one empty row when none is left.
ReportTable TabulkaSlevFaktury(const std::vector<RadekSlevyTisku> &slevy, const TFakturaHlavicka &h,
                               const TNazvySlev &texSlev, int &spojRad);

// The caption of a discount: "Přirážka " for 0 or more, else "Sleva";
// a non-empty own caption replaces it.
QString PopisSlevyTisku(bool prirazka, const QString &vlastni);

// The parameters CelKcBez and CelMnoz; the quantity raised by the percent
// discount.
void DokonciDataFaktury(ReportData &data, const TFakturaHlavicka &h, double celkMnoz);
