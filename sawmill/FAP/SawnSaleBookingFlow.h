#pragma once

#include "sawmill/logic/SawnSaleBooking.h"

#include <functional>

class TQZ_F_FAP20;

// The booking of a sale behind its window: the invoice-number question
// before the transaction (again whenever the number was taken meanwhile),
// zauctuj behind the progress window of pocetRadku steps, and its message
// (ERR4681 when the raised number was refused, ERR4611 when the booking
// failed; the state is then kept).
using ZauctovaniKroky = std::function<SawnBookingResult(const std::function<void()> &krok)>;
void ZauctovaniProdeje(SawnSaleDocument &doklad, int pocetRadku, const ZauctovaniKroky &zauctuj);

// What the sawn-timber sale window does on "Ulož", "Tisk" and
// "Opis - dodací list"; the window's collaborators by default.

// Books the document as above.
void ZauctovaniProdejeReziva(TQZ_F_FAP20 &okno);

// A transfer prints the issue slip of its booked document; a sale prints
// its invoice (asking first when it was not booked) and is then printed.
void TiskProdejeReziva(TQZ_F_FAP20 &okno);

// The package list of the booked delivery note.
void OpisDodacihoListuReziva(TQZ_F_FAP20 &okno);
