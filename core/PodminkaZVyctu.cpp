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

// A list value as it is bound: numbers for type "N", else the text itself.
QVariant boundValue(const QString &value, bool numeric)
{
    if (!numeric)
        return value;
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    const QString cleaned = SQLCislo(value);
    if (!plainNumber.match(cleaned).hasMatch())
        throw VelorError(QStringLiteral("„%1“ není platné číslo.").arg(value));
    if (!cleaned.contains(u'.'))
        return cleaned.toLongLong();
    return cleaned.toDouble();
}

// One item's condition: a range when the high value is given and differs
// from the low one, else equality with the low value.
QString PodminkaIntervalu(const QString &prefix, const QString &field, const ListItem &item, bool numeric,
                          QVariantList &values)
{
    if (!item.high.isEmpty() && item.high != item.low) {
        values << boundValue(item.low, numeric) << boundValue(item.high, numeric);
        return prefix + u'(' + field + QStringLiteral(" >= ? and ") + field + QStringLiteral(" <= ?)");
    }
    values << boundValue(item.low, numeric);
    return prefix + field + QStringLiteral(" = ?");
}
} // namespace

PodminkaSql PodminkaZVyctu(const QString &field, const QString &type, const QString &list)
{
    static const QRegularExpression columnName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!columnName.match(field).hasMatch())
        throw VelorError(QStringLiteral("Neplatný název sloupce: „%1“.").arg(field));
    PodminkaSql podminka;
    if (list.trimmed().isEmpty())
        return podminka;
    const bool numeric = type == QLatin1String("N");
    for (const ListItem &item : readItems(list)) {
        if (item.low.isEmpty() && item.high.isEmpty())
            continue;
        const QString prefix = podminka.text.isEmpty() ? QStringLiteral(" and (") : QStringLiteral(" or ");
        podminka.text += PodminkaIntervalu(prefix, field, item, numeric, podminka.hodnoty);
    }
    if (!podminka.text.isEmpty())
        podminka.text += u')';
    return podminka;
}
