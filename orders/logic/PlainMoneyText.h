#pragma once

#include "core/Money.h"

#include <QString>

// Money as plain text: the decimal comma, no blanks, its four decimals with
// the trailing zeros left out ("1234,5", "-1350"), as the item XML and the
// item detail's messages write it.
QString plainMoneyText(Money hodnota);
