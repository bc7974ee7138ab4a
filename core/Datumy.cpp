/*
 * Reads and writes dates as Czech text and calculates with six-digit periods. PrectiDatum reports
 * failure through an invalid QDate, which TextNaDatum turns into an exception. Period steps work
 * on the plain number, while the first and last day of a month go through QDate, which also
 * rejects impossible months.
 */
#include "core/Datumy.h"

#include "core/Cisla.h"
#include "core/VelorError.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
// Two-digit years below this one belong to the 2000s, the rest to the 1900s.
constexpr int TwoDigitYearLimit = 30;

[[noreturn]] void invalidDate(const QString &text)
{
    throw VelorError(QStringLiteral("„%1“ není platné datum.").arg(text));
}

[[noreturn]] void invalidPeriod(const QString &period)
{
    throw VelorError(QStringLiteral("„%1“ není platné období (rok a měsíc, např. 202602).").arg(period));
}

QDate firstDayOfPeriod(const QString &period)
{
    const QDate first(period.left(4).toInt(), period.mid(4, 2).toInt(), 1);
    if (!first.isValid())
        invalidPeriod(period);
    return first;
}
} // namespace

QDate PrectiDatum(const QString &text, const QDate &today)
{
    static const QRegularExpression datePattern(
        QStringLiteral("^(\\d{1,2})\\. *(\\d{1,2})(?:\\. *(\\d{1,4})?)?$"));
    const QRegularExpressionMatch match = datePattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    const QString yearText = match.captured(3);
    int year = today.year();
    if (!yearText.isEmpty()) {
        year = yearText.toInt();
        // The number of digits typed decides, not the value: "26" becomes 2026 and "30" becomes
        // 1930, but "0026" stays the year 26.
        if (yearText.size() <= 2)
            year += year < TwoDigitYearLimit ? 2000 : 1900;
    }
    if (year < 1)
        return {};
    // Impossible days such as 31.2. pass the pattern; QDate makes them invalid, which callers must
    // test.
    return QDate(year, match.captured(2).toInt(), match.captured(1).toInt());
}

QDate TextNaDatum(const QString &text)
{
    const QDate date = PrectiDatum(text);
    if (!date.isValid())
        invalidDate(text);
    return date;
}

QString DatumText(const QDate &date)
{
    return QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString DatumCasText(const QDateTime &value)
{
    const QDateTime moment = value.isValid() ? value : QDateTime::currentDateTime();
    const QString date = DatumText(moment.date());
    if (moment.time() == QTime(0, 0))
        return date;
    return date + u' ' + moment.time().toString(QStringLiteral("H:mm:ss"));
}

bool PlatneObdobi(const QString &period)
{
    if (period.size() != 6)
        return false;
    const int year = TextNaCele(period.left(4));
    const int month = TextNaCele(period.mid(4, 2));
    return year >= 1000 && month >= 1 && month <= 12;
}

QString VypoctiObdobi(const QString &kind, const QString &period)
{
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    const bool known = kind == QLatin1String("predchazejici") || kind == QLatin1String("dalsi") ||
                       kind == QLatin1String("prvniho") || kind == QLatin1String("posledniho");
    // Decided before the period is examined, so an unknown kind gives empty text even with a
    // malformed period.
    if (!known)
        return {};
    if (!sixDigits.match(period).hasMatch())
        invalidPeriod(period);

    if (kind == QLatin1String("prvniho"))
        return DatumText(firstDayOfPeriod(period));
    // Going one month on and one day back finds the length of the month: 202602 leads to 1.3.2026,
    // then 28.2.2026.
    if (kind == QLatin1String("posledniho"))
        return DatumText(firstDayOfPeriod(period).addMonths(1).addDays(-1));

    int number = period.toInt();
    if (kind == QLatin1String("predchazejici")) {
        number -= 1;
        // Crosses into the previous year: 202601 - 1 = 202600, and 202600 - 88 = 202512.
        if (number % 100 == 0)
            number -= 88;
    } else {
        number += 1;
        if (number % 100 == 13)
            number += 88;
    }
    // Restores leading zeros lost in the conversion to a number, keeping the result six characters
    // long.
    return QString::number(number).rightJustified(6, u'0');
}

QDateTime todayAtMidnight()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

void readLocalTimeZoneOnce()
{
    const char *const zoneFile = "/etc/localtime";
    // A zone already set in TZ is respected, and without the file nothing changes.
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QString::fromLatin1(zoneFile)))
        qputenv("TZ", QByteArray(":") + zoneFile);
}
