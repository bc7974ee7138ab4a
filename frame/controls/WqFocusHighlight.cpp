#include "frame/controls/WqFocusHighlight.h"

#include "frame/controls/TWqBarvyNastaveni.h"

#include <QWidget>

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

void WqFocusHighlight::NastavBarvu(bool zvyraznit)
{
    const TWqBarvyNastaveni *nastaveni = BarvyNastaveni();
    if (!nastaveni || !nastaveni->menitBarvy)
        return;
    setColor(zvyraznit ? nastaveni->barvaZvyrazneni() : m_puvodniBarva);
}
