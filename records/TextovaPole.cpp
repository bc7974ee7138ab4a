/*
 * Turns a date text back into a QDateTime by trying four formats in turn until one gives a valid
 * value.
 */
#include "records/TextovaPole.h"

namespace
{
const QString DateFormat = QStringLiteral("d.M.yyyy");
const QString DateTimeFormat = QStringLiteral("d.M.yyyy H:mm:ss");
const QString CanonicalFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
} // namespace

QDateTime DatumCasZTextu(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QDateTime parsed = QDateTime::fromString(trimmed, DateTimeFormat);
    // The text 5.3.2024 has no time, so the first format rejects it and this one yields midnight
    // of that day.
    if (!parsed.isValid())
        parsed = QDateTime(QDate::fromString(trimmed, DateFormat), QTime(0, 0));
    if (!parsed.isValid() || !parsed.date().isValid())
        parsed = QDateTime::fromString(trimmed, CanonicalFormat);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    return parsed;
}
