#pragma once

#include "records/TRec_Cis25.h"

#include <optional>

// One row of the cubing tables as its detail reads, writes and deletes it,
// on the session connection. Throw VelorError on a database failure.

// The row of that id; none when it is gone.
std::optional<TRec_Cis25> readCubingRow(qint64 id);
// Inserts the row (its id then the new one) or updates the row of its id;
// an update of a row that is gone throws.
void saveCubingRow(TRec_Cis25 &row, bool insert);
void deleteCubingRow(qint64 id);
