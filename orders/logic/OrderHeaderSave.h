#pragma once

#include "records/TZakazky.h"

#include <functional>

enum class UlozeniZakazky { Ulozeno, CisloObsazeno };

// Saves the order header in one transaction. A new order or a copy under the
// number proposed to it takes the next free number when another user saved
// that number meanwhile; a number the user typed that exists by then is
// refused and nothing is saved. For a copy, zapisPolozek writes the copied
// items under the saved number inside the same transaction. A failure throws
// VelorError and leaves nothing written.
UlozeniZakazky UlozZakazku(TZakazky &veta, TTypAkce akce, bool navrzeneCislo,
                           const std::function<void(int zakazka)> &zapisPolozek = {});
