/*
 * Turns the item rows of a sale document into printable invoice lines in stages: rows are priced
 * and given derived texts, sorted, walked once by Sestaveni, and corrected for rounding. The sort
 * must follow the derivation and precede the walk, because the walk compares a row just with the
 * one before it. Items and display rows are tied by the line number in Spoj, which the correction
 * uses to find an item. The document is changed in place, and a later build does not price again
 * the rows that have a price.
 */
#include "sawmill/logic/SawnSaleLines.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/Vyhledavani.h"
#include "sawmill/logic/NahradaVyrobku.h"

#include <algorithm>

namespace
{
const QString DruhSkladovy = QStringLiteral("S");
const QString DruhVykonu = QStringLiteral("V");

void ocenRadek(SawnSaleItem &radek, const SawnSaleDocument &doklad)
{
    // A zero price leaves kc_nakup as it was, so an unpriced row keeps its value; its zero cena
    // makes the next build try again.
    const auto nastavCenu = [&radek](Money cena) {
        radek.cena = cena;
        if (!cena.isZero())
            radek.kc_nakup = cena.timesRounded(radek.kubiky, DesetinyCastky);
    };
    if (doklad.druh_vydeje == QLatin1String("7")) {
        // The substitution starts from cvyrPuv, not cvyr, so repeated pricing does not substitute
        // a code that is already a substitute.
        radek.cvyr = NahradaVyrobku(radek.cvyrPuv, doklad.VetaHlavicka.pohyb);
        Money cena = PoleCenikuReal(radek.cvyr, QStringLiteral("KC_NAKUP"), true);
        if (cena.isZero())
            cena = PoleCenikuReal(radek.cvyr, QStringLiteral("KC_VYROB"), true);
        nastavCenu(cena);
    }
    if (!doklad.prevod())
        nastavCenu(radek.Kc_Prodej.isZero() ? PoleCenikuReal(radek.cvyr, QStringLiteral("KC_PRODEJ"), true)
                                            : radek.Kc_Prodej);
}

void upravRadek(SawnSaleItem &radek, const SawnSaleDocument &doklad)
{
    const QString tlo = KratkeCisloSTeckou(radek.rozmtlo);
    const QString sir = KratkeCisloSTeckou(radek.rozmsir);
    const QString del = CisloText(radek.rozmdel, 2);
    if (radek.cena.isZero())
        ocenRadek(radek, doklad);
    // RozmAB is the pair shared by a line, RozmC the dimension that varies between cells. Side
    // timber 24 mm thick, 120 mm wide and 4 m long pairs thickness with length and varies by
    // width, 120 / 10 = 12; other rows vary by length.
    if (radek.BOS == QLatin1String("B")) {
        radek.RozmAB = tlo + QStringLiteral(" x ") + del;
        radek.RozmC = KratkeCisloSTeckou(radek.rozmsir / 10);
    } else {
        radek.RozmAB = tlo + QStringLiteral(" x ") + sir;
        radek.RozmC = del;
    }
    radek.BalikT = doklad.scitatBaliky ? 0 : radek.balik;
    radek.Spoj = 0;
}

int porovnejBezVelikosti(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// Puts equal keys next to each other, as Sestaveni needs. Dimensions are compared as text, so
// their order need not be numeric.
bool predchazi(const SawnSaleItem &a, const SawnSaleItem &b)
{
    if (const int c = porovnejBezVelikosti(a.druh, b.druh))
        return c < 0;
    if (a.BalikT != b.BalikT)
        return a.BalikT < b.BalikT;
    if (a.drevina != b.drevina)
        return a.drevina < b.drevina;
    if (const int c = porovnejBezVelikosti(a.cvyr, b.cvyr))
        return c < 0;
    if (const int c = porovnejBezVelikosti(a.RozmAB, b.RozmAB))
        return c < 0;
    return porovnejBezVelikosti(a.RozmC, b.RozmC) < 0;
}

// The grouping key of a pieces cell (Tsoucty without the pieces).
struct KlicBunky {
    QString rozmAB, rozmC, cvyr, balik;
};

// Walks the sorted rows and writes the display rows.
class Sestaveni
{
public:
    explicit Sestaveni(SawnSaleDocument &doklad) : m_doklad(doklad) {}

    void proved()
    {
        novyRadek(true);
        bool predchozi = false;
        for (SawnSaleItem &polozka : m_doklad.MD_Polozky) {
            const KlicBunky klic{polozka.RozmAB, polozka.RozmC, polozka.cvyr,
                            polozka.BalikT == 0 ? QString() : QString::number(polozka.BalikT)};
            // A key change is handled before the new row is added, while m_klic and the sums still
            // describe the rows before it. A different RozmC alone ends just the pieces cell; the
            // other parts of the key end the line.
            if (predchozi) {
                if (klic.rozmAB != m_klic.rozmAB || klic.cvyr != m_klic.cvyr || klic.balik != m_klic.balik) {
                    zavriBunku(true);
                    dokonci(true);
                    novyRadek(true);
                } else if (klic.rozmC != m_klic.rozmC) {
                    zavriBunku(false);
                }
            }
            predchozi = true;
            m_klic = klic;
            m_bunka += polozka.kusy;
            m_kusy += polozka.kusy;
            m_kubiky += polozka.kubiky;
            m_castka += polozka.kc_nakup;
            // Price and VAT are overwritten, not summed, so the line takes those of its last row.
            m_cena = polozka.cena;
            m_dph = polozka.DPH;
            SawnSaleLine &radek = m_doklad.MD_Radky.back();
            radek.bos = polozka.BOS;
            radek.Druh = polozka.druh;
            radek.drevina = QString::number(polozka.drevina);
            radek.jakost = QString::number(polozka.jakost);
            radek.cvyr = polozka.cvyr;
            radek.nvyr = polozka.nvyr;
            polozka.Spoj = m_n;
        }
        zavriBunku(true);
        dokonci(true);
    }

private:
    void novyRadek(bool prvniRadekLinky)
    {
        m_doklad.MD_Radky.emplace_back();
        m_prvni = prvniRadekLinky;
    }

    // Writes the collected pieces into the next of three cells. Four values of RozmC in one line
    // fill the first display row and put one cell into a second, opened with m_prvni false.
    void zavriBunku(bool konecLinky)
    {
        ++m_bunky;
        SawnSaleLine &radek = m_doklad.MD_Radky.back();
        radek.rozmAB = m_klic.rozmAB;
        radek.cvyr = m_klic.cvyr;
        if (!m_klic.balik.isEmpty())
            radek.balik = QStringLiteral("Balik ") + m_klic.balik;
        const QString text = m_bunka == 0
                                 ? QString()
                                 : KratkeCisloSTeckou(m_bunka) + QStringLiteral(" / ") + m_klic.rozmC;
        (m_bunky == 1 ? radek.kusy1 : m_bunky == 2 ? radek.kusy2 : radek.kusy3) = text;
        m_bunka = 0;
        if (m_bunky > 2) {
            dokonci(konecLinky);
            if (!konecLinky)
                novyRadek(false);
        }
    }

    void dokonci(bool konecLinky)
    {
        // If the third cell also ended the line, zavriBunku has already finished it; this return
        // keeps the second call from proved from numbering the line twice.
        if (m_bunky == 0)
            return;
        SawnSaleLine &radek = m_doklad.MD_Radky.back();
        const bool vykon = radek.Druh == DruhVykonu;
        radek.Spoj = m_n;
        if (radek.nvyr.isEmpty() && m_prvni) {
            radek.nvyr = ZkracenyNazev(PoleCenikuText(radek.cvyr, QStringLiteral("NVYR"), true));
            if (radek.Druh == DruhSkladovy)
                radek.nvyr = radek.cvyr.left(6) + QStringLiteral("   ") + radek.nvyr;
        }
        if (!m_prvni || vykon) {
            radek.bos.clear();
            radek.drevina.clear();
            radek.jakost.clear();
            radek.rozmAB.clear();
            radek.balik.clear();
        }
        if (!m_prvni)
            radek.nvyr.clear();
        if (konecLinky) {
            const double objem = static_cast<double>(RoundTo(m_kubiky, DesetinyMnozstvi));
            radek.kusyRad = m_kusy;
            radek.kubiky = objem;
            radek.kc = m_castka.rounded(DesetinyCastky);
            // With a price, the amount comes from the unrounded volume. Without one, the rows' sum
            // stands and the price is the average, such as 500 / 0.25 = 2000. A zero volume takes
            // the first branch, which avoids the division.
            if (!m_cena.isZero() || m_kubiky == 0) {
                radek.cena = m_cena;
                radek.kc = m_cena.timesRounded(m_kubiky, DesetinyCastky);
            } else {
                radek.cena = (m_castka / m_kubiky).rounded(DesetinyCastky);
            }
            radek.DPH = m_dph != 0 ? m_dph : PoleCenikuReal(radek.cvyr, QStringLiteral("DPH"), true).toDouble();
            radek.SpojSum = m_n;
            if (vykon) {
                radek.kusyRad = objem;
                radek.kubiky = 0;
            }
            // If amounts have two decimals, two rows of 0.333 m3 at 10.01 hold 3.33 each, 6.66
            // together, while the line gives 0.666 * 10.01 = 6.67; the 0.01 is left for
            // RozpustRozdily.
            radek.SumRozdil = (radek.kc - m_castka).rounded(DesetinyCastky);
            ++m_n;
            m_kusy = 0;
            m_kubiky = 0;
            m_castka = Money();
            m_cena = Money();
            m_dph = 0;
        }
        m_bunky = 0;
    }

    SawnSaleDocument &m_doklad;
    KlicBunky m_klic;
    int m_n = 1;
    int m_bunky = 0;
    bool m_prvni = true;
    double m_bunka = 0;
    double m_kusy = 0;
    double m_kubiky = 0;
    Money m_castka;
    Money m_cena;
    double m_dph = 0;
};

// Each line's difference between its amount and its rows' amounts goes to
// its first row, so that the rows add up to the line.
void RozpustRozdily(SawnSaleDocument &doklad)
{
    for (const SawnSaleLine &radek : doklad.MD_Radky) {
        if (radek.SumRozdil.isZero())
            continue;
        const auto prvni = std::find_if(doklad.MD_Polozky.begin(), doklad.MD_Polozky.end(),
                                        [&radek](const SawnSaleItem &p) { return p.Spoj == radek.Spoj; });
        if (prvni != doklad.MD_Polozky.end())
            prvni->kc_nakup += radek.SumRozdil;
    }
}
} // namespace

QString ZkracenyNazev(const QString &nazev)
{
    // "Prkno    II" becomes "Prkno" with its four blanks; a name without such a run is returned
    // whole.
    const qsizetype mezery = nazev.indexOf(QStringLiteral("    "));
    return mezery < 0 ? nazev : nazev.left(mezery + 4);
}

void SestavRadky(SawnSaleDocument &doklad)
{
    if (!doklad.MD_Polozky.empty())
        doklad.sklad_akt = QString::number(doklad.MD_Polozky.front().stredisko);
    for (SawnSaleItem &radek : doklad.MD_Polozky)
        upravRadek(radek, doklad);
    // Cleared even when there are no items, so lines of an earlier build do not remain. The walk
    // must be skipped then, as it would write a blank line.
    doklad.MD_Radky.clear();
    if (doklad.MD_Polozky.empty())
        return;
    // Stable, so equal rows keep their order and with it the choice of the row that receives a
    // rounding difference.
    std::stable_sort(doklad.MD_Polozky.begin(), doklad.MD_Polozky.end(), predchazi);
    Sestaveni(doklad).proved();
    RozpustRozdily(doklad);
}
