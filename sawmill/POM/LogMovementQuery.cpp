/*
 * Turns the chosen filter, sort, store and delivery note into the SQL pieces of the log movements
 * list. Two constant tables, one of filters and one of sorts, tie a menu choice to its saved key,
 * its Czech texts and its condition or column. The list query takes its condition from
 * logMovementCondition and its order from logMovementOrder. The search for the first match calls
 * the same two functions, so the id it finds belongs to a row of the list, met in the list's own
 * order.
 */
#include "sawmill/POM/LogMovementQuery.h"

#include "core/Cisla.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "sawmill/logic/MovementListQuery.h"
#include "warehouse/StockColumnTexts.h"

namespace logMovementQuery
{
namespace
{
// Column names that several sorts share in logMovementOrder; the unnamed namespace keeps them
// private to this source.
const QString Prumer = QStringLiteral("prumer");
const QString Delka = QStringLiteral("delka");
const QString Doklad = QStringLiteral("doklad");
const QString Cvyr = QStringLiteral("cvyr");
} // namespace
} // namespace logMovementQuery

// Vse and Vses carry the same id > 0, because what separates them is the store:
// logMovementCondition adds it for Vse and leaves it out for Vses. Vydejky has no condition here,
// so this table alone would not narrow the list to issue slips. Vses must stay last, since
// logMovementSettings takes back() as its fallback.
const std::vector<LogMovementFilterText> &logMovementFilters()
{
    // The issue slips' condition is added in the engine's form (logMovementCondition).
    static const std::vector<LogMovementFilterText> filtry = {
        {LogMovementFilter::Vse,
         QStringLiteral("vse"),
         QStringLiteral("Všechny pohyby akt. skladu"),
         {},
         {QStringLiteral("id > 0")}},
        {LogMovementFilter::Dodlist,
         QStringLiteral("dodlist"),
         QStringLiteral("Dodací listy (prodej)"),
         {},
         {QStringLiteral("dodlist <> 0")}},
        {LogMovementFilter::Manlist,
         QStringLiteral("manlist"),
         QStringLiteral("Manipulační listy (příjem)"),
         {},
         {QStringLiteral("manlist <> 0")}},
        {LogMovementFilter::Porlist,
         QStringLiteral("porlist"),
         QStringLiteral("Poř. listy (do pilnice)"),
         {},
         {QStringLiteral("porlist <> 0")}},
        {LogMovementFilter::Vydejky, QStringLiteral("vydejky"), QStringLiteral("Výdejky"), {}, {}},
        {LogMovementFilter::Vses,
         QStringLiteral("vses"),
         QStringLiteral("Všechny pohyby všech skladů"),
         {},
         {QStringLiteral("id > 0")}}};
    return filtry;
}

// A row holds the sort, its saved key, the menu text, the label of the search edit and the column.
// Key and column are equal in these twelve rows, but the sawn-timber list has rows where they
// differ. Position matters: logMovementSortText uses index 7, so a row inserted before DatPoh
// would change that fallback.
const std::vector<LogMovementSortText> &logMovementSorts()
{
    using S = LogMovementSort;
    static const std::vector<LogMovementSortText> sorty = {
        {S::Porlist, QStringLiteral("porlist"), QStringLiteral("Pořez. list"), QStringLiteral("Poř. list:"),
         QStringLiteral("porlist")},
        {S::Druhkul, QStringLiteral("druhkul"), QStringLiteral("Druh kulatiny"), QStringLiteral("Druh kulatiny:"),
         QStringLiteral("druhkul")},
        {S::Drevina, QStringLiteral("drevina"), QStringLiteral("Dřevina"), QStringLiteral("Dřevina:"),
         QStringLiteral("drevina")},
        {S::Jakost, QStringLiteral("jakost"), QStringLiteral("Jakost"), QStringLiteral("Jakost:"),
         QStringLiteral("jakost")},
        {S::Manlist, QStringLiteral("manlist"), QStringLiteral("Manip. list"), QStringLiteral("Man. list:"),
         QStringLiteral("manlist")},
        {S::Cvyr, QStringLiteral("cvyr"), QStringLiteral("Výrobek"), QStringLiteral("Čís.výrobku:"),
         QStringLiteral("cvyr")},
        {S::Prumer, QStringLiteral("prumer"), QStringLiteral("Čep"), QStringLiteral("Čep:"), QStringLiteral("prumer")},
        {S::DatPoh, QStringLiteral("dat_poh"), QStringLiteral("Datum pohybu"), QStringLiteral("Dat. pohybu:"),
         QStringLiteral("dat_poh")},
        {S::Obdobi, QStringLiteral("obdobi"), QStringLiteral("Období"), QStringLiteral("Období:"),
         QStringLiteral("obdobi")},
        {S::Dodlist, QStringLiteral("dodlist"), QStringLiteral("Dod. list"), QStringLiteral("Dodací list:"),
         QStringLiteral("dodlist")},
        {S::Doklad, QStringLiteral("doklad"), QStringLiteral("Doklad"), QStringLiteral("Doklad:"),
         QStringLiteral("doklad")},
        {S::Pohyb, QStringLiteral("pohyb"), QStringLiteral("Pohyb"), QStringLiteral("Pohyb:"),
         QStringLiteral("pohyb")}};
    return sorty;
}

const LogMovementSortText &logMovementSortText(LogMovementSort sort)
{
    // Index 7, counted from zero, is DatPoh, the same default that logMovementSortOfKey uses for
    // an unknown key.
    return ListQuery::choiceOf(logMovementSorts(), sort, logMovementSorts().at(7));
}

LogMovementSort logMovementSortOfKey(const QString &key)
{
    return ListQuery::valueOfKey(logMovementSorts(), key, LogMovementSort::DatPoh);
}

LogMovementFilter logMovementFilterOfKey(const QString &key)
{
    // Vses adds no store condition, so an unknown saved key widens the list instead of hiding
    // rows.
    return ListQuery::valueOfKey(logMovementFilters(), key, LogMovementFilter::Vses);
}

QString logMovementSettings(LogMovementSort sort, LogMovementFilter filter, int sklad)
{
    // DatPoh, Vses and store 3 give "trideni:dat_poh;filtr:vses;sklad:3;", and store 0 is written
    // as "sklad:0;". The keys come from the tables, so renaming one there makes a setting saved
    // under the old key fall back to the default.
    return QStringLiteral("trideni:") + logMovementSortText(sort).key + QStringLiteral(";filtr:") +
           ListQuery::choiceOf(logMovementFilters(), filter, logMovementFilters().back()).key +
           QStringLiteral(";sklad:") + QString::number(sklad) + u';';
}

QString logMovementCaption(const LogMovementListFilter &filter)
{
    // The delivery note is tested first, as in logMovementCondition, because the filter and the
    // store have no effect while one is set.
    if (filter.dodlist != 0)
        return QStringLiteral("Přehled pohybů kulatiny - dodací list ") + QString::number(filter.dodlist);
    QString text = QStringLiteral("Přehled pohybů kulatiny ");
    // Vses spans all stores, so no number is named and the text stays as it is, with its closing
    // space. The other filters name the store, even when it is 0.
    if (filter.filter != LogMovementFilter::Vses)
        text += QStringLiteral("- sklad ") + QString::number(filter.sklad);
    return text;
}

SqlPodminka logMovementCondition(const LogMovementListFilter &filter, const Dialect &dialect)
{
    // A delivery note replaces the other conditions entirely: note 125 gives "dodlist = ?" with
    // 125 bound, whatever the store and the filter say.
    if (filter.dodlist != 0)
        return {QStringLiteral("dodlist = ?"), {filter.dodlist}};
    ListCondition condition(QStringLiteral("id > 0"));
    // Store 0 means that none is chosen, so it must not become a condition. With filter Manlist
    // and store 3 the pieces are "id > 0", "stredisko = ?" with 3 bound, and "manlist <> 0".
    if (filter.filter != LogMovementFilter::Vses && filter.sklad != 0)
        condition.add(QStringLiteral("stredisko = ?"), {filter.sklad});
    condition.filter(logMovementFilters(), filter.filter);
    // Not through the sheets' and notes' indexes on SQLite, which plans
    // without statistics and would read every movement off the sheets along
    // one of them and sort them, instead of reading a page along the index
    // of the list's order.
    if (filter.filter == LogMovementFilter::Vydejky) {
        // An issue slip is recognised by having none of the three other documents, so all three
        // numbers must be 0. A row with NULL in one of them does not pass, since SQL does not take
        // NULL = 0 as true.
        QStringList zadne;
        for (const char *sloupec : {"porlist", "manlist", "dodlist"})
            zadne << dialect.notThroughIndex(QLatin1String(sloupec)) + QStringLiteral(" = 0");
        condition.add(zadne.join(QStringLiteral(" and ")));
    }
    return condition.condition();
}

QStringList logMovementOrder(LogMovementSort sort)
{
    using namespace logMovementQuery;
    using S = LogMovementSort;
    // The columns after the leading one settle the order among rows with the same sort value.
    // Porlist gives porlist, prumer, delka, so the logs of one sheet run by diameter and then by
    // length.
    QStringList dale;
    // The switch names all twelve sorts and has no default. A sort added to the enum without a
    // case here would leave dale empty and be ordered by its own column with no further ones.
    switch (sort) {
    case S::Porlist:
    case S::Druhkul:
    case S::Drevina:
    case S::Jakost:
    case S::Manlist:
    case S::Cvyr:
        dale = {Prumer, Delka};
        break;
    // The diameter already leads here, so the item code takes its place before the length.
    case S::Prumer:
        dale = {Cvyr, Delka};
        break;
    // One date, period or movement code can cover several documents; the document number comes
    // next to keep the rows of one document together.
    case S::DatPoh:
    case S::Obdobi:
    case S::Pohyb:
        dale = {Doklad, Cvyr};
        break;
    case S::Dodlist:
    case S::Doklad:
        dale = {Cvyr};
        break;
    }
    return ListQuery::order(logMovementSortText(sort).column, dale);
}

DotazSeznamu logMovementListQuery(const LogMovementListFilter &filter, LogMovementSort sort,
                                  const Dialect &dialect, const QString &currencySign)
{
    using namespace movementList;
    constexpr auto L = ListColumn::Left;
    constexpr auto R = ListColumn::Right;
    DotazSeznamu dotaz;
    dotaz.tabulka = movementList::table(Tab_porezpol, QStringLiteral("pohyby_kulatiny"), false);
    // TQZ_F_POM01::nactiKlic reads many of these fields from the model by name, so a column
    // removed or renamed here has to be changed there too. The optional fourth entry gives the
    // text form of sizes, volumes, money and dates.
    dotaz.sloupce = ListQuery::columns({{"stredisko", QStringLiteral("Sklad"), R},
                                        {"obdobi", QStringLiteral("Období"), R},
                                        {"pohyb", QStringLiteral("Pohyb"), R},
                                        {"doklad", QStringLiteral("Doklad"), R},
                                        {"porlist", QStringLiteral("Pořez.list"), R},
                                        {"manlist", QStringLiteral("Man.list"), R},
                                        {"dodlist", QStringLiteral("Dod. list"), R},
                                        {"druhkul", QStringLiteral("Dr.kul"), R},
                                        {"drevina", QStringLiteral("Dřevina"), R},
                                        {"jakost", QStringLiteral("Jakost"), R},
                                        {"prumer", QStringLiteral("Čep"), R, rozmerText},
                                        {"delka", QStringLiteral("Délka"), R, rozmerText},
                                        {"kusy", QStringLiteral("Kusy"), R},
                                        {"kubiky", QStringLiteral("Kubíky"), R, kubikyText},
                                        {"cvyr", QStringLiteral("Výrobek"), L},
                                        {"kc_celk", QStringLiteral("Sklad ") + currencySign, R, castkaText},
                                        {"kc_prodej", QStringLiteral("Prodej ") + currencySign, R, castkaText},
                                        {"dat_poh", QStringLiteral("Datum pohybu"), L, stockDateText},
                                        {"ucet_zasob", QStringLiteral("Účet z."), R}});
    dotaz.podminka = logMovementCondition(filter, dialect);
    dotaz.razeni = logMovementOrder(sort);
    // Fields fetched without a column of their own; the window reads nvyr and npohyb for its two
    // detail labels.
    dotaz.dalsiPole = {QStringLiteral("nvyr"), QStringLiteral("npohyb"), QStringLiteral("nuzas")};
    return dotaz;
}

std::optional<SqlPodminka> logMovementSearch(LogMovementSort sort, const QString &text)
{
    using S = LogMovementSort;
    // Taken from the same table row as the order, so the search looks in the column that leads the
    // list.
    const QString &sloupec = logMovementSortText(sort).column;
    switch (sort) {
    // The clause carries LikeEscape because the pattern is made by likeStartsWith. Unlike the
    // numeric cases, this one gives a condition for every text, even an empty one.
    case S::Cvyr:
        return SqlPodminka{QStringLiteral("cvyr like ?") + QLatin1String(LikeEscape),
                           {likeStartsWith(text.trimmed())}};
    // Declaring the number inside the if ends its scope there; otherwise the later case labels
    // would jump past its initialisation, which C++ forbids.
    case S::Prumer:
        if (const std::optional<double> prumer = CzechNumberText::readDecimal(text.trimmed(), 2))
            return SqlPodminka{QStringLiteral("prumer = ?"), {*prumer}};
        return std::nullopt;
    case S::DatPoh:
        return movementList::daySearch(text);
    // The nine remaining sorts are searched as whole numbers: Doklad with the text 1250 gives
    // "doklad = ?" with 1250 bound.
    default:
        if (const std::optional<qint64> cislo = movementList::wholeNumber(text))
            return SqlPodminka{sloupec + QStringLiteral(" = ?"), {*cislo}};
        return std::nullopt;
    }
}

qint64 logMovementFirstMatch(const LogMovementListFilter &filter, LogMovementSort sort, const QString &text)
{
    // The dialect is the one LogMovementWindowKind passes to the list query, so both build the
    // same condition. A search without a condition is handed on as nullopt.
    return movementList::firstMatch(Tab_porezpol,
                                    logMovementCondition(filter, TQZ_F_DATA::instance().dialect()),
                                    logMovementSearch(sort, text), logMovementOrder(sort));
}
