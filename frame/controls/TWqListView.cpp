/*
 * Chooses the background again after each change of focus or of the enabled state, once the base
 * class has handled the event.
 */
#include "frame/controls/TWqListView.h"

#include <QEvent>

TWqListView::TWqListView(QWidget *parent) : QTreeWidget(parent), WqFocusHighlight(this)
{
    // With one level of rows there is nothing to expand, so no room is kept for branch arrows.
    setRootIsDecorated(false);
}

void TWqListView::focusInEvent(QFocusEvent *event)
{
    QTreeWidget::focusInEvent(event);
    NastavBarvu();
}

void TWqListView::focusOutEvent(QFocusEvent *event)
{
    QTreeWidget::focusOutEvent(event);
    NastavBarvu();
}

void TWqListView::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        NastavBarvu();
}

void TWqListView::NastavBarvu()
{
    WqFocusHighlight::NastavBarvu(hasFocus() && isEnabled());
}
