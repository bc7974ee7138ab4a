#pragma once

#include <QAbstractTableModel>

class PolozkyZakazky;

// The grid of the item tree over its shown rows: product rows with the
// code and name in bold; red the flagged products with a bad power balance
// and the marked stock goods whose stock after write-off is negative.
class OrderItemsModel : public QAbstractTableModel
{
public:
    OrderItemsModel(const PolozkyZakazky &polozky, QObject *parent);

    // Shows the table anew after its rows changed.
    void obnov();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const PolozkyZakazky &m_polozky;
};
