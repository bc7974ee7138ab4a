#pragma once

#include <QHash>
#include <QString>

class XmlNode;

// The cell styles of a workbook (its styles part), with the variants a
// filled template needs: the same style in bold, and the same style showing
// a date. A variant is added once and then reused.
class XlsxStyles
{
public:
    // styleSheet: the root element of the styles part. Throws VelorError
    // when it lacks the fonts or the cell formats.
    explicit XlsxStyles(XmlNode *styleSheet);

    int boldVariant(int style);
    // The style itself when its number format shows a date already.
    int dateVariant(int style);
    bool changed() const { return m_changed; }

private:
    XmlNode *format(int style) const;
    bool showsDate(int numberFormat) const;
    int boldFontOf(int fontId);
    int addFormat(XmlNode *model, const QString &attribute, const QString &value, const QString &apply);

    XmlNode *m_fonts = nullptr;
    XmlNode *m_formats = nullptr;
    XmlNode *m_numberFormats = nullptr;
    QHash<int, int> m_bold;
    QHash<int, int> m_boldFonts;
    QHash<int, int> m_date;
    bool m_changed = false;
};
