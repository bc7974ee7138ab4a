/*
 * Sets up the line grid of a stock document: every column pairs a title and a field name with a
 * small function that turns one TSkladPrijemRadek into the value to show. The constructor passes
 * these columns to ColumnTableModel with two callbacks, one for the row count and one for the row
 * at an index. The lines themselves stay in the caller's table and are read through the callbacks.
 */
#include "warehouse/STA/StockLineModel.h"

#include "core/NumberMask.h"

namespace
{
const QString AmountMask = QStringLiteral("### ### ##0.00");
const QString QuantityMask = QStringLiteral("### ### ##0.000");

// MJ has no title of its own: the grid shows the column's name.
std::vector<StockLineModel::Sloupec> lineColumns(bool sloupecDruhu)
{
    std::vector<StockLineModel::Sloupec> sloupce{
        {u"Označení", u"CVYR", false, [](const TSkladPrijemRadek &r) -> QVariant { return r.CVYR; }},
        {u"Název", u"NVYR", false, [](const TSkladPrijemRadek &r) -> QVariant { return r.NVYR; }},
        {u"Účet zásob", u"UCET_ZASOB", true,
         [](const TSkladPrijemRadek &r) -> QVariant { return QString::number(r.UCET_ZASOB); }},
        {u"Množství", u"MNOZ", true,
         [](const TSkladPrijemRadek &r) -> QVariant {
             return NumberMask::format(static_cast<long double>(r.MNOZ), QuantityMask);
         }},
        {u"MJ", u"MJ", false, [](const TSkladPrijemRadek &r) -> QVariant { return r.MJ; }},
        {u"Cena / TJ", u"CENA", true,
         [](const TSkladPrijemRadek &r) -> QVariant { return NumberMask::format(r.CENA, AmountMask); }},
        {u"Cena celkem", u"CENA_CELK", true,
         [](const TSkladPrijemRadek &r) -> QVariant { return NumberMask::format(r.CENA_CELK, AmountMask); }}};
    // Added last, so the seven columns before it keep their positions with or without it.
    if (sloupecDruhu)
        sloupce.push_back({u"DruhPol", u"DruhPol", false,
                           [](const TSkladPrijemRadek &r) -> QVariant { return r.DruhPol; }});
    return sloupce;
}
} // namespace

// Both callbacks hold radky by reference, so the table must outlive the model.
StockLineModel::StockLineModel(const TSkladPrijemData &radky, QObject *parent, bool sloupecDruhu)
    : ColumnTableModel(
          lineColumns(sloupecDruhu), [&radky] { return static_cast<int>(radky.size()); },
          [&radky](int i) -> const TSkladPrijemRadek & { return radky[static_cast<size_t>(i)]; }, parent)
{
}
