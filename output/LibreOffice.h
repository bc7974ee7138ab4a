#pragma once

#include <QString>

// LibreOffice run headless for conversions: documents to PDF for printing,
// old binary documents to the current format.
namespace LibreOffice
{

// The program, or empty when it is not installed.
QString program();
// Converts input to format ("pdf", "docx", or with a filter and its options
// "csv:Text - txt - csv (StarCalc):44,34,76") into folder and returns the new
// file's path, named as input with the format's extension. The first
// conversion starts one LibreOffice that serves the later ones until the
// process ends; conversions run one at a time.
QString convert(const QString &input, const QString &format, const QString &folder);

} // namespace LibreOffice
