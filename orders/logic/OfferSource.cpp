/*
 * Gathers what the outputs of an offer share and selects the rows they print. offerSource looks up
 * the customer, bank and currency sign and takes the items and recap ready from the caller.
 * offerLines and offerRecapRows return pointers into that source, so it has to outlive them with
 * its vectors unchanged.
 */
#include "orders/logic/OfferSource.h"

#include "db/Parametry.h"
#include "db/Vyhledavani.h"
#include "services/DocumentPlaceholders.h"
#include "services/Meny.h"

OfferCustomer partnerAddress(int ico, int orgj)
{
    OfferCustomer o;
    o.ico = ico;
    const auto pole = [ico, orgj](const char *sloupec, bool znovu) {
        return PolePartneraText(ico, orgj, QLatin1String(sloupec), znovu).trimmed();
    };
    // Only this first call passes true for znovu; keep it first when fields are added or
    // reordered.
    o.drc = pole("drc", true);
    o.nazev1 = pole("nazev1", false);
    o.nazev2 = pole("nazev2", false);
    o.ulice = pole("ulice", false);
    o.psc = pole("psc", false);
    o.mesto = pole("mesto", false);
    return o;
}

OfferCustomer offerCustomer(int zakazka)
{
    // A missing or non-numeric value converts to 0 and so leads to the order's own address.
    const int ico = PoleZakazkyText(zakazka, QStringLiteral("ico"), true).trimmed().toInt();
    if (ico != 0)
        return partnerAddress(ico, PoleZakazkyText(zakazka, QStringLiteral("orgj"), false).trimmed().toInt());
    OfferCustomer o;
    const auto pole = [zakazka](const char *sloupec) {
        return PoleZakazkyText(zakazka, QLatin1String(sloupec), false).trimmed();
    };
    o.nazev1 = pole("p_nazev1");
    o.nazev2 = pole("p_nazev2");
    o.ulice = pole("p_ulice");
    o.psc = pole("p_psc");
    o.mesto = pole("p_mesto");
    return o;
}

std::vector<const TPolozkaMD *> offerLines(const OfferSource &zdroj)
{
    std::vector<const TPolozkaMD *> radky;
    // Bound by reference, so the stored pointer leads to the vector's element and not to a loop
    // copy.
    for (const TPolozkaMD &p : zdroj.polozky)
        if (p.PUVOD == QLatin1String("P") && (zdroj.vcetneKomponent || p.TYP.isEmpty()))
            radky.push_back(&p);
    return radky;
}

std::vector<const RecapRow *> offerRecapRows(const OfferSource &zdroj)
{
    std::vector<const RecapRow *> radky;
    for (const RecapRow &r : zdroj.rekap.radky)
        if (r.TISK == QLatin1String("X") && !r.CZK.isZero())
            radky.push_back(&r);
    return radky;
}

OfferSource offerSource(int zakazka, const QString &nazev, std::vector<TPolozkaMD> polozky, OfferRecap rekap)
{
    OfferSource zdroj;
    zdroj.zakazka = zakazka;
    zdroj.nazev = nazev;
    zdroj.odberatel = offerCustomer(zakazka);
    zdroj.banka = bankOfCode(HodnotaParametru(QStringLiteral("BANKA")).trimmed());
    zdroj.mena = ZnackaAktualniMeny();
    // Both are taken by value and moved on; vcetneKomponent stays false until the caller sets it.
    zdroj.polozky = std::move(polozky);
    zdroj.rekap = std::move(rekap);
    return zdroj;
}
