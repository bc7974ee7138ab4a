#pragma once

#include <QtGlobal>

// The produced volumes and actual yields of a cutting sheet: centre timber
// (_s) and side timber (_b, the sawn-timber receipts with BOS "B").
struct VytezListu {
    double vyrobeno_s = 0;
    double vyrobeno_b = 0;
    double skutvytez_s = 0;
    double skutvytez_b = 0;
};

// "Přepočet" of the cutting sheet header of that id: its log volume L (the
// sum of its lines), the volumes of the sawn timber received from it
// (rpohyby with prijlist = the sheet and the movement code of cutting,
// KodPohybuZPorezu), the yields as volume / L × 100 to 2 decimals (0 without
// logs); written into that header in one transaction and returned. A
// handling sheet has no yield: it is refused with VelorError, as is any
// database failure, with nothing changed.
VytezListu PrepocetVyteze(qint64 id);
