/*
 * Builds actions, separators and buttons, each owned through Qt by the window or object passed in,
 * so callers must not delete them separately.
 */
#include "frame/pattern/AkceOkna.h"

#include <QAction>
#include <QPushButton>
#include <QWidget>

QAction *AkceOkna(QWidget *okno, const QString &text, const QString &napoveda, const QKeySequence &klavesa)
{
    auto *a = new QAction(text, okno);
    a->setToolTip(napoveda);
    a->setStatusTip(napoveda);
    if (!klavesa.isEmpty()) {
        a->setShortcut(klavesa);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // A shortcut works only once its action belongs to a widget, even if no menu shows it.
    okno->addAction(a);
    return a;
}

QAction *OddelovacAkci(QObject *vlastnik)
{
    auto *a = new QAction(vlastnik);
    a->setSeparator(true);
    return a;
}

QPushButton *ActionButton(const QString &text, QAction *akce, QWidget *okno)
{
    auto *button = new QPushButton(text, okno);
    // In a dialog, push buttons are auto-default unless this is turned off.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, akce, &QAction::trigger);
    return button;
}
