/*
 * Converts cleaned number text to a 64-bit integer; a failed or overflowing conversion throws,
 * quoting the text as given.
 */
#include "db/NumberText.h"

#include "core/Cisla.h"
#include "core/VelorError.h"

namespace NumberText
{

qint64 wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = OcistiCislo(text).toLongLong(&ok);
    if (!ok)
        throw VelorError(QStringLiteral("Text „%1“ není celé číslo.").arg(text));
    return value;
}

} // namespace NumberText
