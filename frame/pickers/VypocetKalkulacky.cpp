/*
 * Converts a quantity between units, choosing the formula by the pair of unit codes.
 * nastavJednotky comes first, because it stores the pair, empties the values and opens the inputs;
 * nastav then fills them and vypocti derives O, K and the result. All writes of computed values
 * pass through nastav, so later steps work with rounded numbers, as the fields show them. text and
 * cislo translate between these numbers and what is displayed or typed.
 */
#include "frame/pickers/VypocetKalkulacky.h"

#include "core/Cisla.h"
#include "core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace
{
using Par = std::pair<const char *, const char *>;

// The comparison is exact, so a unit written "M2" matches no pair.
bool jePar(const QString &zCeho, const QString &naCo, const Par &par)
{
    return zCeho == QLatin1String(par.first) && naCo == QLatin1String(par.second);
}

bool vSeznamu(const QString &zCeho, const QString &naCo, std::initializer_list<Par> pary)
{
    return std::any_of(pary.begin(), pary.end(), [&](const Par &par) { return jePar(zCeho, naCo, par); });
}

bool zDph(const QString &zCeho)
{
    return zCeho == QStringLiteral("dph");
}

// Pairs whose inputs are D, Š and P (pieces by area).
bool skupinaPlocha(const QString &z, const QString &na)
{
    return vSeznamu(z, na, {{"m2", "ks"}, {"ks", "m2"}});
}

// Pairs whose inputs are D, Š, T and P (pieces by volume).
bool skupinaObjem(const QString &z, const QString &na)
{
    return vSeznamu(z, na, {{"m3", "ks"}, {"ks", "m3"}, {"m3", "m2"}, {"m2", "m3"}});
}

// Pairs converted by a coefficient whose calculator opens on P.
bool koeficientOdP(const QString &z, const QString &na)
{
    return zDph(z) || vSeznamu(z, na,
                               {{"bm", "ks"},
                                {"kg", "bal"},
                                {"ks", "bal"},
                                {"m2", "bal"},
                                {"m2", "role"},
                                {"bal", "m2"},
                                {"role", "m2"},
                                {"role", "ks"},
                                {"bm", "role"}});
}

// Pairs whose inputs are P and K (by coefficient).
bool skupinaKoeficient(const QString &z, const QString &na)
{
    return koeficientOdP(z, na) || vSeznamu(z, na, {{"ks", "role"}, {"bal", "ks"}, {"role", "role"}});
}

constexpr long double NejvetsiOdpad = 100.0L;
} // namespace

// The result is kept here to three places like D, S, O and P, but vypocti rounds it to two before
// storing it.
int VypocetKalkulacky::desetiny(PoleKalkulacky pole)
{
    switch (pole) {
    case PoleKalkulacky::T:
    case PoleKalkulacky::Odpad:
        return 2;
    case PoleKalkulacky::K:
        return 5;
    default:
        return 3;
    }
}

QString VypocetKalkulacky::text(long double hodnota, int pocetDesetin)
{
    // Rounded before the test for zero, so 0.0004 with three decimals gives an empty text, not
    // "0,000".
    const long double zaokrouhleno = RoundTo(hodnota, pocetDesetin);
    if (zaokrouhleno == 0.0L)
        return {};
    // 1.5 with three decimals becomes 1500 units. The second rounding matters because the cast
    // cuts off the fraction, and a product a hair below a whole number would lose a unit.
    const long double jednotky = RoundTo(zaokrouhleno * std::pow(10.0L, pocetDesetin), 0);
    return CisloTextZJednotek(static_cast<qint64>(jednotky), pocetDesetin, false);
}

long double VypocetKalkulacky::cislo(const QString &text)
{
    return CzechNumberText::readDecimal(text, 9).value_or(0.0);
}

FokusKalkulacky VypocetKalkulacky::pocatecniFokus(const QString &zCeho, const QString &naCo)
{
    // A missing unit has to be filled in first, the target before the source; only a complete pair
    // leads to a number field.
    if (naCo.isEmpty())
        return FokusKalkulacky::NaCo;
    if (zCeho.isEmpty())
        return FokusKalkulacky::ZCeho;
    if (koeficientOdP(zCeho, naCo))
        return FokusKalkulacky::P;
    return FokusKalkulacky::D;
}

void VypocetKalkulacky::nastavJednotky(const QString &zCeho, const QString &naCo)
{
    m_zCeho = zCeho;
    m_naCo = naCo;
    // Values and permissions of the former pair are dropped together, so no input survives into a
    // formula where its field may be closed.
    m_hodnoty.fill(0.0L);
    m_upravitelne.fill(false);
    auto povol = [this](std::initializer_list<PoleKalkulacky> pole) {
        for (PoleKalkulacky p : pole)
            m_upravitelne[static_cast<size_t>(p)] = true;
    };
    using enum PoleKalkulacky;
    if (skupinaPlocha(zCeho, naCo))
        povol({D, S, P});
    if (skupinaObjem(zCeho, naCo))
        povol({D, S, T, P});
    if (skupinaKoeficient(zCeho, naCo))
        povol({P, K});
    povol({Odpad});
}

void VypocetKalkulacky::nastav(PoleKalkulacky p, long double hodnota)
{
    // A waste of 120 is stored as 100.
    if (p == PoleKalkulacky::Odpad)
        hodnota = std::min(hodnota, NejvetsiOdpad);
    pole(p) = RoundTo(hodnota, desetiny(p));
}

long double VypocetKalkulacky::hodnota(PoleKalkulacky p) const
{
    // The enumerator's value is the index, so a field added to PoleKalkulacky needs both arrays
    // enlarged.
    return m_hodnoty[static_cast<size_t>(p)];
}

bool VypocetKalkulacky::upravitelne(PoleKalkulacky p) const
{
    return m_upravitelne[static_cast<size_t>(p)];
}

bool VypocetKalkulacky::je(const char *zCeho, const char *naCo) const
{
    return jePar(m_zCeho, m_naCo, {zCeho, naCo});
}

bool VypocetKalkulacky::jeJednaZ(std::initializer_list<Par> pary) const
{
    return vSeznamu(m_zCeho, m_naCo, pary);
}

// The pairs tested below do not overlap, so at most one formula applies in a run; the waste is
// added after it.
void VypocetKalkulacky::vypocti()
{
    using enum PoleKalkulacky;
    auto h = [this](PoleKalkulacky p) { return hodnota(p); };
    const auto plocha = [&] { return h(D) * h(S); };
    // The division by 100 takes T in centimetres with D and S in metres: 2 by 0.5 by 10 gives 0.1
    // cubic metres.
    const auto objem = [&] { return h(D) * h(S) * h(T) / 100.0L; };

    if (je("m2", "ks") || je("m3", "ks")) {
        // K takes O after its rounding to three places: 1.25 by 0.333 is 0.41625, but 0.416 is
        // used. A product that rounds to 0 leaves the result at 0 instead of dividing by it. With
        // K 0.5, a P of 10 gives 20 pieces.
        nastav(O, je("m2", "ks") ? plocha() : objem());
        nastav(K, h(O));
        nastav(Vysledek, 0);
        if (h(K) != 0)
            nastav(Vysledek, h(P) / h(K));
    }
    if (je("ks", "m2") || je("ks", "m3")) {
        // The opposite direction: 20 pieces of 0.5 give 10.
        nastav(O, je("ks", "m2") ? plocha() : objem());
        nastav(K, h(O));
        nastav(Vysledek, h(P) * h(K));
    }
    if (je("m3", "m2")) {
        // P divided by the volume of a piece gives the pieces, and these times its area give the
        // square metres: 3 / 0.1 * 1 = 30.
        nastav(O, objem());
        nastav(K, plocha());
        nastav(Vysledek, 0);
        if (h(K) != 0 && h(O) != 0)
            nastav(Vysledek, h(P) / h(O) * h(K));
    }
    if (je("m2", "m3")) {
        nastav(O, objem());
        nastav(K, h(O));
        nastav(Vysledek, 0);
        if (h(P) != 0)
            nastav(Vysledek, h(K) * h(P));
    }
    if (jeJednaZ({{"bm", "ks"},
                  {"kg", "bal"},
                  {"ks", "bal"},
                  {"ks", "role"},
                  {"m2", "bal"},
                  {"m2", "role"},
                  {"bm", "role"}})) {
        // Cleared first, so an empty K does not leave the previous result standing. Here K is the
        // amount in one target unit: 45 with K 4 gives 11.25.
        nastav(Vysledek, 0);
        if (h(K) != 0)
            nastav(Vysledek, h(P) / h(K));
    }
    // K is the content of one source unit, so 3 packs of 4 give 12.
    if (jeJednaZ({{"bal", "m2"}, {"role", "m2"}, {"bal", "ks"}, {"role", "role"}, {"role", "ks"}}))
        nastav(Vysledek, h(P) * h(K));
    // With K the VAT share of a price including VAT, the price without VAT.
    if (zDph(m_zCeho))
        nastav(Vysledek, h(P) - RoundTo(h(P) * h(K), 2));
    // Waste is a surcharge on the finished result, hence last: 20 with 10 percent gives 22.
    nastav(Vysledek, RoundTo(h(Vysledek) + h(Vysledek) / 100.0L * h(Odpad), 2));
}
