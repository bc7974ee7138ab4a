#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A dBASE or Paradox table file read as rows of texts, the columns taken by
// position. The format is told by the file's header, never by its name. The
// whole structure is checked before the file is handed to the library that
// reads it: counts, offsets and lengths that the file cannot hold make it
// refused, so that the library never reads from beyond the file.
class TableFile
{
public:
    virtual ~TableFile() = default;

    // The table of a file's bytes; throws VelorError when they are not a
    // sound dBASE or Paradox table.
    static std::unique_ptr<TableFile> fromBytes(QByteArray bytes);

    virtual int columnCount() const = 0;
    // The live rows (deleted records are not rows).
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // The values of the first `columns` columns of the next live row:
    // character columns decoded from the table's code page, numbers with the
    // decimal comma, empty values empty. False after the last row; throws
    // VelorError on a value its column cannot hold.
    bool next(QStringList &values, int columns);

protected:
    TableFile() = default;
    // Makes the record with that number the current one; throws VelorError
    // when it cannot be read.
    virtual void readRecord(int record) = 0;
    // The value of a column of the current record; throws VelorError when
    // the column cannot hold it.
    virtual QString value(int column) = 0;

    std::vector<int> m_rows; // numbers of the live records, in order

private:
    size_t m_next = 0;
};
