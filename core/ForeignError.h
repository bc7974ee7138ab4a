#pragma once

#include "core/VelorError.h"

#include <exception>

// The error of an exception that is not ours, in the system's words, so that
// a window shows it as any other: a failed allocation (a file too large for
// the memory left) or the failure of a library.
VelorError velorErrorOf(const std::exception &chyba);
