#pragma once

// Registers the entry points that the frame provides itself: connection
// settings, password change, about box, help and the code-list lookup, and
// the placement of the report preview kept per user.
void RegistrujFrame();
