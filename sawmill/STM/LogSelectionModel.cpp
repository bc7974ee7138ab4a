/*
 * Shows the rows of a LogStockSelection in a grid and writes edited piece counts back to it. The
 * model holds no rows of its own: the base class asks the selection for the row count and each
 * row, so after rows are added or removed the owner must refresh the model. An edit changes the
 * pieces alone; the window recalculates the selection afterwards.
 */
#include "sawmill/STM/LogSelectionModel.h"

#include "core/NumberMask.h"

#include <QApplication>
#include <QPalette>

namespace logSelectionModel
{
namespace
{
std::vector<ColumnTableModel<LogSelectionRow>::Sloupec> sloupce()
{
    return {
        {u"Kusy", u"kusy", true, [](const LogSelectionRow &r) -> QVariant { return r.kusy; }},
        {u"Kubíky", u"kubiky", true,
         [](const LogSelectionRow &r) -> QVariant { return NumberMask::format(r.kubiky, QStringLiteral("#0.000")); }},
        {u"Dřevina", u"drevina", true, [](const LogSelectionRow &r) -> QVariant { return r.drevina; }},
        {u"Délka", u"delka", true,
         [](const LogSelectionRow &r) -> QVariant { return NumberMask::format(r.delka, QStringLiteral("#0.00")); }},
        {u"Čep", u"prumer", true, [](const LogSelectionRow &r) -> QVariant { return r.prumer; }},
    };
}
} // namespace
} // namespace logSelectionModel

// The lambdas capture the parameter because the base is built before m_vyber is set. They keep a
// reference, so the selection must outlive the model.
LogSelectionModel::LogSelectionModel(LogStockSelection &vyber, QObject *parent)
    : ColumnTableModel<LogSelectionRow>(
          logSelectionModel::sloupce(), [&vyber] { return static_cast<int>(vyber.radky().size()); },
          [&vyber](int radek) -> const LogSelectionRow & { return vyber.radky().at(static_cast<size_t>(radek)); },
          parent),
      m_vyber(vyber)
{
}

Qt::ItemFlags LogSelectionModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = ColumnTableModel<LogSelectionRow>::flags(index);
    if (index.isValid() && index.column() == SloupecKusy)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant LogSelectionModel::data(const QModelIndex &index, int role) const
{
    // The editor starts from the plain count. The row check covers an index left over from before
    // rows were removed.
    if (role == Qt::EditRole && index.isValid() && index.column() == SloupecKusy && index.row() < rowCount())
        return QString::number(radek(index.row()).kusy);
    if (role == Qt::BackgroundRole && index.isValid() && (index.column() != SloupecKusy || !m_vybery))
        return QApplication::palette().button();
    return ColumnTableModel<LogSelectionRow>::data(index, role);
}

bool LogSelectionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != SloupecKusy)
        return false;
    bool cele = false;
    // Spaces around the number are allowed: " 12 " gives 12. Empty text, "1.5" and "-3" are
    // refused and the old count stays; 0 is accepted.
    const int kusy = value.toString().trimmed().toInt(&cele);
    if (!cele || kusy < 0)
        return false;
    m_vyber.nastavKusy(index.row(), kusy);
    emit dataChanged(index, index);
    return true;
}
