#pragma once

#include "output/ReportRows.h"
#include "reports/logic/InvoiceReportQuery.h"

#include <QDate>
#include <QSqlDatabase>

// The rows of "Saldo faktur": the invoices of one month (within an issue-date
// range) or of a whole year, with what was paid and the overpayment, those
// past their due date and not fully paid flagged "po splatnosti".

inline const QString InvoiceBalanceReport = QStringLiteral("R_Ses06");
inline const QString InvoiceBalanceTable = QStringLiteral("MD_Fakt");

// "nároky": overpaid, "pohledávky": owed, or all.
enum class InvoiceBalanceSide { Vse, Naroky, Pohledavky };

struct InvoiceBalanceCriteria {
    QString rok;   // as typed
    QString mesic; // as typed; empty for the whole year, when the dates do not apply
    QDate datumOd;
    QDate datumDo;
    QString pohyb; // empty for every movement
    InvoiceBalanceSide strana = InvoiceBalanceSide::Vse;
    InvoiceKind druh = InvoiceKind::Vse;
};

// The year and month as one period text ("202603"), each padded with zeros.
QString invoiceBalancePeriod(const QString &rok, const QString &mesic);

// The report as of the day dnes. Throws VelorError.
VystupSestavy invoiceBalance(const QSqlDatabase &db, const InvoiceBalanceCriteria &kriteria, QDate dnes);
