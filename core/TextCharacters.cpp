/*
 * Finds the first control character a text may not hold and reports it as a VelorError with its
 * code and place.
 */
#include "core/TextCharacters.h"

#include "core/VelorError.h"

qsizetype forbiddenCharacter(const QString &text, bool multiLine)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x20)
            continue;
        if (multiLine && (c == u'\t' || c == u'\n' || c == u'\r'))
            continue;
        return i;
    }
    return -1;
}

void requireAllowedCharacters(const QString &text, bool multiLine, const QString &coToJe)
{
    const qsizetype at = forbiddenCharacter(text, multiLine);
    if (at < 0)
        return;
    // The code is padded to four upper-case hex digits and the index is counted from one: U+000B
    // at index 4 is reported as U+000B in place 5.
    throw VelorError(
        QStringLiteral("%1 obsahuje nepovolený řídicí znak (U+%2) na %3. místě. "
                       "Odstraňte jej a zadejte text znovu.")
            .arg(coToJe, QString::number(text.at(at).unicode(), 16).rightJustified(4, u'0').toUpper())
            .arg(at + 1));
}
