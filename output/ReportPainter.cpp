#include "output/ReportPainter.h"

#include "core/VelorError.h"
#include "output/FrameSide.h"
#include "output/ReportFont.h"
#include "output/ReportLayouter.h"


void paintReportPage(QPainter &painter, const ReportPage &page, double zoom)
{
    const double dotsPerMm = painter.device()->logicalDpiX() / 25.4 * zoom;
    const auto device = [dotsPerMm](const QRectF &mm) {
        return QRectF(mm.x() * dotsPerMm, mm.y() * dotsPerMm, mm.width() * dotsPerMm, mm.height() * dotsPerMm);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    // Fonts and pens change rarely between items: set them only on a change.
    double penWidth = -1;
    double fontSize = -1;
    bool fontBold = false;
    for (const PlacedItem &item : page.items) {
        if (item.lineWidth != penWidth) {
            penWidth = item.lineWidth;
            QPen pen(Qt::black);
            pen.setWidthF(penWidth * dotsPerMm);
            painter.setPen(pen);
        }
        if (item.kind == PlacedItem::Text && (item.fontSize != fontSize || item.bold != fontBold)) {
            fontSize = item.fontSize;
            fontBold = item.bold;
            painter.setFont(reportFont(fontSize * zoom, fontBold));
        }
        const QRectF rect = device(item.rect);
        switch (item.kind) {
        case PlacedItem::Line:
            painter.drawLine(rect.topLeft(), rect.bottomRight());
            break;
        case PlacedItem::Box:
            painter.drawRect(rect);
            break;
        case PlacedItem::Text: {
            const int flags = static_cast<int>(item.alignment) | Qt::AlignTop
                              | (item.wrap ? Qt::TextWordWrap : Qt::TextDontClip);
            painter.drawText(rect, flags, item.text);
            if (item.frame & SideLeft)
                painter.drawLine(rect.topLeft(), rect.bottomLeft());
            if (item.frame & SideTop)
                painter.drawLine(rect.topLeft(), rect.topRight());
            if (item.frame & SideRight)
                painter.drawLine(rect.topRight(), rect.bottomRight());
            if (item.frame & SideBottom)
                painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            break;
        }
        }
    }
    painter.restore();
}

QPageLayout reportPageLayout(const ReportDocument &document)
{
    const QSizeF portrait = document.orientation == QPageLayout::Landscape ? document.sheetSize.transposed()
                                                                            : document.sheetSize;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       document.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

ReportPdfFile::ReportPdfFile(const QString &path) : m_path(path) {}

void ReportPdfFile::begin(const ReportDocument &document, int)
{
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
    if (!m_firstPage)
        m_writer->newPage();
    m_firstPage = false;
    paintReportPage(m_painter, page);
}

void ReportPdfFile::finish()
{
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
