#include "masterdata/logic/ParadoxTable.h"

#include "core/VelorError.h"
#include "masterdata/logic/ParadoxStructure.h"
#include "masterdata/logic/TableFileValues.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <cstring>

using namespace TableFileValues;

namespace
{

// The day number of the first of January of the year 1, where Paradox dates
// count from.
constexpr long FirstDayOfYearOne = 1721425;

// Whether a fixed-size number holds no value (all its bytes zero). Checked
// before the library reads one: its own test looks at more bytes than a
// 4-byte number has.
bool noValue(const char *data, int bytes)
{
    return std::all_of(data, data + bytes, [](char b) { return b == 0; });
}

// A decimal number as the library writes it (with the decimal point of the
// C locale in effect), with the decimal comma and without trailing zeros.
QString decimalText(QByteArray text)
{
    text.replace('.', ',');
    if (text.contains(',')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith(','))
            text.chop(1);
    }
    if (text == "-0")
        text = "0";
    return QString::fromLatin1(text);
}

} // namespace

ParadoxTable::ParadoxTable(QByteArray bytes) : m_bytes(std::move(bytes))
{
    ParadoxStructure::check(m_bytes);
    // The library reads a stream; this one reads the checked bytes in memory.
    m_file.reset(fmemopen(m_bytes.data(), static_cast<size_t>(m_bytes.size()), "rb"));
    m_document.reset(PX_new3(keepLibraryError, nullptr, nullptr, nullptr, this));
    if (!m_file || !m_document)
        throw VelorError(QStringLiteral("Tabulku Paradox nelze otevřít."));
    if (PX_open_fp(m_document.get(), m_file.get()) < 0) {
        // When building its index of blocks fails, the library frees the
        // index but keeps pointing to it, and deleting the document would
        // free it again.
        m_document->px_indexdata = nullptr;
        libraryFailed(QStringLiteral("Tabulku Paradox nelze otevřít."));
    }

    const pxfield_t *fields = PX_get_fields(m_document.get());
    int offset = 0;
    for (int i = 0, count = PX_get_num_fields(m_document.get()); i < count; ++i) {
        Field field;
        field.type = static_cast<uchar>(fields[i].px_ftype);
        field.length = fields[i].px_flen;
        field.decimals = fields[i].px_fdc;
        field.offset = offset;
        offset += field.length;
        m_fields.push_back(field);
    }
    m_record.resize(PX_get_recordsize(m_document.get()));
    const int records = PX_get_num_records(m_document.get());
    m_rows.reserve(static_cast<size_t>(records));
    for (int record = 0; record < records; ++record)
        m_rows.push_back(record);
    m_decoder = decoderForCodePage(m_document->px_head->px_doscodepage);
}

void ParadoxTable::keepLibraryError(pxdoc_t *, int level, const char *message, void *table)
{
    if (level != PX_Warning)
        static_cast<ParadoxTable *>(table)->m_libraryError = QString::fromLocal8Bit(message);
}

void ParadoxTable::libraryFailed(const QString &what) const
{
    if (m_libraryError.isEmpty())
        throw VelorError(what);
    throw VelorError(QStringLiteral("%1 (%2)").arg(what, m_libraryError));
}

QByteArray ParadoxTable::take(char *text)
{
    QByteArray copy(text);
    m_document->free(m_document.get(), text);
    return copy;
}

void ParadoxTable::readRecord(int record)
{
    m_libraryError.clear();
    if (!PX_get_record(m_document.get(), record, m_record.data()))
        libraryFailed(QStringLiteral("záznam nelze přečíst."));
}

QString ParadoxTable::value(int column)
{
    const Field &field = m_fields[static_cast<size_t>(column)];
    char *data = m_record.data() + field.offset;
    switch (field.type) {
    case pxfAlpha: {
        char *text = nullptr;
        if (PX_get_data_alpha(m_document.get(), data, field.length, &text) <= 0 || !text)
            return {};
        return decodeText(m_decoder, take(text));
    }
    case pxfMemoBLOb:
    case pxfFmtMemoBLOb: {
        // The leading part of the text is kept in the record; the rest is
        // in another file, which is not read.
        char *text = nullptr;
        int modification = 0;
        int length = 0;
        if (PX_get_data_blob(m_document.get(), data, field.length, &modification, &length, &text) <= 0 || !text)
            return {};
        const QByteArray leading(text, length);
        m_document->free(m_document.get(), text);
        return decodeText(m_decoder, leading);
    }
    case pxfShort: {
        short number = 0;
        if (PX_get_data_short(m_document.get(), data, field.length, &number) <= 0)
            return {};
        return QString::number(number);
    }
    case pxfLong:
    case pxfAutoInc:
    case pxfDate:
    case pxfTime: {
        long number = 0;
        if (noValue(data, field.length) || PX_get_data_long(m_document.get(), data, field.length, &number) <= 0)
            return {};
        if (field.type == pxfDate) {
            int year = 0;
            int month = 0;
            int day = 0;
            PX_SdnToGregorian(number + FirstDayOfYearOne, &year, &month, &day);
            const QDate date(year, month, day);
            return date.isValid() ? date.toString(QStringLiteral("d.M.yyyy")) : QString();
        }
        if (field.type == pxfTime) {
            const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(number));
            return time.isValid() ? time.toString(QStringLiteral("H:mm:ss")) : QString();
        }
        return QString::number(number);
    }
    case pxfCurrency:
    case pxfNumber: {
        double number = 0;
        if (PX_get_data_double(m_document.get(), data, field.length, &number) <= 0)
            return {};
        return numberText(number);
    }
    case pxfBCD: {
        char *text = nullptr;
        const int read = PX_get_data_bcd(m_document.get(), reinterpret_cast<unsigned char *>(data), field.decimals, &text);
        if (read < 0)
            throw VelorError(QStringLiteral("číslo BCD neodpovídá popisu sloupce."));
        if (read == 0 || !text)
            return {};
        return decimalText(take(text));
    }
    case pxfLogical: {
        char flag = 0;
        if (PX_get_data_byte(m_document.get(), data, field.length, &flag) <= 0)
            return {};
        return flag ? QStringLiteral("True") : QStringLiteral("False");
    }
    default:
        // Binary, picture and OLE data and timestamps are not texts.
        return {};
    }
}
