/*
 * Turns a session name into one lock file in the runtime folder, or in the temporary folder where
 * there is none, and tries to lock it without waiting.
 */
#include "frame/shell/JedinaInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

JedinaInstance::JedinaInstance(const QString &nazevMutexu)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The session name may hold any characters: the file is named by its hash.
    const QByteArray hash = QCryptographicHash::hash(nazevMutexu.toUtf8(), QCryptographicHash::Sha1).toHex();
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("velor-") + QString::fromLatin1(hash) +
                                                               QStringLiteral(".lock")));
    // Zero switches off expiry by age; with the default, a lock held longer than 30 seconds could
    // be taken for stale.
    m_lock->setStaleLockTime(0);
}

bool JedinaInstance::ziskej() { return m_lock->tryLock(0); }
