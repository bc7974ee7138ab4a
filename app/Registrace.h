#pragma once

// Registers the entry points of the frame and of every subsystem, lowest
// first, so that each command of the main menu finds its window.
void RegistrujSubsystemy();
