/*
 * Tests two repairs that rewrite stored data: renumbering calculation codes and deleting surplus
 * archived documents. The code mapping is first checked as a plain function, then through the run
 * over the table, including a held row and a failing write, both of which must leave the codes as
 * they were. The repairs report a count through an optional callback, and the tests show that it
 * covers the records examined, not those changed.
 */
#include "admin/logic/RepairUtilities.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace RepairTest
{
QStringList calculationCodes()
{
    QStringList kody;
    // Sorting by id keeps the rows in place when their codes change, so the expected lists can be
    // compared position by position.
    QSqlQuery q = Sql::exec(db(), u"select kalkulace from kalkulace order by id"_s);
    while (q.next())
        kody << q.value(0).toString();
    return kody;
}

// The archived documents as "note:kind", in note and kind order.
QStringList archivedDocuments()
{
    QStringList dokumenty;
    QSqlQuery q = Sql::exec(db(), u"select dodlist, dokument from dokumenty order by dodlist, dokument"_s);
    while (q.next())
        dokumenty << q.value(0).toString() + u':' + q.value(1).toString();
    return dokumenty;
}

void archiveFixture()
{
    Sql::exec(db(), u"delete from faktury"_s);
    Sql::exec(db(), u"delete from dokumenty"_s);
    // note, movement code, total
    const std::tuple<int, int, const char *> faktury[] = {
        {1, 60, "-100"}, {2, 53, "100"}, {3, 60, "0"}, {4, 10, "100"}, {5, 10, "100"}};
    for (const auto &[dodlist, pohyb, celkem] : faktury)
        radek("faktury", u"druh, dodlist, pohyb, kc_celkem"_s, {u"F"_s, dodlist, pohyb, castka(celkem).toSql()});
    // Notes 1 to 4 get all four kinds, 16 rows in all. Invoice 5 gets none, which covers an
    // invoice without archived documents.
    for (const int dodlist : {1, 2, 3, 4})
        for (const char *druh : {"FAKTURA", "FAKTURAZ", "DODACILIST", "DOBROPIS"})
            radek("dokumenty", u"dodlist, dokument"_s, {dodlist, QString::fromLatin1(druh)});
}
} // namespace RepairTest

using namespace RepairTest;

// There is no init slot, so each test that uses the database empties its own tables first.
class TestRepairUtilities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void codeMapping_data();
    void codeMapping();
    void renumberingTouchesOnly605();
    void heldCalculationStopsTheRenumbering();
    void failedRenumberingChangesNothing();
    void duplicateDocuments();

private:
    TestDatabase m_database;
};

void TestRepairUtilities::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"spravce"_s;
}

void TestRepairUtilities::codeMapping_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("novy");
    // Characters 7 and 8 are the part that moves, here 04 to 06. What follows them, AB, is kept.
    QTest::newRow("04") << u"60512304AB"_s << u"60512306AB"_s;
    QTest::newRow("05") << u"60512305"_s << u"60512307"_s;
    QTest::newRow("06") << u"60512306"_s << u"60512308"_s;
    QTest::newRow("07") << u"60512307"_s << u"60512309"_s;
    QTest::newRow("08 stays") << u"60512308"_s << u"60512308"_s;
    // Seven characters do not reach the end of that part, so the code is returned unchanged.
    QTest::newRow("short stays") << u"6051230"_s << u"6051230"_s;
}

void TestRepairUtilities::codeMapping()
{
    QFETCH(QString, kod);
    QFETCH(QString, novy);
    QCOMPARE(precislovanyKodKalkulace(kod), novy);
}

void TestRepairUtilities::renumberingTouchesOnly605()
{
    Sql::exec(db(), u"delete from kalkulace"_s);
    // The set mixes a code that moves, one with another prefix, one too short to move and one
    // whose 08 stays.
    for (const QString &kod : {u"60512304"_s, u"70512304"_s, u"605"_s, u"60599908X"_s})
        radek("kalkulace", u"kalkulace"_s, {kod});
    // The start value of -1 cannot be a real count, so it would reveal a callback that was never
    // called.
    int pocet = -1;
    PrecislujKalkulace(db(), [&pocet](int n) { pocet = n; });
    // The three codes beginning with 605 are counted, although only 60512304 changes.
    QCOMPARE(pocet, 3);
    QCOMPARE(calculationCodes(), (QStringList{u"60512306"_s, u"70512304"_s, u"605"_s, u"60599908X"_s}));
    // A second run moves the codes again, as the repair has it.
    PrecislujKalkulace(db());
    // The first run made it 60512306, and 06 maps to 08. The repair must therefore not be repeated
    // lightly.
    QCOMPARE(calculationCodes().first(), u"60512308"_s);
    Sql::exec(db(), u"delete from kalkulace"_s);
    PrecislujKalkulace(db(), [&pocet](int n) { pocet = n; });
    // pocet still held 3 from the first run, so the zero proves that an empty table is reported
    // too.
    QCOMPARE(pocet, 0);
}

void TestRepairUtilities::heldCalculationStopsTheRenumbering()
{
    Sql::exec(db(), u"delete from kalkulace"_s);
    radek("kalkulace", u"kalkulace"_s, {u"60512304"_s});
    const qint64 id = Sql::value(db(), u"select id from kalkulace"_s).toLongLong();
    const std::unique_ptr<RowLock> zamek = RowLock::tryLock(db(), u"kalkulace"_s, id);
    QVERIFY(zamek);
    try {
        PrecislujKalkulace(db());
        QFAIL("a held calculation must stop the run");
    } catch (const VelorError &chyba) {
        // The error code is checked as well as the type, so another VelorError cannot pass for the
        // lock.
        QCOMPARE(chyba.kod(), ChybaZamceneVety);
    }
    QCOMPARE(calculationCodes(), QStringList{u"60512304"_s});
}

void TestRepairUtilities::failedRenumberingChangesNothing()
{
    Sql::exec(db(), u"delete from kalkulace"_s);
    radek("kalkulace", u"kalkulace"_s, {u"60512304"_s});
    radek("kalkulace", u"kalkulace"_s, {u"60512305"_s});
    {
        // The second row's update fails after the first one's.
        ChybaZapisu chyba(u"kalkulace"_s, u"update"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, PrecislujKalkulace(db()));
    }
    // Both codes would move, to 06 and 07. Finding 04 again shows that the first update was rolled
    // back.
    QCOMPARE(calculationCodes(), (QStringList{u"60512304"_s, u"60512305"_s}));
}

void TestRepairUtilities::duplicateDocuments()
{
    archiveFixture();
    int pocet = -1;
    OdstranDuplicitniDokumenty(db(), [&pocet](int n) { pocet = n; });
    // The count is that of the invoices, including number 5 without documents; the documents
    // deleted are 9 of the 16.
    QCOMPARE(pocet, 5);
    // Note 1, movement 60 with a negative total, keeps only DOBROPIS. Note 2, movement 53, keeps
    // FAKTURAZ and the DODACILIST. Note 3 also has movement 60, but its total of zero is not
    // negative, so it keeps the same pair as the ordinary note 4.
    const QStringList ocekavane{u"1:DOBROPIS"_s,
                                u"2:DODACILIST"_s, u"2:FAKTURAZ"_s,
                                u"3:DODACILIST"_s, u"3:FAKTURA"_s,
                                u"4:DODACILIST"_s, u"4:FAKTURA"_s};
    QCOMPARE(archivedDocuments(), ocekavane);
    // A second run deletes nothing more.
    OdstranDuplicitniDokumenty(db());
    QCOMPARE(archivedDocuments(), ocekavane);
}

QTEST_MAIN(TestRepairUtilities)
#include "tst_repairutilities.moc"
