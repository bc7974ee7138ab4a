/*
 * Describes two grid lists, the supplier invoices and the lines of one invoice, and adds up the
 * line totals of one invoice. The two query functions read no data: each returns a source, its
 * columns with their text formatters and, for the lines, a filter with its bound value. The total
 * is a separate SQL query that runs at once on the session connection.
 */
#include "warehouse/STA/SupplierInvoiceListQuery.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/pattern/ListQuery.h"
#include "warehouse/StockColumnTexts.h"

namespace
{
// Shows the quantity as the database's own text without a number mask; null gives an empty text.
QString trimmedText(const QVariant &value)
{
    return value.toString().trimmed();
}
} // namespace

DotazSeznamu supplierInvoiceListQuery()
{
    using enum ListColumn::Side;
    // The joins sit inside a derived table, so nazpartner and nazzakazka can be used as columns
    // like the invoice's own. Left joins keep an invoice whose partner or order is not found, with
    // an empty name. A second matching row in either joined table would list the invoice twice.
    return {QStringLiteral("(select dod.*, par.nazev1 as nazpartner, zak.nazev as nazzakazka from ") + Tab_DodFak +
                QStringLiteral(" dod left join ") + Tab_partneri +
                QStringLiteral(" par on (par.ico = dod.ico and par.orgj = dod.orgj) left join ") + Tab_zakazky +
                QStringLiteral(" zak on (zak.zakazka = dod.zakazka)) dodfak_seznam"),
            ListQuery::columns({
                {"zapsano", QStringLiteral("Zapsáno"), Left, stockFlagText},
                {"cisfa", QStringLiteral("Čís.faktury"), Left},
                {"ico", QStringLiteral("IČ"), Right},
                {"nazpartner", QStringLiteral("Partner"), Left},
                {"datum", QStringLiteral("Datum"), Left, stockDateText},
                {"zakazka", QStringLiteral("Zakázka"), Right},
                {"nazzakazka", QStringLiteral("Název zakázky"), Left},
                {"obdobi", QStringLiteral("Období"), Right},
                {"pohyb", QStringLiteral("Pohyb"), Right},
                {"stredisko", QStringLiteral("Středisko"), Right},
                {"doklad", QStringLiteral("Doklad skladu"), Right}}),
            {},
            {},
            {}};
}

DotazSeznamu supplierInvoiceLinesQuery(int idFakt)
{
    using enum ListColumn::Side;
    // The invoice id is bound to the placeholder, so the values must stay in the order of the
    // question marks if the condition grows.
    return {Tab_DodFakPol,
            ListQuery::columns({
                {"pripraveno", QStringLiteral("Připraveno"), Left, stockFlagText},
                {"zapsano", QStringLiteral("Zapsáno"), Left, stockFlagText},
                {"oznaceni_n", QStringLiteral("Označení"), Left},
                {"nazev_n", QStringLiteral("Název"), Left},
                {"mj", QStringLiteral("MJ"), Left},
                {"mnoz", QStringLiteral("Množství"), Right, trimmedText},
                {"cena", QStringLiteral("Cena"), Right, stockMoneyText},
                {"dph", QStringLiteral("DPH"), Right, stockMoneyText},
                {"oznaceni", QStringLiteral("Označení pův."), Left},
                {"nazev", QStringLiteral("Název původní"), Left},
                {"cena_celk", QStringLiteral("Cena celkem"), Right, stockMoneyText},
                {"poradi", QStringLiteral("Pořadí"), Right}}),
            {QStringLiteral("idfakt = ?"), {idFakt}},
            {},
            {}};
}

Money supplierInvoiceLinesTotal(int idFakt)
{
    // For an invoice without lines the sum is SQL null, not 0; Money::fromSql turns it into a zero
    // amount.
    return Money::fromSql(Sql::value(TQZ_F_DATA::instance().Connection(),
                                     QStringLiteral("select sum(cena_celk) from ") + Tab_DodFakPol +
                                         QStringLiteral(" where idfakt = ?"),
                                     {idFakt}));
}
