/*
 * Chooses the background again after a change of focus, of the enabled state or of the read-only
 * mode; read-only is passed on separately because it has a colour of its own, with or without the
 * focus.
 */
#include "frame/controls/TWqMemo.h"

#include <QEvent>

TWqMemo::TWqMemo(QWidget *parent) : QPlainTextEdit(parent), WqFocusHighlight(this) {}

void TWqMemo::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    NastavBarvu();
}

void TWqMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    NastavBarvu();
}

void TWqMemo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        NastavBarvu();
}

void TWqMemo::NastavBarvu()
{
    WqFocusHighlight::NastavBarvu(hasFocus() && isEnabled() && !isReadOnly(), isReadOnly());
}
