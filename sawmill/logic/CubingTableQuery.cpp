/*
 * Turns the chosen sort of the cubing-table list into SQL pieces: a filter condition with its
 * bound pattern, and the columns to order by. Given the same sort value, both work on the same
 * leading column, so a filtered list is also ordered by what was filtered. Only texts are built
 * here; running the query is left to the caller.
 */
#include "sawmill/logic/CubingTableQuery.h"

#include "db/Dialect.h"

namespace cubingTableQuery
{
namespace
{
// The species and the kind are cast to text because the filter compares leading characters, not
// number values.
QString sloupecFiltru(CubingTableSort sort)
{
    switch (sort) {
    case CubingTableSort::Drevina:
        return QStringLiteral("cast(drevina as text)");
    case CubingTableSort::DruhKulatiny:
        return QStringLiteral("cast(druh as text)");
    case CubingTableSort::Kura:
        // The bark leaves the switch so that the last return also covers a value outside the enum.
        break;
    }
    return QStringLiteral("kura");
}
} // namespace
} // namespace cubingTableQuery

const std::vector<CubingSortText> &cubingSortTexts()
{
    static const std::vector<CubingSortText> texty{
        {CubingTableSort::Drevina, QStringLiteral("Dřevina"), QStringLiteral("Filtr dřeviny:")},
        {CubingTableSort::DruhKulatiny, QStringLiteral("Druh kulatiny"), QStringLiteral("Filtr druhu:")},
        {CubingTableSort::Kura, QStringLiteral("Kůra"), QStringLiteral("Filtr kůry:")}};
    return texty;
}

SqlPodminka cubingTableFilter(CubingTableSort sort, const QString &text)
{
    using namespace cubingTableQuery;
    if (text.isEmpty())
        return {};
    // Only the bark is raised to capitals, so a typed "a" searches for "A".
    const QString hledany = sort == CubingTableSort::Kura ? text.toUpper() : text;
    return {sloupecFiltru(sort) + QStringLiteral(" like ?") + QLatin1String(LikeEscape), {likeStartsWith(hledany)}};
}

QStringList cubingTableOrder(CubingTableSort sort)
{
    switch (sort) {
    case CubingTableSort::Drevina:
        return {QStringLiteral("drevina"), QStringLiteral("druh"), QStringLiteral("kura"), QStringLiteral("prumer"),
                QStringLiteral("delka")};
    case CubingTableSort::DruhKulatiny:
        return {QStringLiteral("druh"), QStringLiteral("drevina"), QStringLiteral("kura"), QStringLiteral("prumer"),
                QStringLiteral("delka")};
    case CubingTableSort::Kura:
        break;
    }
    return {QStringLiteral("kura"), QStringLiteral("drevina"), QStringLiteral("druh"), QStringLiteral("prumer"),
            QStringLiteral("delka")};
}
