#pragma once

#include <QByteArray>
#include <algorithm>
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

// An entry made of a start, a byte repeated many times and an end, given to
// libzip piece by piece, so that a test can write a zip bomb of any size
// without holding its content.
struct OpakovanaPolozka {
    QByteArray zacatek;
    char bajt = ' ';
    qint64 opakovani = 0;
    QByteArray konec;
    qint64 pozice = 0;
    zip_error_t chyba{};

    qint64 velikost() const { return zacatek.size() + opakovani + konec.size(); }

    // The libzip source callback over such an entry.
    static zip_int64_t cti(void *stav, void *data, zip_uint64_t delka, zip_source_cmd_t prikaz)
    {
        auto &p = *static_cast<OpakovanaPolozka *>(stav);
        switch (prikaz) {
        case ZIP_SOURCE_OPEN:
            p.pozice = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            auto *cil = static_cast<char *>(data);
            const qint64 kolik = std::min<qint64>(qint64(delka), p.velikost() - p.pozice);
            for (qint64 i = 0; i < kolik; ++i, ++p.pozice) {
                const qint64 vKonci = p.pozice - p.zacatek.size() - p.opakovani;
                cil[i] = p.pozice < p.zacatek.size() ? p.zacatek.at(p.pozice)
                         : vKonci < 0                ? p.bajt
                                                     : p.konec.at(vKonci);
            }
            return kolik;
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto *popis = static_cast<zip_stat_t *>(data);
            zip_stat_init(popis);
            popis->size = zip_uint64_t(p.velikost());
            popis->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&p.chyba, data, delka);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_SUPPORTS, -1);
        default:
            zip_error_set(&p.chyba, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

// Writes a zip of "archiv.nfo" and one entry made as OpakovanaPolozka.
inline bool zapisZipSOpakovanim(const QString &cesta, const QString &nazev, OpakovanaPolozka &polozka)
{
    int kod = 0;
    zip_t *z = zip_open(cesta.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!z)
        return false;
    const QByteArray info = testovaciInfo();
    zip_source_t *popis = zip_source_buffer(z, info.constData(), zip_uint64_t(info.size()), 0);
    zip_error_init(&polozka.chyba);
    zip_source_t *obsah = zip_source_function(z, &OpakovanaPolozka::cti, &polozka);
    if (zip_file_add(z, "archiv.nfo", popis, 0) < 0 || zip_file_add(z, nazev.toUtf8().constData(), obsah, 0) < 0)
        return zip_discard(z), false;
    return zip_close(z) == 0;
}
