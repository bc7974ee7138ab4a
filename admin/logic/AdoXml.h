#pragma once

#include "db/Schema.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <optional>
#include <vector>

class QIODevice;

// The XML persistence format of ADO recordsets, the form of every table of
// a data archive: the schema of the columns, then one z:row per row whose
// attributes are the values (a missing attribute is a null). Both sides
// stream row by row.
namespace AdoXml
{

inline const QString NsS = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
inline const QString NsDt = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
inline const QString NsRs = QStringLiteral("urn:schemas-microsoft-com:rowset");
inline const QString NsZ = QStringLiteral("#RowsetSchema");

// Writes a table's columns, given by the description, and then its rows.
class Zapis
{
public:
    Zapis(QIODevice *cil, std::vector<const Schema::Column *> sloupce);
    // One row, the values in the order of the columns; a null is left out.
    void radek(const QVariantList &hodnoty);
    void konec();

private:
    QXmlStreamWriter m_xml;
    std::vector<const Schema::Column *> m_sloupce;
    QStringList m_atributy;
};

// A column as the archive's schema states it.
struct SloupecArchivu {
    QString atribut; // the attribute name in the rows
    QString nazev;   // the real name (rs:name of an alias, else the attribute)
    QString typ;     // dt:type
    bool pevnaDelka = false;
};

// Reads the schema at construction, then the rows one by one. Any XML
// failure, a document type declaration included, throws VelorError. The
// source is fed to the reader piece by piece, and a piece of the XML that
// runs past nejvetsiCast bytes without ending (one row of huge values, a
// sea of blanks) is refused before it fills the memory.
class Cteni
{
public:
    Cteni(QIODevice *zdroj, qint64 nejvetsiCast);
    const std::vector<SloupecArchivu> &sloupce() const { return m_sloupce; }
    // The next row's values in the order of the columns (none for a null);
    // false after the last row.
    bool dalsiRadek(std::vector<std::optional<QString>> &hodnoty);

private:
    bool dalsiZacatek();
    QXmlStreamReader::TokenType dalsiUdalost();
    [[noreturn]] void chyba(const QString &text) const;
    void ctiSchema();

    QIODevice *m_zdroj;
    qint64 m_nejvetsiCast;
    qint64 m_bezUdalosti = 0; // bytes fed since the reader last gave a token
    bool m_konecZdroje = false;
    QXmlStreamReader m_xml;
    std::vector<SloupecArchivu> m_sloupce;
    QHash<QString, int> m_poradi;
    bool m_vDatech = false;
};

} // namespace AdoXml
