/*
 * Keeps the saved value, label and column of the list orders in one table, from which the other
 * functions derive their results. Sorting and searching by text share one column expression, so a
 * search lands where the list would place the typed text.
 */
#include "masterdata/logic/PartnerSortOrder.h"

namespace
{
struct SortDescription {
    PartnerSortOrder order;
    const char16_t *saved;
    const char16_t *label;
    const char16_t *column;
};

// The IČO row must stay first, because description() falls back to it for an order that has no row
// here.
constexpr SortDescription SortOrders[] = {
    {PartnerSortOrder::Ico, u"ico", u"IČO:", u"ico"},
    {PartnerSortOrder::Nazev1, u"nazev1", u"Název:", u"nazev1"},
    {PartnerSortOrder::Zkratka, u"zkratka", u"Zkratka:", u"zkratka"},
    {PartnerSortOrder::Mesto, u"mesto", u"Město:", u"mesto"},
};

const SortDescription &description(PartnerSortOrder order)
{
    for (const SortDescription &d : SortOrders)
        if (d.order == order)
            return d;
    return SortOrders[0];
}

// The sort expression of the order's own column.
QString sortExpression(PartnerSortOrder order, const Dialect &dialect)
{
    const QString column = QString::fromUtf16(description(order).column);
    if (order == PartnerSortOrder::Ico)
        return column;
    return dialect.czechOrder(dialect.caseFolded(column));
}
} // namespace

QString savedSortValue(PartnerSortOrder order)
{
    return QString::fromUtf16(description(order).saved);
}

bool sortOrderOfValue(const QString &value, PartnerSortOrder &order)
{
    for (const SortDescription &d : SortOrders) {
        // The match is exact, including case; when nothing matches, the caller's order stays
        // untouched.
        if (value == QString::fromUtf16(d.saved)) {
            order = d.order;
            return true;
        }
    }
    return false;
}

PartnerSortOrder restoredSortOrder(const QString &savedValue)
{
    PartnerSortOrder order = PartnerSortOrder::Ico;
    // The result can be ignored, since an unknown value leaves the IČO set above.
    sortOrderOfValue(savedValue, order);
    return order;
}

QString sortLabel(PartnerSortOrder order)
{
    return QString::fromUtf16(description(order).label);
}

QStringList sortColumns(PartnerSortOrder order, const Dialect &dialect)
{
    // IČO is already the leading column here, so it is not listed twice.
    if (order == PartnerSortOrder::Ico)
        return {QStringLiteral("ico"), QStringLiteral("orgj")};
    return {sortExpression(order, dialect), QStringLiteral("ico"), QStringLiteral("orgj")};
}

QString sortOrderBy(PartnerSortOrder order, const Dialect &dialect)
{
    // The id settles ties between rows equal in the other columns, so the first row found is
    // always the same one.
    return QStringLiteral(" order by ") + (sortColumns(order, dialect) << QStringLiteral("id")).join(u", ");
}

SqlPodminka sortSearch(PartnerSortOrder order, const QVariant &value, const Dialect &dialect)
{
    if (order == PartnerSortOrder::Ico)
        return {QStringLiteral(" where ico >= ?"), {value.toLongLong()}};
    // Both sides are case folded, so "nov" and "NOV" find the same place.
    return {QStringLiteral(" where ") + sortExpression(order, dialect) + QStringLiteral(" >= ") +
                dialect.caseFolded(QStringLiteral("?")),
            {value.toString()}};
}
