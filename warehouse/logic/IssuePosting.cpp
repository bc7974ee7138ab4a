/*
 * Passes an issue to postStockIssue with document number 0, set on its own header copy.
 */
#include "warehouse/logic/IssuePosting.h"

CislovaneRadky ZapisVydeje(const TSkladPrijemData &radky, HlavickaVydeje hlavicka,
                           const std::function<void()> &krok)
{
    hlavicka.doklad = 0;
    return postStockIssue(radky, hlavicka, krok);
}
