#pragma once

#include <QStringView>
#include <QtGlobal>
#include <optional>

// Exact decimal text ("-12.345", with "." or "," as the separator) read as a
// whole number of units of its last place for the decimals given (0 to 9):
// "1,5" with 2 decimals gives 150. Digits beyond the decimals are rounded
// half to even. Empty text, anything else that is no such number, or a value
// too large gives nullopt.
std::optional<qint64> DesetinnyTextNaJednotky(QStringView text, int decimals);
