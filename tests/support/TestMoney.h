#pragma once

#include "core/Money.h"

#include <QString>

// An amount written as a decimal with a point ("12.50"), for test data.
inline Money castka(const char *text)
{
    return *Money::fromDecimalText(QString::fromLatin1(text));
}
