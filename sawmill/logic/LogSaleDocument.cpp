/*
 * Makes sale rows from picked stock rows and works out their discounts and tax with the
 * sawn-timber invoice calculation. Each row is turned into an item of that calculation, and the
 * results are copied back by position.
 */
#include "sawmill/logic/LogSaleDocument.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "sawmill/logic/VypocetFaktury.h"

// The discount, the amount after it and the tax are not set here; they keep their defaults until
// VypocetFakturyKulatiny runs.
LogSaleRow LogSaleRow::zeSkladu(const LogSaleLine &radek)
{
    const TRec_PorezPol &p = radek.radek;
    LogSaleRow r;
    r.druh = QStringLiteral("S");
    r.stredisko = p.stredisko;
    r.ucet_zasob = p.ucet_zasob;
    r.cvyr = p.cvyr;
    r.nvyr = radek.nvyr;
    r.drevina = p.drevina;
    r.jakost = p.jakost;
    r.druhkul = p.druhkul;
    r.prumer = p.prumer;
    r.delka = p.delka;
    r.kusy = p.kusy;
    r.kubiky = p.kubiky;
    r.cena = Money::fromDouble(radek.cena);
    r.kc_celk = p.kc_celk;
    r.kc_prodej = p.kc_prodej;
    r.dph_saz = radek.dph_saz;
    return r;
}

void VypocetFakturyKulatiny(LogSaleDocument &doklad, const QString &zaokrouhleni)
{
    SawnSaleDocument &z = doklad.zaklad;
    // The items are rebuilt on every calculation; without clearing them, a repeated one would
    // count the old rows again.
    z.MZSpresun.clear();
    z.MD_Polozky.clear();
    for (const LogSaleRow &r : doklad.MD_Radky) {
        SawnSaleItem &p = z.MD_Polozky.emplace_back();
        p.druh = r.druh;
        p.stredisko = r.stredisko;
        p.kubiky = r.kubiky;
        // The item's kc_nakup receives the selling price of the row, not its stock value kc_celk.
        p.kc_nakup = r.kc_prodej;
        p.DPH = r.dph_saz;
    }
    // The first row decides the stredisko for the whole document. With no rows the earlier value
    // stays.
    if (!doklad.MD_Radky.empty())
        z.sklad_akt = QString::number(doklad.MD_Radky.front().stredisko);
    VypocetFaktury(z, VypocetFaktury::SlevyHlavicky::Oddelene).proved(zaokrouhleni);
    // Item i was made from row i, so this holds only as long as the calculation neither reorders
    // nor removes items.
    for (size_t i = 0; i < doklad.MD_Radky.size(); ++i) {
        LogSaleRow &r = doklad.MD_Radky[i];
        const SawnSaleItem &p = z.MD_Polozky[i];
        r.sleva = p.sleva;
        r.poSleve = p.poSleve;
        r.dan = p.dan;
    }
}

void OpravRadekKulatiny(LogSaleRow &radek, const QString &nvyr, double dph_saz, Money cena)
{
    radek.dph_saz = dph_saz;
    // The comparison needs the old price, so it comes before the assignment. A new price of 2500
    // at a volume of 1.5 gives 3750; an unchanged price keeps the amount as it stands, even if it
    // is not exactly price times volume.
    if (cena != radek.cena)
        radek.kc_prodej = Money::fromLongDouble(
            RoundTo(cena.toLongDouble() * radek.kubiky, DesetinyCastky));
    radek.cena = cena;
    radek.nvyr = nvyr;
}

QString OtazkaZruseniRadkuKulatiny(const LogSaleRow &radek)
{
    // The diameter and length are shown with the name because several rows can share one name.
    return QStringLiteral("Chcete opravdu vymazat řádku: \n\n") + radek.nvyr + QStringLiteral("\n\nčep: ") +
           KratkeCisloSTeckou(radek.prumer) + QStringLiteral(" délka: ") + KratkeCisloSTeckou(radek.delka);
}
