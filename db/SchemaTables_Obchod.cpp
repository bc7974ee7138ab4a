#include "db/SchemaTables.h"

namespace Schema {

using namespace Build;

namespace {

// A partner column, then the partner's key: the partner list's order.
QStringList byPartner(const QString &column)
{
    return {column, QStringLiteral("ico"), QStringLiteral("orgj")};
}

// An index of a price-list order: its columns, then the rest of the list's
// key of the item (the manufacturer, the id) and the group, which decides
// whether the item is joined to its stock cards. A read along the order that
// needs no other column of the item (the count, the key at a place in the
// list) then reads the index alone instead of every item's row.
QStringList priceListOrder(QStringList columns)
{
    columns << QStringLiteral("vyrobce") << QStringLiteral("id") << QStringLiteral("skupina");
    return columns;
}

// An index of a price-list order within one manufacturer: the manufacturer,
// the order's columns, then the id and the group. The list of one
// manufacturer reads its pages along it from the manufacturer's first item,
// where along the order's own index it would pass every other manufacturer's.
// The list by code has an index of its own (cenik_vyrobce).
QStringList manufacturerOrder(QStringList columns)
{
    columns.prepend(QStringLiteral("vyrobce"));
    columns << QStringLiteral("id") << QStringLiteral("skupina");
    return columns;
}

Table priceList()
{
    const char *group = "percentage of a price group, held with four decimals like money";
    const char *power = "floating since 1.1.9.8";
    return {
        QStringLiteral("cenik"),
        {identity(),
         itemCode(),
         text("nvyr", 100),
         text("vyrobce", 6, "a partner's short name, 6 characters as the detail accepts"),
         text("dodavatel", 6, "a partner's short name, 6 characters as the detail accepts"),
         text("skupina", 1),
         text("druh", 1),
         text("mj", 4, "unit of code list 3"),
         text("uj", 4, "unit of code list 3"),
         real("dph"),
         real("spdan"),
         text("kalk", 13, "calculation code"),
         real("koeficient"),
         real("hmotnost"),
         real("odpad"),
         money("kc_nakup"),
         money("kc_vyrob"),
         money("kc_prodej"),
         real("rabat"),
         money("cena1", group),
         money("cena2", group),
         money("cena3", group),
         money("cena4", group),
         money("cena5", group),
         since("1.1.9.5", flag("vybeh")),
         datum(),
         uziv(),
         since("1.1.9.7", real("zvykon", power)),
         since("1.1.9.7", real("vvykon", power)),
         since("1.1.9.7", real("fproud", power))},
        {index("cenik_cvyr", priceListOrder({QStringLiteral("cvyr")}),
               "items are found by code; not unique, a supplier item may repeat an own item's code"),
         index("cenik_kalk", {QStringLiteral("kalk")}, "items of a calculation"),
         czechIndex("cenik_nvyr", priceListOrder({QStringLiteral("nvyr"), QStringLiteral("cvyr")}),
                    "the price list by name"),
         index("cenik_dodavatel", priceListOrder({QStringLiteral("dodavatel"), QStringLiteral("cvyr")}),
               "the price list by supplier"),
         // Without the group: with it, the index would hold the columns of
         // cenik_cvyr, and SQLite, choosing between equals, could count the
         // whole list along it, looking up the items' stock cards in a
         // scattered order (two and a half times as long).
         index("cenik_vyrobce", {QStringLiteral("vyrobce"), QStringLiteral("cvyr"), QStringLiteral("id")},
               "the price list of one manufacturer, and its manufacturers"),
         czechIndexOf(QStringLiteral("nvyr"), "cenik_vyrobce_nvyr",
                      manufacturerOrder({QStringLiteral("nvyr"), QStringLiteral("cvyr")}),
                      "the price list of one manufacturer by name"),
         index("cenik_vyrobce_dodavatel",
               manufacturerOrder({QStringLiteral("dodavatel"), QStringLiteral("cvyr")}),
               "the price list of one manufacturer by supplier")},
        {{QStringLiteral("cenik_vyrobce_dodavatel_spolu"),
          {QStringLiteral("vyrobce"), QStringLiteral("dodavatel")},
          QStringLiteral("a supplier sells the items of a few manufacturers: the page of one manufacturer "
                         "within one supplier's items is read along its index, not gathered and sorted")}}};
}

Table calculations()
{
    return {
        QStringLiteral("kalkulace"),
        {identity(), integer("stredisko"),
         text("kalkulace", 13, "whole number padded with zeros to 8 characters; 13 as the searches accept"),
         text("nazev", 50, "50 characters as the detail accepts"),
         text("ucetni_kalkulace", 10, "10 characters as the detail accepts"), money("kc_vyrobni"),
         money("kc_naklady"), money("kc_vysledek"), money("kc_plan"), real("mnoz"), real("koeficient"),
         real("specifikace"), integer("vykon"), integer("ucet_md_su"), integer("ucet_md_au"),
         integer("ucet_dal_su"), integer("ucet_dal_au"), datum(), uziv()},
        {index("kalkulace_kalkulace", {QStringLiteral("kalkulace")}, "calculations are found by code")}};
}

Table partners()
{
    const char *field35 = "35 characters as the partner detail accepts";
    return {
        QStringLiteral("partneri"),
        {identity(),
         integer("ico", "IČO, 8 digits"),
         integer("orgj", "organisational unit, up to 3 digits"),
         text("drc", 15),
         since("1.1.8.2", text("drc_s", 20)),
         text("zkratka", 30),
         text("nazev1", 35, field35),
         text("nazev2", 35, field35),
         text("ulice", 35, field35),
         text("psc", 6, "6 characters as the partner detail accepts"),
         text("mesto", 35, field35),
         text("zeme", 35, field35),
         text("b_kod", 6),
         text("b_pred", 10),
         text("b_ucet", 15),
         text("b_symbol", 15, "15 characters as the partner detail accepts"),
         text("b_sidlo", 35, field35),
         integer("splat", "payment term in days"),
         text("typs", 1),
         real("sleva"),
         text("jmeno", 35, field35),
         text("prijmeni", 35, field35),
         text("titul", 10, "10 characters as the partner detail accepts"),
         text("funkce", 35, field35),
         text("tel", 35, field35),
         text("tel_mob", 35, field35),
         text("email", 35, field35),
         text("www", 35, field35),
         text("jine_s", 35, field35),
         since("1.1.5.1", text("kategorie", 20)),
         since("1.1.5.1", text("vazba", 20)),
         text("pozn", 1, "notes flag: \"X\" or empty"),
         since("1.1.9.4", flag("platcedph")),
         datum(),
         uziv()},
        {unique("partneri_ico_orgj", {QStringLiteral("ico"), QStringLiteral("orgj")},
                "IČO with ORGJ is the partner's key: pickers, notes and documents name a partner by it"),
         caseFoldedIndex("partneri_nazev1", byPartner(QStringLiteral("nazev1")), "the list by name"),
         caseFoldedIndex("partneri_zkratka", byPartner(QStringLiteral("zkratka")), "the list by short name"),
         caseFoldedIndex("partneri_mesto", byPartner(QStringLiteral("mesto")), "the list by town")}};
}

Table orders()
{
    const char *field35 = "35 characters as the order header accepts";
    return {QStringLiteral("zakazky"),
            {identity(),
             integer("zakazka"),
             since("1.2.0.2", integer("puvodni_zakazka")),
             text("nazev", 100),
             integer("ico"),
             integer("orgj"),
             dateTime("dat_zal"),
             dateTime("dat_uko"),
             text("objednavka", 20, "20 characters as the order header accepts"),
             text("typs", 1),
             real("sleva"),
             text("frekvence", 1),
             text("ceny", 1),
             money("kc_sklad"),
             money("kc_prodej"),
             text("p_nazev1", 35, field35),
             text("p_nazev2", 35, field35),
             text("p_ulice", 35, field35),
             text("p_psc", 6, "6 characters as the order header accepts"),
             text("p_mesto", 35, field35),
             since("1.1.5.1", text("stred_nakl", 20)),
             text("pozn", 1, "notes flag: \"X\" or empty"),
             datum(),
             uziv(),
             since("1.2.0.4", flag("dokumentace_zalozena"))},
            {unique("zakazky_zakazka", {QStringLiteral("zakazka")},
                    "the order number identifies the order; items, movements and documents refer to it"),
             index("zakazky_ico_orgj", {QStringLiteral("ico"), QStringLiteral("orgj")},
                   "a partner's orders (the partner's delete guard)"),
             czechIndex("zakazky_nazev", {QStringLiteral("nazev"), QStringLiteral("zakazka")},
                        "the order list by name")}};
}

// The partner name of each order, kept beside the order by the database's
// triggers (db/OrderPartnerNames.h): the order list by partner name reads a
// page along one index instead of joining every order to its partner.
Table orderPartnerNames()
{
    return {QStringLiteral("zakazky_partneri"),
            {required(integer("zakazka_id", "ID of the order")), integer("zakazka"), integer("ico"),
             integer("orgj"), text("nazev_partner", 35, "the name of the order's partner")},
            {unique("zakazky_partneri_zakazka_id", {QStringLiteral("zakazka_id")}, "one row per order"),
             index("zakazky_partneri_ico_orgj", {QStringLiteral("ico"), QStringLiteral("orgj")},
                   "the orders of a partner, renamed with it"),
             czechIndex(
                 "zakazky_partneri_nazev",
                 {QStringLiteral("nazev_partner"), QStringLiteral("zakazka"), QStringLiteral("zakazka_id")},
                 "the order list by partner name")}};
}

Table orderItems()
{
    const char *power = "floating since 1.1.9.8";
    const char *dimension = "stored with four decimals";
    return {QStringLiteral("polozky"),
            {identity(),
             integer("zakazka"),
             since("1.2.0.2", integer("puvodni_zakazka")),
             integer("polozka"),
             integer("komponenta"),
             since("1.2.0.1", integer("soucastka")),
             integer("stredisko"),
             text("prikaz", 20, "20 characters as the item tree holds it"),
             text("provedl", 20, "20 characters as the item tree holds it"),
             dateTime("dat_poz"),
             dateTime("dat_pln"),
             integer("obdobi"),
             integer("dodlist"),
             text("puvod", 1),
             text("zpusob_uh", 1),
             text("frekvence", 1),
             itemCode(),
             text("nvyr", 100),
             integer("ucet_zasob"),
             text("druh", 1),
             text("mj", 4, "unit of code list 3"),
             real("dph"),
             real("mnoz"),
             money("cena"),
             money("cena_celk"),
             decimal("roz_x", 19, 4, dimension),
             decimal("roz_y", 19, 4, dimension),
             decimal("roz_z", 19, 4, dimension),
             datum(),
             uziv(),
             since("1.1.9.7", integer("hlavnijistic")),
             since("1.1.9.8", real("soudobost")),
             since("1.1.9.9", flag("pocitat_bilanci")),
             since("1.1.9.7", real("zvykon", power)),
             since("1.1.9.7", real("vvykon", power)),
             since("1.1.9.7", real("fproud", power))},
            {index("polozky_zakazka_polozka", {QStringLiteral("zakazka"), QStringLiteral("polozka")},
                   "an order's items and its next free item number"),
             index("polozky_dodlist", {QStringLiteral("dodlist")}, "the items a delivery note delivered")}};
}

Table notes()
{
    return {
        QStringLiteral("poznamky"),
        {identity(), text("typ", 1),
         real("kod", "the owner's key as a floating number: IČO followed by ORGJ, an order or a text number"),
         longText("obsah"), datum(), uziv()},
        {index("poznamky_typ_kod", {QStringLiteral("typ"), QStringLiteral("kod")}, "the note of one owner")}};
}

} // namespace

std::vector<Table> tradeTables()
{
    return {priceList(), calculations(), partners(), orders(), orderPartnerNames(), orderItems(), notes()};
}

} // namespace Schema
