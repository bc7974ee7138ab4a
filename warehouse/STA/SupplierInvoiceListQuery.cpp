#include "warehouse/STA/SupplierInvoiceListQuery.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "warehouse/StockColumnTexts.h"

namespace
{
QString trimmedText(const QVariant &value)
{
    return value.toString().trimmed();
}
} // namespace

DotazSeznamu supplierInvoiceListQuery()
{
    return {QStringLiteral("(select dod.*, par.nazev1 as nazpartner, zak.nazev as nazzakazka from ") + Tab_DodFak +
                QStringLiteral(" dod left join ") + Tab_partneri +
                QStringLiteral(" par on (par.ico = dod.ico and par.orgj = dod.orgj) left join ") + Tab_zakazky +
                QStringLiteral(" zak on (zak.zakazka = dod.zakazka)) dodfak_seznam"),
            {stockColumn("zapsano", QStringLiteral("Zapsáno"), StockLeft, stockFlagText),
             stockColumn("cisfa", QStringLiteral("Čís.faktury"), StockLeft),
             stockColumn("ico", QStringLiteral("IČ"), StockRight),
             stockColumn("nazpartner", QStringLiteral("Partner"), StockLeft),
             stockColumn("datum", QStringLiteral("Datum"), StockLeft, stockDateText),
             stockColumn("zakazka", QStringLiteral("Zakázka"), StockRight),
             stockColumn("nazzakazka", QStringLiteral("Název zakázky"), StockLeft),
             stockColumn("obdobi", QStringLiteral("Období"), StockRight),
             stockColumn("pohyb", QStringLiteral("Pohyb"), StockRight),
             stockColumn("stredisko", QStringLiteral("Středisko"), StockRight),
             stockColumn("doklad", QStringLiteral("Doklad skladu"), StockRight)},
            {},
            {},
            {}};
}

DotazSeznamu supplierInvoiceLinesQuery(int idFakt)
{
    return {Tab_DodFakPol,
            {stockColumn("pripraveno", QStringLiteral("Připraveno"), StockLeft, stockFlagText),
             stockColumn("zapsano", QStringLiteral("Zapsáno"), StockLeft, stockFlagText),
             stockColumn("oznaceni_n", QStringLiteral("Označení"), StockLeft),
             stockColumn("nazev_n", QStringLiteral("Název"), StockLeft),
             stockColumn("mj", QStringLiteral("MJ"), StockLeft),
             stockColumn("mnoz", QStringLiteral("Množství"), StockRight, trimmedText),
             stockColumn("cena", QStringLiteral("Cena"), StockRight, stockMoneyText),
             stockColumn("dph", QStringLiteral("DPH"), StockRight, stockMoneyText),
             stockColumn("oznaceni", QStringLiteral("Označení pův."), StockLeft),
             stockColumn("nazev", QStringLiteral("Název původní"), StockLeft),
             stockColumn("cena_celk", QStringLiteral("Cena celkem"), StockRight, stockMoneyText),
             stockColumn("poradi", QStringLiteral("Pořadí"), StockRight)},
            {QStringLiteral("idfakt = ?"), {idFakt}},
            {},
            {}};
}

Money supplierInvoiceLinesTotal(int idFakt)
{
    return Money::fromSql(Sql::value(TQZ_F_DATA::instance().Connection(),
                                     QStringLiteral("select sum(cena_celk) from ") + Tab_DodFakPol +
                                         QStringLiteral(" where idfakt = ?"),
                                     {idFakt}));
}
