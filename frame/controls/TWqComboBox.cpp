/*
 * Blocks the ways to change a combo box while it is read-only: the popup, the keys, the mouse and
 * the wheel. The same flag goes to the line edit, where there is one. Changes of focus, enabled
 * state or read-only mode all end in NastavBarvu.
 */
#include "frame/controls/TWqComboBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

// A combo box that is not editable paints its face with the button colour.
TWqComboBox::TWqComboBox(QWidget *parent)
    : QComboBox(parent), WqFocusHighlight(this, {QPalette::Base, QPalette::Button})
{
}

void TWqComboBox::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // A combo box that is not editable has no line edit.
    if (QLineEdit *edit = lineEdit())
        edit->setReadOnly(readOnly);
    NastavBarvu();
}

void TWqComboBox::showPopup()
{
    if (!m_readOnly)
        QComboBox::showPopup();
}

void TWqComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    NastavBarvu();
}

void TWqComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    NastavBarvu();
}

void TWqComboBox::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        NastavBarvu();
}

// Read-only: keys go on to the window (shortcuts), the selection stays.
void TWqComboBox::keyPressEvent(QKeyEvent *event)
{
    if (m_readOnly) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TWqComboBox::mousePressEvent(QMouseEvent *event)
{
    if (m_readOnly) {
        // The press opens no list but still brings the focus.
        setFocus(Qt::MouseFocusReason);
        return;
    }
    QComboBox::mousePressEvent(event);
}

void TWqComboBox::wheelEvent(QWheelEvent *event)
{
    if (m_readOnly) {
        // An ignored wheel event goes on to the parent, so a surrounding scroll area can scroll.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void TWqComboBox::NastavBarvu()
{
    WqFocusHighlight::NastavBarvu(hasFocus() && isEnabled() && !m_readOnly, m_readOnly);
}
