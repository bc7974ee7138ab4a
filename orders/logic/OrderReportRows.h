#pragma once

#include "orders/logic/ItemListRows.h"
#include "orders/logic/OfferSource.h"
#include "orders/logic/PurchaseOrderSource.h"
#include "output/ReportData.h"

#include <QHash>
#include <QString>

// The parameters and tables that the reports of the order documents are
// filled with; the report windows add the report's name and title.

// The own firm with its bank (DOD_ICO, DOD_drc … DOD_email, DOD_nazban,
// DOD_ucban, DOD_kodban) and the partner (P_ICO, P_DRC, P_nazev1 …
// P_mesto) as the reports of the order documents read them. Reads the
// basic parameters; throws VelorError.
void insertFirmAndPartnerParameters(QHash<QString, QString> &parametry, const TCiselnik07 &banka,
                                    const OfferCustomer &partner);

// The offer: the own firm with its bank, the customer, the totals, the
// printed lines (DS_Radky) and the rate rows of the recap (DS_Rekap).
// Throws VelorError.
ReportData offerReportData(const OfferSource &zdroj);

// The purchase order: the own firm with its bank, the supplier and the
// lines (DS_ZAK06). Throws VelorError.
ReportData purchaseOrderReportData(const PurchaseOrderSource &zdroj);

// The item list: the order, the sum of the products and the products and
// components (DS_Zak07).
ReportData itemListReportData(int zakazka, const QString &nazev, const ItemListPrint &tisk);
