#pragma once

#include <QHash>
#include <QString>
#include <optional>

// The labels of the protocol detail per protocol type, from the file
// "PROTOKOL.XML" of the documents folder: under the root "PROTOKOL" the first
// element whose attribute "typ" is the type's code, else "FORMULAR"; each of
// its children names a label and gives its caption in "caption".

inline const QString ProtocolLabelsFile = QStringLiteral("PROTOKOL.XML");
inline const QString ProtocolLabelsCaption = QStringLiteral("Vzhled formuláře protokolu");

// The captions by label name; nothing when the file does not exist. A file
// without the type's element and without "FORMULAR", or one that cannot be
// read (malformed, a DTD or an entity), throws VelorError with the text of
// the box to show. DTDs and external entities are never read.
std::optional<QHash<QString, QString>> protocolLabels(const QString &soubor, const QString &typProtokolu);
