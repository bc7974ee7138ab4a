#pragma once

// The log-in of the start. With no connection settings the first start
// offers a new embedded database (whose administrator, just typed in, is
// logged in at once) or the connection settings of an existing one. Then
// the remembered or the system's log-in is tried silently, and a failed one
// falls back to typed log-ins; else the log-in window. False when the user
// is not logged in and the program ends.
bool PrihlaseniPriStartu();
