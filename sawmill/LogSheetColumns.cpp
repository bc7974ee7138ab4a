/*
 * Defines the log-sheet grid as a table of columns, each pairing a caption and a key with a
 * function that reads its value from a record.
 */
#include "sawmill/LogSheetColumns.h"

#include "core/Cisla.h"

std::vector<ColumnTableModel<TRec_PorezPol>::Sloupec> SloupceListuKulatiny()
{
    // The spare columns share this reader, which yields an empty value whatever the record holds.
    // The declared return type is needed for the bare braces to become a QVariant.
    const auto prazdny = [](const TRec_PorezPol &) -> QVariant { return {}; };
    return {
        {u"Druh kulatiny", u"druhkul", true, [](const TRec_PorezPol &r) -> QVariant { return r.druhkul; }},
        {u"Dřevina", u"drevina", true, [](const TRec_PorezPol &r) -> QVariant { return r.drevina; }},
        {u"Jakost", u"jakost", true, [](const TRec_PorezPol &r) -> QVariant { return r.jakost; }},
        {u"Čep", u"prumer", true,
         [](const TRec_PorezPol &r) -> QVariant { return CzechNumberText::writeDecimal(r.prumer, 2); }},
        {u"Délka", u"delka", true, [](const TRec_PorezPol &r) -> QVariant { return CisloText(r.delka, 2); }},
        {u"Kusy", u"kusy", true, [](const TRec_PorezPol &r) -> QVariant { return r.kusy; }},
        {u"Kubíky", u"kubiky", true, [](const TRec_PorezPol &r) -> QVariant { return CisloText(r.kubiky, 3); }},
        {u"", u"", false, prazdny},
        {u"", u"", false, prazdny},
        {u"", u"", false, prazdny},
    };
}
