#pragma once

class TQZ_F_FAM20;

// What the log sale window does on "Ulož": the booking behind the
// invoice-number question and the progress window, as the sawn-timber sale
// books; the window's collaborator by default.
void ZauctovaniProdejeKulatiny(TQZ_F_FAM20 &okno);

// "Tisk": asks first when the sale was not booked, completes the header and
// prints the invoice of the rows being entered; the sale is then printed.
void TiskProdejeKulatiny(TQZ_F_FAM20 &okno);
