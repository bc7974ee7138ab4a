#include "warehouse/logic/IssuePosting.h"

#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "frame/messages/QZ_U_SYS00.h"

int ZapisVydeje(const TSkladPrijemData &radky, HlavickaVydeje hlavicka)
{
    hlavicka.doklad = CisloKUlozeni(TQZ_F_DATA::instance().Connection(), CiselnaRada::Doklad, 0);
    postStockIssue(radky, hlavicka, [] { PrubehPosun(); });
    return hlavicka.doklad;
}
