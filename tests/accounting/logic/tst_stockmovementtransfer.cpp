/*
 * Checks how the stock movements of one period are summed onto debit and credit accounts and how
 * those sums become a tab-separated transfer file. init() lays the fixture, a case adds its
 * movements with movement(), and sums() turns what SoucetPohybuNaUcty() returns into short texts
 * that a data row can state whole. stockTransferLines() makes two lines of a sum, one for debit
 * and one for credit, and ZapisPrevodPohybu() writes the lines to disk. The cases share one
 * database, so they rely on init() for their starting rows.
 */
#include "accounting/logic/StockMovementTransfer.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"
#include "tests/accounting/logic/StockTransferFixture.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace StockTransferTest
{
using namespace StockTransferFixture;

// Joins a sum as debit account, credit account, centre, performance, movement code, debit amount
// and credit amount. The list keeps the order of the result, so comparing it checks the sorting as
// well as the values.
QStringList sums(const QString &obdobi = u"202112"_s)
{
    QStringList texty;
    for (const SoucetNaUctech &s : SoucetPohybuNaUcty(db(), obdobi))
        texty << QStringList{s.md,
                             s.dal,
                             QString::number(s.stredisko),
                             QString::number(s.vykon),
                             QString::number(s.pohyb),
                             s.kcMd.toDecimalText(),
                             s.kcDal.toDecimalText()}
                     .join(u'|');
    return texty;
}
} // namespace StockTransferTest

using namespace StockTransferTest;

class TestStockMovementTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void summing_data();
    void summing();
    void nothingWithoutCodesOrMap();
    void fileMatchesTheExpectedBytes();
    void lineFields_data();
    void lineFields();

private:
    TestDatabase m_database;
    QTemporaryDir m_slozka;
};

void TestStockMovementTransfer::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"ucetni"_s;
}

// Qt Test calls this before each data row too. The expected sums count just the row's own
// movements, so they hold only if nothing of an earlier row is left.
void TestStockMovementTransfer::init()
{
    stockTransferFixture();
}

void TestStockMovementTransfer::summing_data()
{
    QTest::addColumn<QList<Movement>>("pohyby");
    QTest::addColumn<QStringList>("soucty");
    // Code 1 is summed from the first amount, 100 + 50.50 = 150.50, and code 60 from the second.
    QTest::newRow("same keys in one row, another code apart")
        << QList<Movement>{{"pohyby", 10, 1, "B1", 0, "100", "0", "0"},
                           {"pohyby", 10, 1, "B1", 0, "50.50", "0", "0"},
                           {"pohyby", 10, 60, "B1", 0, "0", "80", "0"}}
        << QStringList{u"504001|111000|10|0|1|150.5000|150.5000"_s, u"311000|604001|10|0|60|80.0000|80.0000"_s};
    // Order 25 gives the issue performance 25 * 1000 = 25000, while the receipt of the same order
    // stays under 3000. The receipt comes first in the result though it was inserted last.
    QTest::newRow("issue of order 25 under it, receipt under the calculation")
        << QList<Movement>{{"pohyby", 10, 60, "A1", 25, "0", "70", "0"}, {"pohyby", 10, 1, "A1", 25, "40", "0", "0"}}
        << QStringList{u"504001|111000|10|3000|1|40.0000|40.0000"_s, u"311000|604001|10|25000|60|70.0000|70.0000"_s};
    // By the rule for order 25 this would be 1000000; the issue falls back to 3000 instead.
    QTest::newRow("order of a thousand keeps the calculation")
        << QList<Movement>{{"pohyby", 10, 60, "A1", 1000, "0", "70", "0"}}
        << QStringList{u"311000|604001|10|3000|60|70.0000|70.0000"_s};
    // One movement gives two sums here: 200 under code 61, and the difference under code 90 with
    // its own pair of accounts and its minus sign kept.
    QTest::newRow("realisation difference under its own code")
        << QList<Movement>{{"pohyby", 10, 61, "B1", 0, "0", "200", "-12.30"}}
        << QStringList{u"311000|604002|10|0|61|200.0000|200.0000"_s, u"604009|504009|10|0|90|-12.3000|-12.3000"_s};
    QTest::newRow("no credit account")
        << QList<Movement>{{"pohyby", 10, 5, "B1", 0, "30", "0", "0"}}
        << QStringList{u"504002||10|0|5|30.0000|0.0000"_s};
    QTest::newRow("code without map row or outside code list 9")
        << QList<Movement>{{"pohyby", 10, 70, "B1", 0, "0", "10", "0"}, {"pohyby", 10, 99, "B1", 0, "0", "10", "0"}}
        << QStringList{};
    QTest::newRow("zero amount adds nothing")
        << QList<Movement>{{"pohyby", 10, 1, "B1", 0, "0", "99", "0"}} << QStringList{};
    // Both movement tables feed one result: centre 8 from rpohyby stands before centre 9300 from
    // pohyby.
    QTest::newRow("sawn timber after goods, sorted by centre")
        << QList<Movement>{{"rpohyby", 8, 1, "R1", 0, "5", "0", "0"}, {"pohyby", 9300, 1, "B1", 0, "7", "0", "0"}}
        << QStringList{u"504001|111000|8|0|1|5.0000|5.0000"_s, u"504001|111000|9300|0|1|7.0000|7.0000"_s};
}

void TestStockMovementTransfer::summing()
{
    QFETCH(QList<Movement>, pohyby);
    QFETCH(QStringList, soucty);
    for (const Movement &m : pohyby)
        movement(m);
    // A movement of another period is not taken.
    movement({"pohyby", 10, 1, "B1", 0, "1000", "0", "0"}, 202111);
    // The extra 1000 has the keys of the first data row, so a missing period filter would show
    // there as 1150.5000.
    QCOMPARE(sums(), soucty);
}

void TestStockMovementTransfer::nothingWithoutCodesOrMap()
{
    movement({"pohyby", 10, 1, "B1", 0, "100", "0", "0"});
    // The same kind of movement gives a sum in summing(); with cis16 empty it is left out.
    Sql::exec(db(), u"delete from cis16"_s);
    QVERIFY(sums().isEmpty());
}

void TestStockMovementTransfer::fileMatchesTheExpectedBytes()
{
    movement({"pohyby", 9300, 5, "B1", 0, "1234.5", "0", "0"});
    movement({"rpohyby", 8, 61, "R1", 0, "0", "200", "-12.3"});
    movement({"pohyby", 9300, 60, "A1", 25, "0", "70", "0"});
    QFile ocekavany(QFINDTESTDATA("../../support/prevod_pohybu.txt"));
    // Opened without the Text flag, so line ends are compared byte for byte.
    QVERIFY(ocekavany.open(QIODevice::ReadOnly));
    const QByteArray expected = ocekavany.readAll();
    // The same bytes whatever the machine's locale.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Czech, QLocale::CzechRepublic)}) {
        QLocale::setDefault(locale);
        const QString cesta = m_slozka.filePath(u"QZ_UEPrevod_"_s + locale.name() + u".txt"_s);
        ZapisPrevodPohybu(cesta, stockTransferLines(SoucetPohybuNaUcty(db(), u"202112"_s), QDate(2021, 12, 31)));
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        QCOMPARE(soubor.readAll(), expected);
    }
    // The default locale belongs to the whole process and would carry over into the cases that
    // follow.
    QLocale::setDefault(QLocale::c());
}

void TestStockMovementTransfer::lineFields_data()
{
    // The zero-based index of the field once a line is split at its TABs.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("expected");
    // The debit line of a sum of code 5 in centre 8, April 2021.
    QTest::newRow("last day padded") << 1 << u"30.4.2021 "_s;
    // The width counts characters, not the longer UTF-8 form of the accented letters.
    QTest::newRow("16 characters whole") << 3 << u"dřevařská výroba"_s;
    QTest::newRow("amount right-aligned") << 8 << u"     1234,50"_s;
    QTest::newRow("zero second amount") << 9 << u"        0,00"_s;
    QTest::newRow("constant as documented") << 10 << u"0"_s;
    // QCOMPARE takes a null QString and an empty one as equal.
    QTest::newRow("blank written empty") << 11 << QString();
    QTest::newRow("one-digit centre") << 13 << u"8 "_s;
    QTest::newRow("performance") << 14 << u"25000 "_s;
    QTest::newRow("code") << 17 << u" 5 - pohyb"_s;
    QTest::newRow("ends with a TAB") << 18 << QString();
}

void TestStockMovementTransfer::lineFields()
{
    QFETCH(int, field);
    QFETCH(QString, expected);
    const SoucetNaUctech soucet{u"504002"_s, QString(), 8, 25000, 5, castka("1234.50"), Money()};
    const QStringList radky = stockTransferLines({soucet}, QDate(2021, 4, 30));
    QCOMPARE(radky.size(), 2);
    const QStringList pole = radky.at(0).split(u'\t');
    // 18 fields, each closed by a TAB, split into 19 parts with an empty last one.
    QCOMPARE(pole.size(), 19);
    QCOMPARE(pole.at(field), expected);
    // The credit line: no account, the zero credit sum first.
    const QStringList dal = radky.at(1).split(u'\t');
    // A missing account still fills its six places, the length of 504002.
    QCOMPARE(dal.at(4), QString(6, u' '));
    QCOMPARE(dal.at(8), u"        0,00"_s);
    QCOMPARE(dal.at(9), u"     1234,50"_s);
}

QTEST_MAIN(TestStockMovementTransfer)
#include "tst_stockmovementtransfer.moc"
