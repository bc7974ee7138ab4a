/*
 * Passes the memo's plain text through the text functions of the logic layer and writes the result
 * back as a whole.
 */
#include "invoicing/FAK/NoteStandardText.h"

#include "frame/controls/TWqMemo.h"
#include "frame/pickers/VyberStandardnihoTextu.h"

namespace
{
void setNote(TWqMemo &memo, const QString &text)
{
    memo.setPlainText(text);
    memo.moveCursor(QTextCursor::End);
}
} // namespace

std::optional<QString> standardTextMark(const TWqMemo &memo)
{
    return standardTextMark(memo.toPlainText());
}

void replaceMarkByStandardText(TWqMemo &memo, int cislo)
{
    setNote(memo, noteWithStandardText(memo.toPlainText(), cislo, true));
}

void appendChosenStandardText(TWqMemo &memo)
{
    // Number 0 means nothing was chosen and leaves the memo as it is; false keeps the first line.
    if (const int cislo = VyberStandardnihoTextu(); cislo != 0)
        setNote(memo, noteWithStandardText(memo.toPlainText(), cislo, false));
}
