/*
 * Ties a window's deletion to aboutToQuit; the QPointer makes this harmless for one already
 * deleted. Without an application nothing is connected.
 */
#include "frame/entry/UschovaneOkno.h"

#include <QCoreApplication>

namespace UschovanaOkna
{

void uschovej(QWidget *okno)
{
    QCoreApplication *aplikace = QCoreApplication::instance();
    if (!aplikace)
        return;
    QObject::connect(aplikace, &QCoreApplication::aboutToQuit, aplikace,
                     [kept = QPointer<QWidget>(okno)] { delete kept.data(); });
}

} // namespace UschovanaOkna
