#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "tests/invoicing/FAK/BookingFixture.h"
#include "tests/support/KilledProcesses.h"
#include "tests/support/TestDatabase.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <memory>
#include <vector>

using namespace BookingFixture;

// Users booking invoices at once with the same proposed numbers, and
// bookings killed halfway: every invoice is stored whole or not at all,
// with numbers used once, and the cards agree with the movements stored.
class TestBookingProcesses : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fourProcessesNumberDistinctly();
    void killedBookingsLeaveWholeInvoices();

private:
    std::unique_ptr<QProcess> spust(int proces, int faktur, quint32 seed);
    void odpoj();
    void pripoj();
    void overFaktury();
    TestDatabase m_database;
};

std::unique_ptr<QProcess> TestBookingProcesses::spust(int proces, int faktur, quint32 seed)
{
    const bool pg = TQZ_F_DATA::instance().dialect().isPostgres();
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(VELOR_BOOKING_HELPER),
                   {pg ? u"pg"_s : u"sqlite"_s, pg ? m_database.settings().database : m_database.settings().file,
                    QString::number(proces), QString::number(faktur), QString::number(seed)});
    return process;
}

void TestBookingProcesses::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestBookingProcesses::init()
{
    vycistiDoklady();
    for (const char *cvyr : {"G1", "G2", "G3"})
        novaKarta(QString::fromLatin1(cvyr), 1, 100000, "500000.00", "5.00");
}

// On SQLite one process owns the file: the test lets go of it while helpers run.
void TestBookingProcesses::odpoj()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        TQZ_F_DATA::instance().Odpoj();
}

void TestBookingProcesses::pripoj()
{
    if (!TQZ_F_DATA::instance().JePripojeno())
        TQZ_F_DATA::instance().Pripoj(m_database.settings());
}

void TestBookingProcesses::overFaktury()
{
    const int faktur = Sql::value(db(), u"select count(*) from faktury"_s).toInt();
    // Every invoice whole: its header, print lines and movements; nothing without its invoice.
    for (const char *tabulka : {"faktzahlavi", "faktpolozky", "pohyby"}) {
        const QString t = QString::fromLatin1(tabulka);
        QCOMPARE(Sql::value(db(), u"select count(*) from faktury f where not exists (select 1 from "_s + t +
                                      u" x where x.dodlist = f.dodlist)"_s)
                     .toInt(),
                 0);
        QCOMPARE(Sql::value(db(), u"select count(*) from "_s + t +
                                      u" x where not exists (select 1 from faktury f where f.dodlist = x.dodlist)"_s)
                     .toInt(),
                 0);
    }
    QCOMPARE(Sql::value(db(), u"select count(*) from faktzahlavi"_s).toInt(), faktur);
    // Numbers used once: delivery notes, invoices, stock documents (one per invoice).
    QCOMPARE(Sql::value(db(), u"select count(distinct dodlist) from faktury"_s).toInt(), faktur);
    QCOMPARE(Sql::value(db(), u"select count(distinct cisfa) from faktury where coalesce(znak, '') <> '!'"_s).toInt(),
             faktur);
    QCOMPARE(Sql::value(db(), u"select count(distinct doklad) from pohyby"_s).toInt(), faktur);
    QCOMPARE(Sql::value(db(), u"select count(*) from (select doklad from pohyby group by doklad "
                              "having count(distinct dodlist) > 1) d"_s)
                 .toInt(),
             0);
    const int nejvyssi = Sql::value(db(), u"select coalesce(max(cisfa), 2024000) from faktury"_s).toInt();
    // Bookings of different numbers commit in any order, and the last to
    // commit sets the counter after its own number; the next proposal is
    // after the highest number all the same.
    const int citac = parametrCisfa().toInt();
    QVERIFY(citac <= nejvyssi + 1);
    if (faktur > 0)
        QCOMPARE(Sql::value(db(), u"select count(*) from faktury where cisfa = ?"_s, {citac - 1}).toInt(), 1);
    QCOMPARE(DalsiCisloFaktury(), nejvyssi + 1);
    // Each card: what it held less what the stored movements took.
    QSqlQuery karty = Sql::exec(db(), u"select cvyr, mnoz, kc_sklad from sklad"_s);
    while (karty.next()) {
        const QString cvyr = karty.value(0).toString();
        QSqlQuery pohyby =
            Sql::exec(db(), u"select mnoz, kc_nakup from pohyby where cvyr = ? and polozka = 'S'"_s, {cvyr});
        double mnoz = 100000;
        Money hodnota = Money::fromWhole(500000);
        while (pohyby.next()) {
            mnoz -= pohyby.value(0).toDouble();
            hodnota -= Money::fromSql(pohyby.value(1));
        }
        QCOMPARE(karty.value(1).toDouble(), mnoz);
        QCOMPARE(Money::fromSql(karty.value(2)).toDecimalText(), hodnota.toDecimalText());
    }
}

void TestBookingProcesses::fourProcessesNumberDistinctly()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("several processes share a database only on PostgreSQL");
    constexpr int Procesy = 4;
    constexpr int Faktur = 50;
    std::vector<std::unique_ptr<QProcess>> bezi;
    for (int i = 1; i <= Procesy; ++i)
        bezi.push_back(spust(i, Faktur, 7919u * i));
    for (auto &process : bezi) {
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
    QCOMPARE(Sql::value(db(), u"select count(*) from faktury"_s).toInt(), Procesy * Faktur);
    overFaktury();
}

void TestBookingProcesses::killedBookingsLeaveWholeInvoices()
{
    const bool pg = TQZ_F_DATA::instance().dialect().isPostgres();
    QRandomGenerator nahoda(20261215);
    odpoj();
    // PostgreSQL: several at once, killed one after another; SQLite: one at a time.
    zabijBehemPrace(3, 3, pg, nahoda, 100, 400,
                    [this](int proces, quint32 seed) { return spust(proces, 1000000, seed); });
    if (QTest::currentTestFailed())
        return;
    pripoj();
    QVERIFY(Sql::value(db(), u"select count(*) from faktury"_s).toInt() > 0);
    overFaktury();
}

QTEST_GUILESS_MAIN(TestBookingProcesses)
#include "tst_bookingprocesses.moc"
