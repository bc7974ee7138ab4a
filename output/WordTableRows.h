#pragma once

#include <QStringList>
#include <vector>

// The table row of a document template that holds the first column's
// placeholder, repeated once per entry: each entry is filled at the first
// placeholders of the columns left from the start of the document. Without
// the placeholder nothing happens; with no entries the row goes. Through the
// document routines (Word.h); throws VelorError.
void fillTableRowPerEntry(const QStringList &sloupce, const std::vector<QStringList> &radky);
