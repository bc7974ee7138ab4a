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

// The column of the sort; the list and the search order by it, then by document and line.
QString sortColumn(MovementSort sort)
{
    switch (sort) {
    case MovementSort::DeliveryNote:
        return QStringLiteral("dodlist");
    case MovementSort::Code:
        return QStringLiteral("cvyr");
    case MovementSort::Movement:
        return QStringLiteral("pohyb");
    case MovementSort::Period:
        return QStringLiteral("obdobi");
    }
    return QStringLiteral("dodlist");
}
} // namespace

const std::vector<MovementSortText> &movementSortTexts()
{
    static const std::vector<MovementSortText> texts = {
        {MovementSort::DeliveryNote, QStringLiteral("dodlist"), QStringLiteral("Dodací list"),
         QStringLiteral("Dodací list:")},
        {MovementSort::Code, QStringLiteral("cvyr"), QStringLiteral("Položka"), QStringLiteral("Položka:")},
        {MovementSort::Movement, QStringLiteral("pohyb"), QStringLiteral("Pohyb"), QStringLiteral("Pohyb:")},
        {MovementSort::Period, QStringLiteral("obdobi"), QStringLiteral("Období"), QStringLiteral("Období:")}};
    return texts;
}

const MovementSortText &movementSortText(MovementSort sort)
{
    for (const MovementSortText &text : movementSortTexts())
        if (text.sort == sort)
            return text;
    return movementSortTexts().front();
}

const std::vector<MovementDirectionText> &movementDirectionTexts()
{
    static const std::vector<MovementDirectionText> texts = {
        {MovementDirection::Receipts, QStringLiteral("prijem"), QStringLiteral("Příjmové položky"),
         QStringLiteral("- přijmové")},
        {MovementDirection::Issues, QStringLiteral("vydej"), QStringLiteral("Výdejové položky"),
         QStringLiteral("- výdejové")},
        {MovementDirection::All, QStringLiteral("all"), QStringLiteral("Všechny"), QString()}};
    return texts;
}

const MovementDirectionText &movementDirectionText(MovementDirection direction)
{
    for (const MovementDirectionText &text : movementDirectionTexts())
        if (text.direction == direction)
            return text;
    return movementDirectionTexts().back();
}

MovementSort movementSortOfKey(const QString &key)
{
    for (const MovementSortText &text : movementSortTexts())
        if (text.key == key)
            return text.sort;
    return MovementSort::DeliveryNote;
}

MovementDirection movementDirectionOfKey(const QString &key)
{
    for (const MovementDirectionText &text : movementDirectionTexts())
        if (text.key == key)
            return text.direction;
    return MovementDirection::All;
}

QString movementBrowserSettings(MovementSort sort, MovementDirection direction, int nastSklad)
{
    return QStringLiteral("trideni:") + movementSortText(sort).key + QStringLiteral(";filtr:") +
           movementDirectionText(direction).key + QStringLiteral(";nastsklad:") + QString::number(nastSklad) +
           u';';
}

SqlPodminka movementListCondition(const MovementListFilter &filter)
{
    QStringList parts{QStringLiteral("id <> 0")};
    QVariantList values;
    if (filter.mode != MovementBrowserMode::DeliveryNote) {
        parts << QStringLiteral("stredisko = ?");
        values << filter.sklad;
    }
    if (filter.direction == MovementDirection::Receipts)
        parts << QStringLiteral("druh = 'P'");
    else if (filter.direction == MovementDirection::Issues)
        parts << QStringLiteral("druh = 'V'");
    if (filter.mode == MovementBrowserMode::DeliveryNote) {
        parts << QStringLiteral("dodlist = ?");
        values << filter.dodlist;
    } else if (filter.mode == MovementBrowserMode::Card) {
        parts << QStringLiteral("cvyr = ?") << QStringLiteral("ucet_zasob = ?");
        values << filter.cvyr << filter.ucetZasob;
    }
    return {parts.join(QStringLiteral(" and ")), values};
}

DotazSeznamu movementListQuery(const MovementListFilter &filter, const QString &currencySign)
{
    DotazSeznamu query;
    // The movement with its own price-list item and the invoice of its delivery note.
    query.tabulka = QStringLiteral("(select poh.*, cen.nvyr, cen.mj, fak.cisfa from ") + Tab_pohyby +
                    QStringLiteral(" poh left join ") + Tab_cenik +
                    QStringLiteral(" cen on (cen.cvyr = poh.cvyr and cen.skupina = 'V') left join ") + Tab_faktury +
                    QStringLiteral(" fak on (fak.dodlist = poh.dodlist)) pohyby_seznam");
    query.sloupce = {stockColumn("stredisko", QStringLiteral("Sklad"), StockRight),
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
                     stockColumn("stred_prij", QStringLiteral("Střed.přijímající"), StockRight)};
    query.podminka = movementListCondition(filter);
    query.razeni = {sortColumn(filter.sort), QStringLiteral("doklad"), QStringLiteral("poradi")};
    return query;
}

MovementSearch movementSearch(const MovementListFilter &filter, const QString &text)
{
    const QString column = sortColumn(filter.sort);
    return positioningSearch(movementListCondition(filter), column, text, filter.sort == MovementSort::Code,
                             column + QStringLiteral(", doklad, poradi, id"));
}
