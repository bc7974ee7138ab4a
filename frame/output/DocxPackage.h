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
// appears whole or not at all. source and target may be the same file.
void writeCopy(const QString &source, const QString &target, const QMap<QString, QByteArray> &parts);

} // namespace DocxPackage
