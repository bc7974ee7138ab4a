#pragma once

#include "output/XlsxTableWriter.h"
#include "reports/logic/ExcelExportConditions.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

// One export of "Export do Excelu": a select over a table and its joins,
// written as one sheet of a workbook.

// A column of the sheet and the select expression that fills it.
struct ExcelExportColumn {
    QString title;
    int width = 64; // pixels
    XlsxColumnKind kind = XlsxColumnKind::Text;
    QString source;
};

struct ExcelExport {
    QString nazev;    // in the window's list
    QString list;     // the sheet's name
    QString predpona; // of the proposed file name
    QString from;     // the tables and joins after "from"
    QString podminka; // a condition the rows always meet; may be empty
    QString centreColumn;
    QString periodColumn; // empty: the export ignores the periods
    QString order;        // after "order by"
    QList<ExcelExportColumn> columns;
};

// The six exports in the order of the window's list: invoices with their
// lines, cutting sheets with their items, the sawn-timber stock and its
// movements, the stock of other goods and its movements.
const QList<ExcelExport> &excelExports();

// The name of the file proposed for an export made on a day, without its
// ".xlsx": the prefix and the day as d.M.yyyy.
QString excelExportName(const QString &predpona, const QDate &den);

enum class ExcelExportResult { BezRadku, Zruseno, Zapsano };

// Runs one export over the criteria. Without a row nothing is asked and
// nothing written. Otherwise soubor() names the file (empty: the export is
// skipped) and the rows go into it, one row of the query a row of the sheet
// from row 4, the titles in row 2. Throws VelorError.
ExcelExportResult runExcelExport(const QSqlDatabase &db, const ExcelExport &vyvoz, const ExcelExportCriteria &kriteria,
                                 const std::function<QString()> &soubor);
