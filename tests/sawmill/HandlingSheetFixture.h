#pragma once

#include "sawmill/logic/LogSheetLine.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

// The code lists, cubing table and price list a handling sheet reads: centre
// 1000, stock account 133, movement 10 (proposing account 133) and 11 (none),
// species 7, quality 1, kinds 12, workplace 3; kind 12 tabulated at
// diameter 16 (4 m) and 20 (3, 4 and 5 m); the item of kind 12, species 7,
// quality 1 bought at 1500 per m³.
namespace HandlingSheetFixture
{
inline constexpr double V3 = 0.150, V4 = 0.200, V5 = 0.260;

inline void naplnCiselniky()
{
    using namespace Qt::StringLiterals;
    radek("cis01", u"kod, obsah"_s, {1000, u"Pila"_s});
    radek("cis04", u"kod, obsah"_s, {133, u"Kulatina"_s});
    radek("cis09", u"kod, obsah, druh"_s, {10, u"Příjem kulatiny"_s, 133});
    radek("cis09", u"kod, obsah, druh"_s, {11, u"Příjem bez účtu"_s, 0});
    radek("cis21", u"kod, obsah"_s, {7, u"Smrk"_s});
    radek("cis23", u"kod, obsah"_s, {1, u"I. třída"_s});
    radek("cis99", u"ciselnik, kodcis, obsah"_s, {52, u"12"_s, u"Výřezy"_s});
    radek("cis99", u"ciselnik, kodcis, obsah"_s, {51, u"3"_s, u"Manipulace"_s});
    for (const auto &[delka, objem] : {std::pair{3.0, V3}, {4.0, V4}, {5.0, V5}})
        radek("cis25", u"drevina, druh, tabu, kura, prumer, delka, kubiky"_s, {7, 12, 1, u"A"_s, 20, delka, objem});
    radek("cis25", u"drevina, druh, tabu, kura, prumer, delka, kubiky"_s, {7, 12, 1, u"A"_s, 16, 4.0, 0.111});
    radek("cenik", u"cvyr, nvyr, kc_nakup"_s, {CisloVyrobkuKulatiny(12, 7, 1), u"Smrk výřez I."_s, castka("1500.00").toSql()});
}
} // namespace HandlingSheetFixture
