#pragma once

#include "invoicing/logic/InvoicePrintData.h"

#include <QString>

// The invoice print "Opis": fills the data of the template "FAK06_Faktura"
// (the default of the print-template catalogue) and shows it in the
// preview, from which the user prints. Shows no window of its own; kept for
// the run with the data of its last print.
class TQZ_F_FAK06
{
public:
    // The booked note from the print image stored at booking; nothing when
    // it has no print lines. tiskarna is offered by the preview's print.
    void OpisDBSpust(int vol_dodlist, const QString &tiskarna = {});
    // The invoice being entered, from the entry window's header, items and
    // other lines; needs the view right of FAK06.
    void OpisSpust(const std::vector<OtherLine> &MD_Ostat, const TFakturaData &MemoryData,
                   const TFakturaHlavicka &VetaHlavicka, const QString &tiskarna = {});

    const QString JmenoFormu = QStringLiteral("FAK06");
    const InvoicePrintData &data() const { return m_data; }

private:
    void tiskni(const QString &tiskarna);

    InvoicePrintData m_data;
};

// The kept print, made on first use.
TQZ_F_FAK06 &VytvorFAK06();

inline const QString FormularFaktury = QStringLiteral("FAK06_Faktura");
