#pragma once

#include <QAbstractTableModel>

struct TFakturaData;

// The item grid of invoice entry over the window's item table: the columns
// Zdroj, Označení, Název, MJ, DPH, Množství, Cena, Částka celkem, Sleva, Po
// slevě, Sklad, Dod.list and Objednávka, amounts as "### ### ##0.00".
class InvoiceItemModel : public QAbstractTableModel
{
public:
    InvoiceItemModel(const TFakturaData &polozky, QObject *parent);

    // Shows the table anew after its rows changed.
    void obnov();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TFakturaData &m_polozky;
};
