/*
 * Checks the text files used for data transfer, from the single field up to the finished file.
 * Values are first fitted to a width, joined to a line and turned into Windows-1250 bytes; then
 * the writer and the reader are tested on real files in temporary folders. The writer's object
 * must be committed before its file appears, so the tests close its scope before they read the
 * file back. Numbers and dates are checked under several default locales.
 */
#include "core/VelorError.h"
#include "output/FixedWidth.h"
#include "output/TransferFile.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets the enum be used as a test column. It has to stand outside any namespace and before the
// first use in addColumn.
Q_DECLARE_METATYPE(FieldAlignment)

namespace
{
// Gives a text instead of empty bytes for an unreadable file, so that a missing file is not
// mistaken for an empty one.
QByteArray obsah(const QString &cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<nelze číst>");
}

// QVERIFY needs a function without a return value, and when it fails it leaves only this helper.
// The file is closed when soubor goes out of scope.
void zapis(const QString &cesta, const QByteArray &bajty)
{
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(bajty);
}
} // namespace

class TestTransferFile : public QObject
{
    Q_OBJECT
private slots:
    void dataValuesTakeExactlyTheirWidth_data();
    void dataValuesTakeExactlyTheirWidth();
    void valuesAsReadKeepTheOlderRule_data();
    void valuesAsReadKeepTheOlderRule();
    void lineOfFields();
    void lineBytes_data();
    void lineBytes();
    void writerEndsEveryLineWithCrLf();
    void writerRefusesWhatItCannotUse_data();
    void writerRefusesWhatItCannotUse();
    void uncommittedFileLeavesTheOldOne();
    void readerTakesBothLineEnds_data();
    void readerTakesBothLineEnds();
    void readerOfAMissingFile();
    void numbersAndDatesIgnoreTheLocale_data();
    void numbersAndDatesIgnoreTheLocale();
};

// The result has exactly the given width: blanks at both ends are dropped first, then the value is
// cut or padded.
void TestTransferFile::dataValuesTakeExactlyTheirWidth_data()
{
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<int>("sirka");
    QTest::addColumn<FieldAlignment>("zarovnani");
    QTest::addColumn<QString>("vysledek");
    QTest::newRow("one digit padded") << u"7"_s << 2 << FieldAlignment::Left << u"7 "_s;
    QTest::newRow("longer value cut to its first characters") << u"45678"_s << 4 << FieldAlignment::Left
                                                              << u"4567"_s;
    QTest::newRow("blanks around are dropped") << u"  ab  "_s << 4 << FieldAlignment::Left << u"ab  "_s;
    // 66 characters come in, 6 remain after trimming, and 4 blanks fill them up to 10. Cutting
    // before trimming would give the same here, but not for a value with leading blanks.
    QTest::newRow("padded by the database, longer than the width")
        << (u"Příjem"_s + QString(60, u' ')) << 10 << FieldAlignment::Left << u"Příjem    "_s;
    QTest::newRow("as long as the width with a trailing blank") << u"abc "_s << 4 << FieldAlignment::Left
                                                                << u"abc "_s;
    QTest::newRow("empty value") << QString() << 3 << FieldAlignment::Left << u"   "_s;
    QTest::newRow("aligned right") << u" 42"_s << 5 << FieldAlignment::Right << u"   42"_s;
    // Right alignment changes only the side of the padding; a value too long still keeps its first
    // characters.
    QTest::newRow("aligned right, cut") << u"123456"_s << 4 << FieldAlignment::Right << u"1234"_s;
}

void TestTransferFile::dataValuesTakeExactlyTheirWidth()
{
    QFETCH(QString, hodnota);
    QFETCH(int, sirka);
    QFETCH(FieldAlignment, zarovnani);
    QFETCH(QString, vysledek);
    QCOMPARE(fitToWidth(hodnota, sirka, zarovnani), vysledek);
}

// Under this rule the result can be shorter than the width: only a value that comes in shorter is
// padded.
void TestTransferFile::valuesAsReadKeepTheOlderRule_data()
{
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<int>("sirka");
    QTest::addColumn<QString>("vysledek");
    QTest::newRow("shorter: trimmed and padded") << u" 7"_s << 3 << u"7  "_s;
    // Three characters fill the width of 3, so no padding is due, and trimming then leaves two.
    QTest::newRow("as long as the width: trimmed, not padded back") << u"ab "_s << 3 << u"ab"_s;
    QTest::newRow("longer: cut") << u"abcdef"_s << 4 << u"abcd"_s;
    // The value comes in with 55 characters for a width of 50 and leaves with 5, not padded again.
    QTest::newRow("padded by the database: shorter than the width")
        << (u"Název"_s + QString(50, u' ')) << 50 << u"Název"_s;
}

void TestTransferFile::valuesAsReadKeepTheOlderRule()
{
    QFETCH(QString, hodnota);
    QFETCH(int, sirka);
    QFETCH(QString, vysledek);
    QCOMPARE(fitToWidthAsRead(hodnota, sirka), vysledek);
}

void TestTransferFile::lineOfFields()
{
    // Every field at its width and followed by the separator, the last one too.
    QCOMPARE(fixedWidthLine({{u"7"_s, 2}, {u" Dub "_s, 5}, {u"12,5"_s, 6, FieldAlignment::Right}, {u"45678"_s, 4}},
                            u";"_s),
             u"7 ;Dub  ;  12,5;4567;"_s);
    // With no fields there is no separator either.
    QCOMPARE(fixedWidthLine({}, u"    "_s), QString());
}

void TestTransferFile::lineBytes_data()
{
    QTest::addColumn<QString>("radka");
    QTest::addColumn<QByteArray>("bajty");
    QTest::newRow("Czech letters in Windows-1250") << u"čůěŘŽ"_s << QByteArray("\xE8\xF9\xEC\xD8\x8E");
    QTest::newRow("en dash and euro sign") << u"a–€"_s << QByteArray("a\x96\x80");
    QTest::newRow("a sign outside the code page") << u"x✓y"_s << QByteArray("x?y");
    // The character is a surrogate pair in the string, but it must give one question mark, not
    // two.
    QTest::newRow("a character of two UTF-16 units") << u"a😀b"_s << QByteArray("a?b");
    QTest::newRow("Latin letters of other languages") << u"ñø"_s << QByteArray("??");
    // Each CR and each LF becomes a blank of its own, so CR LF gives two and the line keeps its
    // length, which fixed columns depend on.
    QTest::newRow("line breaks inside become blanks") << u"a\r\nb\nc\rd"_s << QByteArray("a  b c d");
}

void TestTransferFile::lineBytes()
{
    QFETCH(QString, radka);
    QFETCH(QByteArray, bajty);
    QCOMPARE(transferLineBytes(radka), bajty);
}

void TestTransferFile::writerEndsEveryLineWithCrLf()
{
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(u"prevod.txt"_s);
    {
        TransferFileWriter soubor(cesta);
        soubor.writeLine(u"Účet 311"_s);
        soubor.writeLine(QString());
        soubor.writeLine(u"konec"_s);
        // Nothing is visible before the commit.
        QVERIFY(!QFile::exists(cesta));
        soubor.commit();
    }
    // No byte-order mark, CR LF after the last line too.
    QCOMPARE(obsah(cesta), QByteArray("\xDA\xE8\x65t 311\r\n\r\nkonec\r\n"));
}

// A blank name and an existing folder are refused as names; a file in a missing folder is a valid
// name that cannot be opened, hence the other code.
void TestTransferFile::writerRefusesWhatItCannotUse_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("kod");
    QTest::newRow("no name") << u"  "_s << ChybaPrirazeniSouboru;
    QTest::newRow("a folder") << u"."_s << ChybaPrirazeniSouboru;
    QTest::newRow("a folder that does not exist") << u"chybi/soubor.txt"_s << ChybaOtevreniSouboru;
}

void TestTransferFile::writerRefusesWhatItCannotUse()
{
    QFETCH(QString, nazev);
    QFETCH(QString, kod);
    QTemporaryDir slozka;
    // The blank name is passed on unchanged, since joining it to the folder would make it a path
    // that is no longer blank.
    const QString cesta = nazev.trimmed().isEmpty() ? nazev : slozka.filePath(nazev);
    try {
        TransferFileWriter soubor(cesta);
        // Reached only if the constructor did not throw.
        QFAIL("the writer took a name it cannot use");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), kod);
    }
}

// Leaving the scope without a commit must drop the new line and keep the old content whole.
void TestTransferFile::uncommittedFileLeavesTheOldOne()
{
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(u"prevod.txt"_s);
    zapis(cesta, "stary\r\n");
    {
        TransferFileWriter soubor(cesta);
        soubor.writeLine(u"novy"_s);
    }
    QCOMPARE(obsah(cesta), QByteArray("stary\r\n"));
}

void TestTransferFile::readerTakesBothLineEnds_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QStringList>("radky");
    // An empty line stays as an empty entry, while the line end after the last line adds none.
    QTest::newRow("CR LF") << QByteArray("Dub\xE8\r\n\r\nBuk\r\n") << QStringList{u"Dubč"_s, QString(), u"Buk"_s};
    QTest::newRow("LF only") << QByteArray("Dub\nBuk\n") << QStringList{u"Dub"_s, u"Buk"_s};
    QTest::newRow("last line without an end") << QByteArray("Dub\r\nBuk") << QStringList{u"Dub"_s, u"Buk"_s};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestTransferFile::readerTakesBothLineEnds()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QStringList, radky);
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(u"ciselnik.txt"_s);
    zapis(cesta, bajty);
    QCOMPARE(readTransferFile(cesta), radky);
}

void TestTransferFile::readerOfAMissingFile()
{
    QTemporaryDir slozka;
    // The reader must throw and not return an empty list, which is its answer for an empty file.
    try {
        readTransferFile(slozka.filePath(u"neni.txt"_s));
        QFAIL("a missing file was read");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), ChybaOtevreniSouboru);
    }
}

void TestTransferFile::numbersAndDatesIgnoreTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::CzechRepublic);
}

void TestTransferFile::numbersAndDatesIgnoreTheLocale()
{
    QFETCH(QLocale, locale);
    // A QLocale made without arguments takes the current default, so it can be put back below.
    const QLocale puvodni;
    QLocale::setDefault(locale);
    // The raw value counts ten-thousandths: -12345678 is -1234.5678, rounded to two places
    // -1234.57, written with a comma and no thousands separator.
    const QString cislo = transferNumber(Money::fromRaw(-12345678), 2);
    const QString datum = transferDate(QDate(2026, 3, 5));
    // Restored before the comparisons, because a failed one leaves the method and the changed
    // locale would stay for later tests.
    QLocale::setDefault(puvodni);
    QCOMPARE(cislo, u"-1234,57"_s);
    QCOMPARE(datum, u"5.3.2026"_s);
}

// Runs with a QCoreApplication only, as nothing here opens a window.
QTEST_GUILESS_MAIN(TestTransferFile)
#include "tst_transferfile.moc"
