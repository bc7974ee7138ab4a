/*
 * Keeps one error text and draws it with a transparent child laid over the bar. VykresliChybu()
 * fits that child to the bar and runs again after a resize, a layout, a message or a colour
 * change; the child asks for its box only while painting, so the box follows the current panels.
 * Meanwhile an event filter on the surrounding window holds back status tips.
 */
#include "frame/controls/TWqStatusBar.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPolygon>
#include <QSizeGrip>

// A child over the whole bar that paints only the error box; the rest stays
// transparent and mouse events pass through to the panels below.
class TWqStatusBar::ErrorLine : public QWidget
{
public:
    explicit ErrorLine(TWqStatusBar *bar) : QWidget(bar), m_bar(bar)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Hidden explicitly, as otherwise Qt would show the child together with the bar;
        // VykresliChybu() shows it once there is an error.
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QRect box = m_bar->ObdelnikChyby();
        QPainter painter(this);
        painter.setPen(m_bar->ColorChyba());
        painter.setBrush(m_bar->ColorChyba());
        // A one-pixel pen draws an outline one pixel wider and higher than the rectangle given, so
        // the box is shrunk by one to be filled exactly.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        if (m_bar->OkrajProUchyt()) {
            // Reaches toward the size grip without covering it.
            const int right = box.right() + 1;
            const int bottom = box.bottom() + 1;
            painter.drawPolygon(QPolygon({QPoint(right, box.top()), QPoint(right + 13, box.top()),
                                          QPoint(right + 13, bottom - 14), QPoint(right, bottom - 1)}));
        }
        // A text longer than the box is cut at its edge and does not run over the next panel.
        painter.setClipRect(box);
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics(m_bar->font());
        painter.setFont(m_bar->font());
        const int top = (m_bar->height() - metrics.height()) / 2;
        painter.drawText(QPoint(3, top + metrics.ascent()), m_bar->TextChyba());
    }

private:
    TWqStatusBar *m_bar;
};

TWqStatusBar::TWqStatusBar(QWidget *parent) : QStatusBar(parent), m_line(new ErrorLine(this))
{
    watchWindow();
    connect(this, &QStatusBar::messageChanged, this, [this] { VykresliChybu(); });
}

void TWqStatusBar::ZobrazChybu(const QString &Chyba)
{
    m_textChyba = Chyba;
    // Must be set before VykresliChybu(), which returns at once while no error is marked.
    m_jeChyba = true;
    VykresliChybu();
    QApplication::beep();
}

void TWqStatusBar::SkryjChybu()
{
    if (!m_jeChyba)
        return;
    // The text stays in m_textChyba; JeChyba() tells whether it is on show.
    m_line->hide();
    m_jeChyba = false;
    update();
}

void TWqStatusBar::VykresliChybu()
{
    if (!m_jeChyba)
        return;
    m_line->setGeometry(rect());
    // Panels added after the constructor ran lie above the line until it is raised.
    m_line->raise();
    m_line->show();
    m_line->update();
}

void TWqStatusBar::setColorChyba(const QColor &color)
{
    m_colorChyba = color;
    VykresliChybu();
}

QWidget *TWqStatusBar::firstPanel() const
{
    QWidget *first = nullptr;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // The error line starts at the bar's left edge and would itself be taken for the first
        // panel. isVisibleTo() also counts panels of a bar that is not on screen yet.
        if (child == m_line || qobject_cast<QSizeGrip *>(child) || !child->isVisibleTo(this))
            continue;
        if (!first || child->x() < first->x())
            first = child;
    }
    return first;
}

QWidget *TWqStatusBar::usablePanel() const
{
    // A message across the bar hides the panels.
    return currentMessage().isEmpty() ? firstPanel() : nullptr;
}

bool TWqStatusBar::OkrajProUchyt() const
{
    if (!isSizeGripEnabled())
        return false;
    const QWidget *form = window();
    // Equal minimum and maximum sizes mean a window of fixed size, which needs no room for the
    // grip.
    const bool sizeable = form->minimumSize() != form->maximumSize() &&
                          !form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
    const bool maximized = form->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    return sizeable && !maximized && usablePanel() == nullptr;
}

// For a bar 400 wide and 24 high without margins the box starts at (1, 3) and is 397 by 20; with
// room for the grip it is 384 wide, and the 13-pixel polygon in paintEvent() reaches the same
// right edge, 398. Over a panel at x 0 and 120 wide it is 117 wide. A bar too small gives an empty
// box, not a negative size.
QRect TWqStatusBar::ObdelnikChyby() const
{
    const int border = contentsMargins().left();
    const int left = border + 1;
    const int top = border + 3;
    const int bottom = height() - border - 1;
    int right = width() - border - 2;
    if (const QWidget *panel = usablePanel())
        right = panel->x() + panel->width() - border - 2;
    else if (OkrajProUchyt())
        right = width() - border - 15;
    return QRect(left, top, qMax(0, right - left), qMax(0, bottom - top));
}

bool TWqStatusBar::event(QEvent *event)
{
    // In another window the filter has to move along, or the tips of the new window would not be
    // held back.
    if (event->type() == QEvent::ParentChange)
        watchWindow();
    const bool handled = QStatusBar::event(event);
    if (event->type() == QEvent::LayoutRequest)
        VykresliChybu();
    return handled;
}

bool TWqStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    // Status tips travel up to the window, which would show them on the bar.
    if (watched == m_watchedWindow && event->type() == QEvent::StatusTip && m_jeChyba)
        return true;
    return QStatusBar::eventFilter(watched, event);
}

void TWqStatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    VykresliChybu();
}

void TWqStatusBar::watchWindow()
{
    if (m_watchedWindow == window())
        return;
    // The QPointer is null once the old window has been destroyed, so there is no filter left to
    // remove.
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = window();
    if (m_watchedWindow != this)
        m_watchedWindow->installEventFilter(this);
}
