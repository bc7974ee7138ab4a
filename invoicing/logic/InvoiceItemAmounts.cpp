/*
 * Gives the item entry its prices and amounts: a base price from the price list, the field that
 * price belongs in, and the recalculation of amount or unit price through the shared
 * InvoiceLineRules.
 */
#include "invoicing/logic/InvoiceItemAmounts.h"

#include "masterdata/logic/GroupPrice.h"
#include "records/TCenik.h"
#include "records/TFakturaDetail.h"
#include "services/DocumentLine.h"

#include <cmath>

namespace
{
const QString SkupinaCeny = QStringLiteral("S");
} // namespace

Money invoiceItemBasePrice(const TCenik &polozka, const QString &typs, double sleva)
{
    if (typs.trimmed() != SkupinaCeny)
        return polozka.kc_prodej;
    // The fraction is cut off, not rounded: a sleva of 2.9 names group 2.
    return groupPrice(polozka, static_cast<int>(std::trunc(sleva)));
}

OfferedAmounts offeredAmounts(const QString &druh, Money zaklad, bool cenaSDph, Money prumernaCenaSkladu)
{
    OfferedAmounts nabidka;
    if (druh == DruhSlevaProcentem)
        nabidka.mnoz = zaklad.toDouble();
    else if (druh == DruhSlevaCastkou)
        nabidka.castka = zaklad;
    else
        nabidka.cena = cenaSDph || druh != DruhZbozi ? zaklad : prumernaCenaSkladu;
    return nabidka;
}

Money lineAmount(const QString &druh, Money cena, double mnoz, Money castka, const TFakturaData &polozky,
                 double dph)
{
    // The callback supplies the percentage amount, which depends on the document's other lines and
    // cannot be worked out from this line alone.
    return InvoiceLineRules.amount({druh, mnoz, cena, castka}, [&](double procento) {
        return TFakturaDetail::DopocitejPolozku(polozky, dph, procento);
    });
}

Money unitPrice(const QString &druh, Money cena, Money castka, double mnoz)
{
    return InvoiceLineRules.unitPrice({druh, mnoz, cena, castka});
}
