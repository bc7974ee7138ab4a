/*
 * Builds the data for the printed copy of a cutting sheet: the header as named text parameters,
 * the lines as a table, and the totals as three more parameters. Values are handed over by name,
 * so a parameter or column renamed here no longer reaches a report that asks for the old name.
 * Names of codes are looked up while the parameters are filled, so the database must be reachable.
 * The sheet itself is only read.
 */
#include "sawmill/logic/CuttingSheetPrint.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "db/Parametry.h"
#include "db/Vyhledavani.h"
#include "services/Meny.h"

namespace
{
constexpr int NejmeneRadekOpisu = 17;

QString cislo(int hodnota)
{
    return QString::number(hodnota);
}

// A code with its name from the code list, joined by the blanks given.
QString kodANazev(int ciselnik, int kod, int mezer)
{
    // With code 5 and three blanks the result is "5", three blanks and then the name found for
    // code 5.
    return cislo(kod) + QString(mezer, u' ') + HodnotaCiselniku(ciselnik, cislo(kod), QStringLiteral("OBSAH"), true);
}

QString nenulove(double hodnota)
{
    // A zero is printed as an empty field, so a value that was not filled in does not appear as 0.
    return hodnota == 0 ? QString() : CzechNumberText::writeDecimal(hodnota, 6);
}

ReportTable radkyOpisu(const std::vector<TRec_PorezPol> &radky)
{
    ReportTable tabulka({QStringLiteral("drevina"), QStringLiteral("cep"), QStringLiteral("delka"),
                         QStringLiteral("kusy"), QStringLiteral("kubiky"), QStringLiteral("sl1"),
                         QStringLiteral("sl2"), QStringLiteral("sl3"), QStringLiteral("druhkul")});
    // Cells go by position, so their order must follow the nine column names above. The three
    // empty texts hold the places of sl1, sl2 and sl3; without them the kind of log would land
    // under sl1.
    for (const TRec_PorezPol &r : radky)
        tabulka.appendRow({cislo(r.drevina), CzechNumberText::writeDecimal(r.prumer, 2),
                           CzechNumberText::writeDecimal(r.delka, 2), cislo(r.kusy), CisloText(r.kubiky, 3),
                           QString(), QString(), QString(), cislo(r.druhkul)});
    // Short sheets are filled up with empty rows: 5 lines get 12 more, while 17 or more lines get
    // none. The filler is as wide as the column list, so it follows when a column is added.
    for (qsizetype i = tabulka.rowCount(); i < NejmeneRadekOpisu; ++i)
        tabulka.appendRow(QVariantList(tabulka.columns().size(), QString()));
    return tabulka;
}
} // namespace

VystupSestavy OpisPorezovehoListu(const LogSheet &list)
{
    const TRec_PorezList &h = list.hlavicka;
    VystupSestavy vystup;
    vystup.JmSest = CuttingSheetReport;
    vystup.NazSest = QStringLiteral("Opis pořezového listu");
    vystup.mena = ZnackaAktualniMeny();
    QHash<QString, QString> &p = vystup.parametry;
    p.insert(QStringLiteral("Firma"), QStringLiteral("VELOR     IČO ") + HodnotaParametru(QStringLiteral("ICO")) +
                                          QString(6, u' ') + HodnotaParametru(QStringLiteral("NAZEV1")));
    p.insert(QStringLiteral("stredisko"), kodANazev(1, h.stredisko, 2));
    p.insert(QStringLiteral("porlist"), cislo(h.porlist));
    p.insert(QStringLiteral("dat_pohybu"), DatumText(h.dat_pohybu.date()));
    p.insert(QStringLiteral("pohyb"), kodANazev(9, h.pohyb, 3));
    p.insert(QStringLiteral("ucet_zasob"), kodANazev(4, h.ucet_zasob, 3));
    // Order number 0 stands for no order: the field stays empty and no name is looked up. The
    // workplace and the shift below treat 0 the same way, whereas the centre, movement, stock
    // account, kind of cutting and species are looked up whatever their value.
    p.insert(QStringLiteral("zakazka"), h.zakazka == 0 ? QString()
                                                        : cislo(h.zakazka) + QString(3, u' ') +
                                                              PoleZakazkyText(h.zakazka, QStringLiteral("NAZEV"), true));
    p.insert(QStringLiteral("druhpor"), kodANazev(53, h.druhpor, 3));
    p.insert(QStringLiteral("kura"), h.kura);
    p.insert(QStringLiteral("pracoviste"), h.pracoviste == 0 ? QString() : kodANazev(51, h.pracoviste, 3));
    p.insert(QStringLiteral("smena"), h.smena == 0 ? QString() : cislo(h.smena));
    p.insert(QStringLiteral("zpracoval"), h.zpracoval);
    p.insert(QStringLiteral("kul_drevina"), kodANazev(21, h.kul_drevina, 2));
    p.insert(QStringLiteral("kul_kc"), nenulove(h.kul_kc.toDouble()));
    // The pairs hold pointers into the header of the sheet passed in, which outlives this
    // function, so no text is copied until it is inserted. To print another text field, add its
    // pair here.
    const std::pair<const char16_t *, const QString *> texty[] = {
        {u"kul_cep", &h.kul_cep},         {u"kul_delka", &h.kul_delka},       {u"rozmkons_s", &h.rozmkons_s},
        {u"rozmkons_b", &h.rozmkons_b},   {u"rozmrez_s", &h.rozmrez_s},       {u"rozmrez_b", &h.rozmrez_b},
        {u"zavespriz_s", &h.zavespriz_s}, {u"zavespriz_b", &h.zavespriz_b},   {u"zaveszpatk_s", &h.zaveszpatk_s},
        {u"zaveszpatk_b", &h.zaveszpatk_b}};
    for (const auto &[jmeno, text] : texty)
        p.insert(QString::fromUtf16(jmeno), *text);
    // These numbers share one loop because all of them are left blank when they are 0.
    const std::pair<const char16_t *, double> cisla[] = {
        {u"planvytez_s", h.planvytez_s}, {u"planvytez_b", h.planvytez_b}, {u"skutvytez_s", h.skutvytez_s},
        {u"skutvytez_b", h.skutvytez_b}, {u"vyrobeno_s", h.vyrobeno_s},   {u"vyrobeno_b", h.vyrobeno_b}};
    for (const auto &[jmeno, hodnota] : cisla)
        p.insert(QString::fromUtf16(jmeno), nenulove(hodnota));
    // The totals come from the sheet's own lines and not from the printed table, so the empty
    // filler rows have no part in them.
    const LogSheetTotalTexts souhrny = textySouhrnu(souhrnyListu(list.radky));
    p.insert(QStringLiteral("SumKub"), souhrny.kubiky);
    p.insert(QStringLiteral("SumMetry"), souhrny.metry);
    p.insert(QStringLiteral("SumKusy"), souhrny.kusy);
    vystup.tabulky.insert(CuttingSheetPrintTable, radkyOpisu(list.radky));
    return vystup;
}
