#pragma once

#include "core/Texty.h"
#include "records/TCiselnik07.h"

#include <QHash>
#include <QString>

// What the documents made from templates share: the form of a placeholder,
// the own firm with its bank, and the bank's account text.

// A placeholder as templates write it: "#" + name + "#".
QString documentPlaceholder(const QString &nazev);

// The row of the banks code list with that code; the defaults when none.
// Throws VelorError.
TCiselnik07 bankOfCode(const QString &kod);

// PRED + "-" + UCET, or UCET alone when PRED is empty.
QString bankAccountText(const TCiselnik07 &banka);

// The own firm's placeholders in the order the documents fill them:
// DOD_NAZEV1 … DOD_WWW from the basic parameters, DOD_B_NAZEV … DOD_B_SIDLO
// from the bank, DOD_ICO, DOD_DRC, DOD_REJSTRIK. Throws VelorError.
TPoleSoubNahrady supplierPlaceholders(const TCiselnik07 &banka);

// The own firm with its bank as the reports take them: DOD_ICO, DOD_drc,
// DOD_nazev1, DOD_nazev2, DOD_ulice, DOD_psc, DOD_mesto, DOD_telefon,
// DOD_mobil and DOD_email from the basic parameters, DOD_nazban (OBSAH),
// DOD_ucban (the account text) and DOD_kodban (BANKA) from the bank.
// Throws VelorError.
QHash<QString, QString> supplierReportParameters(const TCiselnik07 &banka);
