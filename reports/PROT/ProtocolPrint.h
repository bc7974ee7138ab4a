#pragma once

#include "records/TRec_ProtokTiskDok.h"

#include <QString>

// The print of a protocol into the template kod of the documents code list
// on the printer of that name: the copy filled behind "Probíhá tisk ..."
// (88 steps), printed and removed. A protocol without a print date prints
// today's, which is stored only once the print succeeded. A failure shows
// "Chyba tisku" (a template that cannot be copied its own error); false then.
bool TiskProtokolu(const TRec_ProtokTiskDok &veta, const QString &kod, const QString &tiskarna);
