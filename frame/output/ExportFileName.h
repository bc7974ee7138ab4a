#pragma once

#include <QString>

// The file an export of a report proposes: "<title>.<suffix>" in the user's
// documents folder. Characters that a file name cannot hold become "_"; an
// empty title gives "sestava".
QString proposedExportFile(const QString &titulek, const QString &pripona);
