#pragma once

#include "output/ReportData.h"
#include "output/ReportDocument.h"
#include "output/ReportLayout.h"

#include <QDate>
#include <functional>
#include <optional>

// Lays a layout filled with its data out into pages and hands each page to
// the sink when it is complete. A first pass places nothing and only counts
// the pages, so that every page can show the page count when it is handed on.
//
// progress is called with the number of each page begun; returning false
// stops the run and false is returned (the sink has had part of the pages).
bool layOutReport(const ReportLayout &layout, const ReportData &data, const QDate &printDate,
                  ReportPageSink &sink, const std::function<bool(int page)> &progress = {});

// The same, with every page kept in the document returned; none when
// progress stopped the run.
std::optional<ReportDocument> layOutReport(const ReportLayout &layout, const ReportData &data,
                                           const QDate &printDate,
                                           const std::function<bool(int page)> &progress);
ReportDocument layOutReport(const ReportLayout &layout, const ReportData &data,
                            const QDate &printDate = QDate::currentDate());

// The height in mm that a text needs in a box of the given width, broken at
// word boundaries in the report font.
double wrappedTextHeight(const QString &text, double widthMm, double fontSize, bool bold);
