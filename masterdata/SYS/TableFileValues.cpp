/*
 * Turns the raw bytes of a table's fields into row texts: character data through a code-page
 * decoder, and big-endian integers and doubles whose sign bit is stored flipped. Both flipped text
 * readers give an empty text for an all-zero field; the double reader ends in numberText, which
 * writes the decimal comma. No function here knows where the file ends, so the caller must pass
 * bytes that lie within it.
 */
#include "masterdata/SYS/TableFileValues.h"

#include <cmath>
#include <cstring>

namespace TableFileValues
{

QStringDecoder decoderForCodePage(int codePage)
{
    QByteArray name;
    if (codePage >= 1250 && codePage <= 1258)
        name = "windows-" + QByteArray::number(codePage);
    else if (codePage >= 437 && codePage <= 869)
        name = "IBM" + QByteArray::number(codePage);
    else if (codePage == 874)
        name = "windows-874";
    else if (codePage == 10000)
        name = "macintosh";
    // Which names the decoder knows depends on the Qt build, so an unsupported one falls through
    // to windows-1250 instead of returning an invalid decoder.
    if (!name.isEmpty()) {
        QStringDecoder decoder(name.constData());
        if (decoder.isValid())
            return decoder;
    }
    return QStringDecoder("windows-1250");
}

QString decodeText(QStringDecoder &decoder, const char *data, qsizetype length)
{
    // The cut at the first NUL comes before the trimming, so blanks in front of the NUL go too;
    // leading blanks stay.
    const void *nul = std::memchr(data, 0, static_cast<size_t>(length));
    if (nul)
        length = static_cast<const char *>(nul) - data;
    while (length > 0 && data[length - 1] == ' ')
        --length;
    return decoder.decode(QByteArrayView(data, length));
}

quint16 littleEndian16(const char *data)
{
    const auto *u = reinterpret_cast<const uchar *>(data);
    return static_cast<quint16>(u[0] | (u[1] << 8));
}

quint32 littleEndian32(const char *data)
{
    const auto *u = reinterpret_cast<const uchar *>(data);
    return static_cast<quint32>(u[0]) | (static_cast<quint32>(u[1]) << 8) | (static_cast<quint32>(u[2]) << 16) |
           (static_cast<quint32>(u[3]) << 24);
}

namespace
{
bool allZero(const char *data, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        if (data[i] != 0)
            return false;
    return true;
}
} // namespace

qint64 flippedIntegerValue(const char *data, int bytes)
{
    const auto *u = reinterpret_cast<const uchar *>(data);
    quint64 raw = 0;
    for (int i = 0; i < bytes; ++i)
        raw = (raw << 8) | u[i];
    // With two bytes, 80 05 becomes 0005 after the flip and gives 5, while 7F FF becomes FFFF and
    // gives 32767 - 32768 = -1.
    const quint64 sign = quint64(1) << (bytes * 8 - 1);
    raw ^= sign;
    // Sign-extend the value of that width.
    const qint64 value = static_cast<qint64>(raw & (sign - 1)) - static_cast<qint64>(raw & sign);
    return value;
}

QString flippedInteger(const char *data, int bytes)
{
    if (allZero(data, bytes))
        return {};
    return QString::number(flippedIntegerValue(data, bytes));
}

QString flippedDouble(const char *data)
{
    if (allZero(data, 8))
        return {};
    uchar bytes[8];
    std::memcpy(bytes, data, 8);
    // A set top bit marks a value that is not negative, and only that bit is cleared: BF F0
    // followed by zeros becomes 3F F0, which is 1.0. A negative value has all its bits inverted.
    if (bytes[0] & 0x80) {
        bytes[0] &= 0x7F;
    } else {
        for (uchar &b : bytes)
            b = static_cast<uchar>(~b);
    }
    quint64 bits = 0;
    for (uchar b : bytes)
        bits = (bits << 8) | b;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return numberText(value);
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // The zeros are chopped only as far as the point, so 10 goes from "10.000000" to "10" and 2.5
    // becomes "2,5". A tiny negative value rounds to "-0", hence the test below.
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(u'.', u',');
    return text;
}

} // namespace TableFileValues
