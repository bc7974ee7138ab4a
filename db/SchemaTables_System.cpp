/*
 * Builds the descriptions of the tables for installed versions, issued protocols and print
 * templates, and systemTables() returns them in one list. Two of them are plain literals, while
 * the protocol table is assembled in a vector because its numbered columns come from loops.
 * Columns wrapped in since() carry the structure version they belong to, so older structures can
 * be told from newer ones.
 */
#include "db/SchemaTables.h"

namespace Schema {

using namespace Build;

namespace {

// One row per installed structure version.
Table versions()
{
    const char *part = "one part of the version, smallint where the table was first made";
    return {QStringLiteral("versions"),
            {identity(), text("versnr", 20, "version text a.b.c.d"), integer("versnrmajor", part),
             integer("versnrminor", part), integer("versnrrelease", part), integer("versnrbuild", part),
             dateTime("versdate")},
            {}};
}

// The register of issued documents (protocols).
Table protocols()
{
    const char *type = "protocol type of code list 26; rows from before 1.2.0.6 are of type \"01\", as the "
                       "upgrade set them";
    std::vector<Column> columns{identity(),
                                since("1.2.0.6", required(text("typprotokolu", 2, type))),
                                required(integer("porcis")),
                                text("jmenodok", 150),
                                text("popisdok", 150),
                                integer("zakazka"),
                                integer("ico"),
                                integer("orgj"),
                                dateTime("datumdok"),
                                longText("text")};
    for (int n = 1; n <= 40; ++n) {
        Column pole = text("pole_", 50);
        pole.name += QString::number(n);
        columns.push_back(n <= 5 ? pole : since("1.1.9.6", pole));
    }
    const std::pair<const char *, int> numberGroup[] = {
        {"cisloa_", 15}, {"znam_", 3}, {"cislob_", 15}, {"cisloc_", 15}};
    // The number is the outer loop, so the columns come in groups: cisloa_1, znam_1, cislob_1,
    // cisloc_1, then cisloa_2 and so on, 12 in all.
    for (int n = 1; n <= 3; ++n)
        for (const auto &[name, width] : numberGroup) {
            Column c = text(name, width);
            c.name += QString::number(n);
            columns.push_back(c);
        }
    // The closing pair must be appended before the vector is moved into the table below; it brings
    // the count to 10 + 40 + 12 + 2 = 64 columns.
    columns.push_back(datum());
    columns.push_back(uziv());
    return {
        QStringLiteral("protoktiskdok"),
        std::move(columns),
        {unique("protoktiskdok_typ_porcis", {QStringLiteral("typprotokolu"), QStringLiteral("porcis")},
                "the sequence number identifies a protocol within its type"),
         index("protoktiskdok_porcis", {QStringLiteral("porcis")}, "the register of every type by number"),
         index("protoktiskdok_zakazka", {QStringLiteral("zakazka"), QStringLiteral("porcis")},
               "the register by order"),
         index("protoktiskdok_ico", {QStringLiteral("ico"), QStringLiteral("porcis")},
               "the register by partner"),
         czechIndex("protoktiskdok_popisdok", {QStringLiteral("popisdok"), QStringLiteral("porcis")},
                    "the register by description")}};
}

} // namespace

// Print templates added after installation: the catalogue names them by
// their GUID text; the template is the layout text itself.
Table printTemplates()
{
    // The text id takes the place of an identity() column. Its 38 characters are the 36 of a
    // hyphenated GUID plus the two braces.
    return {QStringLiteral("tiskovesablony"),
            {required(text("id", 38, "GUID text with braces, as the catalogue names the template")),
             longText("tiskovasablona", "the layout of the template")},
            {unique("tiskovesablony_id", {QStringLiteral("id")}, "the catalogue finds a template by its GUID")}};
}

std::vector<Table> systemTables()
{
    return {versions(), protocols(), printTemplates()};
}

} // namespace Schema
