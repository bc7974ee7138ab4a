#pragma once

#include "output/ReportDocument.h"

#include <QWidget>

// One page of a laid-out report on the screen, at a zoom in percent.
class ReportPageView : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPageView(QWidget *parent = nullptr);

    void setPage(const ReportDocument *document, int page);
    void setZoom(int percent);
    int zoom() const { return m_zoom; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateSize();

    const ReportDocument *m_document = nullptr;
    int m_page = 0;
    int m_zoom = 100;
};
