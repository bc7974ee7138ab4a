#pragma once

#include "db/RowLock.h"

#include <QList>

// The connection to the database server was lost: the session ends (its
// open transaction went with the server), the user is told so once and
// chooses to log in again through the log-in window or to end the program.
// The windows that stay open work on the new session's connections.
void ObnovaZtracenehoSpojeni();

// After the new log-in: the row locks of the windows (taken before the old
// session ended) went with the old session and each is taken again; a
// window in change mode whose row another user got meanwhile, or changed,
// leaves change mode without saving and the standard message says so once.
void ObnovZamkyOken(const QList<RowLockKey> &zamky);
