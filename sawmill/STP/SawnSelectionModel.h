#pragma once

#include "frame/pattern/ColumnTableModel.h"
#include "sawmill/logic/SawnStockSelection.h"

// The grid of the selection: "Kusy", "Balík", the dimensions, B/S, the volume,
// the value and the store; the first `editovatelnych` columns can be edited
// (the pieces; in a dismantling also the bundle).
class SawnSelectionModel : public ColumnTableModel<SawnSelectionRow>
{
public:
    SawnSelectionModel(SawnStockSelection &vyber, QObject *parent);

    // Titles the value column by the currency sign and " sklad".
    void nastavMenu(const QString &znackaMeny);
    void nastavEditovatelne(int pocet) { m_editovatelnych = pocet; }
    int editovatelnych() const { return m_editovatelnych; }

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    static constexpr int SloupecKusy = 0;
    static constexpr int SloupecBalik = 1;
    static constexpr int SloupecHodnoty = 7;

private:
    SawnStockSelection &m_vyber;
    QString m_titulekHodnoty;
    int m_editovatelnych = 1;
};
