#pragma once

#include "core/SqlPodminka.h"

#include <QString>
#include <QStringList>
#include <vector>

// The sorts of the cubing-table list and the filter of each: the rows whose
// column begins with the typed text, compared as text (filter "1" on the
// species keeps 1, 10 to 19, 100 ...). The list and its export read the
// rows the same way.
enum class CubingTableSort { Drevina, DruhKulatiny, Kura };

// A sort as the menu "Třídění" offers it: its item and the label of its filter.
struct CubingSortText {
    CubingTableSort value;
    QString item;
    QString label;
};
// The three sorts in the menu's order.
const std::vector<CubingSortText> &cubingSortTexts();

// The condition of the sort's filter (no "where"), its pattern bound; empty
// when the text is empty. The bark filter compares in capitals.
SqlPodminka cubingTableFilter(CubingTableSort sort, const QString &text);

// The order columns of the sort, before the id.
QStringList cubingTableOrder(CubingTableSort sort);
