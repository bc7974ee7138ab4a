#pragma once

#include <QString>
#include <initializer_list>

class QGroupBox;
class QHBoxLayout;
class QRadioButton;
class QWidget;
class TWqDateEdit;
class TWqEdit;

// The fields the report windows' criteria are built of.

// An edit for a whole number of at most the digits given.
TWqEdit *wholeNumberEdit(QWidget *parent, int digits);
// A read-only name beside a code, out of the tab order.
TWqEdit *nameField(QWidget *parent, int length);
// A titled group of exclusive choices, one under another.
QGroupBox *choiceGroup(QWidget *parent, const QString &title, std::initializer_list<QRadioButton *> choices);
// Two date edits, "od" and "do:", in one row, both preset with today.
QHBoxLayout *todayRange(QWidget *parent, TWqDateEdit *&od, TWqDateEdit *&doDne);
