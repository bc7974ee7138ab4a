#pragma once

#include <QByteArray>
#include <QString>

// Text files of the outside world are written in Windows-1250.
QByteArray doWindows1250(const QString &text);
QString zWindows1250(const QByteArray &bytes);

// The text of an XML file by the encoding its declaration names
// (Windows-1250 or UTF-8; UTF-8 when it names none, a leading byte-order
// mark dropped). Throws VelorError for any other encoding.
QString TextXmlSouboru(const QByteArray &data);
