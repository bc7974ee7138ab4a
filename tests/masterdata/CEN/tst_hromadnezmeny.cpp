/*
 * Tests the bulk change of price list items and the removal of items without movement, first as
 * functions on a seeded test database and then through their windows. The init slot empties the
 * five tables, logs in spravce and sets the current period before every row, and the helpers
 * insert just the items a test needs. A second holder of a row is played by CiziZamek, which must
 * exist before the run starts. The window tests queue an answer for the message boxes and the
 * steps for the modal window, open it with a call that blocks until it closes, and check the
 * boxes, widgets and tables afterwards.
 */
#include "tests/support/TestMoney.h"
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "masterdata/logic/BulkPriceChange.h"
#include "masterdata/logic/ItemsWithoutMovement.h"
#include "masterdata/CEN/QZ_U_CEN03.h"
#include "masterdata/CEN/QZ_U_CEN05.h"
#include "db/Session.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "records/TCenik.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{


// The defaults make an own stock item at VAT 21 with the prices 10 and 20, which the expected
// texts of the tests repeat. The record is written through TCenik under the user logged in at that
// moment, and the returned id is the one the write filled in.
qint64 vlozPolozku(const QString &cvyr, const QString &skupina = u"V"_s, const QString &druh = u"S"_s,
                   double dph = 21)
{
    TCenik veta;
    veta.cvyr = cvyr;
    veta.nvyr = u"Položka "_s + cvyr;
    veta.skupina = skupina;
    veta.druh = druh;
    veta.dph = dph;
    veta.mj = u"ks"_s;
    veta.kc_vyrob = castka("10");
    veta.kc_prodej = castka("20");
    veta.Zapis(AkceNew);
    return veta.id;
}

// An item as "dph/mj/vyrob/prodej/uziv".
QString polozka(qint64 id)
{
    // The last part, uziv, shows who wrote the row last, so a test can tell an item that was
    // rewritten with equal values from one left alone.
    QSqlQuery dotaz = Sql::exec(db(), u"select dph, mj, kc_vyrob, kc_prodej, uziv from cenik where id = ?"_s, {id});
    if (!dotaz.next())
        return u"<žádná položka>"_s;
    // QString::number drops trailing zeros, so a price of 20.00 appears as 20 in the expected
    // texts.
    return QString::number(dotaz.value(0).toDouble()) + u'/' + dotaz.value(1).toString() + u'/' +
           QString::number(Money::fromSql(dotaz.value(2)).toDouble()) + u'/' +
           QString::number(Money::fromSql(dotaz.value(3)).toDouble()) +
           u'/' + dotaz.value(4).toString();
}

int pocet(const QString &sql, const QVariantList &hodnoty = {})
{
    return Sql::value(db(), sql, hodnoty).toInt();
}

QVariant den(int rok, int mesic, int den)
{
    // Midnight of the day, in the form the connected engine stores dates, so that the value can be
    // compared with dates in its tables.
    return Dialect::of(db()).dateTimeValue(QDateTime(QDate(rok, mesic, den), QTime(0, 0)));
}

void skladovyRadek(const QString &cvyr, const char *kcSklad, const QVariant &datPoh)
{
    Sql::exec(db(), u"insert into sklad (cvyr, kc_sklad, dat_poh) values (?, ?, ?)"_s,
              {cvyr, castka(kcSklad).toSql(), datPoh});
}

void pohyb(const QString &tabulka, const QString &cvyr, int obdobi)
{
    // A table name can't be bound as a parameter, so it is joined into the text; pass only fixed
    // names of tables that have cvyr and obdobi. The period is year and month in one number,
    // 202401 for January 2024.
    Sql::exec(db(), u"insert into "_s + tabulka + u" (cvyr, obdobi) values (?, ?)"_s, {cvyr, obdobi});
}

// Many own items at VAT 21 in one statement.
void vlozMnohoPolozek(int kolik)
{
    // The recursive query counts from 1 to kolik and makes the codes M1, M2 and so on. Its first
    // row doesn't depend on kolik, so even 0 would insert one item. TCenik is bypassed, which
    // leaves the unit and the user unset.
    Sql::exec(db(), u"with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
                    "insert into cenik (cvyr, nvyr, skupina, druh, dph, kc_vyrob, kc_prodej) "
                    "select 'M' || i, 'Položka', 'V', 'S', 21, 10, 20 from n"_s,
              {kolik});
}

QStringList kody(const QList<PolozkaBezPohybu> &polozky)
{
    // The order of the list is kept, so comparing the codes also checks how the list is sorted.
    QStringList vysledek;
    for (const PolozkaBezPohybu &p : polozky)
        vysledek << p.cvyr;
    return vysledek;
}
} // namespace

// Lets whole change requests travel as table cells through addColumn and QFETCH.
Q_DECLARE_METATYPE(HromadneZmeny)

class TestHromadneZmeny : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void maskToPattern_data();
    void maskToPattern();
    void validation_data();
    void validation();
    void surcharge_data();
    void surcharge();
    void changesOnlyOwnItemsOfTheMask_data();
    void changesOnlyOwnItemsOfTheMask();
    void heldItemChangesNothing_data();
    void heldItemChangesNothing();
    void removalList_data();
    void removalList();
    void removalKeepsWhatMovedSinceTheCheck();
    void removalOfAnEmptyList();
    void removalWithAHeldItemDeletesNothing();
    void bulkWindowRefusesASurchargeWithAUnit();
    void bulkWindowTakesTheCoefficientWithFiveDecimals();
    void bulkWindowRun_data();
    void bulkWindowRun();
    void removalWindow_data();
    void removalWindow();

private:
    // Its settings are also handed to CiziZamek, so the foreign lock falls on the same database.
    TestDatabase m_database;
    // Made anew for each row, so neither a queued answer nor a recorded box carries over to the
    // next one.
    std::unique_ptr<ScriptedMessages> m_zpravy;
};

void TestHromadneZmeny::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // The VAT rate the window's run sets, in code list 2, alone there.
    Sql::exec(db(), u"delete from cis02"_s);
    // init doesn't empty this table, so the single rate stays valid for all window tests.
    Sql::exec(db(), u"insert into cis02 (kod, obsah) values (21, 'Základní')"_s);
}

void TestHromadneZmeny::init()
{
    // Needed before every row, because one of the tests logs in another user and the expected
    // texts rely on spravce.
    prihlas(u"spravce"_s, true);
    // The removal window measures the typed period against this one: 202312 lies before it, 202407
    // after it.
    Relace().AktualniObdobi = u"202406"_s;
    m_zpravy = std::make_unique<ScriptedMessages>();
    // Several tests count whole tables, so a row left over from an earlier test would break them.
    for (const char *tabulka : {"cenik", "sklad", "pohyby", "rsklad", "rpohyby"})
        Sql::exec(db(), u"delete from "_s + QString::fromLatin1(tabulka));
}

void TestHromadneZmeny::cleanup()
{
    m_zpravy.reset();
}

void TestHromadneZmeny::maskToPattern_data()
{
    QTest::addColumn<QString>("maska");
    QTest::addColumn<QString>("vzor");

    // An underscore in the mask stays a wildcard for one character, and the added % accepts any
    // ending: AB_1% matches AB21 as well as AB21X.
    QTest::newRow("underscore kept") << u"AB_1"_s << u"AB_1%"_s;
    // An empty mask gives an empty pattern, not a lone %.
    QTest::newRow("empty: every item") << QString() << QString();
    QTest::newRow("shorter keeps trailing underscore") << u"X7_"_s << u"X7_%"_s;
    QTest::newRow("shorter keeps trailing blank") << u"X7 "_s << u"X7 %"_s;
    // Thirteen characters is the full length. Only then are blanks and underscores cut from the
    // end, in any mixture: five of them go here and ABCDEFGH remains.
    QTest::newRow("full length loses trailing blanks and underscores") << u"ABCDEFGH_ _ _"_s << u"ABCDEFGH%"_s;
    // Cutting stops at the first other character from the right, so the underscore after ABC
    // survives.
    QTest::newRow("full length, inner underscore stays") << u"ABC_EFGHIJKL_"_s << u"ABC_EFGHIJKL%"_s;
    QTest::newRow("full length without trailing") << u"ABCDEFGHIJKLM"_s << u"ABCDEFGHIJKLM%"_s;
    // When nothing is left after cutting, the % alone remains and matches every code.
    QTest::newRow("full length of underscores") << u"_____________"_s << u"%"_s;
}

void TestHromadneZmeny::maskToPattern()
{
    QFETCH(QString, maska);
    QFETCH(QString, vzor);
    QCOMPARE(maskaNaVzor(maska), vzor);
}

void TestHromadneZmeny::validation_data()
{
    QTest::addColumn<HromadneZmeny>("zmeny");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<int>("pole");

    const QString jenPrirazka = u"Přirážku lze přepočítat pouze samostatně!"_s;
    HromadneZmeny z;
    QTest::newRow("nothing to change") << z << u"Zadejte požadované změny!"_s << int(PoleZmen::Dph);
    // The mask and the old VAT only say which items are meant. Without a new value the request
    // still counts as empty.
    z.maska = u"AB"_s;
    z.puvodniDph = u"15"_s;
    QTest::newRow("mask and old VAT alone change nothing")
        << z << u"Zadejte požadované změny!"_s << int(PoleZmen::Dph);
    z = {};
    // The new rate is checked before the old one is asked for; 19 is not in the list used by this
    // test, which knows 15 and 21.
    z.dph = u"19"_s;
    z.puvodniDph = u"15"_s;
    QTest::newRow("VAT not in the list") << z << u"Zadejte platnou daň!"_s << int(PoleZmen::Dph);
    z.dph = u"21"_s;
    z.puvodniDph.clear();
    QTest::newRow("VAT without the old rate") << z << u"Není uvedena původní daň!"_s << int(PoleZmen::PuvodniDph);
    z.puvodniDph = u"15"_s;
    // An empty message means the request was accepted; the field number is then not compared.
    QTest::newRow("VAT swap") << z << QString() << 0;
    z = {};
    z.mj = u"kg"_s;
    QTest::newRow("unknown unit") << z << u"Zadejte platnou měrnou jednotku!"_s << int(PoleZmen::Mj);
    z.mj = u"m"_s;
    z.uj = u"kg"_s;
    QTest::newRow("unknown accounting unit") << z << u"Zadejte platnou účetní jednotku!"_s << int(PoleZmen::Uj);
    z.uj.clear();
    // The unit m is still set from the rows above, so this row shows that units and group
    // percentages may be changed in one run.
    z.ceny[2] = castka("-5");
    QTest::newRow("unit with group percentages") << z << QString() << 0;
    z = {};
    z.mj = u"m"_s;
    z.prirazkaVyrobni = castka("10");
    QTest::newRow("surcharge with a unit") << z << jenPrirazka << int(PoleZmen::PrirazkaVyrobni);
    z = {};
    z.prirazkaVyrobni = castka("10");
    QTest::newRow("production surcharge alone") << z << QString() << 0;
    z.prirazkaProdejni = castka("5");
    // Two surcharges exclude each other as well. The field reported is the production one whenever
    // it is filled, and the sale one otherwise.
    QTest::newRow("both surcharges") << z << jenPrirazka << int(PoleZmen::PrirazkaVyrobni);
    z = {};
    z.prirazkaProdejni = castka("-5");
    z.kcProdej = castka("100");
    QTest::newRow("sale surcharge with a price") << z << jenPrirazka << int(PoleZmen::PrirazkaProdejni);
    z = {};
    z.prirazkaProdejni = castka("5");
    // A surcharge combined with recomputation gets the surcharge message, so that rule is tested
    // ahead of the one for recomputation.
    z.prepocet = true;
    QTest::newRow("sale surcharge with recomputation") << z << jenPrirazka << int(PoleZmen::PrirazkaProdejni);
    z = {};
    z.prepocet = true;
    QTest::newRow("recomputation alone") << z << QString() << 0;
    z.rabat = 20;
    // The cursor field for a refused recomputation is the production surcharge, though this
    // request leaves that field empty.
    QTest::newRow("recomputation with a margin")
        << z << u"Přepočet lze provést pouze samostatně!"_s << int(PoleZmen::PrirazkaVyrobni);
}

void TestHromadneZmeny::validation()
{
    QFETCH(HromadneZmeny, zmeny);
    QFETCH(QString, chyba);
    QFETCH(int, pole);
    // Replaces the code lists with fixed contents, so the rules are tested without reading a
    // table: list 2 holds the rates 15 and 21, list 3 the units ks and m. Both unit fields are
    // looked up in list 3.
    const ExistujeKod existujeKod = [](int ciselnik, const QString &kod) {
        return ciselnik == 2 ? (kod == u"15"_s || kod == u"21"_s) : ciselnik == 3 && (kod == u"ks"_s || kod == u"m"_s);
    };
    const std::optional<ChybaZmen> vysledek = zkontrolujZmeny(zmeny, existujeKod);
    QCOMPARE(vysledek ? vysledek->text : QString(), chyba);
    if (vysledek)
        QCOMPARE(int(vysledek->pole), pole);
}

void TestHromadneZmeny::surcharge_data()
{
    QTest::addColumn<Money>("cena");
    QTest::addColumn<Money>("procenta");
    QTest::addColumn<Money>("vysledek");

    // 99.99 * 1.10 = 109.989, which rounds to 109.99.
    QTest::newRow("99,99 + 10 %") << castka("99.99") << castka("10") << castka("109.99");
    QTest::newRow("margin 20 on 50") << castka("50") << castka("20") << castka("60");
    // 0.55 * 1.10 = 0.605 goes to the even 0.60. Money values are compared here, not texts, so
    // writing 0.6 is enough.
    QTest::newRow("0,55 + 10 %: tie to even") << castka("0.55") << castka("10") << castka("0.6");
    // 1.25 * 1.30 = 1.625 goes down to 1.62, while 1.35 * 1.30 = 1.755 in the next row goes up to
    // 1.76; both end in an even digit.
    QTest::newRow("1,25 + 30 %: tie to even") << castka("1.25") << castka("30") << castka("1.62");
    QTest::newRow("1,35 + 30 %: tie up to even") << castka("1.35") << castka("30") << castka("1.76");
    QTest::newRow("lowered") << castka("100") << castka("-99.99") << castka("0.01");
    // -1.625 goes to -1.62, the mirror image of the positive case.
    QTest::newRow("negative price") << castka("-1.25") << castka("30") << castka("-1.62");
}

void TestHromadneZmeny::surcharge()
{
    QFETCH(Money, cena);
    QFETCH(Money, procenta);
    QFETCH(Money, vysledek);
    QCOMPARE(navysenoOProcenta(cena, procenta), vysledek);
}

void TestHromadneZmeny::changesOnlyOwnItemsOfTheMask_data()
{
    QTest::addColumn<HromadneZmeny>("zmeny");
    // The items after the run: own at 15 "AB1", own at 21 "AB2", own at 15
    // "XB1" outside an "AB" mask, a supplier item and one of another group, both at 15.
    QTest::addColumn<QStringList>("po");
    QTest::addColumn<int>("nalezeno");

    const QString puvodni15 = u"15/ks/10/20/spravce"_s;
    const QString puvodni21 = u"21/ks/10/20/spravce"_s;
    HromadneZmeny z;
    z.dph = u"21"_s;
    z.puvodniDph = u"15"_s;
    // The item already at 21 is found and gets the new user too, although its rate isn't the old
    // one. The count covers the items matching the mask, not those whose VAT was swapped.
    QTest::newRow("VAT 15 to 21, every own item")
        << z << QStringList{u"21/ks/10/20/hromada"_s, u"21/ks/10/20/hromada"_s, u"21/ks/10/20/hromada"_s, puvodni15,
                            puvodni15}
        << 3;
    // A_1 matches AB1 only: AB2 ends differently and XB1 starts differently. The supplier item has
    // the code AB1 too and is left out by its group.
    z.maska = u"A_1"_s;
    QTest::newRow("VAT with a mask")
        << z << QStringList{u"21/ks/10/20/hromada"_s, puvodni21, puvodni15, puvodni15, puvodni15} << 1;
    z = {};
    z.maska = u"AB"_s;
    z.mj = u"m"_s;
    z.kcVyrob = castka("50");
    // The margin is stored without touching the sale price, which stays at 20 instead of becoming
    // 50 * 1.20 = 60, since recomputation wasn't asked for.
    z.rabat = 20;
    QTest::newRow("new values")
        << z << QStringList{u"15/m/50/20/hromada"_s, u"21/m/50/20/hromada"_s, puvodni15, puvodni15, puvodni15} << 2;
    z = {};
    // 20 * 1.10 = 22; the production price stays at 10.
    z.prirazkaProdejni = castka("10");
    QTest::newRow("sale surcharge")
        << z << QStringList{u"15/ks/10/22/hromada"_s, u"21/ks/10/22/hromada"_s, u"15/ks/10/22/hromada"_s, puvodni15,
                            puvodni15}
        << 3;
}

void TestHromadneZmeny::changesOnlyOwnItemsOfTheMask()
{
    QFETCH(HromadneZmeny, zmeny);
    QFETCH(QStringList, po);
    QFETCH(int, nalezeno);
    // A braced list is evaluated from left to right, so the ids stand in the order of the expected
    // texts.
    const QList<qint64> polozky{vlozPolozku(u"AB1"_s, u"V"_s, u"S"_s, 15), vlozPolozku(u"AB2"_s, u"V"_s, u"S"_s, 21),
                                vlozPolozku(u"XB1"_s, u"V"_s, u"S"_s, 15), vlozPolozku(u"AB1"_s, u"D"_s, u"S"_s, 15),
                                vlozPolozku(u"AB3"_s, u"S"_s, u"S"_s, 15)};
    // The user is switched after the inserts, so hromada marks exactly the rows the run has
    // written.
    prihlas(u"hromada"_s, true);
    QCOMPARE(provedHromadneZmeny(zmeny), nalezeno);
    QStringList skutecne;
    for (qint64 id : polozky)
        skutecne << polozka(id);
    QCOMPARE(skutecne, po);
}

void TestHromadneZmeny::heldItemChangesNothing_data()
{
    QTest::addColumn<int>("polozek");
    QTest::addColumn<bool>("drzena");

    QTest::newRow("one item held") << 3 << true;
    QTest::newRow("20000 items, one held") << 20000 << true;
    QTest::newRow("20000 items, none held") << 20000 << false;
}

void TestHromadneZmeny::heldItemChangesNothing()
{
    QFETCH(int, polozek);
    QFETCH(bool, drzena);
    vlozMnohoPolozek(polozek);
    // Takes an item from the middle, counted back from the highest id because ids need not start
    // at 1 after the tables were emptied. With 3 items it is the second one, so there are items on
    // both sides of it.
    const qint64 drzene = Sql::value(db(), u"select max(id) from cenik"_s).toLongLong() - polozek / 2;
    // Declared outside the if so that the lock lasts until the function ends, through the run and
    // the counts after it.
    std::unique_ptr<CiziZamek> zamek;
    if (drzena)
        zamek = std::make_unique<CiziZamek>(m_database.settings(), u"cenik"_s, drzene);
    HromadneZmeny z;
    // The list in the database holds only the rate 21, yet the run is expected to set 15: the rate
    // is checked by zkontrolujZmeny, not by the run itself.
    z.dph = u"15"_s;
    z.puvodniDph = u"21"_s;
    if (drzena) {
        try {
            provedHromadneZmeny(z);
            // Reached only when no exception came; it records the failure and leaves the function.
            QFAIL("the run went through a held item");
        } catch (const VelorError &chyba) {
            QCOMPARE(chyba.kod(), ChybaZamceneVety);
        }
        // All items must still have the old rate, including those ahead of the held one. The run
        // either changes everything or nothing.
        QCOMPARE(pocet(u"select count(*) from cenik where dph = 21"_s), polozek);
    } else {
        QCOMPARE(provedHromadneZmeny(z), polozek);
        QCOMPARE(pocet(u"select count(*) from cenik where dph = 15"_s), polozek);
    }
}

void TestHromadneZmeny::removalList_data()
{
    QTest::addColumn<bool>("pila");
    QTest::addColumn<QStringList>("kZruseni");

    // The list is expected in order of the code, not of insertion: RPOHYB comes before RSKLAD
    // although it is inserted later.
    QTest::newRow("without the sawmill") << false
                                         << QStringList{u"BEZ"_s, u"DODAVATEL"_s, u"POHYB12"_s, u"PRAZDNA"_s,
                                                        u"RPOHYB"_s, u"RSKLAD"_s};
    // Rows in rsklad and rpohyby count as movement only with this flag on, so those two items drop
    // out of the list.
    QTest::newRow("with the sawmill") << true
                                      << QStringList{u"BEZ"_s, u"DODAVATEL"_s, u"POHYB12"_s, u"PRAZDNA"_s};
}

void TestHromadneZmeny::removalList()
{
    QFETCH(bool, pila);
    QFETCH(QStringList, kZruseni);
    vlozPolozku(u"BEZ"_s);
    vlozPolozku(u"DODAVATEL"_s, u"D"_s);
    // An item of kind V is never offered for removal, even with no stock and no movement.
    vlozPolozku(u"SLUZBA"_s, u"V"_s, u"V"_s);
    vlozPolozku(u"PRAZDNA"_s);
    // A stock row doesn't protect an item when its value is zero and its last movement falls
    // within the period; 31 December is the last day that still does.
    skladovyRadek(u"PRAZDNA"_s, "0", den(2023, 12, 31));
    vlozPolozku(u"LEDEN"_s);
    // One day later than PRAZDNA, which is already past period 202312, so the item stays.
    skladovyRadek(u"LEDEN"_s, "0", den(2024, 1, 1));
    vlozPolozku(u"HODNOTA"_s);
    // The date is long past, but a remaining value of 0.01 is enough to keep the item.
    skladovyRadek(u"HODNOTA"_s, "0.01", den(2020, 1, 1));
    vlozPolozku(u"POHYB01"_s);
    pohyb(u"pohyby"_s, u"POHYB01"_s, 202401);
    vlozPolozku(u"POHYB12"_s);
    // A movement in the chosen period itself doesn't protect the item; one in the next period, as
    // for POHYB01, does.
    pohyb(u"pohyby"_s, u"POHYB12"_s, 202312);
    vlozPolozku(u"RSKLAD"_s);
    Sql::exec(db(), u"insert into rsklad (cvyr, kc_nakup, datum) values (?, 0, ?)"_s, {u"RSKLAD"_s, den(2024, 1, 5)});
    vlozPolozku(u"RPOHYB"_s);
    pohyb(u"rpohyby"_s, u"RPOHYB"_s, 202402);

    const QList<PolozkaBezPohybu> seznam = polozkyBezPohybu(db(), 202312, pila);
    QCOMPARE(kody(seznam), kZruseni);
    // Removal gets the period and the flag again along with the list and returns how many items it
    // deleted.
    QCOMPARE(zrusPolozkyBezPohybu(db(), 202312, pila, seznam), int(kZruseni.size()));
    QCOMPARE(pocet(u"select count(*) from cenik"_s), 10 - int(kZruseni.size()));
    for (const QString &cvyr : kZruseni)
        QCOMPARE(pocet(u"select count(*) from cenik where cvyr = ?"_s, {cvyr}), 0);
    // The empty stock row went with its item; the others stay.
    QCOMPARE(pocet(u"select count(*) from sklad where cvyr = 'PRAZDNA'"_s), 0);
    // Three stock rows were inserted; those of LEDEN and HODNOTA remain.
    QCOMPARE(pocet(u"select count(*) from sklad"_s), 2);
}

void TestHromadneZmeny::removalKeepsWhatMovedSinceTheCheck()
{
    for (const QString &cvyr : {u"A"_s, u"B"_s, u"C"_s})
        vlozPolozku(cvyr);
    const QList<PolozkaBezPohybu> seznam = polozkyBezPohybu(db(), 202312, false);
    QCOMPARE(kody(seznam), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    // B moves between the check and the removal, so the condition must be tested again for each
    // listed item at deletion time.
    pohyb(u"pohyby"_s, u"B"_s, 202401);
    // An item added after the check is not in the list.
    vlozPolozku(u"D"_s);
    // Only A and C go. D would meet the condition too, but the user never saw it in the list, so
    // it must stay.
    QCOMPARE(zrusPolozkyBezPohybu(db(), 202312, false, seznam), 2);
    QCOMPARE(pocet(u"select count(*) from cenik where cvyr in ('B', 'D')"_s), 2);
    QCOMPARE(pocet(u"select count(*) from cenik"_s), 2);
}

void TestHromadneZmeny::removalOfAnEmptyList()
{
    vlozPolozku(u"A"_s);
    pohyb(u"pohyby"_s, u"A"_s, 202401);
    const QList<PolozkaBezPohybu> seznam = polozkyBezPohybu(db(), 202312, false);
    QVERIFY(seznam.isEmpty());
    // An empty list is a normal case that returns 0 and raises no error.
    QCOMPARE(zrusPolozkyBezPohybu(db(), 202312, false, seznam), 0);
    QCOMPARE(pocet(u"select count(*) from cenik"_s), 1);
}

void TestHromadneZmeny::removalWithAHeldItemDeletesNothing()
{
    vlozPolozku(u"A"_s);
    // Gives A a stock row, so that the test covers both tables: A comes before the held B in the
    // list, and neither A nor its stock row may be missing after the failure.
    skladovyRadek(u"A"_s, "0", den(2023, 1, 1));
    const qint64 drzena = vlozPolozku(u"B"_s);
    const QList<PolozkaBezPohybu> seznam = polozkyBezPohybu(db(), 202312, false);
    QCOMPARE(seznam.size(), 2);
    CiziZamek zamek(m_database.settings(), u"cenik"_s, drzena);
    // The failure must come out as an exception, not as a smaller count of removed items.
    QVERIFY_THROWS_EXCEPTION(VelorError, zrusPolozkyBezPohybu(db(), 202312, false, seznam));
    QCOMPARE(pocet(u"select count(*) from cenik"_s), 2);
    QCOMPARE(pocet(u"select count(*) from sklad"_s), 1);
}

void TestHromadneZmeny::bulkWindowRefusesASurchargeWithAUnit()
{
    const qint64 id = vlozPolozku(u"A"_s);
    TQZ_F_CEN03 okno(nullptr);
    // A value in the first EditCENA field is a second change beside the surcharge, which must be
    // requested alone.
    okno.EditCENA[0]->setValue(castka("5"));
    okno.EditPRIRAZKA_VYROBNI->setValue(castka("10"));
    // Called directly on a window that was never opened, so no modal steps are needed.
    okno.Provedeni();
    QCOMPARE(okno.StatusBar->TextChyba(), u"Přirážku lze přepočítat pouze samostatně!"_s);
    // The refusal appears in the status bar only; neither the question nor another box may come
    // up.
    QVERIFY(m_zpravy->shown().isEmpty());
    QCOMPARE(polozka(id), u"21/ks/10/20/spravce"_s);
}

void TestHromadneZmeny::bulkWindowTakesTheCoefficientWithFiveDecimals()
{
    const qint64 id = vlozPolozku(u"A"_s);
    TQZ_F_CEN03 okno(nullptr);
    okno.EditKOEFICIENT->setText(u"1,23456"_s);
    // Runs the changes read from the window's fields without pressing its button, so only the path
    // from the typed text to the database is tested.
    QCOMPARE(provedHromadneZmeny(okno.zmeny()), 1);
    // Fails if any digit is lost on the way: four decimals would give 1.2346.
    QCOMPARE(Sql::value(db(), u"select koeficient from cenik where id = ?"_s, {id}).toDouble(), 1.23456);
}

void TestHromadneZmeny::bulkWindowRun_data()
{
    QTest::addColumn<QString>("maska");
    QTest::addColumn<QMessageBox::StandardButton>("odpoved");
    QTest::addColumn<bool>("drzena");
    // The boxes after the question, the VAT of "AB1" and "AB2" after the run,
    // and the progress's maximum (-1: not shown).
    QTest::addColumn<QStringList>("zpravy");
    QTest::addColumn<QStringList>("dph");
    QTest::addColumn<int>("prubeh");

    const QString otazka = u"Opravdu chcete provést změny?"_s;
    // The progress runs to 2 because both items match the empty mask, although only AB1 is at the
    // old rate.
    QTest::newRow("run") << QString() << QMessageBox::Yes << false
                         << QStringList{otazka, u"Byly provedeny pořadované změny ceníku!"_s}
                         << QStringList{u"21"_s, u"21"_s} << 2;
    QTest::newRow("answered no") << QString() << QMessageBox::No << false << QStringList{otazka}
                                 << QStringList{u"15"_s, u"21"_s} << -1;
    QTest::newRow("no item for the mask")
        << u"ZZ"_s << QMessageBox::Yes << false
        << QStringList{otazka, u"Nebyly nalezeny žádné položky ceníku pro zadanou masku!"_s}
        << QStringList{u"15"_s, u"21"_s} << -1;
    // The held item AB2 is at 21 and wouldn't get a new rate, but it matches the mask, so its lock
    // stops the run and AB1 stays at 15. The progress isn't even set up by then.
    QTest::newRow("an item held elsewhere")
        << u"AB"_s << QMessageBox::Yes << true
        << QStringList{otazka, u"Požadovaný záznam je právě zpracováván jiným uživatelem!"_s}
        << QStringList{u"15"_s, u"21"_s} << -1;
}

// The run from the window: the question, the progress over the items found,
// the closing box; the window stays open with its buttons enabled.
void TestHromadneZmeny::bulkWindowRun()
{
    QFETCH(QString, maska);
    QFETCH(QMessageBox::StandardButton, odpoved);
    QFETCH(bool, drzena);
    QFETCH(QStringList, zpravy);
    QFETCH(QStringList, dph);
    QFETCH(int, prubeh);
    const qint64 ab1 = vlozPolozku(u"AB1"_s, u"V"_s, u"S"_s, 15);
    const qint64 ab2 = vlozPolozku(u"AB2"_s, u"V"_s, u"S"_s, 21);
    std::unique_ptr<CiziZamek> zamek;
    if (drzena)
        zamek = std::make_unique<CiziZamek>(m_database.settings(), u"cenik"_s, ab2);
    m_zpravy->answer(odpoved);
    // It isn't passed to the run, yet the checks below expect the run to use it, so it must be
    // created first.
    TQZ_F_SYS00 okenkoPrubehu;
    // A maximum the run would never set; finding it unchanged afterwards proves that the progress
    // was not started.
    okenkoPrubehu.ProgressBar->setMaximum(-1);
    TQZ_F_CEN03 okno(nullptr);
    bool otevreno = false;
    bool povoleno = false;
    // The steps must be prepared before the window opens, because the call that opens it returns
    // only after it closes. A QVERIFY inside leaves just the lambda, so results are carried out in
    // variables and checked later.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *o = jako<TQZ_F_CEN03>(w);
        QVERIFY(o);
        o->EditCVYR->setText(maska);
        o->EditDPH->setText(u"21"_s);
        o->EditPuvDph->setText(u"15"_s);
        // The click carries out the whole run, including the boxes answered by the script, before
        // it returns.
        o->B_Provedeni->click();
        otevreno = o->isVisible();
        povoleno = o->B_Provedeni->isEnabled() && o->B_Zpet->isEnabled();
        // Without this the modal window would stay open and the test would never go on.
        o->B_Zpet->click();
    }});
    okno.CenikHromadneZmenySpust();
    QVERIFY(kroky.hotovo());
    QVERIFY(otevreno);
    QVERIFY(povoleno);
    QStringList texty;
    for (const ZpravaOkna &zprava : m_zpravy->shown())
        texty << zprava.text;
    QCOMPARE(texty, zpravy);
    // The question must offer No as its default, so that a hasty Enter changes nothing. The list
    // compared above has at least one text, so reading entry 0 is allowed.
    QCOMPARE(m_zpravy->shown().at(0).defaultButton, QMessageBox::No);
    QCOMPARE((QStringList{polozka(ab1).section(u'/', 0, 0), polozka(ab2).section(u'/', 0, 0)}), dph);
    QVERIFY(!okenkoPrubehu.isVisible());
    QCOMPARE(okenkoPrubehu.ProgressBar->maximum(), prubeh);
    if (prubeh > 0) {
        QCOMPARE(okenkoPrubehu.LabelPopis->text(), u"Probíhají hromadné změny ..."_s);
        QCOMPARE(okenkoPrubehu.ProgressBar->value(), prubeh);
        // The progress window is hidden again by now, so isVisible would be false for any button;
        // isVisibleTo asks whether it would show together with its window.
        QVERIFY(!okenkoPrubehu.ButtonStop->isVisibleTo(&okenkoPrubehu));
    }
}

void TestHromadneZmeny::removalWindow_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QMessageBox::StandardButton>("odpoved");
    QTest::addColumn<bool>("drzena");
    // Whether "A" and "C" moved after the period too.
    QTest::addColumn<bool>("vsePohnute");
    // The memo after "Kontrola" (empty: the check did nothing), the boxes
    // after it, what NulPohybySpust returned and the items left.
    QTest::addColumn<QString>("seznam");
    QTest::addColumn<QStringList>("zpravy");
    QTest::addColumn<bool>("vysledek");
    QTest::addColumn<QStringList>("zbyva");

    const QString nalezeno = u"Seznam položek ke zrušení\n\nA      Položka A\nC      Položka C"_s;
    const QString otazka = u"Chcete opravdu zrušit nepoužívané položky ceníku ?"_s;
    QTest::newRow("removed") << u"202312"_s << QMessageBox::Yes << false << false << nalezeno
                             << QStringList{otazka, u"V ceníku bylo zrušeno položek :  2"_s} << true
                             << QStringList{u"B"_s};
    QTest::newRow("answered no") << u"202312"_s << QMessageBox::No << false << false << nalezeno << QStringList{otazka}
                                 << false << QStringList{u"A"_s, u"B"_s, u"C"_s};
    // The result is true although nothing was deleted: it tells that the removal was started, not
    // that it succeeded.
    QTest::newRow("an item held elsewhere")
        << u"202312"_s << QMessageBox::Yes << true << false << nalezeno
        << QStringList{otazka, TextChyboveZpravyVyjimky(u"Neprovedeno - chyba dat"_s,
                                                        u"Požadovaný záznam je právě zpracováván jiným uživatelem!"_s)}
        << true << QStringList{u"A"_s, u"B"_s, u"C"_s};
    // An empty result still lets the user go on; the question is asked and the closing box reports
    // 0.
    QTest::newRow("nothing found") << u"202312"_s << QMessageBox::Yes << false << true << u"Seznam položek ke zrušení\n"_s
                                   << QStringList{otazka, u"V ceníku bylo zrušeno položek :  0"_s} << true
                                   << QStringList{u"A"_s, u"B"_s, u"C"_s};
    // The current period is 202406, so 202407 is refused: the memo stays empty and no box appears.
    QTest::newRow("period after the current one")
        << u"202407"_s << QMessageBox::Yes << false << false << QString() << QStringList{} << false
        << QStringList{u"A"_s, u"B"_s, u"C"_s};
    QTest::newRow("no period") << u"2023"_s << QMessageBox::Yes << false << false << QString() << QStringList{} << false
                               << QStringList{u"A"_s, u"B"_s, u"C"_s};
}

// "Kontrola" lists the items and fixes the period; "Provedení" asks, removes
// and closes the window, also after a failure; "Esc - Zpět" closes it
// without a result.
void TestHromadneZmeny::removalWindow()
{
    QFETCH(QString, obdobi);
    QFETCH(QMessageBox::StandardButton, odpoved);
    QFETCH(bool, drzena);
    QFETCH(bool, vsePohnute);
    QFETCH(QString, seznam);
    QFETCH(QStringList, zpravy);
    QFETCH(bool, vysledek);
    QFETCH(QStringList, zbyva);
    const qint64 a = vlozPolozku(u"A"_s);
    vlozPolozku(u"B"_s);
    pohyb(u"pohyby"_s, u"B"_s, 202401);
    vlozPolozku(u"C"_s);
    if (vsePohnute) {
        // Both movements lie after 202312, so together with B every item is protected.
        pohyb(u"pohyby"_s, u"A"_s, 202405);
        pohyb(u"pohyby"_s, u"C"_s, 202405);
    }
    std::unique_ptr<CiziZamek> zamek;
    if (drzena)
        zamek = std::make_unique<CiziZamek>(m_database.settings(), u"cenik"_s, a);
    m_zpravy->answer(odpoved);
    TQZ_F_CEN05 okno(nullptr);
    QString protokol;
    // Starts as true, so the check that the button was disabled fails if the steps never ran.
    bool provedeniNaZacatku = true;
    bool obdobiZamceno = false;
    ModalniKroky kroky({[&](QWidget *w) {
        auto *o = jako<TQZ_F_CEN05>(w);
        QVERIFY(o);
        provedeniNaZacatku = o->B_Provedeni->isEnabled();
        o->E_Obdobi->setText(obdobi);
        o->B_Kontrola->click();
        protokol = o->M_Protokol->toPlainText();
        // Read before the removal is started, so it shows the effect of the check alone.
        obdobiZamceno = !o->E_Obdobi->isEnabled();
        // After a refused period the button stays disabled and the step is skipped; the window is
        // then closed by the button below.
        if (o->B_Provedeni->isEnabled())
            o->B_Provedeni->click();
        // The removal may have closed the window already. The pointer remains valid, as the window
        // object lives in the test function.
        if (o->isVisible())
            o->B_Zpet->click();
    }});
    QCOMPARE(okno.NulPohybySpust(), vysledek);
    QVERIFY(kroky.hotovo());
    QVERIFY(!provedeniNaZacatku);
    QCOMPARE(protokol, seznam);
    // The period is locked exactly when the check produced a text, so the removal can't run for
    // another period than the one listed.
    QCOMPARE(obdobiZamceno, !seznam.isEmpty());
    QStringList texty;
    for (const ZpravaOkna &zprava : m_zpravy->shown())
        texty << zprava.text;
    QCOMPARE(texty, zpravy);
    // The refused periods show no box, and then there is no first entry to look at.
    if (!zpravy.isEmpty()) {
        QCOMPARE(m_zpravy->shown().at(0).caption, u"Vymazání položek"_s);
        QCOMPARE(m_zpravy->shown().at(0).defaultButton, QMessageBox::No);
    }
    QStringList zbyle;
    // Sorted, so the comparison doesn't depend on the order in which the engine returns the rows.
    QSqlQuery dotaz = Sql::exec(db(), u"select cvyr from cenik order by cvyr"_s);
    while (dotaz.next())
        zbyle << dotaz.value(0).toString();
    QCOMPARE(zbyle, zbyva);
}

// Unlike the tests of the rules alone, these create widgets and need a full GUI application.
QTEST_MAIN(TestHromadneZmeny)
#include "tst_hromadnezmeny.moc"
