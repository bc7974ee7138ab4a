#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QtGlobal>

// What the dBASE and Paradox readers share: code pages, the little-endian
// numbers of their headers and the text of a number.
namespace TableFileValues
{

// The decoder of a DOS or Windows code page by its number; Windows-1250
// for 0 (none named) and for a page that cannot be decoded here.
QStringDecoder decoderForCodePage(int codePage);

// Text bytes up to the first NUL, trailing blanks dropped, decoded.
QString decodeText(QStringDecoder &decoder, QByteArrayView bytes);

quint16 littleEndian16(const char *data);
quint32 littleEndian32(const char *data);

// A number as it goes into the price list's texts: decimal comma, no
// exponent, no trailing zeros of the decimals.
QString numberText(double value);

} // namespace TableFileValues
