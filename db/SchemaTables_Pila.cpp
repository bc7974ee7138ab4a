#include "db/SchemaTables.h"

#include <initializer_list>
#include <utility>

namespace Schema {

using namespace Build;

namespace {

// An index of a movement list's order: its key, then those of the list's
// filter columns that the key lacks. SQLite checks a movement against the
// filter in the index, before it reads the row, and so does PostgreSQL with
// the filter's comparisons that an index can take; each reads only the rows
// the list shows, however many the filter leaves out.
QStringList withFilterColumns(QStringList key, std::initializer_list<const char *> filter)
{
    for (const char *column : filter)
        if (!key.contains(QLatin1String(column)))
            key << QLatin1String(column);
    return key;
}

// An index of the sawn-timber movement list's order, with its filters'
// columns: the store, the side or centre and the movement code.
QStringList sawnListOrder(QStringList key)
{
    return withFilterColumns(std::move(key), {"stredisko", "bos", "pohyb"});
}

// A sawn-timber movement column, then the bundle.
QStringList byBundle(const QString &column)
{
    return sawnListOrder({column, QStringLiteral("balik")});
}

// A sawn-timber movement column, then the document and the bundle.
QStringList byDocument(const QString &column)
{
    return sawnListOrder({column, QStringLiteral("doklad"), QStringLiteral("balik")});
}

// An index of the log movement list's order, with its filters' columns:
// the store, the sheets and the note.
QStringList logListOrder(QStringList key)
{
    return withFilterColumns(std::move(key), {"stredisko", "porlist", "manlist", "dodlist"});
}

// A log movement column, then the diameter, the length and the id.
QStringList byLog(const QString &column)
{
    return logListOrder({column, QStringLiteral("prumer"), QStringLiteral("delka"), QStringLiteral("id")});
}

// A log movement column, then the document, the item and the id.
QStringList byDocumentItem(const QString &column)
{
    return logListOrder({column, QStringLiteral("doklad"), QStringLiteral("cvyr"), QStringLiteral("id")});
}

// Code list 20: sawmill products. Neither kod nor vyrobek is unique by rule.
Table products()
{
    const char *part = "one part of the product change rule, written by the product window";
    return {QStringLiteral("cis20"),
            {identity(), integer("kod", "order code"), text("nazev", 70), integer("vyrobek"),
             integer("zmvyrobek"), text("bos", 20), text("omit", 20), integer("tabrozm"), datum(), uziv(),
             integer("zmvyr_poh", part), integer("zmvyr_v1", part), integer("zmvyr_v2", part),
             integer("zmvyr_v3", part)},
            {index("cis20_kod", {QStringLiteral("kod")}, "the list is sorted and searched by order code")}};
}

// Code list 24: dimension tables.
Table dimensionTables()
{
    return {QStringLiteral("cis24"),
            {identity(), integer("tabrozm"), integer("kodtlo"), integer("kodsir"), integer("koddel"),
             integer("rozmtlo"), integer("rozmsir"), integer("rozmdel"), integer("profil"),
             text("popis", 30, "the 30 characters of the description in the dimension-table file"),
             datum(), uziv()},
            {index("cis24_tabrozm", {QStringLiteral("tabrozm")}, "the rows of one dimension table")}};
}

// Code list 25: cubing tables.
Table cubingTables()
{
    return {QStringLiteral("cis25"),
            {identity(), integer("drevina"), integer("druh"), integer("tabu"), text("kura", 1),
             real("prumer"), real("delka"), real("kubiky")},
            {index("cis25_tabu", {QStringLiteral("tabu"), QStringLiteral("drevina")},
                   "cubing looks up the volume of a table and species")}};
}

// The sawn-timber stock: one row per bundle and dimension.
Table sawnTimberStock()
{
    const char *number = "whole number, as the stock record holds it";
    const char *measure = "floating, as the stock record holds it";
    return {QStringLiteral("rsklad"),
            {identity(),
             integer("stredisko", number),
             integer("balik", number),
             integer("ucet_zasob", number),
             integer("drevina", number),
             integer("jakost", number),
             integer("druhr", number),
             text("bos", 20, "as the product's side or centre text"),
             text("omit", 20, "as the product's edged or unedged text"),
             real("rozmtlo", measure),
             real("rozmsir", measure),
             real("rozmdel", measure),
             real("kusy", measure),
             real("kubiky", measure),
             itemCode(),
             integer("zakazka", number),
             money("kc_nakup"),
             money("kc_prodej"),
             datum(),
             uziv()},
            {index("rsklad_balik", {QStringLiteral("stredisko"), QStringLiteral("balik")},
                   "the rows of a bundle; the stock writer finds a dimension within it")}};
}

Table sawnTimberMovements()
{
    return {
        QStringLiteral("rpohyby"),
        {identity(),
         integer("stredisko"),
         text("druh", 1, "kind of movement, a letter"),
         integer("balik"),
         integer("ucet_zasob"),
         integer("pohyb"),
         integer("doklad"),
         integer("stred_prij"),
         integer("drevina"),
         integer("jakost"),
         integer("druhr"),
         text("bos", 1),
         text("omit", 1),
         real("rozmtlo"),
         real("rozmsir"),
         real("rozmdel"),
         real("kusy"),
         real("kubiky"),
         text("cvyr", 13),
         dateTime("dat_poh"),
         integer("obdobi"),
         integer("zakazka"),
         money("kc_nakup"),
         money("kc_prodej"),
         money("kc_rozdil", "money, as the movement record holds it"),
         money("kc_dph", "money, as the movement record holds it"),
         money("kc_sleva", "money, as the movement record holds it"),
         integer("dodlist"),
         integer("prijlist"),
         integer("dobropis"),
         datum(),
         uziv()},
        // The movement list reads a page along the index of its order:
        // a column, then the bundle (whose few movements sort among
        // themselves), or for the dates, the period and the movement
        // code the document before the bundle; the filters' columns follow.
        {index("rpohyby_doklad", byBundle(QStringLiteral("doklad")), "the lines of a sawn-timber document"),
         index("rpohyby_dodlist", byBundle(QStringLiteral("dodlist")), "the movements of a delivery note"),
         index("rpohyby_balik", sawnListOrder({QStringLiteral("balik"), QStringLiteral("stredisko")}),
               "a bundle's movements"),
         index("rpohyby_obdobi", byDocument(QStringLiteral("obdobi")), "the movements of a period"),
         index("rpohyby_ucet_zasob", byBundle(QStringLiteral("ucet_zasob")), "the list by stock account"),
         index("rpohyby_drevina", byBundle(QStringLiteral("drevina")), "the list by wood"),
         index("rpohyby_jakost", byBundle(QStringLiteral("jakost")), "the list by quality"),
         index("rpohyby_bos", byBundle(QStringLiteral("bos")), "the list by side and centre"),
         index("rpohyby_cvyr", byBundle(QStringLiteral("cvyr")), "the list by product"),
         index("rpohyby_rozmery",
               sawnListOrder({QStringLiteral("rozmtlo"), QStringLiteral("rozmsir"), QStringLiteral("rozmdel"),
                              QStringLiteral("balik")}),
               "the list by dimensions"),
         index("rpohyby_dat_poh", byDocument(QStringLiteral("dat_poh")), "the list by day of movement"),
         index("rpohyby_pohyb", byDocument(QStringLiteral("pohyb")), "the list by movement code")}};
}

Table logStock()
{
    return {QStringLiteral("msklad"),
            {identity(), integer("stredisko"), integer("ucet_zasob"), integer("drevina"), integer("jakost"),
             integer("druhkul"), real("prumer"), real("delka"), text("cvyr", 13), integer("kusy"),
             real("kubiky"), money("cena"), money("kc_celk"), datum(), uziv()},
            {index("msklad_cvyr", {QStringLiteral("stredisko"), QStringLiteral("cvyr")},
                   "the log stock writer finds the row of an item")}};
}

// Headers of cutting sheets (porlist) and handling sheets (manlist).
Table sheets()
{
    std::vector<Column> columns{identity(),
                                integer("porlist"),
                                since("1.1.8.1", integer("manlist")),
                                integer("stredisko"),
                                integer("obdobi"),
                                integer("doklad"),
                                dateTime("dat_pohybu"),
                                integer("druhpor"),
                                integer("jakost"),
                                text("kura", 1),
                                integer("pohyb"),
                                integer("ucet_zasob"),
                                integer("zakazka"),
                                integer("pracoviste"),
                                integer("smena"),
                                text("zpracoval", 50),
                                integer("kul_drevina"),
                                text("kul_cep", 20),
                                text("kul_delka", 20),
                                since("1.1.7.2", money("kul_kc", "named kc_celk before 1.1.7.2"))};
    for (const char *name : {"rozmkons_s", "rozmkons_b", "rozmrez_s", "rozmrez_b", "zavespriz_s",
                             "zavespriz_b", "zaveszpatk_s", "zaveszpatk_b"})
        columns.push_back(text(name, 20));
    for (const char *name :
         {"planvytez_s", "planvytez_b", "skutvytez_s", "skutvytez_b", "vyrobeno_s", "vyrobeno_b"})
        columns.push_back(real(name));
    columns.push_back(datum());
    return {QStringLiteral("porezlist"),
            std::move(columns),
            {uniqueWhere("porezlist_porlist", {QStringLiteral("porlist")}, "porlist <> 0",
                         "one cutting sheet a number; handling sheets hold 0"),
             uniqueWhere("porezlist_manlist", {QStringLiteral("manlist")}, "manlist <> 0",
                         "a handling sheet by number; one sheet a number, cutting sheets carry 0"),
             index("porezlist_seznam", {QStringLiteral("porlist"), QStringLiteral("id")},
                   "the register of every sheet and of the cutting sheets, in its order"),
             indexWhere("porezlist_seznam_man", {QStringLiteral("porlist"), QStringLiteral("id")},
                        "manlist > 0", "the register of the handling sheets, in its order")}};
}

// Sheet lines; each is a log movement.
Table sheetLines()
{
    return {
        QStringLiteral("porezpol"),
        {identity(),
         integer("porlist"),
         since("1.1.8.1", integer("manlist")),
         since("1.1.8.1", integer("dodlist")),
         since("1.1.8.1", integer("doklad")),
         since("1.1.8.1", integer("stredisko")),
         since("1.1.8.1", integer("obdobi")),
         since("1.1.8.1", integer("pohyb")),
         text("kalk", 13),
         integer("tabu"),
         text("cvyr", 13),
         integer("drevina"),
         since("1.1.8.1", integer("jakost")),
         integer("druhkul"),
         real("prumer"),
         real("delka"),
         integer("kusy"),
         real("kubiky"),
         since("1.1.8.1", money("kc_dph", "named cena before 1.1.8.1")),
         money("kc_celk"),
         since("1.1.8.1", money("kc_prodej")),
         since("1.1.8.1", dateTime("dat_poh")),
         since("1.1.8.1", integer("ucet_zasob"))},
        // The log movement list reads a page along the index of its
        // order: a column, then the diameter and length, or the item (for
        // the documents, and for the dates, the period and the movement
        // code the document first), and the id; the filters' columns follow.
        {index("porezpol_porlist", byLog(QStringLiteral("porlist")), "the lines of a cutting sheet"),
         index("porezpol_manlist", byLog(QStringLiteral("manlist")), "the lines of a handling sheet"),
         index("porezpol_doklad",
               logListOrder({QStringLiteral("doklad"), QStringLiteral("cvyr"), QStringLiteral("id")}),
               "the lines of a log document"),
         index("porezpol_dodlist",
               logListOrder({QStringLiteral("dodlist"), QStringLiteral("cvyr"), QStringLiteral("id")}),
               "the log movements of a delivery note"),
         index("porezpol_druhkul", byLog(QStringLiteral("druhkul")), "the list by kind of log"),
         index("porezpol_drevina", byLog(QStringLiteral("drevina")), "the list by wood"),
         index("porezpol_jakost", byLog(QStringLiteral("jakost")), "the list by quality"),
         index("porezpol_cvyr", byLog(QStringLiteral("cvyr")), "the list by item"),
         index("porezpol_prumer",
               logListOrder({QStringLiteral("prumer"), QStringLiteral("cvyr"), QStringLiteral("delka"),
                             QStringLiteral("id")}),
               "the list by diameter"),
         index("porezpol_dat_poh", byDocumentItem(QStringLiteral("dat_poh")), "the list by day of movement"),
         index("porezpol_obdobi", byDocumentItem(QStringLiteral("obdobi")), "the list by period"),
         index("porezpol_pohyb", byDocumentItem(QStringLiteral("pohyb")), "the list by movement code")}};
}

} // namespace

std::vector<Table> sawmillTables()
{
    return {products(), dimensionTables(), cubingTables(), sawnTimberStock(), sawnTimberMovements(),
            logStock(), sheets(),          sheetLines()};
}

} // namespace Schema
