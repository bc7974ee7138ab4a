#pragma once

#include <QCache>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextLayout>

// Draws the texts of a report on one painter exactly as QPainter::drawText
// does, and keeps the layouts of the one-line texts: the names, dates and
// amounts that come again on many rows are shaped once, not at each place.
class ReportTextLayouts
{
public:
    // Draws text in rect by flags (a horizontal alignment with Qt::AlignTop,
    // and Qt::TextDontClip or Qt::TextWordWrap) in the painter's font.
    void draw(QPainter &painter, const QRectF &rect, int flags, const QString &text);

private:
    struct Key {
        QFont font;
        QString text;
        bool operator==(const Key &other) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.font, key.text); }

    // Enough for the repeating texts of many pages, a few MB at most.
    static constexpr qsizetype KeptLayouts = 4096;
    QCache<Key, QTextLayout> m_layouts{KeptLayouts};
};
