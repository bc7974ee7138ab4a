/*
 * A function-local QPointer holds the window, and Qt clears it when the window is destroyed.
 */
#include "frame/entry/HlavniOkno.h"

#include <QPointer>
#include <QWidget>

namespace
{
QPointer<QWidget> &hlavniOkno()
{
    static QPointer<QWidget> okno;
    return okno;
}
} // namespace

QWidget *HlavniOkno()
{
    return hlavniOkno().data();
}

void NastavHlavniOkno(QWidget *okno)
{
    hlavniOkno() = okno;
}
