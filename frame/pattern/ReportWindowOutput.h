#pragma once

#include "output/ReportRows.h"

#include <QString>

class QWidget;

// The output part of the report-window pattern (ReportWindow): what becomes
// of the rows a report computed. A window that only previews a document,
// with no criteria form and no run of its own, uses this part alone.

// What a report does when its rows came out empty.
enum class BezDat {
    BezVystupu,    // no output, no message
    Upozorneni,    // the box "Nenašla se žádná data k zadaným podmínkám", no output
    PrazdnaSestava // the report is shown with no lines
};

// Whether the output step runs for that many rows; shows the box where the
// report asks for it.
bool MaBytVystup(qsizetype pocetRadku, BezDat chovani);

// Where a report goes: the preview, the printer (PrintWithoutDialog: the
// current printer, no print dialog), a PDF or a workbook file.
enum class ReportOutput { Preview, Print, PrintWithoutDialog, Pdf, Xlsx };

// Runs the report into the preview. A report name without a layout gives
// no output and no message; an error shows the box of "ERR4633".
void ZobrazSestavu(const VystupSestavy &vystup, QWidget *parent = nullptr);

// Runs the report to the output chosen; soubor is the file of a PDF or a
// workbook. The preview and the printer go as ZobrazSestavu does; a file
// that cannot be written shows the box of "ERR4633".
void VydejSestavu(const VystupSestavy &vystup, ReportOutput vystupDo, const QString &soubor,
                  QWidget *parent = nullptr);
