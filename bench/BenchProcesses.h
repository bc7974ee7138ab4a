#pragma once

// Benchmark processes that work on one PostgreSQL database at once: each is
// this program started again with its own arguments; it connects, prints a
// line when it is ready, waits for a line on its input, works, prints what
// it has to tell and ends with 0.

#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

struct ProcessesRun {
    qint64 ns = 0;
    double numberLockShare = 0;      // of the run's time, some session held a gapless-number lock
    std::vector<QByteArray> outputs; // what each process printed after its ready line
};

// Whether a run samples the server's lock table. Each sample reads every
// lock of the server and takes time of the machine's cores, which processes
// that fill the cores then lack: a run that measures speed goes without.
enum class LockSamples { Taken, NotTaken };

// Starts one process per argument list, lets them all go at once when every
// one is ready and waits for the last. Meanwhile, when asked, it samples,
// from the session's own connection, whether some session holds a
// gapless-number lock (db/Cislovani.h takes them as advisory locks of the
// numbering's own class). A process that does not connect or fails stops
// the benchmark.
inline ProcessesRun runProcessesAtOnce(const std::vector<QStringList> &arguments,
                                       LockSamples sampling = LockSamples::Taken)
{
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const QStringList &args : arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QCoreApplication::applicationFilePath(), args);
        workers.push_back(std::move(process));
    }
    for (const auto &process : workers)
        if (!process->waitForReadyRead(60000))
            qFatal("a benchmark process did not connect");
    for (const auto &process : workers)
        process->readAll();
    QSqlQuery probe = Sql::prepare(
        TQZ_F_DATA::instance().Connection(),
        QStringLiteral("select exists (select 1 from pg_locks where locktype = 'advisory' and granted and "
                       "classid = ") +
            QString::number(static_cast<quint32>(RowLock::tableKey(QStringLiteral("velor.cislovani")))) +
            u')');
    int samples = 0;
    int held = 0;
    QElapsedTimer timer;
    timer.start();
    // Written through at once: a process's input is otherwise sent only
    // while that process is waited for, and the others would start late.
    for (const auto &process : workers) {
        process->write("go\n");
        process->waitForBytesWritten(1000);
    }
    for (bool running = sampling == LockSamples::Taken; running;) {
        Sql::execPrepared(probe, {});
        ++samples;
        held += probe.next() && probe.value(0).toBool() ? 1 : 0;
        probe.finish();
        // A random pause: a fixed one can keep step with the bookings and
        // sample the same phase of each.
        QThread::usleep(250 + QRandomGenerator::global()->bounded(1000));
        running = std::any_of(workers.cbegin(), workers.cend(), [](const auto &process) {
            process->waitForFinished(0);
            return process->state() != QProcess::NotRunning;
        });
    }
    for (const auto &process : workers)
        process->waitForFinished(-1);
    ProcessesRun run;
    run.ns = timer.nsecsElapsed();
    run.numberLockShare = samples == 0 ? 0 : static_cast<double>(held) / samples;
    for (const auto &process : workers) {
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
            qFatal("a benchmark process failed");
        run.outputs.push_back(process->readAll());
    }
    return run;
}
