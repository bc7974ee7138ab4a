#pragma once

#include "db/FileOwnerLock.h"

#include <QString>
#include <memory>

// The embedded database file as a session finds it before opening it. Every
// failure throws VelorError in the system's words, naming the file or
// folder, so that a file that cannot be written is told at log-in rather
// than at the first save.
namespace EmbeddedFile
{

// The folder must take new files (SQLite writes its journal and shared-memory
// files beside the database), and an existing file, journal (-wal) and
// shared-memory file (-shm) must be readable and writable.
void requireUsable(const QString &file);

// The one-owner lock of the file, an exclusive lock of the system on the
// file itself, so that the same file reached through a link, a bind mount or
// another path is refused as well. A file that cannot be opened for the
// lock is told as such, not as a database in use.
std::unique_ptr<FileOwnerLock> lockOwner(const QString &file);

// A quick integrity check of an existing file: a damaged one is refused
// with a message that points to the backups, before anything reads or
// writes it. Indexes of names in another collator's order are rebuilt.
void requireIntact(const QString &file);

} // namespace EmbeddedFile
