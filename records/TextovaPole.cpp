#include "records/TextovaPole.h"

namespace
{
const QString DateFormat = QStringLiteral("d.M.yyyy");
const QString DateTimeFormat = QStringLiteral("d.M.yyyy H:mm:ss");
const QString CanonicalFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
const QString Zero = QStringLiteral("0");
} // namespace

QString OcistiCislo(const QString &text)
{
    const QString trimmed = text.trimmed();
    QString kept;
    for (QChar c : trimmed)
        if (c.isDigit() && c.unicode() < 128)
            kept += c;
        else if (c == u'+' || c == u'-' || c == u',' || c == u'.')
            kept += c;
    if (trimmed.count(u'-') > 1)
        return Zero;
    const qsizetype plus = kept.indexOf(u'+');
    if (plus >= 0) {
        if (plus != 0 && plus != kept.size() - 1)
            return Zero;
        kept.remove(plus, 1);
    }
    const qsizetype minus = kept.indexOf(u'-');
    if (minus > 0 && minus != kept.size() - 1)
        return Zero;
    return kept.isEmpty() ? Zero : kept;
}

QString DatumCasText(const QDateTime &value)
{
    const QDateTime when = value.isValid() ? value : QDateTime::currentDateTime();
    if (when.time() == QTime(0, 0))
        return when.toString(DateFormat);
    return when.toString(DateTimeFormat);
}

QDateTime DatumCasZTextu(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QDateTime parsed = QDateTime::fromString(trimmed, DateTimeFormat);
    if (!parsed.isValid())
        parsed = QDateTime(QDate::fromString(trimmed, DateFormat), QTime(0, 0));
    if (!parsed.isValid() || !parsed.date().isValid())
        parsed = QDateTime::fromString(trimmed, CanonicalFormat);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    return parsed;
}
