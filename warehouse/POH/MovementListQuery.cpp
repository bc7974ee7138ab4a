#include "warehouse/POH/MovementListQuery.h"

#include "db/Tabulky.h"
#include "warehouse/StockColumnTexts.h"

#include <QStringList>

namespace
{
QString twoDigits(const QVariant &value)
{
    return value.isNull() ? QString() : QStringLiteral("%1").arg(value.toInt(), 2, 10, QLatin1Char('0'));
}

// The list and the search order by the sort's column, then by document and line.
QStringList movementOrder(MovementSort sort)
{
    return ListQuery::order(movementSortText(sort).column, {QStringLiteral("doklad"), QStringLiteral("poradi")});
}
} // namespace

const std::vector<MovementSortText> &movementSortTexts()
{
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
    return QStringLiteral("trideni:") + movementSortText(sort).key + QStringLiteral(";filtr:") +
           movementDirectionText(direction).key + QStringLiteral(";nastsklad:") + QString::number(nastSklad) +
           u';';
}

SqlPodminka movementListCondition(const MovementListFilter &filter)
{
    ListCondition condition(QStringLiteral("id <> 0"));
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
    // The movement with its own price-list item and the invoice of its delivery note.
    return {QStringLiteral("(select poh.*, cen.nvyr, cen.mj, fak.cisfa from ") + Tab_pohyby +
                QStringLiteral(" poh left join ") + Tab_cenik +
                QStringLiteral(" cen on (cen.cvyr = poh.cvyr and cen.skupina = 'V') left join ") + Tab_faktury +
                QStringLiteral(" fak on (fak.dodlist = poh.dodlist)) pohyby_seznam"),
            {stockColumn("stredisko", QStringLiteral("Sklad"), StockRight),
             stockColumn("cvyr", QStringLiteral("Označení"), StockLeft),
             stockColumn("ucet_zasob", QStringLiteral("Účet zásob"), StockRight),
             stockColumn("nvyr", QStringLiteral("Název"), StockLeft),
             stockColumn("obdobi", QStringLiteral("Období"), StockRight),
             stockColumn("pohyb", QStringLiteral("Pohyb"), StockRight, twoDigits),
             stockColumn("mj", QStringLiteral("MJ"), StockLeft),
             stockColumn("mnoz", QStringLiteral("Množství"), StockRight, stockQuantityText),
             stockColumn("kc_jedn", QStringLiteral("Cena za MJ"), StockRight, stockMoneyText),
             stockColumn("kc_prodej", currencySign + QStringLiteral(" prodejní"), StockRight, stockMoneyText),
             stockColumn("kc_nakup", currencySign + QStringLiteral(" nákupní"), StockRight, stockMoneyText),
             stockColumn("kc_rozdil", currencySign + QStringLiteral(" realizace"), StockRight, stockMoneyText),
             stockColumn("kc_sleva", currencySign + QStringLiteral(" sleva"), StockRight, stockMoneyText),
             stockColumn("dodlist", QStringLiteral("Dodací list"), StockRight),
             stockColumn("cisfa", QStringLiteral("Faktura"), StockRight),
             stockColumn("zakazka", QStringLiteral("Zakázka"), StockRight),
             stockColumn("komponenta", QStringLiteral("Komp."), StockLeft),
             stockColumn("doklad", QStringLiteral("Doklad"), StockRight),
             stockColumn("poradi", QStringLiteral("Pořadí"), StockRight),
             stockColumn("dat_poh", QStringLiteral("Datum pohybu"), StockLeft, stockDateText),
             stockColumn("druh", QStringLiteral("Druh"), StockLeft),
             stockColumn("d_doklad", QStringLiteral("Přijmový doklad"), StockLeft),
             stockColumn("d_ico", QStringLiteral("IČO dodavatele"), StockRight),
             stockColumn("polozka", QStringLiteral("Položka"), StockLeft),
             stockColumn("stred_prij", QStringLiteral("Střed.přijímající"), StockRight)},
            movementListCondition(filter),
            movementOrder(filter.sort),
            {}};
}

MovementSearch movementSearch(const MovementListFilter &filter, const QString &text)
{
    return ListQuery::search(movementListCondition(filter), movementOrder(filter.sort), text,
                             filter.sort == MovementSort::Code);
}
