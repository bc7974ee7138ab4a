#pragma once

#include "frame/pattern/ColumnTableModel.h"
#include "sawmill/logic/LogStockSelection.h"

// The grid of the log selection: "Kusy", "Kubíky", "Dřevina", "Délka", "Čep".
// Only the pieces can be edited; the other columns, and the pieces while
// nothing is picked, have the button colour.
class LogSelectionModel : public ColumnTableModel<LogSelectionRow>
{
public:
    LogSelectionModel(LogStockSelection &vyber, QObject *parent);

    void nastavVybery(bool vybery) { m_vybery = vybery; }

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    static constexpr int SloupecKusy = 0;

private:
    LogStockSelection &m_vyber;
    bool m_vybery = false;
};
