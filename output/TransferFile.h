#pragma once

#include "core/Money.h"

#include <QDate>
#include <QSaveFile>
#include <QString>
#include <QStringList>

// The text files exchanged with other systems (accounting transfers, price
// lists, code-list files): Windows-1250 without a byte-order mark, every
// line ended by CR LF, numbers and dates in the Czech form whatever the
// machine's locale.

// The error codes under which a file that cannot be used is reported.
inline const QString ChybaOtevreniSouboru = QStringLiteral("Chyba při otevření souboru");
inline const QString ChybaPrirazeniSouboru = QStringLiteral("Chyba při přiřazení souboru");

// Writes a transfer file anew. The file appears only on commit(), so that a
// run that fails leaves no half-written file and an older file unchanged.
class TransferFileWriter
{
public:
    // Throws VelorError: ChybaPrirazeniSouboru for an empty name or a
    // folder, ChybaOtevreniSouboru when the file cannot be created.
    explicit TransferFileWriter(const QString &path);

    // One line: a CR or LF inside it becomes a blank (a break would split
    // the record for the reader), a character that Windows-1250 cannot hold
    // becomes "?"; then CR LF.
    void writeLine(const QString &line);
    // Puts the file in place; throws ChybaOtevreniSouboru when it cannot.
    void commit();

private:
    QSaveFile m_file;
};

// Writes the lines as the whole file anew, through TransferFileWriter.
void writeTransferFile(const QString &path, const QStringList &lines);

// A line as the file holds it: Windows-1250, "?" for what it cannot hold.
QByteArray transferLineBytes(const QString &line);

// The lines of a transfer file decoded from Windows-1250; CR LF or LF ends a
// line, and a last line without an end counts too. Throws VelorError
// (ChybaOtevreniSouboru) when the file cannot be read, and VelorError naming
// the file and the line when its bytes are not Windows-1250 text
// (zWindows1250Presne).
QStringList readTransferFile(const QString &path);

// A number with a decimal comma and no grouping ("-1234,50").
QString transferNumber(Money value, int decimals);
// A date as day.month.year without leading zeros ("5.3.2026").
QString transferDate(const QDate &date);
