/*
 * Presents the rows of a log sale to a table view as formatted text, for display only. Rows of
 * kind "S" fill all columns, while others leave the columns that describe a log empty. After the
 * rows change, obnov must be called so that views read them again.
 */
#include "sawmill/FAM/LogSaleRowModel.h"

#include "core/Cisla.h"

#include <QStringList>

namespace
{
// The order is the order of the columns on screen, and the captions in headerData follow it by
// position. SkPocet must stay last, as it serves as the column count.
enum SloupecKulatiny { SkNazev, SkDrevina, SkJakost, SkCep, SkDelka, SkKusy, SkKubiky, SkCena, SkCastka, SkDph, SkStredisko, SkPocet };
} // namespace

LogSaleRowModel::LogSaleRowModel(const std::vector<LogSaleRow> &radky, QObject *parent)
    : QAbstractTableModel(parent), m_radky(radky)
{
}

void LogSaleRowModel::obnov()
{
    // Nothing happens between the two calls: the reset only makes views drop what they know and
    // ask for counts and cells anew.
    beginResetModel();
    endResetModel();
}

int LogSaleRowModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_radky.size());
}

int LogSaleRowModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SkPocet;
}

QVariant LogSaleRowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Everything from SkCep on is aligned right, so a new text column belongs before it.
    if (role == Qt::TextAlignmentRole && index.column() >= SkCep)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const LogSaleRow &r = m_radky.at(static_cast<size_t>(index.row()));
    const bool kulatina = r.druh == QLatin1String("S");
    switch (index.column()) {
    case SkNazev:
        return r.nvyr;
    case SkDrevina:
        // Both branches are wrapped in QVariant to give the conditional one common type.
        return kulatina ? QVariant(r.drevina) : QVariant(QString());
    case SkJakost:
        return kulatina ? QVariant(r.jakost) : QVariant(QString());
    case SkCep:
        return kulatina ? CisloText(r.prumer, 1) : QString();
    case SkDelka:
        return kulatina ? CisloText(r.delka, 2) : QString();
    case SkKusy:
        // Logs are counted in whole pieces; other rows show three decimals, so a quantity of 2.5
        // is not rounded.
        return CisloText(r.kusy, kulatina ? 0 : 3);
    case SkKubiky:
        return kulatina ? CisloText(r.kubiky, 3) : QString();
    case SkCena:
        return CzechNumberText::format(r.cena, 2);
    case SkCastka:
        return CzechNumberText::format(r.kc_prodej, 2);
    case SkDph:
        return CisloText(r.dph_saz, 1);
    case SkStredisko:
        return kulatina ? QVariant(r.stredisko) : QVariant(QString());
    default:
        return {};
    }
}

QVariant LogSaleRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList popisky{QStringLiteral("Název"), QStringLiteral("Dřevina"), QStringLiteral("Jakost"),
                                     QStringLiteral("Čep"),   QStringLiteral("Délka"),   QStringLiteral("Kusy"),
                                     QStringLiteral("Kubíky"), QStringLiteral("Cena"),   QStringLiteral("Částka"),
                                     QStringLiteral("DPH"),   QStringLiteral("Středisko")};
    // A section without a caption gives an empty value instead of reading past the list.
    return section >= 0 && section < popisky.size() ? popisky.at(section) : QVariant();
}
