#include "invoicing/FAK/NoteStandardText.h"

#include "core/Cisla.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqMemo.h"
#include "frame/pickers/VyberStandardnihoTextu.h"

#include <QStringList>
#include <algorithm>

namespace
{
QStringList memoLines(const TWqMemo &memo)
{
    const QString text = memo.toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void appendStandardText(TWqMemo &memo, QStringList radky, int cislo)
{
    if (const QString text = standardTextForMemo(cislo); !text.isEmpty())
        radky << text;
    memo.setPlainText(radky.join(u'\n'));
    memo.moveCursor(QTextCursor::End);
}
} // namespace

QString standardTextForMemo(int cislo, const QString &hledany)
{
    QString text = NactiStandardniText(cislo, hledany, false);
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

std::optional<QString> standardTextMark(const TWqMemo &memo)
{
    const QString prvni = memoLines(memo).value(0).trimmed();
    if (prvni.size() < 2 || !prvni.startsWith(u'#') || !prvni.endsWith(u'#'))
        return std::nullopt;
    return prvni.mid(1, prvni.size() - 2).trimmed();
}

std::optional<int> standardTextNumber(const QString &znacka)
{
    if (znacka.isEmpty() || !std::all_of(znacka.begin(), znacka.end(), JeCislice))
        return std::nullopt;
    bool cislo = false;
    const int hodnota = znacka.toInt(&cislo);
    return cislo ? std::optional<int>(hodnota) : std::nullopt;
}

void replaceMarkByStandardText(TWqMemo &memo, int cislo)
{
    QStringList radky = memoLines(memo);
    if (!radky.isEmpty())
        radky.removeFirst();
    appendStandardText(memo, radky, cislo);
}

void appendChosenStandardText(TWqMemo &memo)
{
    if (const int cislo = VyberStandardnihoTextu(); cislo != 0)
        appendStandardText(memo, memoLines(memo), cislo);
}
