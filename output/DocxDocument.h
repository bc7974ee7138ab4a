#pragma once

#include "output/XmlTree.h"

#include <QString>
#include <memory>
#include <vector>

// An open document (WordprocessingML in a zip package) with a cursor, a
// selection and a clipboard, edited the way the document routines of the
// program drive a word processor: find a text, cut it, insert a value,
// select and copy a table row, paste it. The cursor works in the body; the
// page-header view makes text replacement reach the page headers as well.
class DocxDocument
{
public:
    explicit DocxDocument(const QString &path);
    ~DocxDocument();
    DocxDocument(const DocxDocument &) = delete;
    DocxDocument &operator=(const DocxDocument &) = delete;

    const QString &path() const { return m_path; }
    // Writes the document as it now stands to target (may be path()).
    void save(const QString &target) const;

    void toStart();
    void toggleHeaderView();
    // Replaces every occurrence in one pass, each search going on after the
    // value just inserted; in the body, and in the page headers when asked
    // or when the header view is on. The cursor goes to the start.
    void replaceAll(const QString &placeholder, const QString &value, bool alsoInHeader);
    // Finds the next occurrence after the cursor and selects it.
    bool find(const QString &text);
    void cut();
    void insert(const QString &text);
    void selectTable();
    void toRowStart();
    void selectRow();
    void copy();
    void toLineStart();
    void paste();

private:
    struct Part {
        QString name;
        std::unique_ptr<XmlNode> xml;
    };
    enum class Selection { None, Text, Row, Table };
    struct Clipboard;

    QList<XmlNode *> bodyParagraphs() const;
    XmlNode *firstParagraphOf(XmlNode *node) const;
    XmlNode *paragraphAfter(const XmlNode *node) const;
    XmlNode *cursorRow() const;
    void copyRow(XmlNode *row);
    void removeSelectedRow();
    void pasteRow();

    QString m_path;
    Part m_document;
    std::vector<Part> m_headers;
    XmlNode *m_body = nullptr;
    bool m_headerView = false;

    XmlNode *m_cursorParagraph = nullptr;
    int m_cursorOffset = 0;
    Selection m_selection = Selection::None;
    int m_selectionStart = 0; // a text selection ends at the cursor
    XmlNode *m_selectedNode = nullptr;
    std::unique_ptr<Clipboard> m_clipboard;
};
