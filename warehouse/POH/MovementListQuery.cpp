/*
 * Turns the browser's choice of mode, direction and sort into the SQL of its list and of its
 * positioning search. Two static tables tie each enum value to its saved key, its menu text and
 * its column or condition, and the lookups below go through them in both directions. The list and
 * the search take the same condition and the same order, so a search moves only among rows the
 * list can show. Nothing here touches the database; the results are handed back to the window.
 */
#include "warehouse/POH/MovementListQuery.h"

#include "db/Tabulky.h"
#include "warehouse/StockColumnTexts.h"

#include <QStringList>

namespace
{
// A null stays an empty cell instead of becoming "00". Otherwise the number is padded to at least
// two places: 5 gives "05", 12 stays "12" and 123 is not cut.
QString twoDigits(const QVariant &value)
{
    return value.isNull() ? QString() : QStringLiteral("%1").arg(value.toInt(), 2, 10, QLatin1Char('0'));
}

// The list and the search order by the sort's column, then by document and line.
QStringList movementOrder(MovementSort sort)
{
    // For Period the parts are obdobi, doklad, poradi. The last two settle the order among the
    // many movements that can share one period.
    return ListQuery::order(movementSortText(sort).column, {QStringLiteral("doklad"), QStringLiteral("poradi")});
}
} // namespace

const std::vector<MovementSortText> &movementSortTexts()
{
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid. DeliveryNote has to stay first, because movementSortText falls back to front().
    static const std::vector<MovementSortText> texts = {
        {MovementSort::DeliveryNote, QStringLiteral("dodlist"), QStringLiteral("Dodací list"),
         QStringLiteral("Dodací list:"), QStringLiteral("dodlist")},
        {MovementSort::Code, QStringLiteral("cvyr"), QStringLiteral("Položka"), QStringLiteral("Položka:"),
         QStringLiteral("cvyr")},
        {MovementSort::Movement, QStringLiteral("pohyb"), QStringLiteral("Pohyb"), QStringLiteral("Pohyb:"),
         QStringLiteral("pohyb")},
        {MovementSort::Period, QStringLiteral("obdobi"), QStringLiteral("Období"), QStringLiteral("Období:"),
         QStringLiteral("obdobi")}};
    return texts;
}

const MovementSortText &movementSortText(MovementSort sort)
{
    return ListQuery::choiceOf(movementSortTexts(), sort, movementSortTexts().front());
}

const std::vector<MovementDirectionText> &movementDirectionTexts()
{
    // All carries an empty suffix and no condition, so it neither changes the title nor narrows
    // the list. It has to stay last, because movementDirectionText falls back to back().
    static const std::vector<MovementDirectionText> texts = {
        {MovementDirection::Receipts, QStringLiteral("prijem"), QStringLiteral("Příjmové položky"),
         QStringLiteral("- přijmové"), {QStringLiteral("druh = 'P'")}},
        {MovementDirection::Issues, QStringLiteral("vydej"), QStringLiteral("Výdejové položky"),
         QStringLiteral("- výdejové"), {QStringLiteral("druh = 'V'")}},
        {MovementDirection::All, QStringLiteral("all"), QStringLiteral("Všechny"), QString(), {}}};
    return texts;
}

const MovementDirectionText &movementDirectionText(MovementDirection direction)
{
    return ListQuery::choiceOf(movementDirectionTexts(), direction, movementDirectionTexts().back());
}

MovementSort movementSortOfKey(const QString &key)
{
    return ListQuery::valueOfKey(movementSortTexts(), key, MovementSort::DeliveryNote);
}

MovementDirection movementDirectionOfKey(const QString &key)
{
    return ListQuery::valueOfKey(movementDirectionTexts(), key, MovementDirection::All);
}

QString movementBrowserSettings(MovementSort sort, MovementDirection direction, int nastSklad)
{
    // Period, Issues and warehouse 12 give "trideni:obdobi;filtr:vydej;nastsklad:12;". The three
    // names must match those the window's constructor reads back.
    return QStringLiteral("trideni:") + movementSortText(sort).key + QStringLiteral(";filtr:") +
           movementDirectionText(direction).key + QStringLiteral(";nastsklad:") + QString::number(nastSklad) +
           u';';
}

SqlPodminka movementListCondition(const MovementListFilter &filter)
{
    // Card mode with Issues and warehouse 3 joins four parts: id <> 0, stredisko = 3, druh = 'V',
    // and the card's cvyr with its ucet_zasob. Menu mode stops after the direction.
    ListCondition condition(QStringLiteral("id <> 0"));
    // A delivery note is listed across warehouses, so its mode leaves the warehouse out and
    // filter.sklad is ignored.
    if (filter.mode != MovementBrowserMode::DeliveryNote)
        condition.add(QStringLiteral("stredisko = ?"), {filter.sklad});
    condition.filter(movementDirectionTexts(), filter.direction);
    if (filter.mode == MovementBrowserMode::DeliveryNote)
        condition.add(QStringLiteral("dodlist = ?"), {filter.dodlist});
    else if (filter.mode == MovementBrowserMode::Card)
        condition.add(QStringLiteral("cvyr = ? and ucet_zasob = ?"), {filter.cvyr, filter.ucetZasob});
    return condition.condition();
}

DotazSeznamu movementListQuery(const MovementListFilter &filter, const QString &currencySign)
{
    using enum ListColumn::Side;
    // The movement with its own price-list item and the invoice of its
    // delivery note, each read for the movement's row (so that a page
    // bounded on the movements' key reads no more of them).
    const QString item = QStringLiteral(" from ") + Tab_cenik +
                         QStringLiteral(" cen where cen.cvyr = poh.cvyr and cen.skupina = 'V' order by cen.id limit 1)");
    // The subselects sit inside a derived table that keeps the columns of pohyby under their own
    // names, so the condition and the order can use them unqualified. The shared text in item
    // closes the bracket opened before "select cen.nvyr" and "select cen.mj". Ordering by cen.id
    // with limit 1 makes both come from the same item when several match, and a movement without
    // an item stays listed with null name and unit.
    return {QStringLiteral("(select poh.*, (select cen.nvyr") + item + QStringLiteral(" as nvyr, (select cen.mj") +
                item + QStringLiteral(" as mj, (select fak.cisfa from ") + Tab_faktury +
                QStringLiteral(" fak where fak.dodlist = poh.dodlist) as cisfa from ") + Tab_pohyby +
                QStringLiteral(" poh) pohyby_seznam"),
            ListQuery::columns({
                {"stredisko", QStringLiteral("Sklad"), Right},
                {"cvyr", QStringLiteral("Označení"), Left},
                {"ucet_zasob", QStringLiteral("Účet zásob"), Right},
                {"nvyr", QStringLiteral("Název"), Left},
                {"obdobi", QStringLiteral("Období"), Right},
                {"pohyb", QStringLiteral("Pohyb"), Right, twoDigits},
                {"mj", QStringLiteral("MJ"), Left},
                {"mnoz", QStringLiteral("Množství"), Right, stockQuantityText},
                {"kc_jedn", QStringLiteral("Cena za MJ"), Right, stockMoneyText},
                {"kc_prodej", currencySign + QStringLiteral(" prodejní"), Right, stockMoneyText},
                {"kc_nakup", currencySign + QStringLiteral(" nákupní"), Right, stockMoneyText},
                {"kc_rozdil", currencySign + QStringLiteral(" realizace"), Right, stockMoneyText},
                {"kc_sleva", currencySign + QStringLiteral(" sleva"), Right, stockMoneyText},
                {"dodlist", QStringLiteral("Dodací list"), Right},
                {"cisfa", QStringLiteral("Faktura"), Right},
                {"zakazka", QStringLiteral("Zakázka"), Right},
                {"komponenta", QStringLiteral("Komp."), Left},
                {"doklad", QStringLiteral("Doklad"), Right},
                {"poradi", QStringLiteral("Pořadí"), Right},
                {"dat_poh", QStringLiteral("Datum pohybu"), Left, stockDateText},
                {"druh", QStringLiteral("Druh"), Left},
                {"d_doklad", QStringLiteral("Přijmový doklad"), Left},
                {"d_ico", QStringLiteral("IČO dodavatele"), Right},
                {"polozka", QStringLiteral("Položka"), Left},
                {"stred_prij", QStringLiteral("Střed.přijímající"), Right}}),
            movementListCondition(filter),
            movementOrder(filter.sort),
            {}};
}

MovementSearch movementSearch(const MovementListFilter &filter, const QString &text)
{
    // The last argument is true only for Code, whose search text is compared as text; the other
    // three sorts search by number.
    return ListQuery::search(movementListCondition(filter), movementOrder(filter.sort), text,
                             filter.sort == MovementSort::Code);
}
