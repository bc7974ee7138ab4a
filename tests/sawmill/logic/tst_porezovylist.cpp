/*
 * Runs the cutting sheet's logic against a seeded test database, from the checks of typed texts
 * through UlozPorezovyList to the printed copy. The central path is the save: it gives a document
 * number and period to the header, writes the lines and takes their pieces, volume and value out
 * of the log stock, or leaves everything as it was. Tests that need logs in stock bring them in
 * first with naskladni, then read the outcome back as short texts from sklad and radkyListu. The
 * code lists are filled once in initTestCase, while init clears sheets, lines, stock and
 * parameters before each test and data row.
 */
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/CuttingSheetCheck.h"
#include "sawmill/logic/CuttingSheetPrint.h"
#include "sawmill/logic/CuttingSheetSave.h"
#include "sawmill/logic/LogSheetLines.h"
#include "services/stock/SkladPily.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// The cutting sheet's rules without its window: the default date, the item
// number of a line, the checks of the typed codes, the save with its posting
// into the log stock, and the print rows and parameters.

namespace porezovylist
{

// A line: kind, species, quality, diameter, length, pieces, volume, value.
TRec_PorezPol linka(int druhkul, int drevina, double prumer, double delka, int kusy, double kubiky,
                    const char *kc = "0")
{
    TRec_PorezPol r;
    r.druhkul = druhkul;
    r.drevina = drevina;
    // The quality is fixed at 2, a code of list 23, and has to agree with the 2 passed for the
    // item number below.
    r.jakost = 2;
    r.prumer = prumer;
    r.delka = delka;
    r.kusy = kusy;
    r.kubiky = kubiky;
    r.kc_celk = castka(kc);
    r.cvyr = CisloVyrobkuKulatiny(druhkul, drevina, 2);
    return r;
}

// A sheet of centre 100 and account 131, the same pair naskladni gives the stock. Movement date
// and entry date fall in January and February, so a test sees which of them the save used. The
// document number is 0 until the sheet is saved.
LogSheet list(int porlist, std::vector<TRec_PorezPol> radky)
{
    LogSheet l;
    l.hlavicka.porlist = porlist;
    l.hlavicka.stredisko = 100;
    l.hlavicka.pohyb = 88;
    l.hlavicka.ucet_zasob = 131;
    l.hlavicka.kura = u"A"_s;
    l.hlavicka.jakost = 1;
    l.hlavicka.dat_pohybu = QDateTime(QDate(2024, 1, 31), QTime(0, 0));
    l.hlavicka.datum = QDateTime(QDate(2024, 2, 5), QTime(0, 0));
    l.radky = std::move(radky);
    return l;
}

// The log stock as "pieces|volume|value" over every row.
QString sklad()
{
    // A sum over no rows is null, so coalesce is what makes an empty stock read as zeros.
    QSqlQuery q = Sql::exec(db(), u"select coalesce(sum(kusy), 0), coalesce(sum(kubiky), 0), "
                                  "coalesce(sum(kc_celk), 0) from msklad"_s);
    q.next();
    return u"%1|%2|%3"_s.arg(q.value(0).toInt())
        .arg(q.value(1).toDouble(), 0, 'f', 3)
        .arg(Money::fromSql(q.value(2)).toDecimalText());
}

// The lines of a sheet as "document:kind/species:pieces:volume" in order.
QStringList radkyListu(int porlist)
{
    QStringList vysledek;
    QSqlQuery q = Sql::exec(db(), u"select doklad, druhkul, drevina, kusy, kubiky from porezpol where porlist = ? "
                                  "order by id"_s,
                            {porlist});
    while (q.next())
        vysledek << u"%1:%2/%3:%4:%5"_s.arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toInt())
                        .arg(q.value(4).toDouble(), 0, 'f', 3);
    return vysledek;
}

int pocet(const QString &tabulka)
{
    return Sql::value(db(), u"select count(*) from "_s + tabulka).toInt();
}

// Brings the lines into the log stock, as the handling sheet does.
void naskladni(const std::vector<TRec_PorezPol> &radky)
{
    // The lines are copied because linka leaves centre and account unset. Both must match the
    // header made by list, so that the cutting sheet takes its logs from the stock posted here.
    std::vector<TRec_PorezPol> prijem;
    for (TRec_PorezPol r : radky) {
        r.stredisko = 100;
        r.ucet_zasob = 131;
        prijem.push_back(r);
    }
    Transakce t;
    ZapisSkladuKulatinyDokladu(prijem);
    t.commit();
}
} // namespace porezovylist

using namespace porezovylist;

class TestPorezovyList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void vychoziDatum_data();
    void vychoziDatum();
    void cisloVyrobku_data();
    void cisloVyrobku();
    void kontrola_data();
    void kontrola();
    void novyListSnizujeSklad();
    void listBezPolozek();
    void opravaPiseRadkyZnovu();
    void zeSkladuSObsazenymCislemOdmitnut();
    void chybaZapisuNechaNic();
    void dalsiCislo();
    void cisloListuJedinecne();
    void opis_data();
    void opis();
    void parametryOpisu();

private:
    TestDatabase m_database;
};

// The code lists hold one or two known codes each, so any other code in kontrola_data counts as
// unknown. Their texts are what parametryOpisu expects beside the codes.
void TestPorezovyList::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Relace().AktualniUzivatel = u"tester"_s;
    radek("cis01", u"kod, obsah"_s, {100, u"Pila"_s});
    radek("cis04", u"kod, obsah"_s, {131, u"Kulatina"_s});
    radek("cis09", u"kod, obsah"_s, {88, u"Výdej do pořezu"_s});
    radek("cis21", u"kod, obsah"_s, {3, u"Smrk"_s});
    radek("cis23", u"kod, obsah"_s, {2, u"Druhá"_s});
    // Table cis99 holds several lists told apart by ciselnik: 52 has the kinds of log, 53 the
    // kinds of cutting and 51 the workplaces. Its codes are texts, unlike those of the lists
    // above.
    radek("cis99", u"ciselnik, kodcis, obsah"_s, {52, u"1"_s, u"Pilařská"_s});
    radek("cis99", u"ciselnik, kodcis, obsah"_s, {53, u"4"_s, u"Hranoly"_s});
    radek("cis99", u"ciselnik, kodcis, obsah"_s, {51, u"7"_s, u"Rámová pila"_s});
}

// The code lists stay, only what tests write is removed. SKLAD_KUL goes with the parameters and
// must be set again afterwards, as the stock tests need the log stock to be kept.
void TestPorezovyList::init()
{
    for (const char *table : {"porezlist", "porezpol", "msklad", "zaklparam"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(table));
    parametr(u"SKLAD_KUL"_s, u"ano"_s);
}

// The date offered is today, but no later than the last day of the current period: in period
// 202401 the 5th of February becomes the 31st of January, while the 20th of January stays.
void TestPorezovyList::vychoziDatum_data()
{
    QTest::addColumn<QDate>("dnes");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("obdobi");
    QTest::newRow("after the period: its last day") << QDate(2024, 2, 5) << QDate(2024, 1, 31) << 202401;
    QTest::newRow("within the period: today") << QDate(2024, 1, 20) << QDate(2024, 1, 20) << 202401;
    QTest::newRow("on the last day") << QDate(2024, 1, 31) << QDate(2024, 1, 31) << 202401;
}

void TestPorezovyList::vychoziDatum()
{
    QFETCH(QDate, dnes);
    const QDate datum = VychoziDatumListu(dnes, u"202401"_s);
    QTEST(datum, "datum");
    QTEST(ObdobiListu(datum), "obdobi");
}

// The codes sit between a fixed 052 and five zeros: 1, 3 and 2 give 052 01 03 2 00000. Kind and
// species always take two digits and quality one.
void TestPorezovyList::cisloVyrobku_data()
{
    QTest::addColumn<int>("druh");
    QTest::addColumn<int>("drevina");
    QTest::addColumn<int>("jakost");
    QTest::addColumn<QString>("cvyr");
    QTest::newRow("one digit each, padded") << 1 << 3 << 2 << u"0520103200000"_s;
    QTest::newRow("two digits kept") << 12 << 7 << 1 << u"0521207100000"_s;
    QTest::newRow("three digits: the last two") << 123 << 45 << 3 << u"0522345300000"_s;
}

void TestPorezovyList::cisloVyrobku()
{
    QFETCH(int, druh);
    QFETCH(int, drevina);
    QFETCH(int, jakost);
    QTEST(CisloVyrobkuKulatiny(druh, drevina, jakost), "cvyr");
}

// The key is either a single field or a group: zahlavi runs the header fields and detail the line
// fields, both in a fixed order that ends at the first error. Many of the rows that fail in a
// group also spoil a later field, so a changed order would be reported under another name.
void TestPorezovyList::kontrola_data()
{
    QTest::addColumn<QString>("klic");
    // Texts are replaced before the check, the field named left of the equals sign; nothing after
    // the sign empties the field.
    QTest::addColumn<QStringList>("zmeny"); // "field=text" over a valid sheet
    QTest::addColumn<bool>("novyList");
    QTest::addColumn<QString>("pole");  // the field of the error, empty when it passes
    QTest::addColumn<QString>("text");
    QTest::newRow("header passes") << u"zahlavi"_s << QStringList() << true << QString() << QString();
    QTest::newRow("movement not in list 9")
        << u"zahlavi"_s << QStringList{u"pohyb=89"_s, u"porlist=0"_s} << true << u"pohyb"_s
        << u"Kód pohybu 89 neodpovídá číselníku"_s;
    QTest::newRow("number 0") << u"zahlavi"_s << QStringList{u"porlist=0"_s, u"uzas=9"_s} << true << u"porlist"_s
                              << u"Vyplňte číslo poř. listu"_s;
    QTest::newRow("number taken in a new sheet")
        << u"porlist"_s << QStringList{u"porlist=50"_s} << true << u"porlist"_s
        << u"Toto číslo pořez. listu již existuje"_s;
    // On a correction the number is found in the table because the sheet itself is stored there,
    // so it must not count as taken.
    QTest::newRow("number taken is the corrected sheet's own")
        << u"porlist"_s << QStringList{u"porlist=50"_s} << false << QString() << QString();
    QTest::newRow("centre not in list 1")
        << u"zahlavi"_s << QStringList{u"stredisko=101"_s, u"uzas=9"_s} << true << u"stredisko"_s
        << u"Kód střediska 101 neodpovídá číselníku"_s;
    QTest::newRow("account not in list 4") << u"zahlavi"_s << QStringList{u"uzas=9"_s, u"druhpor=5"_s} << true
                                           << u"uzas"_s << u"Kód účtu zásob 9 neodpovídá číselníku"_s;
    QTest::newRow("kind of cutting not in list 53")
        << u"zahlavi"_s << QStringList{u"druhpor=5"_s, u"kulDrevina=8"_s} << true << u"druhpor"_s
        << u"Kód druhu pořezu 5 neodpovídá číselníku"_s;
    // The change uses the name kulDrevina from the table in kontrola, whereas the check knows the
    // field as kul_Drevina, both as key and in its error.
    QTest::newRow("species of the logs not in list 21") << u"zahlavi"_s << QStringList{u"kulDrevina=8"_s} << true
                                                        << u"kul_Drevina"_s
                                                        << u"Kód dřeviny 8 neodpovídá číselníku"_s;
    // Species 0 of the logs means none given and passes without a look into the list, unlike the
    // unknown code 8.
    QTest::newRow("species of the logs 0") << u"kul_Drevina"_s << QStringList{u"kulDrevina=0"_s} << true
                                           << QString() << QString();
    QTest::newRow("bark lower-case a") << u"kura"_s << QStringList{u"kura=a"_s} << true << QString() << QString();
    QTest::newRow("bark another letter") << u"kura"_s << QStringList{u"kura=B"_s} << true << u"kura"_s
                                         << u"Přípustný kód je A, nebo N"_s;
    QTest::newRow("detail passes") << u"detail"_s << QStringList() << true << QString() << QString();
    QTest::newRow("kind of log not in list 52")
        << u"detail"_s << QStringList{u"druhKulD=2"_s, u"drevinaD=8"_s} << true << u"druhKulD"_s
        << u"Druh kulatiny 2 neodpovídá číselníku"_s;
    QTest::newRow("line species not in list 21") << u"detail"_s << QStringList{u"drevinaD=8"_s, u"jakostD=9"_s}
                                                 << true << u"drevinaD"_s << u"Kód dřeviny 8 neodpovídá číselníku"_s;
    QTest::newRow("quality not in list 23") << u"detail"_s << QStringList{u"jakostD=9"_s, u"prumerD=0"_s} << true
                                            << u"jakostD"_s << u"Kód jakosti 9 neodpovídá číselníku"_s;
    QTest::newRow("no diameter") << u"detail"_s << QStringList{u"prumerD=0"_s, u"delkaD="_s} << true
                                 << u"prumerD"_s << u"Údaj o čepu musí být vyplněn"_s;
    QTest::newRow("no length") << u"detail"_s << QStringList{u"delkaD="_s, u"kusyD=0"_s} << true << u"delkaD"_s
                               << u"Údaj o délce musí být vyplněn"_s;
    QTest::newRow("no pieces") << u"detail"_s << QStringList{u"kusyD=0"_s} << true << u"kusyD"_s
                               << u"Počet kusů musí být vyplněn"_s;
    // The whole text has to be a number; the leading 88, a valid movement, is not picked out of
    // it.
    QTest::newRow("a code that is no number is not found")
        << u"pohyb"_s << QStringList{u"pohyb=88 or 1=1"_s} << true << u"pohyb"_s
        << u"Kód pohybu 88 or 1=1 neodpovídá číselníku"_s;
}

void TestPorezovyList::kontrola()
{
    QFETCH(QString, klic);
    QFETCH(QStringList, zmeny);
    QFETCH(bool, novyList);
    radek("porezlist", u"porlist, manlist"_s, {50, 0});
    // A sheet that passes as it stands, with number 51 free beside the stored 50. The blanks
    // around the centre and the comma in the length are left as a user may type them.
    PolePorezovehoListu pole{u"88"_s, u"51"_s, u" 100 "_s, u"131"_s, u"A"_s, u"4"_s, u"3"_s,
                             u"1"_s,  u"3"_s,  u"2"_s,     u"24"_s, u"4,5"_s, u"10"_s};
    // The pointers lead into pole, so writing through them changes the sheet that is checked. A
    // name used in the data rows must be listed here, since value gives a null pointer for an
    // unknown one.
    const QHash<QString, QString *> texty{
        {u"pohyb"_s, &pole.pohyb},       {u"porlist"_s, &pole.porlist},   {u"stredisko"_s, &pole.stredisko},
        {u"uzas"_s, &pole.uzas},         {u"kura"_s, &pole.kura},         {u"druhpor"_s, &pole.druhpor},
        {u"kulDrevina"_s, &pole.kulDrevina}, {u"druhKulD"_s, &pole.druhKulD}, {u"drevinaD"_s, &pole.drevinaD},
        {u"jakostD"_s, &pole.jakostD},   {u"prumerD"_s, &pole.prumerD},   {u"delkaD"_s, &pole.delkaD},
        {u"kusyD"_s, &pole.kusyD}};
    // The new text is everything after the first equals sign, so "pohyb=88 or 1=1" keeps its
    // second sign.
    for (const QString &zmena : zmeny)
        *texty.value(zmena.section(u'=', 0, 0)) = zmena.section(u'=', 1);
    const std::optional<ChybaListu> chyba = KontrolaListu(klic, pole, novyList);
    QTEST(chyba ? chyba->pole : QString(), "pole");
    QTEST(chyba ? chyba->text : QString(), "text");
    // A check that passes also tidies the field: a becomes A and, in the header below, " 100 "
    // becomes "100".
    if (klic == u"kura"_s && !chyba)
        QCOMPARE(pole.kura, u"A"_s);
    if (klic == u"zahlavi"_s && !chyba)
        QCOMPARE(pole.stredisko, u"100"_s);
}

// The two receipts hold 19 pieces, 5.35 m3 and 5550 in all. The sheet takes 14 pieces, 4.1 m3 and
// 4300, which is the first receipt exactly, so the second must remain whole.
void TestPorezovyList::novyListSnizujeSklad()
{
    const std::vector<TRec_PorezPol> radky{linka(1, 3, 24, 4.5, 10, 2.5, "2500"), linka(1, 3, 30, 5, 4, 1.6, "1800")};
    naskladni(radky);
    naskladni({linka(1, 3, 24, 4.5, 5, 1.25, "1250")});
    // The highest document number sits on a handling sheet's line. That the new sheet gets 42
    // shows that both kinds of sheet share one numbering.
    radek("porezpol", u"porlist, manlist, doklad"_s, {0, 9, 41});
    LogSheet l = list(7, radky);
    UlozPorezovyList(l, true);
    QCOMPARE(l.hlavicka.doklad, 42);
    // The period follows the movement date of 31 January, not the entry date of 5 February.
    QCOMPARE(l.hlavicka.obdobi, 202401);
    QCOMPARE(pocet(u"porezlist"_s), 1);
    QCOMPARE(Sql::value(db(), u"select doklad from porezlist where porlist = 7"_s).toInt(), 42);
    QCOMPARE(radkyListu(7), (QStringList{u"42:1/3:10:2.500"_s, u"42:1/3:4:1.600"_s}));
    // What is left: the 5 pieces of the second receipt.
    QCOMPARE(sklad(), u"5|1.250|1250.0000"_s);
    // The lines carry the header's entry date and item numbers.
    QCOMPARE(Dialect::readDateTime(Sql::value(db(), u"select min(dat_poh) from porezpol where porlist = 7"_s)),
             QDateTime(QDate(2024, 2, 5), QTime(0, 0)));
    QCOMPARE(Sql::value(db(), u"select min(cvyr) from porezpol where porlist = 7"_s).toString(),
             u"0520103200000"_s);
}

// A sheet without lines is allowed: the header is stored alone and no stock row appears.
void TestPorezovyList::listBezPolozek()
{
    LogSheet l = list(3, {});
    UlozPorezovyList(l, true);
    QCOMPARE(pocet(u"porezlist"_s), 1);
    QCOMPARE(pocet(u"porezpol"_s), 0);
    QCOMPARE(pocet(u"msklad"_s), 0);
}

// A correction replaces the lines of its own sheet and updates the header in place. Of the lines
// with 2 and 3 pieces the first is dropped and one of 1 piece is added, so 3 and 1 must be left
// under the old document number.
void TestPorezovyList::opravaPiseRadkyZnovu()
{
    LogSheet l = list(8, {linka(1, 3, 24, 4, 2, 0.5), linka(1, 3, 26, 4, 3, 0.9)});
    UlozPorezovyList(l, true);
    const int doklad = l.hlavicka.doklad;
    const int id = l.hlavicka.id;
    // Another sheet's lines stay.
    LogSheet jiny = list(9, {linka(1, 3, 20, 3, 1, 0.1)});
    UlozPorezovyList(jiny, true);

    // The lines are read back from the table, so the correction starts from stored lines as it
    // would for an existing sheet; the header still carries the id of the first save.
    LogSheet oprava{l.hlavicka, NactiPolozkyListuKulatiny(u"porlist"_s, 8)};
    QCOMPARE(oprava.radky.size(), size_t(2));
    oprava.radky.erase(oprava.radky.begin());
    oprava.radky.push_back(linka(1, 3, 32, 5, 1, 0.6));
    // These two fields are set on a line that was already stored, to prove that writing the lines
    // again carries them over.
    oprava.radky.front().kalk = u"K1"_s;
    oprava.radky.front().tabu = 4;
    oprava.hlavicka.zpracoval = u"Novák"_s;
    UlozPorezovyList(oprava, false);
    QCOMPARE(oprava.hlavicka.doklad, doklad);
    QCOMPARE(radkyListu(8), (QStringList{u"%1:1/3:3:0.900"_s.arg(doklad), u"%1:1/3:1:0.600"_s.arg(doklad)}));
    QCOMPARE(pocet(u"porezlist"_s), 2);
    // The header is found under its old id with the new text, and together with the two headers
    // counted above this shows an update, not a second insert.
    QCOMPARE(Sql::value(db(), u"select zpracoval from porezlist where id = ?"_s, {id}).toString(), u"Novák"_s);
    QCOMPARE(Sql::value(db(), u"select kalk from porezpol where porlist = 8 and tabu = 4"_s).toString(), u"K1"_s);
    QCOMPARE(radkyListu(9).size(), 1);
}

// Saving as a new sheet must never overwrite the one that already has the number. The refusal has
// to leave header, lines and stock of sheet 12 untouched.
void TestPorezovyList::zeSkladuSObsazenymCislemOdmitnut()
{
    LogSheet jiny = list(12, {linka(1, 3, 20, 3, 1, 0.1)});
    UlozPorezovyList(jiny, true);
    // Taken after the first save, which has had its own effect on the stock; only a change made by
    // the refused save would show.
    const QString skladPred = sklad();
    const QStringList radkyPred = radkyListu(12);

    LogSheet zeSkladu = list(12, {linka(1, 3, 24, 4, 6, 1.5), linka(1, 3, 28, 4, 2, 0.8)});
    // The stored header has no such text, so finding it empty later proves that the header was not
    // replaced.
    zeSkladu.hlavicka.zpracoval = u"Cizí"_s;
    QVERIFY_THROWS_EXCEPTION(VelorError, UlozPorezovyList(zeSkladu, true));
    QCOMPARE(pocet(u"porezlist"_s), 1);
    QCOMPARE(Sql::value(db(), u"select zpracoval from porezlist"_s).toString(), QString());
    QCOMPARE(radkyListu(12), radkyPred);
    QCOMPARE(sklad(), skladPred);
}

void TestPorezovyList::chybaZapisuNechaNic()
{
    naskladni({linka(1, 3, 24, 4, 6, 1.5)});
    // Both lines have the codes and dimensions of the 6 pieces in stock, so posting them means
    // updating that row, the write that is made to fail.
    LogSheet l = list(20, {linka(1, 3, 24, 4, 2, 0.5), linka(1, 3, 24, 4, 1, 0.25)});
    {
        ChybaZapisu chyba(u"msklad"_s, u"update"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, UlozPorezovyList(l, true));
    }
    QCOMPARE(pocet(u"porezlist"_s), 0);
    QCOMPARE(pocet(u"porezpol"_s), 0);
    QCOMPARE(sklad(), u"6|1.500|0.0000"_s);
    // The caller's header shows no document number after the failure, just as before the save.
    QCOMPARE(l.hlavicka.doklad, 0);
}

void TestPorezovyList::dalsiCislo()
{
    // With no sheet stored the numbering starts at 1. Later the handling sheet 30 is ignored, as
    // its porlist is 0, and 14 leads to 15.
    QCOMPARE(DalsiCisloPorezovehoListu(), 1);
    radek("porezlist", u"porlist, manlist"_s, {0, 30});
    radek("porezlist", u"porlist, manlist"_s, {14, 0});
    QCOMPARE(DalsiCisloPorezovehoListu(), 15);
}

void TestPorezovyList::cisloListuJedinecne()
{
    // Handling sheets all hold cutting-sheet number 0; a cutting-sheet number is taken once.
    radek("porezlist", u"porlist, manlist"_s, {0, 1});
    radek("porezlist", u"porlist, manlist"_s, {0, 2});
    radek("porezlist", u"porlist, manlist"_s, {7, 0});
    // This row goes into the table without UlozPorezovyList or its checks, so the rule holds for
    // any writer. The count of 3 shows that the refused row was not kept.
    QVERIFY_THROWS_EXCEPTION(VelorError, radek("porezlist", u"porlist, manlist"_s, {7, 0}));
    QCOMPARE(pocet(u"porezlist"_s), 3);
}

// The print has at least 17 rows: shorter sheets are filled up with empty ones, longer ones get a
// row for each line.
void TestPorezovyList::opis_data()
{
    QTest::addColumn<int>("radku");
    QTest::addColumn<int>("tisknuto");
    QTest::newRow("3 lines fill 3 of 17 rows") << 3 << 17;
    QTest::newRow("20 lines give 20 rows") << 20 << 20;
    QTest::newRow("no lines: 17 empty rows") << 0 << 17;
}

void TestPorezovyList::opis()
{
    QFETCH(int, radku);
    std::vector<TRec_PorezPol> radky;
    for (int i = 0; i < radku; ++i)
        radky.push_back(linka(1, 3, 20 + i, 4.25, 2, 1234.5));
    const VystupSestavy vystup = OpisPorezovehoListu(list(5, radky));
    const ReportTable &tabulka = vystup.tabulky.value(CuttingSheetPrintTable);
    // The row count is cast because QTEST compares with the type of the data column, which is int.
    QTEST(int(tabulka.rowCount()), "tisknuto");
    // A filled row is known by its volume, so the empty ones used as filling are not counted. The
    // column is looked up by name and does not depend on its place.
    int vyplneno = 0;
    for (qsizetype r = 0; r < tabulka.rowCount(); ++r)
        vyplneno += tabulka.row(r).at(tabulka.columnIndex(u"kubiky"_s)).toString().isEmpty() ? 0 : 1;
    QCOMPARE(vyplneno, radku);
    if (radku > 0) {
        const QVariantList prvni = tabulka.row(0);
        QStringList texty;
        for (const QVariant &v : prvni)
            texty << v.toString();
        // Species, diameter, length, pieces and volume, then three empty cells and the kind of log
        // at the end. The length drops trailing zeros, while the volume always shows three
        // decimals.
        QCOMPARE(texty.join(u'|'), u"3|20|4,25|2|1 234,500||||1"_s);
    }
}

void TestPorezovyList::parametryOpisu()
{
    parametr(u"ICO"_s, u"12345678"_s);
    parametr(u"NAZEV1"_s, u"Pila Dubová s.r.o."_s);
    LogSheet l = list(5, {linka(1, 3, 24, 4, 3, 1.5), linka(1, 3, 24, 2.5, 2, 0.25)});
    l.hlavicka.druhpor = 4;
    l.hlavicka.kul_drevina = 3;
    l.hlavicka.pracoviste = 7;
    l.hlavicka.kul_cep = u"24-30"_s;
    l.hlavicka.planvytez_s = 62.5;
    l.hlavicka.vyrobeno_b = 1.125;
    l.hlavicka.kul_kc = castka("1500.50");
    const QHash<QString, QString> p = OpisPorezovehoListu(l).parametry;
    const QHash<QString, QString> ocekavane{
        {u"Firma"_s, u"VELOR     IČO 12345678      Pila Dubová s.r.o."_s},
        {u"stredisko"_s, u"100  Pila"_s},
        {u"porlist"_s, u"5"_s},
        {u"dat_pohybu"_s, u"31.1.2024"_s},
        {u"pohyb"_s, u"88   Výdej do pořezu"_s},
        {u"ucet_zasob"_s, u"131   Kulatina"_s},
        {u"zakazka"_s, QString()},
        {u"druhpor"_s, u"4   Hranoly"_s},
        {u"kura"_s, u"A"_s},
        {u"pracoviste"_s, u"7   Rámová pila"_s},
        {u"smena"_s, QString()},
        {u"kul_drevina"_s, u"3  Smrk"_s},
        {u"kul_kc"_s, u"1500,5"_s},
        {u"kul_cep"_s, u"24-30"_s},
        {u"planvytez_s"_s, u"62,5"_s},
        {u"planvytez_b"_s, QString()},
        {u"vyrobeno_b"_s, u"1,125"_s},
        {u"SumKub"_s, u"1,750"_s},
        {u"SumMetry"_s, u"17,00"_s},
        {u"SumKusy"_s, u"5"_s},
    };
    // The name is joined to both sides so that a failed comparison shows which parameter differs.
    // A missing parameter reads as empty here, the same as one with no text.
    for (auto it = ocekavane.begin(); it != ocekavane.end(); ++it)
        QCOMPARE(u"%1=%2"_s.arg(it.key(), p.value(it.key())), u"%1=%2"_s.arg(it.key(), it.value()));
}

QTEST_GUILESS_MAIN(TestPorezovyList)
#include "tst_porezovylist.moc"
