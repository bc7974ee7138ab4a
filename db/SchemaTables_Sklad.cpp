#include "db/SchemaTables.h"

namespace Schema {

using namespace Build;

namespace {

// The stock card: one row per centre, item and stock account.
Table stockCards()
{
    return {
        QStringLiteral("sklad"),
        {identity(), integer("stredisko"), itemCode(), integer("ucet_zasob"), real("mnoz"), money("cena"),
         money("kc_sklad"), dateTime("dat_poh"), datum(), uziv()},
        {unique("sklad_karta",
                {QStringLiteral("stredisko"), QStringLiteral("cvyr"), QStringLiteral("ucet_zasob")},
                "the card of a centre, item and stock account is found and created by this triple; a second "
                "card would split the stock"),
         index("sklad_cvyr", {QStringLiteral("cvyr"), QStringLiteral("id")},
               "the cards of an item, in the price list's order; with the id, the price list's join to the "
               "cards reads the index alone"),
         index("sklad_ucet_zasob", {QStringLiteral("ucet_zasob"), QStringLiteral("cvyr")},
               "the stock overview by stock account"),
         index("sklad_dat_poh", {QStringLiteral("dat_poh"), QStringLiteral("cvyr")},
               "the stock overview by last movement")}};
}

// The name of each stock card's item (its first own item), kept beside the
// card by the database's triggers (db/CardNames.h): the overview by name and
// by stock account and name reads a page along one index instead of walking
// the items' names and looking up their cards.
Table stockCardNames()
{
    Index order{QStringLiteral("sklad_nazvy_poradi"),
                {QStringLiteral("ucet_zasob"), QStringLiteral("nvyr"), QStringLiteral("cvyr"),
                 QStringLiteral("karta")},
                false,
                QStringLiteral("the stock overview by stock account and name"),
                {},
                {QStringLiteral("nvyr")}};
    return {QStringLiteral("sklad_nazvy"),
            {required(integer("karta", "ID of the stock card")), integer("ucet_zasob"), itemCode(),
             text("nvyr", 100, "the name of the card's first own price-list item")},
            {unique("sklad_nazvy_karta", {QStringLiteral("karta")}, "one name per stock card"),
             index("sklad_nazvy_cvyr", {QStringLiteral("cvyr")}, "the cards of an item, renamed with it"),
             czechIndex("sklad_nazvy_nazev",
                        {QStringLiteral("nvyr"), QStringLiteral("cvyr"), QStringLiteral("ucet_zasob"),
                         QStringLiteral("karta")},
                        "the stock overview by name"),
             std::move(order)}};
}

// A column, then the document and its line.
QStringList orderedByDocument(const QString &column)
{
    return {column, QStringLiteral("doklad"), QStringLiteral("poradi")};
}

Table stockMovements()
{
    return {QStringLiteral("pohyby"),
            {identity(),
             integer("doklad"),
             integer("poradi"),
             text("druh", 1),
             text("polozka", 1, "kind of the price-list item"),
             text("komponenta", 1, "\"K\" or empty"),
             integer("stredisko"),
             integer("stred_prij"),
             integer("dodlist"),
             integer("zakazka"),
             integer("obdobi"),
             integer("pohyb"),
             dateTime("dat_poh"),
             integer("d_ico"),
             integer("d_orgj"),
             text("d_doklad", 20, "the partner's document number, as the supplier invoice number"),
             itemCode(),
             integer("ucet_zasob"),
             real("mnoz"),
             money("kc_jedn"),
             money("kc_nakup"),
             money("kc_prodej"),
             money("kc_dph"),
             money("kc_sleva"),
             money("kc_rozdil"),
             datum(),
             uziv()},
            // The browser lists movements by delivery note, item, movement code
            // or period, then by document and line: each of those indexes holds
            // that order, so that a page inside a large group (the receipts,
            // which have no delivery note) is read from its key on.
            {index("pohyby_dodlist", orderedByDocument(QStringLiteral("dodlist")),
                   "the movements of a delivery note"),
             index("pohyby_doklad", {QStringLiteral("doklad")}, "the lines of a stock document"),
             index("pohyby_cvyr", orderedByDocument(QStringLiteral("cvyr")),
                   "the movements of an item (its delete guard)"),
             index("pohyby_zakazka", {QStringLiteral("zakazka")}, "the movements of an order"),
             index("pohyby_obdobi", orderedByDocument(QStringLiteral("obdobi")), "the movements of a period"),
             index("pohyby_pohyb", orderedByDocument(QStringLiteral("pohyb")),
                   "the movements of a movement code")}};
}

// Supplier invoices taken into stock.
Table supplierInvoices()
{
    return {
        QStringLiteral("dodfak"),
        {identity(), text("cisfa", 20), integer("ico"), integer("orgj"), dateTime("datum"), integer("pohyb"),
         integer("zakazka"), integer("obdobi"), integer("stredisko"), integer("doklad"), flag("zapsano")},
        {index("dodfak_cisfa", {QStringLiteral("cisfa")}, "a new invoice may not repeat an existing number"),
         index("dodfak_doklad", {QStringLiteral("doklad")}, "the invoice of a stock document")}};
}

Table supplierInvoiceLines()
{
    return {QStringLiteral("dodfakpol"),
            {identity(),
             integer("idfakt"),
             text("cisfa", 20),
             integer("poradi"),
             text("oznaceni", 15),
             text("nazev", 50),
             text("mnoz", 10,
                  "quantity kept as its decimal text of up to 10 characters, as files and archives hold it"),
             money("cena"),
             money("dph"),
             text("mj", 4),
             flag("zapsano"),
             since("1.1.9.3", flag("pripraveno")),
             since("1.1.9.3", text("oznaceni_n", 15)),
             since("1.1.9.3", text("nazev_n", 50)),
             since("1.1.9.3", integer("ucet_zasob")),
             since("1.1.9.3", money("cena_celk")),
             since("1.1.9.3", money("cena_c")),
             since("1.1.9.3", money("cena_cu")),
             since("1.1.9.3", money("cena_c_nova")),
             since("1.1.9.3", real("rabat"))},
            {index("dodfakpol_idfakt", {QStringLiteral("idfakt")}, "the lines of an invoice")}};
}

} // namespace

std::vector<Table> stockTables()
{
    return {stockCards(), stockCardNames(), stockMovements(), supplierInvoices(), supplierInvoiceLines()};
}

} // namespace Schema
