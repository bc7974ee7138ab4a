/*
 * Builds the item list from the marked tree rows and reshapes it for printing. itemListRows scales
 * and sums, itemList adds progress and the units, and itemListPrint splits the result into product
 * and component columns. The two functions at the end choose the output and the report from the
 * kind's code. Rows must come with each product ahead of its components, since the scaling factor
 * is carried forward.
 */
#include "orders/logic/ItemListRows.h"

#include "core/Rounding.h"
#include "db/Vyhledavani.h"
#include "orders/logic/DocumentTemplates.h"

namespace
{
// Added by itemListRows and cut off again by its length in itemList.
const QString Odsazeni = QStringLiteral("    ");
}

ItemList itemListRows(const std::vector<TPolozkaMD> &radky, const std::function<void()> &krok)
{
    ItemList opis;
    double k = 0;
    for (const TPolozkaMD &r : radky) {
        if (krok)
            krok();
        if (r.X != QLatin1String("X"))
            continue;
        ItemListRow o{r.PORADI_P, r.PORADI_K, r.PORADI_S, r.CVYR,     r.NVYR,
                      r.MNOZ,     QString(),  r.CENA,     r.CENA_CELK};
        if (r.TYP.isEmpty()) {
            // A product loaded with 4 and now at 6 gives 1.5, so a component quantity of 8 becomes
            // 12.
            k = r.MNOZ != 0 && r.mnoz_puv != 0 ? r.MNOZ / r.mnoz_puv : 1;
        } else {
            o.cvyr = Odsazeni + r.CVYR;
            o.mnoz = static_cast<double>(RoundTo(static_cast<long double>(r.MNOZ) * k, DesetinyMnozstvi));
            o.cenaCelk = r.CENA.timesRounded(o.mnoz, DesetinyCastky);
        }
        // Sums components and parts as well as products, unlike suma in itemListPrint.
        opis.celkem += o.cenaCelk;
        opis.radky.push_back(std::move(o));
    }
    return opis;
}

ItemList itemList(const std::vector<TPolozkaMD> &radky, const RowProgress &progress)
{
    if (radky.empty())
        return {};
    ItemList opis;
    {
        const RowProgressScope prubeh(progress, QStringLiteral("Probíhá načítání položek ..."), std::ssize(radky), 10);
        opis = itemListRows(radky, [&prubeh] { prubeh.step(); });
    }
    // The price list knows the code without the indent, so "    A12" is looked up as "A12".
    for (ItemListRow &o : opis.radky)
        o.mj = PoleCenikuText(o.poradi_k == 0 ? o.cvyr : o.cvyr.mid(Odsazeni.size()), QStringLiteral("MJ"),
                              true);
    return opis;
}

ItemListPrint itemListPrint(const ItemList &opis)
{
    ItemListPrint tisk;
    for (const ItemListRow &o : opis.radky) {
        ItemListPrintRow t;
        t.poradi_p = o.poradi_p;
        if (o.poradi_k == 0) {
            t.cvyr_p = o.cvyr;
            t.nvyr_p = o.nvyr;
            t.mnoz_p = o.mnoz;
            t.mj_p = o.mj;
            t.cena_p = o.cena;
            t.cenaCelk_p = o.cenaCelk;
            tisk.suma += o.cenaCelk;
        } else if (o.poradi_s == 0) {
            // The indent is kept, so cvyr is not empty and komponenta() can tell this row from a
            // product.
            t.cvyr = o.cvyr;
            t.nvyr = o.nvyr;
            t.mnoz = o.mnoz;
            t.mj = o.mj;
            t.cena = o.cena;
            t.cenaCelk = o.cenaCelk;
        } else {
            continue;
        }
        tisk.radky.push_back(std::move(t));
    }
    return tisk;
}

ItemListOutput itemListOutput(const QString &kod)
{
    if (isStandardKind(kod))
        return ItemListOutput::Report;
    if (kod.left(5).toLower() == QLatin1String("excel"))
        return ItemListOutput::Workbook;
    return ItemListOutput::Document;
}

QString itemListReportName(const QString &kod)
{
    // Compares the whole code, so anything longer than "standard+" gets the report without prices.
    return kod.toLower() == QLatin1String("standard+") ? QStringLiteral("R_ZAK07")
                                                       : QStringLiteral("R_ZAK07b");
}
