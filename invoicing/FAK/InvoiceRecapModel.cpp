/*
 * Shows the caller's recap rows as a read-only grid without copying them. Since only a reference
 * is kept, the vector must outlive the model, and obnov must follow each change to it so that the
 * views drop their old row count.
 */
#include "invoicing/FAK/InvoiceRecapModel.h"

#include "frame/pattern/LazyTableModel.h"

InvoiceRecapModel::InvoiceRecapModel(const std::vector<RecapRow> &radky, QObject *parent)
    : QAbstractTableModel(parent), m_radky(radky)
{
}

void InvoiceRecapModel::obnov()
{
    beginResetModel();
    endResetModel();
}

int InvoiceRecapModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_radky.size());
}

int InvoiceRecapModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant InvoiceRecapModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RecapRow &r = m_radky[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        const QString sloupce[] = {r.SL1, r.SL2, r.SL3, r.SL4};
        return sloupce[index.column()];
    }
    // Zero-based columns 1 and 3, that is SL2 and SL4, pass true here; SL1 and SL3 pass false.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(zarovnaniHodnot(index.column() % 2 == 1));
    return {};
}
