#pragma once

#include "output/ReportDocument.h"

#include <QPainter>
#include <QString>

// Draws placed items on any painter: the page's millimetres become device
// units at the device's resolution times zoom (1.0 is natural size), the
// texts take the report font at their size times zoom.
void paintReportPage(QPainter &painter, const ReportPage &page, double zoom = 1.0);

// Writes the pages into a PDF file with the report font embedded.
void writeReportPdf(const ReportDocument &document, const QString &path);

// The page layout of a document for a printer or PDF writer.
QPageLayout reportPageLayout(const ReportDocument &document);
