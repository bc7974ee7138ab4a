#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// The zip package of a document: reading its parts and writing a copy of it
// with some parts replaced. Failures throw VelorError with libzip's words.
namespace DocxPackage
{

QStringList entryNames(const QString &path);
QByteArray readEntry(const QString &path, const QString &entry);
// Writes source to target with the given parts replaced or added; target
// appears whole or not at all. source and target may be the same file. A
// file written over keeps its permissions; a new one gets those of any new
// file. A name too long for the file system is refused with a message.
void writeCopy(const QString &source, const QString &target, const QMap<QString, QByteArray> &parts);

} // namespace DocxPackage
