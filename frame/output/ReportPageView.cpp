/*
 * Draws one page of a document it does not own, in a widget whose fixed size follows the sheet and
 * the zoom. Changing either recomputes the size and then schedules a repaint. The document must
 * outlive its use here.
 */
#include "frame/output/ReportPageView.h"

#include "output/ReportPainter.h"

#include <QPainter>

ReportPageView::ReportPageView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReportPageView::setPage(const ReportDocument *document, int page)
{
    m_document = document;
    m_page = page;
    updateSize();
    update();
}

void ReportPageView::setZoom(int percent)
{
    m_zoom = percent;
    updateSize();
    update();
}

void ReportPageView::updateSize()
{
    const QSizeF sheet = m_document != nullptr ? m_document->sheetSize : QSizeF(210, 297);
    // At 96 dpi and 100 percent, a 210 x 297 mm sheet becomes 794 x 1123 pixels.
    const double dotsPerMm = logicalDpiX() / 25.4 * m_zoom / 100.0;
    setFixedSize(qRound(sheet.width() * dotsPerMm), qRound(sheet.height() * dotsPerMm));
}

void ReportPageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Needed because WA_OpaquePaintEvent stops Qt from clearing the background.
    painter.fillRect(rect(), Qt::white);
    if (m_document != nullptr && m_page >= 0 && m_page < m_document->pages.size())
        paintReportPage(painter, m_document->pages.at(m_page), m_zoom / 100.0);
}
