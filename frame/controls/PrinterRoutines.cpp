/*
 * Both functions read the system's printer list afresh, so positions agree as long as the printers
 * stay the same.
 */
#include "frame/controls/PrinterRoutines.h"

#include "frame/controls/TWqListBox.h"

#include <QPrinterInfo>

void NaplnTiskarny(TWqListBox &seznam)
{
    seznam.clear();
    seznam.addItems(QPrinterInfo::availablePrinterNames());
}

int IndexTiskarny(const QString &nazev)
{
    return static_cast<int>(QPrinterInfo::availablePrinterNames().indexOf(nazev));
}
