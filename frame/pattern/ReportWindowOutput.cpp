/*
 * Takes the rows a report computed and sends them to a preview, a printer, a PDF or a workbook.
 * VydejSestavu picks the route and is where a VelorError from any route ends, as an error box. The
 * preview and both kinds of printing share doOkna, while the files go through doPdf or
 * writeReportXlsx. MaBytVystup stands apart: nothing here calls it, so the caller asks it first.
 */
#include "frame/pattern/ReportWindowOutput.h"

#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/QZ_U_Rep01.h"
#include "output/ReportPainter.h"

bool MaBytVystup(qsizetype pocetRadku, BezDat chovani)
{
    // With 0 rows only PrazdnaSestava passes; Upozorneni still returns false after its box.
    if (pocetRadku > 0 || chovani == BezDat::PrazdnaSestava)
        return true;
    if (chovani == BezDat::Upozorneni)
        Upozorneni(QStringLiteral("Nenašla se žádná data k zadaným podmínkám"));
    return false;
}

namespace
{
void doOkna(const VystupSestavy &vystup, TAkceSestava akce, QWidget *parent, bool bezDotazu = false)
{
    TQZ_F_Rep01 output(parent);
    // The report must be selected before it gets parameters and tables; a failed selection ends
    // the output silently.
    if (!output.SelectReport(vystup.JmSest))
        return;
    const ReportData data = reportData(vystup);
    for (auto it = data.parameters.begin(); it != data.parameters.end(); ++it)
        output.SetParam(it.key(), it.value());
    for (auto it = data.tables.begin(); it != data.tables.end(); ++it)
        output.SetTable(it.key(), it.value());
    output.VytvorSestavu(akce, bezDotazu, false);
}

void doPdf(const VystupSestavy &vystup, const QString &soubor)
{
    const std::optional<ReportLayout> layout = ReportLayout::fromResource(vystup.JmSest);
    // Unlike doOkna, a missing layout is an error here, and VydejSestavu shows it.
    if (!layout)
        throw VelorError(QStringLiteral("Sestava %1 nemá rozvržení.").arg(vystup.JmSest));
    writeReportPdf(*layout, reportData(vystup), soubor);
}
} // namespace

void ZobrazSestavu(const VystupSestavy &vystup, QWidget *parent)
{
    VydejSestavu(vystup, ReportOutput::Preview, QString(), parent);
}

void VydejSestavu(const VystupSestavy &vystup, ReportOutput vystupDo, const QString &soubor, QWidget *parent)
{
    try {
        switch (vystupDo) {
        case ReportOutput::Preview:
            doOkna(vystup, TAkceSestava::AkceSestavaProhlizeni, parent);
            break;
        case ReportOutput::Print:
            doOkna(vystup, TAkceSestava::AkceSestavaTisk, parent);
            break;
        case ReportOutput::PrintWithoutDialog:
            // The last argument, true, becomes bezDotazu in VytvorSestavu.
            doOkna(vystup, TAkceSestava::AkceSestavaTisk, parent, true);
            break;
        case ReportOutput::Pdf:
            doPdf(vystup, soubor);
            break;
        case ReportOutput::Xlsx:
            writeReportXlsx(vystup, soubor);
            break;
        }
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4633"), chyba);
    }
}
