#pragma once

#include "core/Money.h"
#include "db/Schema.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <utility>
#include <variant>
#include <vector>

// Reading and writing one row between a record's fields and a table, driven
// by the schema description: each value is converted and bound with the type
// of its column on the engine at hand.
namespace RowIO
{

using Target =
    std::variant<QString *, qint16 *, int *, qint64 *, double *, Money *, QDateTime *, bool *, QByteArray *>;

struct Field {
    QString column; // lower case
    Target target;
    // Read and written only where the row or the table has the column (a
    // column that archives of older versions lack).
    bool guarded = false;
};
using Fields = std::vector<Field>;

// Strict: a field whose column is missing is an error. Tolerant: such a field
// keeps its value on read and is left out on write.
enum class Matching { Strict, Tolerant };

// The description of a table; an undescribed name is an error.
const Schema::Table &table(const QString &name);

// Sets one field from a value with the field's type: a null gives 0, empty
// text, false or an invalid date; a value that does not fit the field (a text
// that is no number, a number beyond its range) raises VelorError. The column
// (when known) says how a value is shown as text.
void readValue(const Target &target, const QVariant &value, const Schema::Column *column);

// Copies the row's columns into the fields, each column matched by its
// lower-cased name; a null column gives 0, empty text, false or an invalid date.
void read(const QSqlRecord &row, const Schema::Table &table, const Fields &fields, Matching matching);
// The same for a table named by its name: the described column types are
// used when the description has it, else the values' own types.
void read(const QSqlRecord &row, const QString &tableName, const Fields &fields, Matching matching);

// Reads the rows of one result, one after another, into the same fields:
// the result's columns are matched to the fields once, at the first row, and
// every row is then read by position. A long result is thus read without a
// record and a name lookup per row.
// A field matched to its column: its index among the fields, the column's
// position in the row and its description (null when not described).
struct MatchedColumn {
    qsizetype field;
    int position;
    const Schema::Column *described;
};

class ResultReader
{
public:
    ResultReader(const QString &tableName, Fields fields, Matching matching);
    // Copies the query's current row into the fields, as read() does.
    void read(const QSqlQuery &query);

private:
    const Schema::Table *m_table;
    QString m_tableName;
    Fields m_fields;
    Matching m_matching;
    std::vector<MatchedColumn> m_positions;
    bool m_matched = false;
};

// Inserts the fields as a new row (the identity is never written) and returns
// the identity the database gave, or 0 for a table without one.
qint64 insert(const QSqlDatabase &db, const Schema::Table &table, const Fields &fields, Matching matching);

// Inserts the rows, each a list of the same fields, in their order, with as
// few statements as the engine's limit of bound values allows (the rows of
// a document in one). The identities given are not read. A column numbered
// by Sql::lockThenNumberWrites gets its number added to the value written.
void insertMany(const QSqlDatabase &db, const Schema::Table &table, const std::vector<Fields> &rows,
                Matching matching);

// Writes the fields into the row of that identity; a row that no longer
// exists raises VelorError instead of a save that changed nothing.
void update(const QSqlDatabase &db, const Schema::Table &table, qint64 id, const Fields &fields,
            Matching matching);

// Writes each row's fields (the same fields in every row) into the row of its
// identity, with one statement per batch of rows. A row that no longer
// exists raises VelorError.
void updateMany(const QSqlDatabase &db, const Schema::Table &table, const std::vector<std::pair<qint64, Fields>> &rows,
                Matching matching);

// The same for the row whose key column (a described column) holds key.
void updateWhere(const QSqlDatabase &db, const Schema::Table &table, const QString &keyColumn,
                 const QVariant &key, const Fields &fields, Matching matching);

// A row being written as a whole, as an edit buffer: the columns the live
// table has, all null. Values are set in it with the types of the record's
// fields (Money as a Money); insertRow or updateRow converts each value to its
// column's type.
QSqlRecord emptyRow(const QSqlDatabase &db, const Schema::Table &table);
// Inserts the buffer's non-null values (never the identity) and returns the
// identity the database gave, or 0 for a table without one.
qint64 insertRow(const QSqlDatabase &db, const Schema::Table &table, const QSqlRecord &row);
// Writes every value of the buffer but the identity into the row of that
// identity; a row that no longer exists raises VelorError.
void updateRow(const QSqlDatabase &db, const Schema::Table &table, qint64 id, const QSqlRecord &row);

} // namespace RowIO
