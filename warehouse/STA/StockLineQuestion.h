#pragma once

#include "warehouse/logic/LineCheckQuestion.h"

// Asks the question of a line check in its box (Yes or No; No by default,
// except for a repeated receipt line): true when the user goes on.
bool PokracovatPoOtazce(LineCheckQuestion otazka);
