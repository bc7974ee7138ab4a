#include "db/NumberText.h"

#include "core/VelorError.h"

namespace NumberText
{

QString cleaned(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.count(u'-') > 1)
        return QStringLiteral("0");
    QString kept;
    for (QChar c : trimmed)
        if (c.isDigit() && c.unicode() < 128)
            kept += c;
        else if (c == u'+' || c == u',' || c == u'-' || c == u'.')
            kept += c;
    const qsizetype plus = kept.indexOf(u'+');
    if (plus >= 0) {
        if (plus != 0 && plus != kept.size() - 1)
            return QStringLiteral("0");
        kept.remove(plus, 1);
    }
    const qsizetype minus = kept.indexOf(u'-');
    if (minus > 0 && minus != kept.size() - 1)
        return QStringLiteral("0");
    if (kept.isEmpty())
        return QStringLiteral("0");
    return kept;
}

qint64 wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = cleaned(text).toLongLong(&ok);
    if (!ok)
        throw VelorError(QStringLiteral("Text „%1“ není celé číslo.").arg(text));
    return value;
}

} // namespace NumberText
