#pragma once

#include <QString>

// An exclusive lock of the operating system on an open file itself (not on
// a name beside it), held while the object lives: every name of the file
// (a symbolic or hard link, a bind mount, another path) meets the same
// lock, and the system frees it when the process ends however it ends. The
// file's descriptor is not inherited by programs the process starts.
class FileOwnerLock
{
public:
    enum class Result { Locked, HeldElsewhere, CannotOpen };

    // Opens (creating it when missing) and locks the file without waiting.
    explicit FileOwnerLock(const QString &file);
    ~FileOwnerLock();
    FileOwnerLock(const FileOwnerLock &) = delete;
    FileOwnerLock &operator=(const FileOwnerLock &) = delete;

    Result result() const { return m_result; }
    // The system's words when the file could not be opened or locked.
    const QString &reason() const { return m_reason; }

private:
    int m_descriptor = -1;
    Result m_result = Result::CannotOpen;
    QString m_reason;
};
