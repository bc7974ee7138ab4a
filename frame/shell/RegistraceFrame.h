#pragma once

// Registers the entry points that the frame provides itself: connection
// settings, password change, about box, help and the code-list lookup, the
// placement of the report preview kept per user, and what happens when the
// connection to the database server is lost.
void RegistrujFrame();
