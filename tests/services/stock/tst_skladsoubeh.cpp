/*
 * Checks that stock cards stay correct when several helper processes post at the same time or are
 * killed in the middle of their work. The test starts the helpers on its own database, waits for
 * them or has them killed, and then recomputes every card from the stored movements with the
 * functions that also define the card arithmetic. Where the engine lets one process own the
 * database, the test disconnects before the helpers start and connects again before it checks.
 */
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "services/stock/PohybKarty.h"
#include "services/stock/VsechnyRadky.h"
#include "tests/services/stock/PostingWorkload.h"
#include "tests/services/stock/StockFixture.h"
#include "tests/support/KilledProcesses.h"
#include "tests/support/TestDatabase.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <memory>
#include <vector>

using namespace StockFixture;

// Several users posting to the same cards, and postings killed halfway:
// every card must equal the replay, in movement order, of the movements
// that were committed, and every movement must have its document.
class TestSkladSoubeh : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ctyriProcesyNaStejnychKartach();
    void osmProcesuVNahodnemPoradiRadku();
    void zabitePrispevkyNicNepoloviciUlozi();

private:
    // The caller owns the process. Destroying a QProcess kills it, so a test that stops early
    // leaves no helper running.
    std::unique_ptr<QProcess> spust(int proces, int dokladu, quint32 seed, bool nahodnePoradi = false);
    // Processes posting their documents at once; each must end and commit all.
    void vsechnyDokoncene(int procesy, int dokladu, bool nahodnePoradi);
    void odpoj();
    void pripoj();
    void overKartyADoklady();
    TestDatabase m_database;
};

// Returns right after the start; a helper that cannot run shows up when it is waited for. The
// arguments are positional: engine, database name or file, process number, number of documents,
// seed and order of lines.
std::unique_ptr<QProcess> TestSkladSoubeh::spust(int proces, int dokladu, quint32 seed, bool nahodnePoradi)
{
    const bool pg = TQZ_F_DATA::instance().dialect().isPostgres();
    auto process = std::make_unique<QProcess>();
    // Sends the helper's error output to the test's own, where the reason for a non-zero exit code
    // can be read.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(VELOR_SKLAD_HELPER),
                   {pg ? QStringLiteral("pg") : QStringLiteral("sqlite"),
                    pg ? m_database.settings().database : m_database.settings().file, QString::number(proces),
                    QString::number(dokladu), QString::number(seed),
                    nahodnePoradi ? QStringLiteral("nahodne") : QStringLiteral("podle-polozek")});
    return process;
}

void TestSkladSoubeh::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestSkladSoubeh::init()
{
    for (const char *table : {"sklad", "pohyby", "cenik", "dodfak"})
        Sql::exec(db(), QStringLiteral("delete from ") + QLatin1String(table));
    // The helpers post these items, so the price list must hold them before the first one starts.
    for (const QString &polozka : PostingWorkload::Polozky)
        polozkaCeniku(polozka);
}

// On SQLite one process owns the file: the test lets go of it while helpers run.
void TestSkladSoubeh::odpoj()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        TQZ_F_DATA::instance().Odpoj();
}

// Does nothing while the connection is open, which is the case on PostgreSQL because odpoj() keeps
// it there.
void TestSkladSoubeh::pripoj()
{
    if (!TQZ_F_DATA::instance().JePripojeno())
        TQZ_F_DATA::instance().Pripoj(m_database.settings());
}

// Replays each card from nothing. The order of ids matters, because rounding, written-off residues
// and the price after a negative stock all depend on the state the movement met. A movement
// applied to an outdated card would therefore show up as a difference.
void TestSkladSoubeh::overKartyADoklady()
{
    const std::vector<QSqlRecord> karty = VsechnyRadky(
        db(), QStringLiteral("select stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena from sklad order by cvyr"), {});
    for (const QSqlRecord &karta : karty) {
        std::optional<StavKarty> prehrana;
        QSqlQuery pohyby = Sql::exec(db(),
                                     QStringLiteral("select druh, mnoz, kc_nakup, kc_rozdil from pohyby where stredisko = ? and "
                                                    "cvyr = ? and ucet_zasob = ? and polozka = 'S' order by id"),
                                     {karta.value(0), karta.value(1), karta.value(2)});
        int pocetPohybu = 0;
        while (pohyby.next()) {
            ++pocetPohybu;
            const bool prijem = pohyby.value(0).toString() == QLatin1String("P");
            const double mnoz = pohyby.value(1).toDouble();
            const Money hodnota = Money::fromSql(pohyby.value(2));
            if (!prijem) {
                // Issues are stored with positive quantity and value, so both are negated for the
                // replay.
                prehrana = ZmenaKarty(prehrana, -mnoz, -hodnota).karta;
                continue;
            }
            // A receipt onto a card without stock revalues it; its movement
            // records the difference.
            const VysledekPohybu po = PrijemNaKartu(prehrana, mnoz, hodnota);
            // For example, a card at -2.5 pieces and -19750.00 that receives 10 for 52000.00
            // changes by 58750.00, so the movement must record 6750.00. For a card with stock the
            // difference is 0.
            QCOMPARE(Money::fromSql(pohyby.value(3)).toDecimalText(), (po.zmenaHodnoty - hodnota).toDecimalText());
            prehrana = po.karta;
        }
        // A card without movements would have nothing to be compared with, so it counts as an
        // error.
        QVERIFY2(prehrana, qPrintable(karta.value(1).toString()));
        QVERIFY(pocetPohybu > 0);
        QCOMPARE(karta.value(3).toDouble(), prehrana->mnoz);
        QCOMPARE(Money::fromSql(karta.value(4)).toDecimalText(), prehrana->kcSklad.toDecimalText());
        QCOMPARE(Money::fromSql(karta.value(5)).toDecimalText(), prehrana->cena.toDecimalText());
    }
    // The loop above starts from the cards and would not notice movements whose card is absent.
    // Comparing the counts covers that direction.
    QCOMPARE(static_cast<int>(karty.size()), Sql::value(db(), QStringLiteral("select count(*) from (select distinct stredisko, cvyr, "
                                                         "ucet_zasob from pohyby) klice"))
                             .toInt());
    // Together with the next check this shows that a document and its movements were committed as
    // one: neither may exist without the other.
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from pohyby p where not exists "
                                             "(select 1 from dodfak d where d.doklad = p.doklad)"))
                 .toInt(),
             0);
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from dodfak d where not exists "
                                             "(select 1 from pohyby p where p.doklad = d.doklad)"))
                 .toInt(),
             0);
}

void TestSkladSoubeh::vsechnyDokoncene(int procesy, int dokladu, bool nahodnePoradi)
{
    std::vector<std::unique_ptr<QProcess>> bezi;
    // All helpers are started before the first is waited for, otherwise they would run one after
    // another and never compete. Each number gives a different seed: 7919, 15838 and so on.
    for (int i = 1; i <= procesy; ++i)
        bezi.push_back(spust(i, dokladu, 7919u * i, nahodnePoradi));
    for (auto &process : bezi) {
        QVERIFY(process->waitForFinished(180000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
    // With 4 processes of 200 documents each, exactly 800 must be there.
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from dodfak")).toInt(), procesy * dokladu);
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from sklad")).toInt(), 3);
    overKartyADoklady();
}

void TestSkladSoubeh::ctyriProcesyNaStejnychKartach()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("several processes share a database only on PostgreSQL");
    vsechnyDokoncene(4, 200, false);
}

// Documents list shared items in different orders, as they were entered:
// every document waits for the cards and items it needs and commits, none
// is chosen as the victim of a deadlock.
void TestSkladSoubeh::osmProcesuVNahodnemPoradiRadku()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("several processes share a database only on PostgreSQL");
    vsechnyDokoncene(8, 100, true);
}

void TestSkladSoubeh::zabitePrispevkyNicNepoloviciUlozi()
{
    const bool pg = TQZ_F_DATA::instance().dialect().isPostgres();
    // A fixed seed repeats the same random draws in each run.
    QRandomGenerator nahoda(20261214);
    odpoj();
    // PostgreSQL: four at once, killed one after another; SQLite: one at a time.
    zabijBehemPrace(3, 4, pg, nahoda, 150, 400,
                    [this](int proces, quint32 seed) { return spust(proces, 1000000, seed); });
    // A failed check returns just from the function it stands in, so the test has to ask before it
    // goes on.
    if (QTest::currentTestFailed())
        return;
    pripoj();
    // Without a committed document the checks below would pass on empty tables and prove nothing.
    QVERIFY(Sql::value(db(), QStringLiteral("select count(*) from dodfak")).toInt() > 0);
    overKartyADoklady();
}

QTEST_GUILESS_MAIN(TestSkladSoubeh)
#include "tst_skladsoubeh.moc"
