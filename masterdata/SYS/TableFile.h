#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// A dBASE or Paradox table file read as rows of texts, the columns taken by
// position. The format is told by the file's header, never by its name. The
// whole structure is checked when the file is opened: counts, offsets and
// lengths that the file cannot hold make it refused, and no value is ever
// read from beyond the file.
class TableFile
{
public:
    virtual ~TableFile() = default;

    // The table of a file's bytes; throws VelorError when they are not a
    // sound dBASE or Paradox table.
    static std::unique_ptr<TableFile> fromBytes(QByteArray bytes);

    virtual int columnCount() const = 0;
    // The live rows (deleted records are not rows).
    virtual int rowCount() const = 0;
    // The values of the first `columns` columns of the next live row:
    // character columns decoded from the table's code page, numbers with the
    // decimal comma, empty values empty. False after the last row; throws
    // VelorError on a value its column cannot hold.
    virtual bool next(QStringList &values, int columns) = 0;
};
