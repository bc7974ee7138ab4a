#pragma once

#include "records/TRec_DodFakPol.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

// A supplier invoice in XML: a document element of any name holding ICO and
// Items, Items holding Item elements with Kod, Nazev, Mnozstvi, Cena,
// CenaCelkem and SazbaDPH (numbers with "."). Read with DTDs refused and no
// entity but the predefined ones.

// An element of the file: its child elements by name (the first of a name
// counts), each with its text trimmed; a child of the document element that
// holds an element has an empty value.
struct UzelDodFak {
    std::map<QString, QString> deti;
};

// The value of the child element `nazev`; false and an empty value when the
// element has no such child.
bool NactiHodnotuUzlu(const UzelDodFak &uzel, const QString &nazev, QString &hodnota);

// The file as read: the document element and, when it has Items, the Item
// elements of the first Items in document order.
struct DokumentDodFak {
    UzelDodFak koren;
    bool maPolozky = false;
    std::vector<UzelDodFak> polozky;
};

// Decodes the bytes by the encoding of the declaration (TextXmlSouboru) and
// reads them; throws VelorError naming the file (soubor) when it is no such
// XML, holds a DTD or nests elements deeper than a value of an Item (so a
// value of an Item holding an element is refused).
DokumentDodFak NactiDokumentDodFak(const QByteArray &data, const QString &soubor = {});

// The invoice lines of the document: oznaceni_n, nazev_n, mnoz, cena,
// cena_celk (as given) and dph, poradi 1, 2 ...; the invoice's number and ID
// are left to the caller. Throws VelorError when the document has no Items
// or a number is missing or malformed, naming the Item.
std::vector<TRec_DodFakPol> RadkyDodFakZXml(const DokumentDodFak &dokument);
