#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <exception>
#include <functional>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs work in a child process whose address space may grow by at most
// budget bytes beyond what it starts with, so that a reader that would fill
// the memory fails there and not in the test. The child only reads files
// into memory: it never touches the parent's database connection.
struct OutcomeUnderLimit {
    enum class Kind { Finished, Refused, OutOfMemory, Crashed };
    Kind kind = Kind::Crashed;
    QString message;   // the refusal's words, when refused
    qint64 peakKb = 0; // the child's largest resident size
};

namespace MemoryLimitDetail
{
inline qint64 virtualSizeBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
} // namespace MemoryLimitDetail

inline OutcomeUnderLimit runUnderMemoryLimit(qint64 budget, const std::function<void()> &work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const rlimit limit{rlim_t(MemoryLimitDetail::virtualSizeBytes() + budget),
                           rlim_t(MemoryLimitDetail::virtualSizeBytes() + budget)};
        setrlimit(RLIMIT_AS, &limit);
        int code = 0;
        QByteArray message;
        try {
            work();
        } catch (const std::bad_alloc &) {
            code = 2;
        } catch (const std::exception &error) {
            code = 1;
            message = error.what();
        }
        if (!message.isEmpty() && write(pipeEnds[1], message.constData(), size_t(message.size())) < 0)
            code = 3;
        close(pipeEnds[1]);
        _exit(code);
    }
    close(pipeEnds[1]);
    OutcomeUnderLimit outcome;
    QByteArray message;
    char buffer[4096];
    for (ssize_t read = 0; (read = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, read);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return outcome;
    outcome.peakKb = usage.ru_maxrss;
    outcome.message = QString::fromUtf8(message);
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
        case 0:
            outcome.kind = OutcomeUnderLimit::Kind::Finished;
            break;
        case 1:
            outcome.kind = OutcomeUnderLimit::Kind::Refused;
            break;
        case 2:
            outcome.kind = OutcomeUnderLimit::Kind::OutOfMemory;
            break;
        default:
            break;
        }
    }
    return outcome;
}
