#pragma once

#include "frame/pattern/ReportWindowPattern.h"
#include "orders/logic/OfferSource.h"

// The own firm with its bank (DOD_ICO, DOD_drc … DOD_email, DOD_nazban,
// DOD_ucban, DOD_kodban) and the partner (P_ICO, P_DRC, P_nazev1 …
// P_mesto) as the reports of the order documents read them. Reads the
// basic parameters; throws VelorError.
void insertFirmAndPartnerParameters(QHash<QString, QString> &parametry, const TCiselnik07 &banka,
                                    const OfferCustomer &partner);

// The report "R_ZAK05" of an offer: the own firm with its bank, the
// customer, the totals, the printed lines (DS_Radky) and the rate rows of
// the recap (DS_Rekap). Reads the basic parameters; throws VelorError.
VystupSestavy offerReport(const OfferSource &zdroj);
