#include "sawmill/logic/CubingTableQuery.h"

#include "db/Dialect.h"

namespace cubingTableQuery
{
namespace
{
QString sloupecFiltru(CubingTableSort sort)
{
    switch (sort) {
    case CubingTableSort::Drevina:
        return QStringLiteral("cast(drevina as text)");
    case CubingTableSort::DruhKulatiny:
        return QStringLiteral("cast(druh as text)");
    case CubingTableSort::Kura:
        break;
    }
    return QStringLiteral("kura");
}
} // namespace
} // namespace cubingTableQuery

SqlPodminka cubingTableFilter(CubingTableSort sort, const QString &text)
{
    using namespace cubingTableQuery;
    if (text.isEmpty())
        return {};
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
