#pragma once

#include "core/VelorError.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class QThread;
class QTimer;

// One statement of a list's read ("select count(*) ...", "select ... limit
// 1 offset ?") with its bound values.
struct ListStatement {
    QString sql;
    QVariantList values;
};

// The values of the counts, run one by one on db; throws VelorError.
QVariantList runCounts(const QSqlDatabase &db, const std::vector<ListStatement> &statements);

// Runs a read of a long list (its counts, the key at a far place) on
// another thread, on a connection of its own, once the event loop runs
// again (after the first paint), so that the window's input is never held
// up by it. One run at a time; a run started while another is still going
// replaces it (the older result is dropped and its statement stopped). A connection in a transaction,
// or a database that a second connection cannot open, is read on the
// window's thread, since another connection would not see its rows.
class BackgroundRead : public QObject
{
public:
    // The read, given the connection to run it on; throws VelorError.
    using Work = std::function<QVariantList(const QSqlDatabase &)>;
    using Done = std::function<void(const QVariantList &)>;
    using Failed = std::function<void(const VelorError &)>;

    explicit BackgroundRead(QObject *parent = nullptr);
    // Stops the statement of a run still going and waits for the run,
    // whose connection must close first.
    ~BackgroundRead() override;

    // Runs the work; done gets its values, failed its error, both on this
    // object's thread.
    void start(const QSqlDatabase &db, Work work, Done done, Failed failed);
    // Drops the result of a run still going and stops the statement it
    // runs on the other thread.
    void cancel();

private:
    struct Run;
    void begin(const std::shared_ptr<Run> &run);
    void finish(const std::shared_ptr<Run> &run);
    void readHere(const std::shared_ptr<Run> &run);
    // Drops the run on the other thread, stopping its statement; again and
    // again until the run ends, since a stop that comes before the statement
    // reaches the server finds nothing to stop there.
    void stopRunning();

    QThread *m_thread = nullptr;
    QTimer *m_stopAgain = nullptr;
    std::shared_ptr<Run> m_current;
    std::shared_ptr<Run> m_running; // the run on m_thread
};
