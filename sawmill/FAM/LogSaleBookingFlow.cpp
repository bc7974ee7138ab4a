/*
 * Books and prints the log sale held by the window, using the document's shared part, zaklad, with
 * the sawn-timber routines. Its vol_Stav records how far the sale has come.
 */
#include "sawmill/FAM/LogSaleBookingFlow.h"

#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "sawmill/FAM/QZ_U_FAM06.h"
#include "sawmill/FAM/QZ_U_FAM20.h"
#include "sawmill/FAP/SawnSaleBookingFlow.h"
#include "sawmill/logic/LogSaleBooking.h"

void ZauctovaniProdejeKulatiny(TQZ_F_FAM20 &okno)
{
    LogSaleDocument &doklad = okno.doklad();
    if (doklad.MD_Radky.empty())
        return;
    // The row count goes along with the booking, which receives krok to report its steps.
    ZauctovaniProdeje(doklad.zaklad, static_cast<int>(doklad.MD_Radky.size()),
                      [&](const std::function<void()> &krok) { return ZauctujProdejKulatiny(doklad, okno.DphZakl, krok); });
}

void TiskProdejeKulatiny(TQZ_F_FAM20 &okno)
{
    SawnSaleDocument &z = okno.doklad().zaklad;
    if (z.vol_Stav == FakturaZadana &&
        Otazka(QStringLiteral("Doklad nebude zaúčtován, chcete pokračovat ?")) != QMessageBox::Yes)
        return;
    try {
        // Must succeed before printing; after an error nothing is printed and vol_Stav stays
        // unchanged.
        DoplnHlavicku(z, okno.DphZakl);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4633"), chyba);
        return;
    }
    TQZ_F_FAM06 &tisk = VytvorFAM06();
    // Both settings are made before PrimyTiskSpust starts the print.
    tisk.zobrazFak = true;
    tisk.texSlev = z.Nslev;
    tisk.PrimyTiskSpust(z.VetaHlavicka, okno.doklad().MD_Radky);
    z.vol_Stav = FakturaVytistena;
}
