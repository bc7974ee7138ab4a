#pragma once

#include "masterdata/SYS/TableFile.h"

#include <QStringDecoder>
#include <vector>

// A dBASE table (dBASE III to 7, FoxPro): the header, the field
// descriptors up to their terminator and the fixed-length records, each
// with its deletion flag. The code page comes from the header's language
// driver byte.
class DbfTable : public TableFile
{
public:
    // Whether the bytes begin with a version byte that a dBASE table has.
    static bool hasSignature(const QByteArray &bytes);
    // Checks the whole structure; throws VelorError when it is not sound.
    explicit DbfTable(QByteArray bytes);

    int columnCount() const override { return static_cast<int>(m_fields.size()); }

private:
    struct Field {
        char type = 0;
        int offset = 0; // within the record, after the deletion flag
        int length = 0;
    };
    QString value(int column, const char *record) override;

    std::vector<Field> m_fields;
    bool m_visualFoxPro = false;
    bool m_level7 = false;
    QStringDecoder m_decoder;
};
