/*
 * Runs one print or export job at a time behind a modal window. An entry method sets exactly one
 * Akce flag, and spust stores the path, starts a single-shot timer and enters the modal loop. The
 * timer calls proved inside that loop, which loads the document, picks the job by the flags and
 * closes the window, so the entry method returns only after the work. The work runs on the
 * window's own thread, so the window is repainted by hand.
 */
#include "frame/output/QZ_U_Rep03.h"

#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/ExportFileName.h"
#include "output/ReportDocument.h"
#include "output/ReportPainter.h"
#include "output/RtfWriter.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

TQZ_F_Rep03::TQZ_F_Rep03(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tisk sestavy"));
    L_TiskExport = new QLabel(QStringLiteral("Probíhá tisk sestavy ..."), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(L_TiskExport);
    T_Zacatek = new QTimer(this);
    T_Zacatek->setSingleShot(true);
    T_Zacatek->setInterval(10);
    // The interval lets the modal window open before the work blocks the event loop.
    connect(T_Zacatek, &QTimer::timeout, this, &TQZ_F_Rep03::proved);
}

void TQZ_F_Rep03::Tisk(const QString &soubor, bool noAskPrinter, bool onlyOneCopy, const QString &tiskarna)
{
    m_tiskarna = tiskarna;
    NoAskPrinter = noAskPrinter;
    OnlyOneCopy = onlyOneCopy;
    AkceTisk = true;
    // The window object can be used again for another job, so each entry method clears the other
    // three flags; proved tests them in a fixed order and a leftover one could win.
    AkceTiskFormulare = AkceExportPDF = AkceExportRTF = false;
    spust(soubor);
}

void TQZ_F_Rep03::TiskFormulare(const QString &soubor, const PrintRequest &tiskarnaAKopie)
{
    m_formular = tiskarnaAKopie;
    AkceTiskFormulare = true;
    AkceTisk = AkceExportPDF = AkceExportRTF = false;
    spust(soubor);
}

void TQZ_F_Rep03::ExportPDF(const QString &soubor)
{
    AkceExportPDF = true;
    AkceTisk = AkceTiskFormulare = AkceExportRTF = false;
    spust(soubor);
}

void TQZ_F_Rep03::ExportRTF(const QString &soubor)
{
    AkceExportRTF = true;
    AkceTisk = AkceTiskFormulare = AkceExportPDF = false;
    spust(soubor);
}

void TQZ_F_Rep03::spust(const QString &soubor)
{
    sestava = soubor;
    // Must come before exec, which does not return until proved has called accept.
    T_Zacatek->start();
    exec();
}

void TQZ_F_Rep03::ukazPraci(const QString &caption, const QString &label)
{
    setWindowTitle(caption);
    L_TiskExport->setText(label);
    // Paints at once; an update would wait for the event loop, which is blocked until the job
    // ends.
    repaint();
}

bool TQZ_F_Rep03::tiskarnaNainstalovana()
{
    if (!printServices().printerNames().isEmpty())
        return true;
    ukazZpravu({QStringLiteral("Kontrola instalace tiskárny"),
                QStringLiteral("V systému nebyla nalezena žádná tiskárna! Pred tiskem musíte nainstalovat tiskárnu!"),
                QMessageBox::Critical});
    return false;
}

void TQZ_F_Rep03::proved()
{
    try {
        const ReportDocument document = ReportDocument::load(sestava);
        if (AkceTisk)
            tisk(document);
        else if (AkceTiskFormulare)
            tiskFormulare(document);
        else
            export_(document, AkceExportPDF);
    } catch (const VelorError &chyba) {
        // A load, print or export failure ends here, so accept below still runs and the modal loop
        // cannot hang.
        ukazChybu(QString(), chyba);
    }
    accept();
}

void TQZ_F_Rep03::tisk(const ReportDocument &document)
{
    if (!tiskarnaNainstalovana())
        return;
    const int pages = static_cast<int>(document.pages.size());
    // Starts as one copy of pages 1 to the last, which stands unless the print dialog is shown and
    // changes it.
    PrintRequest request{m_tiskarna.isEmpty() ? aktualniTiskarna() : m_tiskarna, 1, 1, pages};
    if (!NoAskPrinter && !printServices().askPrint(this, request, pages, true))
        return;
    ukazPraci(QStringLiteral("Tisk sestavy"), QStringLiteral("Probíhá tisk sestavy..."));
    // Copies are made by repeating the whole print call: 3 gives three calls, and 0 or less still
    // gives one.
    for (int copy = 0; copy < std::max(1, request.copies); ++copy) {
        printServices().print(document, request);
        repaint();
    }
}

void TQZ_F_Rep03::tiskFormulare(const ReportDocument &document)
{
    if (!tiskarnaNainstalovana())
        return;
    ukazPraci(QStringLiteral("Tisk formuláře"), QStringLiteral("Probíhá tisk formuláře..."));
    PrintRequest request = m_formular;
    // A form is printed whole, so any page range in the caller's request is overwritten in this
    // local copy.
    request.fromPage = 1;
    request.toPage = static_cast<int>(document.pages.size());
    for (int copy = 0; copy < std::max(1, m_formular.copies); ++copy) {
        printServices().print(document, request);
        repaint();
    }
}

void TQZ_F_Rep03::export_(const ReportDocument &document, bool pdf)
{
    const QString pripona = pdf ? QStringLiteral("pdf") : QStringLiteral("rtf");
    const QString file =
        printServices().askSaveFile(this, proposedExportFile(document.title, pripona), pdf ? FiltrPdf : FiltrRtf, pripona);
    // No file name means nothing is written and no success message appears.
    if (file.isEmpty())
        return;
    ukazPraci(QStringLiteral("Export sestavy"), QStringLiteral("Probíhá export sestavy..."));
    if (pdf)
        writeReportPdf(document, file);
    else
        writeReportRtf(document, file);
    // Reached only when the writer did not throw.
    ukazZpravu({QStringLiteral("Export sestavy"), QStringLiteral("Export sestavy byl úspěšně dokončen."),
                QMessageBox::Information});
}
