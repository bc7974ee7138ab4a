#pragma once

#include <QList>
#include <QString>

// Fields of the fixed-width text files that other systems read (accounting
// transfers, price lists, code-list files): every field takes exactly its
// width, so that the reader finds the next one in place. A file's line is
// built with fixedWidthLine() and written with TransferFileWriter
// (frame/output/TransferFile.h):
//
//     soubor.writeLine(fixedWidthLine({{kod, 2}, {nazev, 50}, {castka, 12, FieldAlignment::Right}},
//                                     QStringLiteral("    ")));
enum class FieldAlignment { Left, Right };

// A data value made exactly `width` characters: trimmed of blanks, then cut
// to its first `width` characters or padded with blanks (after it when
// aligned left, before it when aligned right). The rule for every value
// read from the database or typed by a user.
QString fitToWidth(const QString &value, int width, FieldAlignment alignment = FieldAlignment::Left);

// The older rule, kept only for constant fields whose output a peer's file
// documents: a value read shorter than the width is trimmed and padded to
// it; a value read as long as the width or longer is trimmed and cut to it
// without padding, so that it may come out shorter.
QString fitToWidthAsRead(const QString &value, int width, FieldAlignment alignment = FieldAlignment::Left);

// One data field of a line: its value, its width and its alignment.
struct FixedWidthField {
    QString value;
    int width = 0;
    FieldAlignment alignment = FieldAlignment::Left;
};

// The fields in order, each fitted by fitToWidth and followed by the
// separator (the last one too, as the files of the accounting systems and
// the price list have it).
QString fixedWidthLine(const QList<FixedWidthField> &fields, const QString &separatorAfterEach);
