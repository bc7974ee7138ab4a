#pragma once

#include "records/TRec_PorezList.h"
#include "records/TRec_PorezPol.h"
#include "sawmill/logic/LogStockSelection.h"

#include <functional>
#include <vector>

// Where the log stock overview hands its selection: a new cutting sheet (its
// header and lines), the issue window (its rows) and the log sale (priced
// lines; empty while the sale is not registered). The real ones by default;
// tests replace them.
struct LogStockHandOvers {
    std::function<void(const TRec_PorezList &, std::vector<TRec_PorezPol>)> porezovyList;
    std::function<void(std::vector<TRec_PorezPol>)> vydejka;
    std::function<void(std::vector<LogSaleLine>)> faktura;

    static LogStockHandOvers skutecne();
};
