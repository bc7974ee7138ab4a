#pragma once

#include "sawmill/logic/SawnSaleDocument.h"

#include <QString>

// The computation of a sawn-timber sale or transfer: the percent, skonto and
// money discounts spread over the stock rows by one coefficient (the residue
// of the rounding on the first row), the base and VAT of each rate with the
// rows' VAT balanced to the rate's, the rounding of the total by the basic
// parameter ZAOKROUHLENI put into the rate with the largest VAT, the header's
// totals and the recapitulation rows. Works on the document's rows, header,
// totals, rates and recapitulation, which stay as far as they were built
// when a step throws VelorError.
class VypocetFaktury
{
public:
    // Where the header keeps the computed discounts: the sawn-timber sale
    // sums the money and percent discounts in sleva_kc; the log sale keeps
    // the percent discount alone there and the money discount in slevaCZK.
    enum class SlevyHlavicky { Soucet, Oddelene };

    explicit VypocetFaktury(SawnSaleDocument &doklad, SlevyHlavicky slevy = SlevyHlavicky::Soucet)
        : m_doklad(doklad), m_slevy(slevy)
    {
    }

    // zaokrouhleni: "100" whole crowns, "50" halves, anything else none.
    void proved(const QString &zaokrouhleni);

private:
    void rozpocitejSlevy();
    void spoctiDph();
    void zaokrouhli(const QString &zaokrouhleni);
    void zapisHlavicku();
    void sestavRekapitulaci();
    // RadekSlevy: the recapitulation row of one discount of kind P, S or C.
    void radekSlevy(QChar druh, Money castka, double procento);
    SawnVatRate &sazba(double dph);

    SawnSaleDocument &m_doklad;
    SlevyHlavicky m_slevy;
};
