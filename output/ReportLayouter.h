#pragma once

#include "output/ReportData.h"
#include "output/ReportDocument.h"
#include "output/ReportLayout.h"

#include <QDate>
#include <functional>
#include <optional>

// Lays a layout filled with its data out into pages, once. The page count
// is known only at the end, so a second pass writes it (and the page
// numbers) into the texts that show them.
//
// progress is called with the number of each page begun; returning false
// stops the run, and nothing is returned.
std::optional<ReportDocument> layOutReport(const ReportLayout &layout, const ReportData &data,
                                           const QDate &printDate,
                                           const std::function<bool(int page)> &progress);
ReportDocument layOutReport(const ReportLayout &layout, const ReportData &data,
                            const QDate &printDate = QDate::currentDate());

// The height in mm that a text needs in a box of the given width, broken at
// word boundaries in the report font.
double wrappedTextHeight(const QString &text, double widthMm, double fontSize, bool bold);
