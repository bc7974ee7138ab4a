#pragma once

#include <QList>

#include <functional>

class QAbstractItemModel;
class QAction;
class QWidget;
class TWqDBGrid;

// The grid of a window's rows over `model`: columns the user may move, `akce`
// on its context menu, its key presses through `okno`'s event filter and a
// double click running `dvojklik`.
TWqDBGrid *MrizkaOkna(QWidget *okno, QAbstractItemModel *model, const QList<QAction *> &akce,
                      std::function<void()> dvojklik);
