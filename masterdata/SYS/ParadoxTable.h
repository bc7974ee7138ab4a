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

private:
    struct Field {
        uchar type = 0;
        int offset = 0;
        int size = 0;
    };
    QString value(int column, const char *record) override;

    std::vector<Field> m_fields;
    QStringDecoder m_decoder;
};
