/*
 * Colours a control through its palette, choosing between reading, highlight and original colour
 * from the state the control passes in.
 */
#include "frame/controls/WqFocusHighlight.h"

#include "frame/controls/TWqBarvyNastaveni.h"

#include <QWidget>

// color() reads m_control and m_roles, so both must stay declared before m_puvodniBarva; roles
// must not be empty, as its first entry is read.
WqFocusHighlight::WqFocusHighlight(QWidget *control, QList<QPalette::ColorRole> roles)
    : m_control(*control), m_roles(std::move(roles)), m_puvodniBarva(color())
{
}

QColor WqFocusHighlight::color() const
{
    return m_control.palette().color(QPalette::Active, m_roles.constFirst());
}

void WqFocusHighlight::setColor(const QColor &barva)
{
    QPalette palette = m_control.palette();
    // A disabled control keeps the style's disabled look.
    for (QPalette::ColorRole role : m_roles) {
        palette.setColor(QPalette::Active, role, barva);
        palette.setColor(QPalette::Inactive, role, barva);
    }
    m_control.setPalette(palette);
}

QColor WqFocusHighlight::barvaCteni() const
{
    return m_control.palette().color(QPalette::Active, QPalette::Window);
}

void WqFocusHighlight::NastavBarvu(bool zvyraznit, bool cteni)
{
    if (cteni) {
        setColor(barvaCteni());
        // Remembered so that leaving the read-only mode restores the original colour even when
        // colour changes are switched off.
        m_cteni = true;
        return;
    }
    const TWqBarvyNastaveni *nastaveni = BarvyNastaveni();
    if (!nastaveni || !nastaveni->menitBarvy) {
        // Leaving the read-only mode gives the field its own colour back.
        if (m_cteni)
            setColor(m_puvodniBarva);
        m_cteni = false;
        return;
    }
    m_cteni = false;
    // Without the highlight this also replaces a colour set later through setColor().
    setColor(zvyraznit ? nastaveni->barvaZvyrazneni() : m_puvodniBarva);
}
