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

// One "select count(*) ..." with its bound values.
struct CountStatement {
    QString sql;
    QVariantList values;
};

// The values of the counts, run one by one on db; throws VelorError.
std::vector<qint64> runCounts(const QSqlDatabase &db, const std::vector<CountStatement> &statements);

// Runs the counts of a long list on another thread, on a connection of its
// own, once the event loop runs again (after the first paint), so that the
// window's input is never held up by them. One run at a time; a run started
// while another is still going replaces it (the older result is dropped). A
// connection in a transaction, or a database that a second connection
// cannot open, is counted on the window's thread, since another connection
// would not see its rows.
class BackgroundCount : public QObject
{
public:
    using Done = std::function<void(const std::vector<qint64> &)>;
    using Failed = std::function<void(const VelorError &)>;

    explicit BackgroundCount(QObject *parent = nullptr);
    // Waits for a run still going, whose connection must close first.
    ~BackgroundCount() override;

    // Runs the statements in order; done gets their values, failed the
    // error of the first that fails, both on this object's thread.
    void start(const QSqlDatabase &db, std::vector<CountStatement> statements, Done done, Failed failed);
    // Drops the result of a run still going.
    void cancel();

private:
    struct Run;
    void begin(const std::shared_ptr<Run> &run);
    void finish(const std::shared_ptr<Run> &run);
    void countHere(const std::shared_ptr<Run> &run);

    QThread *m_thread = nullptr;
    std::shared_ptr<Run> m_current;
};
