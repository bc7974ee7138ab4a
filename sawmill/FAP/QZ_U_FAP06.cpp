/*
 * Loads one sawn-timber invoice into m_data and shows it in the preview through the default
 * template. PrimyTiskSpust takes the document from the caller and OpisDBSpust from storage; both
 * share tiskni, and a VelorError from loading or showing ends in the same message.
 */
#include "sawmill/FAP/QZ_U_FAP06.h"

#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/QZ_U_FCE_REP.h"
#include "frame/output/QZ_U_FastRep.h"

namespace
{
const QString ChybaTiskuFakturyReziva = QStringLiteral("ERR4633");
}

void TQZ_F_FAP06::PrimyTiskSpust(const TFakturaHlavicka &vetaHl, const std::vector<SawnSaleLine> &radky,
                                 const TNazvySlev &texSlev)
{
    try {
        m_data.zeZadani(vetaHl, radky, texSlev);
        tiskni();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaTiskuFakturyReziva, chyba);
    }
}

void TQZ_F_FAP06::OpisDBSpust(int vol_dodlist)
{
    try {
        if (m_data.zUlozenehoDokladu(vol_dodlist))
            tiskni();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaTiskuFakturyReziva, chyba);
    }
}

void TQZ_F_FAP06::tiskni()
{
    QByteArray sablona;
    int levyOkraj = 0;
    int horniOkraj = 0;
    // Without a default template the invoice prints nothing.
    if (!NactiVychoziSablonu(FormularFakturyReziva, sablona, levyOkraj, horniOkraj))
        return;
    TQZ_F_FastRep &report = TQZ_F_FastRep::instance();
    // The report object is shared through instance(), so it is cleared before this invoice's
    // template, name, parameters and tables go in; otherwise values of an earlier report could
    // stay among them.
    report.Vycisti();
    report.NactiSablonu(sablona, levyOkraj, horniOkraj);
    report.NastavJmeno(QStringLiteral("Faktura (pilařská výroba)"));
    const ReportData &data = m_data.data();
    for (auto it = data.parameters.cbegin(); it != data.parameters.cend(); ++it)
        report.NastavParametr(it.key(), it.value());
    for (auto it = data.tables.cbegin(); it != data.tables.cend(); ++it)
        report.NastavTabulku(it.key(), it.value());
    report.VytvorReport(TAkceReport::AkceReportShow, 0, QString());
}

TQZ_F_FAP06 &VytvorFAP06()
{
    static TQZ_F_FAP06 opis;
    return opis;
}
