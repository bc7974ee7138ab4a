/*
 * Builds a window's grid in one call; the window owns it as parent and also receives its events.
 */
#include "frame/pattern/MrizkaOkna.h"

#include "frame/controls/TWqDBGrid.h"

#include <QHeaderView>

TWqDBGrid *MrizkaOkna(QWidget *okno, QAbstractItemModel *model, const QList<QAction *> &akce,
                      std::function<void()> dvojklik)
{
    auto *mrizka = new TWqDBGrid(okno);
    mrizka->NastavSeznam(model);
    mrizka->horizontalHeader()->setSectionsMovable(true);
    mrizka->setContextMenuPolicy(Qt::ActionsContextMenu);
    mrizka->addActions(akce);
    mrizka->installEventFilter(okno);
    // With okno as the context object, the connection ends when the window is destroyed, so
    // dvojklik may capture it.
    QObject::connect(mrizka, &QAbstractItemView::doubleClicked, okno, [dvojklik = std::move(dvojklik)] { dvojklik(); });
    return mrizka;
}
