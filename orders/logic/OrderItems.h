#pragma once

#include "core/Money.h"
#include "orders/logic/PowerBalance.h"
#include "orders/logic/RowProgress.h"
#include "records/TPolozkyKlic.h"
#include "records/TPolozkyMD.h"

#include <QString>

class QSqlRecord;
class TPolozkyDB;
#include <vector>

// The sorts of the item tree, by their saved keys "polozka", "ozn", "nvyr",
// "dat_poz", "dat_pln", "obdobi".
enum class ItemSort { Product, Marked, Name, Requested, Fulfilled, Period };
// The invoicing filter: "kfakturaci", "fakturovane", "neuctovane", "vsechny".
enum class ItemInvoicing { ToInvoice, Invoiced, NotCharged, All };
// The tree filter: "polozky" (products only), "polozkykomponenty" (the whole
// tree), "polozkykompjeden" (components and parts of one product only).
enum class ItemTree { Products, Whole, OneProduct };

QString itemSortKey(ItemSort sort);
ItemSort itemSortOfKey(const QString &key); // unknown: Product
QString itemInvoicingKey(ItemInvoicing filter);
ItemInvoicing itemInvoicingOfKey(const QString &key); // unknown: All
QString itemTreeKey(ItemTree tree);
ItemTree itemTreeOfKey(const QString &key); // unknown: Products

// The select of item rows with the power values of their own price-list
// item (cen_zvykon, cen_vvykon, cen_fproud) and the price and quantity of
// their stock card (karta_cena, karta_mnoz); the condition follows "where".
QString dotazPolozekSKartou(const QString &podminka);
// One row of that select as a row of the item tree: the stored columns, the
// price-list values and SKLAD / NA_SKLADE from the card; the tree's own
// columns (TYP, the path codes, vyrobek_*) are left to the caller.
TPolozkaMD radekPolozky(const QSqlRecord &rec, TPolozkyDB &db);

// The caption of the item tree for the order and the filters.
QString itemTreeCaption(int zakazka, const QString &nazev, ItemInvoicing filter, ItemTree tree);

// The items of one order as the item tree holds them in memory: all items
// of the order, sorted by the chosen sort, and the rows the filters show.
// Every change happens here; ZapisPolozek replaces the order's rows in the
// database by these, renumbered. Plain code: the item tree window, the copy
// of an order and the offer use it without a window.
class PolozkyZakazky
{
public:
    int vol_Zakazka = 0;
    QString vol_Nazev;
    TPolozkyMDData MD_Polozky;
    std::vector<TBilanceVykonu> MD_FnEle;
    TPolozkyKlic Klic;
    // The highest product, component and part numbers loaded, over the
    // whole order; a row added in memory takes the next.
    int Pocitadlo_p = 0;
    int Pocitadlo_k = 0;
    int Pocitadlo_s = 0;

    ItemSort Trideni = ItemSort::Product;
    ItemInvoicing Filtr = ItemInvoicing::All;
    ItemTree Strom = ItemTree::Products;
    // While set the tree filter is off.
    bool omezFiltr = false;
    // The product code of the one-product tree filter.
    QString polozka_rozbalit;
    // Only items not charged (ZPUSOB_UH "N") are shown, whatever the filters
    // say: a user without the right to charged items. They stay in the table
    // and are written back with the others.
    bool jenNeuctovane = false;

    Money soucetProdejni; // CENA_CELK and SKLAD of the shown requested products
    Money soucetVyrobni;

    // Whether the rights on "ZAK02-FAKPOL" let the user see charged items.
    static bool smiVidetUctovane();

    // Empties the table and loads the items of vol_Zakazka, one progress
    // step per row, with the stock card's price and quantity and the
    // price-list item's power values; the balance recomputed, the first row
    // current. Throws VelorError.
    void NaplnTabulkuPolozek(const RowProgress &progress = {});
    // Deletes the rows of the order zakazka and inserts the table's rows
    // renumbered by PORADI_P, PORADI_K, PORADI_S (each product from 1, its
    // components from 1, their parts from 1), DATUM and UZIV as held. With
    // jenPovolene only the rows the user may see are written (a copy; a
    // hidden row takes the rows under it along), else every row; one
    // progress step per row. Opens no transaction.
    void ZapisPolozek(int zakazka, bool jenPovolene, const RowProgress &progress = {}) const;
    // The save of the window: the items and the order's KC_SKLAD and
    // KC_PRODEJ (the two totals) in one transaction. Throws VelorError.
    void UlozPolozky(const RowProgress &progress = {}) const;

    // Re-sorts, re-filters, re-totals and recomputes the balance; the
    // current row is the key's (or the first shown).
    void ProvedSQLs();
    // Whether the row passes the filters.
    bool zobrazen(const TPolozkaMD &r) const;
    // The shown rows, as indexes into MD_Polozky.radky, in order.
    const std::vector<qsizetype> &zobrazene() const { return m_zobrazene; }
    // The position among the shown rows of the current row; -1 when hidden.
    int zobrazenyRadek() const;
    // Makes the shown row current and reads the key from it.
    void nastavRadek(int zobrazeny);
    // Makes the row at the key's positions current (the first shown row
    // when it is not shown).
    void naKlic();

    // The positioning search of the sort (none for "Označené"): the first
    // shown row whose column is at or after the value becomes current.
    void najdi(const QString &hodnota);
    // The shown row after the current one whose code or name contains the
    // text (ignoring case), or -1.
    int hledej(const QString &text) const;

    // "Přepočítání" of the current row: a component from its parts, a
    // product from its components. The status-line text when refused, else
    // empty.
    QString Prepocitej();
    // Moves the parts of the component at (poradi_p, poradi_k) under the
    // current row (the component that replaces it) and removes the old
    // component row.
    void VymenKomponentu(int poradi_p, int poradi_k);

private:
    void setrid();
    void propisProdukt(int poradi_p);
    std::vector<qsizetype> m_zobrazene;
};
