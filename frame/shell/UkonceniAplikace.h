#pragma once

#include "frame/entry/VstupyFrame.h"

#include <vector>

// The shutdown: saves the settings of the main window and of every window of
// the fixed list that has been created (a created window registers its entry
// VstupyFrame::ZapisNastaveni), with the progress window showing.
void UkonceniAplikace();
// The windows whose settings the shutdown saves, one group per step of the bar.
const std::vector<std::vector<const Vstup<void()> *>> &OknaUkonceni();
