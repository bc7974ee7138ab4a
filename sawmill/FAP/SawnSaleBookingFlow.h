#pragma once

class TQZ_F_FAP20;

// What the sawn-timber sale window does on "Ulož", "Tisk" and
// "Opis - dodací list"; the window's collaborators by default.

// Books the document: the invoice-number question before the transaction
// (again whenever the number was taken meanwhile), the booking behind the
// progress window, and its message (ERR4681 when the raised number was
// refused, ERR4611 when the booking failed; the state is then kept).
void ZauctovaniProdejeReziva(TQZ_F_FAP20 &okno);

// A transfer prints the issue slip of its booked document; a sale prints
// its invoice (asking first when it was not booked) and is then printed.
void TiskProdejeReziva(TQZ_F_FAP20 &okno);

// The package list of the booked delivery note.
void OpisDodacihoListuReziva(TQZ_F_FAP20 &okno);
