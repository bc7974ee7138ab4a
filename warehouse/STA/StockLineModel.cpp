#include "warehouse/STA/StockLineModel.h"

#include "frame/controls/GridRoutines.h"
#include "frame/output/NumberMask.h"
#include "frame/pattern/LazyTableModel.h"

#include <array>

namespace
{
const QString AmountMask = QStringLiteral("### ### ##0.00");
const QString QuantityMask = QStringLiteral("### ### ##0.000");

struct LineColumn {
    const char16_t *pole;
    const char16_t *titulek;
    bool cislo;
};
// MJ has no title of its own: the grid shows the column's name.
const std::array<LineColumn, 7> LineColumns{{{u"CVYR", u"Označení", false},
                                             {u"NVYR", u"Název", false},
                                             {u"UCET_ZASOB", u"Účet zásob", true},
                                             {u"MNOZ", u"Množství", true},
                                             {u"MJ", u"MJ", false},
                                             {u"CENA", u"Cena / TJ", true},
                                             {u"CENA_CELK", u"Cena celkem", true}}};

QString lineText(const TSkladPrijemRadek &r, int sloupec)
{
    switch (sloupec) {
    case 0:
        return r.CVYR;
    case 1:
        return r.NVYR;
    case 2:
        return QString::number(r.UCET_ZASOB);
    case 3:
        return NumberMask::format(static_cast<long double>(r.MNOZ), QuantityMask);
    case 4:
        return r.MJ;
    case 5:
        return NumberMask::format(r.CENA, AmountMask);
    case 6:
        return NumberMask::format(r.CENA_CELK, AmountMask);
    default:
        return {};
    }
}
} // namespace

StockLineModel::StockLineModel(const TSkladPrijemData &radky, QObject *parent)
    : QAbstractTableModel(parent), m_radky(radky)
{
}

void StockLineModel::obnov()
{
    beginResetModel();
    endResetModel();
}

int StockLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_radky.size());
}

int StockLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(LineColumns.size());
}

QVariant StockLineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return lineText(m_radky[static_cast<size_t>(index.row())], index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(zarovnaniHodnot(LineColumns[static_cast<size_t>(index.column())].cislo));
    return {};
}

QVariant StockLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const LineColumn &sloupec = LineColumns[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole)
        return QString::fromUtf16(sloupec.titulek);
    if (role == PoleSloupceRole)
        return QString::fromUtf16(sloupec.pole);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(zarovnaniHodnot(sloupec.cislo));
    return {};
}
