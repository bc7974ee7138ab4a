#pragma once

#include "frame/pattern/ColumnTableModel.h"
#include "records/TRec_PorezPol.h"

#include <vector>

// The line grid of a sheet of logs (handling and cutting sheets): kind,
// species, quality, diameter, length, pieces, volume and three spare columns
// the grid settings keep.
std::vector<ColumnTableModel<TRec_PorezPol>::Sloupec> SloupceListuKulatiny();
