#include "core/PodminkaZVyctu.h"

#include "core/Cisla.h"
#include "core/VelorError.h"

#include <QList>
#include <QRegularExpression>

namespace {
struct ListItem {
    QString low;
    QString high;
};

// Splits the list at "," and "-", blanks ignored: a token after "-" becomes
// the high value of the current item (a later one replaces it), any other
// token starts a new item.
QList<ListItem> readItems(const QString &list)
{
    QList<ListItem> items;
    QString token;
    QChar previousSeparator;
    const auto endToken = [&](QChar separator) {
        if (previousSeparator == u'-' && !items.isEmpty())
            items.last().high = token;
        else
            items.append({token, {}});
        token.clear();
        previousSeparator = separator;
    };
    for (QChar ch : list) {
        if (ch == u' ')
            continue;
        if (ch == u',' || ch == u'-')
            endToken(ch);
        else
            token += ch;
    }
    endToken(u',');
    return items;
}

// A list value as it is bound: a whole number or a decimal for type "N", else
// the text itself (an empty value as an empty text, never NULL).
QVariant boundValue(const QString &value, bool numeric)
{
    if (!numeric)
        return value.isNull() ? QStringLiteral("") : value;
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    const QString cleaned = SQLCislo(value);
    if (!plainNumber.match(cleaned).hasMatch())
        throw VelorError(QStringLiteral("„%1“ není platné číslo.").arg(value));
    if (!cleaned.contains(u'.'))
        return cleaned.toLongLong();
    return cleaned.toDouble();
}

// The placeholder of a bound value: a decimal is compared as a decimal even
// with a whole-number column (a server would otherwise round it to the
// column's type).
QString placeholder(const QVariant &value)
{
    return value.typeId() == QMetaType::Double ? QStringLiteral("cast(? as numeric)") : QStringLiteral("?");
}

// One item's condition: a range when the high value is given and differs
// from the low one, else equality with the low value.
void appendItem(const QString &prefix, const QString &field, const ListItem &item, bool numeric,
                SqlPodminka &podminka)
{
    const QVariant low = boundValue(item.low, numeric);
    podminka.hodnoty << low;
    if (!item.high.isEmpty() && item.high != item.low) {
        const QVariant high = boundValue(item.high, numeric);
        podminka.hodnoty << high;
        podminka.text += prefix + u'(' + field + QStringLiteral(" >= ") + placeholder(low) + QStringLiteral(" and ") +
                         field + QStringLiteral(" <= ") + placeholder(high) + u')';
        return;
    }
    podminka.text += prefix + field + QStringLiteral(" = ") + placeholder(low);
}

void requireColumnName(const QString &field)
{
    static const QRegularExpression columnName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!columnName.match(field).hasMatch())
        throw VelorError(QStringLiteral("Neplatný název sloupce: „%1“.").arg(field));
}
} // namespace

SqlPodminka PodminkaZVyctu(const QString &field, const QString &type, const QString &list)
{
    requireColumnName(field);
    SqlPodminka podminka;
    if (list.trimmed().isEmpty())
        return podminka;
    const bool numeric = type == QLatin1String("N");
    for (const ListItem &item : readItems(list)) {
        if (item.low.isEmpty() && item.high.isEmpty())
            continue;
        appendItem(podminka.text.isEmpty() ? QStringLiteral(" and (") : QStringLiteral(" or "), field, item, numeric,
                   podminka);
    }
    if (!podminka.text.isEmpty())
        podminka.text += u')';
    return podminka;
}

SqlPodminka PodminkaIntervalu(const QString &prefix, const QString &field, const QString &low, const QString &type,
                              const QString &high)
{
    requireColumnName(field);
    SqlPodminka podminka;
    const ListItem item{low.trimmed(), high.trimmed()};
    if (item.low.isEmpty() && item.high.isEmpty())
        return podminka;
    appendItem(prefix, field, item, type == QLatin1String("N"), podminka);
    return podminka;
}
