#pragma once

#include <QString>
#include <functional>

// The end of a document print from a template: the open copy filled behind
// the progress window (refreshed every fifth step), printed on the printer
// of that name and closed with its file removed; the document session ends
// either way. A failure on the way removes the copy and shows the error box
// of kodChyby; false then.
bool printFilledDocument(const QString &soubor, const QString &popisPrubehu, int maximum,
                         const std::function<void()> &vypln, const QString &tiskarna, const QString &kodChyby);
