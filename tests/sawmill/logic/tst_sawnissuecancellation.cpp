/*
 * Writes the stock and movement rows of issues and transfers directly, cancels them through
 * cancelSawnIssue() and compares the tables with the expected state. balik() and pohyb() write
 * single rows, and prevod() combines them into a transfer. sklad() and pohyby() turn the tables
 * into lists of text that can be compared whole. init() leaves a movement of another document in
 * place, so the list of movements also shows whether a cancellation kept to its own document. The
 * tests of refusals, locks and failures take a snapshot first and expect it unchanged.
 */
#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/LogIssueCancellation.h"
#include "sawmill/logic/SawnIssueCancellation.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// The cancellation of a sawn-timber issue document: a plain issue's pieces
// back in their bundle, a transfer's taken out of the receiving bundle again,
// all or nothing; the documents it refuses; a movement held elsewhere.

namespace tst_sawnissuecancellation
{
constexpr int Vydavajici = 100;
constexpr int Prijimajici = 200;
constexpr int Obdobi = 202603;
// Another document that no cancellation of the first may touch.
constexpr int CiziDoklad = 900;

// The bundle row of item 1101010250, 25 x 100 x 4.
void balik(int stredisko, int cislo, double kusy, double kubiky, const QString &hodnota)
{
    // Volume and value come from the caller and are not derived from the size. The issuing bundle
    // uses 0.1 and 200 a piece, so 6 pieces are 0.6 and 1200.
    radek("rsklad",
          u"stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, "
          "kc_nakup, kc_prodej"_s,
          {stredisko, cislo, 1, 1, 2, 5, u"S"_s, 25.0, 100.0, 4.0, kusy, kubiky, u"1101010250"_s, hodnota, u"0"_s});
}

// The defaults make a complete issue of 4 pieces out of bundle 100/1: volume 0.4, purchase value 4
// * 200 = 800, sale value 900. A test sets just the fields it is about.
struct Pohyb {
    int doklad = 0;
    int kod = 61;
    int stredisko = Vydavajici;
    int balik = 1;
    double kusy = 4;
    double kubiky = 0.4;
    QString nakup = u"800"_s;
    QString prodej = u"900"_s;
    int obdobi = Obdobi;
    int dodlist = 0;
    int stredPrij = 0;
};

// The movement written; its id.
qint64 pohyb(const Pohyb &p)
{
    radek("rpohyby",
          u"doklad, pohyb, stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, rozmtlo, rozmsir, rozmdel, "
          "kusy, kubiky, cvyr, kc_nakup, kc_prodej, obdobi, dodlist, stred_prij"_s,
          {p.doklad, p.kod, p.stredisko, p.balik, 1, 1, 2, 5, u"S"_s, 25.0, 100.0, 4.0, p.kusy, p.kubiky,
           u"1101010250"_s, p.nakup, p.prodej, p.obdobi, p.dodlist, p.stredPrij});
    // The row just written is taken to be the one with the highest id. This relies on ids that
    // grow and on no other session writing in between.
    return Sql::value(db(), u"select max(id) from rpohyby"_s).toLongLong();
}

// Every bundle row as "centre/bundle: pieces volume value".
QStringList sklad()
{
    QStringList radky;
    // The fixed order and the fixed decimals make the lists comparable as text: 0.6 + 0.4 reads
    // 1.000 whatever the binary rounding.
    QSqlQuery q = Sql::exec(db(), u"select stredisko, balik, kusy, kubiky, kc_nakup from rsklad "
                                  "order by stredisko, balik"_s);
    while (q.next())
        radky << u"%1/%2: %3 ks %4 m3 %5"_s.arg(q.value(0).toInt())
                     .arg(q.value(1).toInt())
                     .arg(q.value(2).toDouble())
                     .arg(q.value(3).toDouble(), 0, 'f', 3)
                     .arg(q.value(4).toDouble(), 0, 'f', 2);
    return radky;
}

// Every movement as "document/code", in id order.
QStringList pohyby()
{
    QStringList radky;
    QSqlQuery q = Sql::exec(db(), u"select doklad, pohyb from rpohyby order by id"_s);
    while (q.next())
        radky << u"%1/%2"_s.arg(q.value(0).toInt()).arg(q.value(1).toInt());
    return radky;
}

// A transfer of 4 of the 10 pieces of bundle 100/1 into the new bundle 200/50:
// the stock as the booking left it, the id of its issue row.
qint64 prevod(int doklad, double zustaloNaPrijmu = 4)
{
    balik(Vydavajici, 1, 6, 0.6, u"1200"_s);
    // At 225 a piece the receiving bundle holds 4 * 225 = 900, the sale value of the issue. With 1
    // piece left it holds 0.1 and 225. With 0 it gets no row, like a bundle that was sold whole.
    if (zustaloNaPrijmu > 0)
        balik(Prijimajici, 50, zustaloNaPrijmu, zustaloNaPrijmu / 10, u"%1"_s.arg(zustaloNaPrijmu * 225));
    Pohyb vydej;
    vydej.doklad = doklad;
    vydej.stredPrij = Prijimajici;
    // The id is kept here because the receipt written below gets a newer one.
    const qint64 id = pohyb(vydej);
    // The receipt is the other side of the same document: code 11, the two centres swapped, and
    // the issue's sale value of 900 as its purchase value.
    Pohyb prijem = vydej;
    prijem.kod = 11;
    prijem.stredisko = Prijimajici;
    prijem.balik = 50;
    prijem.nakup = u"900"_s;
    prijem.prodej = u"0"_s;
    prijem.stredPrij = Vydavajici;
    pohyb(prijem);
    return id;
}
} // namespace tst_sawnissuecancellation

class TestSawnIssueCancellation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void issueReturnsItsPiecesAndRemovesItsRows_data();
    void issueReturnsItsPiecesAndRemovesItsRows();
    void transferMovesThePiecesBack();
    void transferWhoseReceivingBundleWasSoldIsRefused_data();
    void transferWhoseReceivingBundleWasSoldIsRefused();
    void refusals_data();
    void refusals();
    void sumsAreOfTheDocumentsCode();
    void movementHeldElsewhereIsLocked_data();
    void movementHeldElsewhereIsLocked();
    void failureChangesNothing();

private:
    TestDatabase m_database;
};

void TestSawnIssueCancellation::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Relace().AktualniUzivatel = u"tester"_s;
}

void TestSawnIssueCancellation::init()
{
    Sql::exec(db(), u"delete from rsklad"_s);
    Sql::exec(db(), u"delete from rpohyby"_s);
    // refusals() adds a row for delivery note 55 here, which must not reach the next test.
    Sql::exec(db(), u"delete from faktury"_s);
    Relace().AktualniObdobi = QString::number(tst_sawnissuecancellation::Obdobi);
    // An issue out of bundle 9, which has no stock row. A cancellation that reached it would add
    // that bundle to sklad() or drop 900/61 from pohyby().
    tst_sawnissuecancellation::Pohyb cizi;
    cizi.doklad = tst_sawnissuecancellation::CiziDoklad;
    cizi.balik = 9;
    tst_sawnissuecancellation::pohyb(cizi);
}

void TestSawnIssueCancellation::issueReturnsItsPiecesAndRemovesItsRows_data()
{
    QTest::addColumn<double>("zustalo"); // pieces left in the bundle by the issue
    QTest::addColumn<QStringList>("predtim");
    QTest::addColumn<QStringList>("potom");
    // 6 + 4 returned pieces = 10, and 1200 + 800 = 2000.
    QTest::newRow("part of the bundle") << 6.0 << QStringList{u"100/1: 6 ks 0.600 m3 1200.00"_s}
                                        << QStringList{u"100/1: 10 ks 1.000 m3 2000.00"_s};
    // The issue emptied the bundle and its row is gone, so the cancellation has to create the row
    // again from the movements: 4 pieces worth 2 * 400 = 800.
    QTest::newRow("the whole bundle") << 0.0 << QStringList{} << QStringList{u"100/1: 4 ks 0.400 m3 800.00"_s};
}

void TestSawnIssueCancellation::issueReturnsItsPiecesAndRemovesItsRows()
{
    using namespace tst_sawnissuecancellation;
    QFETCH(double, zustalo);
    QFETCH(QStringList, predtim);
    QFETCH(QStringList, potom);
    if (zustalo > 0)
        balik(Vydavajici, 1, zustalo, zustalo / 10, u"%1"_s.arg(zustalo * 200));
    // Two rows of 2 pieces each.
    Pohyb vydej;
    vydej.doklad = 7;
    vydej.kusy = 2;
    vydej.kubiky = 0.2;
    vydej.nakup = u"400"_s;
    pohyb(vydej);
    // Only the second row's id is passed on. That all 4 pieces come back shows that the
    // cancellation finds the whole document from one of its rows.
    const qint64 id = pohyb(vydej);
    QCOMPARE(sklad(), predtim);

    QCOMPARE(cancelSawnIssue(id).outcome, SawnIssueCancellation::Cancelled);
    QCOMPARE(sklad(), potom);
    QCOMPARE(pohyby(), QStringList{u"900/61"_s});
}

void TestSawnIssueCancellation::transferMovesThePiecesBack()
{
    using namespace tst_sawnissuecancellation;
    const qint64 id = prevod(8);
    QCOMPARE(sklad(), (QStringList{u"100/1: 6 ks 0.600 m3 1200.00"_s, u"200/50: 4 ks 0.400 m3 900.00"_s}));

    QCOMPARE(cancelSawnIssue(id).outcome, SawnIssueCancellation::Cancelled);
    // The pieces return at the 800 they left with, not at the 900 they were received for: 1200 +
    // 800 = 2000. The receiving bundle falls to 4 - 4 = 0 and its row disappears.
    QCOMPARE(sklad(), QStringList{u"100/1: 10 ks 1.000 m3 2000.00"_s});
    QCOMPARE(pohyby(), QStringList{u"900/61"_s});
}

void TestSawnIssueCancellation::transferWhoseReceivingBundleWasSoldIsRefused_data()
{
    QTest::addColumn<double>("zustalo");
    // The transfer brought 4 pieces, so neither 1 remaining piece nor a missing row is enough to
    // take them out again.
    QTest::newRow("partly sold") << 1.0;
    QTest::newRow("sold whole") << 0.0;
}

void TestSawnIssueCancellation::transferWhoseReceivingBundleWasSoldIsRefused()
{
    using namespace tst_sawnissuecancellation;
    QFETCH(double, zustalo);
    const qint64 id = prevod(8, zustalo);
    const QStringList predtim = sklad();
    const QStringList radky = pohyby();

    const SawnIssueCancellation vysledek = cancelSawnIssue(id);
    QCOMPARE(vysledek.outcome, SawnIssueCancellation::Refused);
    QCOMPARE(vysledek.refusal, PrevedeneRezivoNeniNaSklade);
    QCOMPARE(sklad(), predtim);
    QCOMPARE(pohyby(), radky);
}

// An empty odmitnuti stands for a cancellation that goes through. The last two rows differ only in
// the delivery note: 55 has a row in faktury, 56 has none.
void TestSawnIssueCancellation::refusals_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<int>("obdobi");
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<bool>("zPrijmuPrevodu"); // standing on the receipt row of a transfer
    QTest::addColumn<QString>("odmitnuti");

    QTest::newRow("receipt") << 11 << 202603 << 0 << false << JenVydajovyPohyb;
    // The document does have an issue, but the id handed over is that of its receipt. The row the
    // user stands on decides, not the document alone.
    QTest::newRow("receipt row of a transfer") << 61 << 202603 << 0 << true << JenVydajovyPohyb;
    QTest::newRow("earlier period") << 61 << 202602 << 0 << false << JenVydejAktualnihoObdobi;
    QTest::newRow("delivery note still invoiced") << 51 << 202603 << 55 << false << ZrusteDodaciList;
    QTest::newRow("delivery note cancelled") << 51 << 202603 << 56 << false << QString();
}

void TestSawnIssueCancellation::refusals()
{
    using namespace tst_sawnissuecancellation;
    QFETCH(int, kod);
    QFETCH(int, obdobi);
    QFETCH(int, dodlist);
    QFETCH(bool, zPrijmuPrevodu);
    QFETCH(QString, odmitnuti);
    radek("faktury", u"dodlist, cisfa"_s, {55, 2026001});
    balik(Vydavajici, 1, 6, 0.6, u"1200"_s);
    Pohyb p;
    p.doklad = 500;
    p.kod = kod;
    p.obdobi = obdobi;
    p.dodlist = dodlist;
    qint64 id = pohyb(p);
    // Adds a second row to the same document and takes over its id, so that the cancellation
    // starts from the receipt.
    if (zPrijmuPrevodu) {
        p.kod = 11;
        p.stredisko = Prijimajici;
        id = pohyb(p);
    }
    const QStringList predtim = sklad();

    // The check on its own has to give the same reason as the cancellation. It is called first
    // because a successful cancellation removes the rows it looks at.
    QCOMPARE(sawnIssueCancellationRefusal(sawnIssueDocumentOf(id), id), odmitnuti);
    const SawnIssueCancellation vysledek = cancelSawnIssue(id);
    if (odmitnuti.isEmpty()) {
        QCOMPARE(vysledek.outcome, SawnIssueCancellation::Cancelled);
        QCOMPARE(pohyby(), QStringList{u"900/61"_s});
        QCOMPARE(sklad(), QStringList{u"100/1: 10 ks 1.000 m3 2000.00"_s});
    } else {
        QCOMPARE(vysledek.outcome, SawnIssueCancellation::Refused);
        QCOMPARE(vysledek.refusal, odmitnuti);
        // Document 900 and the issue make 2 movements; the receipt row of a transfer makes 3.
        QCOMPARE(pohyby().size(), zPrijmuPrevodu ? 3 : 2);
        QCOMPARE(sklad(), predtim);
    }
}

void TestSawnIssueCancellation::sumsAreOfTheDocumentsCode()
{
    using namespace tst_sawnissuecancellation;
    prevod(8);
    const SawnIssueSums soucty = sawnIssueSums(8, 61);
    // Both rows of the document have a volume of 0.4, so adding them up regardless of code would
    // give 0.8. The 900 is the issue's sale value; its purchase value is 800.
    QCOMPARE(soucty.kubiky, 0.4);
    QCOMPARE(soucty.kc, Money::fromDouble(900));
    // A code that the document does not contain adds up to zero and is no error.
    QCOMPARE(sawnIssueSums(8, 62).kubiky, 0.0);
}

void TestSawnIssueCancellation::movementHeldElsewhereIsLocked_data()
{
    QTest::addColumn<bool>("drzenVydej");
    QTest::newRow("the issue row cancelled from") << true;
    QTest::newRow("the receipt row of the document") << false;
}

// The cancellation gets the issue's id in both cases, so the second case shows that a lock on
// another row of the document stops it too. It has to report Locked and leave the stock and the
// movements as they were.
void TestSawnIssueCancellation::movementHeldElsewhereIsLocked()
{
    using namespace tst_sawnissuecancellation;
    QFETCH(bool, drzenVydej);
    const qint64 id = prevod(8);
    const QStringList predtim = sklad();
    const QStringList radky = pohyby();
    {
        const qint64 prijem = Sql::value(db(), u"select id from rpohyby where doklad = 8 and pohyb = 11"_s).toLongLong();
        // The lock lasts as long as this object, so the block has to end before the second
        // attempt.
        CiziZamek cizi(m_database.settings(), u"rpohyby"_s, drzenVydej ? id : prijem);
        QCOMPARE(cancelSawnIssue(id).outcome, SawnIssueCancellation::Locked);
        QCOMPARE(sklad(), predtim);
        QCOMPARE(pohyby(), radky);
    }
    // Once let go, the document can be cancelled.
    QCOMPARE(cancelSawnIssue(id).outcome, SawnIssueCancellation::Cancelled);
}

void TestSawnIssueCancellation::failureChangesNothing()
{
    using namespace tst_sawnissuecancellation;
    const qint64 id = prevod(8);
    const QStringList predtim = sklad();
    const QStringList radky = pohyby();
    {
        // While this object lives, deleting from rpohyby fails. The stock changes and the deletion
        // have to stand or fall together: pieces put back while their movements remain could be
        // returned a second time.
        ChybaZapisu chyba(u"rpohyby"_s, u"delete"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, cancelSawnIssue(id));
    }
    QCOMPARE(sklad(), predtim);
    QCOMPARE(pohyby(), radky);
}

QTEST_GUILESS_MAIN(TestSawnIssueCancellation)
#include "tst_sawnissuecancellation.moc"
