#pragma once

#include "output/ReportRows.h"
#include "reports/logic/InvoiceReportQuery.h"

#include <QDate>
#include <QSqlDatabase>

// The rows of "Soupis faktur": the documents of a range of periods, cancelled
// ones left out, narrowed by one of three criteria and by the kind.

// Report names follow "R_Ses<number>", the memory table "MD_<name>" as the
// report window declares it; every report issue keeps this naming.
inline const QString InvoiceListReport = QStringLiteral("R_Ses01");
inline const QString InvoiceListTable = QStringLiteral("MD_Fakt");

enum class InvoiceListMode { Datum, Doklad, Ico };
enum class InvoiceListOrder { CisloFaktury, Prijemce };

struct InvoiceListCriteria {
    QString obdobiOd;  // as typed
    QString obdobiDo;  // as typed; empty or 0 means the "od" period
    InvoiceListMode rezim = InvoiceListMode::Datum;
    QDate datumOd;
    QDate datumDo;
    QString dokladOd; // as typed, for the description
    QString dokladDo;
    qint64 ico = 0;
    InvoiceKind druh = InvoiceKind::Vse;
    InvoiceListOrder poradi = InvoiceListOrder::CisloFaktury;
};

// The "do" period is checked only when given: a valid period not before "od".
QString invoiceListPeriodToError(const QString &obdobiOd, const QString &obdobiDo);

// The report with the firm line, title and description; it has a table
// (possibly empty) in every case. Throws VelorError.
VystupSestavy invoiceList(const QSqlDatabase &db, const InvoiceListCriteria &kriteria);
