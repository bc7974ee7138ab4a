#pragma once

#include "frame/controls/GridRoutines.h"
#include "frame/pattern/LazyTableModel.h"

#include <QAbstractTableModel>
#include <functional>
#include <vector>

// A read-only grid over an in-memory table of rows, described by a table of
// columns: each has its title, the field it shows (given to the grid under
// PoleSloupceRole, none if empty), whether it holds numbers (right-aligned)
// and how a row's value is shown. The rows are reached by their number, so
// that a grid may show a subset of its table.
template <typename Radek> class ColumnTableModel : public QAbstractTableModel
{
public:
    struct Sloupec {
        const char16_t *titulek;
        const char16_t *pole;
        bool cislo;
        QVariant (*hodnota)(const Radek &);
    };

    ColumnTableModel(std::vector<Sloupec> sloupce, std::function<int()> pocetRadku,
                     std::function<const Radek &(int)> radekCislo, QObject *parent)
        : QAbstractTableModel(parent), m_sloupce(std::move(sloupce)), m_pocetRadku(std::move(pocetRadku)),
          m_radek(std::move(radekCislo))
    {
    }

    // Shows the table anew after its rows changed.
    void obnov()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_pocetRadku();
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_sloupce.size());
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        const Sloupec &sloupec = m_sloupce[static_cast<size_t>(index.column())];
        if (role == Qt::DisplayRole)
            return sloupec.hodnota(radek(index.row()));
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(zarovnaniHodnot(sloupec.cislo));
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return {};
        const Sloupec &sloupec = m_sloupce[static_cast<size_t>(section)];
        if (role == Qt::DisplayRole)
            return QString::fromUtf16(sloupec.titulek);
        if (role == PoleSloupceRole && *sloupec.pole)
            return QString::fromUtf16(sloupec.pole);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(zarovnaniHodnot(sloupec.cislo));
        return {};
    }

protected:
    const Radek &radek(int cislo) const { return m_radek(cislo); }

private:
    std::vector<Sloupec> m_sloupce;
    std::function<int()> m_pocetRadku;
    std::function<const Radek &(int)> m_radek;
};
