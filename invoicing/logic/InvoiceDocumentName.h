#pragma once

#include <QString>

// The name an invoice document's file takes from a mask (MASKA_SOUB_FA):
// "#FAKTURA#", "#RRRR#", "#RR#" and "#ZKRATKA#" replaced by the invoice
// number, the period's year in four and two digits and the partner's short
// name, made a file name by NazevSouboruBezZnaku, without an extension.
QString invoiceDocumentName(const QString &maska, int cisfa, int obdobi, const QString &zkratka);
