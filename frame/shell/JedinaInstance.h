#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// One running instance per session: a lock file named after the session's
// mutex name in the user's runtime folder, held for the life of the process
// and freed by the system when the process ends, even after a crash.
class JedinaInstance
{
public:
    explicit JedinaInstance(const QString &nazevMutexu);
    // False when another live process of the same session holds it.
    bool ziskej();

private:
    std::unique_ptr<QLockFile> m_lock;
};
