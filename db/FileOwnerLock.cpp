#include "db/FileOwnerLock.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

// flock() rather than fcntl() locks: SQLite keeps its own fcntl locks on the
// file, which the process would lose when any descriptor of the file closed.
// Opened for writing, as a network file system that carries flock() as a
// lock of the whole file grants an exclusive one only then.
FileOwnerLock::FileOwnerLock(const QString &file)
{
    m_descriptor = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_descriptor < 0) {
        m_reason = systemWords(errno);
        return;
    }
    int result = 0;
    do
        result = ::flock(m_descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_result = Result::Locked;
        return;
    }
    const int error = errno;
    m_result = error == EWOULDBLOCK ? Result::HeldElsewhere : Result::CannotOpen;
    m_reason = systemWords(error);
    ::close(m_descriptor);
    m_descriptor = -1;
}

FileOwnerLock::~FileOwnerLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}
