/*
 * Turns the bytes of one supplier invoice into a document tree of names and texts, then that tree
 * into invoice lines. One streaming reader is handed down from the document element to Items, Item
 * and value, and each level must consume its element to the end before the level above looks for
 * the next sibling. Number conversion waits until the second stage, so a document can be read and
 * its header values looked up even when its lines hold malformed numbers.
 */
#include "warehouse/logic/SupplierInvoiceXml.h"

#include "core/TextCodec.h"
#include "core/VelorError.h"
#include "output/OmezeneCteniXml.h"
#include "warehouse/logic/SupplierInvoiceNumbers.h"

#include <QXmlStreamReader>
#include <optional>

namespace
{
// Names are compared exactly, without a namespace prefix: "items" is an ordinary child and does
// not count as Items.
const QString PrvekPolozek = QStringLiteral("Items");
const QString PrvekPolozky = QStringLiteral("Item");
// The deepest element of the format: a value of an Item in Items in the
// document element.
constexpr int NejvetsiHloubka = 4;

// The reading of one supplier-invoice file.
class CteniDodFak : public OmezeneCteniXml
{
public:
    CteniDodFak(const QString &text, const QString &soubor)
        : OmezeneCteniXml(text, soubor, NejvetsiHloubka, QStringLiteral("faktury"))
    {
    }

    // Reads the current element to its end: its text trimmed, or empty when
    // it holds an element (which only a child of the document element can:
    // a value of an Item holding one lies deeper than the format has).
    QString hodnota()
    {
        QString text;
        bool maPrvky = false;
        const int zacatek = hloubka();
        // The depth drops below the starting one only at the end tag of this element, so nested
        // elements are passed over whole. A parse error also makes atEnd() true; without that test
        // a truncated file would never leave the loop.
        while (hloubka() >= zacatek && !xml().atEnd()) {
            switch (dalsi()) {
            case QXmlStreamReader::StartElement:
                maPrvky = true;
                break;
            case QXmlStreamReader::Characters:
                text += xml().text();
                break;
            default:
                break;
            }
        }
        return maPrvky ? QString() : text.trimmed();
    }
};

// Reads the values of an Item.
UzelDodFak nactiUzel(CteniDodFak &cteni)
{
    UzelDodFak uzel;
    while (cteni.dalsiPotomek()) {
        // Copied before hodnota() moves the reader on, since name() is only a view of the current
        // token.
        const QString nazev = cteni.xml().name().toString();
        uzel.deti.emplace(nazev, cteni.hodnota());
    }
    return uzel;
}

// Other elements inside Items are read and dropped, which leaves the reader at their end, ready
// for the next sibling.
void nactiPolozky(CteniDodFak &cteni, DokumentDodFak &dokument)
{
    while (cteni.dalsiPotomek()) {
        if (cteni.xml().name() == PrvekPolozky)
            dokument.polozky.push_back(nactiUzel(cteni));
        else
            cteni.hodnota();
    }
}

void nactiKoren(CteniDodFak &cteni, DokumentDodFak &dokument)
{
    while (cteni.dalsiPotomek()) {
        const QString nazev = cteni.xml().name().toString();
        // A second Items takes the other branch: it is read through, but emplace keeps the first
        // entry and its Item elements are not added.
        if (nazev == PrvekPolozek && !dokument.maPolozky) {
            dokument.maPolozky = true;
            dokument.koren.deti.emplace(nazev, QString());
            nactiPolozky(cteni, dokument);
        } else {
            dokument.koren.deti.emplace(nazev, cteni.hodnota());
        }
    }
}

template<typename T>
T cisloPolozky(const UzelDodFak &polozka, int poradi, const QString &nazev,
               std::optional<T> (*prevod)(QStringView, QChar))
{
    QString text;
    // The result is not needed: a missing child leaves the text empty, and prevod decides on it as
    // on any other text.
    NactiHodnotuUzlu(polozka, nazev, text);
    const std::optional<T> hodnota = prevod(text, QLatin1Char('.'));
    // Name and text go in by one arg call, so a "%2" within the file's text is not taken for a
    // placeholder.
    if (!hodnota)
        throw VelorError(QStringLiteral("Položka %1 souboru: %2 „%3“ není číslo s desetinnou tečkou.")
                             .arg(poradi)
                             .arg(nazev, text));
    return *hodnota;
}
} // namespace

bool NactiHodnotuUzlu(const UzelDodFak &uzel, const QString &nazev, QString &hodnota)
{
    const auto dite = uzel.deti.find(nazev);
    hodnota = dite == uzel.deti.cend() ? QString() : dite->second;
    return dite != uzel.deti.cend();
}

DokumentDodFak NactiDokumentDodFak(const QByteArray &data, const QString &soubor)
{
    CteniDodFak cteni(TextXmlSouboru(data, soubor), soubor);
    QXmlStreamReader &xml = cteni.xml();
    DokumentDodFak dokument;
    bool koren = false;
    while (!xml.atEnd()) {
        if (cteni.dalsi() == QXmlStreamReader::StartElement) {
            koren = true;
            nactiKoren(cteni, dokument);
        }
    }
    // Tested before the missing element, so that input broken ahead of its first element is
    // reported as invalid XML with its position.
    if (xml.hasError())
        cteni.chyba(QStringLiteral("není to platný XML (%1, řádek %2, sloupec %3).")
                        .arg(xml.errorString())
                        .arg(xml.lineNumber())
                        .arg(xml.columnNumber()));
    if (!koren)
        cteni.chyba(QStringLiteral("neobsahuje žádný prvek."));
    return dokument;
}

std::vector<TRec_DodFakPol> RadkyDodFakZXml(const DokumentDodFak &dokument)
{
    // An Items without any Item passes and gives an empty list; only its absence is an error.
    if (!dokument.maPolozky)
        throw VelorError(QStringLiteral("Soubor neobsahuje prvek Items."));
    std::vector<TRec_DodFakPol> vysledek;
    for (const UzelDodFak &polozka : dokument.polozky) {
        TRec_DodFakPol pol;
        // Counted from the lines already stored, 0 + 1 for the first, so the number in an error
        // message matches the Item's place among the Item elements.
        pol.poradi = static_cast<int>(vysledek.size()) + 1;
        // A missing Kod or Nazev stays empty without an error, unlike the numbers below.
        NactiHodnotuUzlu(polozka, QStringLiteral("Kod"), pol.oznaceni_n);
        NactiHodnotuUzlu(polozka, QStringLiteral("Nazev"), pol.nazev_n);
        pol.mnoz = cisloPolozky<double>(polozka, pol.poradi, QStringLiteral("Mnozstvi"), MnozstviZeSouboru);
        pol.cena = cisloPolozky<Money>(polozka, pol.poradi, QStringLiteral("Cena"), CastkaZeSouboru);
        pol.cena_celk = cisloPolozky<Money>(polozka, pol.poradi, QStringLiteral("CenaCelkem"), CastkaZeSouboru);
        pol.dph = cisloPolozky<Money>(polozka, pol.poradi, QStringLiteral("SazbaDPH"), CastkaZeSouboru);
        vysledek.push_back(std::move(pol));
    }
    return vysledek;
}
