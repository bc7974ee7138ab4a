/*
 * Verifies the structure of a dBASE file held in memory before anything reads its rows. The checks
 * build on each other: the signature test guarantees the 32 bytes that the header fields are read
 * from, the header length bounds the walk over the descriptors, and the record count bounds the
 * final walk over the deletion flags. Their order must therefore stay. The first failure throws
 * with its reason.
 */
#include "masterdata/logic/DbfStructure.h"

#include "core/VelorError.h"
#include "masterdata/logic/TableFileValues.h"

using namespace TableFileValues;

namespace
{

constexpr int HeaderSize = 32;
constexpr int DescriptorSize = 32;
constexpr int TypeAt = 11;
constexpr int LengthAt = 16;
constexpr char DescriptorsEnd = 0x0D;

[[noreturn]] void dbaseDamaged(const QString &why)
{
    throw VelorError(QStringLiteral("Soubor není platnou tabulkou dBASE: %1").arg(why));
}

// The largest length a field of that type may have; 0 for a type not known.
int maximumLength(char type)
{
    switch (type) {
    case 'C':
        return 255;
    case 'N': case 'F':
        return 32;
    case 'D': case 'Y': case 'T':
        return 8;
    case 'L':
        return 1;
    case 'I': case '+':
        return 4;
    case 'M': case 'B': case 'G': case 'P':
        return 10;
    case '0':
        return 255;
    default:
        // A limit of 0 makes check() refuse the column, since no length can be both at least 1 and
        // at most 0.
        return 0;
    }
}

} // namespace

namespace DbfStructure
{

bool hasSignature(const QByteArray &bytes)
{
    if (bytes.size() < HeaderSize)
        return false;
    // 0x04 and 0x8C pass here although check() refuses them, so that such a table is named as
    // dBASE 7 and not as an unknown version.
    switch (static_cast<uchar>(bytes[0])) {
    case 0x02: case 0x03: case 0x04: case 0x05: case 0x30: case 0x31: case 0x32: case 0x43: case 0x63: case 0x83:
    case 0x8B: case 0x8C: case 0x8E: case 0xCB: case 0xF5: case 0xFB:
        return true;
    default:
        return false;
    }
}

void check(const QByteArray &bytes)
{
    if (!hasSignature(bytes))
        dbaseDamaged(QStringLiteral("neznámá verze."));
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    // dBASE 7 has a longer header and longer field descriptors, which the
    // library does not read.
    if ((static_cast<uchar>(data[0]) & 0x07) == 0x04)
        dbaseDamaged(QStringLiteral("tabulky dBASE 7 nelze číst."));
    const uchar month = static_cast<uchar>(data[2]);
    const uchar day = static_cast<uchar>(data[3]);
    // Only the upper bounds are tested, so a date of zeros passes.
    if (month > 12 || day > 31)
        dbaseDamaged(QStringLiteral("neplatné datum změny."));
    const quint32 records = littleEndian32(data + 4);
    const int headerLength = littleEndian16(data + 8);
    const int recordLength = littleEndian16(data + 10);
    // The least header is 32 + 32 + 1 = 65 bytes: the fixed part, one descriptor and the
    // terminator. The comparison with the file size keeps the reads in the loop below within the
    // bytes.
    if (headerLength < HeaderSize + DescriptorSize + 1 || headerLength > size)
        dbaseDamaged(QStringLiteral("neplatná délka hlavičky."));
    // The deletion flag and at least one byte of data.
    if (recordLength < 2)
        dbaseDamaged(QStringLiteral("neplatná délka záznamu."));

    int position = HeaderSize;
    int fields = 0;
    int offset = 1; // after the deletion flag
    // With a text column of 10 and a number of 8 the walk ends at position 96 with offset 1 + 10 +
    // 8 = 19, which must be the record length.
    while (position < headerLength && data[position] != DescriptorsEnd) {
        if (position + DescriptorSize > headerLength)
            dbaseDamaged(QStringLiteral("popis sloupců přesahuje hlavičku."));
        const char type = data[position + TypeAt];
        const int length = static_cast<uchar>(data[position + LengthAt]);
        ++fields;
        if (length < 1 || length > maximumLength(type))
            dbaseDamaged(QStringLiteral("neplatný popis sloupce %1.").arg(fields));
        offset += length;
        position += DescriptorSize;
    }
    // The loop also ends when it runs out of header, so this tells a missing terminator from one
    // that was found.
    if (position >= headerLength)
        dbaseDamaged(QStringLiteral("chybí konec popisu sloupců."));
    if (fields == 0 || offset != recordLength)
        dbaseDamaged(QStringLiteral("sloupce neodpovídají délce záznamu."));
    // Computed in 64 bits, because a 32-bit count times a 16-bit length does not fit in 32. Once
    // end is known to lie within the file, the flag of every record does too.
    const qint64 end = static_cast<qint64>(headerLength) + static_cast<qint64>(records) * recordLength;
    if (end > size)
        dbaseDamaged(QStringLiteral("soubor je kratší, než uvádí hlavička."));

    // After the records comes the end mark or nothing; a whole further
    // record means that the header tells fewer records than the file holds.
    if (size - end >= recordLength && (data[end] == ' ' || data[end] == '*'))
        dbaseDamaged(QStringLiteral("soubor obsahuje více záznamů, než uvádí hlavička."));

    for (quint32 i = 0; i < records; ++i) {
        const char flag = data[headerLength + static_cast<qsizetype>(i) * recordLength];
        // A blank marks a live record and an asterisk a deleted one. The message counts records
        // from 1.
        if (flag != ' ' && flag != '*')
            dbaseDamaged(QStringLiteral("neplatný příznak záznamu %1.").arg(i + 1));
    }
}

} // namespace DbfStructure
