#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// Exact decimal text ("-12.345", with "." or "," as the separator) read as a
// whole number of units of its last place for the decimals given (0 to 9):
// "1,5" with 2 decimals gives 150. Digits beyond the decimals are rounded
// half to even. Empty text, anything else that is no such number, or a value
// too large gives nullopt.
std::optional<qint64> DesetinnyTextNaJednotky(QStringView text, int decimals);

// A decimal text with a point ("1234.5000") as the text files and the text
// record classes write it: trailing zeros and a bare point dropped, the
// point turned into a decimal comma ("1234,5"; "121000.0000" gives "121000").
QString decimalCommaText(QString pointText);
