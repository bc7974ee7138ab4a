#pragma once

#include "frame/pattern/ColumnTableModel.h"
#include "records/TPolozkyMD.h"

class PolozkyZakazky;

// The grid of the item tree over its shown rows: product rows with the
// code and name in bold; red the flagged products with a bad power balance
// and the marked stock goods whose stock after write-off is negative.
class OrderItemsModel : public ColumnTableModel<TPolozkaMD>
{
public:
    OrderItemsModel(const PolozkyZakazky &polozky, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Only the titles: the item tree's header keeps the default alignment.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const PolozkyZakazky &m_polozky;
};
