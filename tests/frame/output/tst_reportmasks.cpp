/*
 * Turns numbers, money amounts and variant values into report text through masks and compares the
 * result with the exact expected string. Each _data slot fills a table, and Qt Test runs the slot
 * of the same name once per row, fetching the columns by name. Doubles and Money go through
 * NumberMask::format; mixed values go through NumberMask::formatValue, which also takes a flag for
 * blanking zero. Masks write the decimal mark as a point, while the expected texts have a decimal
 * comma and blanks between groups. Rows share no state, so their order doesn't matter.
 */
#include "core/Money.h"
#include "core/NumberMask.h"

#include <QTest>

// Numbers and dates as the reports print them.
class TestReportMasks : public QObject
{
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void money_data();
    void money();
    void values_data();
    void values();
};

void TestReportMasks::numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");

    // A # place prints only when there is a digit for it, a 0 place prints regardless. Hence 12.5
    // gives "12,500" with no leading blanks, and zero still gives "0,000".
    const QString grouped3 = QStringLiteral("### ### ##0.000");
    QTest::newRow("groups with a plain blank") << 1234567.891 << grouped3 << QStringLiteral("1 234 567,891");
    // Ten whole digits meet nine places: the extra digit must not be lost, and grouping goes on to
    // the left of the mask.
    QTest::newRow("more digits than placeholders") << 9876543210.5 << grouped3 << QStringLiteral("9 876 543 210,500");
    QTest::newRow("small value keeps no leading blank") << 12.5 << grouped3 << QStringLiteral("12,500");
    QTest::newRow("zero shows its required digits") << 0.0 << grouped3 << QStringLiteral("0,000");
    QTest::newRow("negative grouped") << -1234.5 << grouped3 << QStringLiteral("-1 234,500");
    QTest::newRow("comma asks for groups") << 1234567.0 << QStringLiteral("#,##0.00") << QStringLiteral("1 234 567,00");
    QTest::newRow("two decimals") << 3.14159 << QStringLiteral("#0.00") << QStringLiteral("3,14");
    // 0.125 and 0.375 are exact in binary, so both are true ties at two decimals. The even
    // neighbour wins: 0.12 in the first row, 0.38 in the second.
    QTest::newRow("half to even down") << 0.125 << QStringLiteral("#0.00") << QStringLiteral("0,12");
    QTest::newRow("half to even up") << 0.375 << QStringLiteral("#0.00") << QStringLiteral("0,38");
    QTest::newRow("no group without a separator") << 1234567.0 << QStringLiteral("#0.00") << QStringLiteral("1234567,00");
    // A quoted comma is literal text, neither a decimal mark nor a request for groups. The value
    // is rounded to a whole number and its digits fill the places from the right, around the
    // comma: 125 puts 5 after it and 12 before it. With 5 the 0 place before the comma prints its
    // zero, and 12345 stays ungrouped as "1234,5".
    QTest::newRow("quoted comma among digits") << 125.0 << QStringLiteral("#0','0") << QStringLiteral("12,5");
    QTest::newRow("quoted comma, one digit") << 5.0 << QStringLiteral("#0','0") << QStringLiteral("0,5");
    QTest::newRow("quoted comma, big value") << 12345.0 << QStringLiteral("#0','0") << QStringLiteral("1234,5");
    // Optional decimals drop out when they would be trailing zeros; once none is left, the comma
    // goes as well, so 2.0 prints as "2".
    QTest::newRow("optional decimals trimmed") << 2.5 << QStringLiteral("#0.##") << QStringLiteral("2,5");
    QTest::newRow("optional decimals none") << 2.0 << QStringLiteral("#0.##") << QStringLiteral("2");
    QTest::newRow("whole number mask") << 1234.6 << QStringLiteral("### ##0") << QStringLiteral("1 235");
    // The sign has to follow the rounded value: -0.001 becomes 0.00 at two decimals and must not
    // print as "-0,00".
    QTest::newRow("rounded to zero has no minus") << -0.001 << QStringLiteral("#0.00") << QStringLiteral("0,00");
    QTest::newRow("literal suffix") << 10.0 << QStringLiteral("#0.00 Kč") << QStringLiteral("10,00 Kč");
    // Semicolons divide a mask into sections for positive, negative and zero values. A third
    // section that is present but empty prints nothing for zero.
    QTest::newRow("empty zero section") << 0.0 << QStringLiteral("#0.00;-#0.00;") << QString();
    QTest::newRow("zero section text") << 0.0 << QStringLiteral("#0.00;-#0.00;'nula'") << QStringLiteral("nula");
    // The negative section brings its own marking, so the parentheses replace the minus.
    QTest::newRow("negative section") << -5.0 << QStringLiteral("#0.00;(#0.00)") << QStringLiteral("(5,00)");
    QTest::newRow("no mask") << 12.5 << QString() << QStringLiteral("12,5");
}

void TestReportMasks::numbers()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    // Widening a double to long double is exact, so the ties in the table are still ties when they
    // are rounded.
    QCOMPARE(NumberMask::format(static_cast<long double>(value), mask), expected);
}

void TestReportMasks::money_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");
    // Amounts are given as text because 2.135 has no exact binary form and would not be a tie as a
    // double. As exact decimals, 2.125 goes down to 2.12 and 2.135 up to 2.14, each to the even
    // digit.
    QTest::newRow("exact half to even down") << QStringLiteral("2.125") << QStringLiteral("### ##0.00")
                                             << QStringLiteral("2,12");
    QTest::newRow("exact half to even up") << QStringLiteral("2.135") << QStringLiteral("### ##0.00")
                                           << QStringLiteral("2,14");
    // Rounding carries through both decimals into the whole part: 789.9999 becomes 790,00.
    QTest::newRow("large amount grouped") << QStringLiteral("123456789.9999") << QStringLiteral("### ### ##0.00")
                                          << QStringLiteral("123 456 790,00");
    QTest::newRow("negative") << QStringLiteral("-1500.5") << QStringLiteral("### ##0.00")
                              << QStringLiteral("-1 500,50");
    QTest::newRow("four decimals kept") << QStringLiteral("0.1234") << QStringLiteral("0.0000")
                                        << QStringLiteral("0,1234");
}

void TestReportMasks::money()
{
    QFETCH(QString, amount);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    // The parsed result is dereferenced directly, so each amount in the table must be a valid
    // decimal text.
    QCOMPARE(NumberMask::format(*Money::fromDecimalText(amount), mask), expected);
}

void TestReportMasks::values_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("emptyWhenZero");
    QTest::addColumn<QString>("expected");
    // With no mask, a date prints its day and month without leading zeros.
    QTest::newRow("date d.M.yyyy") << QVariant(QDate(2026, 3, 5)) << QString() << false << QStringLiteral("5.3.2026");
    QTest::newRow("date and time prints the date") << QVariant(QDateTime(QDate(2026, 12, 24), QTime(13, 5)))
                                                   << QString() << false << QStringLiteral("24.12.2026");
    QTest::newRow("null date empty") << QVariant(QDate()) << QString() << true << QString();
    QTest::newRow("zero empty when asked") << QVariant(0.0) << QStringLiteral("#0.00") << true << QString();
    QTest::newRow("zero printed otherwise") << QVariant(0) << QStringLiteral("#0.00") << false
                                            << QStringLiteral("0,00");
    QTest::newRow("zero money empty when asked") << QVariant::fromValue(Money()) << QStringLiteral("#0.00") << true
                                                 << QString();
    // The raw number counts ten-thousandths: 12345678 is 1234.5678, which rounds to 1 234,57. The
    // zero flag has no effect on an amount that isn't zero.
    QTest::newRow("money through the mask") << QVariant::fromValue(Money::fromRaw(12345678))
                                            << QStringLiteral("### ##0.00") << true << QStringLiteral("1 234,57");
    QTest::newRow("integer") << QVariant(1234) << QStringLiteral("### ##0") << false << QStringLiteral("1 234");
    // Text bypasses both the number mask and the zero flag.
    QTest::newRow("text as it stands") << QVariant(QStringLiteral("Příliš žluťoučký kůň")) << QStringLiteral("#0.00")
                                       << true << QStringLiteral("Příliš žluťoučký kůň");
    // An invalid variant gives empty text even though the zero flag is off.
    QTest::newRow("null is empty") << QVariant() << QString() << false << QString();
}

void TestReportMasks::values()
{
    QFETCH(QVariant, value);
    QFETCH(QString, mask);
    QFETCH(bool, emptyWhenZero);
    QFETCH(QString, expected);
    QCOMPARE(NumberMask::formatValue(value, mask, emptyWhenZero), expected);
}

QTEST_GUILESS_MAIN(TestReportMasks)
#include "tst_reportmasks.moc"
