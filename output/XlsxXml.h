#pragma once

#include "output/XmlTree.h"

#include <QString>
#include <memory>

// Helpers for the parts of a workbook, whatever namespace prefix the program
// that wrote them chose ("c" or "x:c").
namespace XlsxXml
{

QString localName(const XmlNode *node);
bool isElement(const XmlNode *node, QStringView local);
// The first child element of that local name, or null.
XmlNode *child(const XmlNode *parent, QStringView local);
// The value of an attribute, empty when missing.
QString attribute(const XmlNode *node, const QString &name);
// A new element of that local name with the prefix of its future sibling or parent.
std::unique_ptr<XmlNode> element(const XmlNode *like, const QString &local);
// The attribute "count" of a list set to its number of child elements.
void updateCount(XmlNode *list);

} // namespace XlsxXml
