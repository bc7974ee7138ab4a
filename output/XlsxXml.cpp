/*
 * Looks up and builds workbook XML by local name, so that calling code need not know which
 * namespace prefix the part uses.
 */
#include "output/XlsxXml.h"

namespace XlsxXml
{

QString localName(const XmlNode *node)
{
    const QString &name = node->name();
    // "x:c" has its colon at 1, so "c" from position 2 on is returned.
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

bool isElement(const XmlNode *node, QStringView local)
{
    return node->kind() == XmlNode::Kind::Element && localName(node) == local;
}

XmlNode *child(const XmlNode *parent, QStringView local)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (isElement(parent->child(i), local))
            return parent->child(i);
    return nullptr;
}

QString attribute(const XmlNode *node, const QString &name)
{
    // Attribute names are compared with their prefix, so asking for "id" does not find "r:id".
    for (const XmlAttribute &a : node->attributes())
        if (a.name == name)
            return a.value;
    return {};
}

std::unique_ptr<XmlNode> element(const XmlNode *like, const QString &local)
{
    const QString &name = like->name();
    const qsizetype colon = name.indexOf(u':');
    // With like named "x:row" and local "c" the prefix "x:" is kept and gives "x:c".
    return std::make_unique<XmlNode>(XmlNode::Kind::Element,
                                     colon < 0 ? local : name.left(colon + 1) + local);
}

void updateCount(XmlNode *list)
{
    // Whitespace and comments between the items are child nodes too, so childCount() would be too
    // high.
    int count = 0;
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->kind() == XmlNode::Kind::Element)
            ++count;
    list->setAttribute(QStringLiteral("count"), QString::number(count));
}

} // namespace XlsxXml
