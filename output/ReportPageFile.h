#pragma once

#include <QString>

// The page file of a report: its name and ".NDR" in the run's private
// temporary folder (core/DocasneSoubory.h). The name must be a plain file
// name, else VelorError.
QString pageFilePath(const QString &reportName);
