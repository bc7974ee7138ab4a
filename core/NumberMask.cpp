/*
 * Turns numbers and dates into printed text. A mask is split at its semicolons and each section
 * parsed into tokens, and the parsed form is cached. Both format overloads round the magnitude to
 * the decimals of the first section and hand it on as a whole count of those units, with the sign
 * beside it. formatScaled then picks the section, rescales the count if that section has other
 * decimals, and has the whole and fraction parts written separately. formatValue picks the path by
 * the type held in the variant.
 */
#include "core/NumberMask.h"

#include "core/Rounding.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <cmath>
#include <optional>

namespace NumberMask {
namespace {

// One piece of a mask section.
struct Token {
    enum Kind { Required, Optional, Point, Literal } kind;
    QString literal;
    bool isDigit() const { return kind == Required || kind == Optional; }
};

struct Section {
    QList<Token> whole;    // before the decimal point (prefix literals included)
    QList<Token> fraction; // after it (suffix literals included)
    bool grouping = false;
    int maxDecimals = 0;
    // The position of the last '0' after the point: "0.0#" needs one decimal, "0.#0" needs two.
    int minDecimals = 0;
};

// Quote characters are copied along with their text, because parseSection needs them to tell
// literals from placeholders. A semicolon between quotes does not split. The list has at least one
// section, so the caller may take the first unchecked.
QStringList splitSections(const QString &mask)
{
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

Section parseSection(const QString &text)
{
    Section section;
    bool afterPoint = false;
    auto add = [&](Token token) { (afterPoint ? section.fraction : section.whole).append(token); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\'' || c == u'"') {
            const qsizetype end = text.indexOf(c, i + 1);
            // A quote that is never closed runs to the end of the section.
            const qsizetype stop = end < 0 ? text.size() : end;
            add({Token::Literal, text.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'0' || c == u'#') {
            add({c == u'0' ? Token::Required : Token::Optional, {}});
            if (afterPoint) {
                ++section.maxDecimals;
                if (c == u'0')
                    section.minDecimals = section.maxDecimals;
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else if (c == u',' && !afterPoint) {
            section.grouping = true;
        } else if (c == u' ' && !afterPoint && i > 0 && isPlaceholder(text.at(i - 1)) && i + 1 < text.size()
                   && isPlaceholder(text.at(i + 1))) {
            section.grouping = true;
        } else {
            add({Token::Literal, QString(c)});
        }
    }
    return section;
}

QString grouped(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // The number of digits still to come decides: 1234567 has 7, so blanks go in at i = 1 and
        // i = 4, giving "1 234 567".
        if (i > 0 && (n - i) % 3 == 0)
            out.append(u' ');
        out.append(digits.at(i));
    }
    return out;
}

// The whole part: literals before the first placeholder print always, those
// between placeholders only when a digit is printed to their left; the
// leftmost placeholder takes every digit left over.
QString formatWhole(const QList<Token> &tokens, QString digits, bool grouping)
{
    qsizetype firstDigit = -1;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].isDigit()) {
            firstDigit = i;
            break;
        }
    }
    QString prefix;
    for (qsizetype i = 0; i < (firstDigit < 0 ? tokens.size() : firstDigit); ++i)
        prefix += tokens[i].literal;
    if (firstDigit < 0)
        return prefix;

    bool positionalLiterals = false;
    int required = 0;
    for (qsizetype i = firstDigit; i < tokens.size(); ++i) {
        positionalLiterals = positionalLiterals || tokens[i].kind == Token::Literal;
        required += tokens[i].kind == Token::Required ? 1 : 0;
    }
    if (grouping && !positionalLiterals) {
        // Required zeros are added before grouping so that they are grouped too: 12 with "00,000"
        // becomes 00012 and prints "00 012".
        while (digits.size() < required)
            digits.prepend(u'0');
        return prefix + grouped(digits);
    }

    QString out;
    QString pending;
    qsizetype remaining = digits.size();
    // Digits are handed out from the right, and a literal waits in pending until a digit is
    // printed to its left. With "#0','0", 125 gives 5, then 2 with the comma after it, then 1:
    // "12,5". For 5 the required place supplies a zero and the '#' prints nothing: "0,5".
    for (qsizetype i = tokens.size() - 1; i >= firstDigit; --i) {
        const Token &token = tokens[i];
        if (token.kind == Token::Literal) {
            pending.prepend(token.literal);
            continue;
        }
        QString emitted;
        if (i == firstDigit) {
            emitted = digits.left(remaining);
            remaining = 0;
        } else if (remaining > 0) {
            emitted = digits.at(--remaining);
        }
        if (emitted.isEmpty() && token.kind == Token::Required)
            emitted = QStringLiteral("0");
        if (!emitted.isEmpty()) {
            out.prepend(emitted + pending);
            pending.clear();
        }
    }
    return prefix + out;
}

// The fraction part: the digits in order, literals between them where a
// digit follows, trailing literals always.
QString formatFraction(const QList<Token> &tokens, const QString &digits)
{
    QString out;
    QString pending;
    qsizetype used = 0;
    for (const Token &token : tokens) {
        if (token.kind == Token::Literal) {
            pending += token.literal;
        } else if (used < digits.size()) {
            out += pending + digits.at(used++);
            pending.clear();
        }
    }
    const bool anyDigit = !digits.isEmpty();
    // The comma depends on digits left after trimming, so 12 with "0.##" prints "12" without one.
    // What is still pending is the trailing text, printed in either case.
    return (anyDigit ? u',' + out : out) + pending;
}

quint64 powerOfTen(int n)
{
    quint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// A mask split into its sections and parsed: the first, the one for
// negative values and the one for zero when the mask has them.
struct ParsedMask {
    Section first;
    std::optional<Section> negative;
    bool hasZeroSection = false;
    std::optional<Section> zero; // none with a zero section: zero shows nothing
};

const QString DefaultMask = QStringLiteral("0.####");

// Masks are few (a layout's fields, a window's columns) and formatted once
// per value: each is parsed once per thread.
ParsedMask parsedMask(const QString &mask)
{
    // One cache per thread needs no lock. Results are returned by value, so clearing the cache
    // cannot invalidate a mask that a caller is using.
    thread_local QHash<QString, ParsedMask> cache;
    const auto found = cache.constFind(mask);
    if (found != cache.cend())
        return *found;
    const QStringList sections = splitSections(mask.isEmpty() ? DefaultMask : mask);
    ParsedMask parsed;
    parsed.first = parseSection(sections.first());
    // An empty second section counts as none, so negative values take the first section with a
    // minus sign.
    if (sections.size() >= 2 && !sections[1].isEmpty())
        parsed.negative = parseSection(sections[1]);
    if (sections.size() >= 3) {
        parsed.hasZeroSection = true;
        if (!sections[2].isEmpty())
            parsed.zero = parseSection(sections[2]);
    }
    if (cache.size() >= 256)
        cache.clear();
    cache.insert(mask, parsed);
    return parsed;
}

// The value's magnitude already scaled to the first section's decimals.
QString formatScaled(quint64 scaled, bool negative, const ParsedMask &mask)
{
    const Section &first = mask.first;
    const Section *section = &first;
    // The sign is judged after rounding: -0.004 with "0.00" has become 0 and prints "0,00", not
    // "-0,00". The zero section is likewise chosen by the rounded value.
    bool minus = negative && scaled != 0;
    if (scaled == 0 && mask.hasZeroSection) {
        if (!mask.zero)
            return {};
        section = &*mask.zero;
    } else if (minus && mask.negative) {
        section = &*mask.negative;
        // A section for negative values carries its own marks, such as brackets, so no minus is
        // added in front.
        minus = false;
    }
    // A zero or negative section may ask for other decimals than the first.
    if (section->maxDecimals < first.maxDecimals) {
        // With two decimals in the first section and none in this one, 12.75 arrives as 1275 and
        // 1275 / 100 = 12.75 rounds to 13.
        const quint64 divisor = powerOfTen(first.maxDecimals - section->maxDecimals);
        scaled = static_cast<quint64>(roundHalfEven(static_cast<long double>(scaled) / divisor));
    } else if (section->maxDecimals > first.maxDecimals) {
        scaled *= powerOfTen(section->maxDecimals - first.maxDecimals);
    }
    const quint64 unit = powerOfTen(section->maxDecimals);
    const quint64 whole = scaled / unit;
    QString fraction = section->maxDecimals > 0
                           ? QString::number(scaled % unit).rightJustified(section->maxDecimals, u'0')
                           : QString();
    while (fraction.size() > section->minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // Zero passes no digits, so the mask decides: 0.5 prints ",50" with "#.00" and "0,50" with
    // "0.00".
    const QString wholeDigits = whole == 0 ? QString() : QString::number(whole);
    const QString text = formatWhole(section->whole, wholeDigits, section->grouping)
                         + formatFraction(section->fraction, fraction);
    return minus ? u'-' + text : text;
}

} // namespace

QString format(long double value, const QString &mask)
{
    const ParsedMask parsed = parsedMask(mask);
    const long double magnitude =
        std::fabs(value) * static_cast<long double>(powerOfTen(parsed.first.maxDecimals));
    return formatScaled(static_cast<quint64>(roundHalfEven(magnitude)), value < 0, parsed);
}

QString format(Money value, const QString &mask)
{
    const ParsedMask parsed = parsedMask(mask);
    const Section &first = parsed.first;
    const quint64 raw = static_cast<quint64>(value.raw() < 0 ? -value.raw() : value.raw());
    quint64 scaled = 0;
    if (first.maxDecimals >= 4) {
        // Four or more decimals hold the amount exactly, so it is only scaled up and nothing is
        // rounded.
        scaled = raw * powerOfTen(first.maxDecimals - 4);
    } else {
        // Exact half-to-even on the fixed-point value.
        const quint64 divisor = powerOfTen(4 - first.maxDecimals);
        scaled = raw / divisor;
        const quint64 rest = raw % divisor;
        // For two decimals the divisor is 100. 12.3450 leaves 1234 and rest 50, a tie on an even
        // count, and stays 12,34; 12.3550 leaves 1235 and goes up to 12,36.
        if (rest * 2 > divisor || (rest * 2 == divisor && scaled % 2 == 1))
            ++scaled;
    }
    return formatScaled(scaled, value.raw() < 0, parsed);
}

QString formatDate(const QDate &date, const QString &pattern)
{
    if (!date.isValid())
        return {};
    return date.toString(pattern.isEmpty() ? QStringLiteral("d.M.yyyy") : pattern);
}

QString formatValue(const QVariant &value, const QString &mask, bool emptyWhenZero)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (value.metaType() == QMetaType::fromType<Money>()) {
        const Money money = value.value<Money>();
        // The test is on the stored amount, not the rounded one: 0.0010 with "0.00" still prints
        // "0,00".
        return emptyWhenZero && money.isZero() ? QString() : format(money, mask);
    }
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const long double number = value.toDouble();
        return emptyWhenZero && number == 0 ? QString() : format(number, mask);
    }
    case QMetaType::QDate:
        // For dates the mask is passed on as a Qt date pattern.
        return formatDate(value.toDate(), mask);
    case QMetaType::QDateTime:
        return formatDate(value.toDateTime().date(), mask);
    default:
        return value.toString();
    }
}

} // namespace NumberMask
