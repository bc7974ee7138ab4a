/*
 * Turns a list window's tables of columns, sorts and filters into grid columns, an order, a
 * condition and a positioning search. The order's first column is also the one the search steps
 * on.
 */
#include "frame/pattern/ListQuery.h"

std::vector<SloupecSeznamu> ListQuery::columns(std::initializer_list<ListColumn> table)
{
    std::vector<SloupecSeznamu> columns;
    columns.reserve(table.size());
    for (const ListColumn &column : table)
        columns.push_back({QString::fromLatin1(column.field), column.title,
                           zarovnaniHodnot(column.side == ListColumn::Right), column.text, {}});
    return columns;
}

QStringList ListQuery::order(const QString &column, const QStringList &thenBy)
{
    QStringList columns{column};
    // Dropping the repeat keeps each column once: "kod" with tie-breakers "kod, nazev" gives "kod,
    // nazev".
    for (const QString &next : thenBy)
        if (next != column)
            columns << next;
    return columns;
}

PositioningSearch ListQuery::search(const SqlPodminka &condition, const QStringList &order, const QString &text,
                                    bool textColumn)
{
    // The order must not be empty, since front() is read unchecked; order() always supplies at
    // least the chosen column.
    return positioningSearch(condition, order.front(), text, textColumn,
                             (order + QStringList{QStringLiteral("id")}).join(QStringLiteral(", ")));
}

ListCondition &ListCondition::add(const QString &part, const QVariantList &values)
{
    m_parts << part;
    // Values are bound by position, so they must be appended in step with the placeholders of
    // their parts.
    m_values << values;
    return *this;
}

SqlPodminka ListCondition::condition() const
{
    return {m_parts.join(QStringLiteral(" and ")), m_values};
}
