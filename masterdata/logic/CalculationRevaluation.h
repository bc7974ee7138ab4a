#pragma once

#include <QSqlDatabase>
#include <functional>

// The revaluation of the own price list by the calculation price list: every
// stock item of the own price list (SKUPINA "V", DRUH "S") whose calculation
// has a production price other than 0 takes it as its production price, and
// the calculation's sale price as its sale price when that is not 0. Items
// without a calculation, or whose calculation has no production price, keep
// their prices.

// What a run reports while it goes: the number of items before the first
// step, then one step per item read.
struct RevaluationProgress {
    std::function<void(int items)> start;
    std::function<void()> step;
};

// Runs the revaluation in one transaction on db; the items it changes are
// locked for it, and one that a window elsewhere holds fails the run. Returns
// the number of own stock items found (0: nothing was done). Throws
// VelorError on any failure, with every item left as it was.
int revalueFromCalculations(const QSqlDatabase &db, const RevaluationProgress &progress = {});
