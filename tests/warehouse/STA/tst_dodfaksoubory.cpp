/*
 * Feeds byte arrays to the two supplier invoice readers and compares what comes out as plain text.
 * RadkyDodFakZCsv takes the bytes directly, while the XML path first builds a document with
 * NactiDokumentDodFak and then draws the lines from it with RadkyDodFakZXml. vysledekCteni runs
 * either path and turns the lines or a VelorError into one string, so the data tables hold
 * accepted and refused files in the same column. hodnotaUzlu checks the lookup of a single value
 * in a document, and poskozeneSoubory sends 4000 damaged inputs through both paths, where just the
 * kind of outcome matters.
 */
#include "core/VelorError.h"
#include "warehouse/logic/SupplierInvoiceCsv.h"
#include "warehouse/logic/SupplierInvoiceXml.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

// Reading supplier invoice files: the CSV and XML layouts, their numbers,
// encodings and refusals, and mutated files that must fail cleanly.
namespace
{
// One line per invoice line: poradi|code|name|unit|quantity|price|total|VAT.
QString prehled(const std::vector<TRec_DodFakPol> &radky)
{
    // No lines give an empty string, which is how the tables express a file that is accepted but
    // holds no item.
    QStringList vysledek;
    // The seven texts go in through one arg call, so a percent sign and digit inside a name is not
    // taken for a further placeholder. Quantities print without trailing zeros (10, 0.5), amounts
    // with four decimals (2.5000).
    for (const TRec_DodFakPol &r : radky)
        vysledek << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                        .arg(r.poradi)
                        .arg(r.oznaceni_n, r.nazev_n, r.MJ, QString::number(r.mnoz), r.cena.toDecimalText(),
                             r.cena_celk.toDecimalText(), r.dph.toDecimalText());
    return vysledek.join(QLatin1Char('\n'));
}

// The result of a reader, or "chyba: " and the error's message.
template<typename Cteni>
QString vysledekCteni(Cteni cteni)
{
    // The reader has to run inside this try, which is why callers pass a lambda and not a finished
    // result. An exception of another type is not caught here and fails the test.
    try {
        return prehled(cteni());
    } catch (const VelorError &chyba) {
        return QStringLiteral("chyba: ") + chyba.zprava();
    }
}

// "Šroub" in Windows-1250.
const QByteArray Sroub1250 = QByteArrayLiteral("\x8Aroub");

QByteArray xml1250(const QByteArray &telo)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n") + telo;
}

// The OID does not reach the result: a single item with OID 7 still comes out with poradi 1.
QByteArray polozkaXml(const QByteArray &deti)
{
    return "<Item><OID>7</OID>" + deti + "</Item>";
}

// The total deliberately disagrees with the product: 3 * 0.333 is 0.999, which rounds to 1.00, yet
// 1.01 is expected. The XML reader must therefore take CenaCelkem as given, whereas the CSV reader
// computes its total. No unit is present, so MJ comes out empty.
const QByteArray UplnaPolozka = QByteArrayLiteral(
    "<Kod>A1</Kod><Nazev>Matka</Nazev><Mnozstvi>3</Mnozstvi><Cena>0.333</Cena>"
    "<CenaCelkem>1.01</CenaCelkem><SazbaDPH>21</SazbaDPH>");

// The values of an item lie on the fourth level here: Faktura, Items, Item, value. An element
// inside a value would be on the fifth, which the reader refuses.
QByteArray fakturaXml(const QByteArray &polozky)
{
    return xml1250("<Faktura><ICO>12345678</ICO><Items>" + polozky + "</Items></Faktura>");
}
} // namespace

// Qt Test calls the private slots as tests; csv_data and xml_data fill the tables from which csv
// and xml are run once per row.
class TestDodFakSoubory : public QObject
{
    Q_OBJECT
private slots:
    void csv_data();
    void csv();
    void xml_data();
    void xml();
    void hodnotaUzlu();
    void poskozeneSoubory();
};

void TestDodFakSoubory::csv_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("nadpis");
    QTest::addColumn<QString>("ocekavano");

    // The document number 123 does not appear in the result, which starts with the line's position
    // instead. The total is 10 * 2.50 = 25.00, and the VAT stays 0 because the layout has no field
    // for it.
    const QByteArray radek = "123;ABC;" + Sroub1250 + ";ks;10;2,50\r\n";
    const QString sroub = QStringLiteral("1|ABC|Šroub|ks|10|2.5000|25.0000|0.0000");
    QTest::newRow("line of the layout") << radek << false << sroub;
    QTest::newRow("heading dropped") << QByteArray("Doklad;Kod;Nazev;MJ;Mnoz;Cena\r\n" + radek) << true << sroub;
    QTest::newRow("heading kept is read as a line")
        << QByteArray("Doklad;Kod;Nazev;MJ;Mnoz;Cena\r\n" + radek) << false
        << QStringLiteral("chyba: Řádek 1 souboru: množství „Mnoz“ není číslo s desetinnou čárkou.");
    QTest::newRow("LF, tab and blanks around fields, further fields ignored")
        << QByteArray(" 123 ;\tABC\t; " + Sroub1250 + " ;ks ;\t10 ; 2,50 ;x;y\n") << false << sroub;
    // The line that counts is the fourth in the file but still gets poradi 1: skipped lines take
    // no position. Having a unit, quantity and price is not enough to keep a line.
    QTest::newRow("empty lines and lines without number, code and name skipped")
        << QByteArray("\r\n   \r\n;;;ks;1;1\r\n" + radek + "\t\r\n") << false << sroub;
    // The last two rows tell half to even from half up: 0.5 * 0.05 = 0.025 becomes 0.02, while 0.5
    // * 0.07 = 0.035 becomes 0.04. The first gives 3 * 0.333 = 0.999, so 1.00.
    QTest::newRow("numbers in order, sign and rounding of the total (half to even)")
        << QByteArray("1;A;a;ks;3;0,333\n2;B;b;m;-2;+1,5\n3;C;c;kg;0,5;0,05\n4;D;d;kg;0,5;0,07\n") << false
        << QStringLiteral("1|A|a|ks|3|0.3330|1.0000|0.0000\n"
                          "2|B|b|m|-2|1.5000|-3.0000|0.0000\n"
                          "3|C|c|kg|0.5|0.0500|0.0200|0.0000\n"
                          "4|D|d|kg|0.5|0.0700|0.0400|0.0000");
    // The number is empty but the code is not, so this line may not be skipped as blank and has to
    // be refused for its field count.
    QTest::newRow("code alone: a line cut short")
        << QByteArray("1;A;a;ks;1;1\n;X\n") << false
        << QStringLiteral("chyba: Řádek 2 souboru: řádek má jen 2 polí oddělených středníkem, položka faktury jich "
                          "má 6.");
    QTest::newRow("empty quantity") << QByteArray("1;A;a;ks;;1\n") << false
                                    << QStringLiteral("chyba: Řádek 1 souboru: množství „“ není číslo s desetinnou čárkou.");
    QTest::newRow("comma as the separator")
        << QByteArray("1,A,a,ks,1,1\r\n") << false
        << QStringLiteral("chyba: Řádek 1 souboru: řádek má jen 1 polí oddělených středníkem, položka faktury jich "
                          "má 6.");
    // The bytes are the string's own UTF-16 units, two per character, starting with the byte-order
    // mark.
    const QString utf16 = QStringLiteral("\uFEFF1;A;a;ks;1;1\r\n");
    QTest::newRow("UTF-16") << QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2) << false
                            << QStringLiteral("chyba: Řádek 1: soubor je v kódování UTF-16, očekává se Windows-1250.");
    QTest::newRow("UTF-8") << QStringLiteral("1;A;a;ks;1;1\r\n2;B;Šroub;ks;1;1\r\n").toUtf8() << false
                           << QStringLiteral("chyba: Řádek 2: soubor je v kódování UTF-8, očekává se Windows-1250.");
    // The literal is split after the mark because the digit 1 would otherwise be read as part of
    // the last hex escape.
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF" "1;A;a;ks;1;1\r\n") << false
        << QStringLiteral("chyba: Řádek 1: soubor je v kódování UTF-8 (začíná jeho značkou), očekává se "
                          "Windows-1250.");
    QTest::newRow("price with a decimal point")
        << QByteArray("123;ABC;x;ks;10;2.50\r\n") << false
        << QStringLiteral("chyba: Řádek 1 souboru: cena „2.50“ není číslo s desetinnou čárkou.");
    QTest::newRow("thousands separator")
        << QByteArray("123;ABC;x;ks;1 000;2\r\n") << false
        << QStringLiteral("chyba: Řádek 1 souboru: množství „1 000“ není číslo s desetinnou čárkou.");
    QTest::newRow("two decimal commas")
        << QByteArray("123;ABC;x;ks;1;2,5,0\r\n") << false
        << QStringLiteral("chyba: Řádek 1 souboru: cena „2,5,0“ není číslo s desetinnou čárkou.");
    // The dropped heading is not held to the six fields of an item line; two are enough here.
    QTest::newRow("only a heading") << QByteArray("Doklad;Kod\r\n") << true << QString();
}

void TestDodFakSoubory::csv()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, nadpis);
    QFETCH(QString, ocekavano);
    QCOMPARE(vysledekCteni([&] { return RadkyDodFakZCsv(data, nadpis); }), ocekavano);
}

void TestDodFakSoubory::xml_data()
{
    QTest::addColumn<QByteArray>("data");
    // A result ending in "*" is compared up to it: the parser words its own
    // errors.
    QTest::addColumn<QString>("ocekavano");

    const QString uplna = QStringLiteral("1|A1|Matka||3|0.3330|1.0100|21.0000");
    QTest::newRow("items in order, other children skipped, code missing")
        << fakturaXml(polozkaXml(UplnaPolozka) + "<Poznamka>x</Poznamka>" +
                      polozkaXml("<Nazev> " + Sroub1250 +
                                 " &apos;M6&apos; &amp; matka </Nazev><Mnozstvi>-1.5</Mnozstvi>"
                                 "<Cena>2</Cena><CenaCelkem>-3</CenaCelkem><SazbaDPH>0</SazbaDPH>"))
        << uplna + QStringLiteral("\n2||Šroub 'M6' & matka||-1.5|2.0000|-3.0000|0.0000");
    QTest::newRow("UTF-8 declaration")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><F><Items>" +
                      polozkaXml("<Kod>Š1</Kod><Nazev>Žlutý</Nazev><Mnozstvi>1</Mnozstvi><Cena>1</Cena>"
                                 "<CenaCelkem>1</CenaCelkem><SazbaDPH>21</SazbaDPH>") +
                      "</Items></F>")
        << QStringLiteral("1|Š1|Žlutý||1|1.0000|1.0000|21.0000");
    // The complete item is cut from Nazev onwards, so the nested Kod stands in for the plain one
    // and the item has no second Kod.
    QTest::newRow("a value holding an element")
        << fakturaXml(polozkaXml("<Kod><b>A</b></Kod>" + UplnaPolozka.mid(UplnaPolozka.indexOf("<Nazev>"))))
        << QStringLiteral("chyba: Soubor nelze načíst: prvek b na řádku 2 je vnořen hlouběji, než formát faktury "
                          "dovoluje.");
    // Adresa is on the third level, no deeper than Item, so the document is accepted and the items
    // are read as usual.
    QTest::newRow("a child of the document element holding elements gives an empty value")
        << xml1250("<F><Dodavatel><Adresa>x</Adresa></Dodavatel><Items>" + polozkaXml(UplnaPolozka) + "</Items></F>")
        << QStringLiteral("1|A1|Matka||3|0.3330|1.0100|21.0000");
    // Extreme depth must end in the same ordinary VelorError as a single element too deep, not in
    // an exhausted stack.
    QTest::newRow("100 000 nested elements")
        << xml1250("<F>" + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) + "</F>")
        << QStringLiteral("chyba: Soubor nelze načíst: prvek a na řádku 2 je vnořen hlouběji, než formát faktury "
                          "dovoluje.");
    QTest::newRow("UTF-8 bytes declared as Windows-1250")
        << xml1250("<F>\n<Items>" + polozkaXml("<Nazev>Šroub</Nazev>") + "</Items></F>")
        << QStringLiteral("chyba: Řádek 3: soubor je v kódování UTF-8, očekává se Windows-1250.");
    // The byte 8A cannot start a UTF-8 character, so the text is invalid under the encoding it
    // declares.
    QTest::newRow("Windows-1250 bytes declared as UTF-8")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<F><Items>" + polozkaXml("<Nazev>" + Sroub1250 + "</Nazev>") +
                      "</Items></F>")
        << QStringLiteral("chyba: Řádek 2: bajty nejsou platným textem v kódování UTF-8.");
    // These three bytes are valid UTF-8 for U+FFFD. The refusal is about the character itself,
    // since it shows that the original text was already lost.
    QTest::newRow("replacement character in UTF-8")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><F><Items>" + polozkaXml("<Nazev>\xEF\xBF\xBD</Nazev>") +
                      "</Items></F>")
        << QStringLiteral("chyba: Řádek 1: text obsahuje náhradní znak U+FFFD (poškozený převod kódování).");
    QTest::newRow("no items") << fakturaXml({}) << QString();
    // A missing element is read as empty text, which a numeric value does not allow; the message
    // therefore quotes nothing between the quotation marks.
    QTest::newRow("price missing")
        << fakturaXml(polozkaXml(QByteArray(UplnaPolozka).replace("<Cena>0.333</Cena>", "")))
        << QStringLiteral("chyba: Položka 1 souboru: Cena „“ není číslo s desetinnou tečkou.");
    QTest::newRow("decimal comma")
        << fakturaXml(polozkaXml(QByteArray(UplnaPolozka).replace("<Mnozstvi>3</Mnozstvi>",
                                                                  "<Mnozstvi>3,75</Mnozstvi>")))
        << QStringLiteral("chyba: Položka 1 souboru: Mnozstvi „3,75“ není číslo s desetinnou tečkou.");
    // The replacement changes both the opening and the closing tag, so the XML stays well formed
    // and the item merely lacks SazbaDPH.
    QTest::newRow("element names matched exactly")
        << fakturaXml(polozkaXml(QByteArray(UplnaPolozka).replace("SazbaDPH", "sazbaDPH")))
        << QStringLiteral("chyba: Položka 1 souboru: SazbaDPH „“ není číslo s desetinnou tečkou.");
    QTest::newRow("no Items") << xml1250("<Faktura><ICO>1</ICO></Faktura>")
                              << QStringLiteral("chyba: Soubor neobsahuje prvek Items.");
    QTest::newRow("DOCTYPE")
        << xml1250("<!DOCTYPE Faktura><Faktura><Items/></Faktura>")
        << QStringLiteral("chyba: Soubor nelze načíst: soubor obsahuje definici typu dokumentu (DTD), "
                          "kterou program nepřijímá.");
    // The refusal is the one for a bare DOCTYPE above, so the entity never gets as far as being
    // resolved.
    QTest::newRow("external entity")
        << xml1250("<!DOCTYPE F [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><F><Items>" +
                   polozkaXml("<Nazev>&x;</Nazev>") + "</Items></F>")
        << QStringLiteral("chyba: Soubor nelze načíst: soubor obsahuje definici typu dokumentu (DTD), "
                          "kterou program nepřijímá.");
    QTest::newRow("undeclared entity")
        << fakturaXml(polozkaXml("<Nazev>&x;</Nazev>"))
        << QStringLiteral("chyba: Soubor nelze načíst: není to platný XML (*");
    QTest::newRow("unsupported encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-2\"?><F><Items/></F>")
        << QStringLiteral("chyba: Soubor je v nepodporovaném kódování iso-8859-2 (lze číst Windows-1250 a UTF-8).");
    QTest::newRow("CSV given as XML")
        << QByteArray("123;ABC;x;ks;10;2,50\r\n")
        << QStringLiteral("chyba: Soubor nelze načíst: není to platný XML (*");
}

void TestDodFakSoubory::xml()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, ocekavano);
    // Both steps sit in the lambda because either may refuse: the first over encoding, XML syntax
    // or depth, the second over Items or a number.
    const QString vysledek = vysledekCteni([&] { return RadkyDodFakZXml(NactiDokumentDodFak(data)); });
    if (ocekavano.endsWith(QLatin1Char('*')))
        QCOMPARE(vysledek.left(ocekavano.size() - 1), ocekavano.chopped(1));
    else
        QCOMPARE(vysledek, ocekavano);
}

void TestDodFakSoubory::hodnotaUzlu()
{
    const DokumentDodFak dokument = NactiDokumentDodFak(
        xml1250("<Doklad><ICO> 12345678 </ICO><Prazdny/><Items/></Doklad>"));
    // The starting text is not empty, so a lookup that leaves its output untouched would show.
    QString hodnota = QStringLiteral("puvodni");
    QVERIFY(NactiHodnotuUzlu(dokument.koren, QStringLiteral("ICO"), hodnota));
    QCOMPARE(hodnota, QStringLiteral("12345678"));
    // An element that is present but empty counts as found and overwrites the earlier value with
    // empty text.
    QVERIFY(NactiHodnotuUzlu(dokument.koren, QStringLiteral("Prazdny"), hodnota));
    QCOMPARE(hodnota, QString());
    hodnota = QStringLiteral("puvodni");
    // Names are compared by case, so ico is not ICO. A failed lookup clears the output too;
    // callers that want to keep an old value must not pass it in.
    QVERIFY(!NactiHodnotuUzlu(dokument.koren, QStringLiteral("ico"), hodnota));
    QCOMPARE(hodnota, QString());
}

// Cut, repeated and overwritten bytes of both layouts: every reading gives
// lines or the readers' own error, never anything else.
void TestDodFakSoubory::poskozeneSoubory()
{
    const QByteArray csv = "Doklad;Kod\r\n123;ABC;" + Sroub1250 + ";ks;10;2,50\r\n9;B;b;m;3;0,333\r\n";
    const QByteArray xml = fakturaXml(polozkaXml(UplnaPolozka) + polozkaXml(UplnaPolozka));
    // The fixed seed gives the same sequence of damage in each run, so a failure can be repeated.
    QRandomGenerator nahoda(34);
    int precteno = 0;
    int odmitnuto = 0;
    for (int i = 0; i < 4000; ++i) {
        QByteArray data = i % 2 == 0 ? csv : xml;
        // The upper bound is exclusive, so the position always falls on an existing byte, and the
        // length drawn next is 1 to 11.
        const int misto = static_cast<int>(nahoda.bounded(data.size()));
        const int delka = static_cast<int>(nahoda.bounded(1, 12));
        switch (nahoda.bounded(3)) {
        case 0:
            data.truncate(misto);
            break;
        case 1:
            // Near the end mid returns fewer bytes than asked for, so the repeated piece may be
            // shorter than delka.
            data.insert(misto, data.mid(misto, delka));
            break;
        default:
            // The end is limited to the data: with 5 bytes left and a length of 11, just 5 are
            // overwritten.
            for (int j = misto; j < std::min<int>(misto + delka, data.size()); ++j)
                data[j] = static_cast<char>(nahoda.bounded(256));
            break;
        }
        try {
            if (i % 2 == 0)
                RadkyDodFakZCsv(data, true);
            else
                RadkyDodFakZXml(NactiDokumentDodFak(data));
            ++precteno;
        } catch (const VelorError &chyba) {
            // A refusal must carry a message that can be shown. Exceptions other than VelorError
            // are not caught and so fail the test.
            QVERIFY(!chyba.zprava().isEmpty());
            ++odmitnuto;
        }
    }
    // Both outcomes must occur, otherwise the loop would have exercised just one side of the
    // readers.
    QVERIFY(precteno > 0);
    QVERIFY(odmitnuto > 0);
}

// The tests need no window system, so a core application is enough. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDodFakSoubory)
#include "tst_dodfaksoubory.moc"
