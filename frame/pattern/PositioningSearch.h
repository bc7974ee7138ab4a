#pragma once

#include "core/SqlPodminka.h"

#include <QString>

// The positioning search of a list for its key's Najdi: the list's own
// condition, the step "column >= value" and the order. The value is bound:
// the text as typed for a text column, otherwise the whole number its digits
// make (blanks dropped; 0 when it is no number).
struct PositioningSearch {
    SqlPodminka podminka;
    SqlPodminka hledani;
    QString poradi;
};

// list: the list's condition without "where"; order: the order columns.
PositioningSearch positioningSearch(const SqlPodminka &list, const QString &column, const QString &text,
                                    bool textColumn, const QString &order);
