/*
 * Builds small xlsx packages for tests and reads finished ones back. A test composes cells with
 * the string helpers, joins them with row() and passes the rows to write(), which puts them into a
 * fixed set of package parts. To check a result, the test takes a part of a package and hands its
 * bytes to functions such as cells() or formatCode(), which scan them with a stream reader and
 * keep no state between calls. The pieces are tied by number alone: a cell's style is a position
 * in the cellXfs list of the styles, and a shared cell holds a position in the list of strings.
 */
#pragma once

#include "tests/frame/output/DocxFixture.h"
#include "output/DocxPackage.h"
#include "output/ZipArchivu.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>

// Small workbook templates written in the tests (one sheet "Opis", shared
// strings, styles with a money and a date format, a calculation chain) and
// the cells of a sheet read back.
namespace XlsxFixture
{

// Styles: 0 plain, 1 money '#,##0.00 "Kč"', 2 date 'd.m.yyyy', 3 plain with
// a border; one font, not bold.
inline QByteArray styles()
{
    // Cells refer to an xf by its position in cellXfs, so a new style goes at the end or the
    // existing numbers shift. An xf finds its format code through numFmtId; custom ids start at
    // 164 because lower ones belong to built-in formats. The count attributes are written by hand
    // and have to follow the content. The codes keep the backslashes that escape literal
    // characters, so formatCode() gives "d\.m\.yyyy" for style 2.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"#,##0.00\\ &quot;K&#269;&quot;\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"d\\.m\\.yyyy\"/></numFmts>"
        "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>"
        "<borders count=\"2\"><border/><border><bottom style=\"thin\"/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
        "borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"4\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyBorder=\"1\"/></cellXfs>"
        "</styleSheet>");
}

// Writes a workbook: rows is the content of sheetData, merges the merged
// areas, strings the content of each shared string item, printArea the
// print area of the sheet (none when empty).
inline void write(const QString &path, const QString &dimension, const QString &rows,
                  const QStringList &merges, const QStringList &strings, const QString &printArea = {})
{
    // rel serves twice: as the namespace of the r: prefix and as the beginning of each
    // relationship type, such as rel + "/styles". ct is likewise only a beginning, completed by
    // endings such as "worksheet+xml".
    const QString main = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    const QString rel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    const QString ct = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.");
    // Stays empty without merged areas, since the format does not allow a mergeCells element with
    // no mergeCell in it.
    QString mergeXml;
    if (!merges.isEmpty()) {
        mergeXml = QStringLiteral("<mergeCells count=\"%1\">").arg(merges.size());
        for (const QString &m : merges)
            mergeXml += QStringLiteral("<mergeCell ref=\"%1\"/>").arg(m);
        mergeXml += QStringLiteral("</mergeCells>");
    }
    // One arg() call fills both places marked %2, so count and uniqueCount are equal whatever the
    // cells refer to.
    QString sst =
        QStringLiteral("<sst xmlns=\"%1\" count=\"%2\" uniqueCount=\"%2\">").arg(main).arg(strings.size());
    // Each item goes in as it is, so the caller supplies the inner markup, for example
    // "<t>Text</t>" or several formatted runs, with special characters already escaped. The
    // position in the list is the index that shared() takes.
    for (const QString &s : strings)
        sst += QStringLiteral("<si>") + s + QStringLiteral("</si>");
    sst += QStringLiteral("</sst>");

    ZapisZipu zip(path);
    // Part names here begin with a slash, while the names of the zip entries do not. A part added
    // to the package needs its own Override, otherwise it counts as plain application/xml through
    // the Default for the extension.
    zip.pridejData(
        QStringLiteral("[Content_Types].xml"),
        (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                        "<Default Extension=\"rels\" ContentType=\"application/"
                        "vnd.openxmlformats-package.relationships+xml\"/>"
                        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"%1sheet.main+xml\"/>"
                        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"%1worksheet+xml\"/>"
                        "<Override PartName=\"/xl/styles.xml\" ContentType=\"%1styles+xml\"/>"
                        "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"%1sharedStrings+xml\"/>"
                        "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"%1calcChain+xml\"/>"
                        "</Types>")
             .arg(ct))
            .toUtf8());
    // The entry point of the package: it leads a reader to the workbook. Relationship ids are
    // local to their .rels file, so rId1 here and rId1 of the workbook do not clash.
    zip.pridejData(QStringLiteral("_rels/.rels"),
                   (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                   "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                   "relationships\"><Relationship Id=\"rId1\" Type=\"%1/officeDocument\" "
                                   "Target=\"xl/workbook.xml\"/></Relationships>")
                        .arg(rel))
                       .toUtf8());
    // localSheetId counts sheets from 0, unlike sheetId, so 0 is the only sheet. definedNames has
    // to stand between sheets and calcPr, as the format fixes the order of the elements; without a
    // print area the place is left empty. The print area is inserted unescaped, for example
    // "Opis!$A$1:$F$20".
    zip.pridejData(
        QStringLiteral("xl/workbook.xml"),
        (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                        "<workbook xmlns=\"%1\" xmlns:r=\"%2\"><workbookPr/><sheets>"
                        "<sheet name=\"Opis\" sheetId=\"1\" r:id=\"rId1\"/></sheets>%3"
                        "<calcPr calcId=\"191029\"/></workbook>")
             .arg(main, rel,
                  printArea.isEmpty() ? QString()
                                      : QStringLiteral("<definedNames><definedName name=\"_xlnm.Print_Area\" "
                                                       "localSheetId=\"0\">%1</definedName></definedNames>")
                                            .arg(printArea)))
            .toUtf8());
    // Targets are relative to the xl folder, where the workbook lies. rId1 has to stay with the
    // worksheet because the sheet element of the workbook refers to it by r:id.
    zip.pridejData(
        QStringLiteral("xl/_rels/workbook.xml.rels"),
        (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                        "relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"%1/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                        "<Relationship Id=\"rId2\" Type=\"%1/styles\" Target=\"styles.xml\"/>"
                        "<Relationship Id=\"rId3\" Type=\"%1/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                        "<Relationship Id=\"rId4\" Type=\"%1/calcChain\" Target=\"calcChain.xml\"/>"
                        "</Relationships>")
             .arg(rel))
            .toUtf8());
    zip.pridejData(QStringLiteral("xl/styles.xml"), styles());
    zip.pridejData(QStringLiteral("xl/sharedStrings.xml"), sst.toUtf8());
    // The chain has one fixed entry, cell A1 of sheet 1; it does not follow the formulas given in
    // rows.
    zip.pridejData(
        QStringLiteral("xl/calcChain.xml"),
        (QStringLiteral("<calcChain xmlns=\"%1\"><c r=\"A1\" i=\"1\"/></calcChain>").arg(main)).toUtf8());
    // All five values go into one arg() call, which replaces the places in a single pass. With
    // chained calls a cell text containing "%5" would be taken for the place of the merged areas.
    // dimension, sheetData and mergeCells stand in the order the format asks for.
    zip.pridejData(QStringLiteral("xl/worksheets/sheet1.xml"),
                   (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                   "<worksheet xmlns=\"%1\" xmlns:r=\"%2\"><dimension ref=\"%3\"/>"
                                   "<sheetData>%4</sheetData>%5</worksheet>")
                        .arg(main, rel, dimension, rows, mergeXml))
                       .toUtf8());
    zip.zavri();
}

// A cell of a shared string, an inline string, a number, or a formula.
inline QString shared(const QString &ref, int index, int style = 0)
{
    // t="s" marks the value as a position in the shared strings, counted from 0, and not as a
    // number to show. shared("B2", 3, 1) gives <c r="B2" s="1" t="s"><v>3</v></c>, the fourth
    // string in the money style.
    return QStringLiteral("<c r=\"%1\" s=\"%2\" t=\"s\"><v>%3</v></c>").arg(ref).arg(style).arg(index);
}
inline QString inlineText(const QString &ref, const QString &text, int style = 0)
{
    // The text is not escaped, so an ampersand has to come as "&amp;". It is filled in last, after
    // the address and the style, so a percent sign followed by a digit inside it is left alone.
    return QStringLiteral("<c r=\"%1\" s=\"%2\" t=\"inlineStr\"><is><t>%3</t></is></c>")
        .arg(ref)
        .arg(style)
        .arg(text);
}
inline QString number(const QString &ref, const QString &value, int style = 0)
{
    // Without a t attribute the cell is a number. The value is passed as text and written
    // unchanged, so the test decides on the exact digits; the decimal separator in the file is a
    // point.
    return QStringLiteral("<c r=\"%1\" s=\"%2\"><v>%3</v></c>").arg(ref).arg(style).arg(value);
}
inline QString formula(const QString &ref, const QString &text, int style = 0)
{
    // The stored result is a fixed 0 and nothing is calculated, so cells() reads such a cell back
    // with the text "0" beside its formula. The formula is written without a leading equals sign,
    // as the format stores it.
    return QStringLiteral("<c r=\"%1\" s=\"%2\"><f>%3</f><v>0</v></c>").arg(ref).arg(style).arg(text);
}
inline QString row(int r, const QStringList &cells)
{
    // r is the row number counted from 1 and has to agree with the addresses in the cells, which
    // are joined unchecked in the order given. row(2, {number("A2", "5")}) gives <row r="2"><c
    // r="A2" s="0"><v>5</v></c></row>.
    return QStringLiteral("<row r=\"%1\">").arg(r) + cells.join(QString()) + QStringLiteral("</row>");
}

// A part of the package, read as the document tests read theirs.
using DocxFixture::part;

// A cell read back: its text (inline or shared string, number), its
// formula and its style.
struct Cell {
    // For a formula cell this is the stored result; the formula itself is kept apart in the next
    // field.
    QString text;
    QString formula;
    // Position in cellXfs, ready to be passed to formatCode() or bold(); 0 also when the cell has
    // no s attribute.
    int style = 0;
    QString type; // the cell's t attribute: "inlineStr", "s", "str"; empty for a number
};

// The cells of the sheet by address; shared strings resolved from strings.
inline QMap<QString, Cell> cells(const QByteArray &sheet, const QStringList &strings = {})
{
    // Ordered by the address as text, so A10 comes before A2; look cells up by address and do not
    // rely on the order of a sheet.
    QMap<QString, Cell> result;
    QXmlStreamReader reader(sheet);
    // State carried from one token to the next: a non-empty ref means that a cell is open, and
    // element is the last element started, since its text arrives in a later token.
    QString ref, type, element;
    Cell cell;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            element = reader.name().toString();
            if (element == u"c") {
                ref = reader.attributes().value(QLatin1String("r")).toString();
                type = reader.attributes().value(QLatin1String("t")).toString();
                // Starts from an empty cell, so a cell without a value does not inherit the text
                // or formula of the one before it.
                cell = Cell();
                cell.style = reader.attributes().value(QLatin1String("s")).toInt();
                cell.type = type;
            }
        } else if (reader.isCharacters() && !ref.isEmpty()) {
            // Texts are appended because the reader may deliver them in pieces and a formatted
            // inline string has several t elements. For a shared string the index is looked up in
            // strings; one outside the list gives an empty text. With strings {"a", "b"}, <v>1</v>
            // in a cell of type s reads as "b".
            if (element == u"f")
                cell.formula += reader.text();
            else if (element == u"v")
                cell.text += type == u"s" ? strings.value(reader.text().toInt()) : reader.text().toString();
            else if (element == u"t")
                cell.text += reader.text();
        } else if (reader.isEndElement()) {
            // The cell is stored at its end tag, so a cell with only a style is found too, with an
            // empty text. A repeated address replaces the earlier cell.
            if (reader.name() == u"c") {
                result.insert(ref, cell);
                ref.clear();
            }
            // Forgetting the element keeps line breaks after an end tag, as between </v> and </c>,
            // out of the cell's text.
            element.clear();
        }
    }
    return result;
}

// The number format code of a cell style: a custom code from numFmts, or
// "builtin:<id>" for a built-in format.
inline QString formatCode(const QByteArray &styles, int style)
{
    // Two lists are gathered in one pass and joined at the end: the codes by their id and, for
    // each style in order, the id it uses. With styles() the ids are 0, 164, 165, 0, so style 1
    // leads to 164 and the money code, and style 0 to "builtin:0".
    QXmlStreamReader reader(styles);
    QHash<int, QString> codes;
    QList<int> formatIds;
    // cellStyleXfs holds xf elements as well and comes earlier in the file. Without this flag they
    // would be counted in and every style number would point to the wrong format.
    bool inFormats = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto attributes = reader.attributes();
            if (reader.name() == u"numFmt")
                codes.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                             attributes.value(QLatin1String("formatCode")).toString());
            else if (reader.name() == u"cellXfs")
                inFormats = true;
            else if (inFormats && reader.name() == u"xf")
                formatIds.append(attributes.value(QLatin1String("numFmtId")).toInt());
        } else if (reader.isEndElement() && reader.name() == u"cellXfs") {
            inFormats = false;
        }
    }
    // A style number outside the list ends as "builtin:-1", which a comparison with a real code
    // shows at once.
    const int id = formatIds.value(style, -1);
    return codes.contains(id) ? codes.value(id) : QStringLiteral("builtin:%1").arg(id);
}

// The width of each column in pixels, from the sheet's <col> widths: the
// stored width counts the cell's padding in, 7 pixels a character.
inline QList<int> columnPixels(const QByteArray &sheet)
{
    QXmlStreamReader reader(sheet);
    QList<int> pixels;
    while (!reader.atEnd()) {
        reader.readNext();
        // Gives one entry for each col element, even when its min and max span several columns.
        // Rounding matters because stored widths are cut fractions: 10.71 * 7 = 74.97 has to give
        // 75, where truncation would give 74.
        if (reader.isStartElement() && reader.name() == u"col")
            pixels.append(static_cast<int>(
                std::lround(reader.attributes().value(QLatin1String("width")).toDouble() * 7)));
    }
    return pixels;
}

// The name of the workbook's first sheet.
inline QString sheetName(const QString &path)
{
    QXmlStreamReader reader(part(path, QStringLiteral("xl/workbook.xml")));
    while (!reader.atEnd()) {
        reader.readNext();
        // The name is compared whole, so the enclosing sheets element does not match; the first
        // sheet ends the search.
        if (reader.isStartElement() && reader.name() == u"sheet")
            return reader.attributes().value(QLatin1String("name")).toString();
    }
    // Reached when no sheet element was found, also when the XML breaks off before one.
    return {};
}

// Whether the style's font is bold.
inline bool bold(const QByteArray &styles, int style)
{
    // A style has no weight of its own: its xf names a font by position, and the font carries the
    // b element. Both lists are gathered first and joined after the loop.
    QXmlStreamReader reader(styles);
    QList<bool> fonts;
    QList<int> formats;
    // The flags limit the search to the two lists that are indexed. xf also occurs in
    // cellStyleXfs, and font and b may occur in conditional formats, which would shift the
    // positions. inFonts also guards fonts.last(): inside fonts a b element belongs to a font
    // already appended.
    bool inFonts = false, inFormats = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.name();
        if (reader.isStartElement()) {
            if (name == u"fonts")
                inFonts = true;
            else if (name == u"cellXfs")
                inFormats = true;
            else if (inFonts && name == u"font")
                fonts.append(false);
            else if (inFonts && name == u"b")
                fonts.last() = reader.attributes().value(QLatin1String("val")) != u"0";
            else if (inFormats && name == u"xf")
                formats.append(reader.attributes().value(QLatin1String("fontId")).toInt());
        } else if (reader.isEndElement()) {
            if (name == u"fonts")
                inFonts = false;
            else if (name == u"cellXfs")
                inFormats = false;
        }
    }
    // An unknown style gives font -1, and a font outside the list counts as not bold, so neither
    // case reads past a list.
    return fonts.value(formats.value(style, -1), false);
}

} // namespace XlsxFixture
