#include "output/ReportTextLayouts.h"

#include <QTextLine>
#include <QTextOption>
#include <memory>

namespace {

// Whether QPainter::drawText lays the text out as one plain line: no line
// breaks, tabs, mnemonics or length variants, which it rewrites first.
bool isPlainLine(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c == u'&' || c == u'\x9c' || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

// The flags whose texts QPainter::drawText places on one unclipped line at
// the top of the rectangle, left, right or centred.
bool isTopLine(int flags)
{
    const int alignment = flags & Qt::AlignHorizontal_Mask;
    return (flags & ~Qt::AlignHorizontal_Mask) == (Qt::AlignTop | Qt::TextDontClip)
           && (alignment == Qt::AlignLeft || alignment == Qt::AlignRight || alignment == Qt::AlignHCenter);
}

// Whether the text runs left to right in the painter's direction, so that
// no leading space moves a right-aligned line.
bool isLeftToRight(Qt::LayoutDirection direction, const QString &text)
{
    return direction == Qt::LeftToRight || (direction == Qt::LayoutDirectionAuto && !text.isRightToLeft());
}

bool hasDecorations(const QFont &font)
{
    return font.underline() || font.overline() || font.strikeOut();
}

// The text laid out as QPainter::drawText lays out a line without wrapping;
// none when it does not make one line.
std::unique_ptr<QTextLayout> layOutLine(const QPainter &painter, const QString &text)
{
    auto layout = std::make_unique<QTextLayout>(text, painter.font(), painter.device());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout->createLine().isValid();
    layout->endLayout();
    if (!oneLine)
        return nullptr;
    return layout;
}

} // namespace

void ReportTextLayouts::draw(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!isTopLine(flags) || !isLeftToRight(painter.layoutDirection(), text) || hasDecorations(painter.font())
        || !isPlainLine(text)) {
        painter.drawText(rect, flags, text);
        return;
    }
    Key key{painter.font(), text};
    QTextLayout *layout = m_layouts.object(key);
    if (layout == nullptr) {
        std::unique_ptr<QTextLayout> made = layOutLine(painter, text);
        if (made == nullptr) {
            painter.drawText(rect, flags, text);
            return;
        }
        layout = made.get();
        m_layouts.insert(std::move(key), made.release());
    }
    const QTextLine line = layout->lineAt(0);
    const int alignment = flags & Qt::AlignHorizontal_Mask;
    double x = rect.x();
    if (alignment == Qt::AlignRight)
        x += rect.width() - line.horizontalAdvance();
    else if (alignment == Qt::AlignHCenter)
        x += (rect.width() - line.horizontalAdvance()) / 2;
    line.draw(&painter, QPointF(x, rect.y()));
}
