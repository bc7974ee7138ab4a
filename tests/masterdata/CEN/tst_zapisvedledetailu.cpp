/*
 * Starts a second copy of this program as a writer of price-list items and checks that it and a
 * row lock held here shut each other out. With the writer switch as first argument, main becomes
 * that writer; otherwise it runs the Qt test, which starts the helper itself. The two processes
 * share one database and talk through the helper's standard streams: RUNNING, then DONE or REFUSED
 * come out, and go is sent in. Which side won is read from the sale price, 10 before the writer
 * and 777 after it.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/pattern/ZamekVety.h"
#include "masterdata/logic/BulkPriceChange.h"
#include "masterdata/logic/CalculationRevaluation.h"
#include "masterdata/logic/PriceListImport.h"
#include "masterdata/logic/PriceListLine.h"
#include "records/TCenik.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QTest>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;

// The writers of many price-list items beside a price-list detail of
// another process: a detail opened while a writer runs is refused and
// never saves its stale row over the writer's; a detail opened before it
// makes the writer refuse.
class TestZapisVedleDetailu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void writerBesideDetail_data();
    void writerBesideDetail();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

namespace
{
const QString Writer = u"--writer"_s;
const QString Import = u"import"_s;
const QString BulkChange = u"bulk"_s;
const QString Revaluation = u"revaluation"_s;
const QString Code = u"P1"_s;
const QString Calculation = u"00000777"_s;
// All three writers must end at this price, so one comparison serves them. The import and the bulk
// change are given it directly; the revaluation has to find the same 777 in the calculation row
// that the test inserts.
const Money WritersPrice = Money::fromDouble(777);
// Lines of the import beyond the item: its progress step comes after 101.
constexpr int FurtherLines = 100;

// Skips other lines. It also returns when the input ends, so a writer whose parent is gone does
// not wait forever but goes on as if it had been told to.
void waitFor(const std::string &command)
{
    std::string line;
    while (std::getline(std::cin, line) && line != command) {
    }
}

// A kind other than the import and the bulk change falls through to the revaluation, so a new kind
// needs its own branch here.
void runWriter(const QString &kind, const std::function<void()> &step)
{
    if (kind == Import) {
        TCenik item;
        item.Init();
        item.cvyr = Code;
        item.nvyr = u"Importovaná"_s;
        item.skupina = u"V"_s;
        item.druh = u"S"_s;
        item.kc_prodej = WritersPrice;
        QStringList lines{priceListLine(item)};
        for (int n = 0; n < FurtherLines; ++n) {
            // The same record is reused and only its code changes, giving Z000 to Z099. With the
            // item itself that makes 101 lines.
            item.cvyr = u"Z%1"_s.arg(n, 3, 10, QChar(u'0'));
            lines << priceListLine(item);
        }
        importPriceList(lines, PriceListImportMode::JenStejnaCisla, step);
    } else if (kind == BulkChange) {
        HromadneZmeny changes;
        changes.maska = Code;
        changes.kcProdej = WritersPrice;
        provedHromadneZmeny(changes, {{}, step});
    } else {
        revalueFromCalculations(TQZ_F_DATA::instance().Connection(), {{}, step});
    }
}

// The second process: runs the writer on the database, reports "RUNNING"
// at its first step and goes on at "go"; "DONE" when it committed,
// "REFUSED" when it failed.
int writer(const QStringList &arguments)
{
    ConnectionSettings settings = TestDatabase::serverSettings();
    // The test passes the switch, the kind and the database name as arguments 1, 2 and 3; the
    // order must match the list built in writerBesideDetail.
    settings.database = arguments.value(3);
    TQZ_F_DATA::instance().Pripoj(settings);
    bool first = true;
    const auto step = [&first] {
        // Only the first progress call stops for the parent. The test sends go once, so a second
        // wait would hold both processes up.
        if (!first)
            return;
        first = false;
        // The flush by std::endl is needed: a line left in the pipe's buffer would keep the parent
        // waiting for RUNNING while this process waits for go.
        std::cout << "RUNNING" << std::endl;
        waitFor("go");
    };
    try {
        runWriter(arguments.value(2), step);
    } catch (const VelorError &chyba) {
        std::cout << "REFUSED " << chyba.zprava().toStdString() << std::endl;
        // Code 2 means that the writer itself failed; main returns 1 for an error outside this
        // block, such as one raised while connecting.
        return 2;
    }
    std::cout << "DONE" << std::endl;
    return 0;
}

qint64 insertItem()
{
    TCenik item;
    item.Init();
    item.cvyr = Code;
    item.nvyr = u"Položka"_s;
    item.skupina = u"V"_s;
    item.druh = u"S"_s;
    // Ties the item to the calculation inserted by the test, which is how the revaluation can
    // reach it.
    item.kalk = Calculation;
    item.kc_prodej = Money::fromDouble(10);
    item.kc_vyrob = Money::fromDouble(10);
    item.Zapis(AkceNew);
    return item.id;
}

Money salePrice(qint64 id)
{
    return Money::fromSql(Sql::value(TQZ_F_DATA::instance().Connection(),
                                     u"select kc_prodej from cenik where id = ?"_s, {id}));
}
} // namespace

void TestZapisVedleDetailu::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    // A skip in initTestCase leaves out the test function too, so no helper is started in that
    // case.
    if (!TestDatabase::postgresRequested())
        QSKIP("one process owns an SQLite database: no writer runs beside another process's detail");
    m_database.createAndConnect();
}

void TestZapisVedleDetailu::writerBesideDetail_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("detailFirst");
    for (const QString &kind : {Import, BulkChange, Revaluation}) {
        QTest::addRow("detail opened while the %s runs", qPrintable(kind)) << kind << false;
        QTest::addRow("detail opened before the %s", qPrintable(kind)) << kind << true;
    }
}

void TestZapisVedleDetailu::writerBesideDetail()
{
    QFETCH(QString, kind);
    QFETCH(bool, detailFirst);
    // The previous data row may have left the price at 777 and the import may have added items, so
    // both tables are filled afresh.
    Sql::exec(db(), u"delete from cenik"_s);
    Sql::exec(db(), u"delete from kalkulace"_s);
    Sql::exec(db(), u"insert into kalkulace (kalkulace, nazev, kc_vyrobni, kc_naklady) values (?, 'K', 777, 777)"_s,
              {Calculation});
    const qint64 id = insertItem();
    const QStringList arguments{Writer, kind, m_database.settings().database};

    if (detailFirst) {
        // The lock object stays in scope to the end of this block, so the helper runs from start
        // to finish while the detail is open.
        const std::unique_ptr<RowLock> detail = ZamkniVetu(db(), Tab_cenik, id);
        QVERIFY(detail);
        HelperProcess helper(QCoreApplication::applicationFilePath(), arguments);
        // This has to be the first line: RUNNING would mean that the writer reached a progress
        // step in spite of the lock.
        QVERIFY(helper.nextLine().startsWith(u"REFUSED"_s));
        QCOMPARE(salePrice(id), Money::fromDouble(10));
        // The refused writer must leave the detail's lock valid, or the detail could no longer
        // save.
        QCOMPARE(StavVet(db(), {detail->key()}), StavZamcenychVet::Plati);
        return;
    }

    HelperProcess helper(QCoreApplication::applicationFilePath(), arguments);
    // Reading this line first places the lock attempt in the middle of the writer's work, because
    // the writer now waits in its step for go.
    QCOMPARE(helper.nextLine(), u"RUNNING"_s);
    std::unique_ptr<RowLock> detail = ZamkniVetu(db(), Tab_cenik, id);
    // The result is only noted here and checked near the end. A check at this point would return
    // before go is sent and would hide the worse outcome, a stale row saved over the writer's
    // price.
    const bool refused = !detail;
    TCenik stale;
    if (detail)
        stale.Nacti(id);
    helper.send("go");
    QCOMPARE(helper.nextLine(), u"DONE"_s);
    // A detail saves only what the check at saving lets through.
    if (detail && StavVet(db(), {detail->key()}) == StavZamcenychVet::Plati)
        stale.Zapis(AkceUpdate);
    // If the lock had been granted and the check at saving had let the old row through, this would
    // find 10 instead of 777.
    QCOMPARE(salePrice(id), WritersPrice);
    QVERIFY(refused);
    // Once the writer committed, the detail reads its values.
    detail = ZamkniVetu(db(), Tab_cenik, id);
    QVERIFY(detail);
    TCenik fresh;
    fresh.Nacti(id);
    QCOMPARE(fresh.kc_prodej, WritersPrice);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The switch is handled before qExec sees the arguments, since Qt Test would reject it as an
    // unknown option.
    if (arguments.value(1) == Writer) {
        try {
            return writer(arguments);
        } catch (const VelorError &chyba) {
            std::cerr << chyba.what() << std::endl;
            return 1;
        }
    }
    TestZapisVedleDetailu test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zapisvedledetailu.moc"
