/*
 * Converts between typed Czech number texts and numeric values. Reading takes two routes:
 * OcistiCislo drops foreign characters and the result is checked against a pattern, whereas
 * parseUnits drops only blanks and leaves the rest to DesetinnyTextNaJednotky, which refuses
 * anything unexpected. Writing goes through whole units of the last decimal place, which
 * CisloTextZJednotek splits into digits, so rounding is finished before any text is built.
 */
#include "core/Cisla.h"

#include "core/DecimalText.h"
#include "core/Rounding.h"
#include "core/VelorError.h"

#include <QLocale>
#include <algorithm>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {
bool isKeptCharacter(QChar ch)
{
    return (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'-' || ch == u',' || ch == u'.';
}

const QString Zero = QStringLiteral("0");
} // namespace

QString OcistiCislo(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return Zero;
    if (trimmed.count(u'-') > 1)
        return Zero;
    QString kept;
    for (QChar ch : trimmed) {
        if (isKeptCharacter(ch))
            kept += ch;
    }
    const qsizetype plus = kept.indexOf(u'+');
    if (plus >= 0) {
        if (plus != 0 && plus != kept.size() - 1)
            return Zero;
        // A plus at either end carries no information and is dropped: "+5" and "5+" both give "5".
        // The minus is located only afterwards, so its position refers to the shortened text.
        kept.remove(plus, 1);
    }
    const qsizetype minus = kept.indexOf(u'-');
    if (minus > 0 && minus != kept.size() - 1)
        return Zero;
    // Text without any kept character, such as "abc", ends up empty here and becomes "0".
    return kept.isEmpty() ? Zero : kept;
}

QString SQLCislo(const QString &text) { return OcistiCislo(text); }

int TextNaCele(const QString &text)
{
    const qint64 value = CzechNumberText::wholeNumber(text);
    // Checked while still 64 bits wide, because the cast to int below would silently change a
    // larger value.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw VelorError(QStringLiteral("„%1“ není platné celé číslo.").arg(text));
    return static_cast<int>(value);
}

double TextNaDesetinne(const QString &text)
{
    // Digits are required on at least one side of the comma: "5," and ",5" match, a lone "," does
    // not. A point survives the cleaning but fails here.
    static const QRegularExpression decimalNumber(QStringLiteral("^[+-]?([0-9]+(,[0-9]*)?|,[0-9]+)$"));
    const QString cleaned = OcistiCislo(text);
    bool ok = false;
    double value = 0;
    if (decimalNumber.match(cleaned).hasMatch())
        value = QLocale::c().toDouble(QString(cleaned).replace(u',', u'.'), &ok);
    if (!ok)
        throw VelorError(QStringLiteral("„%1“ není platné číslo.").arg(text));
    return value;
}

QString CisloText(long double value, int decimals)
{
    long double scale = 1.0L;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0L;
    const long double scaled = RoundTo(value * scale, 0);
    // Written as a negation so that NaN, for which every comparison is false, also throws. The
    // limit lies below the largest qint64, which keeps the cast that follows defined.
    if (!(std::fabs(scaled) < 9.0e18L))
        throw VelorError(QStringLiteral("Číslo je příliš velké pro zobrazení."));
    return CisloTextZJednotek(static_cast<qint64>(scaled), decimals);
}

QString KratkeCisloSTeckou(double value)
{
    // The 'g' form of QString::number is locale-independent; -0 reads as 0.
    return QString::number(value == 0 ? 0.0 : value, 'g', 15);
}

QString CisloTextZJednotek(qint64 units, int decimals, bool grouped)
{
    // Padding guarantees one digit before the comma: 5 units with 2 decimals become "005", then
    // "0,05".
    const QString digits = QString::number(units < 0 ? -units : units).rightJustified(decimals + 1, u'0');
    const QString whole = digits.left(digits.size() - decimals);
    QString result;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // Counts from the right: in "12345" three digits remain at i = 2, giving "12 345".
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0)
            result += u' ';
        result += whole.at(i);
    }
    // Added after grouping, so the sign is not counted as a digit.
    if (units < 0)
        result.prepend(u'-');
    if (decimals > 0)
        result += u',' + digits.right(decimals);
    return result;
}

namespace CzechNumberText
{

namespace
{
bool isGroupSeparator(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}
} // namespace

std::optional<qint64> parseUnits(QStringView text, int decimals)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (!isGroupSeparator(c))
            compact.append(c);
    }
    return DesetinnyTextNaJednotky(compact, decimals);
}

std::optional<Money> parse(QStringView text)
{
    const std::optional<qint64> units = parseUnits(text, 4);
    return units ? std::optional<Money>(Money::fromRaw(*units)) : std::nullopt;
}

QString format(Money value, int decimals, bool grouped)
{
    // Money holds four decimal places, so more cannot be shown.
    decimals = std::clamp(decimals, 0, 4);
    qint64 unitsPerStep = 1;
    for (int i = decimals; i < 4; ++i)
        unitsPerStep *= 10;
    // Rounding comes first, which makes the division exact: raw 123456 with 2 decimals becomes
    // 123500, then 1235 units, shown as "12,35".
    return CisloTextZJednotek(value.rounded(decimals).raw() / unitsPerStep, decimals, grouped);
}

QString writeDecimal(double value, int decimals)
{
    QString text = CisloText(value, decimals).remove(u' ');
    // Zeros are stripped only behind a comma; without this test "100" would shrink to "1".
    if (text.contains(u',')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u','))
            text.chop(1);
    }
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

std::optional<double> readDecimal(QStringView text, int decimals)
{
    const std::optional<qint64> units = parseUnits(text, decimals);
    if (!units)
        return std::nullopt;
    long double scale = 1.0L;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0L;
    // The text was already rounded as whole units, so a single division remains: "0,5" with 3
    // decimals is 500 / 1000.
    return static_cast<double>(static_cast<long double>(*units) / scale);
}

qint64 wholeNumber(const QString &text, const QString &what)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    const QString cleaned = OcistiCislo(text);
    bool ok = false;
    // A text that fails the pattern and a number too large for qint64 both leave ok false and
    // throw below.
    const qint64 value = digits.match(cleaned).hasMatch() ? cleaned.toLongLong(&ok) : 0;
    if (!ok) {
        const QString zprava = QStringLiteral("„%1“ není platné celé číslo.").arg(text);
        throw VelorError(what.isEmpty() ? zprava : what + u' ' + zprava);
    }
    return value;
}

} // namespace CzechNumberText

bool JeCislice(QChar znak)
{
    return znak >= u'0' && znak <= u'9';
}
