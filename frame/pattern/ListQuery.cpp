#include "frame/pattern/ListQuery.h"

QStringList ListQuery::order(const QString &column, const QStringList &thenBy)
{
    QStringList columns{column};
    for (const QString &next : thenBy)
        if (next != column)
            columns << next;
    return columns;
}

PositioningSearch ListQuery::search(const SqlPodminka &condition, const QStringList &order, const QString &text,
                                    bool textColumn)
{
    return positioningSearch(condition, order.front(), text, textColumn,
                             (order + QStringList{QStringLiteral("id")}).join(QStringLiteral(", ")));
}

ListCondition &ListCondition::add(const QString &part, const QVariantList &values)
{
    m_parts << part;
    m_values << values;
    return *this;
}

SqlPodminka ListCondition::condition() const
{
    return {m_parts.join(QStringLiteral(" and ")), m_values};
}
