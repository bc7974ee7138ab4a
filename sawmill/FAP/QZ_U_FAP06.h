#pragma once

#include "sawmill/logic/SawnInvoicePrintData.h"

#include <QString>
#include <vector>

// The sawn-timber invoice print "Opis": fills the template
// "FAP06_FakturaPilarskaVyroba" (the default of its print name) and shows
// it in the preview. Shows no window of its own; kept for the run with the
// data of its last print.
class TQZ_F_FAP06
{
public:
    // The sale being entered, from the sale window's header, display rows
    // and discount captions; the header stays the caller's.
    void PrimyTiskSpust(const TFakturaHlavicka &vetaHl, const std::vector<SawnSaleLine> &radky,
                        const TNazvySlev &texSlev);
    // The booked note from its stored print image; nothing when it has none.
    void OpisDBSpust(int vol_dodlist);

    const QString JmenoFormu = QStringLiteral("FAP06");
    const SawnInvoicePrintData &data() const { return m_data; }

private:
    void tiskni();

    SawnInvoicePrintData m_data;
};

// The kept print, made on first use.
TQZ_F_FAP06 &VytvorFAP06();

inline const QString FormularFakturyReziva = QStringLiteral("FAP06_FakturaPilarskaVyroba");
