/*
 * Turns XML bytes into a tree of nodes that can be edited in place and written back. Each node
 * owns its children and holds a plain pointer to its parent, which insertChild sets and takeChild
 * clears. A raw node pointer therefore stays usable while its node lives, even when siblings are
 * added or removed. Prefixes count as part of the name in reading, searching and writing alike, so
 * a search for "c" does not find "x:c".
 */
#include "output/XmlTree.h"

#include "core/VelorError.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// A changed attribute keeps its place and a new one goes last; writeNode writes them in this
// order.
void XmlNode::setAttribute(const QString &name, const QString &value)
{
    for (XmlAttribute &a : m_attributes) {
        if (a.name == name) {
            a.value = value;
            return;
        }
    }
    m_attributes.append({name, value});
}

void XmlNode::removeAttribute(const QString &name)
{
    m_attributes.removeIf([&name](const XmlAttribute &a) { return a.name == name; });
}

int XmlNode::indexInParent() const
{
    if (!m_parent)
        return -1;
    for (int i = 0; i < m_parent->childCount(); ++i)
        if (m_parent->child(i) == this)
            return i;
    return -1;
}

// Takes over the node; index runs from 0 to childCount(), the latter appending. The returned
// pointer is read before the move, which leaves node empty.
XmlNode *XmlNode::insertChild(int index, std::unique_ptr<XmlNode> node)
{
    node->m_parent = this;
    XmlNode *raw = node.get();
    m_children.insert(m_children.begin() + index, std::move(node));
    return raw;
}

// Hands the node and its subtree to the caller, so dropping the result deletes them. The index
// must exist; later siblings move down by one.
std::unique_ptr<XmlNode> XmlNode::takeChild(int index)
{
    std::unique_ptr<XmlNode> node = std::move(m_children[size_t(index)]);
    m_children.erase(m_children.begin() + index);
    node->m_parent = nullptr;
    return node;
}

XmlNode *XmlNode::firstChildElement(const QString &name) const
{
    for (const auto &c : m_children)
        if (c->isElement(name))
            return c.get();
    return nullptr;
}

XmlNode *XmlNode::ancestor(const QString &name) const
{
    for (XmlNode *p = m_parent; p; p = p->m_parent)
        if (p->isElement(name))
            return p;
    return nullptr;
}

bool XmlNode::isInside(const XmlNode *other) const
{
    for (const XmlNode *p = this; p; p = p->m_parent)
        if (p == other)
            return true;
    return false;
}

// The copy itself has no parent until it is inserted; the nodes below it get theirs from
// appendChild.
std::unique_ptr<XmlNode> XmlNode::clone() const
{
    auto copy = std::make_unique<XmlNode>(m_kind, m_name);
    copy->m_text = m_text;
    copy->m_attributes = m_attributes;
    for (const auto &c : m_children)
        copy->appendChild(c->clone());
    return copy;
}

std::unique_ptr<XmlNode> parseXml(const QByteArray &data, const QString &partName)
{
    auto document = std::make_unique<XmlNode>(XmlNode::Kind::Document);
    XmlNode *current = document.get();
    QXmlStreamReader reader(data);
    // With namespace processing off, xmlns declarations arrive as ordinary attributes and are
    // written back like the others.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            throw VelorError(QStringLiteral("Část dokumentu %1 obsahuje deklaraci typu dokumentu, "
                                            "takový dokument nelze zpracovat.")
                                 .arg(partName));
        case QXmlStreamReader::StartElement: {
            auto element =
                std::make_unique<XmlNode>(XmlNode::Kind::Element, reader.qualifiedName().toString());
            for (const QXmlStreamAttribute &a : reader.attributes())
                element->setAttribute(a.qualifiedName().toString(), a.value().toString());
            // What follows goes into the new element until its end tag steps back to the parent:
            // with b inside a, text after the end of b lands in a again.
            current = current->appendChild(std::move(element));
            break;
        }
        case QXmlStreamReader::EndElement:
            current = current->parent();
            break;
        case QXmlStreamReader::Characters: {
            auto text = std::make_unique<XmlNode>(XmlNode::Kind::Text);
            text->setText(reader.text().toString());
            current->appendChild(std::move(text));
            break;
        }
        case QXmlStreamReader::Comment: {
            auto comment = std::make_unique<XmlNode>(XmlNode::Kind::Comment);
            comment->setText(reader.text().toString());
            current->appendChild(std::move(comment));
            break;
        }
        case QXmlStreamReader::ProcessingInstruction: {
            auto instruction = std::make_unique<XmlNode>(XmlNode::Kind::Instruction,
                                                         reader.processingInstructionTarget().toString());
            instruction->setText(reader.processingInstructionData().toString());
            current->appendChild(std::move(instruction));
            break;
        }
        // The XML declaration ends up here and is dropped, as writeXml writes its own.
        default:
            break;
        }
    }
    // Malformed or cut-off input also ends the loop, so the error is checked before the half-built
    // tree could be returned.
    if (reader.hasError())
        throw VelorError(
            QStringLiteral("Část dokumentu %1 není platné XML: %2").arg(partName, reader.errorString()));
    return document;
}

namespace
{

void writeNode(QXmlStreamWriter &writer, const XmlNode &node)
{
    switch (node.kind()) {
    case XmlNode::Kind::Document:
        for (int i = 0; i < node.childCount(); ++i)
            writeNode(writer, *node.child(i));
        break;
    case XmlNode::Kind::Element:
        writer.writeStartElement(node.name());
        for (const XmlAttribute &a : node.attributes())
            writer.writeAttribute(a.name, a.value);
        for (int i = 0; i < node.childCount(); ++i)
            writeNode(writer, *node.child(i));
        writer.writeEndElement();
        break;
    case XmlNode::Kind::Text:
        writer.writeCharacters(node.text());
        break;
    case XmlNode::Kind::Comment:
        writer.writeComment(node.text());
        break;
    case XmlNode::Kind::Instruction:
        writer.writeProcessingInstruction(node.name(), node.text());
        break;
    }
}

} // namespace

QByteArray writeXml(const XmlNode &document)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writeNode(writer, document);
    writer.writeEndDocument();
    return out;
}

// Adds to found without clearing it and does not test root itself. A match is searched as well, so
// a nested element of the same name follows the one enclosing it.
void collectElements(XmlNode *root, const QString &name, QList<XmlNode *> &found)
{
    for (int i = 0; i < root->childCount(); ++i) {
        XmlNode *c = root->child(i);
        if (c->kind() != XmlNode::Kind::Element)
            continue;
        if (c->name() == name)
            found.append(c);
        collectElements(c, name, found);
    }
}
