/*
 * Checks reading and writing of dates in the day.month.year order and arithmetic on periods, which
 * are six-character texts of year and month such as 202601. TextNaDatum raises VelorError on a
 * text that is no date, whereas PrectiDatum returns a null QDate and takes the present day as an
 * argument, so its rows do not depend on the clock. Period functions read the text by its
 * position, which is why length, month range and stray signs have rows of their own.
 */
#include "core/Datumy.h"
#include "core/VelorError.h"

#include <QTest>

class TestDatumy : public QObject
{
    Q_OBJECT
private slots:
    void textNaDatum_data();
    void textNaDatum();
    void notADate_data();
    void notADate();
    void prectiDatum_data();
    void prectiDatum();
    void datumCasText_data();
    void datumCasText();
    void presentMoment();
    void platneObdobi_data();
    void platneObdobi();
    void platneObdobiRaisesOnDecimalYear();
    void vypoctiObdobi_data();
    void vypoctiObdobi();
    void vypoctiObdobiRaises_data();
    void vypoctiObdobiRaises();
};

void TestDatumy::textNaDatum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("short") << "1.2.2026" << QDate(2026, 2, 1);
    QTest::newRow("leading zeros") << "01.02.2026" << QDate(2026, 2, 1);
    QTest::newRow("blanks around") << " 31.12.1899 " << QDate(1899, 12, 31);
    // Two-digit years split between 29 and 30: 29 becomes 2029 and 30 becomes 1930.
    QTest::newRow("two-digit year 29") << "1.2.29" << QDate(2029, 2, 1);
    QTest::newRow("two-digit year 30") << "1.2.30" << QDate(1930, 2, 1);
    QTest::newRow("leap day") << "29.2.2024" << QDate(2024, 2, 29);
    // TextNaDatum is given no reference day, so the expected year has to come from the clock as
    // well.
    QTest::newRow("no year") << "5.6." << QDate(QDate::currentDate().year(), 6, 5);
}

void TestDatumy::textNaDatum()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(TextNaDatum(text), date);
}

// The rows fail for different reasons: no text, a well-formed date that the calendar does not
// have, a wrong separator, a month name, and year 0, which QDate does not know.
void TestDatumy::notADate_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("no leap day") << "29.2.2026";
    QTest::newRow("month 13") << "1.13.2026";
    QTest::newRow("slashes") << "1/2/2026";
    QTest::newRow("letters") << "1.únor.2026";
    QTest::newRow("year 0") << "1.1.0000";
}

void TestDatumy::notADate()
{
    QFETCH(QString, text);
    try {
        TextNaDatum(text);
        QFAIL("no conversion error");
    } catch (const VelorError &chyba) {
        // The whole message is compared, with the text quoted as it was given, so a new wording
        // must be changed here too.
        QCOMPARE(chyba.zprava(), QStringLiteral("„%1“ není platné datum.").arg(text));
    }
}

void TestDatumy::prectiDatum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("blanks after dots") << " 1. 2. 2026 " << QDate(2026, 2, 1);
    QTest::newRow("no year: the year of today") << "3.4" << QDate(2026, 4, 3);
    QTest::newRow("no year after the dot") << "3.4." << QDate(2026, 4, 3);
    // One digit is completed to a year of this century, as 7 gives 2007.
    QTest::newRow("one-digit year") << "1.2.7" << QDate(2007, 2, 1);
    // Three digits are not completed: 026 is the year 26, not 2026.
    QTest::newRow("three-digit year as written") << "1.2.026" << QDate(26, 2, 1);
    // A closing dot is accepted after the month, when no year follows, but not after the year. The
    // null QDate stands for text that was refused.
    QTest::newRow("trailing dot after the year") << "1.2.2026." << QDate();
    QTest::newRow("three-digit day") << "001.2.2026" << QDate();
    // Blanks may stand around the numbers but not split one, or "20 26" would pass as 2026.
    QTest::newRow("blank inside a number") << "1.2.20 26" << QDate();
    QTest::newRow("no such day") << "31.4.2026" << QDate();
}

void TestDatumy::prectiDatum()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // The fixed day supplies the year 2026 for the rows without one.
    QCOMPARE(PrectiDatum(text, QDate(2026, 12, 14)), date);
}

void TestDatumy::datumCasText_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight shows no time") << QDateTime(QDate(2026, 2, 1), QTime(0, 0)) << "1.2.2026";
    // The hour has no leading zero, while minutes and seconds have two digits.
    QTest::newRow("time of day") << QDateTime(QDate(2026, 12, 13), QTime(8, 5, 3)) << "13.12.2026 8:05:03";
    // The time is left out only at exact midnight. One millisecond later it is shown, even though
    // the seconds still print as zeros.
    QTest::newRow("a millisecond past midnight")
        << QDateTime(QDate(2026, 12, 13), QTime(0, 0, 0, 1)) << "13.12.2026 0:00:00";
}

void TestDatumy::datumCasText()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, text);
    QCOMPARE(DatumCasText(value), text);
}

// An invalid QDateTime makes DatumCasText write the present moment.
void TestDatumy::presentMoment()
{
    // The clock is read on both sides of the call, so the test also passes when midnight falls in
    // between; the text may then carry either day.
    const QDateTime before = QDateTime::currentDateTime();
    const QString text = DatumCasText(QDateTime());
    const QDateTime after = QDateTime::currentDateTime();
    // Takes the part before the first blank, or the whole text if no time follows the date.
    const QString date = text.section(u' ', 0, 0);
    QVERIFY2(date == QStringLiteral("%1.%2.%3").arg(before.date().day()).arg(before.date().month()).arg(before.date().year()) ||
                 date == QStringLiteral("%1.%2.%3").arg(after.date().day()).arg(after.date().month()).arg(after.date().year()),
             qPrintable(text));
}

void TestDatumy::platneObdobi_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<bool>("valid");
    QTest::newRow("January") << "202601" << true;
    QTest::newRow("December") << "202612" << true;
    QTest::newRow("month 13") << "202613" << false;
    QTest::newRow("month 00") << "202600" << false;
    // Six characters long, so the length check alone would let it through.
    QTest::newRow("year below 1000") << "0999 1" << false;
    QTest::newRow("five characters") << "20261" << false;
    QTest::newRow("seven characters") << "2026011" << false;
    // Answers false without raising, much as TextNaCele reads "1-2" as zero.
    QTest::newRow("minus inside the year") << "20-601" << false;
}

void TestDatumy::platneObdobi()
{
    QFETCH(QString, period);
    QFETCH(bool, valid);
    QCOMPARE(PlatneObdobi(period), valid);
}

// A point inside the year raises instead of answering false, so a caller of PlatneObdobi must be
// ready for VelorError as well. TextNaCele treats "1.5" the same way.
void TestDatumy::platneObdobiRaisesOnDecimalYear()
{
    QVERIFY_THROWS_EXCEPTION(VelorError, PlatneObdobi(QStringLiteral("20.601")));
}

// The kind decides the form of the result: the neighbouring periods come back as six digits, the
// first and last day as a date text.
void TestDatumy::vypoctiObdobi_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("result");
    QTest::newRow("previous within a year") << "predchazejici" << "202605" << "202604";
    // Subtracting one from the number would give 202600, so January has to step back to December
    // of the year before.
    QTest::newRow("previous of January") << "predchazejici" << "202601" << "202512";
    QTest::newRow("next within a year") << "dalsi" << "202611" << "202612";
    QTest::newRow("next of December") << "dalsi" << "202612" << "202701";
    QTest::newRow("first day") << "prvniho" << "202602" << "1.2.2026";
    QTest::newRow("last day of February") << "posledniho" << "202602" << "28.2.2026";
    QTest::newRow("last day of a leap February") << "posledniho" << "202402" << "29.2.2024";
    // The month after December lies in the next year, which matters if the last day is sought from
    // there.
    QTest::newRow("last day of December") << "posledniho" << "202412" << "31.12.2024";
    // Kinds are compared with regard to case. An unknown one gives an empty text and no error, so
    // a misspelt kind goes unnoticed unless the caller checks for it.
    QTest::newRow("unknown kind computes nothing") << "Dalsi" << "202612" << "";
}

void TestDatumy::vypoctiObdobi()
{
    QFETCH(QString, kind);
    QFETCH(QString, period);
    QFETCH(QString, result);
    QCOMPARE(VypoctiObdobi(kind, period), result);
}

void TestDatumy::vypoctiObdobiRaises_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("period");
    QTest::newRow("five digits") << "dalsi" << "20261";
    QTest::newRow("letters") << "predchazejici" << "2026ab";
    // No date can be made from month 13 or month 00, so these kinds raise and do not return an
    // empty text.
    QTest::newRow("first day of month 13") << "prvniho" << "202613";
    QTest::newRow("last day of month 00") << "posledniho" << "202600";
}

void TestDatumy::vypoctiObdobiRaises()
{
    QFETCH(QString, kind);
    QFETCH(QString, period);
    QVERIFY_THROWS_EXCEPTION(VelorError, VypoctiObdobi(kind, period));
}

QTEST_GUILESS_MAIN(TestDatumy)
#include "tst_datumy.moc"
