#pragma once

#include "masterdata/logic/TableFile.h"

#include <QStringDecoder>
#include <memory>
#include <optional>
#include <shapefil.h>
#include <vector>

// A dBASE table (dBASE III and IV, FoxPro) read by shapelib from the bytes
// in memory, after DbfStructure has checked them. The code page comes from
// the header's language driver byte.
class DbfTable : public TableFile
{
public:
    // Checks the structure and opens the table; throws VelorError when it is
    // not sound.
    explicit DbfTable(QByteArray bytes);

    int columnCount() const override { return static_cast<int>(m_fields.size()); }

private:
    struct Field {
        char type = 0;
        int offset = 0; // within the record, after the deletion flag
        int length = 0;
    };
    void readRecord(int record) override;
    QString value(int column) override;
    // The library's text of a column of the current record; nothing for an
    // empty value.
    std::optional<QByteArray> text(int column);

    struct CloseTable {
        void operator()(DBFHandle table) const { DBFClose(table); }
    };

    QByteArray m_bytes; // the file, which the library reads
    std::unique_ptr<DBFInfo, CloseTable> m_table;
    std::vector<Field> m_fields;
    bool m_visualFoxPro = false;
    QStringDecoder m_decoder;
    int m_record = -1;
    const char *m_raw = nullptr; // the current record as the file holds it
};
