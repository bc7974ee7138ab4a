#pragma once

#include "core/Money.h"

#include <QString>
#include <QStringView>
#include <optional>

// Numbers as people type and read them: decimal comma, blank between groups
// of thousands.

// One of the digits "0" to "9" (no digits of other scripts).
bool JeCislice(QChar znak);

// Cleans a typed number: blanks trimmed, only "0"-"9", "+", "-", "," and "."
// kept; a misplaced sign gives "0". Never empty (" 12 345,50 Kč" gives
// "12345,50", "1-2" gives "0").
QString OcistiCislo(const QString &text);
// The same cleaning, where a number goes into SQL text.
QString SQLCislo(const QString &text);
// A cleaned text as a whole number; throws VelorError when it is none ("1,5").
int TextNaCele(const QString &text);
// A cleaned text as a number with the decimal comma; throws VelorError when
// it is none (also for "1.5").
double TextNaDesetinne(const QString &text);
// The value rounded to the decimals and shown with the decimal comma and a
// blank between groups of thousands ("-12 345,50").
QString CisloText(long double value, int decimals);
// The shortest text of a number with a decimal point, as the program's own
// stored texts write it, whatever the machine's locale: up to 15 significant
// digits, no trailing zeros ("25", "0.5", "-12.125").
QString KratkeCisloSTeckou(double value);
// A number given in units of its last decimal place (-1234550 with 2
// decimals) shown with the decimal comma and, when grouped, a blank between
// groups of thousands ("-12 345,50").
QString CisloTextZJednotek(qint64 units, int decimals, bool grouped = true);

// Number texts read and written as money and whole numbers, for edits, code
// lists, parameters and codes stored as text.
namespace CzechNumberText
{

// Reads "-12 345,50" (decimal comma, a point is taken too; blanks, also
// no-break spaces, anywhere in the digits); empty text or anything else that
// is not such a number gives nullopt.
std::optional<Money> parse(QStringView text);
// The same reading in units of the last of the decimals given (0 to 9):
// "1,23456" with 5 decimals gives 123456; further digits are rounded half to
// even.
std::optional<qint64> parseUnits(QStringView text, int decimals);

// Formats with the given decimals (0 to 4; the value is rounded half to
// even) and, when grouped, blanks between groups of thousands: "-12 345,50".
QString format(Money value, int decimals, bool grouped = true);

// A decimal number that is not money (a quantity, rate, weight, coefficient)
// as text: rounded half to even to the decimals given (0 to 9), with the
// decimal comma, no blanks between groups, and no trailing zeros after the
// comma ("21", "0,5", "-1234,125"). The one writer of such texts, for files,
// XML and captions.
QString writeDecimal(double value, int decimals);
// Reads such a text: the decimal comma or a point, blanks (also no-break
// spaces) between groups allowed, rounded half to even to the decimals
// given (0 to 9); empty text or anything else that is no such number gives
// nullopt. The one reader of such texts.
std::optional<double> readDecimal(QStringView text, int decimals);

// The cleaned text (OcistiCislo, so an empty text is 0) as a whole number;
// throws VelorError, naming what the text is when `what` is given, when it
// is none ("1,5").
qint64 wholeNumber(const QString &text, const QString &what = {});

} // namespace CzechNumberText
