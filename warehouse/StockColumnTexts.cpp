/*
 * Turns raw database values into the texts of the stock grids and builds column entries that can
 * carry such a formatter.
 */
#include "warehouse/StockColumnTexts.h"

#include "core/Money.h"
#include "db/Dialect.h"
#include "core/NumberMask.h"

QString stockMoneyText(const QVariant &value)
{
    return NumberMask::format(Money::fromSql(value), QStringLiteral("### ### ##0.00"));
}

QString stockQuantityText(const QVariant &value)
{
    return value.isNull() ? QString()
                          : NumberMask::format(static_cast<long double>(value.toDouble()),
                                               QStringLiteral("### ### ##0.000"));
}

QString stockDateText(const QVariant &value)
{
    // Only a value that is set reaches the dialect's date reader.
    return value.isNull() ? QString() : NumberMask::formatDate(Dialect::readDateTime(value).date());
}

QString stockFlagText(const QVariant &value)
{
    return value.toBool() ? QStringLiteral("X") : QString();
}

SloupecSeznamu stockColumn(const char *field, const QString &title, Qt::Alignment alignment,
                           std::function<QString(const QVariant &)> text)
{
    return {QString::fromLatin1(field), title, alignment, std::move(text)};
}
