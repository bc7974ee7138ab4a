#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

// What a booked delivery note can be printed again from: the documents
// archived for it at booking, and the standard print of its stored print
// image when it has a stored header.

struct ReprintDocument {
    qint64 id = 0; // the archived row; 0 for the standard print
    QString kod;   // the document's code, "standard" for the standard print
    QString popis;
};

inline const QString KodStandardnihoTisku = QStringLiteral("standard");

// The archived documents in the order archived, named by the documents code
// list (the code itself when it has no name), then the standard print.
std::vector<ReprintDocument> reprintDocuments(int dodlist);

// Where an archived document is written for printing: the mask
// MASKA_SOUB_FA filled from the note (when it can be read) as a plain name in
// the run's temporary folder, or a new unique name when the mask is empty;
// the extension follows the content (".doc" for the old binary format).
QString reprintFileName(const QString &maska, int dodlist, const QByteArray &obsah);

// Prints the archived document id kopie times on the printer of that name,
// calling krok after each copy, and removes its file. False when the
// document is not there; VelorError when it cannot be printed.
bool printArchivedDocument(qint64 id, int dodlist, int kopie, const QString &tiskarna,
                           const std::function<void()> &krok);
