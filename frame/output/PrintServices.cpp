/*
 * Puts Qt's printer and file dialogs and QPrinter behind one replaceable interface, and remembers
 * the printer chosen during the run. Callers go through printServices(), which looks for a
 * replacement at each call and otherwise gives the one system object. For a job with a dialog,
 * askPrint writes the user's choice back into the request and print then paints that range once.
 * The chosen printer starts empty, and empty stands for the system's default.
 */
#include "frame/output/PrintServices.h"

#include "core/VelorError.h"
#include "output/ReportPainter.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

// "Name (*.x)|*.x|Other (*.*)|*.*" as Qt writes filters.
QString qtFilter(const QString &filter)
{
    // Labels and patterns alternate, so the even parts are the labels: "A (*.a)|*.a|B (*.b)|*.b"
    // becomes "A (*.a);;B (*.b)". The patterns can be dropped because Qt takes them from the
    // parentheses.
    const QStringList parts = filter.split(u'|');
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        names.append(parts.at(i));
    return names.join(QStringLiteral(";;"));
}

class SystemPrintServices : public PrintServices
{
public:
    QStringList printerNames() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultPrinter() const override { return QPrinterInfo::defaultPrinterName(); }

    bool askPrint(QWidget *parent, PrintRequest &request, int pageCount, bool allowRange) override
    {
        QPrinter printer(QPrinter::HighResolution);
        if (!request.printer.isEmpty())
            printer.setPrinterName(request.printer);
        printer.setCopyCount(request.copies);
        printer.setFromTo(request.fromPage, request.toPage);
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, pageCount);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, allowRange);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        // Cancelling leaves request untouched, since it is written only below.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        request.printer = printer.printerName();
        request.copies = std::max(1, printer.copyCount());
        // Page numbers count only when the user picked a range; otherwise the whole document is
        // requested, whatever range came in.
        if (allowRange && printer.printRange() == QPrinter::PageRange) {
            request.fromPage = printer.fromPage();
            request.toPage = printer.toPage();
        } else {
            request.fromPage = 1;
            request.toPage = pageCount;
        }
        return true;
    }

    QString askPrinter(QWidget *parent, const QString &current) override
    {
        QPrinter printer;
        if (!current.isEmpty())
            printer.setPrinterName(current);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Nastavení tiskárny"));
        // A native dialog has no button box among its children, and the loop below then changes
        // nothing.
        dialog.setOptions({});
        // The dialog chooses the printer only: it confirms, it does not print.
        for (QDialogButtonBox *tlacitka : dialog.findChildren<QDialogButtonBox *>()) {
            if (QPushButton *ok = tlacitka->button(QDialogButtonBox::Ok))
                ok->setText(QStringLiteral("OK"));
        }
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return printer.printerName();
    }

    void print(const ReportDocument &document, const PrintRequest &request) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(request.printer);
        printer.setFullPage(true);
        printer.setPageLayout(reportPageLayout(document));
        printer.setDocName(document.title);
        // request.copies plays no part here: the caller repeats the call for each copy, as
        // TiskReport does.
        printer.setCopyCount(1);
        QPainter painter;
        if (!painter.begin(&printer))
            throw VelorError(QStringLiteral("Tisk na tiskárnu %1 se nepodařilo zahájit.").arg(request.printer));
        // The range is held within the document: with 3 pages, a request for 0 to 9 prints pages 1
        // to 3.
        const int last = std::min(request.toPage, static_cast<int>(document.pages.size()));
        for (int page = std::max(1, request.fromPage); page <= last; ++page) {
            // begin() has already opened the first page, so newPage comes only before the later
            // ones; otherwise a blank page would lead the job.
            if (page > std::max(1, request.fromPage))
                printer.newPage();
            paintReportPage(painter, document.pages.at(page - 1));
        }
        if (!painter.end())
            throw VelorError(QStringLiteral("Tisk na tiskárnu %1 se nepodařil.").arg(request.printer));
    }

    QString askSaveFile(QWidget *parent, const QString &folder, const QString &filter, const QString &suffix) override
    {
        QFileDialog dialog(parent, QString(), folder, qtFilter(filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(suffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
};

// Only the address is kept, so a replacement must outlive its use here.
PrintServices *&replacement()
{
    static PrintServices *services = nullptr;
    return services;
}

QString &chosenPrinter()
{
    static QString printer;
    return printer;
}

} // namespace

PrintServices &printServices()
{
    static SystemPrintServices system;
    PrintServices *services = replacement();
    return services != nullptr ? *services : system;
}

void setPrintServices(PrintServices *services) { replacement() = services; }

// Until a printer is chosen the default is asked for anew at each call; setting an empty name
// returns to that state.
QString aktualniTiskarna()
{
    return chosenPrinter().isEmpty() ? printServices().defaultPrinter() : chosenPrinter();
}

void nastavAktualniTiskarnu(const QString &tiskarna)
{
    chosenPrinter() = tiskarna;
}

void NastaveniTiskarny(QWidget *parent)
{
    // Storing the empty answer of a cancelled dialog would discard an earlier choice.
    const QString tiskarna = printServices().askPrinter(parent, aktualniTiskarna());
    if (!tiskarna.isEmpty())
        nastavAktualniTiskarnu(tiskarna);
}
