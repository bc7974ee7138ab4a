/*
 * Reads a dBASE or FoxPro table from bytes in memory and turns its fields into display text. The
 * constructor checks the header, builds the field list from the descriptors, compares the lengths
 * with the size of the data and collects the positions of the records that are not deleted.
 * value() then relies on those checks and converts one field of one record by its type letter.
 * Structural damage stops the constructor with a VelorError, while a bad number or date is
 * reported only when that value is read.
 */
#include "masterdata/SYS/DbfTable.h"

#include "core/VelorError.h"
#include "masterdata/SYS/TableFileValues.h"

#include <QDate>
#include <QRegularExpression>
#include <cstring>

using namespace TableFileValues;

namespace
{

[[noreturn]] void dbaseDamaged(const QString &why)
{
    throw VelorError(QStringLiteral("Soubor není platnou tabulkou dBASE: %1").arg(why));
}

// The code page of a language driver byte; 0 when it names none.
int codePageOfDriver(uchar driver)
{
    // Several driver bytes share a code page, for example 0x64 and 0x87 both give 852. The
    // constructor passes the result on to decoderForCodePage(), 0 included.
    switch (driver) {
    case 0x01: case 0x09: case 0x0B: case 0x0D: case 0x0F: case 0x11: case 0x15: case 0x18: case 0x19: case 0x1B:
        return 437;
    case 0x02: case 0x0A: case 0x0E: case 0x10: case 0x12: case 0x14: case 0x16: case 0x1A: case 0x1D: case 0x25:
    case 0x37:
        return 850;
    case 0x03: case 0x57: case 0x58: case 0x59:
        return 1252;
    case 0x04:
        return 10000;
    case 0x08: case 0x17: case 0x66:
        return 865;
    case 0x1C: case 0x6C:
        return 863;
    case 0x1F: case 0x22: case 0x23: case 0x40: case 0x64: case 0x87:
        return 852;
    case 0x24:
        return 860;
    case 0x26: case 0x65:
        return 866;
    case 0x67:
        return 861;
    case 0x6A: case 0x86:
        return 737;
    case 0x6B: case 0x88:
        return 857;
    case 0x7C:
        return 874;
    case 0x7D:
        return 1255;
    case 0x7E:
        return 1256;
    case 0xC8:
        return 1250;
    case 0xC9:
        return 1251;
    case 0xCA:
        return 1254;
    case 0xCB:
        return 1253;
    case 0xCC:
        return 1257;
    default:
        return 0;
    }
}

// The largest length a field of that type may have; 0 for a type not known.
int maximumLength(char type)
{
    // The 0 for an unknown type makes the constructor refuse the column, because its length must
    // be at least 1 and at most this maximum.
    switch (type) {
    case 'C':
        return 255;
    case 'N': case 'F':
        return 32;
    case 'D': case 'Y': case 'T': case 'O': case '@':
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
        return 0;
    }
}

} // namespace

bool DbfTable::hasSignature(const QByteArray &bytes)
{
    // The constructor relies on this minimum when it reads the fixed header up to byte 29.
    if (bytes.size() < 32)
        return false;
    switch (static_cast<uchar>(bytes[0])) {
    case 0x02: case 0x03: case 0x04: case 0x05: case 0x30: case 0x31: case 0x32: case 0x43: case 0x63: case 0x83:
    case 0x8B: case 0x8C: case 0x8E: case 0xCB: case 0xF5: case 0xFB:
        return true;
    default:
        return false;
    }
}

DbfTable::DbfTable(QByteArray bytes) : TableFile(std::move(bytes))
{
    if (!hasSignature(m_bytes))
        dbaseDamaged(QStringLiteral("neznámá verze."));
    const char *data = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    const uchar version = static_cast<uchar>(data[0]);
    m_visualFoxPro = version >= 0x30 && version <= 0x32;
    // Among the accepted version bytes this holds for 0x04 and 0x8C. The flag moves the
    // descriptors and also changes how value() reads whole numbers.
    m_level7 = (version & 0x07) == 0x04;
    const uchar month = static_cast<uchar>(data[2]);
    const uchar day = static_cast<uchar>(data[3]);
    // Only the upper bounds are checked, so a header with zeros for month and day passes.
    if (month > 12 || day > 31)
        dbaseDamaged(QStringLiteral("neplatné datum změny."));
    const quint32 records = littleEndian32(data + 4);
    const int headerLength = littleEndian16(data + 8);
    const int recordLength = littleEndian16(data + 10);
    const int descriptorsAt = m_level7 ? 68 : 32;
    const int descriptorSize = m_level7 ? 48 : 32;
    const int typeAt = m_level7 ? 32 : 11;
    const int lengthAt = m_level7 ? 33 : 16;
    // There must be room for one descriptor and the terminator: 32 + 32 + 1 = 65 bytes, or 68 + 48
    // + 1 = 117 at level 7.
    if (headerLength < descriptorsAt + descriptorSize + 1 || headerLength > size)
        dbaseDamaged(QStringLiteral("neplatná délka hlavičky."));
    // The smallest record is the deletion flag and one byte of data.
    if (recordLength < 2)
        dbaseDamaged(QStringLiteral("neplatná délka záznamu."));

    int position = descriptorsAt;
    // Byte 0 of a record is the deletion flag, so fields start at 1. Lengths 6 and 8 give the
    // offsets 1 and 7 and a record length of 15.
    int offset = 1;
    while (position < headerLength && data[position] != 0x0D) {
        if (position + descriptorSize > headerLength)
            dbaseDamaged(QStringLiteral("popis sloupců přesahuje hlavičku."));
        Field field;
        field.type = data[position + typeAt];
        field.length = static_cast<uchar>(data[position + lengthAt]);
        field.offset = offset;
        if (field.length < 1 || field.length > maximumLength(field.type))
            dbaseDamaged(QStringLiteral("neplatný popis sloupce %1.").arg(m_fields.size() + 1));
        offset += field.length;
        m_fields.push_back(field);
        position += descriptorSize;
    }
    if (position >= headerLength)
        dbaseDamaged(QStringLiteral("chybí konec popisu sloupců."));
    // The offset has counted the flag too, so after the last field it must equal the record length
    // exactly.
    if (m_fields.empty() || offset != recordLength)
        dbaseDamaged(QStringLiteral("sloupce neodpovídají délce záznamu."));
    // Calculated in 64 bits, because a 32-bit count times the record length can exceed 32 bits.
    if (static_cast<qint64>(headerLength) + static_cast<qint64>(records) * recordLength > size)
        dbaseDamaged(QStringLiteral("soubor je kratší, než uvádí hlavička."));

    // After the records comes the end mark or nothing; a whole further
    // record means that the header tells fewer records than the file holds.
    const qint64 end = static_cast<qint64>(headerLength) + static_cast<qint64>(records) * recordLength;
    // The size is tested first, so the byte at end is read only when it exists. A remainder
    // shorter than a record is ignored.
    if (size - end >= recordLength && (data[end] == ' ' || data[end] == '*'))
        dbaseDamaged(QStringLiteral("soubor obsahuje více záznamů, než uvádí hlavička."));

    // The count has already been checked against the file size, so a damaged header cannot ask for
    // a huge reservation here.
    m_rows.reserve(records);
    for (quint32 i = 0; i < records; ++i) {
        const qsizetype at = headerLength + static_cast<qsizetype>(i) * recordLength;
        const char flag = data[at];
        // Deleted records are skipped, so a row number can differ from the record number. With a
        // header of 97 bytes, records of 15 and the second of three deleted, the rows start at 97
        // and 127.
        if (flag == '*')
            continue;
        if (flag != ' ')
            dbaseDamaged(QStringLiteral("neplatný příznak záznamu %1.").arg(i + 1));
        m_rows.push_back(at);
    }
    m_decoder = decoderForCodePage(codePageOfDriver(static_cast<uchar>(data[29])));
}

QString DbfTable::value(int column, const char *record)
{
    const Field &field = m_fields[static_cast<size_t>(column)];
    const char *data = record + field.offset;
    switch (field.type) {
    case 'C':
        return decodeText(m_decoder, data, field.length);
    case 'N':
    case 'F': {
        static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
        // Padding by zero bytes or spaces is removed first; a field with nothing else is an empty
        // value, not 0.
        const QString text = QString::fromLatin1(data, field.length).remove(QChar(0)).trimmed();
        if (text.isEmpty())
            return {};
        if (!number.match(text).hasMatch())
            throw VelorError(QStringLiteral("„%1“ není číslo.").arg(text));
        // Only exponent notation goes through a double. Plain numbers keep their digits as
        // written, so 12.50 becomes 12,50 with its last zero.
        if (text.contains(u'e') || text.contains(u'E'))
            return numberText(text.toDouble());
        QString comma = text;
        return comma.replace(u'.', u',');
    }
    case 'D': {
        const QString text = QString::fromLatin1(data, field.length).trimmed();
        // Blanks and eight zeros both stand for no date; 20240105 becomes 5.1.2024.
        if (text.isEmpty() || text == QLatin1String("00000000"))
            return {};
        const QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
        if (!date.isValid())
            throw VelorError(QStringLiteral("„%1“ není datum.").arg(text));
        return date.toString(QStringLiteral("d.M.yyyy"));
    }
    case 'L':
        switch (data[0]) {
        case 'T': case 't': case 'Y': case 'y':
            return QStringLiteral("True");
        case 'F': case 'f': case 'N': case 'n':
            return QStringLiteral("False");
        // Any other character, such as a space or a question mark, means that no value was
        // entered.
        default:
            return {};
        }
    case 'I':
    case '+':
        // Level 7 keeps whole numbers in the flipped form; the other versions use plain
        // little-endian with a sign.
        if (m_level7)
            return flippedInteger(data, 4);
        return QString::number(static_cast<qint32>(littleEndian32(data)));
    case 'O':
        return flippedDouble(data);
    case 'Y': {
        // The amount is a 64-bit whole number in ten-thousandths, joined from two halves: 125000
        // gives 12.5.
        const qint64 raw = static_cast<qint64>(littleEndian32(data)) |
                           (static_cast<qint64>(littleEndian32(data + 4)) << 32);
        return numberText(static_cast<double>(raw) / 10000.0);
    }
    case 'B':
        // Only Visual FoxPro tables with a length of 8 hold a double here. It is copied bytewise
        // because the field need not be aligned in memory.
        if (m_visualFoxPro && field.length == 8) {
            double number = 0;
            std::memcpy(&number, data, sizeof number);
            return numberText(number);
        }
        return {};
    default:
        // Memo, picture and binary columns keep their data in another file.
        return {};
    }
}
