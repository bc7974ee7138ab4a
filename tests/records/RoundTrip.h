#pragma once

#include "records/RowIO.h"

#include <QStringList>

// Helpers of the record tests: a full row of distinct values that every
// column keeps, and the fields' values as comparable texts.
namespace RoundTrip
{

// Sets every field but the identity to a value of its column's type.
void fill(const RowIO::Fields &fields, const QString &table);

// "column=value" for every field, skipping the named columns.
QStringList texts(const RowIO::Fields &fields, const QStringList &skipped = {});

} // namespace RoundTrip
