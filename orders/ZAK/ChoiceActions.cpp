/*
 * Builds the checkable choices of menu groups and restores their marks, with the key kept in each
 * action's data as the link between the two. The handler listens to triggered, which setChecked
 * does not emit, so ZaskrtniVolby never calls zvolit.
 */
#include "orders/ZAK/ChoiceActions.h"

#include "frame/pattern/AkceOkna.h"

#include <QAction>
#include <QActionGroup>

QAction *VolbaSkupiny(QWidget *okno, QActionGroup *skupina, const QString &text, const QString &klic,
                      const std::function<void(const QString &klic)> &zvolit)
{
    QAction *a = AkceOkna(okno, text, text);
    a->setCheckable(true);
    a->setData(klic);
    skupina->addAction(a);
    QObject::connect(a, &QAction::triggered, okno, [zvolit, klic] { zvolit(klic); });
    return a;
}

void ZaskrtniVolby(const QList<QActionGroup *> &skupiny, const QStringList &klice)
{
    for (QActionGroup *skupina : skupiny)
        for (QAction *a : skupina->actions())
            a->setChecked(klice.contains(a->data().toString()));
}
