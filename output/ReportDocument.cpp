/*
 * Turns laid-out pages into text dumps and stores them in a binary page file through QDataStream.
 * The file holds a header ending in the page count, then the item list of each page; writer and
 * load() must agree on the order and types of the fields. Writing takes begin() once, addPage()
 * for each page and commit() at the end, and a failed step throws VelorError.
 */
#include "output/ReportDocument.h"

#include "core/VelorError.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>

namespace {
// Identifies our page files and their version.
constexpr quint32 PageFileMagic = 0x56505047; // "VPPG"
// load() accepts just this number, so a change to the stored fields or their order needs a new
// one.
constexpr quint32 PageFileVersion = 1;
} // namespace

QStringList ReportDocument::dump(qsizetype page) const
{
    QStringList lines;
    for (const PlacedItem &item : pages.at(page).items) {
        if (item.kind != PlacedItem::Text)
            continue;
        // Halves round away from zero: 12.5 mm is dumped as 13.
        lines.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(std::lround(item.rect.x()))
                         .arg(std::lround(item.rect.y()))
                         .arg(item.bold ? QStringLiteral("B") : QStringLiteral("N"))
                         .arg(item.text));
    }
    return lines;
}

QStringList ReportDocument::dumpAll() const
{
    QStringList lines;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        lines.append(QStringLiteral("-- page %1").arg(page + 1));
        lines.append(dump(page));
    }
    return lines;
}

QDataStream &operator<<(QDataStream &out, const PlacedItem &item)
{
    // Enums and flags are written as qint32, so their size in the file does not depend on the
    // compiler; operator>> reads the same order.
    return out << static_cast<qint32>(item.kind) << item.rect << item.text << item.fontSize << item.bold
               << static_cast<qint32>(item.alignment) << item.wrap << static_cast<qint32>(item.frame)
               << item.lineWidth;
}

QDataStream &operator>>(QDataStream &in, PlacedItem &item)
{
    qint32 kind = 0;
    qint32 alignment = 0;
    qint32 frame = 0;
    in >> kind >> item.rect >> item.text >> item.fontSize >> item.bold >> alignment >> item.wrap >> frame
        >> item.lineWidth;
    item.kind = static_cast<PlacedItem::Kind>(kind);
    item.alignment = Qt::Alignment(alignment);
    item.frame = frame;
    return in;
}

void ReportDocument::save(const QString &path) const
{
    ReportPageFileWriter file(path);
    file.begin(*this, static_cast<int>(pages.size()));
    for (const ReportPage &page : pages)
        file.addPage(page);
    file.commit();
}

ReportPageFileWriter::ReportPageFileWriter(const QString &path) : m_file(path)
{
    // QSaveFile writes to a temporary file: whatever stands at path stays until commit(), and a
    // writer destroyed without it leaves that file as it was.
    if (!m_file.open(QIODevice::WriteOnly))
        throw VelorError(QStringLiteral("Soubor sestavy %1 nelze zapsat: %2").arg(path, m_file.errorString()));
    m_out.setDevice(&m_file);
}

void ReportPageFileWriter::begin(const ReportDocument &document, int pageCount)
{
    // load() reads as many pages as announced here, so addPage() must follow exactly pageCount
    // times.
    m_out << PageFileMagic << PageFileVersion << document.title << document.sheetSize
          << static_cast<qint32>(document.orientation) << static_cast<qint32>(pageCount);
    checkWritten();
}

void ReportPageFileWriter::addPage(const ReportPage &page)
{
    m_out << page.items;
    checkWritten();
}

void ReportPageFileWriter::commit()
{
    // Data still buffered is written out here, so a full disk may show up at this point and not in
    // checkWritten().
    if (!m_file.commit())
        throw VelorError(
            QStringLiteral("Soubor sestavy %1 nelze zapsat: %2").arg(m_file.fileName(), m_file.errorString()));
}

void ReportPageFileWriter::checkWritten()
{
    if (m_out.status() != QDataStream::Ok)
        throw VelorError(
            QStringLiteral("Soubor sestavy %1 nelze zapsat: %2").arg(m_file.fileName(), m_file.errorString()));
}

ReportDocument ReportDocument::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VelorError(QStringLiteral("Soubor sestavy %1 nelze otevřít: %2").arg(path, file.errorString()));
    QDataStream in(&file);
    quint32 magic = 0;
    quint32 version = 0;
    qint32 orientation = 0;
    qint32 pageCount = 0;
    ReportDocument document;
    in >> magic >> version;
    // Tested before the rest is read, so that bytes of some other file are not taken for a title
    // and a page count.
    if (magic != PageFileMagic || version != PageFileVersion)
        throw VelorError(QStringLiteral("Soubor %1 není soubor sestavy.").arg(path));
    in >> document.title >> document.sheetSize >> orientation >> pageCount;
    document.orientation = static_cast<QPageLayout::Orientation>(orientation);
    // The stream status ends the loop at the first failed read, however large the count; the
    // partly read document is then dropped by the throw below.
    for (qint32 i = 0; i < pageCount && in.status() == QDataStream::Ok; ++i) {
        ReportPage page;
        in >> page.items;
        document.pages.append(page);
    }
    if (in.status() != QDataStream::Ok)
        throw VelorError(QStringLiteral("Soubor sestavy %1 je poškozený.").arg(path));
    return document;
}
