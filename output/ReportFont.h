#pragma once

#include <QFont>
#include <QPaintDevice>

// The one font family of the reports (bundled, see initReportResources) in
// a size in points, without hinting so that texts measure the same on
// screen, printer and PDF.
QFont reportFont(double pointSize, bool bold);

// Texts are measured at this resolution, independent of the screen.
inline constexpr double MeasuringDpi = 1200;
QPaintDevice &measuringDevice();
