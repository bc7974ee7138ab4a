/*
 * Turns an invoice header and its lines into the tables and text parameters a print template
 * reads. Each preparation begins with vycisti, which stores the header and creates empty tables,
 * then distributes the lines by type and ends with spolecnyKrok, which flushes the collected
 * transport rows and derives the titles and totals. The two sources differ in where the recap
 * comes from: stored lines may carry their own, while an invoice being entered takes it from the
 * header. The helpers share m_hlavicka, m_data, the one-time recap label and the transport
 * counter, so they depend on that order.
 */
#include "invoicing/logic/InvoicePrintData.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "core/NumberMask.h"
#include "services/Meny.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>

namespace
{

const QString MaskaCastkyOpisu = QStringLiteral("### ### ##0.00");

// The columns of the tables, as the template reads them.
const QStringList SloupcePolozekOpisu = {
    QStringLiteral("typ"),    QStringLiteral("poradi"),   QStringLiteral("oznaceni"),
    QStringLiteral("nazev"),  QStringLiteral("MJ"),       QStringLiteral("mnozstvi"),
    QStringLiteral("cena"),   QStringLiteral("dphproc"),  QStringLiteral("dphkc"),
    QStringLiteral("celkem"), QStringLiteral("uctovani"), QStringLiteral("popis")};
// Rows are appended by position, so a change of order here must be repeated in pridejRekapitulaci.
// The sixth column is zaklad, where the other line tables have mnozstvi.
const QStringList SloupceRekapitulaceOpisu = {
    QStringLiteral("typ"),   QStringLiteral("poradi"), QStringLiteral("oznaceni"), QStringLiteral("nazev"),
    QStringLiteral("MJ"),    QStringLiteral("zaklad"), QStringLiteral("cena"),     QStringLiteral("dphproc"),
    QStringLiteral("dphkc"), QStringLiteral("celkem"), QStringLiteral("uctovani")};
const QStringList SloupceRadkuOpisu = {
    QStringLiteral("typ"),    QStringLiteral("poradi"),  QStringLiteral("oznaceni"),
    QStringLiteral("nazev"),  QStringLiteral("MJ"),      QStringLiteral("mnozstvi"),
    QStringLiteral("cena"),   QStringLiteral("dphproc"), QStringLiteral("dphkc"),
    QStringLiteral("celkem"), QStringLiteral("uctovani")};
const QStringList SloupceDopravyOpisu = {
    QStringLiteral("typ"),   QStringLiteral("poradi"), QStringLiteral("oznaceni"),
    QStringLiteral("naz1"),  QStringLiteral("text1"),  QStringLiteral("naz2"),
    QStringLiteral("text2"), QStringLiteral("naz3"),   QStringLiteral("text3")};

// A number or amount that prints only when it is not 0.
QVariant nenuloveOpisu(double hodnota)
{
    // A null QVariant leaves the cell empty, whereas a plain 0 would be a value to print.
    return hodnota == 0 ? QVariant() : QVariant(hodnota);
}
QVariant nenuloveOpisu(Money hodnota)
{
    return hodnota.isZero() ? QVariant() : QVariant::fromValue(hodnota);
}

// The marks around a delivery-note text and an item note print as blanks.
QString bezZnacekOpisu(QString nazev)
{
    // Each mark becomes one space, in either letter case: "A<D>B" gives "A B". The name is taken
    // by value, so the caller's row is not changed.
    static const QRegularExpression Znacky(QStringLiteral("<D>|<P>"),
                                           QRegularExpression::CaseInsensitiveOption);
    return nazev.replace(Znacky, QStringLiteral(" "));
}

QString castkaOpisu(Money hodnota)
{
    return NumberMask::format(hodnota, MaskaCastkyOpisu);
}

QString polePohybuOpisu(int pohyb, const QString &pole)
{
    return HodnotaCiselniku(9, QString::number(pohyb), pole, true).trimmed();
}

} // namespace

// Must run before any helper that adds rows: it replaces the data of an earlier preparation and
// resets the counter and the label the helpers rely on.
void InvoicePrintData::vycisti(const TFakturaHlavicka &hlavicka)
{
    m_hlavicka = hlavicka;
    m_data = ReportData();
    m_data.tables.insert(TabulkaPolozek, ReportTable(SloupcePolozekOpisu));
    m_data.tables.insert(TabulkaRekapitulace, ReportTable(SloupceRekapitulaceOpisu));
    m_data.tables.insert(TabulkaZaloh, ReportTable(SloupceRadkuOpisu));
    m_data.tables.insert(TabulkaPoznamek, ReportTable(SloupceRadkuOpisu));
    m_data.tables.insert(TabulkaDopravy, ReportTable(SloupceDopravyOpisu));
    // Only the first recap row shows this label, because pridejRekapitulaci clears it after use.
    m_textrek = QStringLiteral("Faktura:");
    m_pocitDop = 0;
    m_doprava.clear();
    // A blank currency in the header counts as CZK, and the sign is then looked up from the
    // resulting code.
    m_kodMeny = m_hlavicka.mena.trimmed().isEmpty() ? QStringLiteral("CZK") : m_hlavicka.mena.trimmed();
    m_znakMeny = ZnackaMeny(m_kodMeny);
}

bool InvoicePrintData::zUlozenehoDokladu(int dodlist)
{
    // The id as second key fixes the order of lines with equal poradi, and the stable sort in the
    // overload keeps it.
    QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                QStringLiteral("select * from ") + Tab_faktpolozky +
                                    QStringLiteral(" where dodlist = ? order by poradi, id"),
                                {dodlist});
    std::vector<TDataFaktPolozky> radky;
    while (dotaz.next()) {
        TDataFaktPolozky radek;
        radek.NactiPole(dotaz.record());
        radky.push_back(radek);
    }
    // Leaving before vycisti means that the result of an earlier preparation stays in the object
    // when false is returned.
    if (radky.empty())
        return false;
    TFakturaHlavicka hlavicka;
    hlavicka.Nacti(dodlist);
    zUlozenehoDokladu(hlavicka, std::move(radky));
    return true;
}

void InvoicePrintData::zUlozenehoDokladu(const TFakturaHlavicka &hlavicka,
                                         std::vector<TDataFaktPolozky> radky)
{
    vycisti(hlavicka);
    // The order matters beyond the item table: transport pairs are packed three to a row as they
    // come, and the first recap line gets the label.
    std::stable_sort(radky.begin(), radky.end(), [](const TDataFaktPolozky &a, const TDataFaktPolozky &b) {
        return a.poradi < b.poradi;
    });
    // Stored DPH lines take precedence over the header's amounts. Without this flag the recap
    // would be printed twice.
    bool rekapZPolozek = false;
    for (const TDataFaktPolozky &radek : radky) {
        if (radek.typ == QLatin1String("POL") || radek.typ == QLatin1String("ZAL") ||
            radek.typ == QLatin1String("POZ")) {
            kopirujRadek(radek);
        } else if (radek.typ == QLatin1String("DOP")) {
            pridejDopravu(radek.typ, radek.poradi, radek.oznaceni, radek.nazev);
        } else if (radek.typ == QLatin1String("DPH")) {
            rekapZPolozek = true;
            // At a zero rate the stored tax is ignored, so the row's total equals its base.
            if (radek.dphproc != 0)
                pridejRekapitulaci(radek.typ, radek.poradi, radek.cena, radek.dphproc, radek.dphkc);
            else
                pridejRekapitulaci(radek.typ, radek.poradi, radek.cena, 0, Money());
        }
    }
    pridejSlevy();
    if (!rekapZPolozek)
        rekapitulaceZHlavicky();
    spolecnyKrok();
}

// Takes the same path as the stored lines, but items are not sorted here: they print in the order
// of the vector.
void InvoicePrintData::zeZadani(const TFakturaHlavicka &hlavicka, const std::vector<TFakturaPolozka> &polozky,
                                const std::vector<OtherLine> &ostatni)
{
    vycisti(hlavicka);
    ReportTable &tabulka = m_data.tables[TabulkaPolozek];
    for (const TFakturaPolozka &p : polozky) {
        // The wording of a text item goes to the popis column and its nazev stays empty, as
        // kopirujRadek does for stored lines.
        const bool text = p.DRUH == QLatin1String("T");
        tabulka.appendRow({QStringLiteral("POL"), p.PORADI, p.CVYR, text ? QString() : p.NVYR, p.MJ,
                           nenuloveOpisu(p.MNOZ), nenuloveOpisu(p.CENA), nenuloveOpisu(p.DPH),
                           QVariant::fromValue(p.SLEVA), nenuloveOpisu(p.CENA_CELK), QString(),
                           text ? p.NVYR : QString()});
    }
    // Called right after the items so that the discount rows end the item table.
    pridejSlevy();
    for (const OtherLine &o : ostatni) {
        // Other lines that are neither notes nor advances are skipped; transport and recap come
        // from the header below.
        const bool poznamka = o.typ == QLatin1String("POZ");
        if (!poznamka && o.typ != QLatin1String("ZAL"))
            continue;
        m_data.tables[poznamka ? TabulkaPoznamek : TabulkaZaloh].appendRow(
            {o.typ, o.poradi, o.oznaceni, o.nazev, QString(), QVariant(), QVariant(), o.dphproc,
             QVariant::fromValue(o.dphkc), QVariant::fromValue(o.celkem), QString()});
    }
    // Every pair is offered, and pridejDopravu drops those without a value. With four of the six
    // filled, the first row holds three and the second row one.
    const TFakturaHlavicka &h = m_hlavicka;
    const std::pair<QString, QString> doprava[] = {
        {QStringLiteral("Doprava"), h.doprava},   {QStringLiteral("Určení"), h.urceni},
        {QStringLiteral("Vyskladnění"), h.vyskl}, {QStringLiteral("Vagon/Kamion"), h.vagon},
        {QStringLiteral("Přívěs"), h.prives},     {QStringLiteral("Hmotnost"), h.hmotnost}};
    for (const auto &[popisek, hodnota] : doprava)
        pridejDopravu(QStringLiteral("DOP"), 0, popisek, hodnota);
    rekapitulaceZHlavicky();
    spolecnyKrok();
}

// Expects only POL, ZAL or POZ rows, as its caller ensures; any type other than the first two
// would land among the notes.
void InvoicePrintData::kopirujRadek(const TDataFaktPolozky &r)
{
    // The text of a text item prints over the rest of the row.
    const bool text = r.typ == QLatin1String("POL") && r.uctovani == QLatin1String("T");
    const QString nazev = bezZnacekOpisu(r.nazev);
    const QVariantList spolecne = {r.typ,
                                   r.poradi,
                                   r.oznaceni,
                                   text ? QString() : nazev,
                                   r.mj,
                                   nenuloveOpisu(r.mnozstvi),
                                   nenuloveOpisu(r.cena),
                                   nenuloveOpisu(r.dphproc),
                                   nenuloveOpisu(r.dphkc),
                                   nenuloveOpisu(r.celkem),
                                   r.uctovani};
    // The item table has a twelfth column, popis, so only its rows get the extra value; the
    // advance and note tables end at uctovani.
    if (r.typ == QLatin1String("POL"))
        m_data.tables[TabulkaPolozek].appendRow(spolecne + QVariantList{text ? nazev : QString()});
    else
        m_data.tables[r.typ == QLatin1String("ZAL") ? TabulkaZaloh : TabulkaPoznamek].appendRow(spolecne);
}

// Three label/value pairs to a row; a pair with no value is left out.
void InvoicePrintData::pridejDopravu(const QString &typ, int poradi, const QString &popisek,
                                     const QString &hodnota)
{
    if (hodnota.isEmpty())
        return;
    // A new row starts at the first pair and after every third. It keeps the typ and poradi of the
    // pair that opened it.
    if (m_pocitDop == 0 || m_pocitDop == 3) {
        m_doprava.push_back(
            {typ, poradi, QString(), QString(), QString(), QString(), QString(), QString(), QString()});
        m_pocitDop = 0;
    }
    // Taken only after the push_back above, which may move the rows in memory.
    QVariantList &radek = m_doprava.back();
    // Labels go to columns 3, 5 and 7, values to 4, 6 and 8. The second pair (m_pocitDop 1) fills
    // 5 and 6, that is naz2 and text2.
    radek[3 + 2 * m_pocitDop] = popisek + u':';
    radek[4 + 2 * m_pocitDop] = hodnota;
    ++m_pocitDop;
}

// The total is computed here and not taken from the line: a base of 1000 with a tax of 210 gives
// 1210.
void InvoicePrintData::pridejRekapitulaci(const QString &typ, int poradi, Money zaklad, double sazba,
                                          Money dan)
{
    m_data.tables[TabulkaRekapitulace].appendRow(
        {typ, poradi, QString(), m_textrek, QString(), QVariant::fromValue(zaklad), QVariant(), sazba,
         QVariant::fromValue(dan), QVariant::fromValue(zaklad + dan), QString()});
    m_textrek.clear();
}

// Discounts print as extra item rows: the percentage stands in the quantity column with "%" as its
// unit, and the amount in celkem. A zero amount gives no row, even when a percentage is set. The
// number 999 is only a cell value; the place at the end comes from the order of the calls.
void InvoicePrintData::pridejSlevy()
{
    const auto sleva = [this](const QString &nazev, double procento, Money castka) {
        if (castka.isZero())
            return;
        m_data.tables[TabulkaPolozek].appendRow({QStringLiteral("POL"), 999, QString(), nazev,
                                                 QStringLiteral("%"), procento, QVariant::fromValue(Money()),
                                                 0.0, QVariant::fromValue(Money()),
                                                 QVariant::fromValue(castka), QString(), QString()});
    };
    sleva(QStringLiteral("Sleva"), m_hlavicka.sleva_p, m_hlavicka.sleva_kc);
    sleva(QStringLiteral("Skontro"), m_hlavicka.skontro, m_hlavicka.skontro_kc);
}

// Gives up to three rows: the base without tax, then the two rates of the header. A zero base
// leaves its row out, and the first row written gets the label, whichever base it is.
void InvoicePrintData::rekapitulaceZHlavicky()
{
    const TFakturaHlavicka &h = m_hlavicka;
    if (!h.kc_zakl0.isZero())
        pridejRekapitulaci(QString(), 0, h.kc_zakl0, 0, Money());
    if (!h.kc_zakl1.isZero())
        pridejRekapitulaci(QString(), 0, h.kc_zakl1, h.DPH1, h.kc_DPH1);
    if (!h.kc_zakl2.isZero())
        pridejRekapitulaci(QString(), 0, h.kc_zakl2, h.DPH2, h.kc_DPH2);
}

// Has to run last, once all transport pairs are collected. Everything else here is derived from
// the stored header, not from the tables.
void InvoicePrintData::spolecnyKrok()
{
    for (QVariantList &radek : m_doprava)
        m_data.tables[TabulkaDopravy].appendRow(std::move(radek));
    // The rows were moved out above, so the emptied remains must not be appended again.
    m_doprava.clear();

    const TFakturaHlavicka &h = m_hlavicka;
    const QString typPohybu = polePohybuOpisu(h.pohyb, QStringLiteral("TYP"));
    QString nazev;
    QString titulek;
    // With OKRUH 99 the print is a basis for invoicing, titled by the delivery note number. The
    // variable nazev then stays empty, so the credit note text below is not added.
    if (OcistiCislo(polePohybuOpisu(h.pohyb, QStringLiteral("OKRUH"))) == QLatin1String("99")) {
        titulek = QStringLiteral("Podklad pro fakturaci - dodací list č: ") + QString::number(h.dodlist);
    } else {
        // Movement type 4 is named by the amount to pay: above zero "Doúčtování", zero or less
        // "Dobropis". Type 2 takes its name from the code list, and other types stay "Faktura".
        nazev = QStringLiteral("Faktura");
        if (typPohybu == QLatin1String("4"))
            nazev = h.kc_kplaceni > Money() ? QStringLiteral("Doúčtování") : QStringLiteral("Dobropis");
        else if (typPohybu == QLatin1String("2"))
            nazev = HodnotaCiselniku(9, QString::number(h.pohyb), QString(), true).trimmed();
        titulek = nazev + QStringLiteral(" - daňový doklad č: ") + QString::number(h.cisfa);
    }
    // The labels for the signatures print for movement type 2 and for a document that has no
    // invoice number yet.
    const bool podpisy = typPohybu == QLatin1String("2") || h.cisfa == 0;

    // Depends on the exact name chosen above; changing that wording would drop the standard text
    // from credit notes.
    if (nazev == QLatin1String("Dobropis")) {
        ReportTable &poznamky = m_data.tables[TabulkaPoznamek];
        const auto radekPoznamky = [&poznamky](const QString &text) {
            poznamky.appendRow({QString(), QVariant(), QString(), text, QString(), QVariant(), QVariant(),
                                QVariant(), QVariant(), QVariant(), QString()});
        };
        // An empty row separates the standard text from the notes already in the table.
        radekPoznamky(QString());
        QStringList radky = NactiStandardniText(1, QString(), false).split(u'\n');
        // A closing line break leaves an empty last element: "a\nb\n" splits into "a", "b" and "".
        // An empty text also splits into one empty element, so nothing is added for it.
        if (!radky.isEmpty() && radky.last().isEmpty())
            radky.removeLast();
        for (const QString &radek : std::as_const(radky))
            radekPoznamky(radek);
    }

    QString objednavka;
    if (!h.zakazka_n.isEmpty())
        objednavka = QStringLiteral("Zakázka: ") + h.zakazka_n;
    // An order number replaces the Zakázka text instead of joining it, and "0" counts as no order.
    // The trailing spaces set it apart from a Příkaz that may follow.
    if (!h.objednavka.isEmpty() && h.objednavka != QLatin1String("0"))
        objednavka = QStringLiteral("Objednávka: ") + h.objednavka + QStringLiteral("     ");
    if (!h.prikaz.isEmpty())
        objednavka += QStringLiteral("Příkaz: ") + h.prikaz;

    const auto nastav = [this](const QString &jmeno, const QString &hodnota) {
        m_data.parameters.insert(jmeno, hodnota);
    };
    nastav(QStringLiteral("menaZ"), m_znakMeny);
    nastav(QStringLiteral("menaK"), m_kodMeny);
    nastav(QStringLiteral("dodZahlavi"), QStringLiteral("zahlavi ?"));
    nastav(QStringLiteral("NazSest"), titulek);
    nastav(QStringLiteral("d_ico"), QString::number(h.d_ico));
    nastav(QStringLiteral("d_drc"), h.d_drc);
    nastav(QStringLiteral("d_nazev1"), h.d_nazev1);
    nastav(QStringLiteral("d_nazev2"), h.d_nazev2);
    nastav(QStringLiteral("d_ulice"), h.d_ulice);
    nastav(QStringLiteral("d_psc"), h.d_psc);
    nastav(QStringLiteral("d_mesto"), h.d_mesto);
    nastav(QStringLiteral("d_rejstrik"), h.d_rejstrik);
    nastav(QStringLiteral("p_nazev1"), h.p_nazev1);
    nastav(QStringLiteral("p_nazev2"), h.p_nazev2);
    nastav(QStringLiteral("p_ulice"), h.p_ulice);
    nastav(QStringLiteral("p_psc"), h.p_psc);
    nastav(QStringLiteral("p_mesto"), h.p_mesto);
    nastav(QStringLiteral("p_ico"), QString::number(h.p_ico));
    nastav(QStringLiteral("p_drc"), h.p_drc);
    nastav(QStringLiteral("o_nazev1"), h.o_nazev1);
    nastav(QStringLiteral("o_nazev2"), h.o_nazev2);
    nastav(QStringLiteral("o_ulice"), h.o_ulice);
    nastav(QStringLiteral("o_psc"), h.o_psc);
    nastav(QStringLiteral("o_mesto"), h.o_mesto);
    nastav(QStringLiteral("d_kodban"), h.d_kodban);
    nastav(QStringLiteral("d_ucban"), h.d_ucban);
    nastav(QStringLiteral("d_nazban"), h.d_nazban);
    nastav(QStringLiteral("fuhrady"), h.fuhrady);
    nastav(QStringLiteral("dat_vys"), DatumText(h.dat_vys.date()));
    nastav(QStringLiteral("dat_spla"), DatumText(h.dat_spla.date()));
    nastav(QStringLiteral("dat_dph"), DatumText(h.dat_dph.date()));
    // Label and content are emptied together, so a blank number leaves no lone label on the print.
    const bool dDrcs = !h.d_drc_s.trimmed().isEmpty();
    nastav(QStringLiteral("D_Drcs_text"), dDrcs ? QStringLiteral("DIČ sk.:") : QString());
    nastav(QStringLiteral("D_Drcs_obsah"), dDrcs ? h.d_drc_s : QString());
    const bool pDrcs = !h.p_drc_s.trimmed().isEmpty();
    nastav(QStringLiteral("P_Drcs_text"), pDrcs ? QStringLiteral("DIČ sk.:") : QString());
    nastav(QStringLiteral("P_Drcs_obsah"), pDrcs ? h.p_drc_s : QString());
    nastav(QStringLiteral("objednavka"), objednavka);
    nastav(QStringLiteral("puv_dokl"),
           h.storno_dokladu != 0 ? QStringLiteral("Původní doklad: ") + QString::number(h.storno_dokladu)
                                 : QString());
    // The rounding is taken out of the sum of the bases: 100 + 200 + 300 with zaokr 0.40 gives
    // 599.60.
    nastav(QStringLiteral("CelKcBez"), castkaOpisu(h.kc_zakl0 + h.kc_zakl1 + h.kc_zakl2 - h.zaokr));
    // The text follows the sign: above zero a receivable, below zero an advance or overpayment. At
    // zero both the text and the amount stay empty.
    const bool puvodni = !h.puvkc.isZero();
    nastav(QStringLiteral("puvKcText"), !puvodni            ? QString()
                                        : h.puvkc > Money() ? QStringLiteral("Pohledávka")
                                                            : QStringLiteral("Záloha/přeplatek"));
    nastav(QStringLiteral("puvKc"), puvodni ? castkaOpisu(h.puvkc) : QString());
    // Zero still reads "K úhradě"; only a negative amount turns into "Vracíme". The amount below
    // is formatted from the same signed value.
    nastav(QStringLiteral("kPlaceniText"),
           (h.kc_kplaceni >= Money() ? QStringLiteral("K úhradě ") : QStringLiteral("Vracíme ")) +
               m_znakMeny);
    nastav(QStringLiteral("kPlaceniKc"), castkaOpisu(h.kc_kplaceni));
    nastav(QStringLiteral("vydal"), podpisy ? QStringLiteral("Vydal:") : QString());
    nastav(QStringLiteral("prijal"), podpisy ? QStringLiteral("Přijal:") : QString());
}
