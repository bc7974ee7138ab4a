#include "sawmill/logic/SawnInvoicePrintData.h"

#include "core/Cisla.h"
#include "core/NumberMask.h"
#include "core/Rounding.h"
#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "invoicing/logic/InvoicePrintData.h"
#include "sawmill/logic/SawnLineText.h"
#include "services/stock/VsechnyRadky.h"

#include <QSqlRecord>
#include <algorithm>

namespace
{
const QStringList SloupcePolozekReziva = {
    QStringLiteral("typ"),     QStringLiteral("poradi"), QStringLiteral("oznaceni"), QStringLiteral("nazev"),
    QStringLiteral("mnozstvi"), QStringLiteral("cena"),  QStringLiteral("dphproc"),  QStringLiteral("dphkc"),
    QStringLiteral("celkem"),  QStringLiteral("spoj"),   QStringLiteral("BOS"),      QStringLiteral("drevina"),
    QStringLiteral("rozmAB"),  QStringLiteral("jakost"), QStringLiteral("balik"),    QStringLiteral("kusy1"),
    QStringLiteral("kusy2"),   QStringLiteral("kusy3"),  QStringLiteral("kusyrad")};
const QStringList SloupceSlevReziva = {QStringLiteral("typ"),      QStringLiteral("poradi"),
                                       QStringLiteral("nazev"),    QStringLiteral("mnozstvi"),
                                       QStringLiteral("celkem"),   QStringLiteral("spoj")};
const QString UctovaniVykonu = QStringLiteral("V");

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
    const QString k = kod.trimmed();
    return k.isEmpty() ? QString() : HodnotaCiselniku(21, k, QString(), true).trimmed();
}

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
    std::vector<TDataFaktPolozky> radky;
    for (const QSqlRecord &zaznam :
         VsechnyRadky(TQZ_F_DATA::instance().Connection(),
                      QStringLiteral("select * from ") + Tab_faktpolozky +
                          QStringLiteral(" where dodlist = ? order by poradi, id"),
                      {dodlist}))
        radky.emplace_back().NactiPole(zaznam);
    if (radky.empty())
        return false;
    TFakturaHlavicka hlavicka;
    hlavicka.Nacti(dodlist);
    zUlozenehoDokladu(hlavicka, std::move(radky));
    return true;
}

void SawnInvoicePrintData::zUlozenehoDokladu(const TFakturaHlavicka &hlavicka, std::vector<TDataFaktPolozky> radky)
{
    std::stable_sort(radky.begin(), radky.end(),
                     [](const TDataFaktPolozky &a, const TDataFaktPolozky &b) { return a.poradi < b.poradi; });
    m_polozky = ReportTable(SloupcePolozekReziva);
    m_texSlev = TNazvySlev();
    m_celkMnoz = 0;
    m_spojRad = 0;
    std::vector<TDataFaktPolozky> ostatni;
    for (const TDataFaktPolozky &r : radky) {
        if (r.typ == QLatin1String("TXT")) {
            if (r.oznaceni == QLatin1String("NazSlevaP"))
                m_texSlev.proc = r.nazev;
            else if (r.oznaceni == QLatin1String("NazSlevaS"))
                m_texSlev.skontro = r.nazev;
            else if (r.oznaceni == QLatin1String("NazSlevaC"))
                m_texSlev.czk = r.nazev;
            continue;
        }
        if (r.typ != QLatin1String("POL")) {
            ostatni.push_back(r);
            continue;
        }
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
            p.sloupce = RozbalRadekReziva(r.nazev);
            p.bos = p.sloupce.bos;
            p.nazev = p.sloupce.nazev;
            p.jakost = TextNaCele(p.sloupce.jakost);
            // A blank BOS continues the line above.
            if (p.bos != QLatin1String(" "))
                ++m_spojRad;
        }
        p.spoj = m_spojRad;
        m_polozky.appendRow(p.hodnoty());
    }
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
        if (OcistiCislo(r.jakost) != QLatin1String("0"))
            p.jakost = TextNaCele(r.jakost);
        m_celkMnoz += r.kubiky;
        m_polozky.appendRow(p.hodnoty());
    }
    m_spojRad = static_cast<int>(radky.size());
    std::vector<TDataFaktPolozky> texty;
    TDataFaktPolozky::PripravTexty(hlavicka, 0, texty);
    spolecnaData(hlavicka, std::move(texty));
    dokonci(hlavicka);
}

void SawnInvoicePrintData::spolecnaData(const TFakturaHlavicka &hlavicka, std::vector<TDataFaktPolozky> ostatni)
{
    InvoicePrintData faktura;
    faktura.zUlozenehoDokladu(hlavicka, std::move(ostatni));
    m_data = ReportData();
    m_data.parameters = faktura.data().parameters;
    m_data.tables.insert(TabulkaPolozek, m_polozky);
    m_data.tables.insert(TabulkaRekapitulace, faktura.tabulka(InvoicePrintData::TabulkaRekapitulace));
    m_data.tables.insert(TabulkaZaloh, faktura.tabulka(InvoicePrintData::TabulkaZaloh));
    m_data.tables.insert(TabulkaPoznamek, faktura.tabulka(InvoicePrintData::TabulkaPoznamek));
    m_data.tables.insert(TabulkaDopravy, faktura.tabulka(InvoicePrintData::TabulkaDopravy));
}

void SawnInvoicePrintData::pridejSlevy(const TFakturaHlavicka &h)
{
    ReportTable slevy(SloupceSlevReziva);
    const auto radek = [&](const QString &nazev, const QVariant &mnozstvi, Money castka) {
        if (castka.isZero())
            return;
        slevy.appendRow({QStringLiteral("POL"), 999, nazev, mnozstvi, QVariant::fromValue(castka), ++m_spojRad});
    };
    QString popis = h.sleva_kc >= Money() ? QStringLiteral("Přirážka ") : QStringLiteral("Sleva");
    if (!m_texSlev.proc.isEmpty())
        popis = m_texSlev.proc;
    if (!m_texSlev.czk.isEmpty())
        popis = m_texSlev.czk;
    QVariant mnozstvi;
    if (h.sleva_p != 0)
        mnozstvi = static_cast<double>(RoundTo(static_cast<long double>(h.sleva_p) / 100 * m_celkMnoz, 3));
    radek(popis, mnozstvi, h.sleva_kc);
    const QString skontro = m_texSlev.skontro.isEmpty() ? QStringLiteral("Skontro") : m_texSlev.skontro;
    radek(skontro + u' ' + NumberMask::format(static_cast<long double>(h.skontro), QStringLiteral("#0.00")) +
              QStringLiteral(" %"),
          QVariant(), h.skontro_kc);
    if (slevy.rowCount() == 0)
        slevy.appendRow({QString(), QVariant(), QString(), QVariant(), QVariant(), QVariant()});
    m_data.tables.insert(TabulkaSlev, slevy);
}

void SawnInvoicePrintData::dokonci(const TFakturaHlavicka &h)
{
    pridejSlevy(h);
    if (h.sleva_p != 0)
        m_celkMnoz += m_celkMnoz * h.sleva_p / 100;
    m_data.parameters.insert(QStringLiteral("CelKcBez"), NumberMask::format(h.kc_celk, QStringLiteral("### ### ##0.00")));
    m_data.parameters.insert(QStringLiteral("CelMnoz"),
                             NumberMask::format(static_cast<long double>(m_celkMnoz), QStringLiteral("### ##0.000")));
}
