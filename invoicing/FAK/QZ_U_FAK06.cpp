/*
 * Gathers the data of an invoice, from a stored note or from the entry window, and passes it with
 * the template to the shared report for preview. Both entry methods fill m_data first and then
 * call tiskni, which reads only from there; their errors end in an error box.
 */
#include "invoicing/FAK/QZ_U_FAK06.h"

#include "core/VelorError.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/QZ_U_FCE_REP.h"
#include "frame/output/QZ_U_FastRep.h"

void TQZ_F_FAK06::OpisDBSpust(int vol_dodlist, const QString &tiskarna)
{
    try {
        if (m_data.zUlozenehoDokladu(vol_dodlist))
            tiskni(tiskarna);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4633"), chyba);
    }
}

void TQZ_F_FAK06::OpisSpust(const std::vector<OtherLine> &MD_Ostat, const TFakturaData &MemoryData,
                            const TFakturaHlavicka &VetaHlavicka, const QString &tiskarna)
{
    // Checked before m_data is filled, so a refusal leaves the data of the last print.
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    try {
        m_data.zeZadani(VetaHlavicka, MemoryData.radky, MD_Ostat);
        tiskni(tiskarna);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4633"), chyba);
    }
}

void TQZ_F_FAK06::tiskni(const QString &tiskarna)
{
    QByteArray sablona;
    int levyOkraj = 0;
    int horniOkraj = 0;
    // Without a template no preview opens.
    if (!NactiVychoziSablonu(FormularFaktury, sablona, levyOkraj, horniOkraj))
        return;
    TQZ_F_FastRep &report = TQZ_F_FastRep::instance();
    // The report is a shared instance; parameters and tables of an earlier print must go before
    // the new ones are set.
    report.Vycisti();
    report.NactiSablonu(sablona, levyOkraj, horniOkraj);
    report.NastavJmeno(QStringLiteral("Faktura"));
    const ReportData &data = m_data.data();
    for (auto it = data.parameters.cbegin(); it != data.parameters.cend(); ++it)
        report.NastavParametr(it.key(), it.value());
    for (auto it = data.tables.cbegin(); it != data.tables.cend(); ++it)
        report.NastavTabulku(it.key(), it.value());
    report.VytvorReport(TAkceReport::AkceReportShow, 0, tiskarna);
}

TQZ_F_FAK06 &VytvorFAK06()
{
    static TQZ_F_FAK06 opis;
    return opis;
}
