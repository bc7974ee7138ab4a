/*
 * Shows the runs of a paragraph as one flat string and writes replacements back into the XML
 * nodes. collect() walks the tree and records a segment with its offset for each text or break
 * element; replace() maps a range onto these segments, edits the nodes and rebuilds string and
 * segments. Offsets taken before a replace() may no longer fit, so a search goes on from the
 * position it returns. The node tree belongs to the caller and must outlive the object.
 */
#include "output/ParagraphText.h"

namespace
{

const QString TextElement = QStringLiteral("w:t");
const QString RunElement = QStringLiteral("w:r");

bool isBreakElement(const XmlNode *node)
{
    return node->isElement(QStringLiteral("w:tab")) || node->isElement(QStringLiteral("w:br")) ||
           node->isElement(QStringLiteral("w:cr"));
}

QString textOf(const XmlNode *t)
{
    QString text;
    for (int i = 0; i < t->childCount(); ++i)
        if (t->child(i)->kind() == XmlNode::Kind::Text)
            text += t->child(i)->text();
    return text;
}

void setTextOf(XmlNode *t, const QString &text)
{
    while (t->childCount() > 0)
        t->takeChild(0);
    auto node = std::make_unique<XmlNode>(XmlNode::Kind::Text);
    node->setText(text);
    t->appendChild(std::move(node));
    // Leading and trailing spaces of a value must survive.
    t->setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
}

// A value's line ends as one character each, so that they become breaks.
QString withLineFeeds(const QString &value)
{
    QString text = value;
    // CR LF goes first; the other way round it would become two line feeds and so two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Writes the text into t; its line feeds become line breaks (w:br) between
// text elements of the same run, as a word processor inserts them.
void setLinesOf(XmlNode *t, const QString &text)
{
    const QStringList lines = text.split(u'\n');
    setTextOf(t, lines.first());
    XmlNode *run = t->parent();
    if (lines.size() == 1 || !run || !run->isElement(RunElement))
        return;
    int index = t->indexInParent();
    // "a\n\nb" becomes the text "a", two w:br and the text "b": an empty line adds just its break.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        run->insertChild(++index, std::make_unique<XmlNode>(XmlNode::Kind::Element, QStringLiteral("w:br")));
        if (lines[i].isEmpty())
            continue;
        auto next = std::make_unique<XmlNode>(XmlNode::Kind::Element, TextElement);
        setTextOf(next.get(), lines[i]);
        run->insertChild(++index, std::move(next));
    }
}

} // namespace

QString xmlSafeText(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Surrogate halves pass, so characters beyond 16 bits stay whole. U+FFFF is dropped, so an
        // inserted value cannot be mistaken for Break.
        if (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r')
            if (u != 0xFFFE && u != 0xFFFF)
                safe.append(c);
    }
    return safe;
}

ParagraphText::ParagraphText(XmlNode *paragraph) : m_paragraph(paragraph)
{
    rebuild();
}

void ParagraphText::rebuild()
{
    m_text.clear();
    m_segments.clear();
    collect(m_paragraph);
}

void ParagraphText::collect(XmlNode *node)
{
    for (int i = 0; i < node->childCount(); ++i) {
        XmlNode *c = node->child(i);
        if (c->kind() != XmlNode::Kind::Element || c->isElement(ParagraphElement))
            continue; // a paragraph nested in a text box is a paragraph of its own
        if (c->isElement(TextElement)) {
            const QString t = textOf(c);
            m_segments.append({c, int(m_text.size()), int(t.size()), true});
            m_text += t;
        } else if (isBreakElement(c) && c->ancestor(RunElement)) {
            // w:tab also names a tab stop definition in the paragraph properties, which is not
            // text; the run around it tells them apart.
            m_segments.append({c, int(m_text.size()), 1, false});
            m_text += Break;
        } else {
            collect(c);
        }
    }
}

XmlNode *ParagraphText::newRunAt(int position)
{
    // The new run follows the run of the last element before position, or
    // opens the paragraph after its properties.
    XmlNode *parent = m_paragraph;
    const XmlNode *properties = m_paragraph->firstChildElement(QStringLiteral("w:pPr"));
    int index = properties ? properties->indexInParent() + 1 : 0;
    for (const Segment &s : m_segments) {
        // Segments are in document order, so the last one ending at or before position decides the
        // place.
        if (s.start + s.length > position)
            break;
        XmlNode *run = s.node->ancestor(RunElement);
        parent = run->parent();
        index = run->indexInParent() + 1;
    }
    auto run = std::make_unique<XmlNode>(XmlNode::Kind::Element, RunElement);
    // The neighbouring run's properties are copied so that the new text looks like the text it
    // follows; w:rPr has to come first in a run.
    if (XmlNode *before = index > 0 ? parent->child(index - 1) : nullptr;
        before && before->isElement(RunElement))
        if (XmlNode *runProperties = before->firstChildElement(QStringLiteral("w:rPr")))
            run->appendChild(runProperties->clone());
    XmlNode *t = run->appendChild(std::make_unique<XmlNode>(XmlNode::Kind::Element, TextElement));
    parent->insertChild(index, std::move(run));
    return t;
}

int ParagraphText::replace(int start, int end, const QString &value)
{
    const QString safeValue = xmlSafeText(withLineFeeds(value));
    // The run that receives the value: the text run holding start, else the
    // text run ending at start, else a new run.
    int target = -1;
    for (int i = 0; i < m_segments.size(); ++i) {
        const Segment &s = m_segments[i];
        if (!s.editable)
            continue;
        // A run beginning at start wins over one ending there: with runs "ab" and "cd", start 2
        // first notes "ab", then settles on "cd".
        if (s.start <= start && start < s.start + s.length) {
            target = i;
            break;
        }
        if (s.start + s.length == start && target < 0)
            target = i;
    }
    if (target < 0 && start == end) {
        XmlNode *t = newRunAt(start);
        setLinesOf(t, safeValue);
        rebuild();
        return start + int(safeValue.size());
    }

    bool placed = false;
    // Segments keep their old offsets until rebuild(), so earlier edits do not shift later ones.
    // Replacing [2, 8) in the runs "Ah{na" and "me}!" with "Eva" makes the first "AhEva" and cuts
    // the second to "!".
    for (int i = 0; i < m_segments.size(); ++i) {
        const Segment &s = m_segments[i];
        const int from = qMax(start, s.start);
        const int to = qMin(end, s.start + s.length);
        const bool overlaps = from < to;
        // When the range begins on a tab or break and no text run ends there, the first text run
        // it overlaps takes the value.
        if (i == target || (!placed && target < 0 && overlaps && s.editable)) {
            const QString old = textOf(s.node);
            const int cut = qMax(0, to - from);
            setLinesOf(s.node, old.left(from - s.start) + safeValue + old.mid(from - s.start + cut));
            placed = true;
        } else if (overlaps) {
            if (s.editable)
                setTextOf(s.node, textOf(s.node).left(from - s.start) + textOf(s.node).mid(to - s.start));
            else
                s.node->parent()->takeChild(s.node->indexInParent());
        }
    }
    // The range held just tabs or breaks, now removed. The segments still point at them, so they
    // are rebuilt before newRunAt() uses them.
    if (!placed && !safeValue.isEmpty()) {
        rebuild();
        setLinesOf(newRunAt(start), safeValue);
    }
    rebuild();
    // In a run each line feed became one w:br, which counts as one character, so this length
    // agrees with the rebuilt text.
    return start + int(safeValue.size());
}
