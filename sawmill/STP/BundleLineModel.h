#pragma once

#include "records/TRec_RPohyby.h"

#include <QAbstractTableModel>
#include <vector>

// The grid over the lines of a bundle receipt. Side timber (BOS "B") shows
// its width in centimetres after quality and length; other timber in
// millimetres after the thickness. Every line holds its width in millimetres.
class BundleLineModel : public QAbstractTableModel
{
public:
    BundleLineModel(const std::vector<TRec_RPohyby> &radky, QObject *parent);

    // The column layout of the product's BOS; shows the lines anew.
    void nastavBos(const QString &bos);
    void obnov();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    enum class Sloupec { Tloustka, Sirka, Jakost, Delka, Kusy, Kubiky, Kc };
    std::vector<Sloupec> sloupce() const;

    const std::vector<TRec_RPohyby> &m_radky;
    QString m_bos;
};
