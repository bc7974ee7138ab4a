/*
 * Builds the steps of filling a template from the Word.h routines. Values go in with "#" swapped
 * for a private-use character, so restorePlaceholderMarks must come after the last replacement.
 */
#include "output/WordTemplateFill.h"

#include "core/VelorError.h"
#include "output/Word.h"

#include <QFile>

namespace
{
// Stands for "#" in the values until the document is filled.
constexpr QChar SkrytyKrizek = u'\uE000';
} // namespace

QString hidePlaceholderMarks(QString hodnota)
{
    // One already in the value would come back as "#" at the end.
    hodnota.remove(SkrytyKrizek);
    return hodnota.replace(u'#', SkrytyKrizek);
}

void restorePlaceholderMarks()
{
    WordNahradText(QString(SkrytyKrizek), QStringLiteral("#"), true);
}

bool findFromStart(const QString &text)
{
    WordZacatekDokumentu();
    return WordNajdi(text);
}

void replaceAll(const QString &zastupce, const QString &hodnota, bool takeVZahlavi)
{
    WordNahradText(zastupce, hidePlaceholderMarks(hodnota), takeVZahlavi);
}

void replaceFirst(const QString &zastupce, const QString &hodnota)
{
    if (findFromStart(zastupce))
        WordVloz(hidePlaceholderMarks(hodnota));
}

void repeatFoundTableRow(qsizetype pocet)
{
    WordVyberTabulku();
    WordZacatekRadkuTabulky();
    WordVyberRadek();
    if (pocet <= 0) {
        WordVyjmi();
        return;
    }
    WordKopiruj();
    WordZacatekRadku();
    // The row itself counts as the first, so a pocet of 3 pastes twice.
    for (qsizetype i = 1; i < pocet; ++i)
        WordVlozSchranku();
}

void closeOpenDocument(const QString &soubor, const std::function<void()> &prace)
{
    try {
        prace();
        WordZavri(soubor);
    } catch (const VelorError &) {
        // Without a file name WordZavri has nothing to throw about, and QFile::remove only returns
        // false, so the first error is the one passed on.
        WordZavri({});
        QFile::remove(soubor);
        WordUkonci();
        WordUvolni();
        throw;
    }
    WordUkonci();
    WordUvolni();
}
