#pragma once

#include "sawmill/logic/LogSheet.h"

#include <functional>

// Saves a cutting sheet in one transaction on the session connection: the
// period from the sheet's date; a new sheet (novyList) draws its log
// document number and is refused when its sheet number exists already,
// a corrected one keeps both; the header inserted or updated; the lines
// written anew and taken out of the log stock. Fills the header's id,
// period and document number on success. Throws VelorError, with nothing
// written, on failure. krok runs after each line written.
void UlozPorezovyList(LogSheet &list, bool novyList, const std::function<void()> &krok = {});
