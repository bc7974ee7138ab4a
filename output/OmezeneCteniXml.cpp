/*
 * Steps through XML with QXmlStreamReader, passing each token through dalsi(), which counts the
 * depth and throws on refused content. dalsiPotomek() builds on it, so start and end elements read
 * directly from xml() would leave the depth count wrong.
 */
#include "output/OmezeneCteniXml.h"

#include "core/VelorError.h"

OmezeneCteniXml::OmezeneCteniXml(const QString &text, const QString &soubor, int nejvetsiHloubka,
                                 const QString &format)
    : m_xml(text), m_soubor(soubor), m_nejvetsiHloubka(nejvetsiHloubka), m_format(format)
{
}

void OmezeneCteniXml::chyba(const QString &duvod) const
{
    if (m_soubor.isEmpty())
        throw VelorError(QStringLiteral("Soubor nelze načíst: %1").arg(duvod));
    throw VelorError(QStringLiteral("Soubor %1 nelze načíst: %2").arg(m_soubor, duvod));
}

QXmlStreamReader::TokenType OmezeneCteniXml::dalsi()
{
    const QXmlStreamReader::TokenType token = m_xml.readNext();
    switch (token) {
    case QXmlStreamReader::DTD:
        // chyba() does not return, so control cannot run on into the next case.
        chyba(QStringLiteral("soubor obsahuje definici typu dokumentu (DTD), kterou program nepřijímá."));
    case QXmlStreamReader::EntityReference:
        chyba(QStringLiteral("soubor odkazuje na entitu %1.").arg(m_xml.name()));
    case QXmlStreamReader::StartElement:
        if (++m_hloubka > m_nejvetsiHloubka)
            chyba(QStringLiteral("prvek %1 na řádku %2 je vnořen hlouběji, než formát %3 dovoluje.")
                      .arg(m_xml.name())
                      .arg(m_xml.lineNumber())
                      .arg(m_format));
        break;
    case QXmlStreamReader::EndElement:
        --m_hloubka;
        break;
    default:
        break;
    }
    return token;
}

bool OmezeneCteniXml::dalsiPotomek()
{
    // A child has to be read to its end before the next call, or its own children are taken for
    // siblings.
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = dalsi();
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::EndElement)
            return false;
    }
    // Malformed XML also ends here, since atEnd() turns true at an error; xml().hasError() tells
    // the two apart.
    return false;
}
