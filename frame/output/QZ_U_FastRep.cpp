/*
 * Lays out a loaded template with the caller's data and sends the pages to a printer or, through a
 * page file, to the preview window. One object gathers the state for the whole run: a template
 * must be loaded before VytvorReport, and parameters and tables stay until Vycisti, so a new
 * document starts with that call.
 */
#include "frame/output/QZ_U_FastRep.h"

#include "core/VelorError.h"
#include "frame/output/PrintServices.h"
#include "frame/output/QZ_U_Rep02.h"
#include "output/ReportLayouter.h"
#include "output/ReportPageFile.h"
#include "frame/output/VytvorSestavy.h"

#include <QAction>
#include <QTimer>

TQZ_F_FastRep &TQZ_F_FastRep::instance()
{
    static TQZ_F_FastRep module;
    return module;
}

void TQZ_F_FastRep::Vycisti()
{
    m_sablona.reset();
    m_data = ReportData();
    m_jmeno.clear();
}

// Corrections are added to the template's own margins: 10 with a correction of 3 gives 13. The
// stored template is replaced last, so a faulty one leaves its predecessor in place.
void TQZ_F_FastRep::NactiSablonu(const QByteArray &sablona, int levyOkraj, int horniOkraj)
{
    ReportLayout layout = ReportLayout::fromJson(sablona);
    layout.margins.setLeft(layout.margins.left() + levyOkraj);
    layout.margins.setTop(layout.margins.top() + horniOkraj);
    m_sablona = std::move(layout);
}

void TQZ_F_FastRep::VytvorReport(TAkceReport akce, int pocetKopii, const QString &tiskarna, QWidget *parent)
{
    AkceReport = akce;
    // A negative count passes here and is raised to 1 in TiskReport.
    CountOfCopies = pocetKopii == 0 ? 1 : pocetKopii;
    PrinterName = tiskarna.isEmpty() ? aktualniTiskarna() : tiskarna;
    if (!m_sablona)
        throw VelorError(QStringLiteral("Tisková šablona nebyla načtena."));
    // Prepared anew: the pages of an earlier run are gone.
    ReportDocument document = layOutReport(*m_sablona, m_data);
    if (!m_jmeno.isEmpty())
        document.title = m_jmeno;
    if (akce == TAkceReport::AkceReportPrintNoAsk || akce == TAkceReport::AkceReportPrintAsk) {
        TiskReport(document, parent);
        return;
    }
    const QString sestava = pageFilePath(m_sablona->name);
    document.save(sestava);
    TQZ_F_Rep02 &preview = OknoNahledu();
    preview.setWindowTitle(document.title);
    // Must be started before UkazSestavu, which blocks until the preview closes; the timer fires
    // inside the preview's own event loop.
    if (akce == TAkceReport::AkceReportShowPrintAsk)
        QTimer::singleShot(ProdlevaTisku, preview.Act_Tisk, &QAction::trigger);
    preview.UkazSestavu(sestava, PrinterName);
}

void TQZ_F_FastRep::TiskReport(const ReportDocument &document, QWidget *parent)
{
    const int pages = static_cast<int>(document.pages.size());
    PrintRequest request{PrinterName, std::max(1, CountOfCopies), 1, pages};
    if (AkceReport == TAkceReport::AkceReportPrintAsk && !printServices().askPrint(parent, request, pages, true))
        return;
    for (int copy = 0; copy < request.copies; ++copy)
        printServices().print(document, request);
}
