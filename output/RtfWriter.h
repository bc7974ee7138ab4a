#pragma once

#include "output/ReportDocument.h"

#include <QByteArray>
#include <QString>

// The laid-out pages as RTF: every text a frame at its place on the page
// (with its frame lines), every line and box a drawing object, a page break
// between pages. Czech letters as Unicode with a Windows-1250 fallback.
QByteArray reportRtf(const ReportDocument &document);
void writeReportRtf(const ReportDocument &document, const QString &path);
