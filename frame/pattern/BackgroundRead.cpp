#include "frame/pattern/BackgroundRead.h"

#include "db/Connections.h"
#include "db/Sql.h"
#include "db/StatementCache.h"

#include <QAtomicInteger>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <optional>

struct BackgroundRead::Run {
    QSqlDatabase db; // used on the window's thread only
    Work work;
    Done done;
    Failed failed;
    QVariantList values;
    std::optional<VelorError> error;
    bool noCopy = false; // the second connection could not be opened
    // Set when the run's result is dropped: its work then stops, or does
    // not begin.
    std::atomic_bool dropped = false;
    std::mutex guard;                // over interrupt
    std::function<void()> interrupt; // while the copy runs the work
};

QVariantList runCounts(const QSqlDatabase &db, const std::vector<ListStatement> &statements)
{
    QVariantList values;
    for (const ListStatement &statement : statements) {
        // Planned for its values as the pages are: a count bounded by a key
        // inside a large group counts along the index.
        CachedStatement count = Sql::execPlannedEachRun(db, statement.sql, statement.values);
        values << (count->next() ? count->value(0).toLongLong() : qint64{0});
    }
    return values;
}

namespace
{
QAtomicInteger<quint64> copiesOpened;

// How often a dropped run's statement is stopped again while the run goes on.
constexpr int StopAgainMs = 100;

// Whether a second connection reads what this one does: not inside its
// transaction, and not an SQLite database that lives in memory.
bool copyReadsTheSame(const QSqlDatabase &db)
{
    if (isInTransaction(db))
        return false;
    if (db.driverName() != QLatin1String("QSQLITE"))
        return true;
    const QString file = db.databaseName();
    return !file.isEmpty() && file != QLatin1String(":memory:") &&
           !file.startsWith(QLatin1String("file::memory:"));
}
} // namespace

BackgroundRead::BackgroundRead(QObject *parent) : QObject(parent), m_stopAgain(new QTimer(this))
{
    m_stopAgain->setInterval(StopAgainMs);
    connect(m_stopAgain, &QTimer::timeout, this, [this] { stopRunning(); });
}

BackgroundRead::~BackgroundRead()
{
    stopRunning();
    if (m_thread) {
        while (!m_thread->wait(QDeadlineTimer(StopAgainMs)))
            stopRunning();
        delete m_thread;
    }
}

void BackgroundRead::cancel()
{
    stopRunning();
    m_current.reset();
}

void BackgroundRead::stopRunning()
{
    if (!m_running)
        return;
    m_running->dropped = true;
    m_stopAgain->start();
    const std::lock_guard<std::mutex> lock(m_running->guard);
    if (m_running->interrupt)
        m_running->interrupt();
}

void BackgroundRead::start(const QSqlDatabase &db, Work work, Done done, Failed failed)
{
    stopRunning();
    auto run = std::make_shared<Run>();
    run->db = db;
    run->work = std::move(work);
    run->done = std::move(done);
    run->failed = std::move(failed);
    m_current = run;
    // Once the event loop runs again: after the first paint of what the
    // caller shows now.
    QTimer::singleShot(0, this, [this, run] {
        if (run == m_current)
            begin(run);
    });
}

void BackgroundRead::begin(const std::shared_ptr<Run> &run)
{
    if (!copyReadsTheSame(run->db)) {
        readHere(run);
        return;
    }
    if (m_thread)
        return; // begun when the thread of the older run ends
    const QString copyName = QStringLiteral("velor_read_%1").arg(copiesOpened.fetchAndAddRelaxed(1));
    m_thread = QThread::create([run, original = run->db.connectionName(), copyName] {
        {
            QSqlDatabase copy;
            try {
                copy = openCopy(original, copyName);
            } catch (const VelorError &) {
                run->noCopy = true;
            }
            if (copy.isOpen()) {
                {
                    const std::lock_guard<std::mutex> lock(run->guard);
                    run->interrupt = statementInterrupter(copy);
                }
                try {
                    if (!run->dropped)
                        run->values = run->work(copy);
                } catch (const VelorError &error) {
                    run->error = error;
                }
                {
                    const std::lock_guard<std::mutex> lock(run->guard);
                    run->interrupt = nullptr;
                }
                StatementCache::forget(copy);
                copy.close();
            }
        }
        QSqlDatabase::removeDatabase(copyName);
    });
    connect(m_thread, &QThread::finished, this, [this, run] { finish(run); });
    m_running = run;
    m_thread->start(QThread::LowPriority);
}

void BackgroundRead::readHere(const std::shared_ptr<Run> &run)
{
    m_current.reset();
    try {
        run->values = run->work(run->db);
    } catch (const VelorError &error) {
        run->failed(error);
        return;
    }
    run->done(run->values);
}

void BackgroundRead::finish(const std::shared_ptr<Run> &run)
{
    m_thread->deleteLater();
    m_thread = nullptr;
    m_running.reset();
    m_stopAgain->stop();
    if (run != m_current) {
        // A newer run waited for this thread to end.
        if (m_current)
            begin(m_current);
        return;
    }
    if (run->noCopy) {
        readHere(run);
        return;
    }
    m_current.reset();
    if (run->error)
        run->failed(*run->error);
    else
        run->done(run->values);
}
