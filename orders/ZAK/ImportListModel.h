#pragma once

#include "frame/pattern/ColumnTableModel.h"
#include "orders/logic/ItemImport.h"

// The product list of the import: code, name, the two marks (drawn as check
// images by the window) and the quantity, which alone may be typed over.
class ImportListModel : public ColumnTableModel<TSeznamVyrobku>
{
public:
    static constexpr int sloupec_vse = 2;
    static constexpr int sloupec_komp = 3;
    static constexpr int sloupec_mnoz = 4;

    ImportListModel(std::vector<TSeznamVyrobku> &seznam, QObject *parent);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The quantity as a Czech number; anything else is refused.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Toggles the mark of the column (X or XX) in the row.
    void prepni(const QModelIndex &index);

private:
    std::vector<TSeznamVyrobku> &m_seznam;
};
