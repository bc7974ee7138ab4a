/*
 * Converts single values between the database and the text of an ADO XML archive, guided by the
 * type of the schema column. On export typ gives the type description and text the written form;
 * on import hodnota turns the written form back into a value to bind, with datumCas reading its
 * dates. The directions are a pair: a change to what text writes for a type needs hodnota to read
 * it as well. Nothing is kept between calls except two compiled patterns.
 */
#include "admin/logic/HodnotyArchivu.h"

#include "core/Money.h"
#include "core/VelorError.h"

#include <QDateTime>
#include <cmath>
#include <QRegularExpression>

namespace HodnotyArchivu
{

using Schema::Type;

TypAdo typ(const Schema::Column &sloupec)
{
    switch (sloupec.type) {
    case Type::Identity:
    case Type::Integer:
        return {QStringLiteral("int"), {}, 4, 10};
    case Type::BigInt:
        return {QStringLiteral("i8"), {}, 8, 19};
    case Type::Flag:
        return {QStringLiteral("boolean"), {}, 2, 0};
    case Type::Money:
        return {QStringLiteral("number"), QStringLiteral("currency"), 8, 19};
    case Type::Decimal:
        // Only here does the scale come from the column; the other types leave mista at -1.
        return {QStringLiteral("number"), QStringLiteral("numeric"), 19, sloupec.width, sloupec.decimals};
    case Type::Float:
        return {QStringLiteral("float"), {}, 8, 15};
    case Type::DateTime:
        return {QStringLiteral("dateTime"), QStringLiteral("variantdate"), 16, 0};
    case Type::Blob:
        return {QStringLiteral("bin.hex"), {}, 2147483647, 0, -1, true};
    case Type::LongText:
        return {QStringLiteral("string"), {}, 2147483647, 0, -1, true};
    case Type::Text:
        break;
    }
    return {QStringLiteral("string"), {}, sloupec.width, 0};
}

QString text(const QVariant &hodnota, const Schema::Column &sloupec)
{
    switch (sloupec.type) {
    case Type::Identity:
    case Type::Integer:
    case Type::BigInt:
        // A null has no written form of its own: here it would become "0", so nulls have to be
        // told apart before the call.
        return QString::number(hodnota.toLongLong());
    case Type::Flag:
        return hodnota.toLongLong() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Money:
    case Type::Decimal:
        return Money::fromSql(hodnota).toDecimalText();
    case Type::Float:
        // The shortest digits that read back as the same double, so 0.1 is written as "0.1" and
        // loses nothing on the way back.
        return QString::number(hodnota.toDouble(), 'g', QLocale::FloatingPointShortest);
    case Type::DateTime: {
        const QDateTime kdy = Dialect::readDateTime(hodnota);
        return kdy.toString(kdy.time().msec() != 0 ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                                  : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    case Type::Blob:
        return QString::fromLatin1(hodnota.toByteArray().toHex());
    case Type::Text:
    case Type::LongText:
        break;
    }
    return hodnota.toString();
}

QDateTime datumCas(const QString &text)
{
    static const QRegularExpression tvar(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?)?Z?$)"));
    const QRegularExpressionMatch m = tvar.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QDate den(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Pads and cuts the fraction to three digits: "5" becomes "5000" and then 500 ms, "123456"
    // gives 123, and a missing fraction gives 0.
    const int milisekundy = (m.captured(7) + QStringLiteral("000")).left(3).toInt();
    const QTime cas(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), milisekundy);
    // The pattern checks only the shape, so 2024-02-30 gets this far and is refused here. A date
    // without a time has empty groups, which read as 0 and give midnight.
    if (!den.isValid() || !cas.isValid())
        return {};
    return QDateTime(den, cas);
}

namespace
{

[[noreturn]] void neplatna(const QString &text, const Schema::Column &sloupec)
{
    throw VelorError(QStringLiteral("Hodnota „%1“ neodpovídá typu sloupce %2.").arg(text, sloupec.name));
}

bool jeHex(const QString &text)
{
    // Whole pairs of digits only; an empty text passes as an empty blob. The check is needed
    // because QByteArray::fromHex skips signs that are no hex digits instead of failing.
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    return hex.match(text).hasMatch();
}

} // namespace

QVariant hodnota(const QString &text, const Schema::Column &sloupec, const Dialect &dialect, bool pevnaDelka)
{
    const QString orezany = text.trimmed();
    bool ok = false;
    switch (sloupec.type) {
    case Type::Identity:
    case Type::Integer:
    case Type::BigInt: {
        const qlonglong cislo = orezany.toLongLong(&ok);
        if (ok)
            return cislo;
        // A whole number that an older version kept in a floating column.
        const double realne = orezany.toDouble(&ok);
        // A double holds whole numbers exactly up to about 9.007e15, hence the bound. "5.0" gives
        // 5, "5.5" is refused, and so is a NaN, as it never equals itself.
        if (!ok || realne != std::trunc(realne) || std::abs(realne) > 9.0e15)
            neplatna(text, sloupec);
        return static_cast<qlonglong>(realne);
    }
    case Type::Flag: {
        const QString slovo = orezany.toLower();
        if (slovo == QLatin1String("true") || slovo == QLatin1String("1") || slovo == QLatin1String("-1"))
            return 1;
        if (slovo == QLatin1String("false") || slovo == QLatin1String("0"))
            return 0;
        neplatna(text, sloupec);
    }
    case Type::Money:
    case Type::Decimal: {
        if (orezany.contains(u','))
            neplatna(text, sloupec);
        if (const std::optional<Money> castka = Money::fromDecimalText(orezany))
            return castka->toSql();
        // A floating value in exponent form ("1.25E+2").
        const double realne = orezany.toDouble(&ok);
        if (!ok || !std::isfinite(realne) || std::abs(realne) > 9.0e14)
            neplatna(text, sloupec);
        return Money::fromDouble(realne).toSql();
    }
    case Type::Float: {
        const double cislo = orezany.toDouble(&ok);
        if (!ok)
            neplatna(text, sloupec);
        return cislo;
    }
    case Type::DateTime: {
        const QDateTime kdy = datumCas(orezany);
        if (!kdy.isValid())
            neplatna(text, sloupec);
        return dialect.dateTimeValue(kdy);
    }
    case Type::Blob:
        if (!jeHex(orezany))
            neplatna(text, sloupec);
        return QByteArray::fromHex(orezany.toLatin1());
    case Type::Text:
    case Type::LongText:
        break;
    }
    // An empty text stays an empty text, never a null.
    QString vysledek = text.isNull() ? QStringLiteral("") : text;
    if (pevnaDelka) {
        qsizetype konec = vysledek.size();
        // Only blanks at the end go: " AB  " becomes " AB", and a text of blanks alone becomes
        // empty.
        while (konec > 0 && vysledek.at(konec - 1) == u' ')
            --konec;
        vysledek.truncate(konec);
    }
    return vysledek;
}

} // namespace HodnotyArchivu
