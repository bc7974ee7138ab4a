/*
 * Books invoices into a test database and compares what was stored, read back as joined text, with
 * amounts written out by hand. Most tests snapshot the stock cards, call bookInvoice() with lines
 * from BookingFixture, then compare the movements, the changed cards or the invoice counter. The
 * last test runs the booking through the entry window, with scripted answers to its message boxes.
 * The expected numbers rest on one starting state, the same for every data row: card A with 10
 * pieces worth 50.00, card B with 9 worth 40.13, and 101 and 2024001 as the next delivery note and
 * invoice number.
 */
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqStatusBar.h"
#include "invoicing/FAK/QZ_U_FAK20.h"
#include "invoicing/FAK/ZauctovaniDokladu.h"
#include "invoicing/logic/InvoiceBooking.h"
#include "records/TDodlist.h"
#include "tests/invoicing/FAK/BookingFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace BookingFixture;

// Booking an invoice: every row it writes (register, movements, cards,
// order items, print image, counter), the numbers it takes, the cancellation
// that undoes it, and the questions the entry window asks before it.
class TestInvoiceBooking : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these by name: initTestCase() runs once, init() before every test and every
    // data row, and a _data slot fills the table its namesake fetches from.
    void initTestCase();
    void init();
    void linesAndCards_data();
    void linesAndCards();
    void registerRowAndPrintImage();
    void invoiceFromOrder();
    void plainInvoiceNamingOrder();
    void goodsMadeToStock();
    void invoiceNumber_data();
    void invoiceNumber();
    void shownDeliveryNoteTaken();
    void cancellationRestoresCards();
    void entryWindow_data();
    void entryWindow();

private:
    TestDatabase m_database;
};

using Radky = std::vector<TFakturaPolozka>;

void TestInvoiceBooking::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    pripravCiselniky();
}

// Every data row expects to be the first booking on full cards. Without this the amounts would
// depend on the order in which the rows run.
void TestInvoiceBooking::init()
{
    vycistiDoklady();
    zakladniKarty();
}

// In the first row the discount of 20 is shared by the free line and A, 100 each, so A sells for
// 90: 22.50 a piece with 10 of discount. Its 4 pieces leave at the average 5.00, 20 in all, which
// gives the difference of 70. The movement has number 1 though its line is the third, because
// movements are counted on their own. An empty zmeneneKarty states that no card changed.
void TestInvoiceBooking::linesAndCards_data()
{
    QTest::addColumn<Radky>("radky");
    QTest::addColumn<QStringList>("pohyby");
    QTest::addColumn<QStringList>("zmeneneKarty");

    // poradi|druh|polozka|komponenta|pohyb|cvyr|ucet|mnoz|kc_jedn|kc_nakup|kc_prodej|kc_sleva|kc_rozdil
    QTest::newRow("text, discount and free lines write no movement")
        << Radky{radek(u"T"_s, u""_s, 0, 0), radek(u""_s, u"F"_s, 1, 100), radek(u"S"_s, u"A"_s, 4, 100),
                 radek(u"K"_s, u""_s, 1, -20)}
        << QStringList{u"1|V|S||60|A|1|4.000|22.50|20.00|90.00|10.00|70.00"_s}
        << QStringList{u"A|1|6.000|30.00|5.00"_s};
    // A service takes no cost from a card, so the movement repeats the selling amount 300.00 as
    // its cost and the difference is 0.00.
    QTest::newRow("a service writes a movement and posts no card")
        << Radky{radek(u"V"_s, u"SRV"_s, 2, 300)}
        << QStringList{u"1|V|V||60|SRV|1|2.000|150.00|300.00|300.00|0.00|0.00"_s} << QStringList{};
    // With no average to cost by, the 2 pieces are costed at their price, 15.00 each, and the new
    // card goes below zero: -2 pieces for -30.00.
    QTest::newRow("goods without a card make one at the selling value")
        << Radky{radek(u"S"_s, u"N"_s, 2, 30)}
        << QStringList{u"1|V|S||60|N|1|2.000|15.00|30.00|30.00|0.00|0.00"_s}
        << QStringList{u"N|1|-2.000|-30.00|15.00"_s};
    // The average 4.46 is rounded, so 9 × 4.46 would take 40.14 and leave -0.01 on an empty card.
    // The whole stored value 40.13 goes out instead, and the difference is 90.00 - 40.13 = 49.87.
    QTest::newRow("a card sold whole gives its whole value")
        << Radky{radek(u"S"_s, u"B"_s, 9, 90)}
        << QStringList{u"1|V|S||60|B|1|9.000|10.00|40.13|90.00|0.00|49.87"_s}
        << QStringList{u"B|1|0.000|0.00|4.46"_s};
    // The second line must see the card as the first one left it: 3 pieces take 15.00 of the
    // 50.00, and the last 7 take the remaining 35.00.
    QTest::newRow("two lines of one card, the second at the new average")
        << Radky{radek(u"S"_s, u"A"_s, 3, 30), radek(u"S"_s, u"A"_s, 7, 70)}
        << QStringList{u"1|V|S||60|A|1|3.000|10.00|15.00|30.00|0.00|15.00"_s,
                       u"2|V|S||60|A|1|7.000|10.00|35.00|70.00|0.00|35.00"_s}
        << QStringList{u"A|1|0.000|0.00|5.00"_s};
    QTest::newRow("quantity 0 has no unit price")
        << Radky{radek(u"S"_s, u"A"_s, 0, 0), radek(u""_s, u"F"_s, 1, 10)}
        << QStringList{u"1|V|S||60|A|1|0.000|0.00|0.00|0.00|0.00|0.00"_s} << QStringList{};
}

void TestInvoiceBooking::linesAndCards()
{
    QFETCH(Radky, radky);
    QFETCH(QStringList, pohyby);
    QFETCH(QStringList, zmeneneKarty);
    const QStringList kartyPred = karty();
    const BookingResult vysledek = bookInvoice(faktura(hlavicka(), radky));
    QVERIFY(!vysledek.cisloObsazeno);
    QCOMPARE(pohybyDokladu(vysledek.dodlist), pohyby);
    QCOMPARE(zmenene(kartyPred, karty()), zmeneneKarty);
    // Every movement belongs to the booking's one stock document.
    QCOMPARE(Sql::value(db(), u"select count(*) from pohyby where doklad <> ?"_s, {vysledek.doklad}).toInt(), 0);
}

// Five rates go into four groups of the register. Rates 12 and 15 share the last one: 300 + 400 =
// 700.00 with tax 36 + 60 = 96.00, under the label 15. The 21 % group is 500 - 50 = 450.00.
// kc_cvyr adds only the goods, 200 + 450 = 650.00, and kc_vykon only the service; the free lines
// F0 and F15 count in neither. kc_preplat is the total negated.
void TestInvoiceBooking::registerRowAndPrintImage()
{
    TFakturaHlavicka h = hlavicka();
    h.p_nazev1 = u"Odběratel"_s;
    h.p_nazev2 = u"s.r.o."_s;
    h.pozn = QStringList{u"Řádek 1"_s, u"Řádek 2"_s};
    h.doprava = u"Auto"_s;
    h.hmotnost = u"12 t"_s;
    TFakturaPolozka zbozi = radek(u"S"_s, u"B"_s, 5, 500);
    zbozi.PDodak = u"DL-7"_s;
    zbozi.PPozn = u"OBJ-3"_s;
    const Radky radky{radek(u""_s, u"F0"_s, 1, 100, 0),  radek(u"S"_s, u"A"_s, 1, 200, 10),
                      radek(u"V"_s, u"SRV"_s, 1, 300, 12), radek(u""_s, u"F15"_s, 1, 400, 15),
                      zbozi,                               radek(u"K"_s, u""_s, 1, -50),
                      radek(u"T"_s, u""_s, 0, 0)};
    // The print rows are numbered in one run: items, note lines, transport lines, then a recap row
    // for each rate, where 12 and 15 stay apart. In the item rows the dphkc column carries the
    // line's discount, 50.00 for B from the K line; only the recap rows carry tax there. PDodak
    // and PPozn are appended to B's name between their marks.
    const BookingResult vysledek = bookInvoice(faktura(h, radky));

    // druh|zakazka|dodlist|cisfa|prijemce|pohyb|kc_cvyr|kc_vykon|kc0|dph0|kc1|kc_dph1|dph1|kc2|kc_dph2|dph2|
    // kc3|kc_dph3|dph3|kc_celkem|kc_preplat
    QCOMPARE(radekRegistru(vysledek.dodlist),
             u"|0|101|2024001|Odběratel s.r.o.|60|650.00|300.00|100.00|0|200.00|20.00|10|450.00|94.50|21|"
             "700.00|96.00|15|1660.50|-1660.50"_s);
    // poradi|typ|oznaceni|nazev|mj|mnozstvi|cena|dphproc|dphkc|celkem|uctovani
    QCOMPARE(tiskovePolozky(vysledek.dodlist),
             (QStringList{u"1|POL|F0|Název F0|ks|1.000|100.00|0|0.00|100.00|"_s,
                          u"2|POL|A|Název A|ks|1.000|200.00|10|0.00|200.00|"_s,
                          u"3|POL|SRV|Název SRV|ks|1.000|300.00|12|0.00|300.00|"_s,
                          u"4|POL|F15|Název F15|ks|1.000|400.00|15|0.00|400.00|"_s,
                          u"5|POL|B|Název B<D>DL-7<D><P>OBJ-3<P>|ks|5.000|100.00|21|50.00|500.00|"_s,
                          u"6|POL||Název|ks|1.000|-50.00|21|0.00|-50.00|"_s,
                          u"7|POL||Název|ks|0.000|0.00|21|0.00|0.00|T"_s,
                          u"8|POZ||Řádek 1||0.000|0.00|0|0.00|0.00|"_s,
                          u"9|POZ||Řádek 2||0.000|0.00|0|0.00|0.00|"_s,
                          u"10|DOP|Doprava|Auto||0.000|0.00|0|0.00|0.00|"_s,
                          u"11|DOP|Hmotnost|12 t||0.000|0.00|0|0.00|0.00|"_s,
                          u"12|DPH||Rekapitulace DPH||0.000|100.00|0|0.00|0.00|"_s,
                          u"13|DPH||Rekapitulace DPH||0.000|200.00|10|20.00|0.00|"_s,
                          u"14|DPH||Rekapitulace DPH||0.000|300.00|12|36.00|0.00|"_s,
                          u"15|DPH||Rekapitulace DPH||0.000|400.00|15|60.00|0.00|"_s,
                          u"16|DPH||Rekapitulace DPH||0.000|450.00|21|94.50|0.00|"_s}));
    QCOMPARE(Sql::value(db(), u"select count(*) from faktzahlavi where dodlist = ? and cisfa = ?"_s,
                        {vysledek.dodlist, 2024001})
                 .toInt(),
             1);
    QCOMPARE(parametrCisfa(), u"2024002"_s);
    QCOMPARE(Sql::value(db(), u"select count(*) from polozky"_s).toInt(), 0);
}

// Invoices 3 of the 6 pieces ordered. K1 needs 12 pieces for 6, so 6 leave its card, costed at
// 2.00 and sold at 4.00: 12.00 against 24.00. The component gets a movement of its own under code
// 70, after the product's 60. The order keeps its three rows and gains item 2, which carries
// delivery note 101.
void TestInvoiceBooking::invoiceFromOrder()
{
    const Zakazka zakazka = zakazkaSKomponentami();
    TFakturaHlavicka h = hlavicka();
    h.zakazka = zakazka.cislo;
    TFakturaPolozka p = radek(u"S"_s, u"P1"_s, 3, 300);
    p.ID = zakazka.vyrobek;
    p.ZDROJ = u"Z"_s;
    InvoiceBooking f = faktura(h, {p});
    f.zeZakazky = true;
    f.komponenty = {{zakazka.komponenta, 1, 1}};
    const QStringList kartyPred = karty();
    const BookingResult vysledek = bookInvoice(f);

    // The marked component moves 12 / 6 × 3; the unmarked one does not move.
    QCOMPARE(pohybyDokladu(vysledek.dodlist),
             (QStringList{u"1|V|S||60|P1|1|3.000|100.00|300.00|300.00|0.00|0.00"_s,
                          u"2|V|S|K|70|K1|1|6.000|4.00|12.00|24.00|0.00|12.00"_s}));
    QCOMPARE(zmenene(kartyPred, karty()),
             (QStringList{u"K1|1|94.000|188.00|2.00"_s, u"P1|1|-3.000|-300.00|100.00"_s}));
    // zakazka|polozka|komponenta|puvod|dodlist|cvyr|druh|mnoz|cena|cena_celk
    QCOMPARE(polozkyZakazky(zakazka.cislo),
             (QStringList{u"500|1|0||0|P1|S|6.000|100.00|600.00"_s, u"500|1|1||0|K1|S|12.000|4.00|48.00"_s,
                          u"500|1|2||0|K2|S|6.000|2.00|12.00"_s,
                          u"500|2|0|S|101|P1|S|3.000|100.00|300.00"_s}));
    // An order number alone does not set this mark: plainInvoiceNamingOrder() books without
    // zeZakazky and finds it empty.
    QCOMPARE(Sql::value(db(), u"select druh from faktury where dodlist = ?"_s, {vysledek.dodlist}).toString(),
             u"Z"_s);
}

// Only the order number is given, without zeZakazky, yet the invoiced lines are still added to the
// order. They become items 2 and 3: the text line between them is skipped and takes no number.
void TestInvoiceBooking::plainInvoiceNamingOrder()
{
    const Zakazka zakazka = zakazkaSKomponentami();
    TFakturaHlavicka h = hlavicka();
    h.zakazka = zakazka.cislo;
    const BookingResult vysledek = bookInvoice(
        faktura(h, {radek(u"S"_s, u"A"_s, 1, 10), radek(u"T"_s, u""_s, 0, 0), radek(u"V"_s, u"SRV"_s, 2, 40)}));
    QCOMPARE(polozkyZakazky(zakazka.cislo).mid(3),
             (QStringList{u"500|2|0|S|101|A|S|1.000|10.00|10.00"_s, u"500|3|0|S|101|SRV|V|2.000|20.00|40.00"_s}));
    QCOMPARE(Sql::value(db(), u"select coalesce(druh, '') from faktury where dodlist = ?"_s, {vysledek.dodlist})
                 .toString(),
             QString());
}

// The parameter names account 7, and only the line whose UCET_ZASOB matches goes through
// production. W gets a receipt of 2 under code 10 right before its issue under 60, both at 100.00,
// so its stock nets to nothing and only A shows among the changed cards. A stays on account 1 and
// is simply issued at its average 5.00.
void TestInvoiceBooking::goodsMadeToStock()
{
    parametr(u"VYRNASKLAD"_s, u"7"_s);
    const Zakazka zakazka = zakazkaSKomponentami();
    TFakturaHlavicka h = hlavicka();
    h.zakazka = zakazka.cislo;
    TFakturaPolozka p = radek(u"S"_s, u"W"_s, 2, 200);
    p.UCET_ZASOB = 7;
    InvoiceBooking f = faktura(h, {p, radek(u"S"_s, u"A"_s, 1, 10)});
    f.zeZakazky = true;
    f.vyroba = rezimVyrobyNaSklad(h, true);
    QCOMPARE(f.vyroba.ucet, 7);
    const QStringList kartyPred = karty();
    const BookingResult vysledek = bookInvoice(f);
    QCOMPARE(pohybyDokladu(vysledek.dodlist),
             (QStringList{u"1|P|S||10|W|7|2.000|100.00|200.00|200.00|0.00|0.00"_s,
                          u"2|V|S||60|W|7|2.000|100.00|200.00|200.00|0.00|0.00"_s,
                          u"3|V|S||60|A|1|1.000|10.00|5.00|10.00|0.00|5.00"_s}));
    QCOMPARE(zmenene(kartyPred, karty()), QStringList{u"A|1|9.000|45.00|5.00"_s});
    // Goods made to stock are not added to the order.
    QCOMPARE(polozkyZakazky(zakazka.cislo).size(), 3);
    // A plain invoice never runs the mode.
    QVERIFY(!rezimVyrobyNaSklad(h, false).zapnut());
}

// The rows separate two rules. A number is blocked only by a note that is still valid; the mark !
// frees it. The counter moves only when a number was really used, so both the note with number 0
// and the refused booking leave it at 2024001.
void TestInvoiceBooking::invoiceNumber_data()
{
    QTest::addColumn<int>("cisfa");
    QTest::addColumn<QString>("znakJineho"); // a delivery note already holding the number; "-": none
    QTest::addColumn<bool>("obsazeno");
    QTest::addColumn<QString>("citac");

    QTest::newRow("free number raises the counter") << 2024001 << u"-"_s << false << u"2024002"_s;
    QTest::newRow("delivery note only leaves the counter") << 0 << u"-"_s << false << u"2024001"_s;
    QTest::newRow("number of a valid note is taken") << 2024001 << u""_s << true << u"2024001"_s;
    QTest::newRow("number of a cancelled note is free") << 2024001 << u"!"_s << false << u"2024002"_s;
}

void TestInvoiceBooking::invoiceNumber()
{
    QFETCH(int, cisfa);
    QFETCH(QString, znakJineho);
    QFETCH(bool, obsazeno);
    QFETCH(QString, citac);
    if (znakJineho != QLatin1String("-"))
        Sql::exec(db(), u"insert into faktury (dodlist, cisfa, znak) values (90, ?, ?)"_s, {cisfa, znakJineho});
    TFakturaHlavicka h = hlavicka();
    h.cisfa = cisfa;
    const QStringList kartyPred = karty();
    const BookingResult vysledek = bookInvoice(faktura(h, {radek(u"S"_s, u"A"_s, 1, 10)}));
    QCOMPARE(vysledek.cisloObsazeno, obsazeno);
    QCOMPARE(parametrCisfa(), citac);
    // A refused number must leave nothing behind: no print header, no movement, no register row
    // and no changed card. The register is asked for note 101, so the seeded note 90 with the same
    // number is not counted.
    const int zapsano = obsazeno ? 0 : 1;
    for (const char *tabulka : {"faktzahlavi", "pohyby"})
        QCOMPARE(Sql::value(db(), u"select count(*) from "_s + QLatin1String(tabulka)).toInt(), zapsano);
    QCOMPARE(Sql::value(db(), u"select count(*) from faktury where dodlist = 101 and cisfa = ?"_s, {cisfa}).toInt(),
             zapsano);
    QCOMPARE(karty() == kartyPred, obsazeno);
}

// The note number 101 is already used. Booking moves to one past the highest, 140 + 1 = 141, and
// does not fill the gap at 102. The invoice is still booked, and its print rows and movement must
// carry the new number.
void TestInvoiceBooking::shownDeliveryNoteTaken()
{
    Sql::exec(db(), u"insert into faktury (dodlist, cisfa) values (101, 0), (140, 0)"_s);
    const BookingResult vysledek = bookInvoice(faktura(hlavicka(), {radek(u"S"_s, u"A"_s, 1, 10)}));
    QCOMPARE(vysledek.dodlist, 141);
    QCOMPARE(Sql::value(db(), u"select count(*) from faktpolozky where dodlist = 141"_s).toInt(), 2);
    QCOMPARE(pohybyDokladu(141).size(), 1);
}

// Mixes several ways a card can change: one is created, one issued as a component, one emptied and
// one sold twice. Cancelling has to return the booked amounts, not quantity times average: B must
// come back at 40.13, where 9 × 4.46 would make 40.14.
void TestInvoiceBooking::cancellationRestoresCards()
{
    const Zakazka zakazka = zakazkaSKomponentami();
    TFakturaHlavicka h = hlavicka();
    h.zakazka = zakazka.cislo;
    TFakturaPolozka p = radek(u"S"_s, u"P1"_s, 3, 300);
    p.ID = zakazka.vyrobek;
    p.ZDROJ = u"Z"_s;
    InvoiceBooking f = faktura(h, {p, radek(u"S"_s, u"B"_s, 9, 90), radek(u"S"_s, u"A"_s, 3, 31),
                                   radek(u"V"_s, u"SRV"_s, 1, 5), radek(u"S"_s, u"A"_s, 1, 11)});
    f.zeZakazky = true;
    f.komponenty = {{zakazka.komponenta, 1, 1}};
    const QStringList kartyPred = karty();
    const BookingResult vysledek = bookInvoice(f);
    // If booking had moved no card, the comparison after cancelling would hold anyway and prove
    // nothing.
    QVERIFY(karty() != kartyPred);
    {
        Transakce transakce;
        TDodlistKlic klic;
        klic.dodlist = vysledek.dodlist;
        klic.Vymaz();
        transakce.commit();
    }
    // A card that booking created stays, emptied; every other is as before.
    QStringList poZruseni = karty();
    // P1 had no card before the booking, so its leftover row would break the comparison; its
    // quantity is checked separately below.
    poZruseni.removeIf([](const QString &karta) { return karta.startsWith(u"P1|"_s); });
    QCOMPARE(poZruseni, kartyPred);
    QCOMPARE(Sql::value(db(), u"select mnoz from sklad where cvyr = 'P1'"_s).toDouble(), 0.0);
}

// pripad selects the set-up in entryWindow(), and zpravy must list the boxes in the order shown. A
// refusal does not reset the header's number: once 2024002 was accepted and 2024003 refused, the
// header keeps 2024002 though nothing was booked. The stock question comes from asking for 11
// pieces of A, which has 10.
void TestInvoiceBooking::entryWindow_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("odpovedi");
    QTest::addColumn<QStringList>("zpravy"); // caption: text of every box shown
    QTest::addColumn<bool>("zauctovano");
    QTest::addColumn<int>("cisfa"); // the header's number afterwards

    using B = QMessageBox::StandardButton;
    const QString cislo = u"Kontrola čísla faktury: Původní číslo faktury (%1) je mezitím obsazeno. Zvýšit na %2 ?"
                          "\n\n(Standardní odpověď je Ano)"_s;
    QTest::newRow("booked") << u"volne"_s << QList<B>{}
                            << QStringList{u"Upozornění: Doklad byl zaúčtován!\n\nČíslo dokladu: 2024001"_s} << true
                            << 2024001;
    QTest::newRow("confirmation refused")
        << u"potvrzeni"_s << QList<B>{B::No} << QStringList{u"Kontrola před uložením faktury: Opravdu uložit?"_s}
        << false << 2024001;
    QTest::newRow("confirmation accepted")
        << u"potvrzeni"_s << QList<B>{B::Yes}
        << QStringList{u"Kontrola před uložením faktury: Opravdu uložit?"_s,
                       u"Upozornění: Doklad byl zaúčtován!\n\nČíslo dokladu: 2024001"_s}
        << true << 2024001;
    QTest::newRow("stock question refused")
        << u"nedostatek"_s << QList<B>{B::No}
        << QStringList{u"Upozornění: Jedna nebo více položek není na skladě, přesto pokračovat?"_s} << false
        << 2024001;
    QTest::newRow("number taken twice, raised twice")
        << u"obsazeno2"_s << QList<B>{B::Yes, B::Yes}
        << QStringList{cislo.arg(2024001).arg(2024002), cislo.arg(2024002).arg(2024003),
                       u"Upozornění: Doklad byl zaúčtován!\n\nSe změněným číslem dokladu: 2024003"_s}
        << true << 2024003;
    QTest::newRow("raised number refused")
        << u"obsazeno2"_s << QList<B>{B::Yes, B::No}
        << QStringList{cislo.arg(2024001).arg(2024002), cislo.arg(2024002).arg(2024003),
                       u"Při běhu aplikace došlo k chybě!: Uložení faktury je přerušeno"_s}
        << false << 2024002;
    // Another clerk is booking 2024001 right now: the question comes at once.
    QTest::newRow("number being booked elsewhere, raised")
        << u"rezervovano"_s << QList<B>{B::Yes}
        << QStringList{cislo.arg(2024001).arg(2024002),
                       u"Upozornění: Doklad byl zaúčtován!\n\nSe změněným číslem dokladu: 2024002"_s}
        << true << 2024002;
    QTest::newRow("number being booked elsewhere, refused")
        << u"rezervovano"_s << QList<B>{B::No}
        << QStringList{cislo.arg(2024001).arg(2024002),
                       u"Při běhu aplikace došlo k chybě!: Uložení faktury je přerušeno"_s}
        << false << 2024001;
    QTest::newRow("without VAT only the first line")
        << u"bezDph"_s << QList<B>{} << QStringList{u"Upozornění: Doklad byl zaúčtován!"_s} << true << 2024001;
    QTest::newRow("a failing document rolls everything back")
        << u"dokument"_s << QList<B>{}
        << QStringList{u"Při běhu aplikace došlo k chybě!: Nepodařilo se zapsat dodací list!"_s} << false
        << 2024001;
}

void TestInvoiceBooking::entryWindow()
{
    QFETCH(QString, pripad);
    QFETCH(QList<QMessageBox::StandardButton>, odpovedi);
    QFETCH(QStringList, zpravy);
    QFETCH(bool, zauctovano);
    QFETCH(int, cisfa);
    if (pripad == QLatin1String("potvrzeni"))
        parametr(u"KO_ULOZENI_FAK"_s, u"Opravdu uložit?"_s);
    if (pripad == QLatin1String("obsazeno2"))
        Sql::exec(db(), u"insert into faktury (dodlist, cisfa) values (80, 2024001), (81, 2024002)"_s);
    if (pripad == QLatin1String("dokument"))
        dokumentBezSablony();
    const QString jinySpojeni = u"jiny_ucetni"_s;
    if (pripad == QLatin1String("rezervovano")) {
        if (!TQZ_F_DATA::instance().dialect().isPostgres())
            QSKIP("only PostgreSQL has other sessions booking at the same time");
        QSqlDatabase jiny = openDatabase(m_database.settings(), jinySpojeni);
        // The reservation has to outlive this block, although rezervace itself does not: it
        // belongs to the transaction left open on the second connection until the rollback below.
        // jiny is local because Qt expects no handle to remain when a connection is removed.
        Sql::exec(jiny, u"begin"_s);
        const RezervaceCislaFaktury rezervace(jiny, 2024001);
        QVERIFY(rezervace.rezervovano(Sql::numbersInOrder(jiny, rezervace.dotazy())));
    }
    // Runs on every way out from here, a failed comparison included, so the open transaction
    // cannot disturb the next row. Other cases never open this connection, hence the test for its
    // name.
    const auto konecJinehoSpojeni = qScopeGuard([&] {
        if (QSqlDatabase::contains(jinySpojeni)) {
            Sql::exec(QSqlDatabase::database(jinySpojeni), u"rollback"_s);
            closeDatabase(jinySpojeni);
        }
    });
    TQZ_F_FAK20 okno(nullptr);
    okno.faktura().vol_Funkce = u"FAKTURA"_s;
    okno.faktura().vol_Stav = FakturaZadana;
    okno.Security = u"PANZ"_s;
    okno.faktura().VetaHlavicka = hlavicka();
    okno.faktura().VetaHlavicka.cena_s_dph = pripad != QLatin1String("bezDph");
    okno.faktura().MemoryData.radky = {
        radek(u"S"_s, u"A"_s, pripad == QLatin1String("nedostatek") ? 11 : 1, 10)};
    okno.Vypocet();
    QVERIFY(okno.AUloz->isEnabled());

    // Has to exist before trigger(), since a modal box would otherwise wait for a click.
    ScriptedMessages boxy;
    for (const QMessageBox::StandardButton odpoved : odpovedi)
        boxy.answer(odpoved);
    const QStringList kartyPred = karty();
    okno.AUloz->trigger();

    QStringList ukazane;
    for (const ZpravaOkna &z : boxy.shown())
        ukazane << z.caption + u": "_s + z.text.section(u"\n\nChyba číslo"_s, 0, 0);
    QCOMPARE(ukazane, zpravy);
    QCOMPARE(okno.faktura().vol_Stav, zauctovano ? FakturaZauctovana : FakturaZadana);
    QCOMPARE(okno.faktura().zauctovana(), zauctovano);
    QCOMPARE(okno.faktura().VetaHlavicka.cisfa, cisfa);
    QCOMPARE(okno.faktura().MemoryData.radky.size(), size_t(1));
    QCOMPARE(Sql::value(db(), u"select count(*) from faktzahlavi"_s).toInt(), zauctovano ? 1 : 0);
    // In the obsazeno2 cases a seeded note can be the row found: when 2024003 is refused, the
    // header keeps 2024002, which note 81 holds, so the count is 1 without any booking.
    QCOMPARE(Sql::value(db(), u"select count(*) from faktury where cisfa = ?"_s, {cisfa}).toInt(),
             zauctovano || pripad == QLatin1String("obsazeno2") ? 1 : 0);
    QCOMPARE(karty() == kartyPred, !zauctovano);
    // The counter follows the number finally used, so booking 2024003 leaves it at 2024004.
    // Without a booking it does not move, even if the user raised the number in between.
    QCOMPARE(parametrCisfa(), zauctovano ? QString::number(cisfa + 1) : u"2024001"_s);
    // After booking nothing can be booked again.
    QCOMPARE(okno.AUloz->isEnabled(), !zauctovano);
}

QTEST_MAIN(TestInvoiceBooking)
#include "tst_invoicebooking.moc"
