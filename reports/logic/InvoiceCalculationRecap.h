#pragma once

#include "output/ReportRows.h"

#include <QSqlDatabase>

// The rows of "Rekapitulace faktur podle kalkulačních položek": the sales of
// a period by calculation code of the price list with the VAT of each code's
// rate, the sales no code covers, and beside them the invoices' bases and VAT
// by the three rates; the differences of the two views as parameters.

inline const QString InvoiceCalculationRecapReport = QStringLiteral("R_Ses08");
inline const QString InvoiceCalculationRecapItems = QStringLiteral("MemoryDataKALK");
inline const QString InvoiceCalculationRecapVat = QStringLiteral("MemoryDataDPH");

// The report of the period (always with rows). Throws VelorError.
VystupSestavy invoiceCalculationRecap(const QSqlDatabase &db, qint64 obdobi);
