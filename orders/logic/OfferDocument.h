#pragma once

#include "core/Texty.h"
#include "orders/logic/OfferSource.h"

#include <QString>
#include <functional>

// The offer as a document from a template of the documents code list: the
// copy named by MASKA_SOUB_NAB in the run's private temporary folder,
// filled (here), printed on the chosen printer and removed (by the window).

// The file name: the mask ("NABIDKA_#ZAKAZKA#" when empty) with "#ZAKAZKA#"
// and "#NAZEV#" replaced, made a plain file name by NazevSouboruBezZnaku,
// with the template's extension.
QString offerDocumentFileName(const QString &maska, int zakazka, const QString &nazev,
                              const QString &sablona);
// The same with the mask of the basic parameter MASKA_SOUB_NAB.
QString offerDocumentFileName(const OfferSource &zdroj, const QString &sablona);

// The own firm's placeholders (supplierPlaceholders), then the partner's
// ICO, DRC, NAZEV1, NAZEV2, ULICE, PSC and MESTO, as the order documents
// fill them. Reads the basic parameters; throws VelorError.
TPoleSoubNahrady firmAndPartnerPlaceholders(const TCiselnik07 &banka, const OfferCustomer &partner);

// The 29 placeholders of the document ("#NAME#") with their values, in the
// order they are filled. Reads the basic parameters; throws VelorError.
TPoleSoubNahrady offerDocumentPlaceholders(const OfferSource &zdroj);

// The number of progress steps of the fill below.
int offerDocumentSteps(const OfferSource &zdroj);

// Fills the open document: "#ZAKAZKA#" and the placeholders in the body
// and page headers, the row of "#KOD#" once per printed line, the row of
// "#ZAKLAD#" once per rate row; krok (when given) once per placeholder,
// item row and recap row. Throws VelorError.
void fillOfferDocument(const OfferSource &zdroj, const TPoleSoubNahrady &hodnoty,
                       const std::function<void()> &krok = {});
