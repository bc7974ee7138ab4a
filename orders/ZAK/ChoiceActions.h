#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QActionGroup;
class QWidget;

// A checkable choice of a menu group (a sort, a filter) that stands for the
// key it is saved under; choosing it calls zvolit with that key.
QAction *VolbaSkupiny(QWidget *okno, QActionGroup *skupina, const QString &text, const QString &klic,
                      const std::function<void(const QString &klic)> &zvolit);
// Checks in the groups the choices whose keys are given and unchecks the rest.
void ZaskrtniVolby(const QList<QActionGroup *> &skupiny, const QStringList &klice);
