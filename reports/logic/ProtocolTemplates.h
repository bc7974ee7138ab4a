#pragma once

#include "orders/logic/DocumentTemplates.h"

#include <QString>
#include <vector>

// The templates a protocol prints into: the rows of the documents code
// list with P1 and P8 "X" whose protocol type is empty or the protocol's
// own, in table order. Throws VelorError.
std::vector<OfferTemplate> protocolTemplates(const QString &typProtokolu);
