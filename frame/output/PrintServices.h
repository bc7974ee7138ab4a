#pragma once

#include "output/ReportDocument.h"

#include <QString>
#include <QStringList>

class QWidget;

// One print job: a printer, pages from and to (1-based, inclusive) and the
// copies chosen (each copy is a job of its own).
struct PrintRequest {
    QString printer;
    int copies = 1;
    int fromPage = 1;
    int toPage = 1;
};

// The printers and the print and save dialogs of the system, behind one
// interface so that a test can replace them.
class PrintServices
{
public:
    virtual ~PrintServices() = default;
    virtual QStringList printerNames() const = 0;
    virtual QString defaultPrinter() const = 0;
    // The print dialog, preset from request; pageCount bounds the range,
    // which the user may choose only with allowRange. False when cancelled.
    virtual bool askPrint(QWidget *parent, PrintRequest &request, int pageCount, bool allowRange) = 0;
    // The printer set-up: the system's printer dialog preset to current; the
    // printer chosen, or empty when cancelled.
    virtual QString askPrinter(QWidget *parent, const QString &current) = 0;
    // Prints pages fromPage..toPage once on request.printer.
    virtual void print(const ReportDocument &document, const PrintRequest &request) = 0;
    // The save dialog in a folder, or on a file proposed in its folder, with
    // a filter "Name (*.x)|*.x|..." and the suffix given to a name typed
    // without one; an existing file is taken without a question. Empty when
    // cancelled.
    virtual QString askSaveFile(QWidget *parent, const QString &folder, const QString &filter,
                                const QString &suffix) = 0;
};

PrintServices &printServices();
// Replaces the services (tests); null restores the system's.
void setPrintServices(PrintServices *services);

// The program's current printer, on which reports and documents print
// unless a print dialog chooses another: the one chosen in the printer
// set-up of the run, else the system's default.
QString aktualniTiskarna();
void nastavAktualniTiskarnu(const QString &tiskarna);
// "Nastavení tiskárny": the printer chosen in the system's printer dialog
// becomes the current printer; cancelling keeps the one there was.
void NastaveniTiskarny(QWidget *parent);
