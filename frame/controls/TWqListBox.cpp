/*
 * Chooses the list's background again after each change of focus or of the enabled state; the base
 * class handles the event first, then the colour follows from the current state.
 */
#include "frame/controls/TWqListBox.h"

#include <QEvent>

TWqListBox::TWqListBox(QWidget *parent) : QListWidget(parent), WqFocusHighlight(this) {}

void TWqListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    NastavBarvu();
}

void TWqListBox::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    NastavBarvu();
}

void TWqListBox::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        NastavBarvu();
}

void TWqListBox::NastavBarvu()
{
    WqFocusHighlight::NastavBarvu(hasFocus() && isEnabled());
}
