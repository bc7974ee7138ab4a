#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

// A small XML tree that keeps names with their prefixes and every text node
// as it stands (whitespace included), so that a part of a document package
// is written back unchanged apart from our edits.
struct XmlAttribute {
    QString name;
    QString value;
};

class XmlNode
{
public:
    enum class Kind { Document, Element, Text, Comment, Instruction };

    explicit XmlNode(Kind kind, QString name = {}) : m_kind(kind), m_name(std::move(name)) {}

    Kind kind() const { return m_kind; }
    bool isElement(const QString &name) const { return m_kind == Kind::Element && m_name == name; }
    const QString &name() const { return m_name; }
    // Text, comment or instruction data.
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    const QList<XmlAttribute> &attributes() const { return m_attributes; }
    void setAttribute(const QString &name, const QString &value);
    void removeAttribute(const QString &name);

    XmlNode *parent() const { return m_parent; }
    int childCount() const { return int(m_children.size()); }
    XmlNode *child(int index) const { return m_children[size_t(index)].get(); }
    int indexInParent() const;
    XmlNode *insertChild(int index, std::unique_ptr<XmlNode> node);
    XmlNode *appendChild(std::unique_ptr<XmlNode> node) { return insertChild(childCount(), std::move(node)); }
    std::unique_ptr<XmlNode> takeChild(int index);
    XmlNode *firstChildElement(const QString &name) const;
    // The nearest enclosing element of that name, or null.
    XmlNode *ancestor(const QString &name) const;
    // Whether this node lies inside other (or is other).
    bool isInside(const XmlNode *other) const;

    std::unique_ptr<XmlNode> clone() const;

private:
    Kind m_kind;
    QString m_name;
    QString m_text;
    QList<XmlAttribute> m_attributes;
    XmlNode *m_parent = nullptr;
    std::vector<std::unique_ptr<XmlNode>> m_children;
};

// Reads a part; a part with a document type declaration is refused (no
// entities from outside). Throws VelorError naming the part.
std::unique_ptr<XmlNode> parseXml(const QByteArray &data, const QString &partName);
QByteArray writeXml(const XmlNode &document);

// Every element of that name under root, in document order.
void collectElements(XmlNode *root, const QString &name, QList<XmlNode *> &found);
