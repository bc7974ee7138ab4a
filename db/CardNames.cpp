#include "db/CardNames.h"

#include "db/Dialect.h"
#include "db/RowLock.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <vector>

namespace
{
// The names of the cards meeting a condition on the card (alias sta), those
// without an own item left out.
QString insertNames(const QString &cardCondition = QStringLiteral("true"))
{
    const QString ownItem = QStringLiteral(" from ") + Tab_cenik +
                            QStringLiteral(" cen where cen.skupina = 'V' and cen.cvyr = sta.cvyr");
    return QStringLiteral("insert into ") + Tab_sklad_nazvy +
           QStringLiteral(
               " (karta, ucet_zasob, cvyr, nvyr) select sta.id, sta.ucet_zasob, sta.cvyr, (select cen.nvyr") +
           ownItem + QStringLiteral(" order by cen.id limit 1) from ") + Tab_sklad +
           QStringLiteral(" sta where ") + cardCondition + QStringLiteral(" and exists (select 1") + ownItem +
           u')';
}

QString deleteNames(const QString &condition)
{
    return QStringLiteral("delete from ") + Tab_sklad_nazvy + QStringLiteral(" where ") + condition;
}

// The statements that write the card's row anew.
QStringList cardAgain(const QString &id)
{
    return {deleteNames(QStringLiteral("karta = ") + id), insertNames(QStringLiteral("sta.id = ") + id)};
}

// The statements that write the rows of the cards of an item code anew.
QStringList codeAgain(const QString &code)
{
    return {deleteNames(QStringLiteral("cvyr = ") + code), insertNames(QStringLiteral("sta.cvyr = ") + code)};
}

// The changes of a card and of an item that change the names kept.
const QString CardKeyChanged =
    QStringLiteral("old.id is distinct from new.id or old.cvyr is distinct from new.cvyr or "
                   "old.ucet_zasob is distinct from new.ucet_zasob");
const QString ItemNameChanged = QStringLiteral(
    "(old.skupina = 'V' or new.skupina = 'V') and (old.id is distinct from new.id or old.cvyr is distinct "
    "from new.cvyr or old.skupina is distinct from new.skupina or old.nvyr is distinct from new.nvyr)");

// A trigger: its name, the change it follows, the condition on the row
// changed (PostgreSQL's form) and the statements it runs.
struct Trigger {
    QString name;
    QString event;
    QString when;
    QStringList body;
};

std::vector<Trigger> triggers()
{
    const QString onCards = QStringLiteral(" on ") + Tab_sklad;
    const QString onItems = QStringLiteral(" on ") + Tab_cenik;
    const QString cardDeleted = deleteNames(QStringLiteral("karta = old.id"));
    return {
        {QStringLiteral("sklad_nazvy_karta_vlozena"),
         QStringLiteral("insert") + onCards,
         {},
         cardAgain(QStringLiteral("new.id"))},
        {QStringLiteral("sklad_nazvy_karta_zmenena"),
         QStringLiteral("update of id, cvyr, ucet_zasob") + onCards, CardKeyChanged,
         QStringList{cardDeleted} + cardAgain(QStringLiteral("new.id"))},
        {QStringLiteral("sklad_nazvy_karta_vymazana"), QStringLiteral("delete") + onCards, {}, {cardDeleted}},
        {QStringLiteral("sklad_nazvy_polozka_vlozena"), QStringLiteral("insert") + onItems,
         QStringLiteral("new.skupina = 'V'"), codeAgain(QStringLiteral("new.cvyr"))},
        {QStringLiteral("sklad_nazvy_polozka_zmenena"),
         QStringLiteral("update of id, cvyr, skupina, nvyr") + onItems, ItemNameChanged,
         codeAgain(QStringLiteral("old.cvyr")) + codeAgain(QStringLiteral("new.cvyr"))},
        {QStringLiteral("sklad_nazvy_polozka_vymazana"), QStringLiteral("delete") + onItems,
         QStringLiteral("old.skupina = 'V'"), codeAgain(QStringLiteral("old.cvyr"))}};
}

// SQLite runs the trigger with each change.
QString sqliteTrigger(const Trigger &trigger)
{
    QString when = trigger.when;
    when.replace(QStringLiteral("is distinct from"), QStringLiteral("is not"));
    return QStringLiteral("create trigger ") + trigger.name + QStringLiteral(" after ") + trigger.event +
           (when.isEmpty() ? QString() : QStringLiteral(" when ") + when) + QStringLiteral(" begin ") +
           trigger.body.join(QStringLiteral("; ")) + QStringLiteral("; end");
}

// PostgreSQL runs it at the commit, once per row changed, in a function of
// the trigger's name that takes the one lock of the names first.
QStringList pgTrigger(const Trigger &trigger)
{
    const QString lock =
        QStringLiteral("perform pg_advisory_xact_lock(%1, 0); ").arg(RowLock::tableKey(Tab_sklad_nazvy));
    return {QStringLiteral("create function ") + trigger.name +
                QStringLiteral("() returns trigger language plpgsql as $$ begin ") + lock +
                trigger.body.join(QStringLiteral("; ")) + QStringLiteral("; return null; end $$"),
            QStringLiteral("create constraint trigger ") + trigger.name + QStringLiteral(" after ") +
                trigger.event + QStringLiteral(" deferrable initially deferred for each row") +
                (trigger.when.isEmpty() ? QString() : QStringLiteral(" when (") + trigger.when + u')') +
                QStringLiteral(" execute function ") + trigger.name + QStringLiteral("()")};
}
} // namespace

void addCardNames(const QSqlDatabase &db)
{
    // A database created with the table has its triggers and rows too: the
    // table, the triggers and the rows are written in one transaction.
    if (!Schema::existingColumns(db, Tab_sklad_nazvy).isEmpty())
        return;
    const Dialect dialect = Dialect::of(db);
    QStringList statements = Schema::createStatements(*Schema::table(Tab_sklad_nazvy), dialect);
    statements << cardNameTriggerStatements(dialect) << insertNames();
    for (const QString &statement : statements)
        Sql::exec(db, statement);
}

QStringList cardNameTriggerStatements(const Dialect &dialect)
{
    QStringList statements;
    for (const Trigger &trigger : triggers())
        statements << (dialect.isPostgres() ? pgTrigger(trigger) : QStringList{sqliteTrigger(trigger)});
    return statements;
}
