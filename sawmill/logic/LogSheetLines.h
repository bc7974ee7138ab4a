#pragma once

#include "sawmill/logic/LogSheet.h"

#include <QString>
#include <functional>
#include <vector>

// The lines of a sheet of logs in table porezpol, found by the sheet's
// number column ("porlist" for a cutting sheet, "manlist" for a handling
// sheet).

// The sheet's lines in the order they were written.
std::vector<TRec_PorezPol> NactiPolozkyListuKulatiny(const QString &sloupecListu, int cislo);

// Inside the caller's transaction, before the sheet takes its numbers:
// posts the lines into the log stock as movements of the header, each
// quantity and value multiplied by smerSkladu (-1 takes the logs out, 1
// brings them in), the stock rows locked in key order. Throws VelorError.
void ZapisListuDoSkladuKulatiny(const TRec_PorezList &hlavicka, const std::vector<TRec_PorezPol> &radky,
                                int smerSkladu);

// Inside the caller's transaction: deletes the sheet's lines and writes
// the given ones anew under the header's number, document, centre,
// movement, period and stock account, dated with the header's entry date
// (datum), quantities as entered. krok runs after each line. Throws
// VelorError.
void ZapisPolozekListuKulatiny(const QString &sloupecListu, const TRec_PorezList &hlavicka,
                               const std::vector<TRec_PorezPol> &radky,
                               const std::function<void()> &krok = {});
