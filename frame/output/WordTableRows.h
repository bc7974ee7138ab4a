#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Fills a table of the open document (Word.h): the table row holding the
// placeholder of the first column ("#KOD#") appears once per entry, and each
// entry's values go in at the first placeholders of its columns left from the
// start of the document. Without that placeholder nothing happens; with no
// entries the row goes. Throws VelorError.
void fillTableRows(const QStringList &sloupce, const std::vector<QStringList> &radky);
