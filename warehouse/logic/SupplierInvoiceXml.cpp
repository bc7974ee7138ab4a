#include "warehouse/logic/SupplierInvoiceXml.h"

#include "core/TextCodec.h"
#include "core/VelorError.h"
#include "warehouse/logic/SupplierInvoiceNumbers.h"

#include <QXmlStreamReader>
#include <optional>

namespace
{
const QString PrvekPolozek = QStringLiteral("Items");
const QString PrvekPolozky = QStringLiteral("Item");

[[noreturn]] void chybaSouboru(const QString &duvod)
{
    throw VelorError(QStringLiteral("Soubor nelze načíst: %1").arg(duvod));
}

// Refuses what the reader is never to act on: a DTD and entity references.
void kontrolaUdalosti(const QXmlStreamReader &xml)
{
    if (xml.tokenType() == QXmlStreamReader::DTD)
        chybaSouboru(QStringLiteral("soubor obsahuje definici typu dokumentu (DTD), kterou program nepřijímá."));
    if (xml.tokenType() == QXmlStreamReader::EntityReference)
        chybaSouboru(QStringLiteral("soubor odkazuje na entitu %1.").arg(xml.name()));
}

// Reads the current element to its end: its text trimmed, or empty when it
// holds an element.
QString hodnotaPrvku(QXmlStreamReader &xml)
{
    QString text;
    bool jenText = true;
    int hloubka = 1;
    while (hloubka > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            jenText = false;
            ++hloubka;
            break;
        case QXmlStreamReader::EndElement:
            --hloubka;
            break;
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        default:
            kontrolaUdalosti(xml);
            break;
        }
    }
    return jenText ? text.trimmed() : QString();
}

// Reads the children of the current element into a node.
UzelDodFak nactiUzel(QXmlStreamReader &xml)
{
    UzelDodFak uzel;
    while (xml.readNextStartElement()) {
        const QString nazev = xml.name().toString();
        uzel.deti.emplace(nazev, hodnotaPrvku(xml));
    }
    return uzel;
}

void nactiPolozky(QXmlStreamReader &xml, DokumentDodFak &dokument)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == PrvekPolozky)
            dokument.polozky.push_back(nactiUzel(xml));
        else
            xml.skipCurrentElement();
    }
}

void nactiKoren(QXmlStreamReader &xml, DokumentDodFak &dokument)
{
    while (xml.readNextStartElement()) {
        const QString nazev = xml.name().toString();
        if (nazev == PrvekPolozek && !dokument.maPolozky) {
            dokument.maPolozky = true;
            dokument.koren.deti.emplace(nazev, QString());
            nactiPolozky(xml, dokument);
        } else {
            dokument.koren.deti.emplace(nazev, hodnotaPrvku(xml));
        }
    }
}

template<typename T>
T cisloPolozky(const UzelDodFak &polozka, int poradi, const QString &nazev,
               std::optional<T> (*prevod)(QStringView, QChar))
{
    QString text;
    NactiHodnotuUzlu(polozka, nazev, text);
    const std::optional<T> hodnota = prevod(text, QLatin1Char('.'));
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

DokumentDodFak NactiDokumentDodFak(const QByteArray &data)
{
    QXmlStreamReader xml(TextXmlSouboru(data));
    DokumentDodFak dokument;
    bool koren = false;
    while (!xml.atEnd()) {
        xml.readNext();
        kontrolaUdalosti(xml);
        if (xml.tokenType() == QXmlStreamReader::StartElement) {
            koren = true;
            nactiKoren(xml, dokument);
        }
    }
    if (xml.hasError())
        chybaSouboru(QStringLiteral("není to platný XML (%1, řádek %2, sloupec %3).")
                         .arg(xml.errorString())
                         .arg(xml.lineNumber())
                         .arg(xml.columnNumber()));
    if (!koren)
        chybaSouboru(QStringLiteral("neobsahuje žádný prvek."));
    return dokument;
}

std::vector<TRec_DodFakPol> RadkyDodFakZXml(const DokumentDodFak &dokument)
{
    if (!dokument.maPolozky)
        throw VelorError(QStringLiteral("Soubor neobsahuje prvek Items."));
    std::vector<TRec_DodFakPol> vysledek;
    for (const UzelDodFak &polozka : dokument.polozky) {
        TRec_DodFakPol pol;
        pol.poradi = static_cast<int>(vysledek.size()) + 1;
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
