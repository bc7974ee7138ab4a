#pragma once

// The connection to the database server was lost: the session ends (its
// open transaction went with the server), the user is told so once and
// chooses to log in again through the log-in window or to end the program.
// The windows that stay open work on the new session's connections.
void ObnovaZtracenehoSpojeni();
