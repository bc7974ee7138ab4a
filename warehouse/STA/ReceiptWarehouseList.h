#pragma once

#include "frame/pickers/SeznamKVyberu.h"

#include <QString>

// The pick list "Seznam středisek" of the receipt windows: the warehouses
// the user may receive into (the data right A on "SKL"), each with its code
// (kod, 8 characters) and name (obsah, 40).
void NactiSkladyPrijmu(SeznamKVyberu &seznam);
// The pick list opened on the row of the typed code: the chosen code, empty
// when the user chose none.
QString VyberSkladuPrijmu(const QString &volajici, SeznamKVyberu &seznam, const QString &kod);
