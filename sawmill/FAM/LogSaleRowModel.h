#pragma once

#include "sawmill/logic/LogSaleDocument.h"

#include <QAbstractTableModel>
#include <vector>

// The grid over the rows of a log sale: name, species, grade, top diameter,
// length, pieces, volume, price, amount, VAT rate and centre.
class LogSaleRowModel : public QAbstractTableModel
{
public:
    LogSaleRowModel(const std::vector<LogSaleRow> &radky, QObject *parent);

    // Shows the rows anew after they changed.
    void obnov();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::vector<LogSaleRow> &m_radky;
};
