#pragma once

#include "core/SqlPodminka.h"

#include <QString>

// The condition of a list text such as "3,5-9" on a field (a column name of
// the code): " and (kod = ? or (kod >= ? and kod <= ?))", or empty when the
// list gives no item. Type "N" binds the values as numbers (cleaned as typed
// numbers, an empty one as 0; a decimal one stands as "cast(? as numeric)"),
// any other type as texts. Throws VelorError
// for a field that is no plain column name and for a number that is none.
SqlPodminka PodminkaZVyctu(const QString &field, const QString &type, const QString &list);

// The condition of a range "od - do" on a field: empty when both bounds are
// empty, else the prefix and "field = ?" when the upper bound is empty or
// equal to the lower one, or "(field >= ? and field <= ?)". Values are bound
// as in PodminkaZVyctu (an empty lower bound of type "N" is 0). Throws
// VelorError as PodminkaZVyctu does.
SqlPodminka PodminkaIntervalu(const QString &prefix, const QString &field, const QString &low, const QString &type,
                              const QString &high);
