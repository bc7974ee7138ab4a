/*
 * Builds the tables and parameters of the sawn-timber invoice from stored print lines or from a
 * sale being entered. Both routes fill m_polozky and add up m_celkMnoz row by row, then call
 * spolecnaData and last dokonci. spolecnaData replaces m_data as a whole, so discounts and totals
 * must be added after it or they would be lost. m_spojRad carries the line numbering from the
 * items on to the discount rows.
 */
#include "sawmill/logic/SawnInvoicePrintData.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/Vyhledavani.h"
#include "sawmill/logic/SawmillInvoicePrint.h"
#include "sawmill/logic/SawnLineText.h"

#include <algorithm>

namespace
{
const QStringList SloupcePolozekReziva = {
    QStringLiteral("typ"),     QStringLiteral("poradi"), QStringLiteral("oznaceni"), QStringLiteral("nazev"),
    QStringLiteral("mnozstvi"), QStringLiteral("cena"),  QStringLiteral("dphproc"),  QStringLiteral("dphkc"),
    QStringLiteral("celkem"),  QStringLiteral("spoj"),   QStringLiteral("BOS"),      QStringLiteral("drevina"),
    QStringLiteral("rozmAB"),  QStringLiteral("jakost"), QStringLiteral("balik"),    QStringLiteral("kusy1"),
    QStringLiteral("kusy2"),   QStringLiteral("kusy3"),  QStringLiteral("kusyrad")};
// Lines with this UCTOVANI keep their name as plain text, have no sawn-timber columns and don't
// count in the total quantity.
const QString UctovaniVykonu = QStringLiteral("V");

// A zero becomes a null value, so the cell stays empty instead of showing 0.
QVariant nenuloveReziva(double hodnota)
{
    return hodnota == 0 ? QVariant() : QVariant(hodnota);
}
QVariant nenuloveReziva(Money hodnota)
{
    return hodnota.isZero() ? QVariant() : QVariant::fromValue(hodnota);
}

// The name of the species in code list 21.
QString nazevDreviny(const QString &kod)
{
    // A blank code skips the lookup and gives an empty name.
    const QString k = kod.trimmed();
    return k.isEmpty() ? QString() : HodnotaCiselniku(21, k, QString(), true).trimmed();
}

// One row of the item table, gathered by field name so that both routes can fill it in their own
// order; fields left unset stay null or empty.
struct RadekPolozky {
    QString typ = QStringLiteral("POL");
    int poradi = 0;
    QString oznaceni, nazev;
    QVariant mnozstvi, cena, dphproc, dphkc, celkem;
    int spoj = 0;
    QString bos;
    SawnLineColumns sloupce;
    QVariant jakost;
    QVariant kusyrad;

    // The order must match SloupcePolozekReziva, since the table takes the values by position. The
    // species is turned from its code into its name here.
    QVariantList hodnoty() const
    {
        return {typ,  poradi,         oznaceni,         nazev,           mnozstvi,        cena,
                dphproc, dphkc,       celkem,           spoj,            bos,             nazevDreviny(sloupce.drevina),
                sloupce.rozmAB, jakost, sloupce.balik, sloupce.kusy1,   sloupce.kusy2,   sloupce.kusy3,
                kusyrad};
    }
};
} // namespace

bool SawnInvoicePrintData::zUlozenehoDokladu(int dodlist)
{
    // Read before the header, so a note without lines returns with the members untouched.
    std::vector<TDataFaktPolozky> radky = UlozeneRadkyTisku(dodlist);
    if (radky.empty())
        return false;
    TFakturaHlavicka hlavicka;
    hlavicka.Nacti(dodlist);
    zUlozenehoDokladu(hlavicka, std::move(radky));
    return true;
}

void SawnInvoicePrintData::zUlozenehoDokladu(const TFakturaHlavicka &hlavicka, std::vector<TDataFaktPolozky> radky)
{
    // Order matters beyond the look of the print, because a continuation line takes its number
    // from the line before it. The stable sort keeps lines of equal PORADI as they were given.
    std::stable_sort(radky.begin(), radky.end(),
                     [](const TDataFaktPolozky &a, const TDataFaktPolozky &b) { return a.poradi < b.poradi; });
    // Everything summed or counted is reset, so the same object can prepare another note.
    m_polozky = ReportTable(SloupcePolozekReziva);
    m_texSlev = TNazvySlev();
    m_celkMnoz = 0;
    m_spojRad = 0;
    std::vector<TDataFaktPolozky> ostatni;
    for (const TDataFaktPolozky &r : PolozkyTisku(radky, m_texSlev, ostatni)) {
        RadekPolozky p;
        p.poradi = r.poradi;
        p.oznaceni = r.oznaceni;
        p.mnozstvi = nenuloveReziva(r.mnozstvi);
        p.kusyrad = nenuloveReziva(r.kusy);
        p.cena = nenuloveReziva(r.cena);
        p.dphproc = nenuloveReziva(r.dphproc);
        p.celkem = nenuloveReziva(r.celkem);
        if (r.uctovani == UctovaniVykonu) {
            p.nazev = r.nazev;
            ++m_spojRad;
        } else {
            m_celkMnoz += r.mnozstvi;
            // The stored name holds the sawn-timber columns packed into one text, which is split
            // here into the separate cells.
            p.sloupce = RozbalRadekReziva(r.nazev);
            p.bos = p.sloupce.bos;
            p.nazev = p.sloupce.nazev;
            p.jakost = TextNaCele(p.sloupce.jakost);
            // A blank BOS continues the line above.
            if (p.bos != QLatin1String(" "))
                ++m_spojRad;
        }
        // Lines with BOS "B", " " and "S" get 1, 1 and 2, so the continuation is grouped with the
        // line it belongs to.
        p.spoj = m_spojRad;
        m_polozky.appendRow(p.hodnoty());
    }
    // The item table is copied into m_data in this call, so its rows must be complete by now.
    spolecnaData(hlavicka, std::move(ostatni));
    dokonci(hlavicka);
}

void SawnInvoicePrintData::zeZadani(const TFakturaHlavicka &hlavicka, const std::vector<SawnSaleLine> &radky,
                                    const TNazvySlev &texSlev)
{
    m_polozky = ReportTable(SloupcePolozekReziva);
    m_texSlev = texSlev;
    m_celkMnoz = 0;
    for (const SawnSaleLine &r : radky) {
        RadekPolozky p;
        // The entered rows bring their own grouping number, so nothing is counted in this loop.
        p.spoj = r.Spoj;
        p.oznaceni = r.cvyr;
        p.nazev = r.nvyr;
        p.mnozstvi = nenuloveReziva(r.kubiky);
        p.cena = nenuloveReziva(r.cena);
        p.dphproc = nenuloveReziva(r.DPH);
        p.celkem = nenuloveReziva(r.kc);
        p.kusyrad = nenuloveReziva(r.kusyRad);
        p.bos = r.bos;
        p.sloupce = {r.bos, r.drevina, r.rozmAB, r.jakost, r.balik, r.kusy1, r.kusy2, r.kusy3, r.nvyr};
        // A grade that comes down to "0" leaves the cell null.
        if (OcistiCislo(r.jakost) != QLatin1String("0"))
            p.jakost = TextNaCele(r.jakost);
        m_celkMnoz += r.kubiky;
        m_polozky.appendRow(p.hodnoty());
    }
    // The discount rows are numbered on from the count of rows: after three rows the first
    // discount gets 4.
    m_spojRad = static_cast<int>(radky.size());
    std::vector<TDataFaktPolozky> texty;
    // There are no stored lines to take the notes, advances and transport from, so they are
    // prepared from the header.
    TDataFaktPolozky::PripravTexty(hlavicka, 0, texty);
    spolecnaData(hlavicka, std::move(texty));
    dokonci(hlavicka);
}

void SawnInvoicePrintData::spolecnaData(const TFakturaHlavicka &hlavicka, std::vector<TDataFaktPolozky> ostatni)
{
    m_data = SpolecnaDataFaktury(hlavicka, std::move(ostatni),
                                 {TabulkaRekapitulace, TabulkaZaloh, TabulkaPoznamek, TabulkaDopravy});
    m_data.tables.insert(TabulkaPolozek, m_polozky);
}

void SawnInvoicePrintData::pridejSlevy(const TFakturaHlavicka &h)
{
    // The money and percent discounts are one row, under the money
    // discount's caption when it has one.
    QString popis = PopisSlevyTisku(h.sleva_kc >= Money(), m_texSlev.proc);
    if (!m_texSlev.czk.isEmpty())
        popis = m_texSlev.czk;
    QVariant mnozstvi;
    // The quantity is the percentage of the undiscounted total to three decimals: 5 percent of
    // 12.4 gives 0.62. Without a percentage it stays null and the cell is empty.
    if (h.sleva_p != 0)
        mnozstvi = static_cast<double>(RoundTo(static_cast<long double>(h.sleva_p) / 100 * m_celkMnoz, 3));
    // The row depends on sleva_kc: when that is 0 it is left out, even if a quantity was worked
    // out. m_spojRad goes in by reference and moves on with the rows kept.
    m_data.tables.insert(TabulkaSlev, TabulkaSlevFaktury({{popis, mnozstvi, h.sleva_kc}}, h, m_texSlev, m_spojRad));
}

void SawnInvoicePrintData::dokonci(const TFakturaHlavicka &h)
{
    pridejSlevy(h);
    // m_celkMnoz is still the total before the percent discount, which DokonciDataFaktury applies
    // to its own copy.
    DokonciDataFaktury(m_data, h, m_celkMnoz);
}
