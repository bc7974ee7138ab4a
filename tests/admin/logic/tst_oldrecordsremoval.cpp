/*
 * Checks the removal of old records by kind, against a fixture with rows before, in and after the
 * limit period 202412. Each test compares the row counts of all tables involved, so a deletion in
 * a table that should be left alone shows up as well. Failures are provoked by a write error and
 * by a locked row, and both must leave every count as it was. The check of the entered period and
 * the clean-up of users' saved settings are tested separately.
 */
#include "admin/logic/OldRecordsRemoval.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace OldRecordsTest
{
// The fixture empties these tables and counts() reports them, so a table missing here would be
// neither reset nor watched.
const char *const Tabulky[] = {"faktury", "dokumenty", "pohyby", "rpohyby", "porezpol", "faktzahlavi",
                               "faktpolozky", "polozky", "porezlist", "dodfak", "dodfakpol", "sklad",
                               "rsklad", "msklad"};

// The rows of every table as "table count", in the order of Tabulky.
QStringList counts()
{
    QStringList texty;
    for (const char *tabulka : Tabulky)
        texty << QLatin1String(tabulka) + u' ' +
                     Sql::value(db(), u"select count(*) from "_s + QLatin1String(tabulka)).toString();
    return texty;
}

// The same counts with the changes given ("pohyby 1").
QStringList countsWith(const QStringList &zmeny)
{
    // Starts from the counts at the moment of the call, so it has to be called before the removal.
    // The change replaces the whole text of the table with that name; a name not in Tabulky has no
    // effect.
    QStringList texty = counts();
    for (const QString &zmena : zmeny)
        for (QString &text : texty)
            if (text.section(u' ', 0, 0) == zmena.section(u' ', 0, 0))
                text = zmena;
    return texty;
}

// Three delivery notes (periods 202410, 202412, 202501) with documents,
// movements of the three kinds, print images; a stock receipt without a
// note; order items of both kinds before and after; sheets and supplier
// invoices before and after; one row of each stock; saved settings of an
// existing and of a vanished user.
void removalFixture()
{
    // Everything is deleted first, as the fixture is built anew for each test in the same
    // database.
    for (const char *tabulka : Tabulky)
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    for (const char *tabulka : {"zakazky", "cis12", "cis90"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // With the limit 202412 the first two periods are removed and the third stays; the limit
    // itself is included.
    const int obdobi[] = {202410, 202412, 202501};
    for (int i = 0; i < 3; ++i) {
        const int dodlist = i + 1;
        radek("faktury", u"druh, dodlist, obdobi"_s, {u"F"_s, dodlist, obdobi[i]});
        radek("dokumenty", u"dodlist, dokument"_s, {dodlist, u"SMLOUVA"_s});
        radek("pohyby", u"dodlist, obdobi, cvyr"_s, {dodlist, obdobi[i], u"A1"_s});
        // The first note has goods movements only; the other two also have rpohyby and porezpol
        // rows. That gives three pohyby rows and two of each other kind from the notes.
        if (i > 0) {
            radek("rpohyby", u"dodlist, obdobi"_s, {dodlist, obdobi[i]});
            radek("porezpol", u"dodlist, obdobi"_s, {dodlist, obdobi[i]});
        }
    }
    // Number 0 means no delivery note. These two rows must survive the removal of notes but go
    // with the removal of movements, which is by period.
    radek("pohyby", u"dodlist, obdobi, cvyr"_s, {0, 202410, u"A1"_s});
    radek("rpohyby", u"dodlist, obdobi"_s, {0, 202410});
    // Invoice rows exist for notes 1 and 3 only, one on each side of the limit, so the removal
    // also meets a note without any.
    for (const int dodlist : {1, 3}) {
        radek("faktzahlavi", u"dodlist, obdobi"_s, {dodlist, dodlist == 1 ? 202410 : 202501});
        radek("faktpolozky", u"dodlist, poradi"_s, {dodlist, 1});
    }
    radek("zakazky", u"zakazka, nazev"_s, {900, u"Servis"_s});
    // Adds an order item; what varies is the order, the item and component numbers, the origin S
    // or P and the period. The calls below make eight rows.
    const auto polozka = [](int zakazka, int cislo, int komponenta, const char *puvod, int obd) {
        radek("polozky", u"zakazka, polozka, komponenta, puvod, zpusob_uh, druh, obdobi"_s,
              {zakazka, cislo, komponenta, QString::fromLatin1(puvod), u"U"_s, u"V"_s, obd});
    };
    polozka(900, 10, 0, "S", 202410);
    polozka(900, 11, 0, "S", 202501);
    polozka(900, 1, 0, "P", 202410);
    polozka(900, 1, 1, "P", 202410);
    polozka(900, 1, 2, "P", 202410);
    polozka(900, 2, 0, "P", 202501);
    polozka(900, 2, 1, "P", 202501);
    polozka(901, 12, 0, "S", 202410); // an order that no longer exists
    radek("porezlist", u"porlist, obdobi"_s, {1, 202410});
    radek("porezlist", u"porlist, obdobi"_s, {2, 202501});
    radek("dodfak", u"id, obdobi"_s, {1, 202410});
    radek("dodfak", u"id, obdobi"_s, {2, 202501});
    // Invoice 1 has two lines and invoice 2 one. The lines are given no period, so they can only
    // follow their invoice through idfakt.
    for (const int idfakt : {1, 1, 2})
        radek("dodfakpol", u"idfakt"_s, {idfakt});
    // No kind lists a change for the three stock tables, so their single rows must survive each
    // removal.
    radek("sklad", u"stredisko, cvyr, ucet_zasob, mnoz"_s, {1, u"A1"_s, 1, 5.0});
    radek("rsklad", u"stredisko, balik"_s, {1, 7});
    radek("msklad", u"stredisko"_s, {1});
    // The user is Jana here and jana in the saved settings, which differ only in case; petr has
    // settings but no user.
    radek("cis12", u"kod, obsah"_s, {u"Jana"_s, u"Nová Jana"_s});
    radek("cis90", u"uziv, prog, kod"_s, {u"jana"_s, u"STA01"_s, u"trideni"_s});
    radek("cis90", u"uziv, prog, kod"_s, {u"petr"_s, u"STA01"_s, u"trideni"_s});
}

// Gives one entry for each settings row, not for each user, so a row left over would show.
QStringList settingsOwners()
{
    QStringList uzivatele;
    QSqlQuery q = Sql::exec(db(), u"select uziv from cis90 order by uziv"_s);
    while (q.next())
        uzivatele << q.value(0).toString();
    return uzivatele;
}
} // namespace OldRecordsTest

using namespace OldRecordsTest;

class TestOldRecordsRemoval : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each data row too, so each kind starts from the full fixture and not from what
    // the previous kind left.
    void init();
    void kinds_data();
    void kinds();
    void periodChecks_data();
    void periodChecks();
    void failureLeavesTheKind();
    void heldDeliveryNoteLeavesTheKind();
    void settingsOfVanishedUsers();

private:
    TestDatabase m_database;
};

void TestOldRecordsRemoval::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"Jana"_s;
}

void TestOldRecordsRemoval::init()
{
    removalFixture();
}

// Each row lists only the tables that change, with the number of rows left. Delivery notes leave
// two pohyby rows: that of note 3 and the receipt without a note. Goods movements leave one of the
// four, as there the receipt goes too. Supplier invoices take the two lines of invoice 1 with
// them, leaving one line.
void TestOldRecordsRemoval::kinds_data()
{
    QTest::addColumn<DruhRuseni>("druh");
    QTest::addColumn<QStringList>("zmeny");
    QTest::newRow("copies of invoices") << DruhRuseni::Dokumenty << QStringList{u"dokumenty 1"_s};
    QTest::newRow("delivery notes") << DruhRuseni::DodaciListy
                                    << QStringList{u"faktury 1"_s, u"dokumenty 1"_s, u"pohyby 2"_s, u"rpohyby 2"_s,
                                                   u"porezpol 1"_s, u"faktzahlavi 1"_s, u"faktpolozky 1"_s};
    QTest::newRow("invoiced order items") << DruhRuseni::Polozky << QStringList{u"polozky 7"_s};
    QTest::newRow("components of power items") << DruhRuseni::Komponenty << QStringList{u"polozky 6"_s};
    QTest::newRow("goods movements") << DruhRuseni::PohybySkladu << QStringList{u"pohyby 1"_s};
    QTest::newRow("sawn-timber movements") << DruhRuseni::PohybyReziva << QStringList{u"rpohyby 1"_s};
    QTest::newRow("sheets") << DruhRuseni::PorezListy << QStringList{u"porezlist 1"_s};
    QTest::newRow("log movements") << DruhRuseni::PorezPol << QStringList{u"porezpol 1"_s};
    QTest::newRow("supplier invoices") << DruhRuseni::DodFaktury << QStringList{u"dodfak 1"_s, u"dodfakpol 1"_s};
}

void TestOldRecordsRemoval::kinds()
{
    QFETCH(DruhRuseni, druh);
    QFETCH(QStringList, zmeny);
    // The expected counts have to be worked out before the removal changes the tables.
    const QStringList ocekavane = countsWith(zmeny);
    ZrusStareZaznamy(db(), druh, 202412);
    QCOMPARE(counts(), ocekavane);
}

// The current period is 202412 and an empty text means accepted. Movements may be removed up to
// 202411, the period before. Delivery notes need an earlier year, so 202411 is refused and 202312
// passes. 202413 is refused as no period at all, because there is no month 13.
void TestOldRecordsRemoval::periodChecks_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<DruhRuseni>("druh");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("the period before") << u"202411"_s << DruhRuseni::PohybySkladu << QString();
    QTest::newRow("the current one") << u"202412"_s << DruhRuseni::PohybySkladu
                                     << u"Zadajte období menší než aktuální!"_s;
    QTest::newRow("no period") << u"202413"_s << DruhRuseni::Dokumenty << u"Zadejte platné období!"_s;
    QTest::newRow("notes of the current year") << u"202411"_s << DruhRuseni::DodaciListy
                                               << u"Zadejte období menší než aktuální rok!"_s;
    QTest::newRow("notes of the previous year") << u"202312"_s << DruhRuseni::DodaciListy << QString();
}

void TestOldRecordsRemoval::periodChecks()
{
    QFETCH(QString, obdobi);
    QFETCH(DruhRuseni, druh);
    QFETCH(QString, chyba);
    QCOMPARE(kontrolaObdobiRuseni(obdobi, u"202412"_s, druh), chyba);
}

// Removing delivery notes touches several tables. When the delete in faktzahlavi fails, the
// deletes in the other tables must not remain either.
void TestOldRecordsRemoval::failureLeavesTheKind()
{
    const QStringList pred = counts();
    {
        // The write error is in force only inside this block, around the one removal.
        ChybaZapisu chyba(u"faktzahlavi"_s, u"delete"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, ZrusStareZaznamy(db(), DruhRuseni::DodaciListy, 202412));
    }
    QCOMPARE(counts(), pred);
}

// Note 2 is locked while note 1 is free and also due for removal. Unlike the cost unit import,
// which keeps what it did before the lock, nothing may be deleted here.
void TestOldRecordsRemoval::heldDeliveryNoteLeavesTheKind()
{
    const QStringList pred = counts();
    const qint64 id = Sql::value(db(), u"select id from faktury where dodlist = 2"_s).toLongLong();
    // Has to stay in scope during the removal, as the row is held only as long as this object
    // lives.
    const std::unique_ptr<RowLock> zamek = RowLock::tryLock(db(), u"faktury"_s, id);
    QVERIFY(zamek);
    try {
        ZrusStareZaznamy(db(), DruhRuseni::DodaciListy, 202412);
        QFAIL("a held delivery note must fail the kind");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), ChybaZamceneVety);
    }
    QCOMPARE(counts(), pred);
}

// The row of jana stays because her name is matched with Jana regardless of case; the row of petr
// goes, as no such user exists.
void TestOldRecordsRemoval::settingsOfVanishedUsers()
{
    ZrusNastaveniZmizelychUzivatelu(db());
    QCOMPARE(settingsOwners(), QStringList{u"jana"_s});
}

QTEST_MAIN(TestOldRecordsRemoval)
#include "tst_oldrecordsremoval.moc"
