#pragma once

// Registers the choices of this folder that lower layers open through
// entry points (the main menu's change of the warehouse).
void RegistrujDialogy();
