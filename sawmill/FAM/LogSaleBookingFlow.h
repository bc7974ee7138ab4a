#pragma once

class TQZ_F_FAM20;

// What the log sale window does on "Ulož": the booking behind the
// invoice-number question and the progress window, as the sawn-timber sale
// books; the window's collaborator by default.
void ZauctovaniProdejeKulatiny(TQZ_F_FAM20 &okno);
