#pragma once

#include <QString>

class TWqListBox;

// Fills the list box with the installed printers in the system's order.
void NaplnTiskarny(TWqListBox &seznam);
// The position of the printer of that exact name in the system's list, or -1.
int IndexTiskarny(const QString &nazev);
