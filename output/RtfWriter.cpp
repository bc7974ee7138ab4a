/*
 * Turns a laid-out report into one RTF byte string and saves it. reportRtf writes the header and
 * the paper size, then walks the pages in order and hands each text to textFrame and each other
 * item to drawing. Both place their item by its distance from the page edges, with millimetres
 * turned into twips and texts passed through escaped, so the output stays ASCII. writeReportRtf
 * builds the whole string in memory and writes it in one go.
 */
#include "output/RtfWriter.h"

#include "core/TextCodec.h"
#include "core/VelorError.h"
#include "output/FrameSide.h"

#include <QSaveFile>
#include <cmath>

namespace {

// A twip is 1/1440 inch, so 25.4 mm gives 1440 and 210 mm gives 11906 after rounding.
long twips(double mm) { return std::lround(mm * 1440.0 / 25.4); }

QByteArray number(long value) { return QByteArray::number(static_cast<qlonglong>(value)); }

QByteArray escaped(const QString &text)
{
    QByteArray out;
    for (QChar c : text) {
        const char16_t code = c.unicode();
        // These three are RTF syntax; a bare brace in a text would open or close a group and upset
        // the rest of the file.
        if (code == u'\\' || code == u'{' || code == u'}') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code == u'\n') {
            // The blank ends the control word and is not printed. Other characters below 0x20,
            // tabs included, match no branch and are dropped.
            out += "\\line ";
        } else if (code >= 0x20 && code < 0x80) {
            out += static_cast<char>(code);
        } else if (code >= 0x80) {
            // \uN takes a signed 16-bit number; the byte after it is read by
            // programs without Unicode.
            out += "\\u" + QByteArray::number(static_cast<qint16>(code)) + "\\'";
            const QByteArray fallback = doWindows1250(QString(c));
            out += QByteArray::number(fallback.isEmpty() ? '?' : static_cast<uchar>(fallback.at(0)), 16)
                       .rightJustified(2, '0');
        }
    }
    return out;
}

QByteArray textFrame(const PlacedItem &item)
{
    QByteArray out = "{\\pard\\plain\\pvpg\\phpg\\posx" + number(twips(item.rect.x())) + "\\posy"
                     + number(twips(item.rect.y())) + "\\absw" + number(twips(item.rect.width()));
    // A negative \absh is an exact height. A wrapped text goes without it, so that its frame can
    // grow with the lines.
    if (!item.wrap)
        out += "\\absh-" + number(twips(item.rect.height()));
    out += item.alignment & Qt::AlignRight ? "\\qr" : item.alignment & Qt::AlignHCenter ? "\\qc" : "\\ql";
    // At least one twip, as a line of 0.005 mm would round to a width of 0.
    const QByteArray border = "\\brdrs\\brdrw" + number(std::max(1L, twips(item.lineWidth)));
    if (item.frame & SideTop)
        out += "\\brdrt" + border;
    if (item.frame & SideLeft)
        out += "\\brdrl" + border;
    if (item.frame & SideBottom)
        out += "\\brdrb" + border;
    if (item.frame & SideRight)
        out += "\\brdrr" + border;
    // \fs counts half-points, so 10.5 pt becomes 21. The blank at the end keeps the first letters
    // of the text from being read as part of the control word.
    out += "\\f0\\fs" + number(std::lround(item.fontSize * 2)) + (item.bold ? "\\b " : " ");
    out += escaped(item.text) + "\\par}\n";
    return out;
}

QByteArray drawing(const PlacedItem &item)
{
    const QRectF r = item.rect;
    QByteArray out = "{\\*\\do\\dobxpage\\dobypage";
    if (item.kind == PlacedItem::Line) {
        // The end points are relative to the box given below, so the line runs from its top left
        // to its bottom right corner.
        out += "\\dpline\\dpptx0\\dppty0\\dpptx" + number(twips(r.width())) + "\\dppty" + number(twips(r.height()));
    } else {
        out += "\\dprect";
    }
    out += "\\dpx" + number(twips(r.x())) + "\\dpy" + number(twips(r.y())) + "\\dpxsize" + number(twips(r.width()))
           + "\\dpysize" + number(twips(r.height())) + "\\dplinew" + number(std::max(1L, twips(item.lineWidth)))
           + "\\dplinesolid\\dpfillpat0}\n";
    return out;
}

} // namespace

QByteArray reportRtf(const ReportDocument &document)
{
    const QSizeF sheet = document.sheetSize;
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset238 DejaVu Sans;}}\n";
    out += "\\paperw" + number(twips(sheet.width())) + "\\paperh" + number(twips(sheet.height()))
           + "\\margl0\\margr0\\margt0\\margb0";
    if (document.orientation == QPageLayout::Landscape)
        out += "\\landscape";
    out += '\n';
    for (qsizetype p = 0; p < document.pages.size(); ++p) {
        // The break stands before every page but the first, so none follows the last one.
        if (p > 0)
            out += "\\page\n";
        for (const PlacedItem &item : document.pages.at(p).items)
            out += item.kind == PlacedItem::Text ? textFrame(item) : drawing(item);
        // An ordinary paragraph outside the frames closes each page, an empty one too.
        out += "\\pard\\plain\\par\n";
    }
    out += "}\n";
    return out;
}

void writeReportRtf(const ReportDocument &document, const QString &path)
{
    QSaveFile file(path);
    // The steps stop at the first failure. QSaveFile replaces the target only in commit, so an
    // older file survives a failed write.
    if (!file.open(QIODevice::WriteOnly) || file.write(reportRtf(document)) < 0 || !file.commit())
        throw VelorError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(path, file.errorString()));
}
