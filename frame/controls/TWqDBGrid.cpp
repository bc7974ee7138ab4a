#include "frame/controls/TWqDBGrid.h"

#include <QEvent>
#include <QHeaderView>

TWqDBGrid::TWqDBGrid(QWidget *parent) : QTableView(parent), WqFocusHighlight(this) {}

void TWqDBGrid::NastavSeznam(QAbstractItemModel *model)
{
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
}

void TWqDBGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    NastavBarvu();
}

void TWqDBGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    NastavBarvu();
    viewport()->update();
}

void TWqDBGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        NastavBarvu();
}

void TWqDBGrid::NastavBarvu()
{
    WqFocusHighlight::NastavBarvu(hasFocus() && isEnabled());
}
