/*
 * Handles standard texts in a note: a first line such as "#12#" yields a mark, the mark a number,
 * and the number the text to append.
 */
#include "invoicing/logic/NoteStandardText.h"

#include "core/Cisla.h"
#include "db/Vyhledavani.h"

#include <QStringList>
#include <algorithm>

namespace
{
QStringList noteLines(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}
} // namespace

QString standardTextForMemo(int cislo, const QString &hledany)
{
    QString text = NactiStandardniText(cislo, hledany, false);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

std::optional<QString> standardTextMark(const QString &text)
{
    const QString prvni = noteLines(text).value(0).trimmed();
    // The length check rejects a lone "#", which both starts and ends with the sign. "##" passes
    // as an empty mark.
    if (prvni.size() < 2 || !prvni.startsWith(u'#') || !prvni.endsWith(u'#'))
        return std::nullopt;
    return prvni.mid(1, prvni.size() - 2).trimmed();
}

std::optional<int> standardTextNumber(const QString &znacka)
{
    // The empty check is needed because all_of accepts an empty range. Digits beyond the int range
    // fail in toInt below.
    if (znacka.isEmpty() || !std::all_of(znacka.begin(), znacka.end(), JeCislice))
        return std::nullopt;
    bool cislo = false;
    const int hodnota = znacka.toInt(&cislo);
    return cislo ? std::optional<int>(hodnota) : std::nullopt;
}

QString noteWithStandardText(const QString &text, int cislo, bool bezPrvniRadky)
{
    QStringList radky = noteLines(text);
    if (bezPrvniRadky && !radky.isEmpty())
        radky.removeFirst();
    if (const QString standardni = standardTextForMemo(cislo); !standardni.isEmpty())
        radky << standardni;
    return radky.join(u'\n');
}
