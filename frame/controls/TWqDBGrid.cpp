#include "frame/controls/TWqDBGrid.h"

#include <QEvent>

TWqDBGrid::TWqDBGrid(QWidget *parent) : QTableView(parent), WqFocusHighlight(this) {}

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
