/*
 * Edits a Word document as XML trees held in memory. The constructor parses the body and the page
 * headers, and save writes them into a copy of the file at m_path. In between, the editing methods
 * share one cursor (a paragraph and an offset in its text), one selection and one clipboard:
 * finding and selecting set them, cutting, copying and pasting use them. Cursor and selection are
 * plain pointers into the body tree, so a node may be removed only after the cursor has been moved
 * out of it.
 */
#include "output/DocxDocument.h"

#include "core/VelorError.h"
#include "output/DocxPackage.h"
#include "output/ParagraphText.h"

#include <QMap>
#include <QRegularExpression>

namespace
{

const QString RowElement = QStringLiteral("w:tr");
const QString TableElement = QStringLiteral("w:tbl");
const QString DocumentPart = QStringLiteral("word/document.xml");

} // namespace

// What the last copy or cut took: a text, or a table row with the properties
// of its table (a row pasted outside a table makes a table of its own).
struct DocxDocument::Clipboard {
    QString text;
    // Decides what paste does: when set, a row is pasted, otherwise the text.
    std::unique_ptr<XmlNode> row;
    std::unique_ptr<XmlNode> tableProperties;
    std::unique_ptr<XmlNode> tableGrid;
};

DocxDocument::DocxDocument(const QString &path) : m_path(path)
{
    m_document = {DocumentPart, parseXml(DocxPackage::readEntry(path, DocumentPart), DocumentPart)};
    // Matches "word/header.xml" and "word/header2.xml", but not the relationship files, which lie
    // in a folder of their own.
    static const QRegularExpression headerPart(QStringLiteral("^word/header[0-9]*\\.xml$"));
    for (const QString &name : DocxPackage::entryNames(path))
        if (headerPart.match(name).hasMatch())
            m_headers.push_back({name, parseXml(DocxPackage::readEntry(path, name), name)});

    const XmlNode *root = m_document.xml->firstChildElement(QStringLiteral("w:document"));
    m_body = root ? root->firstChildElement(QStringLiteral("w:body")) : nullptr;
    // At least one paragraph is required because the cursor must stand in one; toStart relies on
    // it.
    if (!m_body || !firstParagraphOf(m_body))
        throw VelorError(
            QStringLiteral("Soubor %1 není dokument s textem (chybí tělo dokumentu).").arg(path));
    toStart();
}

// Defined here because destroying m_clipboard needs the complete Clipboard type, which the header
// only declares.
DocxDocument::~DocxDocument() = default;

// Only the body and the headers come from memory. The rest of the package is taken from the file
// at m_path, which must therefore still exist.
void DocxDocument::save(const QString &target) const
{
    QMap<QString, QByteArray> parts;
    parts.insert(m_document.name, writeXml(*m_document.xml));
    for (const Part &header : m_headers)
        parts.insert(header.name, writeXml(*header.xml));
    DocxPackage::writeCopy(m_path, target, parts);
}

// Collected anew on each call, since cutting and pasting rows changes the set of paragraphs.
QList<XmlNode *> DocxDocument::bodyParagraphs() const
{
    QList<XmlNode *> paragraphs;
    collectElements(m_body, ParagraphElement, paragraphs);
    return paragraphs;
}

XmlNode *DocxDocument::firstParagraphOf(XmlNode *node) const
{
    if (node->isElement(ParagraphElement))
        return node;
    QList<XmlNode *> paragraphs;
    collectElements(node, ParagraphElement, paragraphs);
    return paragraphs.isEmpty() ? nullptr : paragraphs.first();
}

// Finds a place for the cursor before node is removed. If node holds paragraphs 2 to 4 of 0 to 5,
// the result is 5; if it holds 4 and 5, the result is 3. When node holds all the paragraphs there
// is no place left, and it throws.
XmlNode *DocxDocument::paragraphAfter(const XmlNode *node) const
{
    // Paragraphs inside node are consecutive in document order: the one
    // after them, else the one before them.
    const QList<XmlNode *> paragraphs = bodyParagraphs();
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (paragraphs[i]->isInside(node)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (last + 1 < paragraphs.size())
        return paragraphs[last + 1];
    if (first > 0)
        return paragraphs[first - 1];
    throw VelorError(QStringLiteral("Dokument %1 by zůstal bez odstavce.").arg(m_path));
}

XmlNode *DocxDocument::cursorRow() const
{
    XmlNode *row = m_cursorParagraph->ancestor(RowElement);
    if (!row)
        throw VelorError(QStringLiteral("Kurzor dokumentu %1 není v tabulce.").arg(m_path));
    return row;
}

void DocxDocument::toStart()
{
    m_cursorParagraph = firstParagraphOf(m_body);
    m_cursorOffset = 0;
    m_selection = Selection::None;
}

void DocxDocument::toggleHeaderView()
{
    m_headerView = !m_headerView;
}

void DocxDocument::replaceAll(const QString &placeholder, const QString &value, bool alsoInHeader)
{
    // An empty placeholder replaces nothing, but the cursor still goes to the start.
    if (!placeholder.isEmpty()) {
        QList<XmlNode *> paragraphs = bodyParagraphs();
        if (alsoInHeader || m_headerView)
            for (const Part &header : m_headers)
                collectElements(header.xml.get(), ParagraphElement, paragraphs);
        // Each paragraph is searched by itself, so a placeholder that runs over a paragraph end is
        // not found.
        for (XmlNode *paragraph : paragraphs) {
            ParagraphText text(paragraph);
            for (int at = text.find(placeholder, 0); at >= 0; at = text.find(placeholder, at))
                at = text.replace(at, at + int(placeholder.size()), value);
        }
    }
    // The replacements may have changed the text under the cursor and the selection, so the old
    // offsets can no longer be used.
    toStart();
}

// Searches from the cursor to the end of the body, without starting again at the top; on failure
// cursor and selection stay as they were. A text of 6 characters found at 10 is selected from 10
// to 16 with the cursor at 16, so the next call goes on behind it.
bool DocxDocument::find(const QString &text)
{
    const QList<XmlNode *> paragraphs = bodyParagraphs();
    int from = m_cursorOffset;
    for (qsizetype i = paragraphs.indexOf(m_cursorParagraph); i >= 0 && i < paragraphs.size(); ++i) {
        const int at = ParagraphText(paragraphs[i]).find(text, from);
        if (at >= 0) {
            m_cursorParagraph = paragraphs[i];
            m_selection = Selection::Text;
            m_selectionStart = at;
            m_cursorOffset = at + int(text.size());
            return true;
        }
        // The cursor's offset counts only in its own paragraph; the following ones are searched
        // from their beginning.
        from = 0;
    }
    return false;
}

// Takes the selection out of the document into the clipboard. With nothing selected, the clipboard
// keeps its content.
void DocxDocument::cut()
{
    switch (m_selection) {
    case Selection::None:
        return;
    case Selection::Text: {
        ParagraphText text(m_cursorParagraph);
        m_clipboard = std::make_unique<Clipboard>();
        m_clipboard->text = text.slice(m_selectionStart, m_cursorOffset);
        // Replacing with an empty text leaves the cursor where the removed text began, ready for
        // insert.
        m_cursorOffset = text.replace(m_selectionStart, m_cursorOffset, QString());
        break;
    }
    case Selection::Row:
        // The row is cloned first, because removing it takes it out of the tree.
        copyRow(m_selectedNode);
        removeSelectedRow();
        break;
    case Selection::Table:
        throw VelorError(QStringLiteral("Vyjmout lze jen text nebo řádek tabulky."));
    }
    m_selection = Selection::None;
}

// Unlike cut, this keeps the selection, so the same text or row can still be cut or replaced
// afterwards.
void DocxDocument::copy()
{
    switch (m_selection) {
    case Selection::None:
        return;
    case Selection::Text:
        m_clipboard = std::make_unique<Clipboard>();
        m_clipboard->text = ParagraphText(m_cursorParagraph).slice(m_selectionStart, m_cursorOffset);
        return;
    case Selection::Row:
        copyRow(m_selectedNode);
        return;
    case Selection::Table:
        throw VelorError(QStringLiteral("Kopírovat lze jen text nebo řádek tabulky."));
    }
}

// Clones the row, so later edits in the document do not reach the clipboard. The properties and
// the grid of the table are optional and stay null when it has none.
void DocxDocument::copyRow(XmlNode *row)
{
    const XmlNode *table = row->parent();
    m_clipboard = std::make_unique<Clipboard>();
    m_clipboard->row = row->clone();
    if (const XmlNode *properties = table->firstChildElement(QStringLiteral("w:tblPr")))
        m_clipboard->tableProperties = properties->clone();
    if (const XmlNode *grid = table->firstChildElement(QStringLiteral("w:tblGrid")))
        m_clipboard->tableGrid = grid->clone();
}

void DocxDocument::removeSelectedRow()
{
    XmlNode *row = m_selectedNode;
    XmlNode *table = row->parent();
    // Rows are counted by element name, since a table also holds its properties and grid as
    // children.
    QList<XmlNode *> rows;
    for (int i = 0; i < table->childCount(); ++i)
        if (table->child(i)->isElement(RowElement))
            rows.append(table->child(i));
    // The cursor goes to the row below, or after the table; a table left
    // without rows is removed.
    XmlNode *removed = rows.size() == 1 ? table : row;
    // Must come before the removal: it looks for the node among the body's paragraphs, and if it
    // throws, the tree is still unchanged.
    m_cursorParagraph = paragraphAfter(removed);
    m_cursorOffset = 0;
    removed->parent()->takeChild(removed->indexInParent());
}

// Replaces a selected text; otherwise start and end are the same offset and the text is purely
// inserted. The cursor ends behind the new text.
void DocxDocument::insert(const QString &text)
{
    ParagraphText paragraph(m_cursorParagraph);
    const int start = m_selection == Selection::Text ? m_selectionStart : m_cursorOffset;
    m_cursorOffset = paragraph.replace(start, m_selection == Selection::Text ? m_cursorOffset : start, text);
    m_selection = Selection::None;
}

void DocxDocument::selectTable()
{
    XmlNode *table = m_cursorParagraph->ancestor(TableElement);
    if (!table)
        throw VelorError(QStringLiteral("Kurzor dokumentu %1 není v tabulce.").arg(m_path));
    // The cursor stays in its row, so that the row can be taken next.
    m_selection = Selection::Table;
    m_selectedNode = table;
}

void DocxDocument::toRowStart()
{
    m_cursorParagraph = firstParagraphOf(cursorRow());
    m_cursorOffset = 0;
    m_selection = Selection::None;
}

// The cursor does not move; if it is outside a table, cursorRow throws before the selection
// changes.
void DocxDocument::selectRow()
{
    m_selectedNode = cursorRow();
    m_selection = Selection::Row;
}

// A line here is the whole paragraph, not a line as laid out on the page.
void DocxDocument::toLineStart()
{
    m_cursorOffset = 0;
    m_selection = Selection::None;
}

// The clipboard keeps its content, so the same row or text can be pasted repeatedly. A pasted text
// replaces a selected text; a pasted row only drops the selection.
void DocxDocument::paste()
{
    if (!m_clipboard)
        throw VelorError(QStringLiteral("Schránka dokumentu je prázdná, není co vložit."));
    if (m_clipboard->row)
        pasteRow();
    else
        insert(m_clipboard->text);
    m_selection = Selection::None;
}

void DocxDocument::pasteRow()
{
    // In a table the row goes above the cursor's row; elsewhere it joins the
    // table just before the cursor's paragraph, or makes a new table there.
    if (XmlNode *row = m_cursorParagraph->ancestor(RowElement)) {
        // The cursor stays in its own row, which moves down by one, so repeated pastes stack up
        // above it in the order made.
        row->parent()->insertChild(row->indexInParent(), m_clipboard->row->clone());
        return;
    }
    XmlNode *paragraph = m_cursorParagraph;
    XmlNode *container = paragraph->parent();
    const int index = paragraph->indexInParent();
    XmlNode *before = nullptr;
    // Steps over anything that is not an element, such as white space between the tags, to reach
    // the element before the paragraph.
    for (int i = index - 1; i >= 0 && !before; --i)
        if (container->child(i)->kind() == XmlNode::Kind::Element)
            before = container->child(i);
    if (before && before->isElement(TableElement)) {
        before->appendChild(m_clipboard->row->clone());
        return;
    }
    // The children of a table must come in this order: properties, grid, rows.
    auto table = std::make_unique<XmlNode>(XmlNode::Kind::Element, TableElement);
    if (m_clipboard->tableProperties)
        table->appendChild(m_clipboard->tableProperties->clone());
    if (m_clipboard->tableGrid)
        table->appendChild(m_clipboard->tableGrid->clone());
    table->appendChild(m_clipboard->row->clone());
    // The new table goes directly before the cursor's paragraph, so the next row pasted there
    // finds it and joins it.
    container->insertChild(index, std::move(table));
}
