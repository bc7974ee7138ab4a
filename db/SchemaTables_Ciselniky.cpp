/*
 * Describes the tables of the code lists, from the catalogue of lists to users, permissions,
 * printed documents and window layouts. Each function builds one Table value from the Build
 * helpers, and codeListTables() gathers them for Schema::tables(). Nothing here touches a
 * database. Tables refer to each other by code value only, so a code column and the column that
 * repeats it must keep the same type and width.
 */
#include "db/SchemaTables.h"

namespace Schema {

using namespace Build;

namespace {

// The reason text for indexes that hold KOD unique. Lists whose KOD may repeat give a reason of
// their own instead.
const char *const OneRowPerCode =
    "the list holds one row per code; lookups and pickers find a code's row by KOD";

// A list with a code and a text in a table of its own.
Table plainCodeList(const char *name, Column kod)
{
    // The index takes its name from the table, so "cis01" gives "cis01_kod". It names the column
    // "kod" literally, so the column passed in must bear that name, whatever its type. The Index
    // is written out member by member because unique() takes a plain C string, while this name is
    // put together at run time.
    const QString table = QString::fromLatin1(name);
    return {
        table,
        {identity(), std::move(kod), text("obsah", 50, "name of the code, as the code-list windows edit it"),
         datum(), uziv()},
        {{table + QStringLiteral("_kod"), {QStringLiteral("kod")}, true, QString::fromUtf8(OneRowPerCode)}}};
}

Table catalogue()
{
    return {QStringLiteral("cis00"),
            {identity(), integer("kod"), text("obsah", 50), text("typ", 1), integer("delka"), real("min"),
             real("max"), text("tabulka", 20), datum(), uziv()},
            {unique("cis00_kod", {QStringLiteral("kod")},
                    "KOD is the list number; the catalogue describes each list once")}};
}

// The stored invoice header copies from this list: OBSAH into d_nazban (50), BANKA into d_kodban
// (6), and PRED, a dash and UCET into d_ucban (30). Widening a column here means checking those
// widths too.
Table banks()
{
    return {QStringLiteral("cis07"),
            {identity(), text("kod", 6), text("obsah", 50), text("banka", 6), text("pred", 6),
             text("ucet", 15), text("symbol", 15), text("sidlo", 50), datum(), uziv()},
            {unique("cis07_kod", {QStringLiteral("kod")}, OneRowPerCode)}};
}

Table movementTypes()
{
    // One note serves all the narrow numbers of this list. A smallint reaches 32767 at most, so an
    // integer column takes each of its values unchanged.
    const char *smallint = "smallint in the list's own field definition; an integer holds it on both engines";
    return {QStringLiteral("cis09"),
            {identity(), integer("kod"), text("obsah", 50), integer("prijem", smallint),
             integer("vydej", smallint), integer("typ", smallint), integer("pohyb_realizace", smallint),
             integer("pohyb_prevod", smallint), integer("druh", smallint), integer("okruh", smallint),
             integer("pohyb_prijem", smallint), text("preceneni", 1), integer("kalkulace", smallint), datum(),
             uziv()},
            {unique("cis09_kod", {QStringLiteral("kod")}, OneRowPerCode)}};
}

// The 30 characters of KOD are the login width used elsewhere: the uziv() stamp, KOD of cis12d and
// UZIV of cis90. Change them together, or a long login fits here but not there.
Table users()
{
    return {
        QStringLiteral("cis12"),
        {identity(), text("kod", 30, "login name"),
         text("obsah", 71, "surname, a blank and first name (35 + 1 + 35)"),
         text(
             "heslo", 128,
             "never a password: empty on PostgreSQL, the Argon2id hash string of an embedded user on SQLite"),
         integer("stredisko", "centre code of code list 1, up to 8 digits"), text("prijmeni", 35),
         text("jmeno", 35), text("telefon", 70), text("email", 70), datum(), uziv()},
        {unique("cis12_kod", {QStringLiteral("kod")},
                "one row per login; the log-in check reads the user's row")}};
}

// One row links one user to one group, so a user in three groups has three rows. That is why
// neither index is unique. The widths follow cis12.KOD (30) and cis13.KOD (20).
Table userGroups()
{
    return {QStringLiteral("cis12d"),
            {identity(), text("kod", 30, "login of code list 12"),
             text("skupina", 20, "group code of code list 13"), datum(), uziv()},
            {index("cis12d_kod", {QStringLiteral("kod")}, "a user's groups are read and replaced by KOD"),
             index("cis12d_skupina", {QStringLiteral("skupina")},
                   "the group list refuses to delete a group in use")}};
}

// Two kinds of row share this table and are told apart by which text is empty. A group granting
// three permissions takes four rows with the same KOD, one header and three permission rows, so a
// unique index on KOD would refuse all but the first.
Table permissionGroups()
{
    return {QStringLiteral("cis13"),
            {identity(), text("kod", 20),
             text("obsah", 50, "group name on the header row, empty on a permission row"),
             text("opravneni", 20, "permission code of code list 14, empty on the header row"), datum(),
             uziv()},
            {index("cis13_kod", {QStringLiteral("kod")},
                   "a group is its header row and its permission rows, all by KOD"),
             index("cis13_opravneni", {QStringLiteral("opravneni")},
                   "the permission list refuses to delete a permission some group grants")}};
}

Table permissions()
{
    const char *right = "\"X\" grants the right, empty refuses it";
    return {QStringLiteral("cis14"),
            {identity(), text("kod", 20), text("obsah", 50),
             text("program", 20, "form code or sub-right key"), text("prohlizeni", 1, right),
             text("aktualizace", 1, right), text("novy", 1, right), text("zruseni", 1, right), datum(),
             uziv()},
            {unique("cis14_kod", {QStringLiteral("kod")}, OneRowPerCode)}};
}

// KOD has the width of DOKUMENT in the archive table dokumenty, which stores this code.
Table documents()
{
    // The columns are gathered in a vector because P1 to P8 come from a loop. The order of the
    // push_back calls is the column order of the table.
    const char *flagX = "\"X\" when set, empty otherwise";
    std::vector<Column> columns{identity(), text("kod", 30), text("obsah", 50), text("soubor", 30)};
    for (const char *p : {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"})
        columns.push_back(text(p, 1, flagX));
    // Stands between P8 and P9 although it is newer than both: since() records the version and
    // does not move the column. Its two characters match KOD of cis26.
    columns.push_back(
        since("1.2.0.6", text("p8_typprotokolu", 2, "protocol type of code list 26, empty: every type")));
    columns.push_back(text("p9", 1, flagX));
    columns.push_back(datum());
    columns.push_back(uziv());
    return {QStringLiteral("cis15"),
            std::move(columns),
            {unique("cis15_kod", {QStringLiteral("kod")}, OneRowPerCode)}};
}

// The index is not unique, so one movement code may have several rows, and a reader must be ready
// for more than one.
Table accountMap()
{
    return {QStringLiteral("cis16"),
            {identity(), integer("pohyb"), integer("ucet_zasob"), text("kalkulace", 13), real("dph"),
             integer("pomkod"), integer("uctovani"), text("md_typ", 50), integer("md_stredisko"),
             integer("md_su"), integer("md_au"), text("md_znamenko", 1), text("dal_typ", 1),
             integer("dal_stredisko"), integer("dal_su"), integer("dal_au"), text("dal_znamenko", 1), datum(),
             uziv()},
            {index("cis16_pohyb", {QStringLiteral("pohyb")},
                   "the transfer finds the accounts of a movement code")}};
}

Table reportMenu()
{
    return {QStringLiteral("cis17"),
            {identity(), text("skupina", 20), integer("por_skup"), text("kod", 20), text("nazev", 50),
             integer("por_det"), flag("expand"), text("volani", 20), flag("zapnuto"), datum(), uziv()},
            {index("cis17_kod", {QStringLiteral("kod")}, "positioning search of the report-menu list")}};
}

// UZIV is part of the key here, so it is built with text() instead of the uziv() stamp, and the
// table has no DATUM either. A window keeps one row per setting, hence several rows for the same
// user and form code. As UZIV leads the index, it also serves a read of everything one user has
// stored.
Table layouts()
{
    return {QStringLiteral("cis90"),
            {identity(), text("uziv", 30, "owner of the layout, not a stamp"),
             text("prog", 20, "form code or \"QZ\""), text("kod", 30, "key of the setting"),
             text("polozka", 30, "value text; at most 30 characters are written"), integer("velikost"),
             integer("poradi"), text("videt", 1, "\"X\" when the grid column is visible"),
             since("1.1.8.1", longText("pozn"))},
            {index("cis90_uziv_prog", {QStringLiteral("uziv"), QStringLiteral("prog")},
                   "a window's settings are read and replaced per user and form code")}};
}

// Many lists live in this one table: CISELNIK tells the list and KODCIS the code within it, so the
// same code may stand in two lists. A lookup must give the list number, both to get the right row
// and to use the index, which begins with it.
Table sharedCodeLists()
{
    return {
        QStringLiteral("cis99"),
        {identity(), integer("ciselnik"), text("kodcis", 20), text("obsah", 150), text("popis", 50), datum()},
        {index("cis99_ciselnik_kodcis", {QStringLiteral("ciselnik"), QStringLiteral("kodcis")},
               "lookups find a code of one list; kodcis may be empty, so it is not unique")}};
}

} // namespace

std::vector<Table> codeListTables()
{
    // A table function of this file takes effect only by being named here, since the unnamed
    // namespace hides it from other files. The plain lists differ in the type of KOD alone: the
    // rate of cis02 has two decimals and reaches 999.99, and cis26 is text so that "01" keeps its
    // leading zero.
    return {
        catalogue(),
        plainCodeList("cis01",
                      integer("kod", "list of kind N: centres and their warehouses, up to 8 digits")),
        plainCodeList("cis02", decimal("kod", 5, 2, "list of kind F: the VAT rate in per cent")),
        plainCodeList("cis03",
                      text("kod", 4, "list of kind Z: unit of measure, 4 characters as the items hold it")),
        plainCodeList("cis04", integer("kod", "list of kind N: stock account")),
        banks(),
        movementTypes(),
        users(),
        userGroups(),
        permissionGroups(),
        permissions(),
        documents(),
        accountMap(),
        reportMenu(),
        plainCodeList("cis21", integer("kod", "sawmill list of kind N: wood species")),
        plainCodeList("cis22", integer("kod", "sawmill list of kind N: kinds of sawn timber")),
        plainCodeList("cis23", integer("kod", "sawmill list of kind N: qualities")),
        plainCodeList("cis26", text("kod", 2, "protocol type \"01\", \"02\", ...")),
        layouts(),
        sharedCodeLists(),
    };
}

} // namespace Schema
