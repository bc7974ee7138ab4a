/*
 * Builds small docx files for tests and reads their text back. paragraph, row and table produce
 * WordprocessingML strings that a test joins into the body for write, which packs it with the
 * fixed parts into a zip. Reading goes the other way: part fetches one entry through DocxPackage
 * and texts turns its XML into a list of strings. The functions keep no state between calls.
 * Strings go in as XML, so the text in them must already be escaped.
 */
#pragma once

#include "output/DocxPackage.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zip.h>

// Small document packages written in the tests: a body and an optional
// page header in WordprocessingML, and the paragraph texts read back.
namespace DocxFixture
{

inline const char *const WordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

inline QByteArray documentXml(const QString &body, bool withHeader)
{
    // The id rIdH has to be the one write puts in document.xml.rels, otherwise the header
    // reference leads nowhere.
    const QString sectPr =
        withHeader ? QStringLiteral("<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdH\"/>"
                                    "</w:sectPr>")
                   : QStringLiteral("<w:sectPr/>");
    // The three values go into a single arg call, so a %1 that happens to stand in body is left
    // alone; chained calls would replace it.
    return (QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                "<w:document xmlns:w=\"%1\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/"
                "2006/relationships\"><w:body>%2%3</w:body></w:document>")
                .arg(QString::fromLatin1(WordNamespace), body, sectPr))
        .toUtf8();
}

// Writes a package with body (the content of w:body) and, when given, a
// default page header with headerBody (the content of w:hdr).
inline void write(const QString &path, const QString &body, const QString &headerBody = {})
{
    const bool withHeader = !headerBody.isEmpty();
    QMap<QString, QByteArray> parts;
    parts.insert(
        QStringLiteral("[Content_Types].xml"),
        QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                          "<Default Extension=\"rels\" ContentType=\"application/"
                          "vnd.openxmlformats-package.relationships+xml\"/>"
                          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                          "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                          "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                          "<Override PartName=\"/word/header1.xml\" ContentType=\"application/"
                          "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
                          "</Types>"));
    parts.insert(QStringLiteral("_rels/.rels"),
                 QByteArrayLiteral(
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                     "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
                     "officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
                     "</Relationships>"));
    parts.insert(QStringLiteral("word/document.xml"), documentXml(body, withHeader));
    // A header takes three matching pieces: the reference in document.xml, this relationship with
    // the same id, and the part word/header1.xml it points to. The target is relative to the word
    // folder.
    if (withHeader) {
        parts.insert(
            QStringLiteral("word/_rels/document.xml.rels"),
            QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                              "relationships\"><Relationship Id=\"rIdH\" Type=\"http://schemas."
                              "openxmlformats.org/officeDocument/2006/relationships/header\" "
                              "Target=\"header1.xml\"/></Relationships>"));
        parts.insert(QStringLiteral("word/header1.xml"),
                     (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                     "<w:hdr xmlns:w=\"%1\">%2</w:hdr>")
                          .arg(QString::fromLatin1(WordNamespace), headerBody))
                         .toUtf8());
    }

    int error = 0;
    // An existing file at path is emptied first, so no entries of an earlier package remain.
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    Q_ASSERT(zip);
    for (auto part = parts.cbegin(); part != parts.cend(); ++part) {
        // The last argument 0 leaves the bytes owned by parts. libzip reads them only when the
        // archive is closed, so parts must live unchanged until zip_close.
        zip_source_t *source =
            zip_source_buffer(zip, part.value().constData(), zip_uint64_t(part.value().size()), 0);
        zip_file_add(zip, part.key().toUtf8().constData(), source, ZIP_FL_OVERWRITE);
    }
    const int closed = zip_close(zip);
    Q_ASSERT(closed == 0);
}

// One paragraph with its text in the given runs.
inline QString paragraph(const QStringList &runs)
{
    // Each string becomes its own run, so "Do" and "klad" are split in the XML but read back as
    // "Doklad". The xml:space attribute keeps leading and trailing blanks.
    QString xml = QStringLiteral("<w:p>");
    for (const QString &run : runs)
        xml += QStringLiteral("<w:r><w:t xml:space=\"preserve\">") + run + QStringLiteral("</w:t></w:r>");
    return xml + QStringLiteral("</w:p>");
}

// A table row of one-paragraph cells.
inline QString row(const QStringList &cells)
{
    QString xml = QStringLiteral("<w:tr>");
    for (const QString &cell : cells)
        xml += QStringLiteral("<w:tc>") + paragraph({cell}) + QStringLiteral("</w:tc>");
    return xml + QStringLiteral("</w:tr>");
}

// Takes finished rows from row(), not cell texts, and joins them without a separator.
inline QString table(const QStringList &rows)
{
    return QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr>") +
           rows.join(QString()) + QStringLiteral("</w:tbl>");
}

inline QByteArray part(const QString &path, const QString &name)
{
    return DocxPackage::readEntry(path, name);
}

// The text of each paragraph of a part, a line break as "\n"; cells of a
// row are joined by "|" and a table row is one entry.
inline QStringList texts(const QByteArray &xml)
{
    QStringList result;
    QString current;
    QString rowText;
    int rowDepth = 0;
    // Counts the paragraphs met in the row, which equals its cells as long as each holds one
    // paragraph, as row() writes them.
    int cellsInRow = 0;
    bool inText = false;
    QXmlStreamReader reader(xml);
    // atEnd also turns true on an XML error, so broken input ends the loop and gives what was read
    // so far.
    while (!reader.atEnd()) {
        reader.readNext();
        // The name is compared with its prefix, so only parts that use w: for the namespace are
        // understood.
        const QStringView name = reader.qualifiedName();
        if (reader.isStartElement()) {
            if (name == u"w:tr") {
                ++rowDepth;
                rowText.clear();
                cellsInRow = 0;
            } else if (name == u"w:p") {
                current.clear();
            } else if (name == u"w:t") {
                // Characters count only inside w:t, so blanks between the tags do not get into the
                // text.
                inText = true;
            } else if (name == u"w:br") {
                current += u'\n';
            }
        } else if (reader.isEndElement()) {
            if (name == u"w:t") {
                inText = false;
            } else if (name == u"w:p") {
                // Cells A and B give "A" and then "A|B". The counter, not an empty rowText,
                // decides on the bar, so an empty first cell still gives "|B".
                if (rowDepth > 0)
                    rowText += (cellsInRow++ > 0 ? QStringLiteral("|") : QString()) + current;
                else
                    result.append(current);
            } else if (name == u"w:tr") {
                --rowDepth;
                result.append(rowText);
            }
        } else if (reader.isCharacters() && inText) {
            current += reader.text();
        }
    }
    return result;
}

} // namespace DocxFixture
