/*
 * Supplies the report font and a one-pixel image whose fixed resolution lets texts be measured
 * without a screen.
 */
#include "output/ReportFont.h"

#include "output/ReportResources.h"

#include <QImage>

QFont reportFont(double pointSize, bool bold)
{
    initReportResources();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

QPaintDevice &measuringDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // QImage takes dots per metre: 1200 / 0.0254 rounds to 47244.
        const int dotsPerMeter = qRound(MeasuringDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}
