#pragma once

#include <QByteArray>
#include <QString>

// Text files of the outside world are written in Windows-1250.
QByteArray doWindows1250(const QString &text);
QString zWindows1250(const QByteArray &bytes);

// The text of a file that must be Windows-1250, refused where its bytes are
// plainly something else: a UTF-8 or UTF-16 byte-order mark, a NUL byte
// (UTF-16 and binary files), bytes that are all valid UTF-8 with some
// character beyond ASCII (a UTF-8 file would come in garbled), the UTF-8
// bytes of the replacement character, or a byte that Windows-1250 leaves
// undefined. Throws VelorError naming the file (when
// soubor is not empty) and the line.
QString zWindows1250Presne(const QByteArray &bytes, const QString &soubor = {});

// The text of an XML file by the encoding its declaration names
// (Windows-1250 or UTF-8; UTF-8 when it names none, a leading byte-order
// mark dropped), decoded as strictly as zWindows1250Presne: bytes that are
// not of the declared encoding, a replacement character or a NUL throw
// VelorError naming the file and the line, and so does any other encoding.
QString TextXmlSouboru(const QByteArray &data, const QString &soubor = {});
