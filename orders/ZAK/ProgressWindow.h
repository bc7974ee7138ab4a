#pragma once

#include "orders/logic/RowProgress.h"

// The progress window as the report of a walk over rows of the order logic.
RowProgress progressWindow();
