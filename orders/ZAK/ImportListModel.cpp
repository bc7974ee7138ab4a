/*
 * Shows a caller's vector of products as a table and writes edits straight back into it. The model
 * holds only a reference, so the vector has to outlive it. Display text comes from the column
 * functions handed to the base class; data adds the check marks, the editor text and the centring,
 * setData takes the quantity and prepni the two marks.
 */
#include "orders/ZAK/ImportListModel.h"

#include "core/Cisla.h"
#include "core/NumberMask.h"

#include <cmath>

namespace
{
using Model = ColumnTableModel<TSeznamVyrobku>;

std::vector<Model::Sloupec> sloupce()
{
    // The order of the columns has to agree with the constants sloupec_vse, sloupec_komp and
    // sloupec_mnoz (2, 3 and 4). The two marks give no text here because data reports them as
    // check states.
    return {{u"Výrobek", u"POLOZKA", false, [](const TSeznamVyrobku &r) -> QVariant { return r.POLOZKA; }},
            {u"Název výrobku", u"POLOZKA_N", false, [](const TSeznamVyrobku &r) -> QVariant { return r.POLOZKA_N; }},
            {u"Vybrán pro import", u"X", false, [](const TSeznamVyrobku &) { return QVariant(); }},
            {u"Jen  komponenty", u"XX", false, [](const TSeznamVyrobku &) { return QVariant(); }},
            {u"Množství", u"MNOZ", true, [](const TSeznamVyrobku &r) -> QVariant {
                 return NumberMask::format(static_cast<long double>(r.MNOZ), QStringLiteral("### ### ##0.000"));
             }}};
}
} // namespace

ImportListModel::ImportListModel(std::vector<TSeznamVyrobku> &seznam, QObject *parent)
    : Model(
          sloupce(), [&seznam] { return static_cast<int>(seznam.size()); },
          [&seznam](int i) -> const TSeznamVyrobku & { return seznam[static_cast<size_t>(i)]; }, parent),
      m_seznam(seznam)
{
}

QVariant ImportListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TSeznamVyrobku &r = radek(index.row());
    if (role == Qt::CheckStateRole && (index.column() == sloupec_vse || index.column() == sloupec_komp)) {
        const bool zapnuto = index.column() == sloupec_vse ? r.X : r.XX;
        return zapnuto ? QVariant(Qt::Checked) : QVariant(); // an unset mark shows nothing
    }
    // The editor gets the quantity by way of whole thousandths, the unit that setData parses: 1.5
    // becomes 1500 with 3 decimals.
    if (role == Qt::EditRole && index.column() == sloupec_mnoz)
        return CisloTextZJednotek(static_cast<qint64>(std::llround(r.MNOZ * 1000)), 3, false);
    if (role == Qt::TextAlignmentRole && (index.column() == sloupec_vse || index.column() == sloupec_komp))
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return Model::data(index, role);
}

Qt::ItemFlags ImportListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Model::flags(index);
    if (index.column() == sloupec_mnoz)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ImportListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An invalid index is refused as well, since its column is -1.
    if (role != Qt::EditRole || index.column() != sloupec_mnoz || index.row() >= rowCount())
        return false;
    // The parsed value counts thousandths, so 2500 is stored as 2.5; text that cannot be parsed
    // leaves the row as it was.
    const std::optional<qint64> tisiciny = CzechNumberText::parseUnits(value.toString(), 3);
    if (!tisiciny)
        return false;
    m_seznam[static_cast<size_t>(index.row())].MNOZ = static_cast<double>(*tisiciny) / 1000.0;
    emit dataChanged(index, index);
    return true;
}

void ImportListModel::prepni(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= rowCount())
        return;
    // The two marks are independent: toggling one leaves the other alone, and a click on another
    // column changes nothing and sends no signal.
    TSeznamVyrobku &r = m_seznam[static_cast<size_t>(index.row())];
    if (index.column() == sloupec_vse)
        r.X = !r.X;
    else if (index.column() == sloupec_komp)
        r.XX = !r.XX;
    else
        return;
    emit dataChanged(index, index);
}
