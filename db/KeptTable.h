#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <vector>

class Dialect;

// A trigger that keeps a table in step with the tables it follows: its name,
// the change it follows, the condition on the row changed (PostgreSQL's
// form) and the statements it runs.
struct KeptTrigger {
    QString name;
    QString event;
    QString when;
    QStringList body;
};

// A table the database keeps in step with others by its triggers, so that a
// list can read its pages along the table's indexes. On SQLite the triggers
// run with each change (one writer owns the file); on PostgreSQL at the
// commit, one transaction after another under the table's one lock, so that
// changes of the followed tables committed at the same moment in two
// transactions still end in the rows of both.
struct KeptTable {
    QString table;
    std::vector<KeptTrigger> triggers;
    // Writes the rows of the whole table from the tables it follows.
    QString fill;
};

// The tables the database keeps in step, created with every new database.
std::vector<KeptTable> keptTables();
QStringList keptTableTriggerStatements(const KeptTable &kept, const Dialect &dialect);
// Gives a database created without it the table, its triggers and its rows;
// a database that has the table is left as it is.
void addKeptTable(const QSqlDatabase &db, const KeptTable &kept);
