#pragma once

#include <QLockFile>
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

// The one-owner lock of the file, taken on its canonical path, so that the
// same file reached through a symbolic link or another path is refused as
// well. A folder where the lock cannot be made is told as such, not as a
// database in use.
std::unique_ptr<QLockFile> lockOwner(const QString &file);

// A quick integrity check of an existing file: a damaged one is refused
// with a message that points to the backups, before anything reads or
// writes it.
void requireIntact(const QString &file);

} // namespace EmbeddedFile
