/*
 * Writes texts, dates and numbers as SQL literals. The date functions all end in SQLDatum, which
 * orders the parts by a pattern from a fixed list. The current pattern is one value shared by the
 * whole program, so it has to be set before literals that rely on the default are written.
 */
#include "core/SqlLiteraly.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"

#include <QStringList>

namespace {
const QStringList ServerDatePatterns = {
    QStringLiteral("m/d/yyyy"), QStringLiteral("d/m/yyyy"), QStringLiteral("yyyy/m/d"),
    QStringLiteral("yyyy/d/m"), QStringLiteral("m/yyyy/d"), QStringLiteral("d/yyyy/m"),
};

// Returns a reference, so the setter writes through it to the same string the getter reads.
QString &currentDatePattern()
{
    static QString pattern = VychoziFormatDatumuSQL;
    return pattern;
}

void requireDatePattern(const QString &vzor)
{
    if (!ServerDatePatterns.contains(vzor))
        throw VelorError(QStringLiteral("Neznámé pořadí data serveru: „%1“.").arg(vzor));
}
} // namespace

QString FormatDatumuSQL() { return currentDatePattern(); }

void NastavFormatDatumuSQL(const QString &vzor)
{
    // Checked before the assignment, so a refused pattern leaves the previous order in force.
    requireDatePattern(vzor);
    currentDatePattern() = vzor;
}

QString SQLRetezec(const QString &text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString SQLDatum(const QDate &date, const QString &vzor)
{
    requireDatePattern(vzor);
    if (!date.isValid())
        throw VelorError(QStringLiteral("Neplatné datum nelze zapsat do SQL."));
    QStringList parts;
    // With "yyyy/m/d", 13 December 2026 becomes '2026.12.13'. The last branch takes whatever is
    // not d or m as the year, which relies on the pattern check above.
    for (const QString &part : vzor.split(u'/')) {
        if (part == QLatin1String("d"))
            parts.append(QString::number(date.day()));
        else if (part == QLatin1String("m"))
            parts.append(QString::number(date.month()));
        else
            parts.append(QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
    }
    return SQLRetezec(parts.join(u'.'));
}

QString DatumProSQL(const QDateTime &value, const QString &vzor) { return SQLDatum(value.date(), vzor); }

QString DatumTextProSQL(const QString &text, const QString &vzor) { return SQLDatum(TextNaDatum(text), vzor); }

QString CisloProSQL(double value)
{
    // The display form without group blanks and with a decimal point.
    return CisloText(value, 2).remove(u' ').replace(u',', u'.');
}
