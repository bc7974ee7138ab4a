/*
 * Splits, joins, pads and cleans texts on top of QString, settling several cases of empty input
 * before Qt's own rules for them apply. The routines return new values, except PridejDoVyctu,
 * which extends the caller's list in place.
 */
#include "core/Texty.h"

QStringList RozdelText(const QString &text, const QString &separator, bool keepEmpty)
{
    // With empty parts kept, split() would give a list of one empty text here.
    if (text.isEmpty())
        return {};
    if (separator.isEmpty())
        return {text};
    return text.split(separator, keepEmpty ? Qt::KeepEmptyParts : Qt::SkipEmptyParts);
}

QString SpojTexty(const QStringList &texts, const QString &separator, bool includeEmpty)
{
    if (includeEmpty)
        return texts.join(separator);
    QStringList nonEmpty;
    for (const QString &text : texts) {
        if (!text.isEmpty())
            nonEmpty.append(text);
    }
    return nonEmpty.join(separator);
}

QString SpojText(const QStringList &list, const QString &separator) { return list.join(separator); }

void PridejDoVyctu(QString &list, const QString &item)
{
    if (list.isEmpty()) {
        list = item;
        return;
    }
    // "3" and "5" give "3,5", while "3,5-" and "9" give "3,5-9": an open range takes its end
    // without a comma.
    if (!list.endsWith(u',') && !list.endsWith(u'-'))
        list += u',';
    list += item;
}

QString ProvedNahrady(const QString &text, const TPoleSoubNahrady &nahrady)
{
    QString result = text;
    for (const TSoubNahrady &nahrada : nahrady) {
        // QString::replace() with an empty search text would insert the replacement around every
        // character. Order matters: A to B, then B to C, turns "AB" into "CC".
        if (!nahrada.Text.isEmpty())
            result.replace(nahrada.Text, nahrada.Nahrada, Qt::CaseSensitive);
    }
    return result;
}

bool JeProstyNazevSouboru(const QString &nazev)
{
    if (nazev.isEmpty() || nazev == QLatin1String(".") || nazev == QLatin1String(".."))
        return false;
    for (const QChar c : nazev) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20)
            return false;
    }
    return true;
}

QString OdstranUvozovky(const QString &text)
{
    QString result = text;
    if (result.startsWith(u'"'))
        result.remove(0, 1);
    // Tested on the shortened text, so a lone quote is removed once and leaves an empty text.
    if (result.endsWith(u'"'))
        result.chop(1);
    return result;
}

QString ZarovnejText(const QString &text, int width, const QString &alignment)
{
    if (alignment == QLatin1String("R"))
        return text.rightJustified(width, u' ');
    return text.leftJustified(width, u' ');
}

QString DoplnNulyZleva(const QString &text, int length) { return text.rightJustified(length, u'0'); }

// Padding does not cut: 123456789 keeps its nine digits.
QString CisloNaOsmMist(qint64 number) { return QString::number(number).rightJustified(8, u'0'); }

QString NazevSouboruBezZnaku(const QString &text)
{
    // Characters are swapped one for one, so the length stays: "12/2024" becomes "12.2024".
    QString result = text;
    for (QChar &ch : result) {
        if (ch == u'/' || ch == u'\\')
            ch = u'.';
        else if (ch == u':' || ch == u'*' || ch == u'?' || ch == u'<' || ch == u'>')
            ch = u' ';
    }
    return result;
}
