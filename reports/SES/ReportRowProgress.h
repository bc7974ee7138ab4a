#pragma once

#include "orders/logic/RowProgress.h"

// The progress window of a report run for a rows function that counts its
// rows: restarted with the report's text and the row count, one step per
// row. The run (ReportRun) closes it.
RowProgress reportRowProgress();
