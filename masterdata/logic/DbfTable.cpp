/*
 * Turns the bytes of a dBASE or FoxPro table into rows of display text, with shapelib doing the
 * parsing. The constructor checks the bytes, opens them through hooks that read from memory, works
 * out the column offsets, collects the undeleted records and picks the text decoder. After that
 * readRecord selects a record and value converts one column of it, either from the library's text
 * or straight from the raw record. readRecord must come first, since value and text rely on
 * m_record and m_raw. Library complaints travel through a thread-local string into the VelorError.
 */
#include "masterdata/logic/DbfTable.h"

#include "core/VelorError.h"
#include "masterdata/logic/DbfStructure.h"
#include "masterdata/logic/TableFileValues.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

using namespace TableFileValues;

namespace
{

// shapelib reads through file hooks; these give it the bytes already read
// and checked, and nothing else (no code-page file beside the table, no
// second look at a file that may have changed meanwhile).
struct MemoryFile {
    const QByteArray *bytes;
    qsizetype position = 0;
};

// The bytes the next open hands out (once), and the library's last
// complaint, which it reports only through a hook without context.
thread_local const QByteArray *t_opening = nullptr;
thread_local std::string t_shapelibError;

MemoryFile &memoryFile(SAFile file)
{
    return *reinterpret_cast<MemoryFile *>(file);
}

SAFile openMemory(const char *, const char *access)
{
    // Succeeds only for reading and only while the constructor has t_opening set; taking the
    // pointer below makes any further open fail.
    if (!t_opening || std::strpbrk(access, "wa+"))
        return nullptr;
    // The library keeps this object as its file handle until closeMemory deletes it; the bytes
    // still belong to the DbfTable.
    auto *file = new MemoryFile{t_opening};
    t_opening = nullptr;
    return reinterpret_cast<SAFile>(file);
}

SAOffset readMemory(void *target, SAOffset size, SAOffset count, SAFile handle)
{
    MemoryFile &file = memoryFile(handle);
    const qsizetype available = file.bytes->size() - file.position;
    // A size of zero must stop here, because the next step divides by it.
    if (size == 0 || available <= 0)
        return 0;
    // Only whole items are read, as with fread: with 10 bytes left and items of 4, two items are
    // copied and the position moves by 8.
    const SAOffset whole = std::min<SAOffset>(count, static_cast<SAOffset>(available) / size);
    std::memcpy(target, file.bytes->constData() + file.position, whole * size);
    file.position += static_cast<qsizetype>(whole * size);
    return whole;
}

SAOffset writeNothing(void *, SAOffset, SAOffset, SAFile)
{
    return 0;
}

SAOffset seekMemory(SAFile handle, SAOffset offset, int whence)
{
    MemoryFile &file = memoryFile(handle);
    const qsizetype size = file.bytes->size();
    // Positions beyond the end are clamped to it: reading there gives nothing.
    const qsizetype step = static_cast<qsizetype>(std::min<SAOffset>(offset, static_cast<SAOffset>(size)));
    switch (whence) {
    case SEEK_SET:
        file.position = step;
        break;
    case SEEK_CUR:
        file.position = std::min(size, file.position + step);
        break;
    case SEEK_END:
        file.position = size;
        break;
    default:
        return static_cast<SAOffset>(-1);
    }
    return 0;
}

SAOffset tellMemory(SAFile handle)
{
    return static_cast<SAOffset>(memoryFile(handle).position);
}

int flushNothing(SAFile)
{
    return 0;
}

int closeMemory(SAFile handle)
{
    delete &memoryFile(handle);
    return 0;
}

int removeNothing(const char *)
{
    return -1;
}

void keepShapelibError(const char *message)
{
    // The text is copied, so it outlives the hook call; a later message replaces it.
    t_shapelibError = message;
}

[[noreturn]] void shapelibFailed(const QString &what)
{
    if (t_shapelibError.empty())
        throw VelorError(what);
    throw VelorError(QStringLiteral("%1 (%2)").arg(what, QString::fromLocal8Bit(t_shapelibError.c_str())));
}

// The code page of a language driver byte; 0 when it names none.
int codePageOfDriver(int driver)
{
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

// The language driver as the library names it ("LDID/200"); 0 for none.
int languageDriver(DBFHandle table)
{
    const char *name = DBFGetCodePage(table);
    int driver = 0;
    // "LDID/200" gives 200, which is 0xC8, so codePageOfDriver answers 1250. A name of another
    // form counts as no driver.
    if (name && std::sscanf(name, "LDID/%d", &driver) == 1)
        return driver;
    return 0;
}

} // namespace

DbfTable::DbfTable(QByteArray bytes) : m_bytes(std::move(bytes))
{
    DbfStructure::check(m_bytes);
    m_visualFoxPro = static_cast<uchar>(m_bytes[0]) >= 0x30 && static_cast<uchar>(m_bytes[0]) <= 0x32;

    SAHooks hooks;
    // Must come before the assignments, which it would overwrite; it fills the hooks not replaced
    // here.
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = openMemory;
    hooks.FRead = readMemory;
    hooks.FWrite = writeNothing;
    hooks.FSeek = seekMemory;
    hooks.FTell = tellMemory;
    hooks.FFlush = flushNothing;
    hooks.FClose = closeMemory;
    hooks.Remove = removeNothing;
    hooks.Error = keepShapelibError;
    // A message left by an earlier table on this thread would make the check after the record loop
    // fail.
    t_shapelibError.clear();
    // The memory file keeps this pointer while the table is open, so m_bytes must neither move nor
    // change. It is declared before m_table and therefore destroyed after it.
    t_opening = &m_bytes;
    m_table.reset(DBFOpenLL("tabulka.dbf", "rb", &hooks));
    t_opening = nullptr;
    if (!m_table)
        shapelibFailed(QStringLiteral("Tabulku dBASE nelze otevřít."));

    // Byte 0 of a record is the deletion flag. Columns of length 10 and 8 thus get the offsets 1
    // and 11.
    int offset = 1;
    for (int i = 0, count = DBFGetFieldCount(m_table.get()); i < count; ++i) {
        Field field;
        field.type = DBFGetNativeFieldType(m_table.get(), i);
        DBFGetFieldInfo(m_table.get(), i, nullptr, &field.length, nullptr);
        field.offset = offset;
        offset += field.length;
        m_fields.push_back(field);
    }
    // m_rows holds record numbers, not positions: of records 0, 1 and 2 with 1 deleted it gets 0
    // and 2.
    for (int record = 0, count = DBFGetRecordCount(m_table.get()); record < count; ++record)
        if (!DBFIsRecordDeleted(m_table.get(), record))
            m_rows.push_back(record);
    // The deletion test returns only yes or no, so a failed read inside the loop shows only as a
    // kept message.
    if (!t_shapelibError.empty())
        shapelibFailed(QStringLiteral("Tabulku dBASE nelze přečíst."));
    m_decoder = decoderForCodePage(codePageOfDriver(languageDriver(m_table.get())));
}

void DbfTable::readRecord(int record)
{
    t_shapelibError.clear();
    // Points into the library's own record buffer, so it is good only until another record is
    // loaded. On failure m_record keeps its old number.
    m_raw = DBFReadTuple(m_table.get(), record);
    if (!m_raw)
        shapelibFailed(QStringLiteral("záznam nelze přečíst."));
    m_record = record;
}

std::optional<QByteArray> DbfTable::text(int column)
{
    const char *value = DBFReadStringAttribute(m_table.get(), m_record, column);
    if (!value)
        shapelibFailed(QStringLiteral("hodnotu nelze přečíst."));
    // Copied before the null test, which reads the attribute again into the same library buffer.
    QByteArray copy(value);
    if (DBFIsAttributeNULL(m_table.get(), m_record, column))
        return std::nullopt;
    return copy;
}

QString DbfTable::value(int column)
{
    const Field &field = m_fields[static_cast<size_t>(column)];
    const char *raw = m_raw + field.offset;
    switch (field.type) {
    case 'C':
        return m_decoder.decode(text(column).value_or(QByteArray()));
    case 'N':
    case 'F': {
        // Accepts "12", "12.", ".5" and "-3.5e2", but not a lone point.
        static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
        const std::optional<QByteArray> bytes = text(column);
        if (!bytes)
            return {};
        const QString value = QString::fromLatin1(*bytes);
        if (!number.match(value).hasMatch())
            throw VelorError(QStringLiteral("„%1“ není číslo.").arg(value));
        if (value.contains(u'e') || value.contains(u'E'))
            return numberText(value.toDouble());
        // Plain numbers never pass through a double, so no digit is lost: "1234.50" becomes
        // "1234,50" with its last zero.
        QString comma = value;
        return comma.replace(u'.', u',');
    }
    case 'D': {
        const std::optional<QByteArray> bytes = text(column);
        if (!bytes)
            return {};
        const QString value = QString::fromLatin1(*bytes);
        // "20240305" becomes "5.3.2024"; eight digits that form no real day are refused.
        const QDate date = QDate::fromString(value, QStringLiteral("yyyyMMdd"));
        if (!date.isValid())
            throw VelorError(QStringLiteral("„%1“ není datum.").arg(value));
        return date.toString(QStringLiteral("d.M.yyyy"));
    }
    case 'L': {
        const char *flag = DBFReadLogicalAttribute(m_table.get(), m_record, column);
        // A missing flag is treated like "?", and both end as empty text, apart from True and
        // False.
        switch (flag ? flag[0] : '?') {
        case 'T': case 't': case 'Y': case 'y':
            return QStringLiteral("True");
        case 'F': case 'f': case 'N': case 'n':
            return QStringLiteral("False");
        default:
            return {};
        }
    }
    // The binary columns of FoxPro, which the library gives only as bytes.
    case 'I':
    case '+':
        // The cast to a signed type makes four bytes of 0xFF read as -1.
        return QString::number(static_cast<qint32>(littleEndian32(raw)));
    case 'Y': {
        // The low half comes first in the record. The whole counts ten-thousandths, so 15000
        // stands for 1.5.
        const qint64 units = static_cast<qint64>(littleEndian32(raw)) | (static_cast<qint64>(littleEndian32(raw + 4)) << 32);
        return numberText(static_cast<double>(units) / 10000.0);
    }
    case 'B':
        if (m_visualFoxPro && field.length == 8) {
            double number = 0;
            // Copied rather than read through a cast pointer, since a column may start at any
            // address.
            std::memcpy(&number, raw, sizeof number);
            return numberText(number);
        }
        return {};
    default:
        // Memo, picture and binary columns keep their data in another file.
        return {};
    }
}
