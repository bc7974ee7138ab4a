/*
 * Holds the exports as plain data: each function fills one ExcelExport by position, and
 * excelExports() gathers them into a list that is built once. runExcelExport later joins the texts
 * of a definition into a single select, so the aliases used in the columns, the order and the
 * centre and period columns must be those set in the "from" text. Invoices and cutting sheets join
 * a header table to its items; the four stock exports join the price list through sCenikem to get
 * the product's name.
 */
#include "reports/logic/ExcelExport.h"

#include "db/Tabulky.h"
#include "services/PriceListJoin.h"

// The six exports of "Export do Excelu": their sheets, columns and selects.

namespace ExcelExportTables {

// The kind decides how runExcelExport converts a value, not just how the cell looks. Whole values
// travel as doubles, which hold whole numbers exactly up to 2^53. A code that has to keep leading
// zeros needs Text instead: "01234" read as Whole becomes 1234.
constexpr XlsxColumnKind Cele = XlsxColumnKind::Whole;
// Taken by VAT rates, yields and the quantities of other goods; the value reaches the writer as a
// double, like the other numeric kinds.
constexpr XlsxColumnKind Des2 = XlsxColumnKind::Decimal2;
// Taken by cubic metres and by the quantity of an invoice line, where the third decimal place
// matters.
constexpr XlsxColumnKind Des3 = XlsxColumnKind::Decimal3;
// Amounts go through Money::fromSql and not through a double, so a column of money must have this
// kind: as Des2 it would be read as a binary fraction.
constexpr XlsxColumnKind Kc = XlsxColumnKind::Money;
// The value is taken by toString(), so codes such as the postcode keep the form in which the query
// returns them.
constexpr XlsxColumnKind Text = XlsxColumnKind::Text;
// Only the date part is kept; rows of the same day with different times show the same value.
constexpr XlsxColumnKind Datum = XlsxColumnKind::Date;

// The price-list name beside the rows of a table under the alias given.
QString sCenikem(const QString &tabulka, const QString &alias)
{
    // With alias "skl" this gives "<tabulka> as skl left join <Tab_cenik> as cen on (...)". The
    // left join keeps a stock row that has no price-list entry; its cen.nvyr is NULL and the cell
    // stays blank. If more than one price-list row met the condition, the stock row would come out
    // once for each of them. The alias "cen" is fixed, so the table itself must not be given it.
    return tabulka + QStringLiteral(" as ") + alias + QStringLiteral(" left join ") + Tab_cenik +
           QStringLiteral(" as cen on (") + priceListJoin(QStringLiteral("cen"), alias) + u')';
}

// One row of the sheet is one invoice line, and the values of the header are repeated on each
// line. Adding up a header amount over the sheet therefore counts it once per line: an invoice
// with kc_celk 1000 and three lines adds up to 3000, while pol.celkem belongs to the single line.
// An invoice without lines still gives one row, with its pol columns blank.
ExcelExport faktury()
{
    // The values follow the order of the fields of ExcelExport, so a field added in the middle of
    // the struct would shift the ones after it here and in the functions below. The first text
    // names the export in the window, the second the sheet, the third starts the file name. The {}
    // is the fixed condition: none, so cancelled invoices are not filtered out and the column of
    // fak.storno_dokladu shows its value. Lines are sorted by poradi within a note, and pol.id
    // settles the order of equal ones.
    return {QStringLiteral("Faktury"),
            QStringLiteral("Faktury"),
            QStringLiteral("ExFaktury_"),
            Tab_faktzahlavi + QStringLiteral(" as fak left join ") + Tab_faktpolozky +
                QStringLiteral(" as pol on (fak.dodlist = pol.dodlist)"),
            {},
            QStringLiteral("fak.stredisko"),
            QStringLiteral("fak.obdobi"),
            QStringLiteral("fak.stredisko, fak.dodlist, pol.poradi, pol.id"),
            {{QStringLiteral("Doklad"), 80, Cele, QStringLiteral("fak.dodlist")},
             {QStringLiteral("Čís.faktury"), 100, Cele, QStringLiteral("fak.cisfa")},
             {QStringLiteral("Středisko"), 100, Cele, QStringLiteral("fak.stredisko")},
             {QStringLiteral("Pohyb"), 50, Cele, QStringLiteral("fak.pohyb")},
             {QStringLiteral("Objednávka"), 80, Text, QStringLiteral("fak.objednavka")},
             {QStringLiteral("Období"), 50, Cele, QStringLiteral("fak.obdobi")},
             {QStringLiteral("Storno dokladu"), 80, Cele, QStringLiteral("fak.storno_dokladu")},
             {QStringLiteral("IČ odběratele"), 100, Cele, QStringLiteral("fak.o_ico")},
             {QStringLiteral("DRČ"), 100, Text, QStringLiteral("fak.o_drc")},
             {QStringLiteral("Název 1"), 150, Text, QStringLiteral("fak.o_nazev1")},
             {QStringLiteral("Název 2"), 100, Text, QStringLiteral("fak.o_nazev2")},
             {QStringLiteral("Ulice"), 150, Text, QStringLiteral("fak.o_ulice")},
             {QStringLiteral("PSČ"), 50, Text, QStringLiteral("fak.o_psc")},
             {QStringLiteral("Místo"), 150, Text, QStringLiteral("fak.o_mesto")},
             {QStringLiteral("IČ plátce"), 100, Cele, QStringLiteral("fak.p_ico")},
             {QStringLiteral("DRČ plátce"), 100, Text, QStringLiteral("fak.p_drc")},
             {QStringLiteral("DRČ plátce skup."), 100, Text, QStringLiteral("fak.p_drc_s")},
             {QStringLiteral("Název 1 plátce"), 150, Text, QStringLiteral("fak.p_nazev1")},
             {QStringLiteral("Název 2 plátce"), 100, Text, QStringLiteral("fak.p_nazev2")},
             {QStringLiteral("Ulice plátce"), 150, Text, QStringLiteral("fak.p_ulice")},
             {QStringLiteral("PSČ plátce"), 100, Text, QStringLiteral("fak.p_psc")},
             {QStringLiteral("Místo plátce"), 150, Text, QStringLiteral("fak.p_mesto")},
             {QStringLiteral("Forma úhrady"), 100, Text, QStringLiteral("fak.fuhrady")},
             {QStringLiteral("Záloha"), 100, Kc, QStringLiteral("fak.zaloha")},
             {QStringLiteral("Původní Kč"), 100, Kc, QStringLiteral("fak.puvkc")},
             {QStringLiteral("Kč celk.bez DPH"), 100, Kc, QStringLiteral("fak.kc_celk")},
             {QStringLiteral("Kč zákl. DPH 1"), 100, Kc, QStringLiteral("fak.kc_zakl1")},
             {QStringLiteral("Kč zákl. DPH 2"), 100, Kc, QStringLiteral("fak.kc_zakl2")},
             {QStringLiteral("Kč DPH 1"), 100, Kc, QStringLiteral("fak.kc_dph1")},
             {QStringLiteral("Kč DPH 2"), 100, Kc, QStringLiteral("fak.kc_dph2")},
             {QStringLiteral("Sazba DPH 1"), 50, Des2, QStringLiteral("fak.dph1")},
             {QStringLiteral("Sazba DPH 2"), 50, Des2, QStringLiteral("fak.dph2")},
             {QStringLiteral("Kč zaokrouhlené"), 100, Kc, QStringLiteral("fak.kc_zaokr")},
             {QStringLiteral("K placení"), 100, Kc, QStringLiteral("fak.kc_kplaceni")},
             {QStringLiteral("Datum vystav."), 100, Datum, QStringLiteral("fak.dat_vys")},
             {QStringLiteral("Datum splat."), 100, Datum, QStringLiteral("fak.dat_spla")},
             {QStringLiteral("Datum zd.plnění"), 100, Datum, QStringLiteral("fak.dat_dph")},
             {QStringLiteral("Zaokrouhlení"), 50, Kc, QStringLiteral("fak.zaokr")},
             {QStringLiteral("Sleva %"), 50, Cele, QStringLiteral("fak.sleva_p")},
             {QStringLiteral("Sleva Kč"), 100, Kc, QStringLiteral("fak.sleva_kc")},
             {QStringLiteral("Skontro %"), 50, Cele, QStringLiteral("fak.skontro")},
             {QStringLiteral("Skontro Kč"), 100, Kc, QStringLiteral("fak.skontro_kc")},
             {QStringLiteral("Měna"), 50, Text, QStringLiteral("fak.mena")},
             {QStringLiteral("Datum pohybu"), 80, Datum, QStringLiteral("fak.datum")},
             {QStringLiteral("Typ pol."), 50, Text, QStringLiteral("pol.typ")},
             {QStringLiteral("Označení"), 100, Text, QStringLiteral("pol.oznaceni")},
             {QStringLiteral("Náz. položky"), 150, Text, QStringLiteral("pol.nazev")},
             {QStringLiteral("MJ"), 50, Text, QStringLiteral("pol.mj")},
             {QStringLiteral("Množství"), 80, Des3, QStringLiteral("pol.mnozstvi")},
             {QStringLiteral("Kusy"), 50, Cele, QStringLiteral("pol.kusy")},
             {QStringLiteral("Cena"), 100, Kc, QStringLiteral("pol.cena")},
             {QStringLiteral("DPH %"), 50, Cele, QStringLiteral("pol.dphproc")},
             {QStringLiteral("Celkem"), 100, Kc, QStringLiteral("pol.celkem")}}};
}

// Only cutting sheets: the handling sheets share the table with porlist 0,
// and joined on it each of them would meet every handling-sheet item.
ExcelExport porezoveListy()
{
    // The fixed condition tests the header table, so a cutting sheet without items keeps its one
    // row; a condition on pol in the same place would drop it, since its pol columns are NULL.
    // With a centre given, the select ends in "where por.porlist <> 0 and por.stredisko = ?". The
    // titles "Dřevina", "Jakost" and "Délka" appear twice, first for the sheet and then for the
    // item. That does no harm to the values, which are read by index and not by title. As with
    // invoices, header amounts such as por.kul_kc repeat on each item.
    return {QStringLiteral("Pořezové listy"),
            QStringLiteral("Pořez.listy"),
            QStringLiteral("ExPořezList_"),
            Tab_porezlist + QStringLiteral(" as por left join ") + Tab_porezpol +
                QStringLiteral(" as pol on (por.porlist = pol.porlist)"),
            QStringLiteral("por.porlist <> 0"),
            QStringLiteral("por.stredisko"),
            QStringLiteral("por.obdobi"),
            QStringLiteral("por.stredisko, por.porlist, pol.id"),
            {{QStringLiteral("Pořezový list"), 70, Cele, QStringLiteral("por.porlist")},
             {QStringLiteral("Středisko"), 80, Cele, QStringLiteral("por.stredisko")},
             {QStringLiteral("Období"), 50, Cele, QStringLiteral("por.obdobi")},
             {QStringLiteral("Doklad"), 50, Cele, QStringLiteral("por.doklad")},
             {QStringLiteral("Datum"), 100, Datum, QStringLiteral("por.dat_pohybu")},
             {QStringLiteral("Druh pořezu"), 50, Cele, QStringLiteral("por.druhpor")},
             {QStringLiteral("Jakost"), 50, Cele, QStringLiteral("por.jakost")},
             {QStringLiteral("Kůra"), 50, Text, QStringLiteral("por.kura")},
             {QStringLiteral("Pohyb poř"), 50, Cele, QStringLiteral("por.pohyb")},
             {QStringLiteral("Účet zásob"), 50, Cele, QStringLiteral("por.ucet_zasob")},
             {QStringLiteral("Směna"), 50, Cele, QStringLiteral("por.smena")},
             {QStringLiteral("Dřevina"), 50, Cele, QStringLiteral("por.kul_drevina")},
             {QStringLiteral("Čep"), 50, Text, QStringLiteral("por.kul_cep")},
             {QStringLiteral("Délka"), 50, Text, QStringLiteral("por.kul_delka")},
             {QStringLiteral("Kč"), 100, Kc, QStringLiteral("por.kul_kc")},
             {QStringLiteral("Kons.rozm.střed"), 100, Text, QStringLiteral("por.rozmkons_s")},
             {QStringLiteral("Kons.rozm.bok"), 100, Text, QStringLiteral("por.rozmkons_b")},
             {QStringLiteral("Řez.rozm.střed"), 100, Text, QStringLiteral("por.rozmrez_s")},
             {QStringLiteral("Řez.rozm.bok"), 100, Text, QStringLiteral("por.rozmrez_b")},
             {QStringLiteral("Záv.prizma střed"), 100, Text, QStringLiteral("por.zavespriz_s")},
             {QStringLiteral("Záv.prizma bok"), 100, Text, QStringLiteral("por.zavespriz_b")},
             {QStringLiteral("Záv.zpát.střed"), 100, Text, QStringLiteral("por.zaveszpatk_s")},
             {QStringLiteral("Záv.zpát.bok"), 100, Text, QStringLiteral("por.zaveszpatk_b")},
             {QStringLiteral("Plán.výtěž střed"), 100, Des2, QStringLiteral("por.planvytez_s")},
             {QStringLiteral("Plán.výtěž bok"), 100, Des2, QStringLiteral("por.planvytez_b")},
             {QStringLiteral("Skut.výtěž střed"), 100, Des2, QStringLiteral("por.skutvytez_s")},
             {QStringLiteral("Skut.výtěž bok"), 100, Des2, QStringLiteral("por.skutvytez_b")},
             {QStringLiteral("Vyrobeno kubíků střed"), 100, Des3, QStringLiteral("por.vyrobeno_s")},
             {QStringLiteral("Vyrobeno kubíků bok"), 100, Des3, QStringLiteral("por.vyrobeno_b")},
             {QStringLiteral("Kalk.položka"), 80, Text, QStringLiteral("pol.kalk")},
             {QStringLiteral("Dřevina"), 50, Cele, QStringLiteral("pol.drevina")},
             {QStringLiteral("Jakost"), 50, Cele, QStringLiteral("pol.jakost")},
             {QStringLiteral("Druh kulatiny"), 50, Cele, QStringLiteral("pol.druhkul")},
             {QStringLiteral("Průměr"), 50, Cele, QStringLiteral("pol.prumer")},
             {QStringLiteral("Délka"), 50, Cele, QStringLiteral("pol.delka")},
             {QStringLiteral("Výrobek"), 100, Text, QStringLiteral("pol.cvyr")},
             {QStringLiteral("Kusy"), 50, Cele, QStringLiteral("pol.kusy")},
             {QStringLiteral("Kubíky"), 80, Des3, QStringLiteral("pol.kubiky")},
             {QStringLiteral("Pohyb pol."), 50, Cele, QStringLiteral("pol.pohyb")},
             {QStringLiteral("Dodací list"), 80, Cele, QStringLiteral("pol.dodlist")}}};
}

// The stock as the table holds it, with no period to choose by. A period typed in the window has
// no effect here: centre 5 with period 202601 gives just "skl.stredisko = ?" with the value 5,
// because excelExportCondition skips the periods when the period column is empty.
ExcelExport skladReziva()
{
    // The two {} are different fields: the first is the fixed condition, the second, after the
    // centre column, the period column. Of the columns only the product's name comes from the
    // price list; the rest are read from the stock row itself, so they are filled even when the
    // price list has no match. skl.id comes last in the order so that rows of the same centre,
    // package number and product keep a steady order from one run to the next.
    return {QStringLiteral("Sklad řeziva"),
            QStringLiteral("Sklad řeziva"),
            QStringLiteral("ExSklad_Řez_"),
            sCenikem(Tab_rsklad, QStringLiteral("skl")),
            {},
            QStringLiteral("skl.stredisko"),
            {},
            QStringLiteral("skl.stredisko, skl.balik, skl.cvyr, skl.id"),
            {{QStringLiteral("Sklad"), 100, Cele, QStringLiteral("skl.stredisko")},
             {QStringLiteral("balik"), 100, Cele, QStringLiteral("skl.balik")},
             {QStringLiteral("Číslo výrobku"), 100, Text, QStringLiteral("skl.cvyr")},
             {QStringLiteral("Název výrobku"), 150, Text, QStringLiteral("cen.nvyr")},
             {QStringLiteral("Dřevina"), 50, Cele, QStringLiteral("skl.drevina")},
             {QStringLiteral("Jakost"), 50, Cele, QStringLiteral("skl.jakost")},
             {QStringLiteral("Druh řeziva"), 50, Cele, QStringLiteral("skl.druhr")},
             {QStringLiteral("Bok-Střed"), 40, Text, QStringLiteral("skl.bos")},
             {QStringLiteral("Omítané"), 50, Text, QStringLiteral("skl.omit")},
             {QStringLiteral("Tloušťka"), 50, Cele, QStringLiteral("skl.rozmtlo")},
             {QStringLiteral("Šířka"), 50, Cele, QStringLiteral("skl.rozmsir")},
             {QStringLiteral("Délka"), 50, Cele, QStringLiteral("skl.rozmdel")},
             {QStringLiteral("Kusy"), 50, Cele, QStringLiteral("skl.kusy")},
             {QStringLiteral("Kubíky"), 100, Des3, QStringLiteral("skl.kubiky")},
             {QStringLiteral("Kč nákup"), 100, Kc, QStringLiteral("skl.kc_nakup")},
             {QStringLiteral("Kč prodej"), 100, Kc, QStringLiteral("skl.kc_prodej")},
             {QStringLiteral("Úč.zásob"), 50, Cele, QStringLiteral("skl.ucet_zasob")},
             {QStringLiteral("Datum pohybu"), 80, Datum, QStringLiteral("skl.datum")}}};
}

// Unlike the stock above, the movements carry a period, so both criteria apply. The centre is
// matched on poh.stredisko alone: a row with stredisko 5 and stred_prij 7 comes out for centre 5
// and not for centre 7.
ExcelExport pohybySkladuReziva()
{
    // The alias "poh" given to sCenikem goes into the price-list join as well as the columns, so
    // changing it means changing each "poh." in this definition. The order puts the movements of
    // one package and product next to each other, by poh.id within them and not by date. The title
    // "Pořez. list" is filled from poh.prijlist.
    return {QStringLiteral("Pohyby skladu řeziva"),
            QStringLiteral("Pohyby skladu řeziva"),
            QStringLiteral("ExSklad_Řez_Pohyby_"),
            sCenikem(Tab_rpohyby, QStringLiteral("poh")),
            {},
            QStringLiteral("poh.stredisko"),
            QStringLiteral("poh.obdobi"),
            QStringLiteral("poh.stredisko, poh.balik, poh.cvyr, poh.id"),
            {{QStringLiteral("Sklad"), 100, Cele, QStringLiteral("poh.stredisko")},
             {QStringLiteral("Obdobi"), 80, Cele, QStringLiteral("poh.obdobi")},
             {QStringLiteral("Balik"), 80, Cele, QStringLiteral("poh.balik")},
             {QStringLiteral("Číslo výrobku"), 100, Text, QStringLiteral("poh.cvyr")},
             {QStringLiteral("Název výrobku"), 150, Text, QStringLiteral("cen.nvyr")},
             {QStringLiteral("Účet zásob"), 50, Cele, QStringLiteral("poh.ucet_zasob")},
             {QStringLiteral("Pohyb"), 50, Cele, QStringLiteral("poh.pohyb")},
             {QStringLiteral("Doklad"), 100, Cele, QStringLiteral("poh.doklad")},
             {QStringLiteral("Přij.středisko"), 100, Cele, QStringLiteral("poh.stred_prij")},
             {QStringLiteral("Dřevina"), 50, Cele, QStringLiteral("poh.drevina")},
             {QStringLiteral("Jakost"), 50, Cele, QStringLiteral("poh.jakost")},
             {QStringLiteral("Druh řeziva"), 50, Cele, QStringLiteral("poh.druhr")},
             {QStringLiteral("Bok-Střed"), 40, Text, QStringLiteral("poh.bos")},
             {QStringLiteral("Omítané"), 50, Text, QStringLiteral("poh.omit")},
             {QStringLiteral("Tloušťka"), 50, Cele, QStringLiteral("poh.rozmtlo")},
             {QStringLiteral("Šířka"), 50, Cele, QStringLiteral("poh.rozmsir")},
             {QStringLiteral("Délka"), 50, Cele, QStringLiteral("poh.rozmdel")},
             {QStringLiteral("Kusy"), 50, Cele, QStringLiteral("poh.kusy")},
             {QStringLiteral("Kubíky"), 100, Des3, QStringLiteral("poh.kubiky")},
             {QStringLiteral("Kč nákup"), 100, Kc, QStringLiteral("poh.kc_nakup")},
             {QStringLiteral("Kč prodej"), 100, Kc, QStringLiteral("poh.kc_prodej")},
             {QStringLiteral("Kč rozdíl"), 100, Kc, QStringLiteral("poh.kc_rozdil")},
             {QStringLiteral("Kč DPH"), 100, Kc, QStringLiteral("poh.kc_dph")},
             {QStringLiteral("Dodací list"), 100, Cele, QStringLiteral("poh.dodlist")},
             {QStringLiteral("Pořez. list"), 100, Cele, QStringLiteral("poh.prijlist")},
             {QStringLiteral("Dobropis"), 50, Cele, QStringLiteral("poh.dobropis")},
             {QStringLiteral("Datum pohybu"), 80, Datum, QStringLiteral("poh.dat_poh")}}};
}

// The stock of other goods, again without a period column, so the centre is the only criterion
// that narrows it. One product may take several rows of a centre, one for each stock account,
// which is why ucet_zasob is in the order.
ExcelExport skladOstatniVyroby()
{
    // Quantities are Des2 here, while the sawn timber has its cubic metres as Des3. There is no
    // piece count or dimension: the goods are told apart by centre, product number and stock
    // account.
    return {QStringLiteral("Sklad ostatní výroby"),
            QStringLiteral("Sklad ostatní výroby"),
            QStringLiteral("ExSklad_"),
            sCenikem(Tab_sklad, QStringLiteral("skl")),
            {},
            QStringLiteral("skl.stredisko"),
            {},
            QStringLiteral("skl.stredisko, skl.cvyr, skl.ucet_zasob"),
            {{QStringLiteral("Sklad"), 100, Cele, QStringLiteral("skl.stredisko")},
             {QStringLiteral("Číslo výrobku"), 100, Text, QStringLiteral("skl.cvyr")},
             {QStringLiteral("Název výrobku"), 150, Text, QStringLiteral("cen.nvyr")},
             {QStringLiteral("Úč.zásob"), 50, Cele, QStringLiteral("skl.ucet_zasob")},
             {QStringLiteral("Množství"), 100, Des2, QStringLiteral("skl.mnoz")},
             {QStringLiteral("Cena"), 100, Kc, QStringLiteral("skl.cena")},
             {QStringLiteral("Kč na skladě"), 100, Kc, QStringLiteral("skl.kc_sklad")},
             {QStringLiteral("Datum pohybu"), 80, Datum, QStringLiteral("skl.dat_poh")}}};
}

// The movements behind the stock of other goods, filtered by centre and by period. As with the
// sawn timber, the centre is matched on the row's own stredisko; stred_prij is shown but not
// searched.
ExcelExport pohybySkladuOstatniVyroby()
{
    // The alias is "skl" although the table is Tab_pohyby, so here "skl." means a movement and not
    // a stock row. Columns with the same title can differ between the two exports: "Cena" is
    // skl.kc_jedn here and skl.cena in the stock. The sheet's name is shorter than the name in the
    // window; Excel takes at most 31 characters for a sheet, a limit to keep in mind when either
    // text changes. Within a product the rows run by movement code, then document, then id.
    return {QStringLiteral("Pohyby skladu ostatní výroby"),
            QStringLiteral("Pohyby skl.ost.výroby"),
            QStringLiteral("ExSklad_Pohyby_"),
            sCenikem(Tab_pohyby, QStringLiteral("skl")),
            {},
            QStringLiteral("skl.stredisko"),
            QStringLiteral("skl.obdobi"),
            QStringLiteral("skl.stredisko, skl.cvyr, skl.pohyb, skl.doklad, skl.id"),
            {{QStringLiteral("Sklad"), 100, Cele, QStringLiteral("skl.stredisko")},
             {QStringLiteral("Číslo výrobku"), 100, Text, QStringLiteral("skl.cvyr")},
             {QStringLiteral("Název výrobku"), 150, Text, QStringLiteral("cen.nvyr")},
             {QStringLiteral("Doklad"), 100, Cele, QStringLiteral("skl.doklad")},
             {QStringLiteral("Dodací list"), 100, Cele, QStringLiteral("skl.dodlist")},
             {QStringLiteral("Úč.zásob"), 50, Cele, QStringLiteral("skl.ucet_zasob")},
             {QStringLiteral("Množství"), 100, Des2, QStringLiteral("skl.mnoz")},
             {QStringLiteral("Cena"), 100, Kc, QStringLiteral("skl.kc_jedn")},
             {QStringLiteral("Kč nákup"), 100, Kc, QStringLiteral("skl.kc_nakup")},
             {QStringLiteral("Kč prodej"), 100, Kc, QStringLiteral("skl.kc_prodej")},
             {QStringLiteral("Kč sleva"), 100, Kc, QStringLiteral("skl.kc_sleva")},
             {QStringLiteral("Kč rozdíl"), 100, Kc, QStringLiteral("skl.kc_rozdil")},
             {QStringLiteral("Stř.přijímající"), 100, Cele, QStringLiteral("skl.stred_prij")},
             {QStringLiteral("Období"), 50, Cele, QStringLiteral("skl.obdobi")},
             {QStringLiteral("Pohyb"), 50, Cele, QStringLiteral("skl.pohyb")},
             {QStringLiteral("Dokl.dodavatele"), 100, Text, QStringLiteral("skl.d_doklad")},
             {QStringLiteral("Datum pohybu"), 80, Datum, QStringLiteral("skl.dat_poh")}}};
}

} // namespace ExcelExportTables

// Returns a reference to the one shared list, which lives until the program ends, so a caller may
// keep a reference or pointer to an export in it.
const QList<ExcelExport> &excelExports()
{
    using namespace ExcelExportTables;
    // Built at the first call and not at program start, so a call from running code does not
    // depend on the order in which static objects of other files are set up. The language runs
    // this initialisation once, even when several threads call at the same time. A new export
    // needs its function above and its place here, where the position in the list is the position
    // in the window.
    static const QList<ExcelExport> vyvozy{faktury(),           porezoveListy(),      skladReziva(),
                                           pohybySkladuReziva(), skladOstatniVyroby(), pohybySkladuOstatniVyroby()};
    return vyvozy;
}
