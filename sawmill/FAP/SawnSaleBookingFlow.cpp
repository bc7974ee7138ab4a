/*
 * Books, prints and lists the packages of a sawn-timber sale or transfer for its window. Booking
 * is a loop: the invoice number is settled with the user, the booking runs behind a progress
 * window, and a number found taken leads back to the question. The functions given the window work
 * on its own document by reference, and for printing vol_Stav of that document decides what is
 * asked or refused. A VelorError from booking or from completing the header ends in a message
 * here.
 */
#include "sawmill/FAP/SawnSaleBookingFlow.h"

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "invoicing/VstupyInvoicing.h"
#include "sawmill/FAP/QZ_U_FAP06.h"
#include "sawmill/FAP/QZ_U_FAP20.h"
#include "sawmill/VstupySawmill.h"
#include "sawmill/logic/SawnSaleBooking.h"

#include <utility>

namespace
{
const QString ChybaZapisuProdeje = QStringLiteral("ERR4611");
const QString ChybaCislaProdeje = QStringLiteral("ERR4681");

bool potvrzenoProdej(const QString &text, const QString &titulek)
{
    return ukazZpravu({titulek, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No}) == QMessageBox::Yes;
}

// KontrolaCislaFaktury: while the number is taken (obsazeno: the booking
// found it taken, maybe by a booking of another session still under way),
// Yes takes the next one with a new delivery-note number; false when refused.
bool cisloProdejeVolne(TFakturaHlavicka &h, bool obsazeno)
{
    // The exchange lets obsazeno force one question and then clears it, so later rounds rely on
    // the lookup alone. With 120 taken, Yes moves to 121; if that exists too, 122 is offered, and
    // each Yes fetches another delivery-note number.
    while (std::exchange(obsazeno, false) || ExistujeCisloFaktury(h.cisfa)) {
        if (!potvrzenoProdej(QStringLiteral("Původní číslo faktury (%1) je mezitím obsazeno. Zvýšit na %2 ?")
                                 .arg(h.cisfa)
                                 .arg(h.cisfa + 1),
                             QStringLiteral("Kontrola čísla faktury")))
            return false;
        ++h.cisfa;
        h.dodlist = DalsiCisloDodlistu();
    }
    return true;
}
} // namespace

void ZauctovaniProdeje(SawnSaleDocument &doklad, int pocetRadku, const ZauctovaniKroky &zauctuj)
{
    try {
        // No question with a transaction open: a number taken meanwhile
        // rolls the booking back and the question comes again.
        SawnBookingResult vysledek;
        // A transfer skips the number check. The result is declared outside the loop because the
        // next round's question needs its cisloObsazeno.
        do {
            if (!doklad.prevod() && !cisloProdejeVolne(doklad.VetaHlavicka, vysledek.cisloObsazeno)) {
                ChybovaZprava(ChybaCislaProdeje);
                return;
            }
            PrubehInit(QString(), QStringLiteral("Probíhá zaúčtování dokladu ..."), pocetRadku, 5);
            // The destructor closes the progress window at the end of each round and on an
            // exception, so it is gone before the next question or the error message appears.
            struct KonecPrubehu {
                ~KonecPrubehu() { PrubehKonec(); }
            } konec;
            vysledek = zauctuj([] { PrubehPosun(); });
        } while (vysledek.cisloObsazeno);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaZapisuProdeje, chyba);
        return;
    }
    QString zprava = QStringLiteral("Doklad byl zaúčtován!");
    if (doklad.VetaHlavicka.cena_s_dph)
        zprava += QStringLiteral("\n\nČíslo dokladu: ") + QString::number(doklad.VetaHlavicka.cisfa);
    Upozorneni(zprava);
}

void ZauctovaniProdejeReziva(TQZ_F_FAP20 &okno)
{
    SawnSaleDocument &doklad = okno.doklad();
    if (doklad.MD_Polozky.empty())
        return;
    // The references captured here stay valid because the steps run before ZauctovaniProdeje
    // returns.
    ZauctovaniProdeje(doklad, static_cast<int>(doklad.MD_Polozky.size()), [&](const std::function<void()> &krok) {
        return ZauctujProdejReziva(doklad, okno.DphZakl, krok);
    });
}

void TiskProdejeReziva(TQZ_F_FAP20 &okno)
{
    SawnSaleDocument &doklad = okno.doklad();
    if (doklad.prevod()) {
        if (doklad.vol_Stav == FakturaZadana) {
            Upozorneni(QStringLiteral("Před tiskem výdejky musí být doklad uložen"));
            return;
        }
        // With no slip function registered, nothing is printed.
        if (const auto &vydejka = VstupySawmill::VydejkaRezivaDokladu.funkce())
            vydejka(doklad.doklad_zapis_akt, doklad.VetaHlavicka.pohyb);
        return;
    }
    if (doklad.vol_Stav == FakturaZadana &&
        Otazka(QStringLiteral("Doklad nebude zaúčtován, chcete pokračovat ?")) != QMessageBox::Yes)
        return;
    try {
        // The header has to be completed before it is printed; on failure nothing is printed and
        // vol_Stav keeps its value.
        DoplnHlavicku(doklad, okno.DphZakl);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4633"), chyba);
        return;
    }
    VytvorFAP06().PrimyTiskSpust(doklad.VetaHlavicka, doklad.MD_Radky, doklad.Nslev);
    doklad.vol_Stav = FakturaVytistena;
}

void OpisDodacihoListuReziva(TQZ_F_FAP20 &okno)
{
    const SawnSaleDocument &doklad = okno.doklad();
    if (doklad.vol_Stav == FakturaZadana) {
        Upozorneni(QStringLiteral("Před tiskem dodacího listu musí být doklad uložen"));
        return;
    }
    if (const auto &baliky = VstupyInvoicing::BalikyDodacihoListu.funkce())
        baliky(doklad.VetaHlavicka.dodlist);
}
