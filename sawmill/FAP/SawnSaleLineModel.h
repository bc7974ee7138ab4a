#pragma once

#include "sawmill/logic/SawnSaleDocument.h"

#include <QAbstractTableModel>
#include <vector>

// The grid over the display rows of a sawn-timber sale: B/S, species,
// dimensions, grade, product, the three pieces cells, and on a line's last
// row its rate, pieces, volume, price and amount; the bundle last.
class SawnSaleLineModel : public QAbstractTableModel
{
public:
    SawnSaleLineModel(const std::vector<SawnSaleLine> &radky, QObject *parent);

    // Shows the rows anew after the lines were built.
    void obnov();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::vector<SawnSaleLine> &m_radky;
};
