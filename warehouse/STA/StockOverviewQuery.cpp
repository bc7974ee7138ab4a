/*
 * Builds the query behind the stock overview from the sort order, the typed inputs and the state
 * filter. Two text tables tie each order and each state to its saved key and menu text, and the
 * lookups search them in both directions, falling back to a default. stockOverviewQuery then sets
 * the source subselect, the columns, the conditions with their bound values and the sort keys. The
 * sort order steers the source, the conditions and the sort keys, so a new order has to be handled
 * in all three.
 */
#include "warehouse/STA/StockOverviewQuery.h"

#include "db/Dialect.h"
#include "db/Schema.h"
#include "db/Tabulky.h"
#include "warehouse/StockColumnTexts.h"

#include <QStringList>
#include <QTime>

namespace
{
// The two orders that sort by nvyr. They share both the source with the kept names and the
// condition on the name.
bool isNameOrder(StockSortOrder order)
{
    return order == StockSortOrder::Name || order == StockSortOrder::AccountName;
}

// A column of the card's first own item, read for the card's row, so that a
// page bounded on the cards' key reads no more items.
QString itemOfCard(const QString &column, const QString &as)
{
    // The subselect refers to sta.cvyr, so the statement around it must name the card table sta.
    // The limit gives one value even when several own items share the code, and a card without an
    // own item gets null. For example, column "mj" as "mj" gives "(select cen.mj from ... limit 1)
    // as mj".
    return QStringLiteral("(select cen.") + column + QStringLiteral(" from ") + Tab_cenik +
           QStringLiteral(
               " cen where cen.skupina = 'V' and cen.cvyr = sta.cvyr order by cen.id limit 1) as ") +
           as;
}

// The cards with a name, from the names kept beside them (sklad_nazvy): the
// columns of the orders by name are those of the names' indexes, so that a
// page bounded on them reads no more cards than it lists.
QString cardsWithNames()
{
    QStringList columns{QStringLiteral("nam.karta as id"), QStringLiteral("nam.cvyr"),
                        QStringLiteral("nam.ucet_zasob"), QStringLiteral("nam.nvyr")};
    // The columns are listed one by one because id, cvyr and ucet_zasob already come from nam;
    // taking sta.* would put those names into the subselect twice.
    for (const Schema::Column &column : Schema::table(Tab_sklad)->columns)
        if (column.name != QLatin1String("id") && column.name != QLatin1String("cvyr") &&
            column.name != QLatin1String("ucet_zasob"))
            columns << QStringLiteral("sta.") + column.name;
    // The inner join leaves out cards that have no row in sklad_nazvy. The alias zasoby and the
    // column cen_cvyr match the other source in stockOverviewQuery, so the later steps work on
    // either.
    return QStringLiteral("(select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(", ") +
           itemOfCard(QStringLiteral("mj"), QStringLiteral("mj")) +
           QStringLiteral(", nam.cvyr as cen_cvyr from ") + Tab_sklad_nazvy + QStringLiteral(" nam join ") +
           Tab_sklad + QStringLiteral(" sta on sta.id = nam.karta) zasoby");
}
} // namespace

const std::vector<StockSortText> &stockSortTexts()
{
    // Built on the first call and kept, so the references handed out by stockSortText stay valid
    // while the program runs. Code has to stay first, because stockSortText falls back to the
    // front entry.
    static const std::vector<StockSortText> texts = {
        {StockSortOrder::Code, QStringLiteral("cvyr"), QStringLiteral("Označení"),
         QStringLiteral("Filtr označení:")},
        {StockSortOrder::Name, QStringLiteral("nvyr"), QStringLiteral("Název"),
         QStringLiteral("Filtr názvu:")},
        {StockSortOrder::Warehouse, QStringLiteral("stred"), QStringLiteral("Středisko"),
         QStringLiteral("Filtr střediska:")},
        {StockSortOrder::LastMovement, QStringLiteral("dat_poh"), QStringLiteral("Poslední pohyb"),
         QStringLiteral("Poslední pohyb do:")},
        {StockSortOrder::AccountCode, QStringLiteral("uccvyr"), QStringLiteral("Úč.zásob-Označení"),
         QStringLiteral("Filtr úč.zásob - označení:")},
        {StockSortOrder::AccountName, QStringLiteral("ucnvyr"), QStringLiteral("Úč.zásob-Název"),
         QStringLiteral("Filtr úč.zásob - název:")}};
    return texts;
}

const StockSortText &stockSortText(StockSortOrder order)
{
    for (const StockSortText &text : stockSortTexts())
        if (text.order == order)
            return text;
    return stockSortTexts().front();
}

const std::vector<StockStateText> &stockStateTexts()
{
    // All has to stay first, because stockStateText falls back to the front entry.
    static const std::vector<StockStateText> texts = {
        {StockStateFilter::All, QStringLiteral("vse"), QStringLiteral("Všechny položky"), QString()},
        {StockStateFilter::NonZero, QStringLiteral("nenula"), QStringLiteral("S nenulovým stavem"),
         QStringLiteral(" - jen nenulové stavy")},
        {StockStateFilter::Zero, QStringLiteral("nula"), QStringLiteral("S nulovým stavem"),
         QStringLiteral("- jen nulové stavy")},
        {StockStateFilter::NonStandard, QStringLiteral("nestandard"), QStringLiteral("Nestandardní stavy"),
         QStringLiteral(" - nestandardní stavy")}};
    return texts;
}

const StockStateText &stockStateText(StockStateFilter filter)
{
    for (const StockStateText &text : stockStateTexts())
        if (text.filter == filter)
            return text;
    return stockStateTexts().front();
}

StockSortOrder stockSortOfKey(const QString &key)
{
    // Keys are compared exactly, including case, so "CVYR" is not found as a key and reaches the
    // default below.
    for (const StockSortText &text : stockSortTexts())
        if (text.key == key)
            return text.order;
    return StockSortOrder::Code;
}

StockStateFilter stockStateOfKey(const QString &key)
{
    for (const StockStateText &text : stockStateTexts())
        if (text.key == key)
            return text.filter;
    return StockStateFilter::All;
}

QString stockOverviewSettings(StockSortOrder order, StockStateFilter filter)
{
    // The order Name with the state NonZero gives "trideni:nvyr;filtr:nenula;".
    return QStringLiteral("trideni:") + stockSortText(order).key + QStringLiteral(";filtr:") +
           stockStateText(filter).key + u';';
}

DotazSeznamu stockOverviewQuery(const StockOverviewFilter &filter, const Dialect &dialect,
                                const QString &currencySign)
{
    DotazSeznamu query;
    // The card with its own price-list item, the first own item of its code
    // (a supplier item of the same code is not taken).
    if (isNameOrder(filter.order)) {
        query.tabulka = cardsWithNames();
    } else {
        // A card without an own item stays in this list, with an empty name and unit, because the
        // item is read by subselects and not by a join.
        query.tabulka = QStringLiteral("(select sta.*, ") +
                        itemOfCard(QStringLiteral("nvyr"), QStringLiteral("nvyr")) + QStringLiteral(", ") +
                        itemOfCard(QStringLiteral("mj"), QStringLiteral("mj")) + QStringLiteral(", ") +
                        itemOfCard(QStringLiteral("cvyr"), QStringLiteral("cen_cvyr")) +
                        QStringLiteral(" from ") + Tab_sklad + QStringLiteral(" sta) zasoby");
    }
    query.sloupce = {stockColumn("stredisko", QStringLiteral("Středisko"), StockRight),
                     stockColumn("cvyr", QStringLiteral("Označení"), StockLeft),
                     stockColumn("nvyr", QStringLiteral("Název"), StockLeft),
                     stockColumn("ucet_zasob", QStringLiteral("Účet zásob"), StockRight),
                     stockColumn("mnoz", QStringLiteral("Množství"), StockRight, stockQuantityText),
                     stockColumn("mj", QStringLiteral("MJ"), StockLeft),
                     stockColumn("cena", QStringLiteral("Sklad. cena/TJ"), StockRight, stockMoneyText),
                     stockColumn("kc_sklad", QStringLiteral("Skladové ") + currencySign, StockRight, stockMoneyText),
                     stockColumn("dat_poh", QStringLiteral("Poslední pohyb"), StockLeft, stockDateText)};

    // This part is there for every filter, so the joined condition is never empty.
    QStringList parts{QStringLiteral("stredisko <> 0")};
    QVariantList values;
    // Adds a condition and its value together. The question marks are filled by position, so parts
    // and values must grow in the same order.
    const auto startsWith = [&](const QString &field, const QString &text) {
        parts << dialect.likeFolded(field);
        values << likeStartsWith(text);
    };
    // Runs before the switch, so for AccountName the name's value comes before the account's, just
    // as the conditions do. This is the only place that reads filter.anywhere; the other orders
    // ignore it.
    if (isNameOrder(filter.order)) {
        if (!filter.text.isEmpty()) {
            parts << dialect.likeFolded(QStringLiteral("nvyr"));
            values << (filter.anywhere ? likeContains(filter.text) : likeStartsWith(filter.text));
        }
    }
    switch (filter.order) {
    case StockSortOrder::Code:
        if (!filter.text.isEmpty())
            startsWith(QStringLiteral("cvyr"), filter.text);
        break;
    case StockSortOrder::Warehouse:
        if (!filter.text.isEmpty()) {
            bool number = false;
            // " 12 " binds 12. "12a", blanks alone or a number too large for an int leave the flag
            // false; then "0 = 1" is added and nothing is bound, so the list is empty rather than
            // unfiltered.
            const int warehouse = filter.text.trimmed().toInt(&number);
            // A text that is no warehouse code matches no card.
            parts << (number ? QStringLiteral("stredisko = ?") : QStringLiteral("0 = 1"));
            if (number)
                values << warehouse;
        }
        break;
    case StockSortOrder::LastMovement:
        parts << QStringLiteral("dat_poh <= ?");
        // The bound is the last millisecond of the chosen day, so a movement at any hour of that
        // day still counts. A card whose dat_poh is null fails the comparison whatever the date.
        values << dialect.dateTimeValue(QDateTime(filter.lastMovementTo, QTime(23, 59, 59, 999)));
        break;
    case StockSortOrder::AccountCode:
    case StockSortOrder::AccountName:
        if (!filter.account.isEmpty()) {
            // The account is cast to text so that it can be matched by its first digits: "13"
            // finds 132 and 13100 but not 213.
            parts << QStringLiteral("cast(ucet_zasob as text) like ?") + QLatin1String(LikeEscape);
            values << likeStartsWith(filter.account);
        }
        // For AccountName the text was already used as a name before the switch, so only
        // AccountCode reads it as the start of a code.
        if (filter.order == StockSortOrder::AccountCode && !filter.text.isEmpty())
            startsWith(QStringLiteral("cvyr"), filter.text);
        break;
    // The name condition was added before the switch.
    case StockSortOrder::Name:
        break;
    }
    switch (filter.state) {
    case StockStateFilter::NonZero:
        // Together with the Zero case below, this puts each card with a known quantity into
        // exactly one of the two filters.
        parts << QStringLiteral("mnoz > 0");
        break;
    case StockStateFilter::Zero:
        // Negative quantities count as zero stock.
        parts << QStringLiteral("mnoz <= 0");
        break;
    case StockStateFilter::NonStandard:
        // Quantity 0 with value 150 matches, and so does quantity 5 with value 0; 5 with 150 does
        // not, nor does 0 with 0. The filter overlaps the two above: a card with quantity 5 and
        // value 0 is listed under NonZero as well.
        parts << QStringLiteral("((mnoz = 0 and kc_sklad <> 0) or (mnoz <> 0 and kc_sklad = 0) or "
                                "mnoz < 0 or kc_sklad < 0)");
        break;
    case StockStateFilter::All:
        break;
    }
    // The order Code with the text "ab" and the state NonZero joins three parts: the warehouse
    // check, the match on cvyr and "mnoz > 0", with one bound value.
    query.podminka = {parts.join(QStringLiteral(" and ")), values};

    // Only the name goes through the dialect's Czech ordering; codes and accounts sort as the
    // database compares them.
    const QString name = dialect.czechOrder(QStringLiteral("nvyr"));
    const QString code = QStringLiteral("cvyr");
    const QString account = QStringLiteral("ucet_zasob");
    // The keys after the first settle ties, so cards with the same name, warehouse or date follow
    // one another by code.
    switch (filter.order) {
    case StockSortOrder::Code:
        query.razeni = {code, account};
        break;
    case StockSortOrder::Name:
        query.razeni = {name, code, account};
        break;
    case StockSortOrder::Warehouse:
        query.razeni = {QStringLiteral("stredisko"), code, account};
        break;
    case StockSortOrder::LastMovement:
        query.razeni = {QStringLiteral("dat_poh"), code, account};
        break;
    case StockSortOrder::AccountCode:
        query.razeni = {account, code};
        break;
    case StockSortOrder::AccountName:
        // The few stock accounts one after another, each in name order.
        query.razeni = {account, name, code};
        break;
    }
    return query;
}
