#pragma once

class TQZ_F_FAK20;

// "Tisk" of the invoice entry: a booked invoice is printed again from what
// booking stored; one not booked, after a warning, from memory as the
// standard print or as an invoice document. A print moves FakturaZadana to
// FakturaVytistena (no booking afterwards) and FakturaZauctovana to
// FakturaOK.
void TiskFakturyZeZadani(TQZ_F_FAK20 &zadani);
