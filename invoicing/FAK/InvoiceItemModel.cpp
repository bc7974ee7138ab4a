/*
 * Presents the items of an invoice as a table, one row for each item. itemColumns describes every
 * column by its caption, its field name, a flag set on the numeric ones and a function that reads
 * the cell from an item. ColumnTableModel is given these columns together with two functions, one
 * for the row count and one for the item of a row. Adding a column therefore means adding one
 * entry to that list.
 */
#include "invoicing/FAK/InvoiceItemModel.h"

#include "core/NumberMask.h"

namespace
{
const QString ItemAmountMask = QStringLiteral("### ### ##0.00");
const QString ItemQuantityMask = QStringLiteral("### ### ##0.000");

QVariant itemAmount(Money hodnota)
{
    // The result is text already formatted by the mask, so cells of these columns compare as
    // strings and not as amounts.
    return NumberMask::format(hodnota, ItemAmountMask);
}

std::vector<InvoiceItemModel::Sloupec> itemColumns()
{
    return {{u"Zdroj", u"ZDROJ", false, [](const TFakturaPolozka &p) -> QVariant { return p.ZDROJ; }},
            {u"Označení", u"CVYR", false, [](const TFakturaPolozka &p) -> QVariant { return p.CVYR; }},
            {u"Název", u"NVYR", false, [](const TFakturaPolozka &p) -> QVariant { return p.NVYR; }},
            {u"MJ", u"MJ", false, [](const TFakturaPolozka &p) -> QVariant { return p.MJ; }},
            {u"DPH", u"DPH", true,
             [](const TFakturaPolozka &p) -> QVariant {
                 return NumberMask::format(static_cast<long double>(p.DPH), QString());
             }},
            {u"Množství", u"MNOZ", true,
             [](const TFakturaPolozka &p) -> QVariant {
                 // Quantities get three decimals, while the amounts get two.
                 return NumberMask::format(static_cast<long double>(p.MNOZ), ItemQuantityMask);
             }},
            {u"Cena", u"CENA", true, [](const TFakturaPolozka &p) { return itemAmount(p.CENA); }},
            {u"Částka celkem", u"CENA_CELK", true,
             [](const TFakturaPolozka &p) { return itemAmount(p.CENA_CELK); }},
            {u"Sleva", u"SLEVA", true, [](const TFakturaPolozka &p) { return itemAmount(p.SLEVA); }},
            {u"Po slevě", u"POSLEVE", true, [](const TFakturaPolozka &p) { return itemAmount(p.POSLEVE); }},
            {u"Sklad", u"stredisko", true,
             [](const TFakturaPolozka &p) -> QVariant { return QString::number(p.stredisko); }},
            {u"Dod.list", u"PDodak", false, [](const TFakturaPolozka &p) -> QVariant { return p.PDodak; }},
            {u"Objednávka", u"PPozn", false, [](const TFakturaPolozka &p) -> QVariant { return p.PPozn; }}};
}
} // namespace

// Both lambdas hold polozky by reference and read it when called, so the invoice data must outlive
// the model. The row index is not checked here and has to lie between 0 and the size less one.
InvoiceItemModel::InvoiceItemModel(const TFakturaData &polozky, QObject *parent)
    : ColumnTableModel(
          itemColumns(), [&polozky] { return static_cast<int>(polozky.radky.size()); },
          [&polozky](int i) -> const TFakturaPolozka & { return polozky.radky[static_cast<size_t>(i)]; },
          parent)
{
}
