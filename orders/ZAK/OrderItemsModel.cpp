/*
 * Feeds the grid of an order's items from a PolozkyZakazky. The base model gets three things: the
 * column table of sloupceZakazky, a function that counts the shown rows and one that fetches a
 * row. Both functions go through zobrazene(), whose entries are indexes into MD_Polozky.radky, so
 * a grid row and a table row are different numbers. Only a reference to the items is kept, so they
 * must outlive the model. The methods here add the bold and red marking and leave the cell texts
 * to the base.
 */
#include "orders/ZAK/OrderItemsModel.h"

#include "core/Datumy.h"
#include "core/NumberMask.h"
#include "orders/logic/OrderItems.h"

#include <QBrush>
#include <QFont>

namespace
{
// The columns shown in bold on product rows.
constexpr int SloupecKod = 1;
// Positions in the list built by sloupceZakazky, counted from 0; a column inserted before "Název"
// there moves them.
constexpr int SloupecNazev = 2;

const QString MaskaCastkyPolozky = QStringLiteral("### ### ##0.00");
const QString MaskaMnozstviPolozky = QStringLiteral("### ### ##0.000");

QVariant datumPolozky(const QDateTime &kdy)
{
    return kdy.isValid() ? DatumText(kdy.date()) : QString();
}

QVariant castkaPolozky(Money hodnota)
{
    return NumberMask::format(hodnota, MaskaCastkyPolozky);
}

QVariant mnozstviPolozky(double hodnota)
{
    return NumberMask::format(static_cast<long double>(hodnota), MaskaMnozstviPolozky);
}

// The order of the entries is the order of the grid's columns, on which SloupecKod and
// SloupecNazev depend. A delivery note number of 0 means none and gives an empty value, so the
// cell stays blank.
std::vector<OrderItemsModel::Sloupec> sloupceZakazky()
{
    return {{u"Ozn.", u"", false, [](const TPolozkaMD &r) -> QVariant { return r.X; }},
            {u"Položka", u"", false, [](const TPolozkaMD &r) -> QVariant { return r.CVYR_UPR; }},
            {u"Název", u"", false, [](const TPolozkaMD &r) -> QVariant { return r.NVYR_UPR; }},
            {u"MJ", u"", false, [](const TPolozkaMD &r) -> QVariant { return r.MJ; }},
            {u"Množství", u"", true, [](const TPolozkaMD &r) { return mnozstviPolozky(r.MNOZ); }},
            {u"Cena", u"", true, [](const TPolozkaMD &r) { return castkaPolozky(r.CENA); }},
            {u"Celkem", u"", true, [](const TPolozkaMD &r) { return castkaPolozky(r.CENA_CELK); }},
            {u"Výrobní", u"", true, [](const TPolozkaMD &r) { return castkaPolozky(r.SKLAD); }},
            {u"Na skladě", u"", true, [](const TPolozkaMD &r) { return mnozstviPolozky(r.NA_SKLADE); }},
            {u"Sklad po odpisu", u"", false, [](const TPolozkaMD &r) -> QVariant { return r.skladOdpis; }},
            {u"Pož. termín", u"", false, [](const TPolozkaMD &r) { return datumPolozky(r.DAT_POZ); }},
            {u"Termín plnění", u"", false, [](const TPolozkaMD &r) { return datumPolozky(r.DAT_PLN); }},
            {u"Období", u"", true, [](const TPolozkaMD &r) -> QVariant { return r.OBDOBI; }},
            {u"Dod.list", u"", true,
             [](const TPolozkaMD &r) { return r.DODLIST != 0 ? QVariant(r.DODLIST) : QVariant(); }},
            {u"Původ", u"", false, [](const TPolozkaMD &r) -> QVariant { return r.PUVOD; }},
            {u"Účtovat", u"", false, [](const TPolozkaMD &r) -> QVariant { return r.ZPUSOB_UH; }},
            {u"Dod.list položky", u"", false, [](const TPolozkaMD &r) -> QVariant { return r.PRIKAZ; }},
            {u"Poznámka", u"", false, [](const TPolozkaMD &r) -> QVariant { return r.PROVEDL; }},
            {u"DPH", u"", true, [](const TPolozkaMD &r) -> QVariant { return r.DPH; }}};
}

bool cervena(const PolozkyZakazky &polozky, const TPolozkaMD &r)
{
    // Tested first because it holds for a row of whatever TYP; the next test would already have
    // turned components and parts away.
    if (r.X == QLatin1String("X") && r.DRUH == QLatin1String("S") && r.skladOdpisNum < 0)
        return true;
    if (!r.TYP.isEmpty() || !r.POCITAT_BILANCI)
        return false;
    // A product may have no balance under its PORADI_P. A default one is then judged by the same
    // spatna(), so both cases follow one rule.
    const TBilanceVykonu *b = BilanceProduktu(polozky.MD_FnEle, r.PORADI_P);
    TBilanceVykonu zadna;
    return (b ? *b : zadna).spatna();
}
} // namespace

OrderItemsModel::OrderItemsModel(const PolozkyZakazky &polozky, QObject *parent)
    : ColumnTableModel(
          sloupceZakazky(), [&polozky] { return static_cast<int>(polozky.zobrazene().size()); },
          [&polozky](int i) -> const TPolozkaMD & {
              // Two steps: if zobrazene() holds 4 and 7, grid row 1 is radky[7].
              return polozky.MD_Polozky
                  .radky[static_cast<size_t>(polozky.zobrazene()[static_cast<size_t>(i)])];
          },
          parent),
      m_polozky(polozky)
{
}

QVariant OrderItemsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::FontRole && role != Qt::ForegroundRole)
        return ColumnTableModel::data(index, role);
    // radek needs an existing row, and an index kept from before the list became shorter may point
    // past its end.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TPolozkaMD &r = radek(index.row());
    // The column is not asked about, so the whole row turns red.
    if (role == Qt::ForegroundRole)
        return cervena(m_polozky, r) ? QVariant(QBrush(Qt::red)) : QVariant();
    if (r.TYP.isEmpty() && (index.column() == SloupecKod || index.column() == SloupecNazev)) {
        QFont tucne;
        tucne.setBold(true);
        return tucne;
    }
    return {};
}

QVariant OrderItemsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return role == Qt::DisplayRole ? ColumnTableModel::headerData(section, orientation, role) : QVariant();
}
