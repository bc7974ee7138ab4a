#pragma once

#include "sawmill/logic/LogSaleDocument.h"
#include "sawmill/logic/SawnSaleBooking.h"

#include <functional>
#include <vector>

// The print image of a log sale: a POL line per row (the log columns packed
// into the name of a log line; a service line with its quantity), then the
// header's texts as for a sawn-timber sale.
std::vector<TDataFaktPolozky> TiskoveRadkyProdejeKulatiny(const LogSaleDocument &doklad);

// Books the log sale in one transaction on the session connection: a new
// delivery-note number, one log-movement document with a movement per log
// row taken out of the log stock (when the log stock is kept), the
// delivery-note row of kind "M", the header, the print image and the raised
// invoice counter. Nothing happens without rows. On success the document is
// booked: its state, delivery-note number and movement document are set.
// krok runs once per row. Throws VelorError, leaving nothing written.
SawnBookingResult ZauctujProdejKulatiny(LogSaleDocument &doklad, double DphZakl,
                                        const std::function<void()> &krok = {});
