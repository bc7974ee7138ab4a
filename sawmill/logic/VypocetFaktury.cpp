/*
 * Computes the totals of an invoice from its items and header: discounts are spread over the
 * products, VAT is taken per rate, the total is rounded, and the results go to the header and to
 * the recapitulation rows. The steps share m_doklad and each builds on the amounts left by the one
 * before, so their order is fixed. Discounts are signed, a negative amount lowers the price.
 * Rounding remainders are put on a single item or rate so that the parts add up to the totals.
 */
#include "sawmill/logic/VypocetFaktury.h"

#include "core/Cisla.h"
#include "core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace
{
QString castkaText(Money castka)
{
    return CzechNumberText::format(castka, DesetinyCastky);
}

RecapRow radekRekapitulace(const QString &sl1, const QString &sl2 = {}, const QString &sl3 = {},
                           const QString &sl4 = {})
{
    RecapRow radek;
    radek.SL1 = sl1;
    radek.SL2 = sl2;
    radek.SL3 = sl3;
    radek.SL4 = sl4;
    return radek;
}
} // namespace

// The rates, totals and recapitulation are emptied first because the steps add to them; a second
// run would otherwise count the items twice.
void VypocetFaktury::proved(const QString &zaokrouhleni)
{
    m_doklad.MD_Rekap.clear();
    m_doklad.suma.clear();
    m_doklad.vypoc = SawnSaleTotals();
    m_doklad.vypoc.koef = 0;
    rozpocitejSlevy();
    spoctiDph();
    zaokrouhli(zaokrouhleni);
    zapisHlavicku();
    sestavRekapitulaci();
}

// Rates are matched by exact equality and stand in the order in which the items first bring them.
SawnVatRate &VypocetFaktury::sazba(double dph)
{
    auto &suma = m_doklad.suma;
    const auto nalezena = std::find_if(suma.begin(), suma.end(), [dph](const SawnVatRate &s) { return s.DPH == dph; });
    if (nalezena != suma.end())
        return *nalezena;
    suma.push_back({dph, {}, {}, {}});
    return suma.back();
}

// Products of 3 x 100 with a fixed discount of -10 give the ratio 290/300. Each item is rounded to
// 96.67, a discount of -3.33, which leaves -0.01; the first item takes it and ends at 96.66, so
// the items add up to 290.
void VypocetFaktury::rozpocitejSlevy()
{
    SawnSaleTotals &v = m_doklad.vypoc;
    const TFakturaHlavicka &h = m_doklad.VetaHlavicka;
    v.ZadSlev_proc = h.sleva_p;
    v.ZadSlev_skontro = h.skontro;
    v.ZadSlev_czk = h.slevaCZK;
    for (const SawnSaleItem &radek : m_doklad.MD_Polozky) {
        if (radek.druh == QLatin1String("S")) {
            v.kubiky += radek.kubiky;
            v.vyrobky += radek.kc_nakup;
        } else if (radek.druh == QLatin1String("V")) {
            v.vykony += radek.kc_nakup;
        }
    }
    // The percentages are both taken from the product total before discounts, so neither depends
    // on the other. Services (kind "V") are not part of that base.
    v.VypSlev_czk = v.ZadSlev_czk;
    v.VypSlev_skontro = roundedAmount(v.vyrobky, v.ZadSlev_skontro, 100);
    v.VypSlev_proc = roundedAmount(v.vyrobky, v.ZadSlev_proc, 100);
    const Money slevy = v.VypSlev_czk + v.VypSlev_skontro + v.VypSlev_proc;
    // The coefficient as the exact ratio of the two amounts.
    const long double citatel = static_cast<long double>((v.vyrobky + slevy).raw());
    const long double jmenovatel = static_cast<long double>(v.vyrobky.raw());
    // Without products koef keeps the 0 set in proved, and there is no division by zero.
    if (!v.vyrobky.isZero())
        v.koef = citatel / jmenovatel;
    v.rozdil = slevy;
    for (SawnSaleItem &radek : m_doklad.MD_Polozky) {
        radek.poSleve = radek.kc_nakup;
        radek.sleva = Money();
        if (radek.druh != QLatin1String("S"))
            continue;
        radek.poSleve = v.vyrobky.isZero() ? Money() : roundedAmount(radek.kc_nakup, citatel, jmenovatel);
        radek.sleva = radek.poSleve - radek.kc_nakup;
        v.rozdil -= radek.sleva;
    }
    for (SawnSaleItem &radek : m_doklad.MD_Polozky) {
        // Runs for the first item only, as the remainder is cleared at once. It does not look at
        // the kind, so a fixed discount on an invoice without products lands whole on the first
        // item.
        if (!v.rozdil.isZero()) {
            radek.sleva = (radek.sleva + v.rozdil).rounded(DesetinyCastky);
            radek.poSleve = radek.kc_nakup + radek.sleva;
            v.rozdil = Money();
        }
        // Added after the remainder is placed, so the bases of the rates contain it.
        sazba(radek.DPH).zaklad += radek.poSleve;
    }
    v.celkembd = v.vyrobky + v.vykony + slevy;
    v.celkem = v.celkembd;
}

// VAT per rate is the binding figure and the items are fitted to it. Two items of 10.02 at 21 %
// have 2.10 each, while their base of 20.04 has 4.21; the missing 0.01 goes to the first item of
// that rate. When cena_s_dph is off, every VAT amount is zero.
void VypocetFaktury::spoctiDph()
{
    const bool sDph = m_doklad.VetaHlavicka.cena_s_dph;
    for (SawnVatRate &s : m_doklad.suma) {
        s.dan = sDph ? vatOfBase(s.zaklad, s.DPH) : Money();
        s.rozdil = s.dan;
        m_doklad.vypoc.celkem += s.dan;
    }
    for (SawnSaleItem &radek : m_doklad.MD_Polozky) {
        radek.dan = sDph ? vatOfBase(radek.poSleve, radek.DPH) : Money();
        // The rate is already in the list, since rozpocitejSlevy entered one for each item.
        sazba(radek.DPH).rozdil -= radek.dan;
    }
    for (const SawnVatRate &s : m_doklad.suma) {
        if (s.rozdil.isZero())
            continue;
        const auto prvni = std::find_if(m_doklad.MD_Polozky.begin(), m_doklad.MD_Polozky.end(),
                                        [&s](const SawnSaleItem &r) { return r.DPH == s.DPH; });
        if (prvni != m_doklad.MD_Polozky.end())
            prvni->dan += s.rozdil;
    }
}

// Without VAT the total is just rounded to the decimals of an amount; the rounding mode applies
// only to an invoice with VAT.
void VypocetFaktury::zaokrouhli(const QString &zaokrouhleni)
{
    SawnSaleTotals &v = m_doklad.vypoc;
    v.kc_zaokrouhlene = v.celkem.rounded(DesetinyCastky);
    if (m_doklad.VetaHlavicka.cena_s_dph) {
        const Money t = roundedTotal(zaokrouhleni, v.celkem);
        const Money d = t - v.celkem;
        auto &suma = m_doklad.suma;
        if (!d.isZero() && !suma.empty()) {
            // The non-zero rate with the largest VAT takes the difference;
            // without one the first rate, which takes nothing at 0 %.
            SawnVatRate *vybrana = nullptr;
            for (SawnVatRate &s : suma)
                if (s.DPH != 0 && s.dan != Money() &&
                    (!vybrana || std::llabs(s.dan.raw()) > std::llabs(vybrana->dan.raw())))
                    vybrana = &s;
            if (!vybrana)
                vybrana = &suma.front();
            if (vybrana->DPH != 0) {
                // The rate's new gross amount is split again into VAT and base, so that they still
                // match the rate. With base 100.33 and VAT 21.07 at 21 %, a total rounded from
                // 121.40 to 121.00 gives VAT 21.00 and base 100.00.
                const Money g = d + vybrana->zaklad + vybrana->dan;
                const auto dph = static_cast<long double>(vybrana->DPH);
                vybrana->dan = roundedAmount(g, dph, dph + 100);
                vybrana->zaklad = g - vybrana->dan;
            }
        }
        // With t at zero the total keeps the plain rounding from above.
        if (!t.isZero()) {
            v.kc_zaokrouhlene = t;
            Money zaklady;
            for (const SawnVatRate &s : suma)
                zaklady += s.zaklad;
            // Measures the change of the bases, not of the whole total: in the example 100.00 -
            // 100.33 = -0.33.
            v.zaokrouhleni = zaklady - v.celkembd;
        }
    }
    v.zaokrouhleni = v.zaokrouhleni.rounded(4);
}

// The entered percentages and the fixed discount go back unchanged, so running proved again starts
// from the same input. The amount to pay adds puvkc and subtracts the advance in zaloha.
void VypocetFaktury::zapisHlavicku()
{
    const SawnSaleTotals &v = m_doklad.vypoc;
    TFakturaHlavicka &h = m_doklad.VetaHlavicka;
    h.kc_celk = v.celkembd;
    h.kc_zaokr = v.kc_zaokrouhlene;
    h.kc_kplaceni = v.kc_zaokrouhlene + h.puvkc - h.zaloha;
    h.zaokr = v.zaokrouhleni;
    h.sleva_p = v.ZadSlev_proc;
    if (m_slevy == SlevyHlavicky::Oddelene) {
        h.sleva_kc = v.VypSlev_proc;
        h.slevaCZK = v.VypSlev_czk;
    } else {
        // Here the fixed discount is merged into sleva_kc, and slevaCZK keeps what was entered.
        h.sleva_kc = v.VypSlev_czk + v.VypSlev_proc;
    }
    h.skontro = v.ZadSlev_skontro;
    h.skontro_kc = v.VypSlev_skontro;
}

// A zero amount adds no row. Otherwise the text is made to agree with the sign: "Přirážka za
// dopravu" with -50 becomes "Sleva za dopravu". Only the first occurrence is exchanged, and texts
// with neither word stay as they are.
void VypocetFaktury::radekSlevy(QChar druh, Money castka, double procento)
{
    if (castka.isZero())
        return;
    const bool zaporna = castka < Money();
    QString popis = zaporna ? QStringLiteral("Sleva") : QStringLiteral("Přirážka");
    if (druh == u'S')
        popis = QStringLiteral("Skontro ") + KratkeCisloSTeckou(procento) + QStringLiteral(" %");
    else if (druh == u'P' && !m_doklad.Nslev.proc.isEmpty())
        popis = m_doklad.Nslev.proc;
    else if (druh == u'C' && !m_doklad.Nslev.czk.isEmpty())
        popis = m_doklad.Nslev.czk;
    const QString z = zaporna ? QStringLiteral("Přirážka") : QStringLiteral("Sleva");
    const QString na = zaporna ? QStringLiteral("Sleva") : QStringLiteral("Přirážka");
    const qsizetype kde = popis.indexOf(z);
    if (kde >= 0)
        popis.replace(kde, z.size(), na);
    m_doklad.MD_Rekap.push_back(radekRekapitulace(popis, castkaText(castka)));
}

void VypocetFaktury::sestavRekapitulaci()
{
    const SawnSaleTotals &v = m_doklad.vypoc;
    auto &rekap = m_doklad.MD_Rekap;
    // A transfer gets a single row with volume and amount, with no discounts and no VAT.
    if (m_doklad.prevod()) {
        rekap.push_back(radekRekapitulace(QStringLiteral("Celkem výdejka"),
                                          QStringLiteral("Kubíky:") + CisloText(v.kubiky, 3), {},
                                          QStringLiteral("Kč: ") + castkaText(v.celkembd)));
        return;
    }
    // The product total is left out when it equals the total without VAT, as it would show the
    // same amount twice.
    if (v.vyrobky != v.celkembd)
        rekap.push_back(radekRekapitulace(QStringLiteral("Celkem výrobky"), castkaText(v.vyrobky)));
    if (!v.vykony.isZero())
        rekap.push_back(radekRekapitulace(QStringLiteral("Celkem výkony"), castkaText(v.vykony)));
    radekSlevy(u'P', v.VypSlev_proc, v.ZadSlev_proc);
    radekSlevy(u'S', v.VypSlev_skontro, v.ZadSlev_skontro);
    radekSlevy(u'C', v.VypSlev_czk, 0);
    rekap.push_back(radekRekapitulace(QStringLiteral("Celkem bez DPH"), {}, {}, castkaText(v.celkembd)));
    // An empty row sets the VAT rates apart from the totals.
    rekap.push_back(radekRekapitulace({}));
    for (const SawnVatRate &s : m_doklad.suma)
        rekap.push_back(radekRekapitulace(QStringLiteral("Základ daně ") + CisloText(s.DPH, 1) + QStringLiteral(" %"),
                                          castkaText(s.zaklad), QStringLiteral("Daň"), castkaText(s.dan)));
    rekap.push_back(radekRekapitulace({}));
    // The heading follows the change of the bases kept in zaokrouhleni, not a comparison of the
    // final amounts.
    rekap.push_back(radekRekapitulace(v.zaokrouhleni.isZero() ? QStringLiteral("Faktura celkem")
                                                              : QStringLiteral("Faktura celkem po zokrouhlení"),
                                      {}, {}, castkaText(v.kc_zaokrouhlene)));
}
