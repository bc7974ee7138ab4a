/*
 * Repeats one template row per entry, then fills the copies by replacing the first placeholder
 * still left.
 */
#include "output/WordTableRows.h"

#include "output/WordTemplateFill.h"
#include "services/DocumentPlaceholders.h"

void fillTableRowPerEntry(const QStringList &sloupce, const std::vector<QStringList> &radky)
{
    if (sloupce.isEmpty() || !findFromStart(documentPlaceholder(sloupce.first())))
        return;
    repeatFoundTableRow(qsizetype(radky.size()));
    // An entry with too few values gives empty texts, so no placeholder stays behind to take a
    // value of the next entry.
    for (const QStringList &radek : radky)
        for (qsizetype i = 0; i < sloupce.size(); ++i)
            replaceFirst(documentPlaceholder(sloupce[i]), radek.value(i));
}
