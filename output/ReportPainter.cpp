/*
 * Turns placed report items into painter calls and writes finished pages to a PDF. Drawing one
 * page converts millimetres to device units, draws the texts in item order and gathers the strokes
 * for the end. ReportPdfFile takes begin, then addPage for each page, then finish; pages wait in a
 * list and are drawn in runs through one painter and one store of text layouts. The two PDF
 * writers differ in who drives that sequence: one loops over a complete document, the other lets
 * the layouter feed the file as a sink.
 */
#include "output/ReportPainter.h"

#include "core/VelorError.h"
#include "output/FrameSide.h"
#include "output/ReportFont.h"
#include "output/ReportLayouter.h"

#include <QHash>
#include <QPainterPath>
#include <utility>


namespace {
// Pages are drawn in runs of this many, which keeps the PDF writer's code and
// data in the processor's caches instead of taking turns with the layouter
// on every page; the run's pages take well under a megabyte.
constexpr qsizetype PagesPerRun = 32;

// Starts a new subpath for the segment, so it is not joined to whatever the path already holds.
void addSegment(QPainterPath &path, const QPointF &from, const QPointF &to)
{
    path.moveTo(from);
    path.lineTo(to);
}
} // namespace

void paintReportPage(QPainter &painter, const ReportPage &page, double zoom)
{
    ReportTextLayouts texts;
    paintReportPage(painter, page, texts, zoom);
}

void paintReportPage(QPainter &painter, const ReportPage &page, ReportTextLayouts &texts, double zoom)
{
    // The horizontal resolution scales both axes. At 600 dpi and zoom 1, a millimetre is 600 /
    // 25.4 = 23.6 units, so a 10 mm box is 236 units wide.
    const double dotsPerMm = painter.device()->logicalDpiX() / 25.4 * zoom;
    const auto device = [dotsPerMm](const QRectF &mm) {
        return QRectF(mm.x() * dotsPerMm, mm.y() * dotsPerMm, mm.width() * dotsPerMm, mm.height() * dotsPerMm);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    QPen pen(Qt::black);
    painter.setPen(pen);
    // The few fonts of a page are made once, and set only on a change.
    QHash<QPair<double, bool>, QFont> fonts;
    // No real font has size -1, so the first text sets its font.
    QPair<double, bool> currentFont(-1, false);
    // Lines, boxes and frames are drawn after the texts, as one path per
    // line width.
    QHash<double, QPainterPath> lines;
    for (const PlacedItem &item : page.items) {
        const QRectF rect = device(item.rect);
        if (item.kind == PlacedItem::Line) {
            // A line item runs between opposite corners of its rectangle: with zero height it is
            // horizontal, with zero width vertical.
            addSegment(lines[item.lineWidth], rect.topLeft(), rect.bottomRight());
            continue;
        }
        if (item.kind == PlacedItem::Box) {
            lines[item.lineWidth].addRect(rect);
            continue;
        }
        const QPair<double, bool> font(item.fontSize, item.bold);
        if (font != currentFont) {
            currentFont = font;
            auto found = fonts.find(font);
            if (found == fonts.end())
                found = fonts.insert(font, reportFont(item.fontSize * zoom, item.bold));
            painter.setFont(found.value());
        }
        // Without wrapping, a text wider than its rectangle runs on past the edge instead of being
        // cut off.
        const int flags = static_cast<int>(item.alignment) | Qt::AlignTop
                          | (item.wrap ? Qt::TextWordWrap : Qt::TextDontClip);
        texts.draw(painter, rect, flags, item.text);
        if (item.frame != 0) {
            QPainterPath &path = lines[item.lineWidth];
            if (item.frame & SideLeft)
                addSegment(path, rect.topLeft(), rect.bottomLeft());
            if (item.frame & SideTop)
                addSegment(path, rect.topLeft(), rect.topRight());
            if (item.frame & SideRight)
                addSegment(path, rect.topRight(), rect.bottomRight());
            if (item.frame & SideBottom)
                addSegment(path, rect.bottomLeft(), rect.bottomRight());
        }
    }
    // The hash gives the widths in no fixed order, which does not matter as every stroke is black.
    // A width of 0.2 mm becomes 4.7 units at 600 dpi.
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        pen.setWidthF(it.key() * dotsPerMm);
        painter.setPen(pen);
        painter.drawPath(it.value());
    }
    painter.restore();
}

QPageLayout reportPageLayout(const ReportDocument &document)
{
    // QPageSize expects the upright sheet and the orientation turns it, so a landscape sheet of
    // 297 x 210 mm is passed as 210 x 297.
    const QSizeF portrait = document.orientation == QPageLayout::Landscape ? document.sheetSize.transposed()
                                                                            : document.sheetSize;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       document.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

ReportPdfFile::ReportPdfFile(const QString &path) : m_path(path) {}

void ReportPdfFile::begin(const ReportDocument &document, int)
{
    // Resolution and page layout must be set before the painter begins, because that opens the
    // first page with them.
    m_writer = std::make_unique<QPdfWriter>(m_path);
    m_writer->setResolution(600);
    m_writer->setTitle(document.title);
    m_writer->setCreator(QStringLiteral("Velor"));
    m_writer->setPageLayout(reportPageLayout(document));
    if (!m_painter.begin(m_writer.get()))
        throw VelorError(QStringLiteral("Soubor %1 nelze zapsat.").arg(m_path));
}

void ReportPdfFile::addPage(const ReportPage &page)
{
    // Keeps its own copy, since the page is drawn only after the caller's reference may be gone.
    // With 70 pages, runs are drawn at 32 and 64, and finish draws the last 6.
    m_waitingPages.append(page);
    if (m_waitingPages.size() >= PagesPerRun)
        drawWaitingPages();
}

void ReportPdfFile::drawWaitingPages()
{
    for (const ReportPage &page : std::as_const(m_waitingPages)) {
        // The painter's begin has already opened the first page; calling newPage for it too would
        // leave a blank sheet in front.
        if (!m_firstPage)
            m_writer->newPage();
        m_firstPage = false;
        paintReportPage(m_painter, page, m_texts);
    }
    m_waitingPages.clear();
}

void ReportPdfFile::finish()
{
    // The last run is usually short of PagesPerRun and must be drawn while the painter is still
    // active.
    drawWaitingPages();
    if (!m_painter.end())
        throw VelorError(QStringLiteral("Soubor %1 nelze zapsat.").arg(m_path));
}

void writeReportPdf(const ReportDocument &document, const QString &path)
{
    ReportPdfFile file(path);
    file.begin(document, static_cast<int>(document.pages.size()));
    for (const ReportPage &page : document.pages)
        file.addPage(page);
    file.finish();
}

void writeReportPdf(const ReportLayout &layout, const ReportData &data, const QString &path, const QDate &printDate)
{
    ReportPdfFile file(path);
    layOutReport(layout, data, printDate, file);
    file.finish();
}
