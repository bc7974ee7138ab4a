#pragma once

#include "frame/pickers/SeznamKVyberu.h"

// The pick list "Vyberte text" over the standard texts (number and title):
// the chosen text's number, 0 when the user left it without choosing. With
// no standard text at all nothing is shown and the result is 0.
int VyberStandardnihoTextu();
int VyberStandardnihoTextu(const UkazSeznam &ukaz);
