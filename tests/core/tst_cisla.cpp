/*
 * Checks the conversions between numbers and the texts a Czech user types or reads, in both
 * directions. Typed text may carry blanks, a plus sign or a unit, and cleaning strips these before
 * the strict readers meet a decimal comma. TextNaCele and TextNaDesetinne raise VelorError on text
 * that is still no number, whereas CzechNumberText::readDecimal answers with an empty optional.
 * The writing side pins rounding of ties to the even digit, grouping by a blank and a zero without
 * a sign. Qt Test runs a test slot once for each row that its _data slot adds.
 */
#include "core/Cisla.h"
#include "core/VelorError.h"

#include <QTest>

// Qt Test finds its tests through the meta-object, so a new one has to be declared under private
// slots. A table slot must bear the name of its test plus _data; under a misspelt name it is never
// called.
class TestCisla : public QObject
{
    Q_OBJECT
private slots:
    void ocistiCislo_data();
    void ocistiCislo();
    void textNaCele_data();
    void textNaCele();
    void textNaDesetinne_data();
    void textNaDesetinne();
    void conversionErrors_data();
    void conversionErrors();
    void cisloText_data();
    void cisloText();
    void kratkeCisloSTeckou_data();
    void kratkeCisloSTeckou();
    void cisloTextZJednotek_data();
    void cisloTextZJednotek();
    void writeDecimal_data();
    void writeDecimal();
    void readDecimal_data();
    void readDecimal();
};

// Blanks and letters are removed and the comma stays as typed. A sign is judged by its place: a
// plus is dropped at either end, while a sign between digits or a second minus turns the whole
// text into "0".
void TestCisla::ocistiCislo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("blanks, groups and currency") << " 12 345,50 Kč" << "12345,50";
    // A no-break space is a different character from the blank, so a search for ' ' alone would
    // miss it.
    QTest::newRow("no-break space between groups") << "12\u00a0345,5" << "12345,5";
    QTest::newRow("leading plus") << "+5" << "5";
    QTest::newRow("trailing plus") << "1+" << "1";
    QTest::newRow("plus inside") << "1+2" << "0";
    QTest::newRow("minus inside") << "1-2" << "0";
    QTest::newRow("leading minus") << "-5" << "-5";
    // The cleaner leaves this minus in place, so the fault comes to light later: TextNaCele raises
    // on "5-", as conversionErrors checks.
    QTest::newRow("trailing minus stays") << "5-" << "5-";
    QTest::newRow("two minus signs") << "--1" << "0";
    QTest::newRow("two minus signs apart") << "-1-" << "0";
    // When nothing is left after cleaning, the result is "0" and not an empty text.
    QTest::newRow("letters only") << "abc" << "0";
    QTest::newRow("currency only") << "Kč" << "0";
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("blanks only") << "   " << "0";
    QTest::newRow("plus alone") << "+" << "0";
    // The point is not turned into a comma, which is why TextNaDesetinne refuses "1.5".
    QTest::newRow("point kept") << "1.5" << "1.5";
}

void TestCisla::ocistiCislo()
{
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    QCOMPARE(OcistiCislo(text), cleaned);
    // SQLCislo has to give the same text as OcistiCislo for these rows, decimal comma included, so
    // a change to just one of them fails here.
    QCOMPARE(SQLCislo(text), cleaned);
}

void TestCisla::textNaCele_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("with blanks and unit") << " 1 200 ks" << 1200;
    QTest::newRow("negative") << "-17" << -17;
    QTest::newRow("empty is zero") << "" << 0;
    // The text cleans to "0", so a misplaced minus gives zero and no error.
    QTest::newRow("misplaced minus is zero") << "1-2" << 0;
    // The upper limit of a 32-bit int. One more, 2147483648, is expected to raise in
    // conversionErrors.
    QTest::newRow("largest") << "2147483647" << 2147483647;
}

void TestCisla::textNaCele()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(TextNaCele(text), value);
}

void TestCisla::textNaDesetinne_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << "12 345,50 Kč" << 12345.5;
    QTest::newRow("negative") << "-0,25" << -0.25;
    QTest::newRow("whole") << "7" << 7.0;
    QTest::newRow("comma first") << ",5" << 0.5;
    QTest::newRow("empty is zero") << "" << 0.0;
}

void TestCisla::textNaDesetinne()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows a tiny relative difference between doubles, but none when the expected value
    // is 0.0.
    QCOMPARE(TextNaDesetinne(text), value);
}

void TestCisla::conversionErrors_data()
{
    QTest::addColumn<QString>("text");
    // Picks the reader: true sends the text to TextNaCele, false to TextNaDesetinne.
    QTest::addColumn<bool>("whole");
    QTest::newRow("whole: decimal comma") << "1,5" << true;
    QTest::newRow("whole: decimal point") << "1.5" << true;
    QTest::newRow("whole: trailing minus") << "5-" << true;
    QTest::newRow("whole: too large") << "2147483648" << true;
    QTest::newRow("decimal: point") << "1.5" << false;
    QTest::newRow("decimal: two commas") << "1,2,3" << false;
    QTest::newRow("decimal: comma alone") << "," << false;
    // A lone minus raises, unlike a lone plus, which cleans to "0".
    QTest::newRow("decimal: minus alone") << "-" << false;
}

void TestCisla::conversionErrors()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    try {
        if (whole)
            TextNaCele(text);
        else
            TextNaDesetinne(text);
        // Reached only if the reader did not raise. QFAIL records the failure and leaves the
        // function, so the checks in the handler are not run.
        QFAIL("no conversion error");
    } catch (const VelorError &chyba) {
        // The message must quote the text that was refused, so that the user can tell which entry
        // is meant.
        QVERIFY2(chyba.zprava().contains(text), qPrintable(chyba.zprava()));
        QVERIFY(chyba.zprava().contains(QStringLiteral("není platné")));
    }
}

void TestCisla::cisloText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("groups with a plain blank") << 1234567.891 << 2 << "1 234 567,89";
    QTest::newRow("negative") << -12345.5 << 2 << "-12 345,50";
    QTest::newRow("below one") << 0.5 << 3 << "0,500";
    // Rounding comes before grouping: 999.5 lies halfway, goes to the even 1000 and so gains a
    // fourth digit and a blank.
    QTest::newRow("no decimals") << 999.5 << 0 << "1 000";
    // 0.125 is exact in binary, so this is a true tie; 0,12 wins over 0,13 because 2 is even.
    QTest::newRow("half to even") << 0.125 << 2 << "0,12";
    // The sign is dropped once the rounded value is zero, or the text would be "-0,00".
    QTest::newRow("negative zero") << -0.001 << 2 << "0,00";
}

void TestCisla::cisloText()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(CisloText(value, decimals), text);
}

void TestCisla::kratkeCisloSTeckou_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 25.0 << "25";
    QTest::newRow("point, not comma") << 2.5 << "2.5";
    // In doubles the sum is 0.30000000000000004. Writing enough digits to read the double back
    // exactly would show that tail.
    QTest::newRow("binary fraction noise hidden") << 0.1 + 0.2 << "0.3";
    QTest::newRow("negative") << -12.125 << "-12.125";
    QTest::newRow("negative zero") << -0.0 << "0";
    // Seven digits must not switch the text to an exponent such as 1.23457e+06.
    QTest::newRow("no grouping") << 1234567.0 << "1234567";
}

void TestCisla::kratkeCisloSTeckou()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(KratkeCisloSTeckou(value), text);
}

// The units count the last decimal place: -1234550 with 2 decimals means -12345.50.
void TestCisla::cisloTextZJednotek_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QString>("text");
    QTest::newRow("grouped") << qint64(-1234550) << 2 << true << "-12 345,50";
    QTest::newRow("not grouped") << qint64(-1234567) << 0 << false << "-1234567";
    // The whole part of -1/10000 is 0 and has no sign of its own, so the minus must come from the
    // units, and the decimals need zeros in front up to four digits.
    QTest::newRow("only decimals") << qint64(-1) << 4 << true << "-0,0001";
    // A blank belongs before a group only if digits precede it; three digits alone get none.
    QTest::newRow("exactly three digits") << qint64(999) << 0 << true << "999";
}

void TestCisla::cisloTextZJednotek()
{
    QFETCH(qint64, units);
    QFETCH(int, decimals);
    QFETCH(bool, grouped);
    QFETCH(QString, text);
    QCOMPARE(CisloTextZJednotek(units, decimals, grouped), text);
}

void TestCisla::writeDecimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // With no decimals left, the comma goes too.
    QTest::newRow("whole rate") << 21.0 << 2 << "21";
    QTest::newRow("trailing zeros dropped") << 0.5 << 3 << "0,5";
    QTest::newRow("no grouping") << -1234.125 << 3 << "-1234,125";
    QTest::newRow("rounded half to even") << 2.0625 << 3 << "2,062";
    QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << 6 << "0,3";
    QTest::newRow("negative zero") << -0.0001 << 2 << "0";
}

void TestCisla::writeDecimal()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(CzechNumberText::writeDecimal(value, decimals), text);
}

void TestCisla::readDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "1,5" << 3 << true << 1.5;
    // Both separators are read here, while TextNaDesetinne takes the comma only.
    QTest::newRow("point") << "1.5" << 3 << true << 1.5;
    QTest::newRow("grouped") << "-12 345,25" << 2 << true << -12345.25;
    QTest::newRow("rounded to the decimals") << "0,12345" << 3 << true << 0.123;
    // Empty text means no value here, not zero as with TextNaCele and TextNaDesetinne.
    QTest::newRow("empty") << "" << 3 << false << 0.0;
    // No cleaning of units takes place: " ks" after a number passes in TextNaCele, but " kg" is
    // refused here.
    QTest::newRow("letters") << "1,5 kg" << 3 << false << 0.0;
}

void TestCisla::readDecimal()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<double> read = CzechNumberText::readDecimal(text, decimals);
    QCOMPARE(read.has_value(), valid);
    // An empty optional must not be dereferenced, and the 0.0 in the invalid rows only fills the
    // column.
    if (valid)
        QCOMPARE(*read, value);
}

QTEST_GUILESS_MAIN(TestCisla)
#include "tst_cisla.moc"
