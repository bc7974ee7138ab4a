#pragma once

#include "output/ReportData.h"
#include "output/ReportDocument.h"
#include "output/ReportLayout.h"
#include "output/ReportTextLayouts.h"

#include <QDate>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <memory>

// Draws placed items on any painter: the page's millimetres become device
// units at the device's resolution times zoom (1.0 is natural size), the
// texts take the report font at their size times zoom.
void paintReportPage(QPainter &painter, const ReportPage &page, double zoom = 1.0);
// The same, with the layouts of the texts kept in texts from page to page;
// texts belongs to this painter at this zoom.
void paintReportPage(QPainter &painter, const ReportPage &page, ReportTextLayouts &texts, double zoom = 1.0);

// Writes pages into a PDF file as they come, a few at a time, with the
// report font embedded; finish() when every page is given.
class ReportPdfFile : public ReportPageSink
{
public:
    explicit ReportPdfFile(const QString &path);
    void begin(const ReportDocument &document, int pageCount) override;
    void addPage(const ReportPage &page) override;
    void finish();

private:
    void drawWaitingPages();

    QString m_path;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    ReportTextLayouts m_texts;
    QList<ReportPage> m_waitingPages;
    bool m_firstPage = true;
};

// Writes the pages into a PDF file.
void writeReportPdf(const ReportDocument &document, const QString &path);
// Lays the layout out and writes each page into the PDF file as soon as it
// is laid out.
void writeReportPdf(const ReportLayout &layout, const ReportData &data, const QString &path,
                    const QDate &printDate = QDate::currentDate());

// The page layout of a document for a printer or PDF writer.
QPageLayout reportPageLayout(const ReportDocument &document);
