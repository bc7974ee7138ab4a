#pragma once

// Registers the entry points of the code-list catalogue, the generic
// code-list windows and the code-list lookup.
void RegistrujVstupyCiselniku();
