#pragma once

#include <QString>
#include <initializer_list>

class QGroupBox;
class QRadioButton;
class QWidget;
class TWqEdit;

// The fields the report windows' criteria are built of.

// An edit for a whole number of at most the digits given.
TWqEdit *wholeNumberEdit(QWidget *parent, int digits);
// A read-only name beside a code, out of the tab order.
TWqEdit *nameField(QWidget *parent, int length);
// A titled group of exclusive choices, one under another.
QGroupBox *choiceGroup(QWidget *parent, const QString &title, std::initializer_list<QRadioButton *> choices);
