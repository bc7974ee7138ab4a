/*
 * Converts an order's item rows to XML bytes and back, and merges imported rows into an order held
 * in memory. Writing and reading share the column table of sloupceXml, whose entries pair a
 * function that gives a member's text with one that parses text into it, so one entry governs both
 * directions. An import takes two calls: polozkyZXml turns bytes into rows or throws without
 * touching an order, and nahradPolozkyImportem then shifts the positions of those rows and puts
 * them into the order. A value that does not convert travels as ChybnaHodnota from its parser to
 * nactiRadek, which knows the element and the row.
 */
#include "orders/logic/OrderItemsXml.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/Rounding.h"
#include "core/TextCodec.h"
#include "core/VelorError.h"
#include "orders/logic/OrderItems.h"
#include "orders/logic/PlainMoneyText.h"
#include "output/OmezeneCteniXml.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace
{
const QString Koren = QStringLiteral("ZAKAZKA");
const QString PrvekPolozky = QStringLiteral("POLOZKA");
const QByteArray Deklarace =
    QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>\r\n");

// A value that does not convert: the message names the value, the element
// and the row.
struct ChybnaHodnota {
    // The expected form, worded to complete the sentence "není %4." in nactiRadek. The parser that
    // throws knows neither the element nor the row, so it passes on just this part.
    QString ocekavano;
};

// One column of the file: its element, its text and how the text sets it.
struct SloupecXml {
    QString nazev;
    std::function<QString(const TPolozkaMD &)> text;
    // Throws ChybnaHodnota when the text does not convert. The text columns take the text as it
    // stands, with its outer blanks.
    std::function<void(TPolozkaMD &, const QString &)> nastav;
};

QString celeText(int hodnota) { return QString::number(hodnota); }

int celeZTextu(const QString &text)
{
    // Blanks around the number are trimmed, blanks inside it are refused, as are decimals.
    static const QRegularExpression cele(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = text.trimmed();
    bool ok = cele.match(t).hasMatch();
    // The value is taken in 64 bits first, so that 2147483648 reaches the range test below and is
    // refused instead of wrapping to a negative int. A run of digits too long even for 64 bits
    // clears ok.
    const qlonglong hodnota = ok ? t.toLongLong(&ok) : 0;
    if (!ok || hodnota < std::numeric_limits<int>::min() || hodnota > std::numeric_limits<int>::max())
        throw ChybnaHodnota{QStringLiteral("celé číslo")};
    return static_cast<int>(hodnota);
}

// Decimals of a number that is not money in the file: as many as a double
// carries in practice.
constexpr int DesetinyCisla = 9;

// The number in the file: the decimal comma, no blanks, no exponent. A point
// is refused, so that a file from elsewhere is never read a thousand times off.
QString platnyTvarCisla(const QString &text)
{
    // Trimming removes blanks at the ends alone, so "1 234" fails just as "1.234" does, while
    // "1,234" passes and means a little over one.
    static const QRegularExpression cislo(QStringLiteral("^[+-]?[0-9]+(,[0-9]+)?$"));
    const QString t = text.trimmed();
    if (!cislo.match(t).hasMatch())
        throw ChybnaHodnota{QStringLiteral("číslo s desetinnou čárkou")};
    return t;
}

// Files written by earlier versions hold very small and very large numbers
// with an exponent ("5e-06"): the mantissa read as a decimal, then scaled.
std::optional<double> desetinneSExponentem(const QString &text)
{
    // Captures the mantissa and the exponent separately. Text without an exponent is no error
    // here: the empty result lets desetinneZTextu go on to the plain form.
    static const QRegularExpression tvar(QStringLiteral("^([+-]?[0-9]+(?:,[0-9]+)?)[eE]([+-]?[0-9]{1,3})$"));
    const QRegularExpressionMatch shoda = tvar.match(text.trimmed());
    if (!shoda.hasMatch())
        return std::nullopt;
    const std::optional<double> mantisa = CzechNumberText::readDecimal(shoda.captured(1), DesetinyCisla);
    if (!mantisa)
        return std::nullopt;
    // "5e-06" gives the mantissa 5 and the exponent -6, so 0.000005. The rounding then brings the
    // product to the same number of decimals as a value written without an exponent, so "4e-10"
    // ends as 0.
    const long double hodnota = static_cast<long double>(*mantisa) * std::pow(10.0L, shoda.captured(2).toInt());
    return static_cast<double>(RoundTo(hodnota, DesetinyCisla));
}

double desetinneZTextu(const QString &text)
{
    // The exponent form has to be tried first, because platnyTvarCisla throws on it.
    if (const std::optional<double> sExponentem = desetinneSExponentem(text))
        return *sExponentem;
    const std::optional<double> hodnota =
        CzechNumberText::readDecimal(platnyTvarCisla(text), DesetinyCisla);
    if (!hodnota)
        throw ChybnaHodnota{QStringLiteral("číslo s desetinnou čárkou")};
    return *hodnota;
}

Money penizeZTextu(const QString &text)
{
    // Money has no exponent form: "1e3" is read in a double column but refused in a price.
    const std::optional<Money> hodnota = CzechNumberText::parse(platnyTvarCisla(text));
    if (!hodnota)
        throw ChybnaHodnota{QStringLiteral("číslo s desetinnou čárkou")};
    return *hodnota;
}

// An invalid date gives empty text, which xmlPolozek writes as an empty element and nactiRadek
// passes over, so an unset date leaves the new row's default in place.
QString datumText(const QDateTime &hodnota) { return hodnota.isValid() ? DatumText(hodnota.date()) : QString(); }

QDateTime datumZTextu(const QString &text)
{
    static const QRegularExpression datum(QStringLiteral("^[0-9]{1,2}\\.[0-9]{1,2}\\.[0-9]{4}$"));
    const QString t = text.trimmed();
    const QStringList casti = t.split(QLatin1Char('.'));
    // The pattern is tested before the parts are indexed, since it guarantees that there are three
    // of them. It checks the shape alone; QDate then turns a day that does not exist, such as
    // 31.2.2024, into an invalid date.
    const QDate den = datum.match(t).hasMatch()
                          ? QDate(casti.at(2).toInt(), casti.at(1).toInt(), casti.at(0).toInt())
                          : QDate();
    if (!den.isValid())
        throw ChybnaHodnota{QStringLiteral("datum ve tvaru d.M.rrrr")};
    return den.startOfDay();
}

bool logickaZTextu(const QString &text)
{
    const QString t = text.trimmed();
    // Letter case does not matter, so "True" is accepted, but "1", "0" and an unknown word are
    // refused.
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    throw ChybnaHodnota{QStringLiteral("true nebo false")};
}

// The type of the member selects the overload and with it the pair of conversions, so a line of
// the column table needs just the element's name and the member. Changing a member's type in
// TPolozkaMD therefore changes the form of its column in the file.
SloupecXml sloupecXml(const char *nazev, QString TPolozkaMD::*clen)
{
    return {QString::fromLatin1(nazev), [clen](const TPolozkaMD &r) { return r.*clen; },
            [clen](TPolozkaMD &r, const QString &t) { r.*clen = t; }};
}

SloupecXml sloupecXml(const char *nazev, int TPolozkaMD::*clen)
{
    return {QString::fromLatin1(nazev), [clen](const TPolozkaMD &r) { return celeText(r.*clen); },
            [clen](TPolozkaMD &r, const QString &t) { r.*clen = celeZTextu(t); }};
}

SloupecXml sloupecXml(const char *nazev, double TPolozkaMD::*clen)
{
    return {QString::fromLatin1(nazev), [clen](const TPolozkaMD &r) { return CzechNumberText::writeDecimal(r.*clen, DesetinyCisla); },
            [clen](TPolozkaMD &r, const QString &t) { r.*clen = desetinneZTextu(t); }};
}

// Amounts have their own pair of conversions, apart from the nine-decimal text of the double
// columns.
SloupecXml sloupecXml(const char *nazev, Money TPolozkaMD::*clen)
{
    return {QString::fromLatin1(nazev), [clen](const TPolozkaMD &r) { return plainMoneyText(r.*clen); },
            [clen](TPolozkaMD &r, const QString &t) { r.*clen = penizeZTextu(t); }};
}

SloupecXml sloupecXml(const char *nazev, QDateTime TPolozkaMD::*clen)
{
    return {QString::fromLatin1(nazev), [clen](const TPolozkaMD &r) { return datumText(r.*clen); },
            [clen](TPolozkaMD &r, const QString &t) { r.*clen = datumZTextu(t); }};
}

SloupecXml sloupecXml(const char *nazev, bool TPolozkaMD::*clen)
{
    return {QString::fromLatin1(nazev),
            [clen](const TPolozkaMD &r) { return r.*clen ? QStringLiteral("true") : QStringLiteral("false"); },
            [clen](TPolozkaMD &r, const QString &t) { r.*clen = logickaZTextu(t); }};
}

// The 43 columns of the file in their order.
const std::vector<SloupecXml> &sloupceXml()
{
    using R = TPolozkaMD;
    // Built once, on the first call. The order matters for writing alone, as nactiRadek looks the
    // elements up by name. A line added here extends the writing and the reading together.
    static const std::vector<SloupecXml> seznam{
        sloupecXml("PORADI_P", &R::PORADI_P),
        sloupecXml("PORADI_K", &R::PORADI_K),
        sloupecXml("PORADI_S", &R::PORADI_S),
        sloupecXml("TYP", &R::TYP),
        sloupecXml("DRUH", &R::DRUH),
        sloupecXml("CVYR", &R::CVYR),
        sloupecXml("NVYR", &R::NVYR),
        sloupecXml("STREDISKO", &R::STREDISKO),
        sloupecXml("PRIKAZ", &R::PRIKAZ),
        sloupecXml("PROVEDL", &R::PROVEDL),
        sloupecXml("DAT_POZ", &R::DAT_POZ),
        sloupecXml("DAT_PLN", &R::DAT_PLN),
        sloupecXml("OBDOBI", &R::OBDOBI),
        sloupecXml("DODLIST", &R::DODLIST),
        sloupecXml("PUVOD", &R::PUVOD),
        sloupecXml("ZPUSOB_UH", &R::ZPUSOB_UH),
        sloupecXml("FREKVENCE", &R::FREKVENCE),
        sloupecXml("POLOZKA", &R::POLOZKA),
        sloupecXml("POLOZKA_N", &R::POLOZKA_N),
        sloupecXml("KOMPONENTA", &R::KOMPONENTA),
        sloupecXml("KOMPONENTA_N", &R::KOMPONENTA_N),
        sloupecXml("SOUCASTKA", &R::SOUCASTKA),
        sloupecXml("SOUCASTKA_N", &R::SOUCASTKA_N),
        sloupecXml("UCET_ZASOB", &R::UCET_ZASOB),
        sloupecXml("MJ", &R::MJ),
        sloupecXml("UJ", &R::UJ),
        sloupecXml("DPH", &R::DPH),
        sloupecXml("MNOZ", &R::MNOZ),
        sloupecXml("CENA", &R::CENA),
        sloupecXml("CENA_CELK", &R::CENA_CELK),
        sloupecXml("ROZ_X", &R::ROZ_X),
        sloupecXml("ROZ_Y", &R::ROZ_Y),
        sloupecXml("ROZ_Z", &R::ROZ_Z),
        sloupecXml("DATUM", &R::DATUM),
        sloupecXml("SKLAD", &R::SKLAD),
        sloupecXml("CVYR_UPR", &R::CVYR_UPR),
        sloupecXml("NVYR_UPR", &R::NVYR_UPR),
        sloupecXml("HLAVNIJISTIC", &R::HLAVNIJISTIC),
        sloupecXml("SOUDOBOST", &R::SOUDOBOST),
        sloupecXml("POCITAT_BILANCI", &R::POCITAT_BILANCI),
        sloupecXml("ZVYKON", &R::ZVYKON),
        sloupecXml("VVYKON", &R::VVYKON),
        sloupecXml("FPROUD", &R::FPROUD),
    };
    return seznam;
}

// Windows-1250 bytes of the text; a character the code page lacks is written
// as a numeric character reference, which any XML reader resolves.
QByteArray doWindows1250SOdkazy(const QString &text)
{
    // The table is obtained by decoding the 256 byte values with zWindows1250 and turning the
    // result round, so that writing agrees with that decoder. Bytes that decode to the replacement
    // character get no entry.
    static const QHash<char16_t, char> tabulka = [] {
        QByteArray bajty;
        for (int b = 0; b < 256; ++b)
            bajty.append(static_cast<char>(b));
        const QString znaky = zWindows1250(bajty);
        QHash<char16_t, char> t;
        // The position in znaky is taken as the byte value, which is right only when the decoder
        // gave one UTF-16 unit per byte.
        if (znaky.size() != 256)
            return t;
        for (int b = 0; b < 256; ++b)
            if (znaky.at(b) != QChar::ReplacementCharacter)
                t.insert(znaky.at(b).unicode(), static_cast<char>(b));
        return t;
    }();
    QByteArray vysledek;
    vysledek.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t znak = text.at(i).unicode();
        const auto bajt = tabulka.constFind(znak);
        if (bajt != tabulka.cend()) {
            vysledek.append(*bajt);
            continue;
        }
        char32_t kod = znak;
        // A surrogate pair becomes one reference to its code point, and ++i steps over its low
        // half: U+1F600 is written as &#128512;. Two references to the halves would not be valid
        // XML.
        if (QChar::isHighSurrogate(znak) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            kod = QChar::surrogateToUcs4(znak, text.at(++i).unicode());
        vysledek.append("&#" + QByteArray::number(static_cast<quint32>(kod)) + ';');
    }
    return vysledek;
}

// The deepest element of the file: a column of a row in ZAKAZKA.
constexpr int NejvetsiHloubka = 3;

[[noreturn]] void chybaSouboru(const QString &soubor, const QString &duvod)
{
    // Serves failures found before a reader exists, such as the size limit; later ones go through
    // the reader's chyba. Without a file name the message leaves its place out.
    if (soubor.isEmpty())
        throw VelorError(QStringLiteral("Soubor nelze načíst: %1").arg(duvod));
    throw VelorError(QStringLiteral("Soubor %1 nelze načíst: %2").arg(soubor, duvod));
}

// The reading of one order-items file.
class CteniPolozek : public OmezeneCteniXml
{
public:
    CteniPolozek(const QString &text, const QString &soubor)
        : OmezeneCteniXml(text, soubor, NejvetsiHloubka, QStringLiteral("položek"))
    {
    }

    // The text of the current element, read to its end.
    QString text()
    {
        QString hodnota;
        // The text can come in several pieces, for example when a comment splits it, so they are
        // joined. The loop stops at the first end tag, which belongs to this element because a
        // column already stands at the greatest depth allowed. The reader is left on that end tag.
        while (!xml().atEnd()) {
            const QXmlStreamReader::TokenType token = dalsi();
            if (token == QXmlStreamReader::EndElement)
                break;
            if (token == QXmlStreamReader::Characters)
                hodnota += xml().text();
        }
        return hodnota;
    }

    // Reads the current element to its end, whatever it holds.
    void preskoc()
    {
        // The end tags of inner elements bring the depth no lower than zacatek; the element's own
        // end tag takes it below and ends the loop. The test of atEnd stops it when the input
        // breaks off.
        const int zacatek = hloubka();
        while (hloubka() >= zacatek && !xml().atEnd())
            dalsi();
    }
};

// Reads one row element: the first element of each column's name that holds
// text sets it.
TPolozkaMD nactiRadek(CteniPolozek &cteni, int poradi)
{
    // The elements are gathered before any is converted. Their order in the file therefore does
    // not matter, and names outside the column table are simply not looked up.
    std::map<QString, QString> hodnoty;
    while (cteni.dalsiPotomek()) {
        const QString nazev = cteni.xml().name().toString();
        const QString text = cteni.text();
        // emplace keeps an entry that is already there: of CENA empty, then 5, then 7, the 5
        // stays.
        if (!text.isEmpty())
            hodnoty.emplace(nazev, text);
    }
    TPolozkaMD radek;
    for (const SloupecXml &s : sloupceXml()) {
        const auto hodnota = hodnoty.find(s.nazev);
        // A column without text keeps the value a new TPolozkaMD gives it.
        if (hodnota == hodnoty.cend())
            continue;
        try {
            s.nastav(radek, hodnota->second);
        } catch (const ChybnaHodnota &chyba) {
            cteni.chyba(QStringLiteral("hodnota „%1“ prvku %2 v položce %3 není %4.")
                            .arg(hodnota->second, s.nazev)
                            .arg(poradi)
                            .arg(chyba.ocekavano));
        }
    }
    return radek;
}
} // namespace

QString nazevSouboruPolozek(int zakazka)
{
    return QStringLiteral("ZAKAZKA_%1.xml").arg(zakazka);
}

QByteArray xmlPolozek(const std::vector<const TPolozkaMD *> &radky)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(false);
    xml.writeStartElement(Koren);
    for (const TPolozkaMD *r : radky) {
        xml.writeStartElement(PrvekPolozky);
        for (const SloupecXml &s : sloupceXml()) {
            const QString hodnota = s.text(*r);
            // An empty column still gets its element, so the rows of the file hold the same
            // elements in the same order.
            if (hodnota.isEmpty())
                xml.writeEmptyElement(s.nazev);
            else
                xml.writeTextElement(s.nazev, hodnota);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    // The order of the two steps matters: the writer has already escaped the markup in the text,
    // and only then are characters turned into references, so the ampersands of those references
    // are not escaped again. The declaration is added as bytes, because the writer works on a
    // QString and does not do the encoding.
    return Deklarace + doWindows1250SOdkazy(text) + QByteArrayLiteral("\r\n");
}

std::vector<TPolozkaMD> polozkyZXml(const QByteArray &data, const QString &soubor, int nejviceRadku)
{
    // Checked before the decoding, so that an oversized file costs no further memory. A file of
    // exactly the limit passes.
    if (data.size() > NejvetsiSouborPolozek)
        chybaSouboru(soubor, QStringLiteral("soubor je větší než %1 MB.").arg(NejvetsiSouborPolozek / 1024 / 1024));
    CteniPolozek cteni(TextXmlSouboru(data, soubor), soubor);
    QXmlStreamReader &xml = cteni.xml();
    std::vector<TPolozkaMD> radky;
    bool nalezen = false;
    while (!xml.atEnd()) {
        if (cteni.dalsi() != QXmlStreamReader::StartElement)
            continue;
        // Another root is passed over with all it holds, so a ZAKAZKA inside it is not found and
        // the file ends in the error below.
        if (xml.name() != Koren) {
            cteni.preskoc();
            continue;
        }
        nalezen = true;
        while (cteni.dalsiPotomek()) {
            // Tested before the row is read: with a limit of 2, the third row element ends the
            // import, and none of the rows read so far reach the caller.
            if (static_cast<qsizetype>(radky.size()) >= nejviceRadku)
                cteni.chyba(QStringLiteral("soubor má více než %1 položek (řádek %2).")
                                .arg(nejviceRadku)
                                .arg(xml.lineNumber()));
            radky.push_back(nactiRadek(cteni, static_cast<int>(radky.size()) + 1));
        }
    }
    // A syntax error makes atEnd true and so ends the loops quietly. Without this test, the rows
    // before the error would be returned as if they were the whole file. It precedes the test of
    // nalezen, so that a broken file is reported as such.
    if (xml.hasError())
        cteni.chyba(QStringLiteral("není to platný XML (%1, řádek %2, sloupec %3).")
                        .arg(xml.errorString())
                        .arg(xml.lineNumber())
                        .arg(xml.columnNumber()));
    if (!nalezen)
        cteni.chyba(QStringLiteral("neobsahuje prvek ZAKAZKA."));
    return radky;
}

void nahradPolozkyImportem(PolozkyZakazky &polozky, std::vector<TPolozkaMD> nove)
{
    std::vector<TPolozkaMD> &radky = polozky.MD_Polozky.radky;
    // A user who sees only the items not charged replaces only those; the
    // others keep their places and the imported products come after them.
    if (polozky.jenNeuctovane)
        std::erase_if(radky, [](const TPolozkaMD &r) { return r.ZPUSOB_UH == QLatin1String("N"); });
    else
        radky.clear();
    // The highest product position among the rows that stay, or 0 when none do. With 4 as the
    // highest, imported product 1 becomes 5 and its components, which carry the same PORADI_P,
    // move with it.
    int posun = 0;
    for (const TPolozkaMD &r : radky)
        posun = std::max(posun, r.PORADI_P);

    // Finds a product by its shifted position; the row with both PORADI_K and PORADI_S zero is the
    // product itself. The pointers lead into nove, so it must not grow or be moved from until the
    // next loop is done. If a position occurs twice, the first product counts.
    std::map<int, const TPolozkaMD *> produkty;
    for (TPolozkaMD &r : nove) {
        r.PORADI_P += posun;
        if (r.PORADI_K == 0 && r.PORADI_S == 0)
            produkty.emplace(r.PORADI_P, &r);
    }
    // A second pass is needed because a component may stand in the file before its product. A row
    // whose product is not in the file keeps its own period and dates.
    for (TPolozkaMD &r : nove) {
        r.vyrobek_obd = r.OBDOBI;
        r.vyrobek_poz = r.DAT_POZ;
        r.vyrobek_pln = r.DAT_PLN;
        if (const auto produkt = produkty.find(r.PORADI_P); produkt != produkty.cend()) {
            r.vyrobek_obd = produkt->second->OBDOBI;
            r.vyrobek_poz = produkt->second->DAT_POZ;
            r.vyrobek_pln = produkt->second->DAT_PLN;
        }
        // Filled before DopocitejPolozku, which gets the row with its position, its product's
        // dates and this quantity in place.
        if (r.TYP.isEmpty())
            r.mnoz_puv = r.MNOZ;
        DopocitejPolozku(r);
    }
    radky.insert(radky.end(), std::make_move_iterator(nove.begin()), std::make_move_iterator(nove.end()));

    // Counted afresh over the rows that stayed and the imported ones, so the counters can also
    // fall when the replaced rows had higher positions. An empty table leaves them at 0.
    polozky.Pocitadlo_p = polozky.Pocitadlo_k = polozky.Pocitadlo_s = 0;
    for (const TPolozkaMD &r : radky) {
        polozky.Pocitadlo_p = std::max(polozky.Pocitadlo_p, r.PORADI_P);
        polozky.Pocitadlo_k = std::max(polozky.Pocitadlo_k, r.PORADI_K);
        polozky.Pocitadlo_s = std::max(polozky.Pocitadlo_s, r.PORADI_S);
    }
    polozky.MD_Polozky.aktualni = 0;
    polozky.Klic.Init();
}
