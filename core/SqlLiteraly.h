#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Literals for SQL text the program writes itself (structure scripts,
// display of a filter). Outside values never go this way: they are bound.

// The server's order of day, month and year, one of "d/m/yyyy" (the
// default), "m/d/yyyy", "yyyy/m/d", "yyyy/d/m", "m/yyyy/d", "d/yyyy/m";
// "/" stands for the separator ".".
QString FormatDatumuSQL();
// Sets the order (at log-in); throws VelorError for any other pattern.
void NastavFormatDatumuSQL(const QString &vzor);
inline const QString VychoziFormatDatumuSQL = QStringLiteral("d/m/yyyy");

// The text between apostrophes, an apostrophe inside doubled.
QString SQLRetezec(const QString &text);
// A date literal in the server's order: '13.12.2026' for "d/m/yyyy".
QString SQLDatum(const QDate &date, const QString &vzor = FormatDatumuSQL());
// A date-time value as a date literal; the time of day is dropped.
QString DatumProSQL(const QDateTime &value, const QString &vzor = FormatDatumuSQL());
// A typed date ("31.1.2022") as a date literal; throws VelorError when the
// text is no date.
QString DatumTextProSQL(const QString &text, const QString &vzor = FormatDatumuSQL());
// The number with a decimal point and exactly two decimals, rounded
// ("12.50", "1234.50").
QString CisloProSQL(double value);
