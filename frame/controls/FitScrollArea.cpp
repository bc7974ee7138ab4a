/*
 * Derives both size hints from the hints of the form inside and the margins from okraje, and
 * passes the form's layout requests on as a change of those hints.
 */
#include "frame/controls/FitScrollArea.h"

#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace
{
// The rows of a form that stay visible however small the window gets.
constexpr int NejmeneRadku = 6;
} // namespace

FitScrollArea::FitScrollArea(QWidget *form, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(form);
}

QSize FitScrollArea::okraje() const
{
    const int ram = 2 * frameWidth();
    // The bar's own size hint serves here because it holds even while the bar is hidden.
    return {ram + verticalScrollBar()->sizeHint().width(), ram};
}

QSize FitScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const QSize formular = widget()->sizeHint();
    const int nejvyse = screen()->availableGeometry().height() * 3 / 4;
    const QSize pridano = okraje();
    // The scroll bar's width only when the form must scroll.
    const int sirka = formular.width() + (formular.height() + pridano.height() > nejvyse ? pridano.width() : 0);
    return {sirka, std::min(formular.height() + pridano.height(), nejvyse)};
}

QSize FitScrollArea::minimumSizeHint() const
{
    if (!widget())
        return QScrollArea::minimumSizeHint();
    const QSize pridano = okraje();
    // A row counts as two text heights: with a 16-pixel font the form's share is at most 6 * 32 =
    // 192 pixels.
    const int radek = fontMetrics().height() * 2;
    return {widget()->minimumSizeHint().width() + pridano.width(),
            std::min(widget()->minimumSizeHint().height(), NejmeneRadku * radek) + pridano.height()};
}

bool FitScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // QScrollArea::setWidget makes the area an event filter of the form; without updateGeometry
    // the surrounding layout would go on using the old hints.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
