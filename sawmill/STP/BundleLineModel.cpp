/*
 * Feeds a read-only grid from receipt lines held elsewhere, with the column order and the width
 * unit both depending on m_bos. Cells, headings and the column count all take their order from
 * sloupce(), so a heading can't part from its values. The model does not notice changes in the
 * lines by itself: whoever changes them calls obnov() afterwards, and nastavBos() when the product
 * changes.
 */
#include "sawmill/STP/BundleLineModel.h"

#include "core/Cisla.h"
#include "frame/controls/GridRoutines.h"
#include "frame/pattern/LazyTableModel.h"
#include "sawmill/logic/SawnTimberLineRules.h"

// Keeps a reference to radky, not a copy, so the vector must outlive the model.
BundleLineModel::BundleLineModel(const std::vector<TRec_RPohyby> &radky, QObject *parent)
    : QAbstractTableModel(parent), m_radky(radky)
{
}

void BundleLineModel::nastavBos(const QString &bos)
{
    // A full reset, because the BOS can change the order of the columns and a heading, not just
    // the values.
    beginResetModel();
    m_bos = bos;
    endResetModel();
}

void BundleLineModel::obnov()
{
    beginResetModel();
    endResetModel();
}

std::vector<BundleLineModel::Sloupec> BundleLineModel::sloupce() const
{
    using S = Sloupec;
    // In centimetres the width moves from second place to fourth, behind quality and length.
    if (SirkaVCentimetrech(m_bos))
        return {S::Tloustka, S::Jakost, S::Delka, S::Sirka, S::Kusy, S::Kubiky, S::Kc};
    return {S::Tloustka, S::Sirka, S::Jakost, S::Delka, S::Kusy, S::Kubiky, S::Kc};
}

int BundleLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_radky.size());
}

int BundleLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(sloupce().size());
}

QVariant BundleLineModel::data(const QModelIndex &index, int role) const
{
    // The row is checked against the present size, as the vector may have shrunk since the last
    // reset.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Sloupec sloupec = sloupce().at(static_cast<size_t>(index.column()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(zarovnaniHodnot(sloupec != Sloupec::Jakost));
    if (role != Qt::DisplayRole)
        return {};
    const TRec_RPohyby &r = m_radky.at(static_cast<size_t>(index.row()));
    switch (sloupec) {
    case Sloupec::Tloustka:
        return CzechNumberText::writeDecimal(r.rozmtlo, 2);
    case Sloupec::Sirka:
        // Uses the same m_bos as the heading, so the figure and its unit change together.
        return CzechNumberText::writeDecimal(ZadanaSirka(m_bos, r.rozmsir), 2);
    case Sloupec::Jakost:
        return r.jakost;
    case Sloupec::Delka:
        return CisloText(r.rozmdel, 3);
    case Sloupec::Kusy:
        return CzechNumberText::writeDecimal(r.kusy, 3);
    case Sloupec::Kubiky:
        return CisloText(r.kubiky, 3);
    case Sloupec::Kc:
        return CzechNumberText::format(r.kc_nakup, 2);
    }
    return {};
}

QVariant BundleLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const Sloupec sloupec = sloupce().at(static_cast<size_t>(section));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(zarovnaniHodnot(sloupec != Sloupec::Jakost));
    if (role != Qt::DisplayRole && role != PoleSloupceRole)
        return {};
    // Ordered as the enum Sloupec, not as shown: with side timber section 1 is Jakost, whose enum
    // value 2 gives "jakost".
    static const char *const pole[] = {"rozmtlo", "rozmsir", "jakost",  "rozmdel",
                                       "kusy",    "kubiky",  "kc_nakup"};
    if (role == PoleSloupceRole)
        return QString::fromLatin1(pole[static_cast<int>(sloupec)]);
    switch (sloupec) {
    case Sloupec::Tloustka:
        return QStringLiteral("Tloušťka mm");
    case Sloupec::Sirka:
        return SirkaVCentimetrech(m_bos) ? QStringLiteral("Šířka cm") : QStringLiteral("Šířka mm");
    case Sloupec::Jakost:
        return QStringLiteral("Jakost");
    case Sloupec::Delka:
        return QStringLiteral("Délka m");
    case Sloupec::Kusy:
        return QStringLiteral("Kusy");
    case Sloupec::Kubiky:
        return QStringLiteral("Kubíky");
    case Sloupec::Kc:
        return QStringLiteral("Kč");
    }
    return {};
}
