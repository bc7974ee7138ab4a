#pragma once

#include <functional>

// The questions that the checks of a stock line or header ask before they
// let it pass; the caller asks the user.
enum class LineCheckQuestion {
    NeznamyPartner,       // the partner is not in the list: keep it?
    ZaporneMnozstvi,      // the issue leaves a negative stock: go on?
    OpakovanyPrijem,      // the receipt repeats an item and account: go on?
    OpakovanyVydej,       // the issue repeats an item: go on?
};

// The answer to a question: true when the user goes on.
using LineCheckAnswer = std::function<bool(LineCheckQuestion)>;
