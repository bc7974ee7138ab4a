#pragma once

#include <QString>

// The run's own temporary folder for page files: created on first use,
// removed with its content when the program ends, never shared with another
// instance of the program.
QString reportTempFolder();

// The page file of a report in that folder: its name and ".NDR". The name
// must be a plain file name.
QString pageFilePath(const QString &reportName);
