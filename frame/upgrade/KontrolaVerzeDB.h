#pragma once

#include "frame/upgrade/SkriptVerzi.h"

// The check of the database structure's version, once per run after the
// main window shows: warns when the database is older or newer than the
// program, and offers an administrator the upgrade through TQZ_F_DB01.
// Returns true when an upgrade was attempted: the program must then end
// (the caller restores the main window's settings first and terminates).
bool KontrolaVerzeDB();
bool KontrolaVerzeDB(const SkriptVerzi &skript, qint64 pozadovanaVerze);
