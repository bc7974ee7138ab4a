/*
 * Presents the picked stock rows as a grid and carries edits of the pieces and the bundle back to
 * the selection. The row count and the rows come through lambdas that refer to the selection, so
 * it has to outlive the model. An edit starts from the text given by data, is admitted by flags,
 * and is parsed and stored by setData.
 */
#include "sawmill/STP/SawnSelectionModel.h"

#include "core/Cisla.h"
#include "core/NumberMask.h"

namespace sawnSelectionModel
{
namespace
{
QString cislo(double hodnota)
{
    return CzechNumberText::writeDecimal(hodnota, 3);
}

// The order here is tied to the Sloupec constants of the class: pieces at 0, bundle at 1, value at
// 7. Inserting a column before one of them means moving its constant too.
std::vector<ColumnTableModel<SawnSelectionRow>::Sloupec> sloupce()
{
    return {
        {u"Kusy", u"kusy", true, [](const SawnSelectionRow &r) -> QVariant { return cislo(r.kusy); }},
        {u"Balík", u"balik", true, [](const SawnSelectionRow &r) -> QVariant { return r.balik; }},
        {u"Tloušťka", u"rozmtlo", true,
         [](const SawnSelectionRow &r) -> QVariant { return cislo(r.rozmtlo); }},
        {u"Šířka", u"rozmsir", true,
         [](const SawnSelectionRow &r) -> QVariant {
             return NumberMask::format(r.rozmsir, QStringLiteral("#0','0"));
         }},
        {u"Délka", u"rozmdel", true,
         [](const SawnSelectionRow &r) -> QVariant {
             return NumberMask::format(r.rozmdel, QStringLiteral("#0.000"));
         }},
        {u"B/S", u"bos", false, [](const SawnSelectionRow &r) -> QVariant { return r.BOS; }},
        {u"Kubíky", u"kubiky", true,
         [](const SawnSelectionRow &r) -> QVariant {
             return NumberMask::format(r.kubiky, QStringLiteral("#0.000"));
         }},
        {u"Kč sklad", u"kc_nakup", true,
         [](const SawnSelectionRow &r) -> QVariant {
             return NumberMask::format(r.kc_nakup, QStringLiteral("#0.00"));
         }},
        {u"Sklad", u"stredisko", true, [](const SawnSelectionRow &r) -> QVariant { return r.stredisko; }},
    };
}
} // namespace
} // namespace sawnSelectionModel

SawnSelectionModel::SawnSelectionModel(SawnStockSelection &vyber, QObject *parent)
    : ColumnTableModel<SawnSelectionRow>(
          sawnSelectionModel::sloupce(), [&vyber] { return static_cast<int>(vyber.radky().size()); },
          [&vyber](int radek) -> const SawnSelectionRow & {
              return vyber.radky().at(static_cast<size_t>(radek));
          },
          parent),
      m_vyber(vyber), m_titulekHodnoty(QStringLiteral("Kč sklad"))
{
}

void SawnSelectionModel::nastavMenu(const QString &znackaMeny)
{
    m_titulekHodnoty = znackaMeny + QStringLiteral(" sklad");
    // Views keep showing the old title until they are told that this header section changed.
    emit headerDataChanged(Qt::Horizontal, SloupecHodnoty, SloupecHodnoty);
}

Qt::ItemFlags SawnSelectionModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = ColumnTableModel<SawnSelectionRow>::flags(index);
    // The limit starts at 1, which opens column 0 alone; a limit of 2 opens the bundle as well.
    if (index.isValid() && index.column() < m_editovatelnych)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant SawnSelectionModel::data(const QModelIndex &index, int role) const
{
    // The row is checked against rowCount first, because the row lookup ends in at(), which throws
    // when out of range.
    if (role == Qt::EditRole && index.isValid() && index.row() < rowCount()) {
        const SawnSelectionRow &r = radek(index.row());
        if (index.column() == SloupecKusy)
            return sawnSelectionModel::cislo(r.kusy);
        if (index.column() == SloupecBalik)
            return QString::number(r.balik);
    }
    return ColumnTableModel<SawnSelectionRow>::data(index, role);
}

QVariant SawnSelectionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == SloupecHodnoty && role == Qt::DisplayRole)
        return m_titulekHodnoty;
    return ColumnTableModel<SawnSelectionRow>::headerData(section, orientation, role);
}

bool SawnSelectionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    if (index.column() == SloupecKusy) {
        // Unreadable or negative text is refused and the selection stays as it was; zero pieces
        // are accepted.
        const std::optional<double> kusy = CzechNumberText::readDecimal(text, 3);
        if (!kusy || *kusy < 0)
            return false;
        m_vyber.nastavKusy(index.row(), *kusy);
    } else {
        bool cele = false;
        // Each editable column other than the pieces lands here, so the editable limit must not
        // exceed 2. Empty text, "12a" or a number too big for int clears the flag and is refused.
        const int balik = text.trimmed().toInt(&cele);
        if (!cele)
            return false;
        m_vyber.nastavBalik(index.row(), balik);
    }
    emit dataChanged(index, index);
    return true;
}
