#pragma once

#include "frame/pickers/SeznamKVyberu.h"
#include "orders/logic/DocumentTemplates.h"

#include <QString>
#include <optional>
#include <vector>

// The choice of what the print of an order document makes: the report or a
// document from one of its templates in the documents code list.

// The kind of the print: "standard" without templates; the one template
// without a question when documents can be printed; otherwise the pick
// list "Vyberte druh dokumentu" (its layout saved under the window's form
// code) with the templates and "standard". nullopt when the pick list is
// left without a choice.
std::optional<QString> chooseOfferKind(const std::vector<OfferTemplate> &sablony, bool dokumentyLzeTisknout,
                                       const QString &jmenoFormu, const UkazSeznam &ukaz);

// The item list always asks: "standard" (without prices), "standard+" (with
// prices), then the item-list templates. nullopt without a choice.
std::optional<QString> chooseItemListKind(const std::vector<OfferTemplate> &sablony, const UkazSeznam &ukaz);
