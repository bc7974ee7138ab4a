#pragma once

#include "services/stock/StockIssuePosting.h"

#include <functional>

// Posts an issue document inside the caller's open transaction: the
// document number drawn with its series locked, then every line
// (postStockIssue), krok called once per line. Returns the number; throws
// VelorError, and the caller then rolls back.
int ZapisVydeje(const TSkladPrijemData &radky, HlavickaVydeje hlavicka, const std::function<void()> &krok);
