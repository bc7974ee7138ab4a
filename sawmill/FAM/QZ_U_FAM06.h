#pragma once

#include "sawmill/logic/LogInvoicePrintData.h"

#include <QString>
#include <vector>

// The log invoice print "Opis": fills the report "R_FAKM06" and previews
// it (zobrazFak) or prints it without asking. Shows no window of its own;
// kept for the run with the data of its last print.
class TQZ_F_FAM06
{
public:
    // The sale being entered, from the sale window's header, rows and
    // discount captions (texSlev); the header stays the caller's.
    void PrimyTiskSpust(const TFakturaHlavicka &vetaHl, const std::vector<LogSaleRow> &radky);
    // The booked note from its stored print image; nothing when it has none.
    void OpisDBSpust(int vol_dodlist);

    const QString JmenoFormu = QStringLiteral("FAM06");
    TNazvySlev texSlev;
    bool zobrazFak = true;
    const LogInvoicePrintData &data() const { return m_data; }

private:
    void tiskni();

    LogInvoicePrintData m_data;
};

// The kept print, made on first use.
TQZ_F_FAM06 &VytvorFAM06();
