#include "sawmill/FAP/SawnSaleLineModel.h"

#include "core/Cisla.h"

namespace
{
enum SloupecProdeje { Bos, Drevina, Rozmery, Jakost, Vyrobek, Kusy1, Kusy2, Kusy3, Dph, Kusy, Kubiky, Cena, Kc, Balik, Pocet };

// The figures of a line stand on its last display row only.
bool jeCisloRadkuProdeje(int sloupec)
{
    return sloupec >= Dph && sloupec <= Kc;
}
} // namespace

SawnSaleLineModel::SawnSaleLineModel(const std::vector<SawnSaleLine> &radky, QObject *parent)
    : QAbstractTableModel(parent), m_radky(radky)
{
}

void SawnSaleLineModel::obnov()
{
    beginResetModel();
    endResetModel();
}

int SawnSaleLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_radky.size());
}

int SawnSaleLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Pocet;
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
    if (jeCisloRadkuProdeje(index.column()) && r.SpojSum == 0)
        return QString();
    switch (index.column()) {
    case Bos:
        return r.bos;
    case Drevina:
        return r.drevina;
    case Rozmery:
        return r.rozmAB;
    case Jakost:
        return r.jakost;
    case Vyrobek:
        return r.nvyr;
    case Kusy1:
        return r.kusy1;
    case Kusy2:
        return r.kusy2;
    case Kusy3:
        return r.kusy3;
    case Dph:
        return CisloText(r.DPH, 1);
    case Kusy:
        return CisloText(r.kusyRad, 3);
    case Kubiky:
        return CisloText(r.kubiky, 3);
    case Cena:
        return CzechNumberText::format(r.cena, 2);
    case Kc:
        return CzechNumberText::format(r.kc, 2);
    case Balik:
        return r.balik;
    default:
        return {};
    }
}

QVariant SawnSaleLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList popisky{QStringLiteral("B/S"),   QStringLiteral("Dřev"),
                                     QStringLiteral("Rozměry"), QStringLiteral("Jak"),
                                     QStringLiteral("Výrobek"), QStringLiteral("Kusy /délka(šířka)"),
                                     QString(),                QString(),
                                     QStringLiteral("DPH"),    QStringLiteral("Kusy"),
                                     QStringLiteral("Kubíky"), QStringLiteral("Cena"),
                                     QStringLiteral("Částka celkem"), QString()};
    return section >= 0 && section < popisky.size() ? popisky.at(section) : QVariant();
}
