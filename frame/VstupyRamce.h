#pragma once

// Registers the window entry points that the application frame itself
// provides (connection settings, password change, about box, help,
// the print-template catalogue).
void RegistrujVstupyRamce();
