/*
 * Builds the SQL side of the register of handling and cutting sheets stored in porezlist: its
 * filters, its list and a lookup of one sheet by number. One table of filters gives the keys, the
 * menu texts and the conditions. The list and the lookup both take their condition from the same
 * helper, so a sheet found by number always belongs to the filter it was sought in. Both order by
 * porlist, and the lookup breaks ties by id.
 */
#include "sawmill/STK/SheetRegisterQuery.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "warehouse/StockColumnTexts.h"

namespace stk01Query
{
namespace
{
// The display format "#": a zero shows nothing.
QString cisloBezNuly(const QVariant &hodnota)
{
    // Null and text that is no number convert to 0 and so show blank as well; 125 shows as "125".
    return hodnota.toLongLong() == 0 ? QString() : QString::number(hodnota.toLongLong());
}

// Joins the filter's conditions into one text, for example "porlist > 0" for Por. It binds no
// values, so sheetRegisterFirst can embed the text and bind only its own number.
SqlPodminka podminka(SheetRegisterFilter filter)
{
    return {sheetRegisterFilterText(filter).condition.join(QStringLiteral(" and ")), {}};
}
} // namespace
} // namespace stk01Query

const std::vector<SheetRegisterFilterText> &sheetRegisterFilters()
{
    // Made on the first call and kept, so the references handed out stay valid. Vse must stay
    // first because sheetRegisterFilterText passes the front entry as its fallback. Its condition
    // "id > 0" must not be left empty: the lookup puts the condition in brackets, and "()" is not
    // valid SQL.
    static const std::vector<SheetRegisterFilterText> filtry = {
        {SheetRegisterFilter::Vse, QStringLiteral("vse"), QStringLiteral("Vše"), {}, {QStringLiteral("id > 0")}},
        {SheetRegisterFilter::Man, QStringLiteral("man"), QStringLiteral("Manipul. listy"), {},
         {QStringLiteral("manlist > 0")}},
        {SheetRegisterFilter::Por, QStringLiteral("por"), QStringLiteral("Pořezové listy"), {},
         {QStringLiteral("porlist > 0")}}};
    return filtry;
}

const SheetRegisterFilterText &sheetRegisterFilterText(SheetRegisterFilter filter)
{
    return ListQuery::choiceOf(sheetRegisterFilters(), filter, sheetRegisterFilters().front());
}

SheetRegisterFilter sheetRegisterFilterOfKey(const QString &key)
{
    return ListQuery::valueOfKey(sheetRegisterFilters(), key, SheetRegisterFilter::Vse);
}

DotazSeznamu sheetRegisterQuery(SheetRegisterFilter filter, const QString &currencySign)
{
    using stk01Query::cisloBezNuly;
    constexpr auto L = ListColumn::Left;
    constexpr auto R = ListColumn::Right;
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_porezlist;
    // Each entry is the field, its title, its alignment and, where the raw value is not to be
    // shown, a function making its text.
    dotaz.sloupce = ListQuery::columns({{"manlist", QStringLiteral("Manip.list"), R, cisloBezNuly},
                                        {"porlist", QStringLiteral("Pořez.list"), R, cisloBezNuly},
                                        {"stredisko", QStringLiteral("Středisko"), R},
                                        {"obdobi", QStringLiteral("Období"), R},
                                        {"dat_pohybu", QStringLiteral("Datum"), L, stockDateText},
                                        {"druhpor", QStringLiteral("Dr. pořezu"), R},
                                        {"jakost", QStringLiteral("Jakost"), R},
                                        {"kura", QStringLiteral("Kůra"), L},
                                        {"pohyb", QStringLiteral("Pohyb"), R},
                                        {"ucet_zasob", QStringLiteral("Úč.zásob"), R},
                                        {"zakazka", QStringLiteral("Zakázka"), R},
                                        {"pracoviste", QStringLiteral("Pracoviště"), R},
                                        {"smena", QStringLiteral("Směna"), R},
                                        {"zpracoval", QStringLiteral("Zpracoval"), L},
                                        {"kul_drevina", QStringLiteral("Dřevina"), R},
                                        {"kul_cep", QStringLiteral("Čep"), L},
                                        {"kul_delka", QStringLiteral("Délka"), L},
                                        {"kul_kc", QStringLiteral("Částka ") + currencySign, R, stockMoneyText},
                                        {"rozmkons_s", QStringLiteral("Rozm.konst. S"), L},
                                        {"rozmkons_b", QStringLiteral("Rozm.konst.B"), L},
                                        {"rozmrez_s", QStringLiteral("Rozm.řez S"), L},
                                        {"rozmrez_b", QStringLiteral("Rozm.řez B"), L},
                                        {"zavespriz_s", QStringLiteral("Závěs prizm.S"), L},
                                        {"zavespriz_b", QStringLiteral("Závěs prizm.B"), L},
                                        {"zaveszpatk_s", QStringLiteral("Závěs zpátk.S"), L},
                                        {"zaveszpatk_b", QStringLiteral("Závěs zpátk.B"), L},
                                        {"planvytez_s", QStringLiteral("Plán.výtěž S"), R},
                                        {"planvytez_b", QStringLiteral("Plán.výtěž B"), R},
                                        {"skutvytez_s", QStringLiteral("Skut.výtěž S"), R},
                                        {"skutvytez_b", QStringLiteral("Skut.výtěž B"), R},
                                        {"vyrobeno_s", QStringLiteral("Vyrobeno S"), R},
                                        {"vyrobeno_b", QStringLiteral("Vyrobeno B"), R}});
    dotaz.podminka = stk01Query::podminka(filter);
    dotaz.razeni = {QStringLiteral("porlist")};
    // These fields are read with each row but get no column in the grid.
    dotaz.dalsiPole = {QStringLiteral("doklad"), QStringLiteral("datum")};
    return dotaz;
}

qint64 sheetRegisterFirst(SheetRegisterFilter filter, const QString &column, qint64 number)
{
    // A column name cannot be bound as a parameter and is pasted into the statement below, so just
    // these two names get through; any other throws.
    if (column != QLatin1String("porlist") && column != QLatin1String("manlist"))
        throw VelorError(QStringLiteral("Neznámý druh listu kulatiny: %1").arg(column));
    // For Man, "manlist" and 57 the condition reads "(manlist > 0) and manlist = ?" with 57 bound.
    // If several sheets match, the lowest porlist wins, then the lowest id. With no match the
    // empty value converts to 0.
    return Sql::value(TQZ_F_DATA::instance().Connection(),
                      QStringLiteral("select id from ") + Tab_porezlist + QStringLiteral(" where (") +
                          stk01Query::podminka(filter).text + QStringLiteral(") and ") + column +
                          QStringLiteral(" = ? order by porlist, id limit 1"),
                      {number})
        .toLongLong();
}
