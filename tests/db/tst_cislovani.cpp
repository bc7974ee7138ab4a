/*
 * Checks how numbers for documents, bundles, protocols and invoices are proposed, reserved and
 * stored. Before each test and data row init() empties the tables, so every expected number
 * follows from the rows that test inserts. Proposal tests store rows and compare the next number;
 * saving tests open a Transakce first, because a number for storing is drawn inside one. The last
 * tests bring in a second connection or several helper processes to show that two sessions cannot
 * store the same number.
 */
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QProcess>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

// Document numbering: the highest number + 1, the invoice counter, and
// numbers drawn again under the series lock when the document is saved.
class TestCislovani : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dalsiCisloDokladu_data();
    void dalsiCisloDokladu();
    void baliky_a_protokoly_podle_rozsahu();
    void dalsiCisloFaktury_data();
    void dalsiCisloFaktury();
    void nastavDalsiCisloFaktury_data();
    void nastavDalsiCisloFaktury();
    void cisloKUlozeni_data();
    void cisloKUlozeni();
    void cisloKUlozeniMimoTransakci();
    void cislaKUlozeni_data();
    void cislaKUlozeni();
    void cislovaneRadky_data();
    void cislovaneRadky();
    void rezervaceCislaFaktury();
    void zamekRadyBraniDalsimuZapisu();
    void ctyriProcesyNikdyStejneCislo();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    // The znak argument tells a null string from an empty one: null is stored as SQL NULL, while
    // "" would be stored as an empty text. Pass "!" for a cancelled invoice.
    static void faktura(int dodlist, int cisfa, const QString &znak, int obdobi);
    // Stores the invoice counter as text. Since init() deletes it, a test that leaves this call
    // out runs with no counter at all.
    static void cisfa(const QString &hodnota);
    // Begins a booking's transaction on conn with the invoice number's
    // reservation and tells whether it reserved the number.
    static bool zahajSRezervaci(std::optional<Transakce> &transakce, const QSqlDatabase &conn, int cislo);
    // Its settings are used again to open second connections and to tell the helper processes
    // which database to join.
    TestDatabase m_database;
};

void TestCislovani::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestCislovani::init()
{
    // QTest runs init() before every data row as well, so rows of one table never see each other's
    // numbers. Emptying zaklparam also removes the invoice counter and the UEPREVOD variant.
    for (const char *table : {"pohyby", "rsklad", "protoktiskdok", "faktury", "zaklparam", "zakazky"})
        Sql::exec(db(), QStringLiteral("delete from ") + QLatin1String(table));
    // The current period is May 2022. The per-year rows depend on it: an invoice from 202112
    // belongs to another year, one from 202204 to the same year.
    Relace().AktualniObdobi = QStringLiteral("202205");
}

void TestCislovani::faktura(int dodlist, int cisfa, const QString &znak, int obdobi)
{
    // Binding a typed null QVariant keeps NULL apart from the empty text, a difference that
    // dalsiCisloFaktury relies on.
    Sql::exec(
        db(), QStringLiteral("insert into faktury (dodlist, cisfa, znak, obdobi) values (?, ?, ?, ?)"),
        {dodlist, cisfa, znak.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(znak), obdobi});
}

void TestCislovani::cisfa(const QString &hodnota)
{
    Sql::exec(db(), QStringLiteral("insert into zaklparam (kod, hodnota) values ('CISFA', ?)"), {hodnota});
}

bool TestCislovani::zahajSRezervaci(std::optional<Transakce> &transakce, const QSqlDatabase &conn, int cislo)
{
    // The reservation's queries run as part of the transaction's begin, which fills radky with
    // their results; rezervovano then reads the answer from those rows. The transaction stays open
    // in the caller's optional even when the answer is false, so the caller has to end it.
    const RezervaceCislaFaktury rezervace(conn, cislo);
    std::vector<std::vector<qint64>> radky;
    transakce.emplace(conn, rezervace.dotazy(), radky);
    return rezervace.rezervovano(radky);
}

void TestCislovani::dalsiCisloDokladu_data()
{
    QTest::addColumn<QList<int>>("doklady");
    QTest::addColumn<int>("dalsi");
    QTest::newRow("empty table") << QList<int>{} << 1;
    // The highest number is inserted first, so the result 42 comes from the maximum; taking the
    // last row stored would give 13.
    QTest::newRow("highest 41") << QList<int>{41, 7, 12} << 42;
}

void TestCislovani::dalsiCisloDokladu()
{
    QFETCH(QList<int>, doklady);
    QFETCH(int, dalsi);
    for (int doklad : doklady)
        Sql::exec(db(), QStringLiteral("insert into pohyby (doklad) values (?)"), {doklad});
    QCOMPARE(DalsiCisloDokladu(), dalsi);
}

void TestCislovani::baliky_a_protokoly_podle_rozsahu()
{
    // Bundles 1 to 7 exist only in stredisko 2, so its next number is 8, while stredisko 3 has no
    // rows and starts at 1.
    for (int balik = 1; balik <= 7; ++balik)
        Sql::exec(db(), QStringLiteral("insert into rsklad (stredisko, balik) values (2, ?)"), {balik});
    QCOMPARE(DalsiCisloBaliku(2), 8);
    QCOMPARE(DalsiCisloBaliku(3), 1);

    // The SQL literal 'P''' is the two-character type P'. Asking for it below checks that a quote
    // in the scope is treated as data: its highest number 9 gives 10, and PR with 4 gives 5.
    Sql::exec(db(), QStringLiteral(
                        "insert into protoktiskdok (typprotokolu, porcis) values ('PR', 4), ('P''', 9)"));
    QCOMPARE(DalsiCisloProtokolu(QStringLiteral("PR")), 5);
    QCOMPARE(DalsiCisloProtokolu(QStringLiteral("P'")), 10);
    QCOMPARE(DalsiCisloProtokolu(QStringLiteral("XY")), 1);
}

void TestCislovani::dalsiCisloFaktury_data()
{
    QTest::addColumn<QString>("ueprevod");
    QTest::addColumn<QString>("citac");
    QTest::addColumn<int>("navrh");
    // Invoices: 120 cancelled in 2022, 131 in 2022, 5 in 2021, 8 in 2022 without ZNAK.
    QTest::newRow("cancelled number is free") << ""
                                              << "120" << 120;
    // The counter says 131, which a valid invoice from 2022 holds, so the proposal is the highest
    // number plus one: 131 + 1 = 132.
    QTest::newRow("used number gives highest + 1") << ""
                                                   << "131" << 132;
    QTest::newRow("row without ZNAK counts as used") << ""
                                                     << "8" << 132;
    // Number 5 is held by an invoice of period 202112 and the current year is 2022. Numbering by
    // year therefore finds 5 free and proposes the counter as it stands.
    QTest::newRow("per year: last year's number is free") << "UEKOR 003 31.1.2022"
                                                          << "5" << 5;
    QTest::newRow("per year under DARER") << "DARER"
                                          << "5" << 5;
    // With the same counter and invoices as the two rows above, this variant looks at all years,
    // finds 5 taken and goes to 131 + 1 = 132.
    QTest::newRow("other variant: all years count") << "UEDUBR"
                                                    << "5" << 132;
    // A null QString, unlike "", makes the test skip storing the counter, so this row runs without
    // a CISFA record.
    QTest::newRow("counter missing proposes 0") << "" << QString() << 0;
}

void TestCislovani::dalsiCisloFaktury()
{
    QFETCH(QString, ueprevod);
    QFETCH(QString, citac);
    QFETCH(int, navrh);
    faktura(1, 120, QStringLiteral("!"), 202201);
    faktura(2, 131, QString(), 202203);
    faktura(3, 5, QString(), 202112);
    faktura(4, 8, QString(), 202204);
    // Invoices 2 and 3 get an empty ZNAK while invoice 4 keeps NULL. Both forms must count as not
    // cancelled; a plain comparison with "!" in SQL would yield NULL for invoice 4 and could lose
    // it.
    Sql::exec(db(), QStringLiteral("update faktury set znak = '' where dodlist in (2, 3)"));
    if (!citac.isNull())
        cisfa(citac);
    if (!ueprevod.isEmpty())
        Sql::exec(db(), QStringLiteral("insert into zaklparam (kod, hodnota) values ('UEPREVOD', ?)"),
                  {ueprevod});
    QCOMPARE(DalsiCisloFaktury(), navrh);
    // The highest number stays 131 in every row, whatever the counter or the numbering variant
    // says.
    QCOMPARE(NejvyssiCisloFaktury(), 131);
    QVERIFY(!ExistujeCisloFaktury(0));
    // A booking reserves the counter's number just where it is free.
    if (!citac.isNull()) {
        std::optional<Transakce> transakce;
        // Counter 120 is proposed as 120, so reserving it must succeed; counter 131 is proposed as
        // 132, so reserving 131 must fail. The transaction is not committed and ends with the
        // optional.
        QCOMPARE(zahajSRezervaci(transakce, db(), citac.toInt()), navrh == citac.toInt());
    }
}

void TestCislovani::nastavDalsiCisloFaktury_data()
{
    QTest::addColumn<QString>("pred");
    QTest::addColumn<QString>("zauctovano");
    QTest::addColumn<QString>("po");
    QTest::newRow("raised") << "57"
                            << "57"
                            << "58";
    // The counter follows the number just booked even downwards: 60 with 57 booked becomes 58, not
    // 61.
    QTest::newRow("set back below a higher counter") << "60"
                                                     << "57"
                                                     << "58";
    // Number 0 stands for no invoice number, so the counter must not be moved to 1.
    QTest::newRow("number 0 changes nothing") << "60"
                                              << "0"
                                              << "60";
    // Blanks at the ends and between the digits are dropped: " 1 234 " is read as 1234 and the
    // counter becomes 1235.
    QTest::newRow("typed with blanks") << "1"
                                       << " 1 234 "
                                       << "1235";
}

void TestCislovani::nastavDalsiCisloFaktury()
{
    QFETCH(QString, pred);
    QFETCH(QString, zauctovano);
    QFETCH(QString, po);
    cisfa(pred);
    NastavDalsiCisloFaktury(zauctovano);
    QCOMPARE(Sql::value(db(), QStringLiteral("select hodnota from zaklparam where kod = 'CISFA'")).toString(),
             po);
}

void TestCislovani::cisloKUlozeni_data()
{
    QTest::addColumn<int>("navrzene");
    QTest::addColumn<int>("ulozene");
    // The stored orders are 10 and 20. A proposal of 12 is kept although it lies in the gap, 10 is
    // taken and becomes 20 + 1 = 21, and 0 asks for a new number, again 21.
    QTest::newRow("proposal still free") << 12 << 12;
    QTest::newRow("proposal taken meanwhile") << 10 << 21;
    QTest::newRow("no proposal") << 0 << 21;
}

void TestCislovani::cisloKUlozeni()
{
    QFETCH(int, navrzene);
    QFETCH(int, ulozene);
    for (int zakazka : {10, 20})
        Sql::exec(db(), QStringLiteral("insert into zakazky (zakazka) values (?)"), {zakazka});
    // The transaction has to be open before CisloKUlozeni is called; without one the call throws,
    // as the next test shows.
    Transakce transakce;
    QCOMPARE(CisloKUlozeni(db(), CiselnaRada::Zakazka, navrzene), ulozene);
    transakce.commit();
}

void TestCislovani::cisloKUlozeniMimoTransakci()
{
    // Number 1 would be free in the emptied table, so the missing transaction is the one reason
    // left for the exception.
    QVERIFY_THROWS_EXCEPTION(VelorError, CisloKUlozeni(db(), CiselnaRada::Dodlist, 1));
}

void TestCislovani::cislaKUlozeni_data()
{
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<int>("protokol");
    QTest::addColumn<int>("ulozenyDodlist");
    QTest::addColumn<int>("ulozenyProtokol");
    QTest::newRow("proposals free") << 9 << 4 << 9 << 4;
    QTest::newRow("proposals taken") << 7 << 2 << 8 << 3;
    QTest::newRow("no proposals") << 0 << 0 << 8 << 3;
    // Each series is decided on its own: 20 is free and kept although the highest dodlist is 7,
    // while protocol 1 is taken and becomes 2 + 1 = 3.
    QTest::newRow("one free, one taken") << 20 << 1 << 20 << 3;
}

void TestCislovani::cislaKUlozeni()
{
    // Each number as CisloKUlozeni gives it, a scoped series by its scope.
    QFETCH(int, dodlist);
    QFETCH(int, protokol);
    QFETCH(int, ulozenyDodlist);
    QFETCH(int, ulozenyProtokol);
    faktura(7, 0, QString(), 202205);
    // The XY protocol with number 30 is there to catch a scope that is ignored: PR must continue
    // from 2 to 3, not from 30 to 31.
    for (const auto &[typ, cislo] : {std::pair{"PR", 1}, {"PR", 2}, {"XY", 30}})
        Sql::exec(db(), QStringLiteral("insert into protoktiskdok (typprotokolu, porcis) values (?, ?)"),
                  {QString::fromLatin1(typ), cislo});
    Transakce transakce;
    // The numbers come back in the order of the requests. The third one asks for a doklad with no
    // proposal, and with pohyby empty it gets 1.
    const std::vector<int> cisla =
        CislaKUlozeni(db(), {{CiselnaRada::Dodlist, dodlist, {}},
                             {CiselnaRada::Protokol, protokol, QStringLiteral("PR")},
                             {CiselnaRada::Doklad, 0, {}}});
    transakce.commit();
    QCOMPARE(cisla, (std::vector<int>{ulozenyDodlist, ulozenyProtokol, 1}));
}

void TestCislovani::cislovaneRadky_data()
{
    QTest::addColumn<int>("navrzene");
    // Chooses how the waiting writes get sent: all together, split by a read, with one table
    // written twice, or with a date bound among them.
    QTest::addColumn<QString>("zapis");
    QTest::addColumn<int>("ulozenyDodlist");
    QTest::newRow("proposal free, rows together") << 9 << "together" << 9;
    QTest::newRow("proposal taken, rows together") << 7 << "together" << 8;
    QTest::newRow("no proposal, a read between the rows") << 0 << "read between" << 8;
    QTest::newRow("a table written twice") << 9 << "table twice" << 9;
    QTest::newRow("a value for Qt's driver among the rows") << 0 << "driver value" << 8;
}

void TestCislovani::cislovaneRadky()
{
    // Rows written before their numbers are known carry them once stored,
    // however the waiting writes are sent; the numbers are known after the
    // commit.
    QFETCH(int, navrzene);
    QFETCH(QString, zapis);
    QFETCH(int, ulozenyDodlist);
    faktura(7, 0, QString(), 202205);
    // Sets the highest doklad to 3, so the new one must be 4. Its poradi of 1 keeps this row out
    // of the final check, which reads poradi above 1.
    Sql::exec(db(), QStringLiteral("insert into pohyby (doklad, dodlist, poradi) values (3, 7, 1)"));
    const QSqlDatabase conn = db();
    // The placeholder for a numbered column is asked for by connection, table and column, so the
    // inserts below insert its text where a plain question mark would otherwise stand.
    const auto znacka = [&](const QString &tabulka, const QString &sloupec) {
        return Sql::valueMark(conn, tabulka, sloupec);
    };
    {
        Transakce transakce;
        // Declared after the transaction and before the numbers. Locals are destroyed in reverse
        // order, so the numbers and the joined writes go while the transaction object still
        // exists.
        Sql::JoinedWrites zapisy(conn);
        // The last value of each table entry is an index into the list of series: 0 is the
        // dodlist, shared by faktury and pohyby, and 1 is the doklad. Reordering the series means
        // changing these indexes and the arguments of zaklad() and cislo().
        const CislovaneRadky cisla(conn, {{CiselnaRada::Dodlist, navrzene, {}}, {CiselnaRada::Doklad, 0, {}}},
                                   {{QStringLiteral("faktury"), QStringLiteral("dodlist"), 0},
                                    {QStringLiteral("pohyby"), QStringLiteral("dodlist"), 0},
                                    {QStringLiteral("pohyby"), QStringLiteral("doklad"), 1}});
        // Binds what zaklad() gives in place of the numbers, which are not known yet. The index
        // order differs from the series list because the insert names doklad first.
        const auto pohyb = [&](int poradi) {
            Sql::execWrite(
                conn, QStringLiteral("pohyby"),
                QStringLiteral("insert into pohyby (doklad, dodlist, poradi) values (") +
                    znacka(QStringLiteral("pohyby"), QStringLiteral("doklad")) + QStringLiteral(", ") +
                    znacka(QStringLiteral("pohyby"), QStringLiteral("dodlist")) + QStringLiteral(", ?)"),
                {cisla.zaklad(1), cisla.zaklad(0), poradi});
        };
        Sql::execWrite(conn, QStringLiteral("faktury"),
                       QStringLiteral("insert into faktury (dodlist) values (") +
                           znacka(QStringLiteral("faktury"), QStringLiteral("dodlist")) + u')',
                       {cisla.zaklad(0)});
        if (zapis == QLatin1String("read between")) {
            // Two rows are expected: invoice 7 stored before the transaction and the one written
            // just above. A read must therefore see the writes that were still waiting.
            QCOMPARE(Sql::value(conn, QStringLiteral("select count(*) from faktury")).toInt(), 2);
            // The numbered rows ran with generic plans; the rest of the
            // transaction plans as the connection does.
            if (TestDatabase::postgresRequested())
                QCOMPARE(
                    Sql::value(conn, QStringLiteral("select current_setting('plan_cache_mode')")).toString(),
                    QStringLiteral("auto"));
        }
        pohyb(2);
        if (zapis == QLatin1String("table twice"))
            pohyb(3);
        if (zapis == QLatin1String("driver value"))
            Sql::execWrite(conn, QStringLiteral("zaklparam"),
                           QStringLiteral("insert into zaklparam (kod, hodnota) values ('DATUM', ?)"),
                           {QDate(2022, 5, 1)});
        transakce.commit();
        // Asked for only after the commit, since the waiting writes may not have been sent before
        // it. The doklad is 3 + 1 = 4 in every row.
        QCOMPARE(cisla.cislo(0), ulozenyDodlist);
        QCOMPARE(cisla.cislo(1), 4);
    }
    QCOMPARE(Sql::value(db(), QStringLiteral("select max(dodlist) from faktury")).toInt(), ulozenyDodlist);
    QSqlQuery pohyby = Sql::exec(db(), QStringLiteral("select doklad, dodlist from pohyby where poradi > 1"));
    int radku = 0;
    while (pohyby.next()) {
        ++radku;
        QCOMPARE(pohyby.value(0).toInt(), 4);
        QCOMPARE(pohyby.value(1).toInt(), ulozenyDodlist);
    }
    // Counting the rows keeps the loop from passing on an empty result. Writing the table twice
    // adds poradi 2 and 3, so two rows; the other cases add just one.
    QCOMPARE(radku, zapis == QLatin1String("table twice") ? 2 : 1);
}

void TestCislovani::rezervaceCislaFaktury()
{
    // A number stored is taken; on PostgreSQL so is one that another
    // session is booking now, until that session's transaction ends. The
    // transaction is open after its begin with the reservation either way.
    faktura(1, 5, QString(), 202205);
    faktura(2, 6, QStringLiteral("!"), 202205);
    for (const auto &[cislo, volne] :
         {std::pair{5, false}, {6, true} /* cancelled: given back */, {0, true}}) {
        // Declared inside the loop so that each transaction is rolled back before the next begins
        // on the same connection.
        std::optional<Transakce> transakce;
        QCOMPARE(zahajSRezervaci(transakce, db(), cislo), volne);
        QVERIFY(isInTransaction(db()));
    }
    QVERIFY(!isInTransaction(db()));
    // A first select that fails when it runs, after the begin, leaves no
    // transaction open (PostgreSQL refuses a missing table before the begin;
    // SQLite divides by zero without an error).
    const bool postgres = TQZ_F_DATA::instance().dialect().isPostgres();
    // The condition 0 = 1 matches nothing, so the count is 0 and the division fails only when the
    // query runs, after PostgreSQL has accepted it.
    const QString chybny = postgres ? QStringLiteral("select 1 / (select count(*) from faktury where 0 = 1)")
                                    : QStringLiteral("select x from neni");
    std::vector<std::vector<qint64>> radky;
    QVERIFY_THROWS_EXCEPTION(VelorError, Transakce(db(), {{chybny, {}}}, radky));
    QVERIFY(!isInTransaction(db()));
    if (!postgres)
        return;
    const QString name = QStringLiteral("druhe_spojeni");
    cisfa(QStringLiteral("7"));
    {
        QSqlDatabase other = openDatabase(m_database.settings(), name);
        {
            std::optional<Transakce> transakce;
            QVERIFY(zahajSRezervaci(transakce, db(), 7));
            // The number being booked is taken for the other session, whose
            // proposal goes past it, but not for the booking session itself.
            QVERIFY(ExistujeCisloFaktury(7, other));
            QCOMPARE(DalsiCisloFaktury(other), 8);
            QVERIFY(!ExistujeCisloFaktury(7, db()));
            std::optional<Transakce> jina;
            QVERIFY(!zahajSRezervaci(jina, other, 7));
            // A refused reservation still leaves its transaction open, so it is ended here before
            // the same connection begins another one for number 8.
            jina.reset();
            QVERIFY(zahajSRezervaci(jina, other, 8));
        } // rolled back: the number is free again
        QVERIFY(!ExistujeCisloFaktury(7, other));
        QCOMPARE(DalsiCisloFaktury(other), 7);
        std::optional<Transakce> jina;
        QVERIFY(zahajSRezervaci(jina, other, 7));
    }
    // The block above has ended, so no transaction and no handle in this test still uses the
    // connection when it is closed.
    closeDatabase(name);
    // The same lock held in another database of the server takes nothing here.
    const QString jinaDatabaze = QStringLiteral("jina_databaze");
    {
        ConnectionSettings settings = m_database.settings();
        settings.database = QStringLiteral("postgres");
        QSqlDatabase other = openDatabase(settings, jinaDatabaze);
        Transakce jina(other);
        // The lock is made of two keys, the one for invoice numbers and the number 7 itself. Being
        // a transaction lock, it lasts until jina ends, so it is still held during both checks
        // below.
        Sql::exec(other, QStringLiteral("select pg_advisory_xact_lock(?, 7)"),
                  {RowLock::tableKey(QStringLiteral("velor.cislofaktury"))});
        QVERIFY(!ExistujeCisloFaktury(7));
        QCOMPARE(DalsiCisloFaktury(), 7);
    }
    closeDatabase(jinaDatabaze);
}

void TestCislovani::zamekRadyBraniDalsimuZapisu()
{
    // While one session saves into a series, another session's lock of the
    // same series waits (here: gives up at once); on PostgreSQL another
    // series or scope is not held up.
    const bool postgres = TQZ_F_DATA::instance().dialect().isPostgres();
    const QString name = QStringLiteral("druhe_spojeni");
    {
        QSqlDatabase other = openDatabase(m_database.settings(), name);
        Transakce transakce;
        ZamkniCiselnouRadu(db(), CiselnaRada::Protokol, QStringLiteral("PR"));
        Sql::exec(other, QStringLiteral("begin"));
        // PostgreSQL gives up after 200 milliseconds, and "set local" needs the begin above and
        // ends with that transaction. SQLite with a busy timeout of 0 does not wait at all.
        // Without these settings the test could hang, since the holder commits only later in this
        // same thread.
        Sql::exec(other, postgres ? QStringLiteral("set local lock_timeout = 200")
                                  : QStringLiteral("pragma busy_timeout = 0"));
        QVERIFY_THROWS_EXCEPTION(VelorError,
                                 ZamkniCiselnouRadu(other, CiselnaRada::Protokol, QStringLiteral("PR")));
        // After the failed lock PostgreSQL refuses further statements in this transaction, so it
        // has to be rolled back before the next begin.
        Sql::exec(other, QStringLiteral("rollback"));
        // SQLite allows one writer for the whole file, so separate series can be locked side by
        // side only on PostgreSQL.
        if (postgres) {
            Sql::exec(other, QStringLiteral("begin"));
            ZamkniCiselnouRadu(other, CiselnaRada::Protokol, QStringLiteral("XY"));
            ZamkniCiselnouRadu(other, CiselnaRada::Dodlist);
            Sql::exec(other, QStringLiteral("rollback"));
        }
        // The first session holds its lock up to this point; committing earlier would let the
        // other session in and the expected exception would not come.
        transakce.commit();
    }
    closeDatabase(name);
}

void TestCislovani::ctyriProcesyNikdyStejneCislo()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("several processes share a database only on PostgreSQL");
    constexpr int Procesy = 4;
    constexpr int Cisel = 50;
    std::vector<std::unique_ptr<QProcess>> processes;
    // All processes are started before any is waited for, so that they draw numbers at the same
    // time. Their error output goes to the test's own.
    for (int i = 0; i < Procesy; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(VELOR_CISLOVANI_HELPER),
                       {m_database.settings().database, QString::number(Cisel)});
        processes.push_back(std::move(process));
    }
    for (auto &process : processes) {
        // Each process gets up to three minutes, as the time is given in milliseconds.
        QVERIFY(process->waitForFinished(180000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
    QSqlQuery counts = Sql::exec(
        db(),
        QStringLiteral("select count(*), count(distinct dodlist), min(dodlist), max(dodlist) from faktury"));
    QVERIFY(counts.next());
    // Four processes with 50 numbers each make 200 rows. With 200 distinct values, a minimum of 1
    // and a maximum of 200, the numbers are exactly 1 to 200, with no duplicate and no gap.
    QCOMPARE(counts.value(0).toInt(), Procesy * Cisel);
    QCOMPARE(counts.value(1).toInt(), Procesy * Cisel);
    QCOMPARE(counts.value(2).toInt(), 1);
    QCOMPARE(counts.value(3).toInt(), Procesy * Cisel);
    // The unique index refuses a number stored twice.
    QVERIFY_THROWS_EXCEPTION(VelorError,
                             Sql::exec(db(), QStringLiteral("insert into faktury (dodlist) values (1)")));
}

QTEST_GUILESS_MAIN(TestCislovani)
#include "tst_cislovani.moc"
