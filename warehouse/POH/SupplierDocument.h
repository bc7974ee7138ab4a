#pragma once

#include "frame/pickers/PrijmovyDoklad.h"

// The supplier's document of a movement: the PDF named by its D_DOKLAD in
// the folder of received invoices (slozka). Only a file whose real path
// lies inside that folder is offered; a name with a path in it, or one that
// leads out of the folder, is reported as a missing file.
PrijmovyDokladRadku supplierDocument(const QString &dDoklad, const QString &slozka);
