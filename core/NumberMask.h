#pragma once

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

// Numbers and dates as the printed reports show them: the decimal comma, a
// plain blank (U+0020) between groups of thousands, dates as d.M.yyyy.
//
// A number mask is read as follows: '0' is a digit always shown, '#' a digit
// shown only when there is one, the first '.' is the decimal point, a ','
// or a blank between the digits of the whole part asks for groups of three,
// text in apostrophes or quotes is printed as it stands at its place among
// the digits ("#0','0" prints 125 as "12,5"), and up to three sections
// separated by ';' give the form of positive, negative and zero values (an
// empty zero section prints nothing).
namespace NumberMask {

// A value rounded and written by the mask; an empty mask writes the value
// with as many decimals as it has (at most four).
QString format(long double value, const QString &mask);
QString format(Money value, const QString &mask);

// A date as d.M.yyyy (or by a Qt date pattern); an invalid date is empty.
QString formatDate(const QDate &date, const QString &pattern = {});

// Any field value: Money, integer and floating numbers through the mask,
// dates and times as dates, text as it stands. With emptyWhenZero a zero
// number or a null date prints nothing.
QString formatValue(const QVariant &value, const QString &mask, bool emptyWhenZero);

} // namespace NumberMask
