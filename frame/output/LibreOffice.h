#pragma once

#include <QString>

// LibreOffice run headless for conversions: documents to PDF for printing,
// old binary documents to the current format.
namespace LibreOffice
{

// The program, or empty when it is not installed.
QString program();
// Converts input to format ("pdf", "docx") into folder and returns the new
// file's path. Each run has a profile of its own, so runs never collide.
QString convert(const QString &input, const QString &format, const QString &folder);

} // namespace LibreOffice
