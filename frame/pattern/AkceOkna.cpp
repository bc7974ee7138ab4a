#include "frame/pattern/AkceOkna.h"

#include <QAction>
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
    okno->addAction(a);
    return a;
}
