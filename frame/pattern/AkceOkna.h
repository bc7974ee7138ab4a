#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QObject;
class QPushButton;
class QWidget;

// An action of a window: its caption, its hint (tool tip and status tip)
// and, when given, its key, which works anywhere in the window.
QAction *AkceOkna(QWidget *okno, const QString &text, const QString &napoveda,
                  const QKeySequence &klavesa = {});

// A separator among the actions of a menu or a grid's context menu.
QAction *OddelovacAkci(QObject *vlastnik);

// A button that triggers the action when clicked; it never takes Enter as
// the window's default button.
QPushButton *ActionButton(const QString &text, QAction *akce, QWidget *okno);
