#pragma once

#include "records/TSkladPrijem.h"

#include <QAbstractTableModel>

// The line grid of a stock document window over its memory table of lines:
// Označení, Název, Účet zásob, Množství, MJ, Cena / TJ and Cena celkem,
// amounts as "### ### ##0.00" and quantities as "### ### ##0.000".
class StockLineModel : public QAbstractTableModel
{
public:
    StockLineModel(const TSkladPrijemData &radky, QObject *parent);

    // Shows the table anew after its rows changed.
    void obnov();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TSkladPrijemData &m_radky;
};
