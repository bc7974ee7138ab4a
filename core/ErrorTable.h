#pragma once

#include <QString>

// The text of an error code "ERR4601" to "ERR4681"; any other code is
// returned unchanged.
QString TextChyby(const QString &kod);
