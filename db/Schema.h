#pragma once

#include "db/Dialect.h"

#include <QString>
#include <QStringList>
#include <vector>

class QSqlDatabase;

// The one description of the database: every table with its columns and
// indexes. DDL for both engines, the tolerant column matching of archive
// imports and the record writers are all derived from it.
namespace Schema {

enum class Type {
    Identity, // the ID column: integer, generated
    Integer,  // 32-bit whole number
    BigInt,   // 64-bit whole number
    Text,     // varchar(width)
    Money,    // numeric(19,4); REAL on SQLite, read back rounded to 4 decimals
    Decimal,  // numeric(width, decimals)
    Float,    // double precision
    DateTime, // timestamp(3); canonical text on SQLite
    Flag,     // smallint 0/1
    Blob,     // bytea / blob: whole documents
    LongText, // text without a length
};

struct Column {
    QString name; // lower case
    Type type = Type::Text;
    int width = 0;
    int decimals = 0;
    QString since; // structure version that added the column; empty: always there
    QString note;  // why this type, where the record gives none
    bool notNull = false; // the column refuses null
};

struct Index {
    QString name;
    QStringList columns;
    bool unique = false;
    QString reason; // why the index exists, and for a unique one what it guards
    // A partial index: only the rows meeting this condition (SQL over the
    // table's own columns and constants), empty for every row.
    QString condition = {};
    // The columns of the index kept in the Czech order, as the lists sort
    // their names (the index serves only an order by the same collation).
    QStringList czechOrdered = {};
    // The columns of the index kept folded to capitals, in the Czech order,
    // as the partner list sorts its names (Dialect::caseFolded).
    QStringList caseFolded = {};
};

// Statistics that PostgreSQL keeps of columns whose values go together: its
// planner otherwise takes rows matching a value of each for as rare as the
// product of the values' shares, and reads them in a plan made for a few.
// SQLite keeps none.
struct ColumnStatistics {
    QString name;
    QStringList columns;
    QString reason;
};

struct Table {
    QString name; // lower case
    std::vector<Column> columns;
    std::vector<Index> indexes;
    std::vector<ColumnStatistics> statistics = {};

    const Column *column(const QString &name) const;
};

// Every table of the database, in creation order.
const std::vector<Table> &tables();
const Table *table(const QString &name);

// The statements that create one table with its indexes (and, on
// PostgreSQL, its statistics).
QStringList createStatements(const Table &table, const Dialect &dialect);
// The SQL type of a column on an engine.
QString sqlType(const Column &column, const Dialect &dialect);
// The bound values of rows for a "values" list, a value of each type per
// row: "(?, ?), (?, ?), …". On PostgreSQL such a list carries no types, so
// its first row casts each value to its own: "(cast(? as T1), cast(? as T2)), (?, ?), …".
QString valueRows(const QStringList &sqlTypes, qsizetype rows, const Dialect &dialect);
// Creates every table of the description on an empty database, in one transaction.
void createAll(const QSqlDatabase &db);
// The same inside the caller's open transaction.
void createTables(const QSqlDatabase &db);
// The lower-cased column names the database has for a table (empty when it has no such table).
QStringList existingColumns(const QSqlDatabase &db, const QString &table);

} // namespace Schema
