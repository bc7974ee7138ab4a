/*
 * Adds variants of a template's cell formats to the styles tree and hands out their indexes, the
 * numbers that cells carry as their style. boldVariant and dateVariant look in their own cache
 * first, then copy the format with one attribute changed and append the copy at the end, so
 * indexes already used by cells keep their meaning. Bold takes a further step, a bold copy of the
 * format's font. Only pointers into the tree are held, so the tree must outlive the object.
 */
#include "output/XlsxStyles.h"

#include "core/VelorError.h"
#include "output/XlsxXml.h"
#include "output/XmlTree.h"

#include <QRegularExpression>

namespace
{
// The built-in number formats that show dates or times.
bool builtInDate(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

constexpr int ShortDateFormat = 14;
} // namespace

XlsxStyles::XlsxStyles(XmlNode *styleSheet)
    : m_fonts(XlsxXml::child(styleSheet, u"fonts")), m_formats(XlsxXml::child(styleSheet, u"cellXfs")),
      m_numberFormats(XlsxXml::child(styleSheet, u"numFmts"))
{
    if (!m_fonts || !m_formats)
        throw VelorError(QStringLiteral("Styly šablony sešitu neobsahují písma nebo formáty buněk."));
}

XmlNode *XlsxStyles::format(int style) const
{
    int index = 0;
    // Only xf elements count towards the index, so white space between them does not shift it. A
    // negative or too large style matches nothing and ends in the exception.
    for (int i = 0; i < m_formats->childCount(); ++i) {
        XmlNode *xf = m_formats->child(i);
        if (XlsxXml::isElement(xf, u"xf") && index++ == style)
            return xf;
    }
    throw VelorError(QStringLiteral("Šablona sešitu odkazuje na neexistující styl buňky %1.").arg(style));
}

int XlsxStyles::addFormat(XmlNode *model, const QString &attribute, const QString &value,
                          const QString &apply)
{
    std::unique_ptr<XmlNode> copy = model->clone();
    copy->setAttribute(attribute, value);
    // Without the apply flag a program may keep to the named style that the format is based on.
    copy->setAttribute(apply, QStringLiteral("1"));
    m_formats->appendChild(std::move(copy));
    XlsxXml::updateCount(m_formats);
    m_changed = true;
    // The copy is the last xf: with 12 formats before it, its index is 12.
    int count = 0;
    for (int i = 0; i < m_formats->childCount(); ++i)
        if (XlsxXml::isElement(m_formats->child(i), u"xf"))
            ++count;
    return count - 1;
}

int XlsxStyles::boldVariant(int style)
{
    if (const auto found = m_bold.constFind(style); found != m_bold.cend())
        return *found;
    XmlNode *xf = format(style);
    const int fontId = XlsxXml::attribute(xf, QStringLiteral("fontId")).toInt();
    const int boldFont = boldFontOf(fontId);
    const int variant =
        addFormat(xf, QStringLiteral("fontId"), QString::number(boldFont), QStringLiteral("applyFont"));
    m_bold.insert(style, variant);
    // A variant is its own variant, so asking for bold on a bold cell adds no further format.
    m_bold.insert(variant, variant);
    return variant;
}

int XlsxStyles::boldFontOf(int fontId)
{
    // Styles that share a font share its bold copy too.
    if (const auto found = m_boldFonts.constFind(fontId); found != m_boldFonts.cend())
        return *found;
    int index = 0;
    XmlNode *font = nullptr;
    // The index moves on only at font elements, because the element test stands first in the
    // condition.
    for (int i = 0; i < m_fonts->childCount() && !font; ++i)
        if (XlsxXml::isElement(m_fonts->child(i), u"font") && index++ == fontId)
            font = m_fonts->child(i);
    if (!font)
        throw VelorError(QStringLiteral("Šablona sešitu odkazuje na neexistující písmo %1.").arg(fontId));

    std::unique_ptr<XmlNode> bold = font->clone();
    // A b element with val="0" means not bold and one without val means bold, so dropping the
    // attribute is enough.
    if (XmlNode *b = XlsxXml::child(bold.get(), u"b"))
        b->removeAttribute(QStringLiteral("val"));
    else
        bold->insertChild(0, XlsxXml::element(bold.get(), QStringLiteral("b")));
    m_fonts->appendChild(std::move(bold));
    XlsxXml::updateCount(m_fonts);
    const int boldFont = XlsxXml::attribute(m_fonts, QStringLiteral("count")).toInt() - 1;
    m_boldFonts.insert(fontId, boldFont);
    m_boldFonts.insert(boldFont, boldFont);
    return boldFont;
}

int XlsxStyles::dateVariant(int style)
{
    if (const auto found = m_date.constFind(style); found != m_date.cend())
        return *found;
    XmlNode *xf = format(style);
    const int variant = showsDate(XlsxXml::attribute(xf, QStringLiteral("numFmtId")).toInt())
                            ? style
                            : addFormat(xf, QStringLiteral("numFmtId"), QString::number(ShortDateFormat),
                                        QStringLiteral("applyNumberFormat"));
    m_date.insert(style, variant);
    m_date.insert(variant, variant);
    return variant;
}

bool XlsxStyles::showsDate(int numberFormat) const
{
    if (builtInDate(numberFormat))
        return true;
    if (!m_numberFormats)
        return false;
    for (int i = 0; i < m_numberFormats->childCount(); ++i) {
        const XmlNode *f = m_numberFormats->child(i);
        if (!XlsxXml::isElement(f, u"numFmt") ||
            XlsxXml::attribute(f, QStringLiteral("numFmtId")).toInt() != numberFormat)
            continue;
        // Quoted text, escaped characters and [colour]/[$-locale] parts left
        // out, a date or time part remains.
        static const QRegularExpression literal(QStringLiteral("\"[^\"]*\"|\\\\.|\\[[^\\]]*\\]"));
        // "[Red]0.00" is left as "0.00" and shows no date, although "Red" has a d; "d.m.yyyy"
        // stays whole and does.
        QString code = XlsxXml::attribute(f, QStringLiteral("formatCode"));
        code.remove(literal);
        return code.contains(QRegularExpression(QStringLiteral("[dDyYhHsS]")));
    }
    return false;
}
