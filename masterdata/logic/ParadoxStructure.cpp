#include "masterdata/logic/ParadoxStructure.h"

#include "core/VelorError.h"
#include "masterdata/logic/TableFileValues.h"

#include <cstring>
#include <set>

extern "C" {
#include <paradox.h>
}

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
// Version 4 and later extend the fixed header by a part that holds the
// second encryption word; the field types and sizes follow the header.
constexpr int SecondEncryptionAt = 0x5C;
constexpr int FieldsAtOldVersion = 0x58;
constexpr int FieldsAt = 0x78;
constexpr int FirstExtendedVersion = 5;
constexpr int LastVersion = 12;
// The first encryption word says this when the second one holds the key.
constexpr quint32 EncryptionInExtension = 0xFF00FF00;
// After the field types: a pointer, one pointer per field, the table name in
// a fixed length, then the field names, each ended by a zero byte.
constexpr int PointerSize = 4;
constexpr int TableNameLength = 79;
constexpr int TableNameLengthOfVersion7 = 261;
constexpr int BlockHeaderSize = 6;
constexpr int BcdSize = 17;
constexpr int MaximumBcdDecimals = 32;

[[noreturn]] void paradoxDamaged(const QString &why)
{
    throw VelorError(QStringLiteral("Soubor není platnou tabulkou Paradox: %1").arg(why));
}

// The bytes a field of that type and header size takes in the record; 0 when
// the pair is not sound. A BCD field's header size is its number of decimals.
int recordBytes(uchar type, int size)
{
    switch (type) {
    case pxfAlpha:
    case pxfBytes:
        return size >= 1 && size <= 255 ? size : 0;
    case pxfDate:
    case pxfLong:
    case pxfTime:
    case pxfAutoInc:
        return size == 4 ? size : 0;
    case pxfShort:
        return size == 2 ? size : 0;
    case pxfCurrency:
    case pxfNumber:
    case pxfTimestamp:
        return size == 8 ? size : 0;
    case pxfLogical:
        return size == 1 ? size : 0;
    case pxfMemoBLOb:
    case pxfBLOb:
    case pxfFmtMemoBLOb:
    case pxfOLE:
    case pxfGraphic:
        return size >= 10 && size <= 250 ? size : 0;
    case pxfBCD:
        return size <= MaximumBcdDecimals ? BcdSize : 0;
    default:
        return 0;
    }
}

} // namespace

namespace ParadoxStructure
{

bool hasSignature(const QByteArray &bytes)
{
    if (bytes.size() < FieldsAtOldVersion)
        return false;
    const uchar fileType = static_cast<uchar>(bytes[FileTypeAt]);
    const uchar kilobytes = static_cast<uchar>(bytes[BlockKilobytesAt]);
    const uchar version = static_cast<uchar>(bytes[VersionAt]);
    return (fileType == pxfFileTypIndexDB || fileType == pxfFileTypNonIndexDB) && kilobytes >= 1 && kilobytes <= 32 &&
           version >= 3 && version <= LastVersion;
}

void check(const QByteArray &bytes)
{
    if (!hasSignature(bytes))
        paradoxDamaged(QStringLiteral("neznámý typ nebo verze."));
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    const int recordSize = littleEndian16(data + RecordSizeAt);
    const int headerSize = littleEndian16(data + HeaderSizeAt);
    const int blockSize = static_cast<uchar>(data[BlockKilobytesAt]) * 0x400;
    const int fieldCount = static_cast<qint16>(littleEndian16(data + FieldCountAt));
    const int version = static_cast<uchar>(data[VersionAt]);
    const bool extended = version >= FirstExtendedVersion;
    const int fieldsAt = extended ? FieldsAt : FieldsAtOldVersion;
    if (fieldCount < 1 || fieldCount > 255)
        paradoxDamaged(QStringLiteral("neplatný počet sloupců."));
    const int tableNameAt = fieldsAt + 2 * fieldCount + PointerSize + PointerSize * fieldCount;
    const int namesAt = tableNameAt + (version == LastVersion ? TableNameLengthOfVersion7 : TableNameLength);
    if (headerSize < namesAt || headerSize > size)
        paradoxDamaged(QStringLiteral("neplatná délka hlavičky."));
    quint32 encryption = littleEndian32(data + EncryptionAt);
    if (encryption == EncryptionInExtension && extended)
        encryption = littleEndian32(data + SecondEncryptionAt);
    if (encryption != 0)
        paradoxDamaged(QStringLiteral("tabulka je zašifrována."));
    if (recordSize < 1 || recordSize > blockSize - BlockHeaderSize)
        paradoxDamaged(QStringLiteral("neplatná délka záznamu."));

    // The table name and the field names end inside the header.
    if (!std::memchr(data + tableNameAt, 0, static_cast<size_t>(namesAt - tableNameAt)))
        paradoxDamaged(QStringLiteral("název tabulky nemá konec."));
    int nameAt = namesAt;
    for (int i = 0; i < fieldCount; ++i) {
        const void *end = std::memchr(data + nameAt, 0, static_cast<size_t>(headerSize - nameAt));
        if (!end)
            paradoxDamaged(QStringLiteral("název sloupce %1 přesahuje hlavičku.").arg(i + 1));
        nameAt = static_cast<int>(static_cast<const char *>(end) - data) + 1;
    }

    // The file is the header and whole blocks, as many as the header says.
    const int fileBlocks = littleEndian16(data + FileBlocksAt);
    if (size != headerSize + static_cast<qint64>(fileBlocks) * blockSize)
        paradoxDamaged(QStringLiteral("délka souboru neodpovídá počtu bloků."));

    int offset = 0;
    for (int i = 0; i < fieldCount; ++i) {
        const int bytesInRecord = recordBytes(static_cast<uchar>(data[fieldsAt + 2 * i]),
                                              static_cast<uchar>(data[fieldsAt + 2 * i + 1]));
        if (bytesInRecord == 0)
            paradoxDamaged(QStringLiteral("neplatný popis sloupce %1.").arg(i + 1));
        offset += bytesInRecord;
    }
    if (offset != recordSize)
        paradoxDamaged(QStringLiteral("sloupce neodpovídají délce záznamu."));

    // The chain of data blocks from the first; each block says how many
    // records it holds. A block outside the file, a count beyond the block
    // or a chain that comes back to a block already read is damage.
    std::set<int> visited;
    qint64 records = 0;
    int block = littleEndian16(data + FirstBlockAt);
    while (block != 0) {
        if (!visited.insert(block).second)
            paradoxDamaged(QStringLiteral("řetěz bloků se uzavírá do kruhu."));
        if (block > fileBlocks)
            paradoxDamaged(QStringLiteral("blok %1 leží za koncem souboru.").arg(block));
        const qint64 at = headerSize + static_cast<qint64>(block - 1) * blockSize;
        const int lastRecordAt = static_cast<qint16>(littleEndian16(data + at + 4));
        // The library takes the fill of an empty block (minus one record)
        // for a full one and would read its records from the wrong places.
        if (lastRecordAt == -recordSize)
            paradoxDamaged(QStringLiteral("řetěz bloků obsahuje prázdný blok %1.").arg(block));
        if (lastRecordAt < 0 || lastRecordAt % recordSize != 0)
            paradoxDamaged(QStringLiteral("neplatná obsazenost bloku %1.").arg(block));
        const int blockRecords = lastRecordAt / recordSize + 1;
        if (BlockHeaderSize + static_cast<qint64>(blockRecords) * recordSize > blockSize)
            paradoxDamaged(QStringLiteral("záznamy bloku %1 přesahují blok.").arg(block));
        records += blockRecords;
        block = littleEndian16(data + at);
    }
    if (records != littleEndian32(data + RecordCountAt))
        paradoxDamaged(QStringLiteral("bloky obsahují jiný počet záznamů, než uvádí hlavička."));
}

} // namespace ParadoxStructure
