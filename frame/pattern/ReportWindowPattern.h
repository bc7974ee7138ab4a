#pragma once

#include "output/ReportData.h"

#include <QHash>
#include <QString>

class QWidget;

// What the report windows share when they hand their rows to the output.

// The firm line: "VELOR", fourteen blanks, "IČO ", the IČO, thirteen blanks
// and the firm's name (basic parameters ICO and NAZEV1).
QString Zahlsest(const QString &ico, const QString &nazev1);

// What a report does when its rows came out empty.
enum class BezDat {
    BezVystupu,    // no output, no message
    Upozorneni,    // the box "Nenašla se žádná data k zadaným podmínkám", no output
    PrazdnaSestava // the report is shown with no lines
};

// Whether the output step runs for that many rows; shows the box where the
// report asks for it.
bool MaBytVystup(qsizetype pocetRadku, BezDat chovani);

// The output of a report window: its report name, the common parameters,
// its own parameters and its tables.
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

// Runs the report into the preview. A report name without a layout gives
// no output and no message; an error shows the box of "ERR4633".
void ZobrazSestavu(const VystupSestavy &vystup, QWidget *parent = nullptr);
