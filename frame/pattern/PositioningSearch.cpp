/*
 * Builds the three SQL pieces of a positioning search, with the bound values beside their text.
 */
#include "frame/pattern/PositioningSearch.h"

PositioningSearch positioningSearch(const SqlPodminka &list, const QString &column, const QString &text,
                                    bool textColumn, const QString &order)
{
    PositioningSearch search;
    // The brackets keep an "or" inside the list's condition from escaping the "and" step appended
    // after it.
    search.podminka = {QStringLiteral(" where (") + list.text + u')', list.hodnoty};
    QVariant value;
    if (textColumn) {
        value = text;
    } else {
        QString digits = text;
        // Typed "12 500" becomes 12500.
        digits.remove(u' ');
        value = digits.toLongLong();
    }
    search.hledani = {QStringLiteral(" and ") + column + QStringLiteral(" >= ?"), {value}};
    search.poradi = QStringLiteral(" order by ") + order;
    return search;
}
