/*
 * Runs log issue cancellations against a seeded test database and reads back the log stock and the
 * movements in porezpol. init() lays down the same stock and one movement of another document
 * before each test and each data row. A test then issues logs through vydej() or inserts movements
 * with pohyb(), and calls cancelLogIssue() with the id of one movement, which prvniPohyb() or
 * posledniPohyb() finds from the document number. Where the call must change nothing, the state
 * read before it is compared with the state after it.
 */
#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/LogIssue.h"
#include "sawmill/logic/LogIssueCancellation.h"
#include "tests/sawmill/LogStockFixture.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// The cancellation of a log issue slip: its logs back in the log stock and
// its movements gone, all or nothing; the documents it refuses; a movement
// held elsewhere.

namespace tst_logissuecancellation
{
// Another issue slip that no cancellation of the first may touch.
constexpr int CiziDoklad = 900;

// Every movement as "document/code", in id order.
QStringList pohyby()
{
    QStringList radky;
    // The fixed order lets two snapshots be compared as lists; without it the database may return
    // the same rows in a different order.
    QSqlQuery q = Sql::exec(db(), u"select doklad, pohyb from porezpol order by id"_s);
    while (q.next())
        radky << u"%1/%2"_s.arg(q.value(0).toInt()).arg(q.value(1).toInt());
    return radky;
}

// Lowest movement id of the document. Cancellation is started from a movement, not from a document
// number, so tests need an id to pass in.
qint64 prvniPohyb(int doklad)
{
    return Sql::value(db(), u"select min(id) from porezpol where doklad = ?"_s, {doklad}).toLongLong();
}

// Highest movement id of the document; it differs from prvniPohyb() once the document has more
// than one movement, which lets a test reach the document from its other end.
qint64 posledniPohyb(int doklad)
{
    return Sql::value(db(), u"select max(id) from porezpol where doklad = ?"_s, {doklad}).toLongLong();
}

// A movement of 1 piece, 0.25 m3 worth 100.00 of centre 100, diameter 20.
void pohyb(int doklad, int kod, int obdobi, int porlist, int manlist, int dodlist)
{
    // Centre, product, diameter and unit values fit the KUL20 stock row laid down in init(), so
    // cancelling such a movement adds to that row: 10 pieces become 11. The stock is not lowered
    // here, only the movement is written.
    radek("porezpol",
          u"doklad, pohyb, obdobi, porlist, manlist, dodlist, stredisko, ucet_zasob, drevina, jakost, druhkul, "
          "prumer, delka, cvyr, kusy, kubiky, kc_celk, kc_prodej"_s,
          {doklad, kod, obdobi, porlist, manlist, dodlist, 100, 131, 3, 2, 1, 20.0, 4.0, u"KUL20"_s, 1, 0.25, 100.0,
           100.0});
}
} // namespace tst_logissuecancellation

class TestLogIssueCancellation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cancellationReturnsTheLogsAndRemovesTheDocument();
    void sumsAreOfTheDocumentsCode();
    void documentsOtherThanACurrentIssueAreRefused_data();
    void documentsOtherThanACurrentIssueAreRefused();
    void movementHeldElsewhereIsLocked_data();
    void movementHeldElsewhereIsLocked();
    void failureChangesNothing();

private:
    int vydej();
    // Held for the whole run, since the lock test also takes its settings() to lock a movement
    // from elsewhere.
    TestDatabase m_database;
};

// Runs once before all tests: the user, the issue codes, the centre and the two price list items
// stay, while stock, movements and invoices are renewed in init().
void TestLogIssueCancellation::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Relace().AktualniUzivatel = u"tester"_s;
    LogStockFixture::kodyVydeje();
    radek("cis01", u"kod, obsah"_s, {100, u"Pila"_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"KUL20"_s, u"Smrk"_s, u""_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"KUL30"_s, u"Smrk silný"_s, u""_s});
}

// Restores the starting state: 10 pieces each of diameters 20 and 30, no invoices, period 202603.
// The movement of the other document has the same code 71 and the same period as the issue under
// test, so just its document number sets it apart.
void TestLogIssueCancellation::init()
{
    LogStockFixture::vyprazdni();
    Sql::exec(db(), u"delete from faktury"_s);
    Relace().AktualniObdobi = u"202603"_s;
    LogStockFixture::radekKulatiny(100, 20, u"KUL20"_s);
    LogStockFixture::radekKulatiny(100, 30, u"KUL30"_s);
    tst_logissuecancellation::pohyb(tst_logissuecancellation::CiziDoklad, 71, 202603, 0, 0, 0);
}

// 4 pieces of diameter 20 and all 10 of diameter 30 issued under code 71.
int TestLogIssueCancellation::vydej()
{
    // Returns the new document number. The date lies in the current period 202603 set by init(),
    // as the cancellation refuses an issue of an earlier period. Diameter 30 is used up by one
    // call, so a test calls this once.
    return UlozVydejKulatiny(LogStockFixture::vydavaneRadky(4), 71, QDate(2026, 3, 12));
}

// Cancels from the last movement and still expects both stock rows back, which shows that any
// movement id stands for its whole document. The row of diameter 30 had left the stock, so it has
// to be created again, not just raised.
void TestLogIssueCancellation::cancellationReturnsTheLogsAndRemovesTheDocument()
{
    const QStringList predVydejem = LogStockFixture::sklad();
    const int doklad = vydej();
    // The row issued whole left the stock.
    QCOMPARE(LogStockFixture::sklad(), QStringList{u"20: 6 ks 1.500 m3 600.00"_s});

    const LogIssueCancellation vysledek = cancelLogIssue(tst_logissuecancellation::posledniPohyb(doklad));
    QCOMPARE(vysledek.outcome, LogIssueCancellation::Cancelled);
    QCOMPARE(LogStockFixture::sklad(), predVydejem);
    QCOMPARE(tst_logissuecancellation::pohyby(), QStringList{u"900/71"_s});
}

void TestLogIssueCancellation::sumsAreOfTheDocumentsCode()
{
    const int doklad = vydej();
    // The issue holds 4 + 10 = 14 pieces of 0.25 m3 worth 100.00 each, so 3.5 m3 and 1400.00. Code
    // 74 does not occur in the document and sums to zero.
    const LogIssueSums soucty = logIssueSums(doklad, 71);
    QCOMPARE(soucty.kubiky, 3.5);
    QCOMPARE(soucty.kc, Money::fromDouble(1400));
    QCOMPARE(logIssueSums(doklad, 74).kubiky, 0.0);
}

// Rows vary the code, the period, the sheet and note numbers and the second movement. The last two
// differ just in the delivery note: 55 gets an invoice row in the test, 56 has none, so an issue
// with a note is refused only while that note is in faktury. An empty refusal text means the
// cancellation must go through.
void TestLogIssueCancellation::documentsOtherThanACurrentIssueAreRefused_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<int>("obdobi");
    QTest::addColumn<int>("porlist");
    QTest::addColumn<int>("manlist");
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<int>("kodDruheho"); // a second movement of the document; 0 for none
    QTest::addColumn<QString>("odmitnuti");

    const QString vydajovy = JenVydajovyPohyb;
    QTest::newRow("receipt") << 10 << 202603 << 0 << 0 << 0 << 0 << vydajovy;
    QTest::newRow("handling sheet line") << 10 << 202603 << 0 << 5 << 0 << 0 << vydajovy;
    QTest::newRow("cutting sheet line with an issue code") << 71 << 202603 << 7 << 0 << 0 << 0 << vydajovy;
    QTest::newRow("issue with a receipt in the document") << 71 << 202603 << 0 << 0 << 0 << 10 << vydajovy;
    QTest::newRow("earlier period") << 71 << 202602 << 0 << 0 << 0 << 0 << JenVydejAktualnihoObdobi;
    QTest::newRow("delivery note still invoiced") << 73 << 202603 << 0 << 0 << 55 << 0 << ZrusteDodaciList;
    QTest::newRow("delivery note cancelled") << 73 << 202603 << 0 << 0 << 56 << 0 << QString();
}

void TestLogIssueCancellation::documentsOtherThanACurrentIssueAreRefused()
{
    QFETCH(int, kod);
    QFETCH(int, obdobi);
    QFETCH(int, porlist);
    QFETCH(int, manlist);
    QFETCH(int, dodlist);
    QFETCH(int, kodDruheho);
    QFETCH(QString, odmitnuti);
    // Inserted anew for each data row, because init() empties faktury before every one of them.
    radek("faktury", u"dodlist, cisfa"_s, {55, 2026001});
    constexpr int doklad = 500;
    tst_logissuecancellation::pohyb(doklad, kod, obdobi, porlist, manlist, dodlist);
    // The second movement shares everything but the code, so a mixed document is refused for that
    // code alone, even though the cancellation starts from the issue movement.
    if (kodDruheho != 0)
        tst_logissuecancellation::pohyb(doklad, kodDruheho, obdobi, porlist, manlist, dodlist);
    const QStringList sklad = LogStockFixture::sklad();

    // The question asked in advance and the cancellation itself must agree: the same text is
    // expected here and in vysledek.refusal below.
    QCOMPARE(logIssueCancellationRefusal(logIssueDocumentOf(tst_logissuecancellation::prvniPohyb(doklad))),
             odmitnuti);
    const LogIssueCancellation vysledek = cancelLogIssue(tst_logissuecancellation::prvniPohyb(doklad));
    if (odmitnuti.isEmpty()) {
        QCOMPARE(vysledek.outcome, LogIssueCancellation::Cancelled);
        QCOMPARE(tst_logissuecancellation::pohyby(), QStringList{u"900/71"_s});
        // One piece returned to the row of diameter 20: 10 + 1 pieces, 2.500 + 0.250 m3, 1000.00 +
        // 100.00. value(0) gives an empty string on an empty list, so a missing row fails the
        // comparison instead of reading out of range.
        QCOMPARE(LogStockFixture::sklad().value(0), u"20: 11 ks 2.750 m3 1100.00"_s);
    } else {
        QCOMPARE(vysledek.outcome, LogIssueCancellation::Refused);
        QCOMPARE(vysledek.refusal, odmitnuti);
        // The movement of the other document counts too: 1 + 1 = 2, or 1 + 2 = 3 with a second
        // movement.
        QCOMPARE(tst_logissuecancellation::pohyby().size(), kodDruheho != 0 ? 3 : 2);
        QCOMPARE(LogStockFixture::sklad(), sklad);
    }
}

void TestLogIssueCancellation::movementHeldElsewhereIsLocked_data()
{
    QTest::addColumn<bool>("drzenyPrvni");
    QTest::newRow("the movement cancelled from") << true;
    QTest::newRow("another movement of the document") << false;
}

// A lock on any movement of the document must stop the whole cancellation, also when the movement
// it starts from is free. The snapshots are taken after the issue, so they hold the lowered stock.
void TestLogIssueCancellation::movementHeldElsewhereIsLocked()
{
    QFETCH(bool, drzenyPrvni);
    const int doklad = vydej();
    const QStringList sklad = LogStockFixture::sklad();
    const QStringList pohyby = tst_logissuecancellation::pohyby();
    const qint64 prvni = tst_logissuecancellation::prvniPohyb(doklad);
    {
        // The inner block sets how long the lock lasts. A failed QCOMPARE returns from the
        // function, and the destructor runs then as well, so the lock does not outlive the test.
        CiziZamek cizi(m_database.settings(), u"porezpol"_s,
                       drzenyPrvni ? prvni : tst_logissuecancellation::posledniPohyb(doklad));
        QCOMPARE(cancelLogIssue(prvni).outcome, LogIssueCancellation::Locked);
        QCOMPARE(LogStockFixture::sklad(), sklad);
        QCOMPARE(tst_logissuecancellation::pohyby(), pohyby);
    }
    // Once let go, the document can be cancelled.
    QCOMPARE(cancelLogIssue(prvni).outcome, LogIssueCancellation::Cancelled);
}

// A delete on porezpol is made to fail, and the error must reach the caller as VelorError. Stock
// and movements are both compared, since logs put back while their movements remain would be
// counted twice.
void TestLogIssueCancellation::failureChangesNothing()
{
    const int doklad = vydej();
    const QStringList sklad = LogStockFixture::sklad();
    const QStringList pohyby = tst_logissuecancellation::pohyby();
    {
        // Limited to the block, so the comparisons below run after the forced failure has ended.
        ChybaZapisu chyba(u"porezpol"_s, u"delete"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, cancelLogIssue(tst_logissuecancellation::prvniPohyb(doklad)));
    }
    QCOMPARE(LogStockFixture::sklad(), sklad);
    QCOMPARE(tst_logissuecancellation::pohyby(), pohyby);
}

QTEST_GUILESS_MAIN(TestLogIssueCancellation)
#include "tst_logissuecancellation.moc"
