/*
 * Turns raw bytes of table files into Qt values, and numbers into text. The text decoder belongs
 * to the caller, who can get it from decoderForCodePage and pass it to decodeText for each field;
 * the functions themselves keep no state.
 */
#include "masterdata/logic/TableFileValues.h"

#include <cmath>

namespace TableFileValues
{

QStringDecoder decoderForCodePage(int codePage)
{
    QByteArray name;
    // Page 1252 gives windows-1252 and page 852 gives IBM852; 874 has its own test because it lies
    // above the second range.
    if (codePage >= 1250 && codePage <= 1258)
        name = "windows-" + QByteArray::number(codePage);
    else if (codePage >= 437 && codePage <= 869)
        name = "IBM" + QByteArray::number(codePage);
    else if (codePage == 874)
        name = "windows-874";
    else if (codePage == 10000)
        name = "macintosh";
    if (!name.isEmpty()) {
        QStringDecoder decoder(name.constData());
        if (decoder.isValid())
            return decoder;
    }
    return QStringDecoder("windows-1250");
}

QString decodeText(QStringDecoder &decoder, QByteArrayView bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return decoder.decode(bytes);
}

quint16 littleEndian16(const char *data)
{
    // Unsigned bytes keep values from 0x80 up from being sign-extended; the bytes 34 12 (hex) give
    // 0x1234.
    const auto *u = reinterpret_cast<const uchar *>(data);
    return static_cast<quint16>(u[0] | (u[1] << 8));
}

quint32 littleEndian32(const char *data)
{
    const auto *u = reinterpret_cast<const uchar *>(data);
    return static_cast<quint32>(u[0]) | (static_cast<quint32>(u[1]) << 8) | (static_cast<quint32>(u[2]) << 16) |
           (static_cast<quint32>(u[3]) << 24);
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // 12.5 goes through "12.500000" to "12,5"; for 100 the point stops the trimming, so the zeros
    // of the whole part stay.
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A tiny negative value such as -0.0000001 rounds to "-0.000000" and would otherwise keep its
    // sign.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(u'.', u',');
    return text;
}

} // namespace TableFileValues
