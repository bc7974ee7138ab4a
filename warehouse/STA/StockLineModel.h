#pragma once

#include "frame/pattern/ColumnTableModel.h"
#include "records/TSkladPrijem.h"

// The line grid of a stock document window over its memory table of lines:
// Označení, Název, Účet zásob, Množství, MJ, Cena / TJ and Cena celkem,
// amounts as "### ### ##0.00" and quantities as "### ### ##0.000"; with
// sloupecDruhu also the kind of the line, DruhPol.
class StockLineModel : public ColumnTableModel<TSkladPrijemRadek>
{
public:
    StockLineModel(const TSkladPrijemData &radky, QObject *parent, bool sloupecDruhu = false);
};
