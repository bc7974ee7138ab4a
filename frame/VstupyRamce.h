#pragma once

// Registers the window entry points that the application frame itself
// provides (connection settings, password change, about box).
void RegistrujVstupyRamce();
