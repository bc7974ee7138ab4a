/*
 * Computes an invoice in memory from its header and lines: discounts, VAT recap, rounding and the
 * header's amounts. computeInvoice works on copies of its input and first lets discountLines
 * spread the discounts over the base lines and gather one recap row per rate. The rows are then
 * sorted, given their VAT and rounded, and only after that are the header sums built from them, so
 * these already include the rounding. Amounts of discounts are negative until the final SLEVA of a
 * line, which is positive.
 */
#include "invoicing/logic/InvoiceComputation.h"

#include "core/Rounding.h"
#include "core/NumberMask.h"
#include "output/RecapText.h"
#include "services/DocumentPlaceholders.h"

#include <algorithm>

namespace
{
const QString MaskaCastky = QStringLiteral("### ### ##0.00");
const QString MaskaProcenta = QStringLiteral("##0.00");

QString castka(Money hodnota)
{
    return NumberMask::format(hodnota, MaskaCastky);
}

// Lines of rate 0 take part in no discount; their value goes into the recap as it stands.
bool isRated(const TFakturaPolozka &polozka)
{
    return polozka.DPH != 0;
}

// Finds or adds the sums of a rate. The reference leads into the vector and holds only until a new
// rate is added, so use it before the next call that may add one.
faktura_celkem &accumulator(std::vector<faktura_celkem> &suma, double dan)
{
    const auto it =
        std::find_if(suma.begin(), suma.end(), [dan](const faktura_celkem &s) { return s.dan == dan; });
    if (it != suma.end())
        return *it;
    faktura_celkem nova;
    nova.dan = dan;
    suma.push_back(nova);
    return suma.back();
}

// The coefficient (f + f / 100 × percentage) / f of a discount over the base f.
long double coefficient(Money zaklad, long double procento)
{
    const auto f = static_cast<long double>(zaklad.raw());
    if (f == 0 || procento == 0)
        return 1;
    return (f + (f / 100) * procento) / f;
}

// Lines may arrive with values from an earlier computation. Those of rate 0 get no discounts
// later, so they depend on these zeros.
void clearComputed(TFakturaPolozka &p)
{
    p.SLEVA_P = p.POSLEVE_P = p.SLEVA_C = p.POSLEVE_C = Money();
    p.SLEVA_S = p.POSLEVE_S = p.SLEVA = p.POSLEVE = Money();
}

// The discounts of the lines and the rate rows of the recap.
void discountLines(InvoiceResult &v, std::vector<RecapRow> &sazby)
{
    rekapitulace &rekap = v.rekap;
    for (const TFakturaPolozka &p : v.polozky) {
        if (!isRated(p))
            continue;
        faktura_celkem &s = accumulator(v.suma, p.DPH);
        if (isBaseLine(p))
            s.celk_kc += p.CENA_CELK;
        else if (p.DRUH == QLatin1String("K"))
            s.sleva_kc += p.CENA_CELK;
        else if (p.DRUH == QLatin1String("%"))
            s.sleva_proc += p.MNOZ;
    }
    for (faktura_celkem &s : v.suma) {
        const auto celk = static_cast<long double>(s.celk_kc.raw());
        const auto slevaKc = static_cast<long double>(s.sleva_kc.raw());
        // Amounts and percentages both count from the undiscounted base: 1000 with -50 and -10 %
        // gives (1000 - 50 - 100) / 1000 = 0.85.
        s.koef = celk == 0 ? 1 : (celk + slevaKc + (celk / 100) * s.sleva_proc) / celk;
    }

    Money f;
    for (TFakturaPolozka &p : v.polozky) {
        if (!isRated(p) || !isBaseLine(p))
            continue;
        faktura_celkem &s = accumulator(v.suma, p.DPH);
        // The rate's discount is spread over its lines by one coefficient, and SLEVA_P keeps what
        // the rounding really took off.
        p.POSLEVE_P = roundedAmount(p.CENA_CELK, s.koef);
        p.SLEVA_P = p.POSLEVE_P - p.CENA_CELK;
        s.kontrola += p.POSLEVE_P;
        f += p.POSLEVE_P;
    }

    // The header discount and the skonto both start from POSLEVE_P.
    const long double e = coefficient(f, rekap.proc_celkem);
    const long double d = coefficient(f, rekap.proc_skontro);
    for (TFakturaPolozka &p : v.polozky) {
        if (!isRated(p) || !isBaseLine(p))
            continue;
        p.POSLEVE_C = roundedAmount(p.POSLEVE_P, e);
        p.SLEVA_C = p.POSLEVE_C - p.POSLEVE_P;
        rekap.sleva_celkem += p.SLEVA_C;
        p.POSLEVE_S = roundedAmount(p.POSLEVE_P, d);
        p.SLEVA_S = p.POSLEVE_S - p.POSLEVE_P;
        rekap.sleva_skontro += p.SLEVA_S;
    }

    for (TFakturaPolozka &p : v.polozky) {
        if (!isBaseLine(p))
            continue;
        // Added up before CENA_CELK is rounded, so its finer decimals still count: 1000 - 150 - 85
        // - 17 = 748, and SLEVA becomes 252. Lines of rate 0 pass here too, with zero discounts.
        p.POSLEVE = p.CENA_CELK + p.SLEVA_P + p.SLEVA_C + p.SLEVA_S;
        p.CENA_CELK = p.CENA_CELK.rounded(DesetinyCastky);
        p.POSLEVE = p.POSLEVE.rounded(DesetinyCastky);
        p.SLEVA = p.CENA_CELK - p.POSLEVE;
        if (p.DRUH == QLatin1String("S"))
            rekap.vyrobky += p.POSLEVE;
        else if (p.DRUH == QLatin1String("V"))
            rekap.vykony += p.POSLEVE;
        // Discount lines get no recap share of their own, as the base lines already contain them.
        // Rates appear in the order of the lines and are sorted later.
        const auto radek =
            std::find_if(sazby.begin(), sazby.end(), [&p](const RecapRow &r) { return r.DPH == p.DPH; });
        if (radek != sazby.end()) {
            radek->CZK += p.POSLEVE;
        } else {
            RecapRow novy;
            novy.DPH = p.DPH;
            novy.CZK = p.POSLEVE;
            novy.TISK = QStringLiteral("X");
            sazby.push_back(novy);
        }
    }
}

// The total rounded by the parameter; the difference goes into the
// base and VAT of the highest rate, unless that rate is 0.
void roundTotal(const QString &zaokrouhleni, rekapitulace &rekap, std::vector<RecapRow> &sazby)
{
    // Needs the rows sorted by rate, as the last one takes the difference: 1210.40 rounded to
    // 1210.00 passes on -0.40. rekap.celkem itself is left alone, and the caller sums it again.
    putRoundingIntoLastRow(sazby, roundedTotal(zaokrouhleni, rekap.celkem) - rekap.celkem);
}

// TISK is left unset, which keeps these rows out of the booking's rate columns and VAT print
// lines.
RecapRow summaryRow(const QString &popis, const QString &sl2 = {}, const QString &sl4 = {})
{
    RecapRow r;
    r.SL1 = popis;
    r.SL2 = sl2;
    r.SL4 = sl4;
    return r;
}

// The transport texts, then the lines of the note.
std::vector<OtherLine> otherLines(const TFakturaHlavicka &h)
{
    // Empty transport texts are skipped, while an empty note line is kept as a blank one.
    // Numbering runs through both: after two transport lines the first note line is number 3.
    std::vector<OtherLine> radky;
    const std::pair<QString, QString> doprava[] = {
        {QStringLiteral("Doprava"), h.doprava},   {QStringLiteral("Určení"), h.urceni},
        {QStringLiteral("Vyskladnění"), h.vyskl}, {QStringLiteral("Vagon"), h.vagon},
        {QStringLiteral("Hmotnost"), h.hmotnost}, {QStringLiteral("Přívěs"), h.prives},
        {QStringLiteral("Balíky"), h.paket}};
    for (const auto &[oznaceni, nazev] : doprava) {
        if (nazev.isEmpty())
            continue;
        OtherLine r;
        r.typ = QStringLiteral("DOP");
        r.poradi = static_cast<int>(radky.size()) + 1;
        r.oznaceni = oznaceni;
        r.nazev = nazev;
        radky.push_back(r);
    }
    for (const QString &radek : h.pozn) {
        OtherLine r;
        r.typ = QStringLiteral("POZ");
        r.poradi = static_cast<int>(radky.size()) + 1;
        r.nazev = radek;
        radky.push_back(r);
    }
    return radky;
}
} // namespace

// The lines that carry value. An empty DRUH counts as well, though it adds to neither vyrobky nor
// vykony.
bool isBaseLine(const TFakturaPolozka &polozka)
{
    return polozka.DRUH.isEmpty() || polozka.DRUH == QLatin1String("S") || polozka.DRUH == QLatin1String("V");
}

InvoiceResult computeInvoice(const InvoiceInput &vstup)
{
    InvoiceResult v;
    v.hlavicka = vstup.hlavicka;
    v.polozky = vstup.polozky;
    TFakturaHlavicka &h = v.hlavicka;
    rekapitulace &rekap = v.rekap;

    // The header discount applies only to type "P", the skonto to every type.
    rekap.proc_celkem = h.typs == QLatin1String("P") ? h.sleva : 0;
    rekap.proc_skontro = h.skontro;
    std::vector<RecapRow> sazby;
    for (TFakturaPolozka &p : v.polozky)
        clearComputed(p);
    discountLines(v, sazby);

    // Ascending order puts the highest rate last, where roundTotal places the difference.
    std::stable_sort(sazby.begin(), sazby.end(),
                     [](const RecapRow &a, const RecapRow &b) { return a.DPH < b.DPH; });
    for (RecapRow &r : sazby) {
        // Without cena_s_dph the rows get no VAT and the total is not rounded.
        if (h.cena_s_dph)
            r.DAN = vatOfBase(r.CZK, r.DPH);
        rekap.celkem += r.CZK + r.DAN;
        rekap.celkembd += r.CZK;
    }
    if (h.cena_s_dph)
        roundTotal(vstup.zaokrouhleni, rekap, sazby);

    h.DPH1 = h.DPH2 = 0;
    h.kc_zakl0 = h.kc_zakl1 = h.kc_zakl2 = h.kc_DPH1 = h.kc_DPH2 = Money();
    // The earlier total served only to find the rounding; it is summed again from the corrected
    // rows.
    rekap.celkem = Money();
    if (h.p_nazev1.isEmpty()) {
        h.p_nazev1 = h.o_nazev1;
        h.p_nazev2 = h.o_nazev2;
        h.p_ulice = h.o_ulice;
        h.p_psc = h.o_psc;
        h.p_mesto = h.o_mesto;
    }
    for (RecapRow &r : sazby) {
        popisSazby(r);
        if (r.DPH != 0) {
            // All rates other than the basic one share the first pair of fields: with 12, 15 and a
            // basic rate of 21, kc_zakl1 holds the bases of 12 and 15, and DPH1 the last rate, 15.
            if (r.DPH != vstup.DphZakl) {
                h.DPH1 = r.DPH;
                h.kc_zakl1 += r.CZK;
                h.kc_DPH1 += r.DAN;
            } else {
                h.DPH2 = r.DPH;
                h.kc_zakl2 = r.CZK;
                h.kc_DPH2 = r.DAN;
            }
        } else {
            h.kc_zakl0 = r.CZK;
        }
        rekap.celkem += r.CZK + r.DAN;
        rekap.zaokrouhleni += r.CZK;
    }
    // Leaves the part of the rounding that fell on the bases: 1000.00 after it and 1000.33 before
    // give -0.33.
    rekap.zaokrouhleni -= rekap.celkembd;

    const auto procento = [](double p) {
        return NumberMask::format(static_cast<long double>(p), MaskaProcenta);
    };
    v.radkyRekapitulace = {
        summaryRow(QStringLiteral("Poskytnutá sleva ") + procento(rekap.proc_celkem) + QStringLiteral("%:"),
                   castka(rekap.sleva_celkem)),
        summaryRow(QStringLiteral("Sleva skontro ") + procento(rekap.proc_skontro) + QStringLiteral("%:"),
                   castka(rekap.sleva_skontro)),
        summaryRow({}), summaryRow(QStringLiteral("Celkem bez DPH :"), castka(rekap.celkembd)),
        summaryRow({})};
    v.radkyRekapitulace.insert(v.radkyRekapitulace.end(), sazby.begin(), sazby.end());
    v.radkyRekapitulace.push_back(summaryRow({}));
    v.radkyRekapitulace.push_back(summaryRow(QStringLiteral("Faktura celkem :"), {}, castka(rekap.celkem)));

    h.obdobi = vstup.obdobi;
    setHeaderBankTexts(h, vstup.banka);
    // kc_zaokr is the rounded total with VAT, whereas kc_celk is the sum of the bases before
    // rounding.
    h.kc_zaokr = rekap.celkem;
    h.kc_celk = rekap.celkembd;
    // A total of 1210 with puvkc 100 and an advance of 500 leaves 810 to pay.
    h.kc_kplaceni = rekap.celkem + h.puvkc - h.zaloha;
    h.zaokr = rekap.zaokrouhleni;
    h.sleva_p = rekap.proc_celkem;
    h.sleva_kc = rekap.sleva_celkem;
    h.skontro = rekap.proc_skontro;
    h.skontro_kc = rekap.sleva_skontro;
    h.varianta = QStringLiteral("0.0");
    h.datum = vstup.dnes;
    h.uziv = vstup.uzivatel;

    if (!h.puvkc.isZero())
        v.radkyRekapitulace.push_back(summaryRow(QStringLiteral("Závazek/pohledávka:"), {}, castka(h.puvkc)));
    v.radkyRekapitulace.push_back(summaryRow(QStringLiteral("K placení:"), {}, castka(h.kc_kplaceni)));
    v.ostatni = otherLines(h);
    return v;
}

// loadHeaderForCorrection finds the bank again by these stored texts, so a change of their form
// would affect that search.
void setHeaderBankTexts(TFakturaHlavicka &hlavicka, const TCiselnik07 &banka)
{
    hlavicka.d_nazban = banka.obsah;
    hlavicka.d_ucban = bankAccountText(banka);
    hlavicka.d_kodban = banka.banka;
}
