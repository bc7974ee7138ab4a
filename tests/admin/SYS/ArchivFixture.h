#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <sys/stat.h>
#include <zip.h>

// Writes a zip exactly as a test describes it, names and links included:
// each entry is (name, content); an entry whose name is in odkazy is stored
// as a symbolic link to its content.
inline bool zapisTestovaciZip(const QString &cesta, const QList<QPair<QString, QByteArray>> &polozky,
                              const QStringList &odkazy = {})
{
    int kod = 0;
    zip_t *z = zip_open(cesta.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!z)
        return false;
    for (const auto &[nazev, obsah] : polozky) {
        zip_source_t *zdroj = zip_source_buffer(z, obsah.constData(), zip_uint64_t(obsah.size()), 0);
        const zip_int64_t index = zip_file_add(z, nazev.toUtf8().constData(), zdroj, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            return zip_discard(z), false;
        if (odkazy.contains(nazev))
            zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    return zip_close(z) == 0;
}

// The entry "archiv.nfo" as an export writes it.
inline QByteArray testovaciInfo()
{
    return QByteArrayLiteral("prenos.arh\r\n1.2.2024 8:00:00\r\nexport\r\nspravce\r\n");
}

// The head of a table in ADO's own style: single quotes, tabs, and the
// columns given as ready AttributeType elements.
inline QByteArray adoTabulka(const QByteArray &sloupce, const QByteArray &radky)
{
    return "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\n"
           "\txmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\n"
           "\txmlns:rs='urn:schemas-microsoft-com:rowset'\n"
           "\txmlns:z='#RowsetSchema'>\n"
           "<s:Schema id='RowsetSchema'>\n"
           "\t<s:ElementType name='row' content='eltOnly' rs:updatable='true'>\n" +
           sloupce +
           "\t\t<s:extends type='rs:rowbase'/>\n"
           "\t</s:ElementType>\n"
           "</s:Schema>\n"
           "<rs:data>\n" +
           radky + "</rs:data>\n</xml>\n";
}

// One column: name, ADO type and further datatype attributes.
inline QByteArray adoSloupec(const QByteArray &nazev, int cislo, const QByteArray &typ,
                             const QByteArray &dalsi = {}, const QByteArray &alias = {})
{
    const QByteArray atribut = alias.isEmpty() ? nazev : alias;
    QByteArray text = "\t\t<s:AttributeType name='" + atribut + "' rs:number='" + QByteArray::number(cislo) + "'";
    if (!alias.isEmpty())
        text += " rs:name='" + nazev + "'";
    text += " rs:nullable='true' rs:write='true'>\n\t\t\t<s:datatype dt:type='" + typ + "' " + dalsi +
            "/>\n\t\t</s:AttributeType>\n";
    return text;
}
