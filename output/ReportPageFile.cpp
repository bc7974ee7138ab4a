/*
 * Adds the extension first, then leaves path and errors to DocasnySoubor.
 */
#include "output/ReportPageFile.h"

#include "core/DocasneSoubory.h"

QString pageFilePath(const QString &reportName) { return DocasnySoubor(reportName + QStringLiteral(".NDR")); }
