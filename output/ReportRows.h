#pragma once

#include "output/ReportData.h"

#include <QHash>
#include <QString>

// What a report's rows function hands to the output: its report name, the
// common parameters, its own parameters and its tables.
struct VystupSestavy {
    QString JmSest;
    QString Zahlsest;
    bool takeJakoFirma = false; // a few reports read the firm line as "Firma" too
    QString NazSest;
    QString PopisSest; // where the criteria do not fit the title
    QString mena;      // where the report shows money in the current currency
    QHash<QString, QString> parametry;
    QHash<QString, ReportTable> tabulky;
};

// The firm line: "VELOR", fourteen blanks, "IČO ", the IČO, thirteen blanks
// and the firm's name (basic parameters ICO and NAZEV1).
QString Zahlsest(const QString &ico, const QString &nazev1);

// The parameters and tables the layout is filled with.
ReportData reportData(const VystupSestavy &vystup);
// The report named jmeno with the title nazev over the parameters and tables
// a rows function computed together.
VystupSestavy reportOfData(const QString &jmeno, const QString &nazev, ReportData data);

// Writes the report's tables into a workbook: a sheet a table, named as the
// table, its column names in the first row and its rows below (numbers and
// amounts as numbers, dates as dates). Throws VelorError.
void writeReportXlsx(const VystupSestavy &vystup, const QString &path);
