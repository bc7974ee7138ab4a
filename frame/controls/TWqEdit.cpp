#include "frame/controls/TWqEdit.h"

#include <QEvent>

TWqEdit::TWqEdit(QWidget *parent) : QLineEdit(parent), WqFocusHighlight(this)
{
    connect(this, &QLineEdit::textEdited, this, &TWqEdit::prevedNaVelka);
}

void TWqEdit::prevedNaVelka()
{
    if (!m_velkaPismena)
        return;
    const QString velka = text().toUpper();
    if (velka == text())
        return;
    const int kurzor = cursorPosition();
    setText(velka.left(maxLength()));
    setCursorPosition(qMin(kurzor, text().size()));
}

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
    WqFocusHighlight::NastavBarvu(hasFocus() && isEnabled() && !isReadOnly());
}
