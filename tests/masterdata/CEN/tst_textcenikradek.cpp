/*
 * Checks how one price-list item turns into a line of the transfer file and back, and how an
 * imported item is merged with the stored one. sroub() supplies the item and RadekSroubu the exact
 * bytes expected for it; most tests change a few fields of that item and send it through
 * priceListLine, priceListItemFromLine or keepStoredValues. No test here opens a database or a
 * window.
 */
#include "core/VelorError.h"
#include "output/TransferFile.h"
#include "masterdata/logic/PriceListLine.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The item of the price-list file's documented example, with the other
// fields filled so that every kind of field shows.
TCenik sroub()
{
    // The group V and the S after it in RadekSroubu are not set here, so they come from defaults
    // outside this function. A change to those defaults breaks the byte comparisons.
    TCenik veta;
    veta.id = 1;
    veta.cvyr = u"ABC"_s;
    veta.nvyr = u"Šroub M8"_s;
    veta.mj = u"ks"_s;
    veta.uj = u"ks"_s;
    veta.dph = 21;
    veta.koeficient = 1;
    veta.hmotnost = 0.5;
    veta.kc_nakup = Money::fromWhole(10);
    veta.kc_prodej = *Money::fromDecimalText(u"12.5"_s);
    veta.rabat = 25;
    veta.datum = QDateTime(QDate(2026, 3, 5), QTime(0, 0));
    veta.uziv = u"spravce"_s;
    return veta;
}

// Its line, field by field, in Windows-1250 ("\x8a" is Š).
const QByteArray RadekSroubu =
    QByteArray("       1;") + "ABC          ;" + "\x8aroub M8                                          ;" +
    "      ;" + "      ;" + "V;" + "S;" + "ks  ;" + "ks  ;" + "  21;" + "       0;" + "             ;" +
    "       1;" + "     0,5;" + "       0;" + "        10;" + "         0;" + "      12,5;" + "    25;" +
    "         0;" + "         0;" + "         0;" + "         0;" + "         0;" + "  5.3.2026;" +
    "spravce        ;";

QByteArray radek(const TCenik &veta)
{
    // Joins the two steps of writing: priceListLine lays out the fields as text and
    // transferLineBytes encodes it. The result has no line end.
    return transferLineBytes(priceListLine(veta));
}

// A line of 26 fields with the given pieces put in at their positions.
QString radekZKusu(const QMap<int, QString> &kusy)
{
    QStringList pole(26, QString());
    // An empty ID is refused, so a valid one is put in first; otherwise the rows aimed at other
    // fields would fail on the ID. The remaining fields may stay empty, and the keys of kusy must
    // lie between 0 and 25.
    pole[0] = u"1"_s;
    for (auto it = kusy.cbegin(); it != kusy.cend(); ++it)
        pole[it.key()] = it.value();
    // The final semicolon ends the 26th field, as in an exported line.
    return pole.join(u';') + u';';
}
} // namespace

class TestTextCenikRadek : public QObject
{
    Q_OBJECT
private slots:
    void documentedItem();
    void oneFieldDiffers_data();
    void oneFieldDiffers();
    void lineReadBack();
    void nameWithSeparatorReadBack();
    void shortLine();
    void unreadableLine_data();
    void unreadableLine();
    void storedValuesKept_data();
    void storedValuesKept();
};

void TestTextCenikRadek::documentedItem()
{
    // The 26 fields are 253 characters wide together, and 26 semicolons make it 279. The check
    // guards the constant itself, since the offsets in oneFieldDiffers_data count on these widths.
    QCOMPARE(RadekSroubu.size(), 279);
    QCOMPARE(radek(sroub()), RadekSroubu);
}

void TestTextCenikRadek::oneFieldDiffers_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<int>("pozice");
    QTest::addColumn<QByteArray>("zapsano");
    // The literals are split after \x9a and \xed because the following e and d are hex digits and
    // would be read as part of the escape. The cut falls on the blank after "8", the 50th
    // character.
    QTest::newRow("name over 50 characters cut")
        << u"nvyr"_s << u"Matice šestihranná pozinkovaná M8 DIN 934 třída 8 balení 100 ks"_s << 23
        << QByteArray("Matice \x9a"
                      "estihrann\xe1 pozinkovan\xe1 M8 DIN 934 t\xf8\xed"
                      "da 8 ;");
    QTest::newRow("negative amount") << u"kc_prodej"_s << u"-12.5"_s << 179 << QByteArray("     -12,5;");
    QTest::newRow("money with four decimals")
        << u"kc_nakup"_s << u"1234.5678"_s << 157 << QByteArray(" 1234,5678;");
    // The text 1234567,1234 has 12 characters and the field 10, so the last two decimals are cut
    // off without rounding.
    QTest::newRow("money wider than its field cut")
        << u"kc_nakup"_s << u"1234567.1234"_s << 157 << QByteArray("1234567,12;");
    QTest::newRow("group percentage") << u"cena3"_s << u"-7.25"_s << 219 << QByteArray("     -7,25;");
    QTest::newRow("user name over 15 characters cut")
        << u"uziv"_s << u"administrator_velor"_s << 263 << QByteArray("administrator_v;");
    QTest::newRow("Czech letters in Windows-1250")
        << u"nvyr"_s << u"Žluťoučký kůň"_s << 23
        << (QByteArray("\x8elu\x9dou\xe8k\xfd k\xf9\xf2") + QByteArray(37, ' ') + ";");
    QTest::newRow("number in its shortest form") << u"odpad"_s << u"0.1"_s << 148 << QByteArray("     0,1;");
    // Text stands at the left of its field and numbers at the right, so ABB without its outer
    // blanks is followed by three blanks of padding.
    QTest::newRow("blanks around a value dropped")
        << u"vyrobce"_s << u"  ABB "_s << 74 << QByteArray("ABB   ;");
}

void TestTextCenikRadek::oneFieldDiffers()
{
    QFETCH(QString, pole);
    QFETCH(QString, hodnota);
    QFETCH(int, pozice);
    QFETCH(QByteArray, zapsano);
    TCenik veta = sroub();
    // A row for a further field needs its own branch, as a name not listed here ends up in cena3.
    if (pole == u"nvyr"_s)
        veta.nvyr = hodnota;
    else if (pole == u"uziv"_s)
        veta.uziv = hodnota;
    else if (pole == u"vyrobce"_s)
        veta.vyrobce = hodnota;
    else if (pole == u"odpad"_s)
        veta.odpad = hodnota.toDouble();
    else if (pole == u"kc_prodej"_s)
        veta.kc_prodej = *Money::fromDecimalText(hodnota);
    else if (pole == u"kc_nakup"_s)
        veta.kc_nakup = *Money::fromDecimalText(hodnota);
    else
        veta.cena3 = *Money::fromDecimalText(hodnota);
    QByteArray ocekavany = RadekSroubu;
    // zapsano covers the whole field with its semicolon, so the length stays 279 and the
    // comparison also proves that no other field moved.
    ocekavany.replace(pozice, zapsano.size(), zapsano);
    QCOMPARE(radek(veta), ocekavany);
}

void TestTextCenikRadek::lineReadBack()
{
    TCenik ulozena = sroub();
    ulozena.skupina = u"D"_s;
    ulozena.druh = u"%"_s;
    ulozena.kalk = u"00000015"_s;
    ulozena.spdan = 3.5;
    // The smallest negative amount with four decimals: both its sign and its last digit have to
    // survive the decimal comma and the way back.
    ulozena.kc_vyrob = *Money::fromDecimalText(u"-0.0001"_s);
    ulozena.cena5 = *Money::fromDecimalText(u"99.9999"_s);
    const TCenik veta = priceListItemFromLine(priceListLine(ulozena));
    // The identity comes from the database; the stamps are the import's own.
    QCOMPARE(veta.id, qint64(0));
    // The item carries 5.3.2026, so today's date shows that the date in the line is not taken
    // over.
    QCOMPARE(veta.datum.date(), QDate::currentDate());
    const auto texty = [](const TCenik &v) {
        return QStringList{v.cvyr, v.nvyr, v.vyrobce, v.dodavatel, v.skupina, v.druh, v.mj, v.uj, v.kalk};
    };
    QCOMPARE(texty(veta), texty(ulozena));
    QCOMPARE(veta.dph, 21.0);
    QCOMPARE(veta.spdan, 3.5);
    QCOMPARE(veta.hmotnost, 0.5);
    QCOMPARE(veta.rabat, 25.0);
    QCOMPARE(veta.kc_prodej, ulozena.kc_prodej);
    QCOMPARE(veta.kc_vyrob, ulozena.kc_vyrob);
    QCOMPARE(veta.cena5, ulozena.cena5);
}

// The semicolon in the name adds one more piece when the line is split, so the reader has to give
// it back to the name. Checking the sale price shows that the fields behind the name did not
// shift.
void TestTextCenikRadek::nameWithSeparatorReadBack()
{
    TCenik ulozena = sroub();
    ulozena.nvyr = u"Šroub; M8"_s;
    const TCenik veta = priceListItemFromLine(priceListLine(ulozena));
    QCOMPARE(veta.nvyr, u"Šroub; M8"_s);
    QCOMPARE(veta.kc_prodej, ulozena.kc_prodej);
}

// A line cut short would come in with zero prices and an empty group: it is
// refused, however many of its fields would read.
void TestTextCenikRadek::shortLine()
{
    try {
        priceListItemFromLine(u" 12 ; ABC ;Šroub M8;  ;DOD;V"_s);
        QFAIL("a short line was read");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.zprava(), u"řádek má jen 6 polí oddělených středníkem, položka ceníku jich má 26."_s);
    }
    const QString uplny = priceListLine(sroub());
    // Only the final semicolon is removed here. All 26 fields are still there, so the line has to
    // be accepted.
    QCOMPARE(priceListItemFromLine(uplny.left(uplny.lastIndexOf(u';'))).cvyr, sroub().cvyr);
}

void TestTextCenikRadek::unreadableLine_data()
{
    QTest::addColumn<QString>("radek");
    QTest::addColumn<QString>("pole");
    QTest::newRow("empty ID") << radekZKusu({{0, QString()}, {1, u"ABC"_s}}) << u"ID"_s;
    QTest::newRow("letter in the ID") << radekZKusu({{0, u"1x"_s}}) << u"ID"_s;
    QTest::newRow("letter in a price") << radekZKusu({{17, u"12a5"_s}}) << u"KC_PRODEJ"_s;
    // The file uses a decimal comma, so 12.5 is refused instead of being read as some other
    // amount.
    QTest::newRow("decimal point in a price") << radekZKusu({{15, u"12.5"_s}}) << u"KC_NAKUP"_s;
    QTest::newRow("letter in a number") << radekZKusu({{9, u"V"_s}}) << u"DPH"_s;
    QTest::newRow("two commas in a percentage") << radekZKusu({{23, u"1,2,3"_s}}) << u"CENA5"_s;
}

void TestTextCenikRadek::unreadableLine()
{
    QFETCH(QString, radek);
    QFETCH(QString, pole);
    try {
        priceListItemFromLine(radek);
        QFAIL("the line was read");
    } catch (const VelorError &chyba) {
        QVERIFY2(chyba.zprava().startsWith(u"Pole "_s + pole + u':'), qPrintable(chyba.zprava()));
    }
}

void TestTextCenikRadek::storedValuesKept_data()
{
    QTest::addColumn<QString>("nazevVSouboru");
    QTest::addColumn<QString>("nazev");
    const QString dlouhy = u"Kabel CYKY-J 3x2,5 pro pevné uložení v zemi i na vzduchu, "_s
                           u"balení po 100 m, cena za metr, černý plášť"_s;
    // The first 50 characters end within "vzduchu". A name equal to this cut of the stored one
    // counts as unchanged, so the full name stays; a different name, as in the next row, replaces
    // it.
    QTest::newRow("name as the file cuts it") << dlouhy.left(50) << dlouhy;
    QTest::newRow("name changed in the file") << u"Kabel CYKY-J 3x4"_s << u"Kabel CYKY-J 3x4"_s;
}

void TestTextCenikRadek::storedValuesKept()
{
    QFETCH(QString, nazevVSouboru);
    QFETCH(QString, nazev);
    TCenik ulozena = sroub();
    ulozena.nvyr = u"Kabel CYKY-J 3x2,5 pro pevné uložení v zemi i na vzduchu, "_s
                   u"balení po 100 m, cena za metr, černý plášť"_s;
    ulozena.vybeh = true;
    ulozena.zvykon = 1.5;
    ulozena.vvykon = 2.25;
    ulozena.fproud = 16;
    ulozena.kc_nakup = *Money::fromDecimalText(u"1234567.1234"_s);
    ulozena.kc_vyrob = *Money::fromDecimalText(u"1234567.1234"_s);
    // The trip through the line loses what the file cannot hold: both prices come back as
    // 1234567.12, and vybeh, zvykon, vvykon and fproud have no field in it.
    TCenik zeSouboru = priceListItemFromLine(priceListLine(ulozena));
    zeSouboru.nvyr = nazevVSouboru;
    // A changed price is taken; one the file only cut keeps its digits.
    zeSouboru.kc_vyrob = Money::fromWhole(5);
    // The imported item is the one completed, from the stored item passed second. kc_nakup differs
    // from the stored price only by the cut and gets its four decimals back, while kc_vyrob was
    // set to 5 and keeps that.
    keepStoredValues(zeSouboru, ulozena);
    QCOMPARE(zeSouboru.nvyr, nazev);
    QVERIFY(zeSouboru.vybeh);
    QCOMPARE(zeSouboru.zvykon, 1.5);
    QCOMPARE(zeSouboru.vvykon, 2.25);
    QCOMPARE(zeSouboru.fproud, 16.0);
    QCOMPARE(zeSouboru.kc_nakup, ulozena.kc_nakup);
    QCOMPARE(zeSouboru.kc_vyrob, Money::fromWhole(5));
}

// Starts a plain core application, which is enough as nothing here uses widgets, so the test also
// runs without a display.
QTEST_GUILESS_MAIN(TestTextCenikRadek)
#include "tst_textcenikradek.moc"
