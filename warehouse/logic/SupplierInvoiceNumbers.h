#pragma once

#include "core/Money.h"

#include <QChar>
#include <QStringView>
#include <optional>

// Numbers in supplier invoice files: an optional sign, digits and at most one
// decimal separator (the one the file layout names), nothing else. Empty or
// any other text gives nullopt.

// A price or amount, to four decimals (further digits rounded half to even).
std::optional<Money> CastkaZeSouboru(QStringView text, QChar oddelovac);
// A quantity.
std::optional<double> MnozstviZeSouboru(QStringView text, QChar oddelovac);
