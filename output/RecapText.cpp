/*
 * Fills the printed labels and amounts of a recap row from its rate, base and tax.
 */
#include "output/RecapText.h"

#include "core/NumberMask.h"

void popisSazby(RecapRow &radek)
{
    radek.SL1 = QStringLiteral("Základ daně ") +
                NumberMask::format(static_cast<long double>(radek.DPH), QString()) + QStringLiteral(" %:");
    radek.SL2 = recapAmount(radek.CZK);
    // At rate 0 SL3 and SL4 stay as they came in.
    if (radek.DPH != 0) {
        radek.SL3 = QStringLiteral("Daň:");
        radek.SL4 = recapAmount(radek.DAN);
    }
}

QString recapAmount(Money castka)
{
    return NumberMask::format(castka, QStringLiteral("### ### ##0.00"));
}
