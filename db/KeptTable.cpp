#include "db/KeptTable.h"

#include "db/CardNames.h"
#include "db/Dialect.h"
#include "db/OrderPartnerNames.h"
#include "db/RowLock.h"
#include "db/Schema.h"
#include "db/Sql.h"

namespace
{
// SQLite runs the trigger with each change.
QString sqliteTrigger(const KeptTrigger &trigger)
{
    QString when = trigger.when;
    when.replace(QStringLiteral("is distinct from"), QStringLiteral("is not"));
    return QStringLiteral("create trigger ") + trigger.name + QStringLiteral(" after ") + trigger.event +
           (when.isEmpty() ? QString() : QStringLiteral(" when ") + when) + QStringLiteral(" begin ") +
           trigger.body.join(QStringLiteral("; ")) + QStringLiteral("; end");
}

// PostgreSQL runs it at the commit, once per row changed, in a function of
// the trigger's name that takes the kept table's one lock first.
QStringList pgTrigger(const KeptTrigger &trigger, const QString &table)
{
    const QString lock =
        QStringLiteral("perform pg_advisory_xact_lock(%1, 0); ").arg(RowLock::tableKey(table));
    return {QStringLiteral("create function ") + trigger.name +
                QStringLiteral("() returns trigger language plpgsql as $$ begin ") + lock +
                trigger.body.join(QStringLiteral("; ")) + QStringLiteral("; return null; end $$"),
            QStringLiteral("create constraint trigger ") + trigger.name + QStringLiteral(" after ") +
                trigger.event + QStringLiteral(" deferrable initially deferred for each row") +
                (trigger.when.isEmpty() ? QString() : QStringLiteral(" when (") + trigger.when + u')') +
                QStringLiteral(" execute function ") + trigger.name + QStringLiteral("()")};
}
} // namespace

std::vector<KeptTable> keptTables()
{
    return {cardNames(), orderPartnerNames()};
}

QStringList keptTableTriggerStatements(const KeptTable &kept, const Dialect &dialect)
{
    QStringList statements;
    for (const KeptTrigger &trigger : kept.triggers)
        statements << (dialect.isPostgres() ? pgTrigger(trigger, kept.table)
                                            : QStringList{sqliteTrigger(trigger)});
    return statements;
}

void addKeptTable(const QSqlDatabase &db, const KeptTable &kept)
{
    // A database created with the table has its triggers and rows too: the
    // table, the triggers and the rows are written in one transaction.
    if (!Schema::existingColumns(db, kept.table).isEmpty())
        return;
    const Dialect dialect = Dialect::of(db);
    QStringList statements = Schema::createStatements(*Schema::table(kept.table), dialect);
    statements << keptTableTriggerStatements(kept, dialect) << kept.fill;
    for (const QString &statement : statements)
        Sql::exec(db, statement);
}
