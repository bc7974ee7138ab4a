/*
 * Turns a log invoice into the named tables and text parameters of its print, either from stored
 * print lines or from a sale still being entered. Both ways rebuild the item table and add up the
 * quantity, then pass the lines that are not items to dokonci. That step builds the shared invoice
 * data, puts the item table into it, drops parameters with nothing to show and adds the discounts.
 * The quantity total and the line count are members because the discounts are worked out from
 * them, so the item loop must be finished before dokonci runs.
 */
#include "sawmill/logic/LogInvoicePrintData.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/Vyhledavani.h"
#include "sawmill/logic/LogLineText.h"
#include "sawmill/logic/SawmillInvoicePrint.h"

namespace
{
// Values are matched to these columns by position alone, so a column added or moved here needs the
// same change in RadekKulatiny::hodnoty().
const QStringList SloupcePolozekKulatiny = {
    QStringLiteral("typ"),    QStringLiteral("poradi"),  QStringLiteral("oznaceni"), QStringLiteral("nazev"),
    QStringLiteral("mnozstvi"), QStringLiteral("cena"),  QStringLiteral("dphproc"),  QStringLiteral("dphkc"),
    QStringLiteral("celkem"), QStringLiteral("spoj"),    QStringLiteral("drevina"),  QStringLiteral("jakost"),
    QStringLiteral("kusy"),   QStringLiteral("druhkul"), QStringLiteral("prumer"),   QStringLiteral("delka")};

// Zero becomes an empty QVariant, so the cell holds no value instead of a printed 0.
QVariant nenuloveKulatiny(double hodnota)
{
    return hodnota == 0 ? QVariant() : QVariant(hodnota);
}
QVariant nenuloveKulatiny(Money hodnota)
{
    return hodnota.isZero() ? QVariant() : QVariant::fromValue(hodnota);
}

// The name of the species in code list 21; none for code 0.
QString nazevDrevinyKulatiny(int kod)
{
    return kod == 0 ? QString() : HodnotaCiselniku(21, QString::number(kod), QString(), true).trimmed();
}

// Collects one item line by name before it is flattened. A QVariant left unset stays an empty
// cell, which is how a service line goes without the log columns.
struct RadekKulatiny {
    int poradi = 0;
    QString oznaceni, nazev;
    QVariant mnozstvi, cena, dphproc, celkem;
    int spoj = 0;
    QString drevina;
    QVariant jakost, kusy, druhkul, prumer, delka;

    QVariantList hodnoty() const
    {
        // The empty value in eighth place is dphkc, which log lines leave blank; it has to stay so
        // that celkem and everything after it keep their columns.
        return {QStringLiteral("POL"), poradi, oznaceni, nazev, mnozstvi, cena, dphproc, QVariant(), celkem,
                spoj, drevina, jakost, kusy, druhkul, prumer, delka};
    }
};

// The parameters the log invoice does not have.
const QStringList ParametryBezKulatiny = {QStringLiteral("D_Drcs_text"), QStringLiteral("D_Drcs_obsah"),
                                          QStringLiteral("P_Drcs_text"), QStringLiteral("P_Drcs_obsah")};
} // namespace

bool LogInvoicePrintData::zUlozenehoDokladu(int dodlist)
{
    // The lines are read before anything is reset, so a false result leaves the data of an earlier
    // call as it was.
    const std::vector<TDataFaktPolozky> radky = UlozeneRadkyTisku(dodlist);
    if (radky.empty())
        return false;
    TFakturaHlavicka hlavicka;
    hlavicka.Nacti(dodlist);
    zUlozenehoDokladu(hlavicka, radky);
    return true;
}

void LogInvoicePrintData::zUlozenehoDokladu(const TFakturaHlavicka &hlavicka,
                                            const std::vector<TDataFaktPolozky> &radky)
{
    // The object can be filled more than once. Without this reset a second call would append to
    // the old items and double the quantity the percent discount is based on.
    m_polozky = ReportTable(SloupcePolozekKulatiny);
    m_texSlev = TNazvySlev();
    m_celkMnoz = 0;
    m_spojRad = 0;
    std::vector<TDataFaktPolozky> ostatni;
    // PolozkyTisku is called once, before the first pass. It yields the item lines, while the
    // discount captions and the remaining lines are handed over through m_texSlev and ostatni for
    // dokonci.
    for (const TDataFaktPolozky &r : PolozkyTisku(radky, m_texSlev, ostatni)) {
        RadekKulatiny p;
        p.poradi = r.poradi;
        p.oznaceni = r.oznaceni;
        p.mnozstvi = nenuloveKulatiny(r.mnozstvi);
        // A line with uctovani "V" is printed with its quantity but stays out of the total.
        if (r.uctovani != QLatin1String("V"))
            m_celkMnoz += r.mnozstvi;
        if (r.kusy != 0)
            p.kusy = KratkeCisloSTeckou(r.kusy);
        p.cena = nenuloveKulatiny(r.cena);
        p.dphproc = nenuloveKulatiny(r.dphproc);
        p.celkem = nenuloveKulatiny(r.celkem);
        p.nazev = r.nazev;
        // Only "S" lines have the log columns packed into their name by ZabalRadekKulatiny. Any
        // other name is printed as stored, because cutting it by position would garble it.
        if (r.uctovani == QLatin1String("S")) {
            const LogLineColumns sloupce = RozbalRadekKulatiny(r.nazev);
            p.drevina = nazevDrevinyKulatiny(sloupce.drevina);
            p.jakost = sloupce.jakost;
            p.prumer = sloupce.prumer;
            p.delka = sloupce.delka;
            p.nazev = sloupce.nazev;
        }
        // Lines are numbered 1, 2, 3 in print order, and the last number reached is passed on to
        // the discount table.
        p.spoj = ++m_spojRad;
        m_polozky.appendRow(p.hodnoty());
    }
    dokonci(hlavicka, std::move(ostatni));
}

void LogInvoicePrintData::zeZadani(const TFakturaHlavicka &hlavicka, const std::vector<LogSaleRow> &radky,
                                   const TNazvySlev &texSlev)
{
    m_polozky = ReportTable(SloupcePolozekKulatiny);
    m_texSlev = texSlev;
    m_celkMnoz = 0;
    for (const LogSaleRow &r : radky) {
        RadekKulatiny p;
        p.oznaceni = r.cvyr;
        p.nazev = r.nvyr;
        p.mnozstvi = nenuloveKulatiny(r.kubiky);
        p.cena = nenuloveKulatiny(r.cena);
        p.dphproc = nenuloveKulatiny(r.dph_saz);
        p.celkem = nenuloveKulatiny(r.kc_prodej);
        p.prumer = nenuloveKulatiny(r.prumer);
        p.delka = nenuloveKulatiny(r.delka);
        p.drevina = nazevDrevinyKulatiny(r.drevina);
        // Grade 0 leaves the cell empty.
        if (r.jakost != 0)
            p.jakost = r.jakost;
        p.kusy = KratkeCisloSTeckou(r.kusy);
        p.druhkul = r.druhkul;
        m_celkMnoz += r.kubiky;
        m_polozky.appendRow(p.hodnoty());
    }
    // The row count serves as the line count that the stored way builds up in its loop: four rows
    // give 4.
    m_spojRad = static_cast<int>(radky.size());
    std::vector<TDataFaktPolozky> texty;
    // There are no stored text lines to pass on here, so they are made from the header.
    TDataFaktPolozky::PripravTexty(hlavicka, 0, texty);
    dokonci(hlavicka, std::move(texty));
}

void LogInvoicePrintData::dokonci(const TFakturaHlavicka &h, std::vector<TDataFaktPolozky> ostatni)
{
    // This assigns the whole of m_data, so the item table and every removal of a parameter must
    // come after it.
    m_data = SpolecnaDataFaktury(h, std::move(ostatni),
                                 {TabulkaRekapitulace, TabulkaZaloh, TabulkaPoznamek, TabulkaDopravy});
    m_data.tables.insert(TabulkaPolozek, m_polozky);
    for (const QString &jmeno : ParametryBezKulatiny)
        m_data.parameters.remove(jmeno);
    // Left to the layout's defaults when there is nothing to show.
    if (h.puvkc.isZero()) {
        m_data.parameters.remove(QStringLiteral("puvKcText"));
        m_data.parameters.remove(QStringLiteral("puvKc"));
    }
    if (m_data.parameters.value(QStringLiteral("objednavka")).isEmpty())
        m_data.parameters.remove(QStringLiteral("objednavka"));
    if (h.storno_dokladu == 0)
        m_data.parameters.remove(QStringLiteral("puv_dokl"));

    // The money discount first, then the percent discount with its quantity.
    QVariant mnozstvi;
    // The percent discount shows the share of the quantity it stands for, to three decimals: 5 %
    // of 12.345 is 0.61725, shown as 0.617. With no percentage the cell stays empty.
    if (h.sleva_p != 0)
        mnozstvi = static_cast<double>(RoundTo(static_cast<long double>(h.sleva_p) / 100 * m_celkMnoz, 3));
    // The sign of each discount chooses its caption, and zero counts with the positive ones.
    const std::vector<RadekSlevyTisku> slevy = {
        {PopisSlevyTisku(h.slevaCZK >= Money(), m_texSlev.czk), QVariant(), h.slevaCZK},
        {PopisSlevyTisku(h.sleva_p >= 0, m_texSlev.proc), mnozstvi, h.sleva_kc}};
    m_data.tables.insert(TabulkaSlev, TabulkaSlevFaktury(slevy, h, m_texSlev, m_spojRad));
    DokonciDataFaktury(m_data, h, m_celkMnoz);
}
