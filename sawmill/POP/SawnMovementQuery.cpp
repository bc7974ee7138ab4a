/*
 * Turns the chosen filter, sort, store and delivery note into the SQL pieces of the sawn-timber
 * movements list. Constant tables of filters and sorts supply the saved keys, the texts, the
 * columns and the fixed conditions. sawnMovementListQuery joins the columns with the results of
 * sawnMovementCondition and sawnMovementOrder. sawnMovementFirstMatch uses the same condition and
 * order with the search added, so its result is a row of the shown list.
 */
#include "sawmill/POP/SawnMovementQuery.h"

#include "core/Cisla.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "sawmill/logic/MovementListQuery.h"
#include "warehouse/StockColumnTexts.h"

namespace sawnMovementQuery
{
namespace
{
// Thickness, width and length, in that order. The position matters: sawnMovementOrder drops the
// first one with mid(1) when the thickness already leads.
const QStringList Rozmery = {QStringLiteral("rozmtlo"), QStringLiteral("rozmsir"), QStringLiteral("rozmdel")};
} // namespace
} // namespace sawnMovementQuery

// Bok has no condition here, so this table alone would show both sides. The movement code splits
// receipts from issues without gap or overlap for whole numbers: 49 is a receipt and 50 an issue.
// Stred takes each value of bos other than 'B', though not NULL, for which SQL does not find <>
// true. Vse must stay first, since sawnMovementSettings takes front() as its fallback.
const std::vector<SawnMovementFilterText> &sawnMovementFilters()
{
    using F = SawnMovementFilter;
    // The side's condition is added in the engine's form (sawnMovementCondition).
    static const std::vector<SawnMovementFilterText> filtry = {
        {F::Vse, QStringLiteral("vse"), QStringLiteral("Vse"), {}, {QStringLiteral("id > 0")}},
        {F::Bok, QStringLiteral("bok"), QStringLiteral("Bok"), {}, {}},
        {F::Stred, QStringLiteral("stred"), QStringLiteral("Stred"), {}, {QStringLiteral("bos <> 'B'")}},
        {F::Prijmove,
         QStringLiteral("prijmove"),
         QStringLiteral("Prijmove"),
         {},
         {QStringLiteral("pohyb < 50")}},
        {F::Vydajove,
         QStringLiteral("vydajove"),
         QStringLiteral("Vydajove"),
         {},
         {QStringLiteral("pohyb > 49")}}};
    return filtry;
}

const std::vector<SawnMovementSortText> &sawnMovementSorts()
{
    using S = SawnMovementSort;
    // Builds a row whose column has the same name as its saved key. Uzas and Rozmery are written
    // out below because theirs differ: uzas sorts by ucet_zasob, and rozmery by rozmtlo.
    const auto sort = [](S value, const char *key, const char *item, const char *label) {
        // The Czech texts arrive as plain char pointers, so they are decoded as UTF-8 to keep
        // their accented letters.
        return SawnMovementSortText{value, QString::fromUtf8(key), QString::fromUtf8(item), QString::fromUtf8(label),
                                    QString::fromUtf8(key)};
    };
    static const std::vector<SawnMovementSortText> sorty = {
        sort(S::Balik, "balik", "Balík", "Balík:"),
        {S::Uzas, QStringLiteral("uzas"), QStringLiteral("Účet zásob"), QStringLiteral("Účet zásob:"),
         QStringLiteral("ucet_zasob")},
        sort(S::Drevina, "drevina", "Dřevina", "Dřevina:"),
        sort(S::Jakost, "jakost", "Jakost", "Jakost:"),
        sort(S::Bos, "bos", "Bok - střed", "Bok-střed:"),
        sort(S::Cvyr, "cvyr", "Výrobek", "Čís.výrobku:"),
        {S::Rozmery, QStringLiteral("rozmery"), QStringLiteral("Rozměry"), QStringLiteral("Rozměry:"),
         QStringLiteral("rozmtlo")},
        sort(S::DatPoh, "dat_poh", "Datum pohybu", "Dat. pohybu:"),
        sort(S::Obdobi, "obdobi", "Období", "Období:"),
        sort(S::Dodlist, "dodlist", "Dod. list", "Dodací list:"),
        sort(S::Doklad, "doklad", "Doklad", "Doklad:"),
        sort(S::Pohyb, "pohyb", "Pohyb", "Pohyb:")};
    return sorty;
}

const SawnMovementSortText &sawnMovementSortText(SawnMovementSort sort)
{
    // The front row is Balik, the same default that sawnMovementSortOfKey uses, so Balik has to
    // stay first in the table.
    return ListQuery::choiceOf(sawnMovementSorts(), sort, sawnMovementSorts().front());
}

SawnMovementSort sawnMovementSortOfKey(const QString &key)
{
    return ListQuery::valueOfKey(sawnMovementSorts(), key, SawnMovementSort::Balik);
}

SawnMovementFilter sawnMovementFilterOfKey(const QString &key)
{
    return ListQuery::valueOfKey(sawnMovementFilters(), key, SawnMovementFilter::Vse);
}

int sawnMovementStoreOfKey(const QString &key)
{
    bool ok = false;
    // The whole trimmed text must be a number: " 12 " gives 12, while "12a" and an empty text give
    // 0, which means no store.
    const int sklad = key.trimmed().toInt(&ok);
    return ok ? sklad : 0;
}

QString sawnMovementSettings(SawnMovementSort sort, SawnMovementFilter filter, int sklad)
{
    // Balik, Vse and store 0 give "trideni:balik;filtr:vse;sklad:;". The store is left blank
    // instead of written as 0, and sawnMovementStoreOfKey reads the blank back as 0.
    return QStringLiteral("trideni:") + sawnMovementSortText(sort).key + QStringLiteral(";filtr:") +
           ListQuery::choiceOf(sawnMovementFilters(), filter, sawnMovementFilters().front()).key +
           QStringLiteral(";sklad:") + (sklad != 0 ? QString::number(sklad) : QString()) + u';';
}

QString sawnMovementCaption(const SawnMovementListFilter &filter)
{
    // The delivery note is tested first, as in sawnMovementCondition, where it overrides the store
    // and the filter.
    if (filter.dodlist != 0)
        return QStringLiteral("Přehled pohybů řeziva - dodací list ") + QString::number(filter.dodlist);
    // The word "sklad" stays even when no store is chosen; only the number is left out.
    return QStringLiteral("Přehled pohybů řeziva - sklad ") +
           (filter.sklad != 0 ? QString::number(filter.sklad) : QString());
}

SqlPodminka sawnMovementCondition(const SawnMovementListFilter &filter, const Dialect &dialect)
{
    // A delivery note stands alone as the condition, so its movements are listed from all stores
    // and for any filter.
    if (filter.dodlist != 0)
        return {QStringLiteral("dodlist = ?"), {filter.dodlist}};
    ListCondition condition(QStringLiteral("id > 0"));
    // Unlike in the log list, a chosen store narrows the list under every filter; only store 0
    // leaves it out. Store 2 with Vydajove gives the pieces "id > 0", "stredisko = ?" with 2
    // bound, and "pohyb > 49".
    if (filter.sklad != 0)
        condition.add(QStringLiteral("stredisko = ?"), {filter.sklad});
    condition.filter(sawnMovementFilters(), filter.filter);
    // Not through the side index on SQLite, which plans without statistics
    // and would read the side's half of the list along it and sort it,
    // instead of reading a page along the index of the list's order.
    if (filter.filter == SawnMovementFilter::Bok)
        condition.add(dialect.notThroughIndex(QStringLiteral("bos")) + QStringLiteral(" = 'B'"));
    return condition.condition();
}

QStringList sawnMovementOrder(SawnMovementSort sort)
{
    using S = SawnMovementSort;
    const QStringList &rozmery = sawnMovementQuery::Rozmery;
    const QString balik = QStringLiteral("balik");
    const QString doklad = QStringLiteral("doklad");
    // The columns that order rows with the same leading value. DatPoh, for example, gives dat_poh,
    // doklad, balik, rozmtlo, rozmsir, rozmdel.
    QStringList dale;
    switch (sort) {
    case S::Rozmery:
        // The thickness is already the leading column, so width and length follow it and the
        // package comes last: rozmtlo, rozmsir, rozmdel, balik.
        dale = rozmery.mid(1) + QStringList{balik};
        break;
    case S::DatPoh:
    case S::Obdobi:
    case S::Pohyb:
        dale = QStringList{doklad, balik} + rozmery;
        break;
    // The other eight sorts, and one newly added without a case, go on by package and then by
    // size.
    default:
        dale = QStringList{balik} + rozmery;
        break;
    }
    return ListQuery::order(sawnMovementSortText(sort).column, dale);
}

DotazSeznamu sawnMovementListQuery(const SawnMovementListFilter &filter, SawnMovementSort sort,
                                   const Dialect &dialect, const QString &currencySign)
{
    using namespace movementList;
    constexpr auto L = ListColumn::Left;
    constexpr auto R = ListColumn::Right;
    DotazSeznamu dotaz;
    dotaz.tabulka = movementList::table(Tab_rpohyby, QStringLiteral("pohyby_reziva"), true);
    // TQZ_F_POP01 reads its edits, labels and slip arguments from these fields by name, so a
    // renamed or removed column has to be followed up there. Titles of the money columns get the
    // currency sign at their end.
    dotaz.sloupce = ListQuery::columns({{"id", QStringLiteral("ID"), R},
                                        {"stredisko", QStringLiteral("Sklad"), R},
                                        {"ucet_zasob", QStringLiteral("Účet z."), R},
                                        {"pohyb", QStringLiteral("Pohyb"), R},
                                        {"balik", QStringLiteral("Balík"), R},
                                        {"doklad", QStringLiteral("Doklad"), R},
                                        {"drevina", QStringLiteral("Dřevina"), R},
                                        {"jakost", QStringLiteral("Jakost"), R},
                                        {"druhr", QStringLiteral("Druh"), R},
                                        {"bos", QStringLiteral("BOS"), L},
                                        {"omit", QStringLiteral("OMIT"), L},
                                        {"rozmtlo", QStringLiteral("Tloušťka"), R, rozmerText},
                                        {"rozmsir", QStringLiteral("Šířka"), R, rozmerText},
                                        {"rozmdel", QStringLiteral("Délka"), R, rozmerText},
                                        {"kusy", QStringLiteral("Kusy"), R},
                                        {"kubiky", QStringLiteral("Kubíky"), R, kubikyText},
                                        {"cvyr", QStringLiteral("Výrobek"), L},
                                        {"dat_poh", QStringLiteral("Datum pohybu"), L, stockDateText},
                                        {"obdobi", QStringLiteral("Období"), R},
                                        {"zakazka", QStringLiteral("Zakázka"), R},
                                        {"kc_nakup", QStringLiteral("Sklad ") + currencySign, R, castkaText},
                                        {"kc_prodej", QStringLiteral("Prodej ") + currencySign, R, castkaText},
                                        {"kc_rozdil", QStringLiteral("Rozdíl ") + currencySign, R, castkaText},
                                        {"dodlist", QStringLiteral("Dod. list"), R},
                                        {"prijlist", QStringLiteral("Poř. list"), R},
                                        {"dobropis", QStringLiteral("Dobropis"), R},
                                        {"stred_prij", QStringLiteral("Přijím.středisko"), R},
                                        {"datum", QStringLiteral("Datum"), L, stockDateText},
                                        {"uziv", QStringLiteral("Uživatel"), L}});
    dotaz.podminka = sawnMovementCondition(filter, dialect);
    dotaz.razeni = sawnMovementOrder(sort);
    // Texts fetched without a column of their own; TQZ_F_POP01::nactiKlic shows all four in the
    // detail labels.
    dotaz.dalsiPole = {QStringLiteral("nvyr"), QStringLiteral("npohyb"), QStringLiteral("nuzas"),
                       QStringLiteral("nkalkulace")};
    return dotaz;
}

std::optional<SqlPodminka> sawnMovementSearch(SawnMovementSort sort, const QString &text)
{
    using S = SawnMovementSort;
    // The column, not the key: for Uzas this is ucet_zasob, so the text 132 becomes "ucet_zasob =
    // ?" with 132 bound.
    const QString &sloupec = sawnMovementSortText(sort).column;
    switch (sort) {
    // The typed code passes through OcistiCislo before it becomes a pattern, where the log list
    // only trims it. LikeEscape belongs to the pattern that likeStartsWith makes.
    case S::Cvyr:
        return SqlPodminka{QStringLiteral("cvyr like ?") + QLatin1String(LikeEscape),
                           {likeStartsWith(OcistiCislo(text))}};
    // The whole trimmed text is compared, with no check of its value. An empty text therefore
    // still gives a condition, not nullopt.
    case S::Bos:
        return SqlPodminka{QStringLiteral("bos = ?"), {text.trimmed()}};
    // Rozmery searches by thickness alone, the column that leads its order; a text that cannot be
    // read as a number gives no condition.
    case S::Rozmery:
        if (const std::optional<double> tloustka = CzechNumberText::readDecimal(text.trimmed(), 2))
            return SqlPodminka{QStringLiteral("rozmtlo = ?"), {*tloustka}};
        return std::nullopt;
    case S::DatPoh:
        return movementList::daySearch(text);
    default:
        if (const std::optional<qint64> cislo = movementList::wholeNumber(text))
            return SqlPodminka{sloupec + QStringLiteral(" = ?"), {*cislo}};
        return std::nullopt;
    }
}

qint64 sawnMovementFirstMatch(const SawnMovementListFilter &filter, SawnMovementSort sort, const QString &text)
{
    // Takes the same dialect as SawnMovementWindowKind::listQuery, so the condition equals that of
    // the list. The search result is passed on even when it is nullopt.
    return movementList::firstMatch(Tab_rpohyby,
                                    sawnMovementCondition(filter, TQZ_F_DATA::instance().dialect()),
                                    sawnMovementSearch(sort, text), sawnMovementOrder(sort));
}
