#pragma once

#include "output/XmlTree.h"

#include <QList>
#include <QString>

// The element of a paragraph in a document part.
inline const QString ParagraphElement = QStringLiteral("w:p");

// The text of one paragraph (w:p) as one string over its runs, so that a
// placeholder split by the word processor into several runs is found and
// replaced as one. Tabs and breaks take one character that no search text
// can match.
class ParagraphText
{
public:
    explicit ParagraphText(XmlNode *paragraph);

    static constexpr QChar Break = QChar(0xFFFF);

    const QString &text() const { return m_text; }
    // Position of the next occurrence at or after from, or -1.
    int find(const QString &what, int from) const
    {
        return what.isEmpty() ? -1 : int(m_text.indexOf(what, from));
    }
    // Replaces [start, end) with value, written into the run where start lies
    // (so it keeps that run's formatting); each line end of the value
    // (CR LF, LF or CR) becomes a line break in that run. Returns the
    // position after value.
    int replace(int start, int end, const QString &value);
    QString slice(int start, int end) const { return m_text.mid(start, end - start); }

private:
    struct Segment {
        XmlNode *node; // w:t, or the tab/break element
        int start;
        int length;
        bool editable;
    };

    void collect(XmlNode *node);
    void rebuild();
    XmlNode *newRunAt(int position);

    XmlNode *m_paragraph;
    QString m_text;
    QList<Segment> m_segments;
};

// Characters that XML 1.0 cannot carry are left out of inserted values.
QString xmlSafeText(const QString &text);
