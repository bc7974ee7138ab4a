#include "orders/ZAK/OrderItemsModel.h"

#include "core/Datumy.h"
#include "frame/output/NumberMask.h"
#include "orders/ZAK/OrderItems.h"

#include <QBrush>
#include <QFont>

namespace
{
enum Sloupec {
    Oznaceni,
    Kod,
    Nazev,
    Mj,
    Mnozstvi,
    Cena,
    Celkem,
    Vyrobni,
    NaSklade,
    SkladPoOdpisu,
    DatPoz,
    DatPln,
    Obdobi,
    Dodlist,
    Puvod,
    Uctovani,
    Prikaz,
    Provedl,
    Dph,
    PocetSloupcu
};

const char *const Titulky[PocetSloupcu] = {"Ozn.",         "Položka",     "Název",   "MJ",       "Množství",
                                           "Cena",         "Celkem",      "Výrobní", "Na skladě", "Sklad po odpisu",
                                           "Pož. termín",  "Termín plnění", "Období", "Dod.list", "Původ",
                                           "Účtovat",      "Dod.list položky", "Poznámka", "DPH"};

const QString MaskaCastkyPolozky = QStringLiteral("### ### ##0.00");
const QString MaskaMnozstviPolozky = QStringLiteral("### ### ##0.000");

QString datumPolozky(const QDateTime &kdy)
{
    return kdy.isValid() ? DatumText(kdy.date()) : QString();
}

bool cervena(const PolozkyZakazky &polozky, const TPolozkaMD &r)
{
    if (r.X == QLatin1String("X") && r.DRUH == QLatin1String("S") && r.skladOdpisNum < 0)
        return true;
    if (!r.TYP.isEmpty() || !r.POCITAT_BILANCI)
        return false;
    const TBilanceVykonu *b = BilanceProduktu(polozky.MD_FnEle, r.PORADI_P);
    TBilanceVykonu zadna;
    return (b ? *b : zadna).spatna();
}
} // namespace

OrderItemsModel::OrderItemsModel(const PolozkyZakazky &polozky, QObject *parent)
    : QAbstractTableModel(parent), m_polozky(polozky)
{
}

void OrderItemsModel::obnov()
{
    beginResetModel();
    endResetModel();
}

int OrderItemsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_polozky.zobrazene().size());
}

int OrderItemsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : PocetSloupcu;
}

QVariant OrderItemsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TPolozkaMD &r =
        m_polozky.MD_Polozky.radky[static_cast<size_t>(m_polozky.zobrazene()[static_cast<size_t>(index.row())])];
    const int sloupec = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (sloupec) {
        case Oznaceni: return r.X;
        case Kod: return r.CVYR_UPR;
        case Nazev: return r.NVYR_UPR;
        case Mj: return r.MJ;
        case Mnozstvi: return NumberMask::format(static_cast<long double>(r.MNOZ), MaskaMnozstviPolozky);
        case Cena: return NumberMask::format(r.CENA, MaskaCastkyPolozky);
        case Celkem: return NumberMask::format(r.CENA_CELK, MaskaCastkyPolozky);
        case Vyrobni: return NumberMask::format(r.SKLAD, MaskaCastkyPolozky);
        case NaSklade: return NumberMask::format(static_cast<long double>(r.NA_SKLADE), MaskaMnozstviPolozky);
        case SkladPoOdpisu: return r.skladOdpis;
        case DatPoz: return datumPolozky(r.DAT_POZ);
        case DatPln: return datumPolozky(r.DAT_PLN);
        case Obdobi: return r.OBDOBI;
        case Dodlist: return r.DODLIST != 0 ? QVariant(r.DODLIST) : QVariant();
        case Puvod: return r.PUVOD;
        case Uctovani: return r.ZPUSOB_UH;
        case Prikaz: return r.PRIKAZ;
        case Provedl: return r.PROVEDL;
        case Dph: return r.DPH;
        default: return {};
        }
    case Qt::TextAlignmentRole:
        switch (sloupec) {
        case Mnozstvi:
        case Cena:
        case Celkem:
        case Vyrobni:
        case NaSklade:
        case Obdobi:
        case Dodlist:
        case Dph:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    case Qt::FontRole:
        if (r.TYP.isEmpty() && (sloupec == Kod || sloupec == Nazev)) {
            QFont tucne;
            tucne.setBold(true);
            return tucne;
        }
        return {};
    case Qt::ForegroundRole:
        return cervena(m_polozky, r) ? QVariant(QBrush(Qt::red)) : QVariant();
    default:
        return {};
    }
}

QVariant OrderItemsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= PocetSloupcu)
        return {};
    return QString::fromUtf8(Titulky[section]);
}
