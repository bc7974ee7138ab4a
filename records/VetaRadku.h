#pragma once

#include "records/RowIO.h"

#include <QSqlRecord>
#include <QStringList>

// The walk behind the readers and writers of the row records: the row's
// columns, in the row's order, matched with the record's fields by
// lower-cased name. Columns the record does not know are passed over and
// fields whose column the row lacks are left as they are, so rows of tables
// of older database versions pass without error.
namespace VetaRadku
{

// Sets every field whose column the row has, with the field's type. The
// fields named in jakoPenize (floating fields) are read as money amounts,
// four decimals. False when a value cannot be taken: the fields set before
// it keep their values.
bool nacti(const QSqlRecord &radek, const RowIO::Fields &pole, const QStringList &jakoPenize = {});

// Sets every column of the edit buffer whose field the record has, except
// the identity column id, to the field's value (fields of jakoPenize as
// money amounts, four decimals). False on failure, with the columns set
// before it kept.
bool zapis(QSqlRecord &radek, const RowIO::Fields &pole, const QStringList &jakoPenize = {});

} // namespace VetaRadku
