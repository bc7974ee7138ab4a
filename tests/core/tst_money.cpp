/*
 * Checks Money, an amount kept as a 64-bit count of ten-thousandths, together with RoundTo for
 * plain doubles. Decimal text is rounded from its exact digits, while a double is rounded from the
 * binary value it really holds, so 2.675 gives 2.68 as text and 2.67 as a double. Ties go to the
 * even digit in both. The later tests pin the edges: a product is rounded once, and a result
 * outside the 64-bit range raises VelorError instead of wrapping round.
 */
#include "core/Money.h"
#include "core/Rounding.h"
#include "core/VelorError.h"

#include <QTest>
#include <functional>
#include <limits>

// An operation on money whose result falls outside the range.
using MoneyOperation = std::function<Money()>;
// Lets QVariant, and so a column of a test table, hold the function object.
Q_DECLARE_METATYPE(MoneyOperation)

class TestMoney : public QObject
{
    Q_OBJECT
private slots:
    void moneyRoundsExactDecimals_data();
    void moneyRoundsExactDecimals();
    void roundedToHalves_data();
    void roundedToHalves();
    void doubleRoundsItsBinaryValue_data();
    void doubleRoundsItsBinaryValue();
    void decimalTextParses_data();
    void decimalTextParses();
    void sqlValuesReadBackExact_data();
    void sqlValuesReadBackExact();
    void arithmetic();
    void productRoundsOnce_data();
    void productRoundsOnce();
    void resultOutOfRangeThrows_data();
    void resultOutOfRangeThrows();
    void extremesInRangeStayExact();
};

void TestMoney::moneyRoundsExactDecimals_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    // The digit before the 5 decides a tie: 7 is odd, so 2.675 goes up to 2.68, while 0.125 in the
    // next row stays at the even 2.
    QTest::newRow("2.675 half up to even") << "2.675" << 2 << "2.6800";
    QTest::newRow("0.125 half down to even") << "0.125" << 2 << "0.1200";
    QTest::newRow("-12.345 negative half to even") << "-12.345" << 2 << "-12.3400";
    QTest::newRow("1.005 half down to even") << "1.005" << 2 << "1.0000";
    QTest::newRow("-2.675 negative half up") << "-2.675" << 2 << "-2.6800";
    // Only an exact half is a tie. Anything beyond it, here 0.0001, rounds up even after an even
    // digit.
    QTest::newRow("above half") << "1.0051" << 2 << "1.0100";
    QTest::newRow("whole units") << "2.5" << 0 << "2.0000";
    QTest::newRow("3.5 to even whole") << "3.5" << 0 << "4.0000";
    QTest::newRow("quantity-like 3 decimals") << "1.0005" << 3 << "1.0000";
    // The tie must still be seen with twelve digits before the point: 4 is even, so .345 becomes
    // .34.
    QTest::newRow("large amount") << "123456789012.345" << 2 << "123456789012.3400";
}

void TestMoney::moneyRoundsExactDecimals()
{
    QFETCH(QString, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    const auto money = Money::fromDecimalText(value);
    QVERIFY(money.has_value());
    // The text carries four decimals whatever the rounding was, hence 2.6800 in the table.
    QCOMPARE(money->rounded(decimals).toDecimalText(), expected);
}

// The amount is first rounded to cents, then its first decimal decides: 0 to 2 go down, 3 to 7
// give a half and 8 or 9 go up. This is not the nearest half: 12.29 is closer to 12.50 but goes to
// 12.
void TestMoney::roundedToHalves_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rounded");
    QTest::newRow("first decimal 2 goes down") << "12.29" << "12.0000";
    QTest::newRow("first decimal 3 goes to half") << "12.30" << "12.5000";
    QTest::newRow("first decimal 7 stays half") << "12.79" << "12.5000";
    QTest::newRow("first decimal 8 goes up") << "12.80" << "13.0000";
    QTest::newRow("negative to half") << "-12.34" << "-12.5000";
    // A negative amount follows its size, so -12.85 moves away from zero to -13.
    QTest::newRow("negative up in size") << "-12.85" << "-13.0000";
    // Cents come first: 12.296 becomes 12.30, and its first decimal is then 3, not 2.
    QTest::newRow("second decimal rounds into first") << "12.296" << "12.5000";
    // The tie 12.795 goes to the even cent 12.80, and the 8 takes it up to 13.
    QTest::newRow("half a cent to the even cent") << "12.795" << "13.0000";
    QTest::newRow("whole") << "7" << "7.0000";
}

void TestMoney::roundedToHalves()
{
    QFETCH(QString, value);
    QFETCH(QString, rounded);
    const std::optional<Money> money = Money::fromDecimalText(value);
    QVERIFY(money);
    QCOMPARE(money->roundedToHalves().toDecimalText(), rounded);
}

void TestMoney::doubleRoundsItsBinaryValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    // The double nearest 2.675 lies below it, so it rounds down.
    QTest::newRow("double 2.675") << 2.675 << 2 << 2.67;
    // Eighths such as 0.125 and 0.375 are exact in binary, so these are real ties: 0.12 keeps its
    // even 2 and 0.37 moves on to 0.38.
    QTest::newRow("double 0.125 exact tie") << 0.125 << 2 << 0.12;
    QTest::newRow("double 0.375 exact tie") << 0.375 << 2 << 0.38;
    QTest::newRow("quantity 1.0005 below tie") << 1.0005 << 3 << 1.0;
    QTest::newRow("quantity 2.0625 exact tie") << 2.0625 << 3 << 2.062;
    QTest::newRow("negative tie") << -0.125 << 2 << -0.12;
    // Negative decimals round to the left of the point: 1250 is 12.5 hundreds, a tie that goes to
    // the even 12.
    QTest::newRow("to hundreds") << 1250.0 << -2 << 1200.0;
}

void TestMoney::doubleRoundsItsBinaryValue()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    // The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(static_cast<double>(RoundTo(value, decimals)), expected);
}

void TestMoney::decimalTextParses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("raw");
    // The raw value counts ten-thousandths: 12.5 times 10000 is 125000.
    QTest::newRow("point") << "12.5" << true << qint64(125000);
    QTest::newRow("comma") << "-0,0001" << true << qint64(-1);
    // 0.00005 is half a raw unit and goes to the even 0, while 0.00015 is one and a half and goes
    // to 2.
    QTest::newRow("fifth decimal tie to even") << "0.00005" << true << qint64(0);
    // Digits after the fifth decimal count as well: the final 1 lifts the value above the half.
    QTest::newRow("fifth decimal above tie") << "0.000051" << true << qint64(1);
    QTest::newRow("fifth decimal odd tie") << "0.00015" << true << qint64(2);
    QTest::newRow("whole") << "7" << true << qint64(70000);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("letters") << "12a" << false << qint64(0);
    QTest::newRow("two separators") << "1.2.3" << false << qint64(0);
}

void TestMoney::decimalTextParses()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, raw);
    const auto money = Money::fromDecimalText(text);
    QCOMPARE(money.has_value(), valid);
    // Without a value there is nothing to dereference; raw in the invalid rows is only a filler.
    if (valid)
        QCOMPARE(money->raw(), raw);
}

void TestMoney::sqlValuesReadBackExact_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<qint64>("raw");
    // A REAL sum of SQLite carries binary noise; it is rounded to 4 decimals.
    QTest::newRow("real with noise") << QVariant(0.1 + 0.2) << qint64(3000);
    QTest::newRow("real sum of cents") << QVariant(1234.5600000000002) << qint64(12345600);
    // Text from the database is read by its digits, not by way of a double, whose noise the rows
    // above show.
    QTest::newRow("numeric text") << QVariant(QStringLiteral("-98765.4321")) << qint64(-987654321);
    QTest::newRow("integer") << QVariant(qint64(42)) << qint64(420000);
    // A null, such as SQL gives for a sum over no rows, reads as zero and not as an error.
    QTest::newRow("null") << QVariant() << qint64(0);
}

void TestMoney::sqlValuesReadBackExact()
{
    QFETCH(QVariant, value);
    QFETCH(qint64, raw);
    QCOMPARE(Money::fromSql(value).raw(), raw);
}

void TestMoney::arithmetic()
{
    const Money price = *Money::fromDecimalText(QStringLiteral("19.99"));
    QCOMPARE((price * 3.0L).toDecimalText(), QStringLiteral("59.9700"));
    // 19.99 / 3 is 6.66333..., rounded to the four decimals that Money can hold.
    QCOMPARE((price / 3.0L).toDecimalText(), QStringLiteral("6.6633"));
    QCOMPARE((price - Money::fromWhole(20)).toDecimalText(), QStringLiteral("-0.0100"));
    QVERIFY(Money::fromWhole(1) > price - Money::fromWhole(19));
}

// The exact product is rounded straight to cents. Going through four decimals first can turn a
// value just below a half into a tie and move it a cent up.
void TestMoney::productRoundsOnce_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("expected");
    // 1.785 is a tie between 1.78 and 1.79, and 8 is the even digit.
    QTest::newRow("1.19 x 1.5 = 1.785 to the even cent") << "1.19" << 1.5 << "1.7800";
    QTest::newRow("1.35 x 1.5 = 2.025 to the even cent") << "1.35" << 1.5 << "2.0200";
    // 3.75825 lies above the half at 3.755, so it goes up and no tie rule applies.
    QTest::newRow("2.5055 x 1.5 = 3.75825 up") << "2.5055" << 1.5 << "3.7600";
    // Rounding to 4 decimals first would make 1.2350 and then 1.24.
    QTest::newRow("0.8233 x 1.5 = 1.23495 down, no rounding before") << "0.8233" << 1.5 << "1.2300";
    QTest::newRow("negative quantity") << "1.19" << -1.5 << "-1.7800";
}

void TestMoney::productRoundsOnce()
{
    QFETCH(QString, price);
    QFETCH(double, quantity);
    QFETCH(QString, expected);
    // Dereferenced without a check, so a price added to the table must be a valid decimal text.
    QCOMPARE(Money::fromDecimalText(price)->timesRounded(quantity, 2).toDecimalText(), expected);
}

void TestMoney::resultOutOfRangeThrows_data()
{
    // The lambdas capture these amounts by value, because they run after this function has
    // returned. Nothing is computed while the table is built, so an error is raised only inside
    // the try block of the test.
    const Money top = Money::fromRaw(std::numeric_limits<qint64>::max());
    const Money bottom = Money::fromRaw(std::numeric_limits<qint64>::min());
    const Money price = *Money::fromDecimalText(QStringLiteral("99999999.99"));
    QTest::addColumn<MoneyOperation>("operation");
    // Wrapped round, this was -922 337 203 685 477,58.
    QTest::newRow("largest line price times largest quantity")
        << MoneyOperation([price] { return price.timesRounded(99999999.999L, 2); });
    QTest::newRow("product rounded to 4 decimals")
        << MoneyOperation([price] { return price * 99999999.999L; });
    // Dividing by a small number overflows too: the quotient is about 999,999,999,900,000, and the
    // limit lies near 922,337,203,685,477.
    QTest::newRow("quotient") << MoneyOperation([price] { return price / 0.0000001L; });
    QTest::newRow("sum") << MoneyOperation([top] { return top + Money::fromRaw(1); });
    QTest::newRow("difference") << MoneyOperation([bottom] { return bottom - Money::fromRaw(1); });
    QTest::newRow("sum in place") << MoneyOperation([top] {
        Money m = top;
        m += Money::fromRaw(1);
        return m;
    });
    // The 64-bit range reaches one further below zero than above it, so the lowest amount has no
    // positive counterpart.
    QTest::newRow("negation of the lowest") << MoneyOperation([bottom] { return -bottom; });
    // 10^15 whole units are 10^19 ten-thousandths, beyond the limit of about 9.22 * 10^18. The
    // input fits into 64 bits, but its product with 10000 does not.
    QTest::newRow("whole units") << MoneyOperation([] { return Money::fromWhole(1000000000000000LL); });
    QTest::newRow("double") << MoneyOperation([] { return Money::fromDouble(1e18); });
    // Comparisons with NaN are false, so a range check that only asks whether the value is too
    // large or too small would let it pass.
    QTest::newRow("not a number")
        << MoneyOperation([] { return Money::fromDouble(std::numeric_limits<double>::quiet_NaN()); });
    // The top ends in 477.5807 and would round up to 478, which no longer fits, so rounding needs
    // a range check as well.
    QTest::newRow("rounded up past the top") << MoneyOperation([top] { return top.rounded(0); });
}

void TestMoney::resultOutOfRangeThrows()
{
    QFETCH(MoneyOperation, operation);
    try {
        // Reached past the call only when nothing was raised; the failure then shows the amount
        // that came out.
        const Money wrapped = operation();
        QFAIL(qPrintable(QStringLiteral("no error, result ") + wrapped.toDecimalText()));
    } catch (const VelorError &chyba) {
        // The code must match too, so a VelorError raised for some other reason does not count.
        QCOMPARE(chyba.kod(), ChybaRozsahuCastky);
    }
}

void TestMoney::extremesInRangeStayExact()
{
    const Money top = Money::fromRaw(std::numeric_limits<qint64>::max());
    // Nineteen digits are more than a double can hold, so the text has to be made from the integer
    // itself.
    QCOMPARE(top.toDecimalText(), QStringLiteral("922337203685477.5807"));
    // Its size does not fit into a signed 64-bit number, so writing it by plain negation would
    // overflow.
    QCOMPARE(Money::fromRaw(std::numeric_limits<qint64>::min()).toDecimalText(),
             QStringLiteral("-922337203685477.5808"));
    // The subtraction comes first; adding 1 to the top before it would raise.
    QCOMPARE((top - Money::fromRaw(1) + Money::fromRaw(1)), top);
    // The largest whole amount that fits: one unit more would need 9223372036854780000
    // ten-thousandths, above the limit.
    QCOMPARE(Money::fromWhole(922337203685477LL).toDecimalText(), QStringLiteral("922337203685477.0000"));
    const Money price = *Money::fromDecimalText(QStringLiteral("99999999.99"));
    // The product stays just below the limit and must come out exact: 900,000,000,000,000 less
    // 9,000,000 times 0.01, which is 90,000.
    QCOMPARE(price.timesRounded(9000000.0L, 2).toDecimalText(), QStringLiteral("899999999910000.0000"));
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
