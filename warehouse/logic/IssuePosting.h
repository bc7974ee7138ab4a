#pragma once

#include "services/stock/StockIssuePosting.h"

#include <functional>

// Posts an issue document inside the caller's open transaction: the
// document number drawn with its series locked, then every line
// (postStockIssue), krok called once per line. Gives the number (known after
// the commit); throws VelorError, and the caller then rolls back.
CislovaneRadky ZapisVydeje(const TSkladPrijemData &radky, HlavickaVydeje hlavicka,
                           const std::function<void()> &krok);
