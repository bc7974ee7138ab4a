/*
 * Turns a sheet's header and lines into the output record of its printed copy. The lines become
 * text rows of one table, padded to the length of the form, and the header and totals become named
 * parameters. Codes are looked up so that their names print beside them. Nothing is written to the
 * database here.
 */
#include "sawmill/logic/HandlingSheetPrint.h"

#include "core/Cisla.h"
#include "db/Parametry.h"
#include "db/Vyhledavani.h"
#include "sawmill/logic/LogSheetLine.h"
#include "services/Meny.h"

namespace handlingSheetPrint
{
namespace
{
// The names pair by position with the values of radekOpisu, so a column added, removed or moved
// here needs the same change there.
const QStringList Sloupce = {QStringLiteral("drevina"), QStringLiteral("cep"),     QStringLiteral("delka"),
                             QStringLiteral("kusy"),    QStringLiteral("kubiky"),  QStringLiteral("sl1"),
                             QStringLiteral("sl2"),     QStringLiteral("sl3"),     QStringLiteral("druhkul")};

QVariantList radekOpisu(const TRec_PorezPol &r)
{
    // The three empty texts fill sl1, sl2 and sl3, keeping druhkul in the ninth place.
    return {QString::number(r.drevina),
            CzechNumberText::writeDecimal(r.prumer, 2),
            CzechNumberText::writeDecimal(r.delka, 2),
            QString::number(r.kusy),
            CisloText(r.kubiky, 3),
            QString(),
            QString(),
            QString(),
            QString::number(r.druhkul)};
}

// Joins the code and its OBSAH text from the code list, with mezera between them: code 3 with two
// spaces gives "3", two spaces, then the name.
QString kodANazev(int ciselnik, int kod, const QString &mezera)
{
    const QString text = QString::number(kod);
    return text + mezera + HodnotaCiselniku(ciselnik, text, QStringLiteral("OBSAH"), true);
}
} // namespace
} // namespace handlingSheetPrint

VystupSestavy HandlingSheetCopy(const TRec_PorezList &zahlavi, const std::vector<TRec_PorezPol> &radky)
{
    using namespace handlingSheetPrint;
    ReportTable opis(Sloupce);
    for (const TRec_PorezPol &r : radky)
        opis.appendRow(radekOpisu(r));
    // Five lines get 12 empty rows to reach 17; a sheet of 20 lines gets none and keeps all 20.
    for (qsizetype i = opis.rowCount(); i < HandlingSheetCopyRows; ++i)
        opis.appendRow(QVariantList(Sloupce.size(), QString()));

    const QString tri(3, u' ');
    // Summed from the lines themselves, not from the table with its text cells and padding.
    const LogSheetTotals soucty = souhrnyListu(radky);
    VystupSestavy vystup;
    vystup.JmSest = HandlingSheetReport;
    vystup.NazSest = QStringLiteral("Opis manipulačního listu");
    vystup.mena = ZnackaAktualniMeny();
    QHash<QString, QString> &p = vystup.parametry;
    p.insert(QStringLiteral("Firma"), QStringLiteral("VELOR     IČO ") + HodnotaParametru(QStringLiteral("ICO")) +
                                          QString(6, u' ') + HodnotaParametru(QStringLiteral("NAZEV1")));
    p.insert(QStringLiteral("stredisko"), kodANazev(1, zahlavi.stredisko, QStringLiteral("  ")));
    p.insert(QStringLiteral("manlist"), QString::number(zahlavi.manlist));
    // Day and month print without leading zeros, as in 5.3.2024.
    p.insert(QStringLiteral("dat_pohybu"), zahlavi.dat_pohybu.date().toString(QStringLiteral("d.M.yyyy")));
    p.insert(QStringLiteral("pohyb"), kodANazev(9, zahlavi.pohyb, tri));
    p.insert(QStringLiteral("ucet_zasob"), kodANazev(4, zahlavi.ucet_zasob, tri));
    // For 0 the key is left out altogether, not inserted with an empty text; workplace and shift
    // follow the same rule.
    if (zahlavi.zakazka != 0)
        p.insert(QStringLiteral("zakazka"), QString::number(zahlavi.zakazka) + tri +
                                                PoleZakazkyText(zahlavi.zakazka, QStringLiteral("NAZEV"), true));
    p.insert(QStringLiteral("kura"), zahlavi.kura);
    if (zahlavi.pracoviste != 0)
        p.insert(QStringLiteral("pracoviste"), kodANazev(51, zahlavi.pracoviste, tri));
    if (zahlavi.smena != 0)
        p.insert(QStringLiteral("smena"), QString::number(zahlavi.smena));
    p.insert(QStringLiteral("zpracoval"), zahlavi.zpracoval);
    p.insert(QStringLiteral("SumKub"), CisloText(soucty.kubiky, 3));
    p.insert(QStringLiteral("SumMetry"), CisloText(soucty.metry, 2));
    // The table is moved out, so opis must not be read after this.
    vystup.tabulky.insert(HandlingSheetCopyTable, std::move(opis));
    return vystup;
}
