/*
 * Remembers the settings object constructed last and turns its colour name into a colour, with the
 * palette's tool-tip background as the fallback.
 */
#include "frame/controls/TWqBarvyNastaveni.h"

#include <QGuiApplication>
#include <QPalette>

namespace
{

TWqBarvyNastaveni *&current()
{
    static TWqBarvyNastaveni *settings = nullptr;
    return settings;
}

QColor infoBackground()
{
    return QGuiApplication::palette().color(QPalette::ToolTipBase);
}

} // namespace

TWqBarvyNastaveni::TWqBarvyNastaveni()
{
    current() = this;
}

TWqBarvyNastaveni::~TWqBarvyNastaveni()
{
    // An object already replaced by a later one must leave the later one in place.
    if (current() == this)
        current() = nullptr;
}

QColor TWqBarvyNastaveni::barvaZvyrazneni() const
{
    const QString name = barvaZvyraznenehoObjektu.trimmed();
    if (name.isEmpty() || name.compare(NazevBarvyInfoBk, Qt::CaseInsensitive) == 0)
        return infoBackground();
    const QColor colour = QColor::fromString(name);
    return colour.isValid() ? colour : infoBackground();
}

TWqBarvyNastaveni *BarvyNastaveni()
{
    return current();
}
