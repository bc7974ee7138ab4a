/*
 * Runs the handling sheet's logic against a seeded test database: the header and line checks
 * return the first wrong field or nothing, LogLineOf turns typed codes into a priced line,
 * ZapisManipulacnihoListu stores header, lines and log stock together, and HandlingSheetCopy
 * prepares the printed copy. The database and its code lists are set up once in initTestCase; init
 * empties the sheet and stock tables before each test and each data row. The helpers build on
 * fixed codes, kind 12, species 7 and quality 1, for which a price and volumes are on file.
 */
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Sql.h"
#include "sawmill/logic/HandlingSheetHeader.h"
#include "sawmill/logic/HandlingSheetPrint.h"
#include "sawmill/logic/HandlingSheetSave.h"
#include "sawmill/logic/LogSheetLine.h"
#include "tests/sawmill/HandlingSheetFixture.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A handling sheet: its header and line checks, the item number and volume
// of a line, the save into the sheet tables and the log stock, and its copy.

namespace manipulacniListTest
{
using namespace HandlingSheetFixture;

// The two dates lie in different months on purpose, so that a test can tell them apart: the period
// 202611 comes from dat_pohybu, the date stored in the lines from datum. The document number is
// left at 0 for the save to fill in.
TRec_PorezList zahlavi(int manlist)
{
    TRec_PorezList h;
    h.manlist = manlist;
    h.stredisko = 1000;
    h.pohyb = 10;
    h.ucet_zasob = 133;
    h.kura = u"A"_s;
    h.zpracoval = u"Novák"_s;
    h.kul_kc = castka("1250.50");
    h.dat_pohybu = QDateTime(QDate(2026, 11, 30), QTime(0, 0));
    h.datum = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
    return h;
}

TRec_PorezPol radekListu(double prumer, int kusy, double kubiky)
{
    LogLineEntry e{u"12"_s, u"7"_s, u"1"_s, prumer, 4.0, kusy, kubiky};
    return LogLineOf(db(), e);
}

// Each printed row becomes one text with its cells joined by a bar. A row has 9 cells, so an empty
// one reads as eight bars.
QStringList radkyOpisu(const VystupSestavy &v)
{
    const ReportTable &t = v.tabulky.value(HandlingSheetCopyTable);
    QStringList radky;
    for (qsizetype r = 0; r < t.rowCount(); ++r) {
        QStringList bunky;
        for (const QVariant &b : t.row(r))
            bunky << b.toString();
        radky << bunky.join(u'|');
    }
    return radky;
}

int pocet(const char *tabulka)
{
    return Sql::value(db(), u"select count(*) from "_s + QLatin1String(tabulka)).toInt();
}
} // namespace manipulacniListTest

using namespace manipulacniListTest;

class TestManipulacniList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void headerChecks_data();
    void headerChecks();
    void defaultAccount();
    void lineChecks_data();
    void lineChecks();
    void itemNumber_data();
    void itemNumber();
    void lineVolume_data();
    void lineVolume();
    void lineValue();
    void saveWritesSheetAndStock_data();
    void saveWritesSheetAndStock();
    void saveFailureLeavesNothing();
    void numberTakenBySecondProcess();
    void copyRows_data();
    void copyRows();
    void copyParameters();

private:
    // Created once for all the tests. Its settings also tell the second process which database to
    // open.
    TestDatabase m_database;
};

void TestManipulacniList::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    naplnCiselniky();
}

// Qt Test calls this before every data row too, so a sheet number stored by one row is free again
// for the next. SKLAD_KUL is set back because saveWritesSheetAndStock changes it.
void TestManipulacniList::init()
{
    for (const char *tabulka : {"porezlist", "porezpol", "msklad"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    parametr(u"SKLAD_KUL"_s, u"ano"_s);
}

// The fields are checked in the order movement, number, centre, account, bark, and the first wrong
// one ends the check. Several rows carry a second error further on to prove that order.
void TestManipulacniList::headerChecks_data()
{
    QTest::addColumn<QStringList>("pole"); // number, movement, centre, account, bark
    QTest::addColumn<bool>("novy");
    QTest::addColumn<int>("chybnePole");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("kura");
    const int ok = -1;
    // The column holds plain integers so that -1 can stand for no error; the scoped enum has to be
    // cast for that.
    const auto p = [](HandlingSheetField f) { return static_cast<int>(f); };
    // Blanks inside the centre go as well as those around it: " 1 000 " comes back as "1000".
    QTest::newRow("all valid, centre and bark written back")
        << QStringList{u"5"_s, u"10"_s, u" 1 000 "_s, u"133"_s, u"a"_s} << true << ok << QString() << u"1000"_s << u"A"_s;
    QTest::newRow("movement first, before a number 0")
        << QStringList{u"0"_s, u"99"_s, u"1000"_s, u"133"_s, u"A"_s} << true << p(HandlingSheetField::Pohyb)
        << u"Kód pohybu 99 neodpovídá číselníku"_s << u"1000"_s << u"A"_s;
    QTest::newRow("number 0")
        << QStringList{u"0"_s, u"10"_s, u"1000"_s, u"133"_s, u"A"_s} << true << p(HandlingSheetField::Manlist)
        << u"Vyplňte číslo man. listu"_s << u"1000"_s << u"A"_s;
    QTest::newRow("number taken by a stored sheet")
        << QStringList{u"4"_s, u"10"_s, u"1000"_s, u"133"_s, u"A"_s} << true << p(HandlingSheetField::Manlist)
        << u"Toto číslo man. listu již existuje"_s << u"1000"_s << u"A"_s;
    // With novy false the sheet being viewed would otherwise collide with its own stored number.
    QTest::newRow("a stored number is fine when viewing")
        << QStringList{u"4"_s, u"10"_s, u"1000"_s, u"133"_s, u"A"_s} << false << ok << QString() << u"1000"_s << u"A"_s;
    // The cleaned code is written back even when it is refused, and the message quotes it in that
    // form: " 20x" is looked up as 20.
    QTest::newRow("centre unknown, written back cleaned")
        << QStringList{u"5"_s, u"10"_s, u" 20x"_s, u"77"_s, u"A"_s} << true << p(HandlingSheetField::Stredisko)
        << u"Kód střediska 20 neodpovídá číselníku"_s << u"20"_s << u"A"_s;
    // The bark stays a lower-case x, since the check stops at the account and never gets to it.
    QTest::newRow("account unknown")
        << QStringList{u"5"_s, u"10"_s, u"1000"_s, u"77"_s, u"x"_s} << true << p(HandlingSheetField::UcetZasob)
        << u"Kód účtu zásob 77 neodpovídá číselníku"_s << u"1000"_s << u"x"_s;
    QTest::newRow("bark n upper-cased")
        << QStringList{u"5"_s, u"10"_s, u"1000"_s, u"133"_s, u" n"_s} << true << ok << QString() << u"1000"_s << u"N"_s;
    // Upper-casing comes before the test of the letter, so the refused b is handed back as B.
    QTest::newRow("other bark letters refused")
        << QStringList{u"5"_s, u"10"_s, u"1000"_s, u"133"_s, u"b"_s} << true << p(HandlingSheetField::Kura)
        << u"Přípustný kód je A, nebo N"_s << u"1000"_s << u"B"_s;
}

void TestManipulacniList::headerChecks()
{
    QFETCH(QStringList, pole);
    QFETCH(bool, novy);
    QFETCH(int, chybnePole);
    QFETCH(QString, zprava);
    QFETCH(QString, stredisko);
    QFETCH(QString, kura);
    radek("porezlist", u"manlist, porlist"_s, {4, 0});
    // The check corrects the entry in place, so it cannot be const; centre and bark are compared
    // afterwards for both outcomes.
    HandlingSheetHeaderEntry e{pole[0], pole[1], pole[2], pole[3], pole[4]};
    const std::optional<HandlingSheetError> chyba = HandlingSheetHeaderCheck(e, novy);
    QCOMPARE(chyba ? static_cast<int>(chyba->pole) : -1, chybnePole);
    QCOMPARE(chyba ? chyba->zprava : QString(), zprava);
    QCOMPARE(e.stredisko, stredisko);
    QCOMPARE(e.kura, kura);
}

// A movement without a default account gives no value at all, not account 0. The same goes for 99,
// a code the header check refuses.
void TestManipulacniList::defaultAccount()
{
    QCOMPARE(HandlingSheetDefaultAccount(u"10"_s), std::optional<int>(133));
    QCOMPARE(HandlingSheetDefaultAccount(u"11"_s), std::nullopt);
    QCOMPARE(HandlingSheetDefaultAccount(u"99"_s), std::nullopt);
}

// The order is kind, species, quality, diameter, length, pieces. Each failing row has everything
// after its own field wrong too, so a changed order would show up as another field's message.
void TestManipulacniList::lineChecks_data()
{
    QTest::addColumn<QStringList>("kody"); // kind, species, quality
    QTest::addColumn<double>("prumer");
    QTest::addColumn<double>("delka");
    QTest::addColumn<int>("kusy");
    QTest::addColumn<int>("chybnePole");
    QTest::addColumn<QString>("zprava");
    const auto p = [](LogLineField f) { return static_cast<int>(f); };
    const QStringList dobre{u"12"_s, u"7"_s, u"1"_s};
    QTest::newRow("valid") << dobre << 20.0 << 4.0 << 2 << -1 << QString();
    // Codes are compared by their number and not their text: "012", " 7" and "01" find 12, 7 and
    // 1.
    QTest::newRow("a kind typed with a leading zero is that kind")
        << QStringList{u"012"_s, u" 7"_s, u"01"_s} << 20.0 << 4.0 << 2 << -1 << QString();
    QTest::newRow("kind first, though all is wrong")
        << QStringList{u"13"_s, u"8"_s, u"9"_s} << 0.0 << 0.0 << 0 << p(LogLineField::Druh)
        << u"Druh kulatiny 13 neodpovídá číselníku"_s;
    QTest::newRow("species") << QStringList{u"12"_s, u"8"_s, u"9"_s} << 0.0 << 0.0 << 0 << p(LogLineField::Drevina)
                             << u"Kód dřeviny 8 neodpovídá číselníku"_s;
    QTest::newRow("quality") << QStringList{u"12"_s, u"7"_s, u"9"_s} << 0.0 << 0.0 << 0 << p(LogLineField::Jakost)
                             << u"Kód jakosti 9 neodpovídá číselníku"_s;
    QTest::newRow("diameter") << dobre << 0.0 << 0.0 << 0 << p(LogLineField::Prumer)
                              << u"Údaj o čepu musí být vyplněn"_s;
    QTest::newRow("length") << dobre << 20.0 << 0.0 << 0 << p(LogLineField::Delka)
                            << u"Údaj o délce musí být vyplněn"_s;
    QTest::newRow("pieces") << dobre << 20.0 << 4.0 << 0 << p(LogLineField::Kusy) << u"Počet kusů musí být vyplněn"_s;
}

void TestManipulacniList::lineChecks()
{
    QFETCH(QStringList, kody);
    QFETCH(double, prumer);
    QFETCH(double, delka);
    QFETCH(int, kusy);
    QFETCH(int, chybnePole);
    QFETCH(QString, zprava);
    const std::optional<LogLineError> chyba = LogLineCheck({kody[0], kody[1], kody[2], prumer, delka, kusy, 0});
    QCOMPARE(chyba ? static_cast<int>(chyba->pole) : -1, chybnePole);
    QCOMPARE(chyba ? chyba->zprava : QString(), zprava);
}

// The number is 052, two digits of kind, two of species, one of quality and five zeros: 12, 7 and
// 1 give 052 12 07 1 00000. Shorter codes are padded with a zero, so the length stays at 13.
void TestManipulacniList::itemNumber_data()
{
    QTest::addColumn<int>("druh");
    QTest::addColumn<int>("drevina");
    QTest::addColumn<int>("jakost");
    QTest::addColumn<QString>("cvyr");
    QTest::newRow("kind 1, species 2, quality 3") << 1 << 2 << 3 << u"0520102300000"_s;
    QTest::newRow("kind 12, species 7") << 12 << 7 << 1 << u"0521207100000"_s;
    QTest::newRow("three-digit codes keep their last two") << 123 << 45 << 2 << u"0522345200000"_s;
}

void TestManipulacniList::itemNumber()
{
    QFETCH(int, druh);
    QFETCH(int, drevina);
    QFETCH(int, jakost);
    QFETCH(QString, cvyr);
    QCOMPARE(CisloVyrobkuKulatiny(druh, drevina, jakost), cvyr);
}

// V3, V4 and V5 are the volumes of one piece at 3, 4 and 5 m. Between two lengths the volume is
// interpolated, at 4.5 m halfway from V4 to V5; beyond 5 m it stays at V5; under 3 m it shrinks in
// proportion, at 2 m to two thirds of V3. It is then taken for the 2 pieces and rounded to three
// decimals.
void TestManipulacniList::lineVolume_data()
{
    QTest::addColumn<double>("delka");
    QTest::addColumn<double>("napsano");
    QTest::addColumn<double>("kubiky");
    QTest::newRow("between 4 and 5 m") << 4.5 << 0.0 << static_cast<double>(RoundTo(2 * (V4 + 0.5 * (V5 - V4)), 3));
    QTest::newRow("at the longest") << 5.0 << 0.0 << 2 * V5;
    QTest::newRow("above the longest") << 6.0 << 0.0 << 2 * V5;
    QTest::newRow("below the shortest") << 2.0 << 0.0 << static_cast<double>(RoundTo(2 * 2.0 / 3.0 * V3, 3));
    QTest::newRow("a typed volume stays") << 4.5 << 0.777 << 0.777;
}

void TestManipulacniList::lineVolume()
{
    QFETCH(double, delka);
    QFETCH(double, napsano);
    QFETCH(double, kubiky);
    const TRec_PorezPol pol = LogLineOf(db(), {u"12"_s, u"7"_s, u"1"_s, 18, delka, 2, napsano});
    QCOMPARE(pol.kubiky, kubiky);
    QCOMPARE(pol.cvyr, u"0521207100000"_s);
}

void TestManipulacniList::lineValue()
{
    // 1500 × 0.333 = 499.50; an item missing from the price list is worth 0.
    QCOMPARE(LogLineValue(CisloVyrobkuKulatiny(12, 7, 1), 0.333), castka("499.50"));
    QCOMPARE(LogLineValue(CisloVyrobkuKulatiny(12, 7, 2), 0.333), castka("0"));
    // LogLineOf prices the line by the same rule: 1500 × 0.4 = 600.00.
    QCOMPARE(LogLineOf(db(), {u"12"_s, u"7"_s, u"1"_s, 20, 4, 1, 0.4}).kc_celk, castka("600.00"));
}

// The parameter is read without regard to case: ANO here works like the ano that init sets. With
// ne the sheet and its lines are still stored and only the stock stays empty.
void TestManipulacniList::saveWritesSheetAndStock_data()
{
    QTest::addColumn<QString>("skladKul");
    QTest::addColumn<int>("radkuSkladu");
    QTest::newRow("log stock kept") << u"ANO"_s << 2;
    QTest::newRow("log stock not kept") << u"ne"_s << 0;
}

void TestManipulacniList::saveWritesSheetAndStock()
{
    QFETCH(QString, skladKul);
    QFETCH(int, radkuSkladu);
    parametr(u"SKLAD_KUL"_s, skladKul);
    // A line already holding document 41 makes 42 the next number. Its manlist is 0, so it stays
    // out of the lines read back for sheet 8.
    radek("porezpol", u"doklad, manlist, kusy"_s, {41, 0, 1});
    TRec_PorezList h = zahlavi(8);
    const std::vector<TRec_PorezPol> radky{radekListu(20, 2, 0), radekListu(16, 3, 0.5)};
    int kroku = 0;
    // The callback runs once for each line saved, so 2 lines give 2 steps.
    ZapisManipulacnihoListu(h, radky, [&] { ++kroku; });
    QCOMPARE(kroku, 2);
    // The save writes document number and period back into the caller's header.
    QCOMPARE(h.doklad, 42);
    QCOMPARE(h.obdobi, 202611);

    QSqlQuery list = Sql::exec(db(), u"select * from porezlist"_s);
    QVERIFY(list.next());
    TRec_PorezList ulozeny;
    QVERIFY(NactiVetuPorezList(list.record(), ulozeny));
    QCOMPARE(ulozeny.manlist, 8);
    QCOMPARE(ulozeny.porlist, 0);
    QCOMPARE(ulozeny.doklad, 42);
    QCOMPARE(ulozeny.obdobi, 202611);
    QCOMPARE(ulozeny.kul_kc, castka("1250.50"));
    QCOMPARE(ulozeny.kura, u"A"_s);
    QVERIFY(!list.next());

    // Sorting by falling diameter puts the line of 20 first, the one with the calculated volume,
    // and the line of 16 with its typed 0.5 m3 second.
    QSqlQuery pol = Sql::exec(db(), u"select * from porezpol where manlist = 8 order by prumer desc"_s);
    std::vector<TRec_PorezPol> ulozene;
    while (pol.next()) {
        QVERIFY(NactiVetuPorezPol(pol.record(), ulozene.emplace_back()));
        const TRec_PorezPol &r = ulozene.back();
        // radekListu sets none of centre, movement and account, so these values can only have come
        // from the header.
        QCOMPARE(r.doklad, 42);
        QCOMPARE(r.obdobi, 202611);
        QCOMPARE(r.stredisko, 1000);
        QCOMPARE(r.pohyb, 10);
        QCOMPARE(r.ucet_zasob, 133);
        QCOMPARE(r.cvyr, u"0521207100000"_s);
        QCOMPARE(r.dat_poh.date(), QDate(2026, 12, 15));
    }
    QCOMPARE(ulozene.size(), std::size_t(2));
    QCOMPARE(ulozene[0].kusy, 2);
    QCOMPARE(ulozene[0].kubiky, 2 * V4);
    QCOMPARE(ulozene[0].kc_celk, castka("600.00"));
    QCOMPARE(ulozene[1].kubiky, 0.5);

    QCOMPARE(pocet("msklad"), radkuSkladu);
    if (radkuSkladu > 0) {
        // The sums cover both lines, 2 + 3 pieces and 2 × V4 + 0.5 m3. The volumes are rounded
        // before comparing because adding doubles can leave a tiny remainder.
        QSqlQuery sklad = Sql::exec(db(), u"select sum(kusy), sum(kubiky) from msklad where stredisko = 1000"_s);
        QVERIFY(sklad.next());
        QCOMPARE(sklad.value(0).toInt(), 5);
        QCOMPARE(RoundTo(sklad.value(1).toDouble(), 3), RoundTo(2 * V4 + 0.5, 3));
    }
}

// The save is all or nothing: when the insert into the stock fails, header and lines must be gone
// too. The caller's header keeps document number 0, so it can be used for another try.
void TestManipulacniList::saveFailureLeavesNothing()
{
    TRec_PorezList h = zahlavi(9);
    {
        // The fault lasts as long as this object, so the block has to end before the sheet is
        // saved again.
        ChybaZapisu chyba(u"msklad"_s, u"insert"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, ZapisManipulacnihoListu(h, {radekListu(20, 2, 0)}));
    }
    QCOMPARE(pocet("porezlist"), 0);
    QCOMPARE(pocet("porezpol"), 0);
    QCOMPARE(pocet("msklad"), 0);
    QCOMPARE(h.doklad, 0);
    // The same sheet saves once the fault is gone.
    ZapisManipulacnihoListu(h, {radekListu(20, 2, 0)});
    QCOMPARE(pocet("porezlist"), 1);
}

// The header check sees number 11 as free, and only then does another process store it. The check
// alone therefore cannot guarantee a unique number; the save has to refuse it as well.
void TestManipulacniList::numberTakenBySecondProcess()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("a second process writes while this one holds the database only on PostgreSQL");
    TRec_PorezList h = zahlavi(11);
    HandlingSheetHeaderEntry e{u"11"_s, u"10"_s, u"1000"_s, u"133"_s, u"A"_s};
    QVERIFY(!HandlingSheetHeaderCheck(e, true));
    {
        // Waiting for the helper's line fixes the order: its sheet is stored before the save below
        // begins.
        HelperProcess druhy(QStringLiteral(VELOR_MANLIST_HELPER), {m_database.settings().database, u"11"_s});
        QCOMPARE(druhy.nextLine(), u"ulozeno"_s);
    }
    QVERIFY_THROWS_EXCEPTION(VelorError, ZapisManipulacnihoListu(h, {radekListu(20, 2, 0)}));
    // The one line under number 11 belongs to the other process; none was added by the refused
    // save.
    QCOMPARE(Sql::value(db(), u"select count(*) from porezpol where manlist = 11"_s).toInt(), 1);
    QCOMPARE(h.doklad, 0);
    // Another number and the sheet saves.
    h.manlist = 12;
    ZapisManipulacnihoListu(h, {radekListu(20, 2, 0)});
    QCOMPARE(Sql::value(db(), u"select count(*) from porezlist where manlist in (11, 12)"_s).toInt(), 2);
}

// The copy is filled up to 17 rows, so 3 lines leave 14 empty ones; a longer sheet prints one row
// a line and no filling.
void TestManipulacniList::copyRows_data()
{
    QTest::addColumn<int>("radku");
    QTest::addColumn<int>("vytisteno");
    QTest::newRow("3 lines: 3 filled and 14 empty") << 3 << 17;
    QTest::newRow("20 lines: 20 rows") << 20 << 20;
}

void TestManipulacniList::copyRows()
{
    QFETCH(int, radku);
    QFETCH(int, vytisteno);
    std::vector<TRec_PorezPol> radky;
    for (int i = 0; i < radku; ++i)
        radky.push_back(radekListu(20, 1, 1234.5));
    const QStringList opis = radkyOpisu(HandlingSheetCopy(zahlavi(3), radky));
    QCOMPARE(opis.size(), vytisteno);
    QCOMPARE(opis.first(), u"7|20|4|1|1 234,500||||12"_s);
    QCOMPARE(opis.count(opis.first()), radku);
    QCOMPARE(opis.count(u"||||||||"_s), vytisteno - radku);
    // The empty rows come after the filled ones, so the last row tells whether there was any
    // filling.
    QCOMPARE(opis.last(), radku < 17 ? u"||||||||"_s : opis.first());
}

void TestManipulacniList::copyParameters()
{
    parametr(u"ICO"_s, u"12345678"_s);
    parametr(u"NAZEV1"_s, u"Pila Les"_s);
    TRec_PorezList h = zahlavi(3);
    const std::vector<TRec_PorezPol> radky{radekListu(20, 2, 0.4), radekListu(16, 3, 0.111)};
    QHash<QString, QString> p = reportData(HandlingSheetCopy(h, radky)).parameters;
    QCOMPARE(p.value(u"Firma"_s), u"VELOR     IČO 12345678      Pila Les"_s);
    QCOMPARE(p.value(u"NazSest"_s), u"Opis manipulačního listu"_s);
    QCOMPARE(p.value(u"stredisko"_s), u"1000  Pila"_s);
    QCOMPARE(p.value(u"manlist"_s), u"3"_s);
    QCOMPARE(p.value(u"dat_pohybu"_s), u"30.11.2026"_s);
    QCOMPARE(p.value(u"pohyb"_s), u"10   Příjem kulatiny"_s);
    QCOMPARE(p.value(u"ucet_zasob"_s), u"133   Kulatina"_s);
    QCOMPARE(p.value(u"kura"_s), u"A"_s);
    QCOMPARE(p.value(u"zpracoval"_s), u"Novák"_s);
    // 0.4 + 0.111 m3, and below it the running metres, pieces times length: 2 × 4 + 3 × 4 = 20.
    QCOMPARE(p.value(u"SumKub"_s), u"0,511"_s);
    QCOMPARE(p.value(u"SumMetry"_s), u"20,00"_s);
    QVERIFY(p.contains(u"mena"_s));
    // Unset optional fields must be missing from the parameters and not merely empty, hence
    // contains and not value.
    for (const QString &volitelny : {u"zakazka"_s, u"pracoviste"_s, u"smena"_s})
        QVERIFY2(!p.contains(volitelny), qPrintable(volitelny));

    // The order is added only now, so the first copy above was made without it. Its name is then
    // looked up by the number 55 in the header.
    radek("zakazky", u"zakazka, nazev"_s, {55, u"Krovy Lhota"_s});
    h.zakazka = 55;
    h.pracoviste = 3;
    h.smena = 2;
    p = reportData(HandlingSheetCopy(h, radky)).parameters;
    QCOMPARE(p.value(u"zakazka"_s), u"55   Krovy Lhota"_s);
    QCOMPARE(p.value(u"pracoviste"_s), u"3   Manipulace"_s);
    QCOMPARE(p.value(u"smena"_s), u"2"_s);
}

QTEST_GUILESS_MAIN(TestManipulacniList)
#include "tst_manipulacnilist.moc"
