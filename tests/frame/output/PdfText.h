#pragma once

#include "output/LibreOffice.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

// The text of a printed PDF as pdftotext reads it, for tests of what was
// sent to the printer.
namespace PdfText
{

// Whether documents can be made PDF (LibreOffice) and read back (pdftotext).
inline bool canConvert()
{
    return !LibreOffice::program().isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The PDF's text; empty when it cannot be read.
inline QString of(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace PdfText
