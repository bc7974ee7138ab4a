#include "warehouse/logic/IssuePosting.h"

#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"

int ZapisVydeje(const TSkladPrijemData &radky, HlavickaVydeje hlavicka, const std::function<void()> &krok)
{
    hlavicka.doklad = CisloKUlozeni(TQZ_F_DATA::instance().Connection(), CiselnaRada::Doklad, 0);
    postStockIssue(radky, hlavicka, krok);
    return hlavicka.doklad;
}
