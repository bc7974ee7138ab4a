/*
 * Folds the lines of a bundle into a compact tally and packs it as a printable report.
 * SestavVymernici turns each line into a thickness, two labels and a cell value and feeds them in
 * order to SkladaniVymernice, which keeps one open cell and one open row and closes them when a
 * value changes. Only neighbouring lines are merged, so the order of the input shapes the result.
 * OpisVymernice puts the finished rows into a table and chooses the headings by the same test on
 * bos.
 */
#include "sawmill/logic/BundleTally.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/Parametry.h"
#include "sawmill/logic/SawnTimberLineRules.h"
#include "services/Meny.h"

namespace
{
// The line that is being counted into the open cell.
struct SoucetBunky {
    // Zero means that no cell is open; zavriBunku returns to that state by resetting the whole
    // struct.
    double tlo = 0;
    QString a;
    QString b;
    QString c;
    double kusy = 0;
};

class SkladaniVymernice
{
public:
    void pridej(double tlo, const QString &a, const QString &b, const QString &c, const TRec_RPohyby &radek)
    {
        if (m_p.tlo != 0) {
            // A new thickness or label ends the cell and the row; a new cell value ends only the
            // cell. Labels are compared as formatted text, so values that print alike count as
            // equal.
            if (tlo != m_p.tlo || a != m_p.a || b != m_p.b) {
                zavriBunku();
                zavriRadek();
            } else if (c != m_p.c) {
                zavriBunku();
            }
        }
        m_p.tlo = tlo;
        m_p.a = a;
        m_p.b = b;
        m_p.c = c;
        m_p.kusy += radek.kusy;
        // Added after any closing above, so the volume and value of this line count towards the
        // row it lands in.
        m_kubiky += radek.kubiky;
        m_kc += radek.kc_nakup;
    }

    std::vector<RadekVymernice> konec()
    {
        if (m_p.tlo != 0)
            zavriBunku();
        zavriRadek();
        return std::move(m_radky);
    }

private:
    void zavriBunku()
    {
        m_radek.tlo = m_p.tlo;
        m_radek.SLA = m_p.a;
        m_radek.SLB = m_p.b;
        m_radek.SL[m_n] = m_p.c + QStringLiteral(" / ") + CzechNumberText::writeDecimal(m_p.kusy, 3);
        ++m_n;
        m_p = {};
        // SL has four places, so the row closes with its fourth cell and a fifth value under the
        // same labels starts another row.
        if (m_n > 3)
            zavriRadek();
    }
    void zavriRadek()
    {
        // Without this test a change of label that closes a fourth cell would add an empty row, as
        // pridej then closes the row a second time.
        if (m_n > 0) {
            m_radek.kubiky = static_cast<double>(RoundTo(m_kubiky, DesetinyMnozstvi));
            m_radek.kcNakup = m_kc;
            m_radky.push_back(m_radek);
        }
        m_radek = {};
        m_kubiky = 0;
        m_kc = {};
        m_n = 0;
    }

    std::vector<RadekVymernice> m_radky;
    RadekVymernice m_radek;
    SoucetBunky m_p;
    int m_n = 0;
    long double m_kubiky = 0;
    Money m_kc;
};
} // namespace

std::vector<RadekVymernice> SestavVymernici(const std::vector<TRec_RPohyby> &radky, const QString &bos)
{
    SkladaniVymernice vymernice;
    const bool bok = SirkaVCentimetrech(bos);
    for (const TRec_RPohyby &r : radky) {
        const QString jakost = QString::number(r.jakost);
        const QString delka = CisloText(r.rozmdel, 2);
        if (bok)
            vymernice.pridej(r.rozmtlo, jakost, delka, CisloText(ZadanaSirka(bos, r.rozmsir), 1), r);
        else
            vymernice.pridej(r.rozmtlo, CzechNumberText::writeDecimal(r.rozmsir, 2), jakost, delka, r);
    }
    return vymernice.konec();
}

std::optional<VystupSestavy> OpisVymernice(const std::vector<TRec_RPohyby> &radky, const QString &bos,
                                           const ZahlaviVymernice &zahlavi)
{
    if (radky.empty())
        return std::nullopt;
    // Columns and the values appended below match by position; SL1 to SL4 are the array places 0
    // to 3.
    ReportTable tabulka({QStringLiteral("tlo"), QStringLiteral("SLA"), QStringLiteral("SLB"),
                         QStringLiteral("SL1"), QStringLiteral("SL2"), QStringLiteral("SL3"),
                         QStringLiteral("SL4"), QStringLiteral("Kubiky"), QStringLiteral("Kc_Nakup")});
    for (const RadekVymernice &r : SestavVymernici(radky, bos))
        tabulka.appendRow({r.tlo, r.SLA, r.SLB, r.SL[0], r.SL[1], r.SL[2], r.SL[3], r.kubiky,
                           QVariant::fromValue(r.kcNakup)});

    const bool bok = SirkaVCentimetrech(bos);
    VystupSestavy vystup;
    vystup.JmSest = SestavaVymernice;
    vystup.NazSest = QStringLiteral("Opis výměrnice");
    vystup.mena = ZnackaAktualniMeny();
    vystup.parametry = {
        {QStringLiteral("Firma"), QStringLiteral("VELOR     IČO ") + HodnotaParametru(QStringLiteral("ICO")) +
                                      QStringLiteral("      ") + HodnotaParametru(QStringLiteral("NAZEV1"))},
        {QStringLiteral("balik"), zahlavi.balik},
        {QStringLiteral("drevina"), zahlavi.drevina},
        {QStringLiteral("druh"), zahlavi.druh},
        {QStringLiteral("vyrobek"), zahlavi.vyrobek},
        {QStringLiteral("nvyr"), zahlavi.nvyr},
        {QStringLiteral("pohyb"), zahlavi.pohyb},
        {QStringLiteral("stredisko"), zahlavi.stredisko},
        {QStringLiteral("thl_1"), bok ? QStringLiteral("Jakost") : QStringLiteral("Šířka")},
        {QStringLiteral("thl_2"), bok ? QStringLiteral("Délka") : QStringLiteral("Jakost")},
        {QStringLiteral("thl_3"), bok ? QStringLiteral("Šířka / kusy") : QStringLiteral("Délka / kusy")},
        {QStringLiteral("ts_1"), bok ? QStringLiteral("S1 Jakost") : QStringLiteral("S1 Šířka")},
        {QStringLiteral("ts_2"), QStringLiteral("S2 Tloušťka")},
    };
    vystup.tabulky.insert(QStringLiteral("Ds_STP05"), tabulka);
    return vystup;
}
