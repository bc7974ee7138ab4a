/*
 * Loads one log invoice into m_data and hands it to the report as named parameters and tables, for
 * preview or for printing. PrimyTiskSpust takes the document from the caller and OpisDBSpust from
 * storage; both then go through tiskni, and a VelorError from either step ends in the same
 * message.
 */
#include "sawmill/FAM/QZ_U_FAM06.h"

#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/QZ_U_Rep01.h"

namespace
{
const QString ChybaTiskuFakturyKulatiny = QStringLiteral("ERR4633");
}

void TQZ_F_FAM06::PrimyTiskSpust(const TFakturaHlavicka &vetaHl, const std::vector<LogSaleRow> &radky)
{
    try {
        m_data.zeZadani(vetaHl, radky, texSlev);
        tiskni();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaTiskuFakturyKulatiny, chyba);
    }
}

void TQZ_F_FAM06::OpisDBSpust(int vol_dodlist)
{
    try {
        if (m_data.zUlozenehoDokladu(vol_dodlist))
            tiskni();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaTiskuFakturyKulatiny, chyba);
    }
}

void TQZ_F_FAM06::tiskni()
{
    TQZ_F_Rep01 vystup;
    // Without the layout the invoice prints nothing.
    if (!vystup.SelectReport(LogInvoicePrintData::Sestava))
        return;
    const ReportData &data = m_data.data();
    for (auto it = data.parameters.cbegin(); it != data.parameters.cend(); ++it)
        vystup.SetParam(it.key(), it.value());
    for (auto it = data.tables.cbegin(); it != data.tables.cend(); ++it)
        vystup.SetTable(it.key(), it.value());
    // One flag sets two arguments: zobrazFak true gives the preview with false after it, zobrazFak
    // false gives the print with true.
    vystup.VytvorSestavu(zobrazFak ? TAkceSestava::AkceSestavaProhlizeni : TAkceSestava::AkceSestavaTisk, !zobrazFak,
                         false);
}

TQZ_F_FAM06 &VytvorFAM06()
{
    static TQZ_F_FAM06 opis;
    return opis;
}
