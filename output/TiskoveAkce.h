#pragma once

// How a report leaves the program: preview, print, or print of a form (the
// printer and the copies are chosen before the report is written).
enum class TAkceSestava { AkceSestavaProhlizeni, AkceSestavaTisk, AkceSestavaTiskFormulare };

// How a document image is shown or printed.
enum class TAkceReport {
    AkceReportPrintNoAsk,  // print without the dialog on the given or the current printer
    AkceReportPrintAsk,    // print after the print dialog
    AkceReportShow,        // preview; printing from it shows the print dialog
    AkceReportShowPrintAsk // preview with the print dialog opened over it at once
};
