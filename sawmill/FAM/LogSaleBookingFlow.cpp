#include "sawmill/FAM/LogSaleBookingFlow.h"

#include "sawmill/FAM/QZ_U_FAM20.h"
#include "sawmill/FAP/SawnSaleBookingFlow.h"
#include "sawmill/logic/LogSaleBooking.h"

void ZauctovaniProdejeKulatiny(TQZ_F_FAM20 &okno)
{
    LogSaleDocument &doklad = okno.doklad();
    if (doklad.MD_Radky.empty())
        return;
    ZauctovaniProdeje(doklad.zaklad, static_cast<int>(doklad.MD_Radky.size()),
                      [&](const std::function<void()> &krok) { return ZauctujProdejKulatiny(doklad, okno.DphZakl, krok); });
}
