#include "frame/controls/TWqEdit.h"

#include <QEvent>

TWqEdit::TWqEdit(QWidget *parent) : QLineEdit(parent), WqFocusHighlight(this) {}

void TWqEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    NastavBarvu();
}

void TWqEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    NastavBarvu();
}

void TWqEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ReadOnlyChange)
        NastavBarvu();
}

void TWqEdit::NastavBarvu()
{
    WqFocusHighlight::NastavBarvu(hasFocus() && isEnabled() && !isReadOnly(), isReadOnly());
}
