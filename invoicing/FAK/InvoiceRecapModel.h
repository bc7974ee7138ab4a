#pragma once

#include "invoicing/logic/InvoiceComputation.h"

#include <QAbstractTableModel>
#include <vector>

// The recap grid under the items: the four display columns SL1 to SL4 of
// the recap rows, amounts right-aligned.
class InvoiceRecapModel : public QAbstractTableModel
{
public:
    InvoiceRecapModel(const std::vector<RecapRow> &radky, QObject *parent);

    // Shows the rows anew after a computation.
    void obnov();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    const std::vector<RecapRow> &m_radky;
};
