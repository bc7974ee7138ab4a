/*
 * Saves the line being edited and fills its quantity from the calculator. Saving runs check, write
 * and then either closing or loading the next line, and each failure leaves the window open.
 */
#include "warehouse/STA/StockLineWindow.h"

#include "core/VelorError.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "warehouse/STA/StockLineFields.h"

void StockLineWindow::UlozVetu()
{
    if (Akce == AkceDetail || !KontrolaVety())
        return;
    try {
        if (!zapisVetu())
            return;
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return;
    }
    // Set only once the write has succeeded; Navrat stays 1 even if loading the next line fails
    // below.
    zmena = 0;
    Navrat = 1;
    if (!dalsiRadekVOkne()) {
        accept();
        return;
    }
    // The next line in the same window.
    try {
        StatusBar->SkryjChybu();
        NactiVetu();
        NastavRezim();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

void StockLineWindow::Kalkulacka()
{
    try {
        const double vysledek = KalkulackaPolozky(poleKodu()->text().trimmed());
        TWqCurrencyEdit *mnozstvi = poleMnozstvi();
        // A result of 0 means nothing was taken, so the old quantity stays.
        if (vysledek != 0 && !mnozstvi->Cteni()) {
            mnozstvi->setNumber(vysledek);
            mnozstvi->setFocus();
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}
