/*
 * Checks the conversion of Windows-1250 bytes to text and back, and the strict readers that refuse
 * a file in the wrong encoding. The refusals matter as much as the texts read: the message must
 * name the file, the reason and, where there is one, the line. Both kinds of outcome go through
 * vysledek(), which turns a refusal into text, so a single expected string per data row covers
 * either.
 */
#include "core/TextCodec.h"
#include "core/VelorError.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTextCodec : public QObject
{
    Q_OBJECT
private slots:
    void windows1250RoundTrip();
    void strictWindows1250_data();
    void strictWindows1250();
    void xmlByItsDeclaration_data();
    void xmlByItsDeclaration();
};

namespace
{
QByteArray utf16(const QString &text)
{
    // The byte-order mark goes first, stored in the machine's own byte order like the text after
    // it.
    const QString sZnackou = u"\uFEFF"_s + text;
    // Each UTF-16 unit takes two bytes, hence the doubled size; the array copies them, so it
    // outlives the local string.
    return QByteArray(reinterpret_cast<const char *>(sZnackou.utf16()), sZnackou.size() * 2);
}

// The text read, or "chyba: " and the refusal.
template<typename Cteni>
QString vysledek(Cteni cteni)
{
    // Only VelorError becomes text here; an exception of another type still ends the test as an
    // error.
    try {
        return cteni();
    } catch (const VelorError &chyba) {
        return u"chyba: "_s + chyba.zprava();
    }
}
} // namespace

void TestTextCodec::windows1250RoundTrip()
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
    const QByteArray bytes = doWindows1250(text);
    // One byte a letter; ř is 0xF8 and ž 0x9E in Windows-1250.
    QCOMPARE(bytes.size(), text.size());
    // Position 1 is the ř of "Příliš" and position 7 the ž of the next word, counting the blank
    // between them as 6.
    QCOMPARE(static_cast<unsigned char>(bytes.at(1)), 0xF8u);
    QCOMPARE(static_cast<unsigned char>(bytes.at(7)), 0x9Eu);
    QCOMPARE(zWindows1250(bytes), text);
}

void TestTextCodec::strictWindows1250_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("ocekavano");
    const QString ceske = u"Příliš žluťoučký kůň\r\núpěl ďábelské ódy\r\n"_s;
    QTest::newRow("Czech text") << doWindows1250(ceske) << ceske;
    QTest::newRow("ASCII only, a DOS end-of-file mark kept") << QByteArray("A;1\r\n\x1A") << u"A;1\r\n\x1A"_s;
    // In Windows-1250 Ú and Ž are 0xDA and 0x8E, which together also form a valid two-byte UTF-8
    // character. The Ý further on is 0xDD followed by a blank, which UTF-8 does not allow, so one
    // matching pair must not be enough to call the file UTF-8.
    QTest::newRow("capitals that could start UTF-8 beside others")
        << doWindows1250(u"ÚŽASNÝ ŘEZ\n"_s) << u"ÚŽASNÝ ŘEZ\n"_s;
    QTest::newRow("UTF-8") << (u"řádek\n"_s + ceske).toUtf8()
                           << u"chyba: Soubor a.txt, řádek 1: soubor je v kódování UTF-8, očekává se Windows-1250."_s;
    // The literal is split after the mark because a hexadecimal escape takes in every hex digit
    // that follows, and a, b and c are such digits.
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBF" "abc")
        << u"chyba: Soubor a.txt, řádek 1: soubor je v kódování UTF-8 (začíná jeho značkou), očekává se Windows-1250."_s;
    QTest::newRow("UTF-16") << utf16(u"abc"_s)
                            << u"chyba: Soubor a.txt, řádek 1: soubor je v kódování UTF-16, očekává se Windows-1250."_s;
    QTest::newRow("UTF-16 without its mark, NUL on the third line")
        << QByteArray("a\nb\nc\0d", 7)
        << u"chyba: Soubor a.txt, řádek 3: soubor obsahuje nulový bajt (UTF-16 nebo binární data), očekává se text "
           "v kódování Windows-1250."_s;
    // The three bytes are U+FFFD in UTF-8, left in a file that is otherwise Windows-1250. They
    // also stand for characters of Windows-1250, so a plain conversion would let them through.
    QTest::newRow("replacement character of a lost conversion")
        << doWindows1250(u"žluť\n"_s) + "a\xEF\xBF\xBD"
        << u"chyba: Soubor a.txt, řádek 2: text obsahuje náhradní znak U+FFFD (poškozený převod kódování)."_s;
    // Windows-1250 assigns no character to these five byte values. The cast to uchar keeps them
    // positive where char is signed; otherwise the hexadecimal text would be that of a negative
    // number.
    for (const char bajt : {'\x81', '\x83', '\x88', '\x90', '\x98'})
        QTest::addRow("undefined byte 0x%02X", uchar(bajt))
            << (doWindows1250(u"žluť\n"_s) + "a" + bajt)
            << u"chyba: Soubor a.txt, řádek 2: bajt 0x%1 nemá v kódování Windows-1250 žádný znak."_s.arg(
                   QString::number(uchar(bajt), 16).toUpper());
}

void TestTextCodec::strictWindows1250()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, ocekavano);
    QCOMPARE(vysledek([&] { return zWindows1250Presne(bytes, u"a.txt"_s); }), ocekavano);
}

void TestTextCodec::xmlByItsDeclaration_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("ocekavano");
    const QByteArray deklarace1250 = "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\n";
    const QByteArray deklaraceUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    QTest::newRow("Windows-1250") << deklarace1250 + doWindows1250(u"<a>žlab</a>"_s)
                                  << QString::fromLatin1(deklarace1250) + u"<a>žlab</a>"_s;
    // The mark is removed from the text read, while the declaration stays in it.
    QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + deklaraceUtf8 + u"<a>žlab</a>"_s.toUtf8()
                                         << QString::fromLatin1(deklaraceUtf8) + u"<a>žlab</a>"_s;
    QTest::newRow("no declaration is UTF-8") << u"<a>žlab</a>"_s.toUtf8() << u"<a>žlab</a>"_s;
    QTest::newRow("UTF-8 declared as Windows-1250")
        << deklarace1250 + u"<a>žlab</a>"_s.toUtf8()
        << u"chyba: Soubor a.xml, řádek 2: soubor je v kódování UTF-8, očekává se Windows-1250."_s;
    QTest::newRow("UTF-8 mark before a Windows-1250 declaration")
        << "\xEF\xBB\xBF" + deklarace1250 + "<a/>"
        << u"chyba: Soubor a.xml, řádek 1: soubor je v kódování UTF-8 (začíná jeho značkou), očekává se Windows-1250."_s;
    QTest::newRow("Windows-1250 declared as UTF-8")
        << deklaraceUtf8 + "<a>\n" + doWindows1250(u"žlab</a>"_s)
        << u"chyba: Soubor a.xml, řádek 3: bajty nejsou platným textem v kódování UTF-8."_s;
    QTest::newRow("replacement character")
        << deklaraceUtf8 + "<a>\xEF\xBF\xBD</a>"
        << u"chyba: Soubor a.xml, řádek 2: text obsahuje náhradní znak U+FFFD (poškozený převod kódování)."_s;
    // Without a declaration UTF-8 is assumed, and so it is the encoding the message names as
    // expected.
    QTest::newRow("UTF-16 without a declaration")
        << utf16(u"<a/>"_s) << u"chyba: Soubor a.xml, řádek 1: soubor je v kódování UTF-16, očekává se UTF-8."_s;
    // The declared name alone decides here, so the message gives the encoding and no line.
    QTest::newRow("another encoding")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><a/>")
        << u"chyba: Soubor a.xml je v nepodporovaném kódování ISO-8859-2 (lze číst Windows-1250 a UTF-8)."_s;
}

void TestTextCodec::xmlByItsDeclaration()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, ocekavano);
    QCOMPARE(vysledek([&] { return TextXmlSouboru(bytes, u"a.xml"_s); }), ocekavano);
}

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
