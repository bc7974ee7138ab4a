#pragma once

#include "masterdata/SYS/TableFile.h"

#include <QStringDecoder>
#include <vector>

// A Paradox data table (versions 3 to 7): the header with its field types
// and sizes, then blocks of records chained from the first block. The code
// page comes from the header of version 4 and later.
class ParadoxTable : public TableFile
{
public:
    // Whether the header's file type, block size and version are those of a
    // Paradox data table.
    static bool hasSignature(const QByteArray &bytes);
    // Checks the whole structure and walks the block chain; throws
    // VelorError when it is not sound.
    explicit ParadoxTable(QByteArray bytes);

    int columnCount() const override { return static_cast<int>(m_fields.size()); }
    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    bool next(QStringList &values, int columns) override;

private:
    struct Field {
        uchar type = 0;
        int offset = 0;
        int size = 0;
    };
    QString value(const Field &field, const char *record);

    QByteArray m_bytes;
    std::vector<Field> m_fields;
    std::vector<qsizetype> m_rows; // offsets of the records
    size_t m_next = 0;
    QStringDecoder m_decoder;
};
