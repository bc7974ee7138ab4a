/*
 * Works the sheet register against three records that init() writes afresh for each test: handling
 * sheet 5 and cutting sheets 7 and 9. otevri() swaps the window's outgoing calls for recorders, so
 * opening a sheet leaves a text instead of a second window. The tests then move the current row or
 * type a number, trigger an action, and compare the listed rows, the current row, the recorded
 * calls or the database. The parameter SKLAD_KUL decides which sheets are listed and which actions
 * are enabled, so it has to be set before the window is opened.
 */
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "sawmill/STK/QZ_U_STK01.h"
#include "tests/support/LogSheetFixture.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;

// The register of handling and cutting sheets: what it lists and offers with
// and without the log stock, the sheet windows it opens, the deletion and
// where it leaves the list, "Přepočet" on cutting sheets only.

namespace tst_porezovelisty
{
// The fixture sheets carry this day, which lies inside the period 202603 that initTestCase() makes
// current.
const QDate Den(2026, 3, 5);

// The listed sheets as "M<manlist>" or "P<porlist>", in the list's order.
QStringList listy(const TQZ_F_STK01 &okno)
{
    QStringList listy;
    for (int radek = 0; radek < okno.model().rowCount(); ++radek) {
        // A nonzero porlist marks a cutting sheet. Zero and null both convert to 0 here, and the
        // row is then named by its manlist.
        const int porlist = okno.model().hodnota(radek, u"porlist"_s).toInt();
        listy << (porlist != 0 ? u"P%1"_s.arg(porlist)
                               : u"M%1"_s.arg(okno.model().hodnota(radek, u"manlist"_s).toInt()));
    }
    return listy;
}

// The sheets opened from the register, as "window:sheet".
struct Otevreno {
    QStringList okna;
};

// The recorders keep a reference to otevreno, so it must outlive the window; the tests declare it
// first, which means it is destroyed last. The result can be null, hence the QVERIFY(okno) before
// its first use.
std::unique_ptr<TQZ_F_STK01> otevri(Otevreno &otevreno)
{
    auto okno = otevriSeznam<TQZ_F_STK01>();
    if (okno) {
        // A lambda that builds lambdas: the window name is copied into each recorder, while the
        // list stays shared. A record with porlist 9 gives "STK05:9", one with porlist 0 and
        // manlist 5 gives "STM05:5".
        const auto zaznam = [&otevreno](const QString &jmeno) {
            return [&otevreno, jmeno](const TRec_PorezList &h) {
                otevreno.okna << u"%1:%2"_s.arg(jmeno).arg(h.porlist != 0 ? h.porlist : h.manlist);
            };
        };
        okno->okna.manipulacniList = zaznam(u"STM05"_s);
        okno->okna.porezovyList = zaznam(u"STK05"_s);
        okno->okna.opravaPorezovehoListu = zaznam(u"STK05 oprava"_s);
        okno->okna.novyPorezovyList = [&otevreno] { otevreno.okna << u"STK05 nový"_s; };
    }
    return okno;
}

// Moves the grid's current index rather than a number in the window, so the window reacts as it
// does to a clerk; the enabling of APrepocet depends on that.
void naRadek(TQZ_F_STK01 &okno, int radek)
{
    okno.DBGridSeznam->setCurrentIndex(okno.model().index(radek, 0));
}
} // namespace tst_porezovelisty

class TestPorezoveListy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void withoutLogStockOnlyCuttingSheets();
    void withLogStockNoSheetIsEnteredHere();
    void detailOpensTheSheetsWindow();
    void deletionLeavesTheListOnTheRowAbove_data();
    void deletionLeavesTheListOnTheRowAbove();
    void recalculationOnlyOfCuttingSheets();
    void searchPositionsOnTheTypedSheet_data();
    void searchPositionsOnTheTypedSheet();

private:
    TestDatabase m_database;
};

void TestPorezoveListy::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Relace().AktualniObdobi = u"202603"_s;
    // Existing codes of type 9 are removed first, so the one inserted below is the only one of
    // that type.
    Sql::exec(db(), u"delete from cis09 where typ = 9"_s);
    radek("cis09", u"kod, obsah, typ"_s, {LogSheetFixture::KodZPorezu, u"Příjem z pořezu"_s, 9});
}

void TestPorezoveListy::init()
{
    prihlas(u"spravce"_s, true);
    for (const char *tabulka : {"porezlist", "porezpol", "msklad", "rpohyby", "cis90"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // Set again for each test, because withoutLogStockOnlyCuttingSheets() clears it.
    parametr(u"SKLAD_KUL"_s, u"ano"_s);
    LogSheetFixture::list("manlist", 5, 1000, tst_porezovelisty::Den);
    LogSheetFixture::polozka("manlist", 5, 1000, tst_porezovelisty::Den, 1, 1, 4, 10, 2.0);
    for (int porlist : {7, 9}) {
        LogSheetFixture::list("porlist", porlist, 1000, tst_porezovelisty::Den);
        LogSheetFixture::polozka("porlist", porlist, 1000, tst_porezovelisty::Den, 1, 1, 4, 10, 4.0);
    }
    // Sheet 7 alone gets sawn timber: 1.0 against the 4.0 of its item. This is the source of the
    // 25.0 expected after the recalculation, 1.0 / 4.0 × 100.
    LogSheetFixture::rezivo(7, 1000, tst_porezovelisty::Den, 1, u"S"_s, u"PR1"_s, 1.0);
}

void TestPorezoveListy::withoutLogStockOnlyCuttingSheets()
{
    // Has to come before otevri(), since the rows and actions checked below are those of the
    // freshly opened window.
    parametr(u"SKLAD_KUL"_s, QString());
    tst_porezovelisty::Otevreno otevreno;
    auto okno = tst_porezovelisty::otevri(otevreno);
    QVERIFY(okno);
    QCOMPARE(tst_porezovelisty::listy(*okno), (QStringList{u"P7"_s, u"P9"_s}));
    // Asked through menuAction(), because a QMenu itself counts as visible only while it is popped
    // up.
    QVERIFY(!okno->MFiltr->menuAction()->isVisible());
    QVERIFY(okno->ANovy->isEnabled());
    QVERIFY(okno->AOprava->isEnabled());
    QVERIFY(!okno->EditMan->isVisible());
    // No row was chosen, so the action takes the row the list opens on, sheet 7.
    okno->AOprava->trigger();
    QCOMPARE(otevreno.okna, QStringList{u"STK05 oprava:7"_s});
}

void TestPorezoveListy::withLogStockNoSheetIsEnteredHere()
{
    tst_porezovelisty::Otevreno otevreno;
    auto okno = tst_porezovelisty::otevri(otevreno);
    QVERIFY(okno);
    QCOMPARE(tst_porezovelisty::listy(*okno), (QStringList{u"M5"_s, u"P7"_s, u"P9"_s}));
    QVERIFY(okno->MFiltr->menuAction()->isVisible());
    QVERIFY(!okno->ANovy->isEnabled());
    QVERIFY(!okno->AOprava->isEnabled());
    QVERIFY(okno->ADetail->isEnabled());
    QVERIFY(okno->AZruseni->isEnabled());
    okno->NastavFiltr(SheetRegisterFilter::Man);
    // The list is loaded again after the filter is set, so the rows compared below are read with
    // it.
    okno->NactiSeznam();
    QCOMPARE(tst_porezovelisty::listy(*okno), QStringList{u"M5"_s});
    QVERIFY(!okno->EditKOD->isVisible());
}

void TestPorezoveListy::detailOpensTheSheetsWindow()
{
    tst_porezovelisty::Otevreno otevreno;
    auto okno = tst_porezovelisty::otevri(otevreno);
    QVERIFY(okno);
    // Enter acts on the opening row, handling sheet 5, and the action on row 2, cutting sheet 9.
    // Together they cover both ways of opening a detail and both target windows.
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
    tst_porezovelisty::naRadek(*okno, 2);
    okno->ADetail->trigger();
    QCOMPARE(otevreno.okna, (QStringList{u"STM05:5"_s, u"STK05:9"_s}));
}

void TestPorezoveListy::deletionLeavesTheListOnTheRowAbove_data()
{
    QTest::addColumn<int>("radek");
    QTest::addColumn<QString>("otazka");
    QTest::addColumn<QStringList>("zbyva");
    QTest::addColumn<QString>("aktualni");
    // Above row 0 there is nothing, so the list must stay at the top, where P7 has moved up. In
    // the second case row 2 goes and the row above it, P7 at index 1, becomes current.
    QTest::newRow("first row") << 0 << u"Chcete opravdu vymazat manipulační list: 5 ?"_s
                               << QStringList{u"P7"_s, u"P9"_s} << u"P7"_s;
    QTest::newRow("last row") << 2 << u"Chcete opravdu vymazat pořezový list: 9 ?"_s
                              << QStringList{u"M5"_s, u"P7"_s} << u"P7"_s;
}

void TestPorezoveListy::deletionLeavesTheListOnTheRowAbove()
{
    QFETCH(int, radek);
    QFETCH(QString, otazka);
    QFETCH(QStringList, zbyva);
    QFETCH(QString, aktualni);
    ScriptedMessages zpravy;
    // The answer is queued before the key is pressed, because the question is asked while
    // keyClick() is still running.
    zpravy.answer(QMessageBox::Yes);
    tst_porezovelisty::Otevreno otevreno;
    auto okno = tst_porezovelisty::otevri(otevreno);
    QVERIFY(okno);
    tst_porezovelisty::naRadek(*okno, radek);
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_F7);

    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().constFirst().caption, u"Zrušení "_s);
    QCOMPARE(zpravy.shown().constFirst().text, otazka);
    QCOMPARE(tst_porezovelisty::listy(*okno), zbyva);
    // value() returns an empty string for an index outside the list, so a lost current row fails
    // the comparison instead of stopping the program.
    QCOMPARE(tst_porezovelisty::listy(*okno).value(okno->aktualniRadek()), aktualni);
    QCOMPARE(okno->windowTitle(), u"Přehled manipulačních a pořezových listů"_s);
    // init() wrote one item for each of the three sheets; two left means that the item went
    // together with its sheet.
    QCOMPARE(Sql::value(db(), u"select count(*) from porezpol"_s).toInt(), 2);
}

void TestPorezoveListy::recalculationOnlyOfCuttingSheets()
{
    tst_porezovelisty::Otevreno otevreno;
    auto okno = tst_porezovelisty::otevri(otevreno);
    QVERIFY(okno);
    // The list opens on handling sheet 5, for which the recalculation is not offered; row 1 is
    // cutting sheet 7.
    QVERIFY(!okno->APrepocet->isEnabled());
    tst_porezovelisty::naRadek(*okno, 1);
    QVERIFY(okno->APrepocet->isEnabled());
    okno->APrepocet->trigger();
    QCOMPARE(Sql::value(db(), u"select skutvytez_s from porezlist where porlist = 7"_s).toDouble(), 25.0);
    // The register must still stand on the recalculated sheet afterwards, not back on its first
    // row.
    QCOMPARE(okno->model().hodnota(okno->aktualniRadek(), u"porlist"_s).toInt(), 7);
}

void TestPorezoveListy::searchPositionsOnTheTypedSheet_data()
{
    QTest::addColumn<QString>("porlist");
    QTest::addColumn<QString>("manlist");
    QTest::addColumn<QString>("enterV"); // the field Enter is pressed in; empty: "Nastav"
    QTest::addColumn<QString>("aktualni");
    QTest::newRow("cutting sheet from a handling sheet's row") << u"9"_s << u"5"_s << u"kod"_s << u"P9"_s;
    QTest::newRow("handling sheet") << u"9"_s << u"5"_s << u"man"_s << u"M5"_s;
    // The button applies both fields, the handling sheet last, so M5 wins over P9. With 0 in that
    // field, as in the next case, the cutting sheet's position stands.
    QTest::newRow("Nastav: the handling sheet last") << u"9"_s << u"5"_s << QString() << u"M5"_s;
    QTest::newRow("Nastav: no handling sheet typed") << u"9"_s << u"0"_s << QString() << u"P9"_s;
    // Sheet 8 does not exist, so the list stays on M5, the row it opened on.
    QTest::newRow("unknown number stays") << u"8"_s << u"0"_s << u"kod"_s << u"M5"_s;
}

void TestPorezoveListy::searchPositionsOnTheTypedSheet()
{
    QFETCH(QString, porlist);
    QFETCH(QString, manlist);
    QFETCH(QString, enterV);
    QFETCH(QString, aktualni);
    tst_porezovelisty::Otevreno otevreno;
    auto okno = tst_porezovelisty::otevri(otevreno);
    QVERIFY(okno);
    // Both fields are filled in each case, so the final row tells which of them was used.
    okno->EditKOD->setText(porlist);
    okno->EditMan->setText(manlist);
    if (enterV.isEmpty())
        okno->ButtonNastav->click();
    else
        QTest::keyClick(enterV == u"kod"_s ? okno->EditKOD : okno->EditMan, Qt::Key_Return);
    QCOMPARE(tst_porezovelisty::listy(*okno).value(okno->aktualniRadek()), aktualni);
}

QTEST_MAIN(TestPorezoveListy)
#include "tst_porezovelisty.moc"
