/*
 * Writes and reads Windows-1250 text files made of lines. For writing, the constructor opens the
 * file, writeLine adds encoded lines and commit puts the result in place; writeTransferFile runs
 * these in that order. Reading takes the whole file at once, decodes it and then splits it.
 */
#include "output/TransferFile.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/TextCodec.h"
#include "core/VelorError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
// What the Windows-1250 encoder writes for a character it has no byte for.
constexpr char Nahrada = '\x1A';

QString souborAChyba(const QString &path, const QString &chyba)
{
    return path + QStringLiteral(": ") + chyba;
}
} // namespace

QByteArray transferLineBytes(const QString &line)
{
    QString text = line;
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    // The whole line is encoded first; the slower pass below runs only when the substitute byte
    // turns up.
    const QByteArray bytes = doWindows1250(text);
    if (!bytes.contains(Nahrada))
        return bytes;
    // Character by character, so that each one the code page lacks (a
    // surrogate pair is one) becomes a single "?".
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate takes the next unit with it, so the pair gives one "?" and not two; at
        // the very end of the text it stands alone.
        const qsizetype delka = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString znak = text.mid(i, delka);
        i += delka - 1;
        const QByteArray kod = doWindows1250(znak);
        // A real U+001A in the text encodes to the same byte as the substitute, so it is told
        // apart by the character and kept.
        out += kod.contains(Nahrada) && znak != QChar(0x1A) ? QByteArray("?") : kod;
    }
    return out;
}

TransferFileWriter::TransferFileWriter(const QString &path) : m_file(path)
{
    if (path.trimmed().isEmpty() || QFileInfo(path).isDir())
        throw VelorError(ChybaPrirazeniSouboru, souborAChyba(path, QStringLiteral("není název souboru")));
    if (!m_file.open(QIODevice::WriteOnly))
        throw VelorError(ChybaOtevreniSouboru, souborAChyba(path, m_file.errorString()));
}

void TransferFileWriter::writeLine(const QString &line)
{
    // The result is not tested here: QSaveFile remembers a failed write and commit then reports
    // it.
    m_file.write(transferLineBytes(line) + "\r\n");
}

void TransferFileWriter::commit()
{
    if (!m_file.commit())
        throw VelorError(ChybaOtevreniSouboru, souborAChyba(m_file.fileName(), m_file.errorString()));
}

void writeTransferFile(const QString &path, const QStringList &lines)
{
    TransferFileWriter file(path);
    for (const QString &line : lines)
        file.writeLine(line);
    file.commit();
}

QStringList readTransferFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VelorError(ChybaOtevreniSouboru, souborAChyba(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even after an error, so only the error state tells a cut-off
    // read from a complete one.
    if (file.error() != QFileDevice::NoError)
        throw VelorError(ChybaOtevreniSouboru, souborAChyba(path, file.errorString()));
    QString text = zWindows1250Presne(bytes, QDir::toNativeSeparators(path));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // "a\r\nb\r\n" splits into "a", "b" and an empty rest, which goes. Only one is removed, so
    // blank lines before the end stay, and an empty file gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString transferNumber(Money value, int decimals)
{
    return CzechNumberText::format(value, decimals, false);
}

QString transferDate(const QDate &date)
{
    return DatumText(date);
}
