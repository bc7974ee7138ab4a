#pragma once

#include "frame/pickers/SeznamKVyberu.h"

#include <QString>
#include <optional>
#include <vector>

// The choice of what the print of an offer makes: the report or a document
// from one of the offer templates of the documents code list.

struct OfferTemplate {
    QString kod;
    QString obsah;
};

// The offer templates (P1 and P5 "X") in table order. Throws VelorError.
std::vector<OfferTemplate> offerTemplates();

// The kind of the print: "standard" without templates; the one template
// without a question when documents can be printed; otherwise the pick
// list "Vyberte druh dokumentu" with the templates and "standard". nullopt
// when the pick list is left without a choice.
std::optional<QString> chooseOfferKind(const std::vector<OfferTemplate> &sablony, bool dokumentyLzeTisknout,
                                       const UkazSeznam &ukaz);

// Whether a kind prints the report: its first eight characters, in lower
// case, are "standard".
bool isStandardKind(const QString &kod);
