/*
 * Runs ZapisPrijmuNaSklad and AktualizaceCeniku against a test database and checks both the bool
 * they return and the boxes they raise. initTestCase connects once; init then empties the stock
 * tables before each data row and leaves A1 as the only price-list item. ScriptedMessages stands
 * in for the user, so it must exist before the routine under test is called.
 */
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/messages/PrijemNaSklad.h"
#include "services/stock/StockDocumentPosting.h"
#include "tests/services/stock/StockFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QTest>
#include <optional>

using namespace StockFixture;

namespace
{
const QString Zamcena = QStringLiteral("Požadovaný záznam je právě zpracováván jiným uživatelem!");

// Gives one line per item code, each for quantity 1 at 2.00, so the line total handed over is 1 ×
// 2.00 = 2.00. The total is set by hand and must be changed together with MNOZ or CENA.
TSkladPrijemData radky(const QStringList &polozky)
{
    TSkladPrijemData data;
    for (const QString &cvyr : polozky) {
        TSkladPrijemRadek r;
        r.CVYR = cvyr;
        r.UCET_ZASOB = 131;
        r.MNOZ = 1;
        r.CENA = castka("2.00");
        r.CENA_CELK = castka("2.00");
        data.push_back(r);
    }
    return data;
}

TRec_DodFak prijemka()
{
    TRec_DodFak h;
    h.doklad = 7;
    h.datum = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    h.pohyb = 10;
    // The period matches datum: 1 December 2026 falls in 202612.
    h.obdobi = 202612;
    h.stredisko = 1000;
    return h;
}
} // namespace

// The stock routines as the receipt windows call them: the posting's
// failures shown in their boxes, answered with false.
class TestPrijemNaSklad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void zapisPrijmu_data();
    void zapisPrijmu();
    void aktualizaceCenikuDrzenePolozky();

private:
    TestDatabase m_database;
};

void TestPrijemNaSklad::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = QStringLiteral("tester");
}

void TestPrijemNaSklad::init()
{
    for (const char *table : {"sklad", "pohyby", "cenik"})
        Sql::exec(db(), QStringLiteral("delete from ") + QLatin1String(table));
    polozkaCeniku(QStringLiteral("A1"));
}

void TestPrijemNaSklad::zapisPrijmu_data()
{
    QTest::addColumn<QStringList>("polozky");
    QTest::addColumn<bool>("vTransakci");
    QTest::addColumn<bool>("zapsano");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("posted, no box") << QStringList{QStringLiteral("A1")} << true << true << QString();
    // X9 was never put in the price list. Nobody holds a lock here, yet the expected text is that
    // of a held row.
    QTest::newRow("missing item: the message of a held row")
        << QStringList{QStringLiteral("A1"), QStringLiteral("X9")} << true << false << Zamcena;
    QTest::newRow("refused outside a transaction: the error box")
        << QStringList{QStringLiteral("A1")} << false << false << QStringLiteral("Chyba dat");
}

void TestPrijemNaSklad::zapisPrijmu()
{
    QFETCH(QStringList, polozky);
    QFETCH(bool, vTransakci);
    QFETCH(bool, zapsano);
    QFETCH(QString, zprava);
    ScriptedMessages zpravy;
    // The optional lets the transaction be opened for some rows only and still stay open through
    // the call below; one declared inside the if would end before it.
    std::optional<Transakce> transakce;
    if (vTransakci)
        transakce.emplace();
    QCOMPARE(ZapisPrijmuNaSklad(radky(polozky), prijemka(), QStringLiteral("doklad"), ParametryNaskladneni{}),
             zapsano);
    if (zprava.isEmpty()) {
        QVERIFY(zpravy.shown().isEmpty());
    } else {
        QCOMPARE(zpravy.shown().size(), 1);
        QVERIFY(zpravy.shown().first().text.contains(zprava));
    }
}

void TestPrijemNaSklad::aktualizaceCenikuDrzenePolozky()
{
    const qint64 id = Sql::value(db(), QStringLiteral("select id from cenik where cvyr = 'A1'")).toLongLong();
    ScriptedMessages zpravy;
    // The lock has to outlast the AktualizaceCeniku call, so it is kept in a named pointer; a
    // discarded result would be destroyed at once.
    const std::unique_ptr<RowLock> detail = RowLock::tryLock(db(), QStringLiteral("cenik"), id);
    QVERIFY(detail);
    Transakce transakce;
    QVERIFY(!AktualizaceCeniku(QStringLiteral("A1"), castka("9"), castka("9"), castka("9"), 1));
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, Zamcena);
}

QTEST_MAIN(TestPrijemNaSklad)
#include "tst_prijemnasklad.moc"
