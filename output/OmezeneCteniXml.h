#pragma once

#include <QString>
#include <QXmlStreamReader>

// The reading of an imported XML file: refuses a DTD, entity references and
// elements nested deeper than its format has, and names the file in every
// message. A reader of one format builds on it.
class OmezeneCteniXml
{
public:
    // format names the file's kind in the nesting message ("položek").
    OmezeneCteniXml(const QString &text, const QString &soubor, int nejvetsiHloubka, const QString &format);

    // Throws VelorError: "Soubor <soubor> nelze načíst: <duvod>".
    [[noreturn]] void chyba(const QString &duvod) const;
    // The next token, refused as above.
    QXmlStreamReader::TokenType dalsi();
    // Moves to the next child of the current element: true at its start,
    // false at the current element's end or the end of the file.
    bool dalsiPotomek();

    QXmlStreamReader &xml() { return m_xml; }
    // How deep the reader stands: 1 in the document element.
    int hloubka() const { return m_hloubka; }

private:
    QXmlStreamReader m_xml;
    QString m_soubor;
    int m_nejvetsiHloubka;
    QString m_format;
    int m_hloubka = 0;
};
