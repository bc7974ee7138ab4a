/*
 * Reads a Paradox table from bytes in memory and turns its fields into display text. The
 * constructor checks the fixed header, reads the type and size pairs of the fields and follows the
 * chain of data blocks, noting the position of each record. Rows therefore come in chain order,
 * which need not be the order of blocks in the file. value() decodes one field by its type and
 * relies on the sizes that soundField() let through. Damage to the structure stops the constructor
 * with a VelorError.
 */
#include "masterdata/SYS/ParadoxTable.h"

#include "core/VelorError.h"
#include "masterdata/SYS/TableFileValues.h"

#include <QDate>
#include <QTime>
#include <set>

using namespace TableFileValues;

namespace
{

// Offsets within the header.
constexpr int RecordSizeAt = 0x00;
constexpr int HeaderSizeAt = 0x02;
constexpr int FileTypeAt = 0x04;
constexpr int BlockKilobytesAt = 0x05;
constexpr int RecordCountAt = 0x06;
constexpr int FileBlocksAt = 0x0C;
constexpr int FirstBlockAt = 0x0E;
constexpr int FieldCountAt = 0x21;
constexpr int EncryptionAt = 0x25;
constexpr int VersionAt = 0x39;
constexpr int CodePageAt = 0x6A;
// The field types and sizes follow the fixed header, which version 4 and
// later extend.
constexpr int FieldsAtOldVersion = 0x58;
constexpr int FieldsAt = 0x78;
constexpr int FirstExtendedVersion = 5;
// Of these six bytes the code uses the number of the next block at 0 and the offset of the last
// record at 4.
constexpr int BlockHeaderSize = 6;

enum Type : uchar {
    Alpha = 0x01,
    Date = 0x02,
    Short = 0x03,
    Long = 0x04,
    Currency = 0x05,
    Number = 0x06,
    Logical = 0x09,
    Memo = 0x0C,
    Binary = 0x0D,
    FormattedMemo = 0x0E,
    Ole = 0x0F,
    Graphic = 0x10,
    Time = 0x14,
    Timestamp = 0x15,
    AutoIncrement = 0x16,
    Bcd = 0x17,
    Bytes = 0x18,
};

[[noreturn]] void paradoxDamaged(const QString &why)
{
    throw VelorError(QStringLiteral("Soubor není platnou tabulkou Paradox: %1").arg(why));
}

// Whether a field of that type may have that size in the record.
bool soundField(uchar type, int size)
{
    // value() reads a fixed number of bytes for numbers, dates and times, so their sizes must
    // match exactly. A memo needs at least 10 because value() subtracts 10 from its size.
    switch (type) {
    case Alpha:
    case Bytes:
        return size >= 1 && size <= 255;
    case Date:
    case Long:
    case Time:
    case AutoIncrement:
        return size == 4;
    case Short:
        return size == 2;
    case Currency:
    case Number:
    case Timestamp:
        return size == 8;
    case Logical:
        return size == 1;
    case Memo:
    case Binary:
    case FormattedMemo:
    case Ole:
    case Graphic:
        return size >= 10 && size <= 250;
    case Bcd:
        return size == 17;
    default:
        return false;
    }
}

} // namespace

bool ParadoxTable::hasSignature(const QByteArray &bytes)
{
    // This minimum covers the header offsets up to the version byte. The code page lies beyond it
    // and needs the later check of the header length.
    if (bytes.size() < FieldsAtOldVersion)
        return false;
    const uchar fileType = static_cast<uchar>(bytes[FileTypeAt]);
    const uchar kilobytes = static_cast<uchar>(bytes[BlockKilobytesAt]);
    const uchar version = static_cast<uchar>(bytes[VersionAt]);
    return (fileType == 0 || fileType == 2) && kilobytes >= 1 && kilobytes <= 32 && version >= 3 && version <= 12;
}

ParadoxTable::ParadoxTable(QByteArray bytes) : TableFile(std::move(bytes))
{
    if (!hasSignature(m_bytes))
        paradoxDamaged(QStringLiteral("neznámý typ nebo verze."));
    const char *data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    const int recordSize = littleEndian16(data + RecordSizeAt);
    const int headerSize = littleEndian16(data + HeaderSizeAt);
    // The header gives the block size in kilobytes: 4 means 4096 bytes.
    const int blockSize = static_cast<uchar>(data[BlockKilobytesAt]) * 0x400;
    const int fieldCount = static_cast<qint16>(littleEndian16(data + FieldCountAt));
    const int version = static_cast<uchar>(data[VersionAt]);
    const int fieldsAt = version >= FirstExtendedVersion ? FieldsAt : FieldsAtOldVersion;
    // Encrypted tables are refused here, before any field or record is read.
    if (littleEndian32(data + EncryptionAt) != 0)
        paradoxDamaged(QStringLiteral("tabulka je zašifrována."));
    if (fieldCount < 1 || fieldCount > 255)
        paradoxDamaged(QStringLiteral("neplatný počet sloupců."));
    // Each field takes two bytes, so ten fields in the extended header need 120 + 20 = 140 bytes.
    if (headerSize < fieldsAt + 2 * fieldCount || headerSize > size)
        paradoxDamaged(QStringLiteral("neplatná délka hlavičky."));
    if (recordSize < 1 || recordSize > blockSize - BlockHeaderSize)
        paradoxDamaged(QStringLiteral("neplatná délka záznamu."));

    // The file is the header and whole blocks, as many as the header says.
    const int fileBlocks = littleEndian16(data + FileBlocksAt);
    if (size != headerSize + static_cast<qint64>(fileBlocks) * blockSize)
        paradoxDamaged(QStringLiteral("délka souboru neodpovídá počtu bloků."));

    // Records have no deletion flag, so the first field starts at 0 and the sizes must add up to
    // the whole record.
    int offset = 0;
    for (int i = 0; i < fieldCount; ++i) {
        Field field;
        field.type = static_cast<uchar>(data[fieldsAt + 2 * i]);
        field.size = static_cast<uchar>(data[fieldsAt + 2 * i + 1]);
        field.offset = offset;
        if (!soundField(field.type, field.size))
            paradoxDamaged(QStringLiteral("neplatný popis sloupce %1.").arg(i + 1));
        offset += field.size;
        m_fields.push_back(field);
    }
    if (offset != recordSize)
        paradoxDamaged(QStringLiteral("sloupce neodpovídají délce záznamu."));

    // The chain of data blocks from the first; each block says how many
    // records it holds. A block outside the file, a count beyond the block
    // or a chain that comes back to a block already read is damage.
    std::set<int> visited;
    // Blocks are numbered from 1, and 0 ends the chain; a table whose first block is 0 has no
    // rows.
    int block = littleEndian16(data + FirstBlockAt);
    while (block != 0) {
        if (!visited.insert(block).second)
            paradoxDamaged(QStringLiteral("řetěz bloků se uzavírá do kruhu."));
        if (block > fileBlocks)
            paradoxDamaged(QStringLiteral("blok %1 leží za koncem souboru.").arg(block));
        // Block 1 starts right after the header. With a header of 2048 bytes and blocks of 4096,
        // block 3 starts at 10240.
        const qint64 at = headerSize + static_cast<qint64>(block - 1) * blockSize;
        // The offset of the last record counts from the first record and has a sign. With records
        // of 50 bytes, 150 means four records, 0 means one and -50 means an empty block.
        const int lastRecordAt = static_cast<qint16>(littleEndian16(data + at + 4));
        int records = 0;
        if (lastRecordAt < 0 && lastRecordAt != -recordSize)
            paradoxDamaged(QStringLiteral("neplatná obsazenost bloku %1.").arg(block));
        if (lastRecordAt >= 0) {
            if (lastRecordAt % recordSize != 0)
                paradoxDamaged(QStringLiteral("neplatná obsazenost bloku %1.").arg(block));
            records = lastRecordAt / recordSize + 1;
        }
        // The records are checked against the block and the file before their positions are
        // stored, so value() gets whole records only.
        const qint64 used = BlockHeaderSize + static_cast<qint64>(records) * recordSize;
        if (used > blockSize || at + used > size)
            paradoxDamaged(QStringLiteral("záznamy bloku %1 přesahují blok nebo soubor.").arg(block));
        for (int r = 0; r < records; ++r)
            m_rows.push_back(at + BlockHeaderSize + static_cast<qsizetype>(r) * recordSize);
        block = littleEndian16(data + at);
    }
    // The chain must yield exactly the number of records in the header, so a chain that ends too
    // early is noticed.
    if (m_rows.size() != littleEndian32(data + RecordCountAt))
        paradoxDamaged(QStringLiteral("bloky obsahují jiný počet záznamů, než uvádí hlavička."));
    // The older, shorter header has no code page, so 0 is used. For the extended one the header
    // length check has already covered this offset.
    const int codePage = version >= FirstExtendedVersion ? littleEndian16(data + CodePageAt) : 0;
    m_decoder = decoderForCodePage(codePage);
}

QString ParadoxTable::value(int column, const char *record)
{
    const Field &field = m_fields[static_cast<size_t>(column)];
    const char *data = record + field.offset;
    switch (field.type) {
    case Alpha:
        return decodeText(m_decoder, data, field.size);
    case Bcd:
        // The table still opens with such a column; the error comes only when a value of it is
        // read.
        throw VelorError(QStringLiteral("sloupec typu BCD nelze číst."));
    // The last 10 bytes of the field are not decoded: a size of 30 gives up to 20 bytes of text,
    // and a size of 10 gives none.
    case Memo:
    case FormattedMemo:
        // The leading part of the text is kept in the record.
        return decodeText(m_decoder, data, field.size - 10);
    case Short:
        return flippedInteger(data, 2);
    case Long:
    case AutoIncrement:
        return flippedInteger(data, 4);
    case Currency:
    case Number:
        return flippedDouble(data);
    case Logical:
        // A zero byte means no value. Otherwise the lowest bit decides, so 0x81 is True and 0x80
        // is False.
        if (data[0] == 0)
            return {};
        return (static_cast<uchar>(data[0]) & 0x01) ? QStringLiteral("True") : QStringLiteral("False");
    // An empty value is sorted out before the calculation. Day 1 becomes the Julian day 1721426,
    // which is 1.1. of the year 1.
    case Date: {
        if (flippedInteger(data, 4).isEmpty())
            return {};
        // Days since the first of January of the year 1.
        const QDate date = QDate::fromJulianDay(1721425 + flippedIntegerValue(data, 4));
        return date.isValid() ? date.toString(QStringLiteral("d.M.yyyy")) : QString();
    }
    case Time: {
        if (flippedInteger(data, 4).isEmpty())
            return {};
        // The value is in milliseconds since midnight: 3661000 gives 1:01:01. A number outside the
        // day gives an empty text.
        const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(flippedIntegerValue(data, 4)));
        return time.isValid() ? time.toString(QStringLiteral("H:mm:ss")) : QString();
    }
    default:
        // Binary, picture and OLE data and timestamps are not texts.
        return {};
    }
}
