/*
 * Describes the tables of invoicing: the register of documents, the stored header and lines of
 * their print image, and the archived document files. The delivery-note number DODLIST ties them
 * together. It is unique in the register and merely indexed in the other tables, where rows are
 * fetched by it. No foreign key is declared, so code that removes or renumbers a document has to
 * treat its rows in every one of these tables. invoicingTables() hands the descriptions to
 * Schema::tables().
 */
#include "db/SchemaTables.h"

namespace Schema {

using namespace Build;

namespace {

// These texts are only notes; the width that counts is the number passed beside them, so change
// both together. The widths repeat those of the table partneri: 35 for names, street and town, 6
// for the postcode, 20 for DRC_S. If a partner column grows, its copies here must grow too, or a
// value of full length no longer fits.
const char *const Address35 = "35 characters, as the partner addresses";
const char *const Psc = "postcode, 6 characters as the partner's";
const char *const TaxNumber = "tax number, 20 characters as DRC_S";

// The register of delivery notes and invoices: one row per document.
Table deliveryNotes()
{
    // DODLIST is the one number that picks a single document. CISFA cannot do so, as it is 0 on
    // every note without an invoice. Such a group may be large, and the second column of the index
    // is what makes paging through it cheap: the page after note 500 starts at the key (0, 500)
    // instead of passing all the earlier zeros. The two indexes beginning with ICO do not replace
    // each other, because with ORGJ in second place the rows of one ICO come ordered by ORGJ and
    // not by delivery note.
    return {
        QStringLiteral("faktury"),
        {identity(),
         integer("stredisko"),
         integer("stredisko_prijem"),
         text("druh", 1),
         integer("dodlist"),
         integer("zakazka"),
         integer("cisfa"),
         integer("ico"),
         integer("orgj"),
         text("znak", 1, "empty or \"!\""),
         text("konst", 10, "constant symbol, a short digit text"),
         text("prikaz", 20, "the customer's order reference, 20 characters as the invoice header's"),
         text("pozn", 50, "the cancellation reason is asked with 50 characters"),
         text("prijemce", 70, "recipient's name as printed; the register searches it with 70 characters"),
         integer("obdobi"),
         integer("pohyb"),
         integer("dobropis"),
         money("zaloha", "the advance payment keeps its haléře"),
         money("kc_cvyr"),
         money("kc_vykon"),
         money("kc0"),
         money("kc1"),
         money("kc2"),
         money("kc3"),
         money("kc_dph0"),
         money("kc_dph1"),
         money("kc_dph2"),
         money("kc_dph3"),
         real("dph0"),
         real("dph1"),
         real("dph2"),
         real("dph3"),
         money("kc_sleva"),
         money("kc_skontro"),
         money("kc_celkem"),
         money("kc_zaokr"),
         dateTime("dat_vys"),
         dateTime("dat_spla"),
         dateTime("dat_dph"),
         money("kc_uhrada"),
         money("kc_preplat"),
         datum(),
         uziv(),
         since("1.1.8.1", text("mena", 5))},
        {unique("faktury_dodlist", {QStringLiteral("dodlist")},
                "the delivery-note number identifies the document; cancelling by number must touch one "
                "document's rows only"),
         // The register lists by one of these columns, then by delivery note:
         // each index holds that order, so that a page inside a large group
         // (the notes without an invoice or an order) is read from its key on.
         index("faktury_cisfa", {QStringLiteral("cisfa"), QStringLiteral("dodlist")},
               "invoices are found by number; not unique, delivery notes carry 0 and cancelled invoices give "
               "their number back"),
         index("faktury_zakazka", {QStringLiteral("zakazka"), QStringLiteral("dodlist")},
               "positioning search by order"),
         index("faktury_ico_orgj", {QStringLiteral("ico"), QStringLiteral("orgj")},
               "positioning search by partner"),
         index("faktury_ico", {QStringLiteral("ico"), QStringLiteral("dodlist")}, "the register by partner"),
         index("faktury_prijemce", {QStringLiteral("prijemce"), QStringLiteral("dodlist")},
               "the register by recipient"),
         index("faktury_obdobi", {QStringLiteral("obdobi"), QStringLiteral("dodlist")},
               "documents of a period")}};
}

// The stored header of a booked document's print image.
Table printHeader()
{
    // The header holds the printed values themselves, such as names, addresses and the bank
    // account, beside the numbers they belong to, so a later change of a partner or a bank row
    // leaves it as it was. The address columns come in three blocks, d_, p_ and o_, with equal
    // widths; a change to one block usually concerns all three. D_UCBAN needs at most 6 + 1 + 15 =
    // 22 characters and has 30. Columns added by a later version stand among the older ones, so
    // the place of a column says nothing about its age.
    const char *amount = "money amount of the header, kept with its four decimals";
    return {
        QStringLiteral("faktzahlavi"),
        {identity(),
         flag("cena_s_dph", "prices entered including VAT"),
         integer("dodlist"),
         integer("pohyb"),
         integer("stredisko"),
         integer("obdobi"),
         integer("cisfa"),
         text("ksymbol", 10, "constant symbol, a short digit text"),
         integer("zakazka"),
         text("zakazka_n", 100, "name of the order, as zakazky.NAZEV"),
         text("objednavka", 20, "20 characters as the order header's"),
         text("prikaz", 20, "20 characters as the invoice header's"),
         integer("storno_dokladu"),
         integer("d_ico"),
         text("d_drc", 20, TaxNumber),
         since("1.1.8.2", text("d_drc_s", 20)),
         text("d_nazev1", 35, Address35),
         text("d_nazev2", 35, Address35),
         text("d_ulice", 35, Address35),
         text("d_psc", 6, Psc),
         text("d_mesto", 35, Address35),
         text("d_rejstrik", 150),
         text("d_nazban", 50, "bank name: OBSAH of code list 7"),
         text("d_ucban", 30, "PRED, \"-\" and UCET of code list 7 (6 + 1 + 15)"),
         text("d_kodban", 6, "BANKA of code list 7"),
         integer("p_ico"),
         text("p_drc", 20, TaxNumber),
         since("1.1.8.2", text("p_drc_s", 20)),
         text("p_nazev1", 35, Address35),
         text("p_nazev2", 35, Address35),
         text("p_ulice", 35, Address35),
         text("p_psc", 6, Psc),
         text("p_mesto", 35, Address35),
         integer("o_ico"),
         text("o_drc", 20, TaxNumber),
         text("o_nazev1", 35, Address35),
         text("o_nazev2", 35, Address35),
         text("o_ulice", 35, Address35),
         text("o_psc", 6, Psc),
         text("o_mesto", 35, Address35),
         dateTime("dat_vys"),
         dateTime("dat_dph"),
         dateTime("dat_spla"),
         text("fuhrady", 30, "form of payment, a short text"),
         real("skontro"),
         since("1.1.8.1", money("slevaczk", amount)),
         money("zaloha", amount),
         money("puvkc", amount),
         money("kc_celk", amount),
         money("kc_zakl0", amount),
         money("kc_zakl1", amount),
         money("kc_zakl2", amount),
         money("kc_dph1", amount),
         money("kc_dph2", amount),
         real("dph1"),
         real("dph2"),
         money("kc_zaokr", amount),
         money("kc_kplaceni", amount),
         money("zaokr", amount),
         real("sleva_p"),
         money("sleva_kc", amount),
         money("skontro_kc", amount),
         text("varianta", 20, "short variant text such as \"0.0\""),
         datum(),
         uziv(),
         since("1.1.8.1", text("mena", 5))},
        {index("faktzahlavi_dodlist", {QStringLiteral("dodlist")}, "the stored header of a delivery note")}};
}

// The lines of a booked document's print image.
Table printLines()
{
    // One table holds every kind of print line, and TYP tells which kind a row is. Shared columns
    // therefore take the widest use: OZNACENI has 20 characters though an item code needs 13, and
    // NAZEV takes whole note lines. MJ has the 4 characters of KOD in cis03. The index finds the
    // lines of a document but does not cover PORADI, so a reader that needs the lines in sequence
    // must sort them itself.
    return {
        QStringLiteral("faktpolozky"),
        {identity(), integer("dodlist"), text("typ", 3, "POL, ZAL, POZ, DOP, TXT or DPH"), integer("poradi"),
         text("oznaceni", 20, "item code (13) or a transport caption"),
         text("nazev", 255, "item name, a note line or a transport text"),
         text("mj", 4, "unit of code list 3"), real("mnozstvi"), real("kusy"), money("cena"), real("dphproc"),
         money("dphkc"), money("celkem"), text("uctovani", 1, "kind of the item behind the line")},
        {index("faktpolozky_dodlist", {QStringLiteral("dodlist")}, "the print lines of a delivery note")}};
}

// Word documents archived at booking, reprinted exactly as they were.
Table archivedDocuments()
{
    // Both file columns share this note. A text column would not do: PostgreSQL refuses zero bytes
    // and invalid encoding in text, and both occur in binary files. DOKUMENT has the 30 characters
    // of KOD in cis15. The index is not unique, since one delivery note may have several documents
    // archived.
    const char *file = "the whole document file; a binary file is no text, so it is kept as bytes";
    return {QStringLiteral("dokumenty"),
            {identity(), integer("dodlist"), text("dokument", 30, "code of code list 15"),
             blob("obsah", file), blob("celytext", file), datum(), uziv()},
            {index("dokumenty_dodlist", {QStringLiteral("dodlist")},
                   "the archived documents of a delivery note")}};
}

} // namespace

std::vector<Table> invoicingTables()
{
    // The order is the creation order, with the register first. A new invoicing table needs its
    // function named here, otherwise Schema::tables() does not contain it.
    return {deliveryNotes(), printHeader(), printLines(), archivedDocuments()};
}

} // namespace Schema
