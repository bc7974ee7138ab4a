/*
 * Builds dBASE and Paradox files as byte arrays in memory, so import tests need no binary files on
 * disk. Both builders take the same rows, lay out a header with the field descriptions and append
 * the records, with the small put helpers writing numbers at fixed offsets. A deleted row is kept
 * and marked in dBASE but left out in Paradox.
 */
#pragma once

#include "core/TextCodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <cstring>
#include <vector>

// Small dBASE and Paradox tables built in code, as the supplier's program
// writes them: the columns manufacturer, code, name, unit and price, and a
// sixth one that the import ignores. Texts are Windows-1250; an empty price
// is an empty value.
namespace TableFixtures
{

using namespace Qt::StringLiterals;

// The rows are filled by position, so the order of the members must match the lists in sampleRows.
struct Row {
    QString manufacturer, code, name, unit;
    QString price; // empty for no value; a decimal point
    QString note;  // the sixth column
    bool deleted = false;
};

// Covers a maker in lower and upper case, accented texts, a missing and a negative price, a code
// with a space and a dot, and a deleted row.
inline std::vector<Row> sampleRows()
{
    return {{u"hk"_s, u"A-100"_s, u"Šroub žlutý"_s, u"ks"_s, u"12.5"_s, u"x"_s, false},
            {u"HK"_s, u"A-200"_s, u"Matice"_s, u"Kpl"_s, u""_s, u"y"_s, false},
            {u"HK"_s, u"SMAZANA"_s, u"Smazaná položka"_s, u"ks"_s, u"1"_s, u""_s, true},
            {u"ZZ"_s, u"B 300.1"_s, u"Podložka čtvercová"_s, u"bal"_s, u"-3.25"_s, u"z"_s, false}};
}

// Writes in place, so the array must already reach past at + 1. A negative number is stored as
// two's complement: -88 becomes 0xFFA8.
inline void put16(QByteArray &b, int at, int v)
{
    qToLittleEndian<quint16>(static_cast<quint16>(v), b.data() + at);
}
inline void put32(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian<quint32>(v, b.data() + at);
}

// A dBASE III table with the language driver of Windows-1250.
inline QByteArray dbase(const std::vector<Row> &rows, uchar driver = 0xC8)
{
    struct F {
        const char *name;
        char type;
        int length;
        int decimals;
    };
    // The order must match the values array below, which is read with the same index.
    const std::vector<F> fields{{"VYROBCE", 'C', 6, 0}, {"KOD", 'C', 20, 0}, {"NAZEV", 'C', 40, 0},
                                {"MJ", 'C', 4, 0},      {"CENA", 'N', 12, 2}, {"POZN", 'C', 10, 0}};
    // Starts at 1 for the deletion mark before the fields: 1 + 92 = 93 bytes.
    int recordLength = 1;
    for (const F &f : fields)
        recordLength += f.length;
    // 32 bytes of header, 32 for each field and 1 end mark: 225 for six fields.
    const int headerLength = 32 + 32 * static_cast<int>(fields.size()) + 1;
    QByteArray b(headerLength, '\0');
    b[0] = 0x03;
    b[1] = 124;
    b[2] = 3;
    b[3] = 15;
    put32(b, 4, static_cast<quint32>(rows.size()));
    put16(b, 8, headerLength);
    put16(b, 10, recordLength);
    b[29] = static_cast<char>(driver);
    for (size_t i = 0; i < fields.size(); ++i) {
        const int at = 32 + 32 * static_cast<int>(i);
        std::memcpy(b.data() + at, fields[i].name, std::strlen(fields[i].name));
        b[at + 11] = fields[i].type;
        b[at + 16] = static_cast<char>(fields[i].length);
        b[at + 17] = static_cast<char>(fields[i].decimals);
    }
    b[headerLength - 1] = 0x0D;
    for (const Row &row : rows) {
        QByteArray record(1, row.deleted ? '*' : ' ');
        const QString values[] = {row.manufacturer, row.code, row.name, row.unit, row.price, row.note};
        for (size_t i = 0; i < fields.size(); ++i) {
            // Windows-1250 has one byte per character, so cutting can't split a letter and the
            // padding is never negative.
            QByteArray value = doWindows1250(values[i]).left(fields[i].length);
            const QByteArray pad(fields[i].length - value.size(), ' ');
            // Numbers are aligned right and texts left: "12.5" gets eight spaces in front.
            record += fields[i].type == 'N' ? pad + value : value + pad;
        }
        b += record;
    }
    b += '\x1A';
    return b;
}

// A Paradox 7 table with the code page 1250, its records spread over two
// chained blocks of 1 KB (deleted rows are left out, as Paradox removes
// them).
inline QByteArray paradox(const std::vector<Row> &rows)
{
    const int headerSize = 0x800;
    const int blockSize = 0x400;
    struct F {
        uchar type;
        int size;
    };
    const std::vector<F> fields{{0x01, 6}, {0x01, 20}, {0x01, 40}, {0x01, 4}, {0x06, 8}, {0x01, 10}};
    int recordSize = 0;
    for (const F &f : fields)
        recordSize += f.size;
    std::vector<Row> live;
    for (const Row &row : rows)
        if (!row.deleted)
            live.push_back(row);
    // Three live sample rows split into 1 and 2.
    const size_t firstBlockRows = live.size() / 2;

    QByteArray b(headerSize, '\0');
    put16(b, 0x00, recordSize);
    put16(b, 0x02, headerSize);
    b[0x04] = 2;
    b[0x05] = 1;
    put32(b, 0x06, static_cast<quint32>(live.size()));
    put16(b, 0x0A, 2);
    put16(b, 0x0C, 2);
    put16(b, 0x0E, 1);
    put16(b, 0x10, 2);
    put16(b, 0x21, static_cast<int>(fields.size()));
    b[0x39] = 12;
    put16(b, 0x6A, 1250);
    for (size_t i = 0; i < fields.size(); ++i) {
        b[0x78 + 2 * static_cast<int>(i)] = static_cast<char>(fields[i].type);
        b[0x78 + 2 * static_cast<int>(i) + 1] = static_cast<char>(fields[i].size);
    }
    // The number of the following block links the chain, and 0 ends it. The third value is the
    // offset of the last record from the first: 88 for two records, 0 for one, -88 for none.
    // Eleven records of 88 bytes fit after the 6-byte head, so a table may have at most 22 live
    // rows.
    const auto block = [&](size_t from, size_t to, int next) {
        QByteArray data(blockSize, '\0');
        put16(data, 0, next);
        put16(data, 2, 0);
        put16(data, 4, to > from ? static_cast<int>((to - from - 1) * static_cast<size_t>(recordSize)) : -recordSize);
        int at = 6;
        for (size_t r = from; r < to; ++r) {
            const Row &row = live[r];
            const QString texts[] = {row.manufacturer, row.code, row.name, row.unit, QString(), row.note};
            for (size_t i = 0; i < fields.size(); ++i) {
                if (fields[i].type == 0x06) {
                    // An empty price leaves the eight zero bytes, which stand for no value.
                    if (!row.price.isEmpty()) {
                        const double value = row.price.toDouble();
                        quint64 bits = 0;
                        std::memcpy(&bits, &value, sizeof bits);
                        // Makes the bytes sort like the numbers: 12.5 turns from 0x4029... into
                        // 0xC029..., and -3.25 from 0xC00A... into 0x3FF5..., which is lower.
                        bits = value >= 0 ? bits | (quint64(1) << 63) : ~bits;
                        qToBigEndian<quint64>(bits, data.data() + at);
                    }
                } else {
                    const QByteArray text = doWindows1250(texts[i]).left(fields[i].size);
                    // A shorter text keeps the zero bytes behind it as padding.
                    std::memcpy(data.data() + at, text.constData(), static_cast<size_t>(text.size()));
                }
                at += fields[i].size;
            }
        }
        return data;
    };
    b += block(0, firstBlockRows, 2);
    b += block(firstBlockRows, live.size(), 0);
    return b;
}

} // namespace TableFixtures
