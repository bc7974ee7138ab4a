/*
 * Holds the items of one order in memory as a tree of products, components and parts, and sorts,
 * filters, totals, recalculates and stores them. NaplnTabulkuPolozek fills MD_Polozky.radky from
 * one query. ProvedSQLs then sorts that vector in place and rebuilds m_zobrazene, the indexes of
 * the shown rows on which moving and searching work. Since sorting and erasing shift the indexes,
 * the current row is carried across a sort by its three position numbers in Klic, and a change to
 * the rows must be followed by ProvedSQLs. ZapisPolozek replaces the stored rows by those in
 * memory, and UlozPolozky wraps it in a transaction with the order's totals.
 */
#include "orders/logic/OrderItems.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "services/PriceListJoin.h"
#include "orders/logic/ChoiceKeys.h"
#include "records/TPolozkyDB.h"
#include "records/TZakazky.h"
#include "services/Opravneni.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <iterator>
#include <tuple>

namespace
{
// Each table serves both directions, from value to key and back. The strings are the saved form,
// so a changed one makes a choice saved earlier fall back to the default of its itemXOfKey
// function.
constexpr KlicVolby<ItemSort> ItemSortKeys[] = {{ItemSort::Product, "polozka"},   {ItemSort::Marked, "ozn"},
                                                {ItemSort::Name, "nvyr"},         {ItemSort::Requested, "dat_poz"},
                                                {ItemSort::Fulfilled, "dat_pln"}, {ItemSort::Period, "obdobi"}};
constexpr KlicVolby<ItemInvoicing> ItemInvoicingKeys[] = {{ItemInvoicing::ToInvoice, "kfakturaci"},
                                                          {ItemInvoicing::Invoiced, "fakturovane"},
                                                          {ItemInvoicing::NotCharged, "neuctovane"},
                                                          {ItemInvoicing::All, "vsechny"}};
constexpr KlicVolby<ItemTree> ItemTreeKeys[] = {{ItemTree::Products, "polozky"},
                                                {ItemTree::Whole, "polozkykomponenty"},
                                                {ItemTree::OneProduct, "polozkykompjeden"}};

// Codes differing only in case count as equal, and the next field of the sort decides. The
// comparison goes by character codes and not by a locale, so "Á" comes after "Z".
int compareText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

int compareDate(const QDateTime &a, const QDateTime &b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

// Compares instead of subtracting, so that distant values cannot overflow.
int compareInt(qint64 a, qint64 b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// The comparison of two rows by the fields of the sort, in order.
int compareBySort(ItemSort sort, const TPolozkaMD &a, const TPolozkaMD &b)
{
    // PORADI_K is 0 on a product and PORADI_S is 0 on a product or component, so ascending
    // positions put a parent before the rows under it.
    const int positions[] = {compareInt(a.PORADI_P, b.PORADI_P), compareInt(a.PORADI_K, b.PORADI_K),
                             compareInt(a.PORADI_S, b.PORADI_S)};
    // Products with the same head are kept apart by poradi_p before any component name is
    // compared, so their components do not mix. Within a product the components go by name, then
    // number, and their parts likewise. A product has an empty KOMPONENTA_N and a component an
    // empty SOUCASTKA_N, which sorts each above its children.
    const auto tree = [&](int head) {
        // head; poradi_p; komponenta_n; poradi_k; soucastka_n; poradi_s
        for (int c : {head, positions[0], compareText(a.KOMPONENTA_N, b.KOMPONENTA_N), positions[1],
                      compareText(a.SOUCASTKA_N, b.SOUCASTKA_N), positions[2]})
            if (c != 0)
                return c;
        return 0;
    };
    // Names play no part here: with equal heads the rows go (1,0,0), (1,1,0), (1,1,1), (1,2,0).
    const auto byPositions = [&](int head) {
        for (int c : {head, positions[0], positions[1], positions[2]})
            if (c != 0)
                return c;
        return 0;
    };
    switch (sort) {
    case ItemSort::Product:
        if (const int c = tree(compareText(a.POLOZKA, b.POLOZKA)))
            return c;
        return compareDate(a.DAT_PLN, b.DAT_PLN);
    case ItemSort::Marked:
        if (const int c = compareText(a.vyrobek_X, b.vyrobek_X))
            return c;
        return tree(compareText(a.POLOZKA, b.POLOZKA));
    case ItemSort::Name:
        return tree(compareText(a.POLOZKA_N, b.POLOZKA_N));
    case ItemSort::Requested:
        return byPositions(compareDate(a.DAT_POZ, b.DAT_POZ));
    case ItemSort::Fulfilled:
        return byPositions(compareDate(a.DAT_PLN, b.DAT_PLN));
    // Takes the product's period, which loading and propisProdukt copy to the rows under it, so a
    // component with another period of its own stays with its product.
    case ItemSort::Period:
        return byPositions(compareInt(a.vyrobek_obd, b.vyrobek_obd));
    }
    // Reached only by a value outside the enumeration; the rows then count as equal and the stable
    // sort leaves them in place.
    return 0;
}

// The filters do not divide the rows into separate groups. A row with a DODLIST and ZPUSOB_UH "N"
// passes both Invoiced and NotCharged, while one with DODLIST 0 and neither "U" nor "N" shows only
// under All.
bool passesInvoicing(ItemInvoicing filter, const TPolozkaMD &r)
{
    switch (filter) {
    case ItemInvoicing::ToInvoice:
        return r.DODLIST == 0 && r.ZPUSOB_UH == QLatin1String("U");
    case ItemInvoicing::Invoiced:
        return r.DODLIST != 0;
    case ItemInvoicing::NotCharged:
        return r.ZPUSOB_UH == QLatin1String("N");
    case ItemInvoicing::All:
        return true;
    }
    return true;
}

// The positions of the price-list values and the stock card in the item
// query's result, taken once from its first row.
struct LoadedExtras {
    // Reading by number saves a search by column name for each value of each row.
    int zvykon, vvykon, fproud, kartaCena, kartaMnoz;
    explicit LoadedExtras(const QSqlRecord &columns)
        : zvykon(columns.indexOf(QStringLiteral("cen_zvykon"))), vvykon(columns.indexOf(QStringLiteral("cen_vvykon"))),
          fproud(columns.indexOf(QStringLiteral("cen_fproud"))), kartaCena(columns.indexOf(QStringLiteral("karta_cena"))),
          kartaMnoz(columns.indexOf(QStringLiteral("karta_mnoz")))
    {
    }
};

// One loaded row of polozky (read into db by the reader) with the price-list
// values and the stock card.
template <class Zdroj> TPolozkaMD loadedRow(const Zdroj &query, const LoadedExtras &extras, const TPolozkyDB &db)
{
    // Zdroj may be a QSqlQuery or a QSqlRecord, as only value(int) is asked of it. The path codes,
    // TYP and vyrobek_* stay unset, because they depend on the neighbouring rows.
    TPolozkaMD r;
    r.ID = db.id;
    r.PUVODNI_ZAKAZKA = db.puvodni_zakazka;
    r.PORADI_P = db.polozka;
    r.PORADI_K = db.komponenta;
    r.PORADI_S = db.soucastka;
    r.CVYR = db.cvyr;
    r.NVYR = db.nvyr;
    r.STREDISKO = db.stredisko;
    r.PRIKAZ = db.prikaz;
    r.PROVEDL = db.provedl;
    r.DAT_POZ = db.dat_poz;
    r.DAT_PLN = db.dat_pln;
    r.OBDOBI = db.obdobi;
    r.DODLIST = db.dodlist;
    r.PUVOD = db.puvod;
    r.ZPUSOB_UH = db.zpusob_uh;
    r.FREKVENCE = db.frekvence;
    r.UCET_ZASOB = db.ucet_zasob;
    r.MJ = db.mj;
    r.DPH = db.dph;
    r.MNOZ = db.mnoz;
    r.CENA = db.cena;
    r.CENA_CELK = db.cena_celk;
    r.ROZ_X = db.roz_x;
    r.ROZ_Y = db.roz_y;
    r.ROZ_Z = db.roz_z;
    r.DATUM = db.datum;
    r.UZIV = db.uziv;
    r.DRUH = db.druh;
    r.HLAVNIJISTIC = db.hlavnijistic;
    r.SOUDOBOST = db.soudobost;
    r.POCITAT_BILANCI = db.pocitat_bilanci;
    r.ZVYKON = db.zvykon;
    r.VVYKON = db.vvykon;
    r.FPROUD = db.fproud;
    r.CEN_ZVYKON = query.value(extras.zvykon).toDouble();
    r.CEN_VVYKON = query.value(extras.vvykon).toDouble();
    r.CEN_FPROUD = query.value(extras.fproud).toDouble();
    // The value of the item's own quantity at the card's price, not of the stock held: 4 pieces at
    // 12.50 give 50.00 whatever karta_mnoz says.
    r.SKLAD = Money::fromSql(query.value(extras.kartaCena)).timesRounded(r.MNOZ, DesetinyCastky);
    r.NA_SKLADE = query.value(extras.kartaMnoz).toDouble();
    return r;
}
} // namespace

// The condition goes into the SQL as it is, so values belong in it as bound "?" marks. Its columns
// need the "radek." prefix, since names such as cvyr occur in the joined tables too. An "order by"
// may follow the condition, as in NaplnTabulkuPolozek.
QString dotazPolozekSKartou(const QString &podminka)
{
    // The price-list values through the join on own items (a supplier item
    // may repeat the code) and the stock card by its triple.
    return QStringLiteral("select radek.*, cenik.zvykon as cen_zvykon, cenik.vvykon as cen_vvykon, "
                          "cenik.fproud as cen_fproud, karta.cena as karta_cena, karta.mnoz as karta_mnoz from ") +
           Tab_polozky + QStringLiteral(" radek left join ") + Tab_cenik + QStringLiteral(" cenik on ") +
           priceListJoin(QStringLiteral("cenik"), QStringLiteral("radek")) + QStringLiteral(" left join ") +
           Tab_sklad +
           QStringLiteral(" karta on karta.stredisko = radek.stredisko and karta.cvyr = radek.cvyr and "
                          "karta.ucet_zasob = radek.ucet_zasob where ") +
           podminka;
}

// The caller's db is a work record overwritten by each call. The column positions are looked up
// anew every time, which suits single rows; NaplnTabulkuPolozek looks them up once for the whole
// result.
TPolozkaMD radekPolozky(const QSqlRecord &rec, TPolozkyDB &db)
{
    db.NactiPole(rec);
    return loadedRow(rec, LoadedExtras(rec), db);
}

QString itemSortKey(ItemSort sort)
{
    return klicVolby(ItemSortKeys, sort);
}

ItemSort itemSortOfKey(const QString &key)
{
    return volbaKlice(ItemSortKeys, key, ItemSort::Product);
}

QString itemInvoicingKey(ItemInvoicing filter)
{
    return klicVolby(ItemInvoicingKeys, filter);
}

ItemInvoicing itemInvoicingOfKey(const QString &key)
{
    return volbaKlice(ItemInvoicingKeys, key, ItemInvoicing::All);
}

QString itemTreeKey(ItemTree tree)
{
    return klicVolby(ItemTreeKeys, tree);
}

ItemTree itemTreeOfKey(const QString &key)
{
    return volbaKlice(ItemTreeKeys, key, ItemTree::Products);
}

// The name is followed by a space and each suffix begins with one, so order 125 "Hala" to be
// invoiced, products only, reads "Položky k zakázce: 125 Hala  - k fakturaci - bez komponent,
// součástek".
QString itemTreeCaption(int zakazka, const QString &nazev, ItemInvoicing filter, ItemTree tree)
{
    QString caption = QStringLiteral("Položky k zakázce: ") + QString::number(zakazka) + u' ' + nazev + u' ';
    switch (filter) {
    case ItemInvoicing::ToInvoice:
        caption += QStringLiteral(" - k fakturaci");
        break;
    case ItemInvoicing::Invoiced:
        caption += QStringLiteral(" - fakturované");
        break;
    case ItemInvoicing::NotCharged:
        caption += QStringLiteral(" - neúčtované");
        break;
    case ItemInvoicing::All:
        break;
    }
    if (tree == ItemTree::Products)
        caption += QStringLiteral(" - bez komponent, součástek");
    return caption;
}

// The second character of the rights string decides: "NA" allows, "AN" does not, and a string
// shorter than two characters gives an empty mid() and so refuses.
bool PolozkyZakazky::smiVidetUctovane()
{
    return PravaProgramu(QStringLiteral("ZAK02-FAKPOL")).mid(1, 1) == QLatin1String("A");
}

// Works in two passes: the first reads the rows, the second hands the product's and component's
// data down to the rows below. The second relies on the query's order by, which brings a parent
// before its children; the chosen sort is applied only afterwards.
void PolozkyZakazky::NaplnTabulkuPolozek(const RowProgress &progress)
{
    MD_Polozky = TPolozkyMDData();
    MD_FnEle.clear();
    m_zobrazene.clear();
    Pocitadlo_p = Pocitadlo_k = Pocitadlo_s = 0;
    polozka_rozbalit.clear();
    // One query: the price-list values through the join on own items (a
    // supplier item may repeat the code) and the stock card by its triple.
    const QString sql = dotazPolozekSKartou(
        QStringLiteral("radek.zakazka = ? order by radek.polozka, radek.komponenta, radek.soucastka"));
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    QSqlQuery dotaz = Sql::exec(db, sql, {vol_Zakazka});
    TPolozkyDB radekDb;
    // The reader fills the one record radekDb again for each row, so loadedRow has to copy it out
    // before the next read.
    RowIO::ResultReader ctecka(Tab_polozky, radekDb.pole(), RowIO::Matching::Strict);
    const LoadedExtras extras(dotaz.record());
    while (dotaz.next()) {
        ctecka.read(dotaz);
        MD_Polozky.radky.push_back(loadedRow(dotaz, extras, radekDb));
    }
    if (!MD_Polozky.radky.empty()) {
        const RowProgressScope prubeh(progress, QStringLiteral("Probíhá načítání položek ..."),
                                     std::ssize(MD_Polozky.radky), 10);
        // Points into radky, which is safe to hold only because the vector no longer grows; a
        // push_back in this loop could leave it dangling.
        const TPolozkaMD *produkt = nullptr;
        QString komponenta, komponentaN;
        for (TPolozkaMD &r : MD_Polozky.radky) {
            Pocitadlo_p = std::max(Pocitadlo_p, r.PORADI_P);
            Pocitadlo_k = std::max(Pocitadlo_k, r.PORADI_K);
            Pocitadlo_s = std::max(Pocitadlo_s, r.PORADI_S);
            // A product is its own head: its code, name, period and dates become the values that
            // its components and parts take over below.
            if (r.PORADI_K == 0) {
                r.POLOZKA = r.CVYR;
                r.POLOZKA_N = r.NVYR;
                r.mnoz_puv = r.MNOZ;
                r.vyrobek_obd = r.OBDOBI;
                r.vyrobek_poz = r.DAT_POZ;
                r.vyrobek_pln = r.DAT_PLN;
            } else {
                // Position (2,0,0) is a product with an empty TYP, (2,1,0) a component "K" and
                // (2,1,3) a part "S".
                r.TYP = r.PORADI_S == 0 ? QStringLiteral("K") : QStringLiteral("S");
                if (produkt) {
                    r.POLOZKA = produkt->POLOZKA;
                    r.POLOZKA_N = produkt->POLOZKA_N;
                    r.vyrobek_obd = produkt->vyrobek_obd;
                    r.vyrobek_poz = produkt->vyrobek_poz;
                    r.vyrobek_pln = produkt->vyrobek_pln;
                }
                if (r.PORADI_S == 0) {
                    komponenta = r.CVYR;
                    komponentaN = r.NVYR;
                } else {
                    r.SOUCASTKA = r.CVYR;
                    r.SOUCASTKA_N = r.NVYR;
                }
                // A component carries its own code here too, and ZapisPolozek stores the code from
                // this column.
                r.KOMPONENTA = komponenta;
                r.KOMPONENTA_N = komponentaN;
            }
            DopocitejPolozku(r);
            if (r.PORADI_K == 0)
                produkt = &r;
            prubeh.step();
        }
    }
    // ProvedSQLs ends by looking for the key's row, so the key of an order loaded before is reset
    // first. nastavRadek(0) then settles on the first shown row.
    Klic.Init();
    ProvedSQLs();
    nastavRadek(0);
}

// The rows are deleted before the new ones are inserted, so the caller must hold a transaction, as
// UlozPolozky does; otherwise a failed insert loses the order's items. The rows in memory keep
// their old numbers and IDs, and the stored ones appear only after a new load.
void PolozkyZakazky::ZapisPolozek(int zakazka, bool jenPovolene, const RowProgress &progress) const
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    Sql::exec(db, QStringLiteral("delete from ") + Tab_polozky + QStringLiteral(" where zakazka = ?"), {zakazka});
    // Pointers are sorted instead of the rows, so the order on screen and the indexes in
    // m_zobrazene stay valid.
    std::vector<const TPolozkaMD *> poradi;
    poradi.reserve(MD_Polozky.radky.size());
    for (const TPolozkaMD &r : MD_Polozky.radky)
        poradi.push_back(&r);
    std::stable_sort(poradi.begin(), poradi.end(), [](const TPolozkaMD *a, const TPolozkaMD *b) {
        return std::tie(a->PORADI_P, a->PORADI_K, a->PORADI_S) < std::tie(b->PORADI_P, b->PORADI_K, b->PORADI_S);
    });
    if (jenPovolene && jenNeuctovane) {
        // A row the user may not see is left out with the rows under it, so
        // that none of them lands under another product or component.
        bool produktVynechan = false;
        bool komponentaVynechana = false;
        // The two flags carry the decision from a parent to the rows after it, so this depends on
        // the sort above and on a walk from front to back. With a hidden product, its component is
        // left out even with ZPUSOB_UH "N", and so are that component's parts.
        std::erase_if(poradi, [&](const TPolozkaMD *r) {
            const bool skryty = r->ZPUSOB_UH != QLatin1String("N");
            if (r->TYP.isEmpty()) {
                produktVynechan = skryty;
                komponentaVynechana = false;
                return skryty;
            }
            if (r->TYP == QLatin1String("K")) {
                komponentaVynechana = produktVynechan || skryty;
                return komponentaVynechana;
            }
            return komponentaVynechana || produktVynechan || skryty;
        });
    }
    // The delete has already run, so an empty table leaves the order without items.
    if (poradi.empty())
        return;
    const RowProgressScope prubeh(progress, QStringLiteral("Probíhá zápis položek ..."), std::ssize(poradi), 10);
    // Closes the gaps in the numbering: (2,0,0), (2,3,0), (2,3,5), (4,0,0) are stored as (1,0,0),
    // (1,1,0), (1,1,1), (2,0,0).
    int p = 0;
    int k = 0;
    int s = 0;
    QString kod, nazev;
    std::vector<TPolozkyDB> radky;
    radky.reserve(poradi.size());
    // Every row starts as a copy of one new record: constructing a record
    // asks for today's date, which costs a time-zone lookup per row.
    const TPolozkyDB novy;
    for (const TPolozkaMD *r : poradi) {
        if (r->TYP.isEmpty()) {
            // The stored code and name come from the path columns and not from CVYR and NVYR. A
            // change of a row's code in memory must reach POLOZKA, KOMPONENTA or SOUCASTKA as
            // well, or it is not saved.
            kod = r->POLOZKA;
            nazev = r->POLOZKA_N;
            s = k = 0;
            ++p;
        } else if (r->TYP == QLatin1String("K")) {
            kod = r->KOMPONENTA;
            nazev = r->KOMPONENTA_N;
            s = 0;
            ++k;
        } else {
            kod = r->SOUCASTKA;
            nazev = r->SOUCASTKA_N;
            ++s;
        }
        TPolozkyDB radek = novy;
        radek.zakazka = zakazka;
        radek.puvodni_zakazka = r->PUVODNI_ZAKAZKA;
        radek.polozka = p;
        radek.komponenta = k;
        radek.soucastka = s;
        radek.cvyr = kod;
        radek.nvyr = nazev;
        radek.stredisko = r->STREDISKO;
        radek.obdobi = r->OBDOBI;
        radek.dodlist = r->DODLIST;
        radek.ucet_zasob = r->UCET_ZASOB;
        radek.prikaz = r->PRIKAZ;
        radek.provedl = r->PROVEDL;
        radek.dat_poz = r->DAT_POZ;
        radek.dat_pln = r->DAT_PLN;
        radek.puvod = r->PUVOD;
        radek.zpusob_uh = r->ZPUSOB_UH;
        radek.frekvence = r->FREKVENCE;
        radek.druh = r->DRUH;
        radek.mj = r->MJ;
        radek.dph = r->DPH;
        radek.mnoz = r->MNOZ;
        radek.cena = r->CENA;
        radek.cena_celk = r->CENA_CELK;
        radek.roz_x = r->ROZ_X;
        radek.roz_y = r->ROZ_Y;
        radek.roz_z = r->ROZ_Z;
        radek.datum = r->DATUM;
        radek.uziv = r->UZIV;
        radek.hlavnijistic = r->HLAVNIJISTIC;
        radek.soudobost = r->SOUDOBOST;
        radek.pocitat_bilanci = r->POCITAT_BILANCI;
        radek.zvykon = r->ZVYKON;
        radek.vvykon = r->VVYKON;
        radek.fproud = r->FPROUD;
        radky.push_back(std::move(radek));
        prubeh.step();
    }
    // DATUM and UZIV are kept as the rows had them.
    TPolozkyDB::VlozNove(radky, AkceImportDat);
}

// The two totals are those of the last ProvedSQLs, so it must have run after the last change to
// the rows.
void PolozkyZakazky::UlozPolozky(const RowProgress &progress) const
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    Transakce transakce;
    ZapisPolozek(vol_Zakazka, false, progress);
    const QVariant id = Sql::value(db, QStringLiteral("select id from ") + Tab_zakazky + QStringLiteral(" where zakazka = ?"),
                                   {vol_Zakazka});
    // The order's row may have been deleted meanwhile; the throw comes before the commit.
    if (id.isNull())
        throw VelorError(QStringLiteral("Zakázka %1 už neexistuje.").arg(vol_Zakazka));
    // The whole record is read first, so that the update changes the two totals and keeps the
    // other columns as stored.
    TZakazky zakazka;
    zakazka.Nacti(id.toLongLong());
    zakazka.kc_sklad = soucetVyrobni.rounded(4);
    zakazka.kc_prodej = soucetProdejni.rounded(4);
    zakazka.Zapis(AkceUpdate);
    transakce.commit();
}

// The right to charged items comes first, so neither omezFiltr nor another filter can bring a
// hidden row back. The tree filter concerns components and parts only: with OneProduct and
// polozka_rozbalit "A1" the products still show, but only "A1" is unfolded, and two products of
// that code both are.
bool PolozkyZakazky::zobrazen(const TPolozkaMD &r) const
{
    if (jenNeuctovane && r.ZPUSOB_UH != QLatin1String("N"))
        return false;
    if (!passesInvoicing(Filtr, r))
        return false;
    if (omezFiltr || r.TYP.isEmpty())
        return true;
    switch (Strom) {
    case ItemTree::Products:
        return false;
    case ItemTree::OneProduct:
        return r.POLOZKA == polozka_rozbalit;
    case ItemTree::Whole:
        return true;
    }
    return true;
}

// Moves the rows themselves, so m_zobrazene and MD_Polozky.aktualni point to the wrong rows until
// ProvedSQLs has rebuilt them. Rows that compare equal keep their order from the previous sort.
void PolozkyZakazky::setrid()
{
    std::stable_sort(MD_Polozky.radky.begin(), MD_Polozky.radky.end(),
                     [this](const TPolozkaMD &a, const TPolozkaMD &b) { return compareBySort(Trideni, a, b) < 0; });
}

void PolozkyZakazky::ProvedSQLs()
{
    setrid();
    m_zobrazene.clear();
    soucetProdejni = soucetVyrobni = Money();
    // These pointers hold as long as radky is not changed before VypocetBilanceVykonu has used
    // them.
    std::vector<const TPolozkaMD *> zobrazeneRadky;
    for (qsizetype i = 0; i < std::ssize(MD_Polozky.radky); ++i) {
        const TPolozkaMD &r = MD_Polozky.radky[static_cast<size_t>(i)];
        if (!zobrazen(r))
            continue;
        m_zobrazene.push_back(i);
        zobrazeneRadky.push_back(&r);
        // Only products are added up, since Prepocitej puts the sum of the components into the
        // product's price: a product at 300 with components at 100 and 200 counts as 300, not 600.
        if (r.TYP.isEmpty() && r.PUVOD == QLatin1String("P")) {
            soucetProdejni += r.CENA_CELK;
            soucetVyrobni += r.SKLAD;
        }
    }
    VypocetBilanceVykonu(zobrazeneRadky, MD_FnEle);
    naKlic();
}

// Turns an index into radky into a position on screen: with m_zobrazene {0, 3, 5}, current row 3
// gives 1 and current row 4 gives -1.
int PolozkyZakazky::zobrazenyRadek() const
{
    const auto found = std::find(m_zobrazene.cbegin(), m_zobrazene.cend(), MD_Polozky.aktualni);
    return found == m_zobrazene.cend() ? -1 : static_cast<int>(std::distance(m_zobrazene.cbegin(), found));
}

void PolozkyZakazky::nastavRadek(int zobrazeny)
{
    // A position out of range leaves the current row as it is; only when nothing is shown is the
    // key reset.
    if (zobrazeny < 0 || zobrazeny >= std::ssize(m_zobrazene)) {
        if (m_zobrazene.empty())
            Klic.Init();
        return;
    }
    MD_Polozky.aktualni = m_zobrazene[static_cast<size_t>(zobrazeny)];
    Klic.Nacti(MD_Polozky);
}

void PolozkyZakazky::naKlic()
{
    // The key holds positions and not an index, so it finds the same row after a sort. A row found
    // but filtered out gives way to the first shown one.
    const qsizetype found = MD_Polozky.najdi(Klic.poradi_p, Klic.poradi_k, Klic.poradi_s);
    if (found >= 0 && std::find(m_zobrazene.cbegin(), m_zobrazene.cend(), found) != m_zobrazene.cend()) {
        MD_Polozky.aktualni = found;
        Klic.Nacti(MD_Polozky);
        return;
    }
    nastavRadek(0);
}

void PolozkyZakazky::najdi(const QString &hodnota)
{
    QString sloupec;
    QString druh;
    switch (Trideni) {
    case ItemSort::Product:
        sloupec = QStringLiteral("POLOZKA");
        druh = QStringLiteral("Z");
        break;
    case ItemSort::Name:
        sloupec = QStringLiteral("NVYR");
        druh = QStringLiteral("Z");
        break;
    case ItemSort::Requested:
        sloupec = QStringLiteral("DAT_POZ");
        druh = QStringLiteral("D");
        break;
    case ItemSort::Fulfilled:
        sloupec = QStringLiteral("DAT_PLN");
        druh = QStringLiteral("D");
        break;
    case ItemSort::Period:
        sloupec = QStringLiteral("OBDOBI");
        druh = QStringLiteral("N");
        break;
    case ItemSort::Marked:
        return;
    }
    // The search runs over the shown rows only.
    TPolozkyMDData shown;
    // An index into this copy would not fit MD_Polozky, so the result comes back through Klic:
    // Najdi moves the key and naKlic finds its row in the real table.
    shown.radky.reserve(m_zobrazene.size());
    for (qsizetype i : m_zobrazene)
        shown.radky.push_back(MD_Polozky.radky[static_cast<size_t>(i)]);
    Klic.Najdi(sloupec, druh == QLatin1String("N") ? OcistiCislo(hodnota) : hodnota, shown, druh);
    naKlic();
}

int PolozkyZakazky::hledej(const QString &text) const
{
    // A hidden current row gives -1, so the search then begins at the first shown row. It does not
    // wrap round, and an empty text matches the very next row. The current row is not moved; that
    // is left to the caller.
    for (int i = zobrazenyRadek() + 1; i < std::ssize(m_zobrazene); ++i) {
        const TPolozkaMD &r = MD_Polozky.radky[static_cast<size_t>(m_zobrazene[static_cast<size_t>(i)])];
        if (r.CVYR.contains(text, Qt::CaseInsensitive) || r.NVYR.contains(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

// Needed after a product's period or dates change, because its components and parts hold copies
// and the Period sort goes by them.
void PolozkyZakazky::propisProdukt(int poradi_p)
{
    const qsizetype produkt = MD_Polozky.najdi(poradi_p, 0, 0);
    if (produkt < 0)
        return;
    const TPolozkaMD p = MD_Polozky.radky[static_cast<size_t>(produkt)];
    for (TPolozkaMD &r : MD_Polozky.radky)
        if (r.PORADI_P == poradi_p) {
            r.vyrobek_obd = p.OBDOBI;
            r.vyrobek_poz = p.DAT_POZ;
            r.vyrobek_pln = p.DAT_PLN;
        }
}

// Sums the direct children of the current row and derives its quantity, unit price and total from
// them. An empty text also comes back when there was nothing to recalculate.
QString PolozkyZakazky::Prepocitej()
{
    if (MD_Polozky.prazdna())
        return {};
    TPolozkaMD &cil = MD_Polozky.radky[static_cast<size_t>(MD_Polozky.aktualni)];
    if (cil.PORADI_S != 0)
        return QStringLiteral("Přepočítat lze pouze položku nebo komponentu!");
    const bool komponenta = cil.PORADI_K != 0;
    long double mnoz = 0;
    Money suma;
    double zvykon = 0, vvykon = 0, fproud = 0;
    int obdobi = cil.OBDOBI;
    QDateTime datPln = cil.DAT_PLN;
    bool sluzby = true;
    for (const TPolozkaMD &r : MD_Polozky.radky) {
        // The tests of zobrazen without the tree filter: components folded away on screen still
        // count, while rows hidden by the right or the invoicing filter do not.
        if ((jenNeuctovane && r.ZPUSOB_UH != QLatin1String("N")) || !passesInvoicing(Filtr, r))
            continue;
        // A product takes its components only. Their parts are left out, as a recalculated
        // component already contains them and they would count twice.
        const bool patri = komponenta ? r.PORADI_P == cil.PORADI_P && r.PORADI_K == cil.PORADI_K && r.PORADI_S > 0
                                      : r.PORADI_P == cil.PORADI_P && r.PORADI_K > 0 && r.PORADI_S == 0;
        if (!patri)
            continue;
        mnoz += r.MNOZ;
        suma += r.CENA_CELK;
        zvykon += r.VYS_ZVYKON;
        vvykon += r.VYS_VVYKON;
        fproud += r.VYS_FPROUD;
        // The last child in the table's current order gives the period and the completion date.
        obdobi = r.OBDOBI;
        datPln = r.DAT_PLN;
        sluzby = sluzby && r.DRUH == QLatin1String("V");
    }
    // Without children, or with a sum of zero, the row keeps its values.
    if (suma == Money())
        return {};
    // The quantity follows one of three ways. A component in CZK divides the sum by its production
    // price: 1500 at 500 gives 3. If the children are all of DRUH "V", their quantities are added:
    // 2 and 3 give 5. Otherwise the row's own quantity stays.
    double novaMnoz = cil.MNOZ;
    if (komponenta && cil.MJ.toUpper() == QLatin1String("CZK")) {
        const Money vyrobni = PoleCenikuReal(cil.CVYR, QStringLiteral("KC_VYROB"), true);
        if (vyrobni == Money())
            return QStringLiteral("Komponenta s MJ CZK nemá v ceníku výrobní cenu!");
        novaMnoz = static_cast<double>(RoundTo(suma.toLongDouble() / vyrobni.toLongDouble(), DesetinyMnozstvi));
    } else if (sluzby) {
        novaMnoz = static_cast<double>(mnoz);
    }
    cil.MNOZ = novaMnoz;
    // The total is set to the exact sum and not to quantity times unit price: 100 for 3 pieces
    // would give 33.33 each at two places, and so only 99.99. A quantity of 0 gets a zero price
    // instead of a division by zero.
    cil.CENA = novaMnoz != 0 ? Money::fromLongDouble(RoundTo(suma.toLongDouble() / novaMnoz, DesetinyCastky))
                             : Money();
    cil.CENA_CELK = suma;
    cil.OBDOBI = obdobi;
    cil.DAT_PLN = datPln;
    if (komponenta) {
        cil.ZVYKON = zvykon;
        cil.VVYKON = vvykon;
        cil.FPROUD = fproud;
    }
    DopocitejPolozku(cil);
    if (!komponenta)
        propisProdukt(cil.PORADI_P);
    // The key must be read while aktualni still points to this row. ProvedSQLs then re-sorts,
    // after which cil may refer to another row, and finds the recalculated one again by the key.
    Klic.Nacti(MD_Polozky);
    ProvedSQLs();
    return {};
}

void PolozkyZakazky::VymenKomponentu(int poradi_p, int poradi_k)
{
    // A copy, because the loop changes the rows and the erase below shifts them.
    const TPolozkaMD nova = MD_Polozky.aktualniRadek();
    for (TPolozkaMD &r : MD_Polozky.radky)
        if (r.PORADI_P == poradi_p && r.PORADI_K == poradi_k && r.PORADI_S > 0) {
            // PORADI_S stays, so the parts keep their order under the new component. The path
            // columns move along, as the sort by name uses them.
            r.PORADI_P = nova.PORADI_P;
            r.PORADI_K = nova.PORADI_K;
            r.KOMPONENTA = nova.CVYR;
            r.KOMPONENTA_N = nova.NVYR;
        }
    const qsizetype stara = MD_Polozky.najdi(poradi_p, poradi_k, 0);
    if (stara < 0)
        return;
    // The erase shifts the later rows by one, so the new component is looked up again by its
    // positions. m_zobrazene still holds the earlier indexes, and the caller has to run ProvedSQLs
    // before using it.
    MD_Polozky.radky.erase(MD_Polozky.radky.begin() + stara);
    MD_Polozky.aktualni = MD_Polozky.najdi(nova.PORADI_P, nova.PORADI_K, nova.PORADI_S);
}
