#include "invoicing/FAK/InvoiceItemModel.h"

#include "frame/controls/GridRoutines.h"
#include "frame/output/NumberMask.h"
#include "frame/pattern/LazyTableModel.h"
#include "records/TFakturaDetail.h"

#include <array>

namespace
{
const QString ItemAmountMask = QStringLiteral("### ### ##0.00");
const QString ItemQuantityMask = QStringLiteral("### ### ##0.000");

struct ItemColumn {
    const char16_t *pole;
    const char16_t *titulek;
    bool cislo;
};
const std::array<ItemColumn, 13> ItemColumns{{{u"ZDROJ", u"Zdroj", false},
                                              {u"CVYR", u"Označení", false},
                                              {u"NVYR", u"Název", false},
                                              {u"MJ", u"MJ", false},
                                              {u"DPH", u"DPH", true},
                                              {u"MNOZ", u"Množství", true},
                                              {u"CENA", u"Cena", true},
                                              {u"CENA_CELK", u"Částka celkem", true},
                                              {u"SLEVA", u"Sleva", true},
                                              {u"POSLEVE", u"Po slevě", true},
                                              {u"stredisko", u"Sklad", true},
                                              {u"PDodak", u"Dod.list", false},
                                              {u"PPozn", u"Objednávka", false}}};

QString itemText(const TFakturaPolozka &p, int sloupec)
{
    switch (sloupec) {
    case 0:
        return p.ZDROJ;
    case 1:
        return p.CVYR;
    case 2:
        return p.NVYR;
    case 3:
        return p.MJ;
    case 4:
        return NumberMask::format(static_cast<long double>(p.DPH), QString());
    case 5:
        return NumberMask::format(static_cast<long double>(p.MNOZ), ItemQuantityMask);
    case 6:
        return NumberMask::format(p.CENA, ItemAmountMask);
    case 7:
        return NumberMask::format(p.CENA_CELK, ItemAmountMask);
    case 8:
        return NumberMask::format(p.SLEVA, ItemAmountMask);
    case 9:
        return NumberMask::format(p.POSLEVE, ItemAmountMask);
    case 10:
        return QString::number(p.stredisko);
    case 11:
        return p.PDodak;
    case 12:
        return p.PPozn;
    default:
        return {};
    }
}
} // namespace

InvoiceItemModel::InvoiceItemModel(const TFakturaData &polozky, QObject *parent)
    : QAbstractTableModel(parent), m_polozky(polozky)
{
}

void InvoiceItemModel::obnov()
{
    beginResetModel();
    endResetModel();
}

int InvoiceItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_polozky.radky.size());
}

int InvoiceItemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ItemColumns.size());
}

QVariant InvoiceItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return itemText(m_polozky.radky[static_cast<size_t>(index.row())], index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(zarovnaniHodnot(ItemColumns[static_cast<size_t>(index.column())].cislo));
    return {};
}

QVariant InvoiceItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const ItemColumn &sloupec = ItemColumns[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole)
        return QString::fromUtf16(sloupec.titulek);
    if (role == PoleSloupceRole)
        return QString::fromUtf16(sloupec.pole);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(zarovnaniHodnot(sloupec.cislo));
    return {};
}
