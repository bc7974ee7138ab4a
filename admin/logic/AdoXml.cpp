/*
 * Streams a table to and from ADO recordset XML. Zapis writes the whole schema in its constructor
 * and leaves rs:data open, radek then adds one row per call, and konec must come last because it
 * closes the document and checks the writer for errors. Cteni mirrors this: its constructor reads
 * the schema up to rs:data, and dalsiRadek goes on from that position. Both reading steps ask
 * dalsiZacatek for the next start element, which takes its tokens from dalsiUdalost, where the
 * source is fed to the parser.
 */
#include "admin/logic/AdoXml.h"

#include "admin/logic/HodnotyArchivu.h"
#include "core/VelorError.h"

#include <QIODevice>
#include <QRegularExpression>

namespace AdoXml
{

namespace
{

// Names that may stand as an attribute; any other column gets an alias.
bool jeNazevXml(const QString &nazev)
{
    // The pattern takes ASCII letters only, so a column with an accent or a space goes under an
    // alias, and names beginning with "xml" are refused because the XML standard reserves them.
    static const QRegularExpression tvar(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    return tvar.match(nazev).hasMatch() && !nazev.startsWith(QLatin1String("xml"), Qt::CaseInsensitive);
}

bool jeNs(QStringView uri, const QString &ns)
{
    // Letter case is ignored, so a uuid namespace matches whichever way its hexadecimal digits are
    // written.
    return uri.compare(ns, Qt::CaseInsensitive) == 0;
}

bool jeAno(QStringView text)
{
    // Everything else counts as no, including the empty text that a missing attribute gives.
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1") ||
           text == QLatin1String("-1");
}

} // namespace

// The columns are held as pointers and radek reads them again for each row, so the descriptions
// must outlive this object.
Zapis::Zapis(QIODevice *cil, std::vector<const Schema::Column *> sloupce) : m_xml(cil), m_sloupce(std::move(sloupce))
{
    m_xml.writeStartDocument();
    m_xml.writeNamespace(NsS, QStringLiteral("s"));
    m_xml.writeNamespace(NsDt, QStringLiteral("dt"));
    m_xml.writeNamespace(NsRs, QStringLiteral("rs"));
    m_xml.writeNamespace(NsZ, QStringLiteral("z"));
    m_xml.writeStartElement(QStringLiteral("xml"));
    m_xml.writeStartElement(NsS, QStringLiteral("Schema"));
    m_xml.writeAttribute(QStringLiteral("id"), QStringLiteral("RowsetSchema"));
    m_xml.writeStartElement(NsS, QStringLiteral("ElementType"));
    m_xml.writeAttribute(QStringLiteral("name"), QStringLiteral("row"));
    m_xml.writeAttribute(QStringLiteral("content"), QStringLiteral("eltOnly"));
    int cislo = 0;
    for (const Schema::Column *sloupec : m_sloupce) {
        ++cislo;
        // The alias carries the column's position from 1: a third column named "Cena celkem"
        // becomes c3, and rs:name below keeps the real name for the reader.
        const QString atribut = jeNazevXml(sloupec->name) ? sloupec->name : QStringLiteral("c%1").arg(cislo);
        m_atributy.append(atribut);
        m_xml.writeStartElement(NsS, QStringLiteral("AttributeType"));
        m_xml.writeAttribute(QStringLiteral("name"), atribut);
        if (atribut != sloupec->name)
            m_xml.writeAttribute(NsRs, QStringLiteral("name"), sloupec->name);
        m_xml.writeAttribute(NsRs, QStringLiteral("number"), QString::number(cislo));
        const bool povinny = sloupec->notNull || sloupec->type == Schema::Type::Identity;
        m_xml.writeAttribute(NsRs, QStringLiteral("nullable"), povinny ? QStringLiteral("false") : QStringLiteral("true"));
        const HodnotyArchivu::TypAdo typ = HodnotyArchivu::typ(*sloupec);
        // The attributes that follow still go into this empty element, which needs no end of its
        // own; the writeEndElement after them closes AttributeType.
        m_xml.writeEmptyElement(NsS, QStringLiteral("datatype"));
        m_xml.writeAttribute(NsDt, QStringLiteral("type"), typ.typ);
        m_xml.writeAttribute(NsDt, QStringLiteral("maxLength"), QString::number(typ.delka));
        if (!typ.dbTyp.isEmpty())
            m_xml.writeAttribute(NsRs, QStringLiteral("dbtype"), typ.dbTyp);
        if (typ.presnost > 0)
            m_xml.writeAttribute(NsRs, QStringLiteral("precision"), QString::number(typ.presnost));
        // A scale of 0 is a real value and is written, only a negative one means none, whereas a
        // precision of 0 is left out.
        if (typ.mista >= 0)
            m_xml.writeAttribute(NsRs, QStringLiteral("scale"), QString::number(typ.mista));
        if (typ.dlouhy)
            m_xml.writeAttribute(NsRs, QStringLiteral("long"), QStringLiteral("true"));
        m_xml.writeEndElement();
    }
    m_xml.writeEmptyElement(NsS, QStringLiteral("extends"));
    m_xml.writeAttribute(QStringLiteral("type"), QStringLiteral("rs:rowbase"));
    m_xml.writeEndElement(); // ElementType
    m_xml.writeEndElement(); // Schema
    m_xml.writeStartElement(NsRs, QStringLiteral("data"));
}

// Values are matched to columns by index alone, so the list must not be longer than the columns; a
// shorter one leaves the last columns to be read back as nulls.
void Zapis::radek(const QVariantList &hodnoty)
{
    m_xml.writeEmptyElement(NsZ, QStringLiteral("row"));
    for (qsizetype i = 0; i < hodnoty.size(); ++i) {
        const QVariant &hodnota = hodnoty.at(i);
        if (!hodnota.isNull())
            m_xml.writeAttribute(m_atributy.at(i), HodnotyArchivu::text(hodnota, *m_sloupce.at(size_t(i))));
    }
}

void Zapis::konec()
{
    m_xml.writeEndElement(); // rs:data
    m_xml.writeEndElement(); // xml
    m_xml.writeEndDocument();
    // The writer keeps its error state and ignores writes after a failure, so this one test covers
    // the schema and all rows.
    if (m_xml.hasError())
        throw VelorError(QStringLiteral("Tabulku archívu nelze zapsat."));
}

namespace
{
// The bytes fed to the reader at a time.
constexpr qint64 KusZdroje = 64 * 1024;
} // namespace

Cteni::Cteni(QIODevice *zdroj, qint64 nejvetsiCast) : m_zdroj(zdroj), m_nejvetsiCast(nejvetsiCast)
{
    if (!dalsiZacatek() || m_xml.name() != QLatin1String("xml"))
        chyba(QStringLiteral("Tabulka archívu nezačíná prvkem xml."));
    ctiSchema();
}

void Cteni::chyba(const QString &text) const
{
    throw VelorError(QStringLiteral("%1 (řádek %2)").arg(text).arg(m_xml.lineNumber()));
}

// Moves to the next start element; false at the end of the document. A
// document type declaration is refused: archives never carry one.
// The next token, feeding the reader from the source while it asks for
// more; Invalid at the end of the source or on an error.
QXmlStreamReader::TokenType Cteni::dalsiUdalost()
{
    for (;;) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        // A premature end only means that the data fed so far has run out, so it leads to another
        // piece until the source is exhausted; real errors and tokens go to the caller.
        if (token != QXmlStreamReader::Invalid || m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError ||
            m_konecZdroje) {
            m_bezUdalosti = 0;
            return token;
        }
        // The count is tested before the next piece is fed, so the limit can be overrun by up to
        // one piece. With a limit of 100000 bytes, the first 65536 pass, the second piece brings
        // the count to 131072, and a third request is refused.
        if (m_bezUdalosti > m_nejvetsiCast)
            chyba(QStringLiteral("Část tabulky archívu (řádek, hodnota nebo mezery) je delší než povolených %1 bajtů.")
                      .arg(m_nejvetsiCast));
        const QByteArray kus = m_zdroj->read(KusZdroje);
        if (kus.isEmpty()) {
            // Reading once more reports the premature end as the error it now is.
            m_konecZdroje = true;
            continue;
        }
        m_bezUdalosti += kus.size();
        m_xml.addData(kus);
    }
}

// Steps over text, comments and other end tags at any depth, so callers see start elements only.
// An error ends the loop as well and is told from a plain end by the test after it.
bool Cteni::dalsiZacatek()
{
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = dalsiUdalost();
        if (token == QXmlStreamReader::DTD)
            chyba(QStringLiteral("Tabulka archívu obsahuje deklaraci typu dokumentu, ta není přípustná."));
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::EndElement && jeNs(m_xml.namespaceUri(), NsRs) &&
            m_xml.name() == QLatin1String("data"))
            return false;
    }
    if (m_xml.hasError())
        chyba(QStringLiteral("Tabulku archívu nelze přečíst: %1").arg(m_xml.errorString()));
    return false;
}

void Cteni::ctiSchema()
{
    while (dalsiZacatek()) {
        const QStringView ns = m_xml.namespaceUri();
        const QXmlStreamAttributes atributy = m_xml.attributes();
        if (jeNs(ns, NsS) && m_xml.name() == QLatin1String("AttributeType")) {
            SloupecArchivu sloupec;
            sloupec.atribut = atributy.value(QStringLiteral("name")).toString();
            const QStringView skutecny = atributy.value(NsRs, QStringLiteral("name"));
            sloupec.nazev = skutecny.isEmpty() ? sloupec.atribut : skutecny.toString();
            sloupec.pevnaDelka = jeAno(atributy.value(NsRs, QStringLiteral("fixedlength")));
            if (sloupec.atribut.isEmpty())
                chyba(QStringLiteral("Sloupec tabulky archívu nemá jméno."));
            // The index is the size before the push, so the insert has to come first.
            m_poradi.insert(sloupec.atribut, int(m_sloupce.size()));
            m_sloupce.push_back(sloupec);
        } else if (jeNs(ns, NsS) && m_xml.name() == QLatin1String("datatype") && !m_sloupce.empty()) {
            // A datatype describes the AttributeType read last; it can add the fixed length flag
            // but does not clear one set there.
            SloupecArchivu &sloupec = m_sloupce.back();
            sloupec.typ = atributy.value(NsDt, QStringLiteral("type")).toString();
            if (jeAno(atributy.value(NsRs, QStringLiteral("fixedlength"))))
                sloupec.pevnaDelka = true;
        } else if (jeNs(ns, NsRs) && m_xml.name() == QLatin1String("data")) {
            m_vDatech = true;
            return;
        }
    }
    chyba(QStringLiteral("Tabulka archívu nemá část rs:data."));
}

bool Cteni::dalsiRadek(std::vector<std::optional<QString>> &hodnoty)
{
    // Clearing first lets the caller reuse one vector without values of the previous row showing
    // through where an attribute is missing.
    hodnoty.assign(m_sloupce.size(), std::nullopt);
    if (!m_vDatech)
        return false;
    while (dalsiZacatek()) {
        if (!jeNs(m_xml.namespaceUri(), NsZ) || m_xml.name() != QLatin1String("row"))
            continue;
        for (const QXmlStreamAttribute &atribut : m_xml.attributes()) {
            if (!atribut.namespaceUri().isEmpty())
                continue;
            // Attributes that the schema did not declare are ignored.
            const auto poradi = m_poradi.constFind(atribut.name().toString());
            if (poradi != m_poradi.cend())
                hodnoty[size_t(*poradi)] = atribut.value().toString();
        }
        return true;
    }
    // Later calls return false at once without moving the reader.
    m_vDatech = false;
    return false;
}

} // namespace AdoXml
