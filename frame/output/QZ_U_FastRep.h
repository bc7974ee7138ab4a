#pragma once

#include "output/ReportData.h"
#include "output/ReportDocument.h"
#include "output/ReportLayout.h"
#include "output/TiskoveAkce.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

// The output of document images (invoices, delivery notes): a template of
// the print-template catalogue, filled by the caller, previewed or printed
// on the report renderer. Kept for the whole run; each call replaces the
// template and its pages.
class TQZ_F_FastRep
{
public:
    static TQZ_F_FastRep &instance();

    // Clears the template, its parameters and tables.
    void Vycisti();
    // Loads a template and moves its page content right and down by the
    // catalogue's corrections (mm). A faulty template throws VelorError.
    void NactiSablonu(const QByteArray &sablona, int levyOkraj = 0, int horniOkraj = 0);
    // The report's name: the title of the preview and of the print job.
    void NastavJmeno(const QString &jmeno) { m_jmeno = jmeno; }
    void NastavParametr(const QString &jmeno, const QString &hodnota) { m_data.parameters.insert(jmeno, hodnota); }
    void NastavTabulku(const QString &jmeno, ReportTable tabulka) { m_data.tables.insert(jmeno, std::move(tabulka)); }

    // Runs the loaded template: CountOfCopies 0 is one copy, an empty
    // PrinterName the current printer (the preview's print offers it
    // first). Errors go back to the caller.
    void VytvorReport(TAkceReport AkceReport, int CountOfCopies, const QString &PrinterName,
                      QWidget *parent = nullptr);

    TAkceReport akceReport() const { return AkceReport; }
    int countOfCopies() const { return CountOfCopies; }
    const QString &printerName() const { return PrinterName; }

    // How long the preview of AkceReportShowPrintAsk waits before the print dialog.
    static constexpr int ProdlevaTisku = 100;

private:
    TQZ_F_FastRep() = default;
    void TiskReport(const ReportDocument &document, QWidget *parent);

    std::optional<ReportLayout> m_sablona;
    ReportData m_data;
    QString m_jmeno;
    TAkceReport AkceReport = TAkceReport::AkceReportShow;
    int CountOfCopies = 1;
    QString PrinterName;
};
