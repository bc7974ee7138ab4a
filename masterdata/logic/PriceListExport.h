#pragma once

#include "core/SqlPodminka.h"
#include "db/Dialect.h"

#include <QString>

// The file name the price-list text file proposes in the user's documents folder.
inline const QString SouborTextovehoCeniku = QStringLiteral("QZ_Cenik.txt");

// The items an export writes, from the range typed: with "to" the codes
// from "from" to "to", each cleaned to a number and padded with zeros to 13
// digits (an empty "from" is 0); with "from" alone the codes that start with
// it, taken as typed whatever its case; with neither every item.
SqlPodminka priceListExportCondition(const QString &od, const QString &po, const Dialect &dialect);

// Writes the items of the condition, ordered by code, one line each, into a
// new file at path and returns how many. With none the file is not written
// (an older one stays as it was). Throws VelorError: a file that cannot be
// created under the transfer-file codes, a database failure in its words.
int exportPriceList(const QString &path, const SqlPodminka &podminka);
