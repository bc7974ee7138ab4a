/*
 * Checks the exact text that goes into SQL: quoted strings, dates in the server's order, numbers
 * with two decimals, and list conditions with their bound values. No database is used; the
 * functions are called and their results compared. The date pattern is a setting shared by the
 * whole process, which some tests change and others expect at its default, so it is put back after
 * each run.
 */
#include "core/PodminkaZVyctu.h"
#include "core/SqlLiteraly.h"
#include "core/VelorError.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSqlLiteraly : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void sqlRetezec_data();
    void sqlRetezec();
    void datumTextProSql_data();
    void datumTextProSql();
    void serverPatternSetting();
    void timeOfDayDropped();
    void cisloProSql_data();
    void cisloProSql();
    void podminkaZVyctu_data();
    void podminkaZVyctu();
    void podminkaZVyctuRefuses_data();
    void podminkaZVyctuRefuses();
};

// Qt Test calls this after each data row as well as after each plain test, so a pattern set by one
// row cannot reach the next, nor serverPatternSetting, which starts by expecting the default.
void TestSqlLiteraly::cleanup() { NastavFormatDatumuSQL(VychoziFormatDatumuSQL); }

void TestSqlLiteraly::sqlRetezec_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain") << "ABC" << "'ABC'";
    QTest::newRow("empty") << "" << "''";
    // Each apostrophe inside becomes two and one more is added at either end, so a text ending in
    // an apostrophe closes with three.
    QTest::newRow("apostrophe doubled") << "O'Neil'" << "'O''Neil'''";
    QTest::newRow("attempt to close the literal") << "x'; drop table cenik; --" << "'x''; drop table cenik; --'";
}

void TestSqlLiteraly::sqlRetezec()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(SQLRetezec(text), literal);
}

void TestSqlLiteraly::datumTextProSql_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("literal");
    QTest::newRow("default order") << "d/m/yyyy" << "1.2.2022" << "'1.2.2022'";
    // Dates are typed day first whatever the pattern is; the pattern only orders the output.
    // 1.2.2022 is 1 February, so month first gives 2.1.2022.
    QTest::newRow("month first") << "m/d/yyyy" << "1.2.2022" << "'2.1.2022'";
    QTest::newRow("month first, 31 January") << "m/d/yyyy" << "31.1.2022" << "'1.31.2022'";
    // The slashes of the pattern come out as dots, and leading zeros are dropped: 01.02.2022
    // becomes 2022.2.1.
    QTest::newRow("year first") << "yyyy/m/d" << "01.02.2022" << "'2022.2.1'";
    QTest::newRow("year, day, month") << "yyyy/d/m" << "3.4.2022" << "'2022.3.4'";
    QTest::newRow("year in the middle") << "m/yyyy/d" << "3.4.2022" << "'4.2022.3'";
    QTest::newRow("day, year, month") << "d/yyyy/m" << "3.4.2022" << "'3.2022.4'";
}

void TestSqlLiteraly::datumTextProSql()
{
    QFETCH(QString, pattern);
    QFETCH(QString, typed);
    QFETCH(QString, literal);
    // The pattern is first passed as an argument while the default is still set, then made the
    // setting and left out of the call. Both ways must give the same literal.
    QCOMPARE(DatumTextProSQL(typed, pattern), literal);
    NastavFormatDatumuSQL(pattern);
    QCOMPARE(DatumTextProSQL(typed), literal);
}

void TestSqlLiteraly::serverPatternSetting()
{
    QCOMPARE(FormatDatumuSQL(), u"d/m/yyyy"_s);
    QCOMPARE(SQLDatum(QDate(2026, 12, 13)), u"'13.12.2026'"_s);
    QVERIFY_THROWS_EXCEPTION(VelorError, NastavFormatDatumuSQL(u"dd/mm/yy"_s));
    // A refused pattern must leave the previous one in force.
    QCOMPARE(FormatDatumuSQL(), u"d/m/yyyy"_s);
    // The typed date has the right form, but February has no 31st day, so it is refused and not
    // moved into March.
    QVERIFY_THROWS_EXCEPTION(VelorError, DatumTextProSQL(u"31.2.2022"_s));
}

void TestSqlLiteraly::timeOfDayDropped()
{
    const QDate day(2026, 3, 31);
    // The last second of a day and its midnight must give the same literal, since only the date
    // part is written.
    QCOMPARE(DatumProSQL(QDateTime(day, QTime(23, 59, 59))), DatumProSQL(QDateTime(day, QTime(0, 0))));
    QCOMPARE(DatumProSQL(QDateTime(day, QTime(23, 59)), u"m/d/yyyy"_s), u"'3.31.2026'"_s);
}

void TestSqlLiteraly::cisloProSql_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one decimal") << 12.5 << "12.50";
    QTest::newRow("below one") << 0.5 << "0.50";
    // The text goes into SQL, where a group separator would break the number, so thousands are
    // written without one.
    QTest::newRow("no group separator") << 1234.5 << "1234.50";
    QTest::newRow("large") << 1234567.891 << "1234567.89";
    // Two decimals are reached by rounding, not by cutting: -0.256 gives -0.26.
    QTest::newRow("negative") << -0.256 << "-0.26";
    QTest::newRow("zero") << 0.0 << "0.00";
}

void TestSqlLiteraly::cisloProSql()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(CisloProSQL(value), text);
}

void TestSqlLiteraly::podminkaZVyctu_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QVariantList>("values");
    const QString oneValue = u" and (kod = ?)"_s;
    // A range has its own brackets inside the outer ones, so "or" between the items cannot split
    // its two comparisons, and the outer pair keeps the whole list together after " and ".
    const QString valueAndRange = u" and (kod = ? or (kod >= ? and kod <= ?))"_s;
    const QString oneRange = u" and ((kod >= ? and kod <= ?))"_s;
    QTest::newRow("numbers") << "N" << "3,5-9" << valueAndRange << QVariantList{3, 5, 9};
    // The same list gives the same condition for both types; only the bound values differ, numbers
    // for N and strings for C.
    QTest::newRow("texts") << "C" << "3,5-9" << valueAndRange << QVariantList{u"3"_s, u"5"_s, u"9"_s};
    // Blanks inside a value are removed too, not just those around it: " A 1 " is bound as A1.
    QTest::newRow("blanks ignored") << "C" << " A 1 , B-C " << valueAndRange << QVariantList{u"A1"_s, u"B"_s, u"C"_s};
    // Each further dash replaces the upper bound, so 5-7-9 is the range 5 to 9 and the 7 is lost.
    QTest::newRow("later high value wins") << "N" << "5-7-9" << oneRange << QVariantList{5, 9};
    // The missing lower bound is 0 for numbers, so -9 means 0 to 9 and not the negative value.
    QTest::newRow("no low value: number") << "N" << "-9" << oneRange << QVariantList{0, 9};
    QTest::newRow("no low value: text") << "C" << "-9" << oneRange << QVariantList{u""_s, u"9"_s};
    QTest::newRow("no high value") << "N" << "3-" << oneValue << QVariantList{3};
    QTest::newRow("equal ends") << "N" << "4-4" << oneValue << QVariantList{4};
    QTest::newRow("leading comma") << "N" << ",3" << oneValue << QVariantList{3};
    // Without a usable item the condition is empty, with no " and " either, and the query is left
    // unrestricted.
    QTest::newRow("comma only") << "N" << "," << "" << QVariantList{};
    QTest::newRow("blanks only") << "N" << "   " << "" << QVariantList{};
    // A value with a decimal part gets a cast around its mark and a whole one does not: here 1.5
    // is cast and 2 is bound plainly.
    QTest::newRow("decimal point") << "N" << "1.5-2" << u" and ((kod >= cast(? as numeric) and kod <= ?))"_s
                                   << QVariantList{1.5, 2};
    // The sign and the unit are stripped before the conversion, so "+7 ks" is bound as 7.
    QTest::newRow("cleaned number") << "N" << "+7 ks" << oneValue << QVariantList{7};
    QTest::newRow("quote is a value") << "C" << "O'Neil" << oneValue << QVariantList{u"O'Neil"_s};
}

void TestSqlLiteraly::podminkaZVyctu()
{
    QFETCH(QString, type);
    QFETCH(QString, list);
    QFETCH(QString, condition);
    QFETCH(QVariantList, values);
    const SqlPodminka podminka = PodminkaZVyctu(u"kod"_s, type, list);
    QCOMPARE(podminka.text, condition);
    // The sizes are compared first, as a failed comparison leaves the function and the loop below
    // then stays within both lists.
    QCOMPARE(podminka.hodnoty.size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        QCOMPARE(podminka.hodnoty.at(i).toString(), values.at(i).toString());
        // As text, the number 3 and the string "3" are equal, so the type is compared separately.
        // It only tells strings from the rest; which numeric type is used does not matter.
        QCOMPARE(podminka.hodnoty.at(i).typeId() == QMetaType::QString, values.at(i).typeId() == QMetaType::QString);
    }
}

void TestSqlLiteraly::podminkaZVyctuRefuses_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("list");
    // The field name becomes part of the statement and cannot be bound as a value, so a name with
    // anything like brackets or an operator has to be refused.
    QTest::newRow("field with SQL") << "kod) or (1=1" << "3";
    QTest::newRow("empty field") << "" << "3";
    QTest::newRow("two decimal points") << "kod" << "1.2.3";
}

void TestSqlLiteraly::podminkaZVyctuRefuses()
{
    QFETCH(QString, field);
    QFETCH(QString, list);
    QVERIFY_THROWS_EXCEPTION(VelorError, PodminkaZVyctu(field, u"N"_s, list));
}

QTEST_GUILESS_MAIN(TestSqlLiteraly)
#include "tst_sqlliteraly.moc"
