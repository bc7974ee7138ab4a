/*
 * Replaces all the window's flags; Qt hides a visible window on this, so call it before showing.
 */
#include "frame/controls/TlacitkaOkna.h"

#include <QWidget>

void JenSystemoveMenu(QWidget &okno)
{
    okno.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}
