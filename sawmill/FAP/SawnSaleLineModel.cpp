/*
 * Serves the display rows of a sale to a table view, straight from a vector the model does not
 * own. The column enum ties the parts together: data picks the field by it, and headerData lists
 * the captions in the same order. Whoever refills the vector has to call obnov afterwards, or the
 * view goes on with the old row count.
 */
#include "sawmill/FAP/SawnSaleLineModel.h"

#include "core/Cisla.h"

namespace
{
// The order is the column order on screen, and SlPocet stays last because columnCount returns it
// (14). Columns from SlDph to SlKc are right-aligned and can be blanked, so a new column's place
// decides whether that applies to it.
enum SloupecProdeje { SlBos, SlDrevina, SlRozmery, SlJakost, SlVyrobek, SlKusy1, SlKusy2, SlKusy3, SlDph, SlKusy, SlKubiky, SlCena, SlKc, SlBalik, SlPocet };

// The figures of a line stand on its last display row only.
bool jeCisloRadkuProdeje(int sloupec)
{
    return sloupec >= SlDph && sloupec <= SlKc;
}
} // namespace

// The vector is kept by reference and has to outlive the model.
SawnSaleLineModel::SawnSaleLineModel(const std::vector<SawnSaleLine> &radky, QObject *parent)
    : QAbstractTableModel(parent), m_radky(radky)
{
}

void SawnSaleLineModel::obnov()
{
    // The vector has already changed by now, so the empty reset just makes attached views ask for
    // everything again.
    beginResetModel();
    endResetModel();
}

int SawnSaleLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_radky.size());
}

int SawnSaleLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SlPocet;
}

QVariant SawnSaleLineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole && jeCisloRadkuProdeje(index.column()))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const SawnSaleLine &r = m_radky.at(static_cast<size_t>(index.row()));
    // If a line takes three rows and the first two have SpojSum 0, its price and amount appear
    // once, on the third.
    if (jeCisloRadkuProdeje(index.column()) && r.SpojSum == 0)
        return QString();
    switch (index.column()) {
    case SlBos:
        return r.bos;
    case SlDrevina:
        return r.drevina;
    case SlRozmery:
        return r.rozmAB;
    case SlJakost:
        return r.jakost;
    case SlVyrobek:
        return r.nvyr;
    case SlKusy1:
        return r.kusy1;
    case SlKusy2:
        return r.kusy2;
    case SlKusy3:
        return r.kusy3;
    case SlDph:
        return CisloText(r.DPH, 1);
    case SlKusy:
        return CisloText(r.kusyRad, 3);
    case SlKubiky:
        return CisloText(r.kubiky, 3);
    case SlCena:
        return CzechNumberText::format(r.cena, 2);
    case SlKc:
        return CzechNumberText::format(r.kc, 2);
    case SlBalik:
        return r.balik;
    default:
        return {};
    }
}

QVariant SawnSaleLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // One caption per column in enum order: the blanks at 6 and 7 continue the pieces heading at
    // 5, and the last one is the bundle's.
    static const QStringList popisky{QStringLiteral("B/S"),   QStringLiteral("Dřev"),
                                     QStringLiteral("Rozměry"), QStringLiteral("Jak"),
                                     QStringLiteral("Výrobek"), QStringLiteral("Kusy /délka(šířka)"),
                                     QString(),                QString(),
                                     QStringLiteral("DPH"),    QStringLiteral("Kusy"),
                                     QStringLiteral("Kubíky"), QStringLiteral("Cena"),
                                     QStringLiteral("Částka celkem"), QString()};
    return section >= 0 && section < popisky.size() ? popisky.at(section) : QVariant();
}
