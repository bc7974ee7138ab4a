#pragma once

#include <QString>
#include <functional>

// The print of a document from a template of the documents code list, as
// the order documents make it: the template of code kod copied to the
// temporary folder under the name nazevSouboru gives for the template's file
// name (empty: a new unique name), filled by vypln behind the progress
// window (popis, maximum, a step of 5), printed on the printer of that name,
// closed and removed. A failure to make the copy shows ERR4629, any later
// one chybaTisku (nothing left behind); false then.
bool TiskDokumentuZeSablony(const QString &kod,
                            const std::function<QString(const QString &sablona)> &nazevSouboru,
                            const QString &popis, int maximum, const std::function<void()> &vypln,
                            const QString &tiskarna, const QString &chybaTisku);
