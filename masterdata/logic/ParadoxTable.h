#pragma once

#include "masterdata/logic/TableFile.h"

#include <QStringDecoder>
#include <cstdio>
#include <memory>
#include <vector>

extern "C" {
#include <paradox.h>
}

// A Paradox data table (versions 3 to 7) read by pxlib from the bytes in
// memory, after ParadoxStructure has checked them. The code page comes from
// the header of version 4 and later.
class ParadoxTable : public TableFile
{
public:
    // Checks the structure and opens the table; throws VelorError when it is
    // not sound.
    explicit ParadoxTable(QByteArray bytes);

    int columnCount() const override { return static_cast<int>(m_fields.size()); }

private:
    struct Field {
        uchar type = 0;
        int offset = 0;
        int length = 0;   // bytes in the record
        int decimals = 0; // of a BCD field
    };
    void readRecord(int record) override;
    QString value(int column) override;
    // The library's error handler: keeps the complaint for the error the
    // failed call throws, and never ends the program.
    static void keepLibraryError(pxdoc_t *document, int level, const char *message, void *table);
    [[noreturn]] void libraryFailed(const QString &what) const;
    // A text that the library allocated, copied and released.
    QByteArray take(char *text);

    struct CloseFile {
        void operator()(FILE *file) const { std::fclose(file); }
    };
    struct DeleteDocument {
        void operator()(pxdoc_t *document) const { PX_delete(document); }
    };

    QByteArray m_bytes; // the file, which the library reads
    std::unique_ptr<FILE, CloseFile> m_file;
    std::unique_ptr<pxdoc_t, DeleteDocument> m_document;
    std::vector<Field> m_fields;
    QByteArray m_record;
    QStringDecoder m_decoder;
    QString m_libraryError;
};
