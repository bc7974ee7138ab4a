/*
 * Describes two parameter tables as data: each function returns a table's name, its columns and
 * its indexes, and parameterTables() gathers them into one list. The first table is a wide row
 * with a column per setting, the second holds a key and a value per row. Nothing here touches a
 * database.
 */
#include "db/SchemaTables.h"

namespace Schema {

using namespace Build;

namespace {

// The older one-row form of the own firm's parameters; the parameter
// administration takes it over into zaklparam, the archives carry it.
Table ownFirmRow()
{
    // These two texts are shared by several columns, so rewording one changes the stated reason of
    // each column that takes it.
    const char *cleaned = "saved cleaned as a number, so a whole number";
    const char *address = "35 characters, as the partner addresses";
    // The empty last list declares no index, as a table of one row has nothing to search.
    return {QStringLiteral("uparametry"),
            {identity(),
             integer("ico", cleaned),
             text("drc", 20, "VAT number, as DRC_S"),
             text("nazev1", 35, address),
             text("nazev2", 35, address),
             text("ulice", 35, address),
             text("psc", 6, "postcode, as the partner's"),
             text("mesto", 35, address),
             text("telefon", 35, "as the partner's telephone"),
             text("mobil", 35, "as the partner's mobile telephone"),
             text("email", 70, "as a user's e-mail"),
             text("www", 70, "web address, as long as a user's e-mail"),
             text("rejstrik", 150, "as the register entry of the stored invoice header"),
             integer("obdobi", cleaned),
             integer("cisfa", cleaned),
             text("maska", 50, "carried over unchanged"),
             text("zaokrouhleni", 20, "a short setting text"),
             text("banka", 6, "bank code of code list 7"),
             integer("ucet_zasob", cleaned),
             text("nabidka", 1, "item-offer mode letter"),
             datum(),
             uziv()},
            {}};
}

// One row per key; read and written without an ID.
Table basicParameters()
{
    // Without an identity() column, the unique index on kod is what singles out a row, so a writer
    // must find its row by key.
    return {QStringLiteral("zaklparam"),
            {text("kod", 30, "parameter key, upper case"), integer("poradi"), text("hodnota", 150),
             text("popis", 255), datum(), uziv()},
            {unique("zaklparam_kod", {QStringLiteral("kod")},
                    "a key has one value; a second row would give its readers two answers")}};
}

} // namespace

std::vector<Table> parameterTables()
{
    return {ownFirmRow(), basicParameters()};
}

} // namespace Schema
