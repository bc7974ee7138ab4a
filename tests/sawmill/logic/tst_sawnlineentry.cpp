/*
 * Checks the rules behind two windows, the sale line and the transfer header, by calling their
 * functions with plain values and no window. initTestCase() writes a small price list, three
 * centres and five movement codes once, and the tests add no rows of their own. For a sale line,
 * prevezmiPolozku() fills the fields from the price list, prepocitej() updates them after an edit,
 * zkontroluj() judges them and veta() turns them into a record. For a transfer, the list from
 * pohybyVydeje() is also what the chosen movement is checked against.
 */
#include "db/Session.h"
#include "sawmill/logic/SawnLineEntry.h"
#include "sawmill/logic/SawnTransferHeader.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The rules of the sawmill sale line window (take-over of an item, the
// discount's name, the checks before saving) and of the transfer header
// (the movements offered, the kind of transfer, the checks on confirming).

namespace sawnlineentry
{
using Pole = SawnLineEntry::Pole;
} // namespace sawnlineentry

class TestSawnLineEntry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sluzbaZProcenta();
    void nazevSlevy_data();
    void nazevSlevy();
    void kontrola_data();
    void kontrola();
    void pohybyPrevodu();
    void kontrolaPrevodu_data();
    void kontrolaPrevodu();

private:
    TestDatabase m_database;
};

void TestSawnLineEntry::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Relace().AktualniUzivatel = u"tester"_s;
    const QString sloupce = u"cvyr, nvyr, druh, mj, dph, kc_prodej"_s;
    // DOPR, with the unit sl% and the price 3, is charged as a percentage of the document. SLP is
    // a discount by percent and SLK one by amount; their druh, % or K, tells them apart.
    radek("cenik", sloupce, {u"DOPR"_s, u"Doprava"_s, u"V"_s, u"sl%"_s, 21.0, 3.0});
    radek("cenik", sloupce, {u"SLP"_s, u"Sleva"_s, u"%"_s, u"ks"_s, 0.0, -10.0});
    radek("cenik", sloupce, {u"SLK"_s, u"Sleva Kč"_s, u"K"_s, u"ks"_s, 0.0, 0.0});
    // The seeded rates 0, 12 and 21 and units ("ks" among them) stay.
    Sql::exec(db(), u"delete from cis09"_s);
    // 5001 serves as the issuing centre and 6000 as the receiving one. 7000 is not written, so
    // kontrolaPrevodu() can use it as an unknown centre.
    for (int kod : {5000, 5001, 6000})
        radek("cis01", u"kod, obsah"_s, {kod, u"Středisko %1"_s.arg(kod)});
    // Of these codes, the ones with vydej 5 and 3 are offered for a transfer; 0, 1 and 2 are not.
    // One of the two offered has a pohyb_prevod and the other has 0, which covers both results of
    // druhPrevodu().
    const QString pohyby = u"kod, obsah, vydej, pohyb_prevod"_s;
    radek("cis09", pohyby, {40, u"Příjem"_s, 0, 0});
    radek("cis09", pohyby, {51, u"Faktura"_s, 1, 0});
    radek("cis09", pohyby, {52, u"Faktura bez DPH"_s, 2, 0});
    radek("cis09", pohyby, {60, u"Převod"_s, 5, 10});
    radek("cis09", pohyby, {61, u"Spotřeba"_s, 3, 0});
}

void TestSawnLineEntry::sluzbaZProcenta()
{
    // A service priced as 3 % of a document of 10 000,00 without VAT.
    sawnlineentry::Pole pole;
    // The price list has the code in capitals, and the take-over has to find it from small letters
    // too.
    pole.kod = u"dopr"_s;
    QString druh;
    SawnLineEntry::prevezmiPolozku(pole, druh, SawnLineEntry::Vykon, 10000);
    QCOMPARE(druh, u"V"_s);
    QCOMPARE(pole.nazev, u"Doprava"_s);
    const Trec_opr_rez veta = SawnLineEntry::veta(pole, SawnLineEntry::Vykon, druh);
    // The percentage becomes the quantity and the document's total becomes the price: 3 / 100 =
    // 0.03, and 0.03 * 10000 = 300.
    QCOMPARE(veta.mnozstvi, 0.03);
    QCOMPARE(veta.cena, 10000.0);
    QCOMPARE(veta.kc, castka("300"));
    QCOMPARE(veta.DPH, 21.0);
    QCOMPARE(veta.akce, u"vykon"_s);
}

void TestSawnLineEntry::nazevSlevy_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("vysledek");
    // The percentage is added after two spaces. A name that already contains a % sign is left as
    // it is, so the rate does not appear twice.
    QTest::newRow("percent added") << u"Sleva"_s << u"Sleva  -10 %"_s;
    QTest::newRow("a name with % stays") << u"Sleva 10%"_s << u"Sleva 10%"_s;
}

void TestSawnLineEntry::nazevSlevy()
{
    QFETCH(QString, nazev);
    sawnlineentry::Pole pole;
    pole.kod = u"SLP"_s;
    QString druh;
    SawnLineEntry::prevezmiPolozku(pole, druh, SawnLineEntry::Sleva, 0);
    // The document's total is passed as 0 and the price is still -10: a percent discount carries
    // its rate here, not an amount.
    QCOMPARE(pole.cena, u"-10"_s);
    QCOMPARE(SawnLineEntry::popisCeny(SawnLineEntry::Sleva, druh), u"Procento"_s);
    // The name is set after the take-over, which fills in the one from the price list, so
    // prepocitej() works on the name given by the data row.
    pole.nazev = nazev;
    SawnLineEntry::prepocitej(pole, SawnLineEntry::Sleva, druh);
    QTEST(pole.nazev, "vysledek");
    QCOMPARE(SawnLineEntry::veta(pole, SawnLineEntry::Sleva, druh).cena, -10.0);
}

// The messages are compared word for word, so a change to their text has to be made here too. When
// chyba and otazka are both empty, the line may be saved.
void TestSawnLineEntry::kontrola_data()
{
    QTest::addColumn<QString>("funkce");
    QTest::addColumn<QString>("druhSlevy");
    QTest::addColumn<QStringList>("pole"); // kod, nazev, cena, dph, mj, mnozstvi, kc
    QTest::addColumn<bool>("sDph");
    QTest::addColumn<QString>("slevaCzk");
    QTest::addColumn<double>("slevaProc");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("otazka");

    const QString v = SawnLineEntry::Vykon, s = SawnLineEntry::Sleva, o = SawnLineEntry::Oprava;
    // A line that passes, with 2 * 100 = 200. The service and correction rows below change one
    // field of it at a time, so a message can be traced to that field.
    const QStringList sluzba{u"DOPR"_s, u"Doprava"_s, u"100"_s, u"21"_s, u"ks"_s, u"2"_s, u"200"_s};
    // Returns a copy of the passing line with field i replaced. The index follows the order of the
    // pole column, from 0 for the code to 6 for the amount.
    auto bez = [&sluzba](int i, const QString &hodnota) {
        QStringList p = sluzba;
        p[i] = hodnota;
        return p;
    };
    QTest::newRow("service passes") << v << u"V"_s << sluzba << true << u"0"_s << 0.0 << u""_s << u""_s;
    QTest::newRow("no code") << v << u"V"_s << bez(0, u""_s) << true << u"0"_s << 0.0 << u"Chybí kód!"_s << u""_s;
    // A single space counts as a missing name.
    QTest::newRow("no name") << v << u"V"_s << bez(1, u" "_s) << true << u"0"_s << 0.0 << u"Chybí název!"_s << u""_s;
    // The zero rate of a correction is refused while cena_s_dph is on; the next row is the same
    // line with it off, and passes.
    QTest::newRow("correction without rate") << o << u""_s << bez(3, u"0"_s) << true << u"0"_s << 0.0
                                             << u"Chybí DPH!"_s << u""_s;
    QTest::newRow("correction without rate, no VAT") << o << u""_s << bez(3, u"0"_s) << false << u"0"_s << 0.0
                                                     << u""_s << u""_s;
    QTest::newRow("no price") << v << u"V"_s << bez(2, u"0"_s) << true << u"0"_s << 0.0 << u"Chybí cena!"_s << u""_s;
    QTest::newRow("no unit") << v << u"V"_s << bez(4, u""_s) << true << u"0"_s << 0.0 << u"Chybí MJ!"_s << u""_s;
    QTest::newRow("no quantity") << v << u"V"_s << bez(5, u"0"_s) << true << u"0"_s << 0.0 << u"Chybí množství!"_s
                                 << u""_s;
    QTest::newRow("unknown item") << v << u"V"_s << bez(0, u"XYZ"_s) << true << u"0"_s << 0.0
                                  << u"Zadejte platný kód!"_s << u""_s;
    // 19 is not among the seeded rates. With cena_s_dph off, the next row accepts the same rate.
    QTest::newRow("unknown rate") << v << u"V"_s << bez(3, u"19"_s) << true << u"0"_s << 0.0
                                  << u"Zadejte platnou daň!"_s << u""_s;
    QTest::newRow("unknown rate, no VAT") << v << u"V"_s << bez(3, u"19"_s) << false << u"0"_s << 0.0 << u""_s
                                          << u""_s;
    QTest::newRow("unknown unit") << v << u"V"_s << bez(4, u"xx"_s) << true << u"0"_s << 0.0
                                  << u"Zadejte platnou měrnou jednotku!"_s << u""_s;
    // A money discount may leave price and quantity empty; what counts is the amount in the last
    // field.
    const QStringList castkou{u"SLK"_s, u"Sleva Kč"_s, u""_s, u"0"_s, u"ks"_s, u""_s, u"0"_s};
    QTest::newRow("money discount of 0 over none") << s << u"K"_s << castkou << true << u"0"_s << 0.0
                                                   << u"Chybí částka !"_s << u""_s;
    // A zero over an existing discount of -50 leads to a question, not an error, since it can mean
    // that the old discount should be deleted. With no old discount there is nothing to delete,
    // and the zero is an error.
    QTest::newRow("money discount of 0 over one") << s << u"K"_s << castkou << true << u"-50"_s << 0.0 << u""_s
                                                  << u"Není uvedena částka. Chcete smazat původní přirážku(slevu) ?"_s;
    // The percentage stands in the price field. The old discount it is weighed against is sleva_p
    // of the header, where the money discount uses slevaCZK.
    const QStringList procentem{u"SLP"_s, u"Sleva"_s, u"0"_s, u"0"_s, u"ks"_s, u""_s, u""_s};
    QTest::newRow("percent of 0 over none") << s << u"%"_s << procentem << true << u"0"_s << 0.0
                                            << u"Chybí procento !"_s << u""_s;
    QTest::newRow("percent of 0 over one") << s << u"%"_s << procentem << true << u"0"_s << -5.0 << u""_s
                                           << u"Není uvedeno procento. Chcete smazat původní přirážku(slevu) ?"_s;
}

void TestSawnLineEntry::kontrola()
{
    QFETCH(QString, funkce);
    QFETCH(QString, druhSlevy);
    QFETCH(QStringList, pole);
    QFETCH(bool, sDph);
    QFETCH(QString, slevaCzk);
    QFETCH(double, slevaProc);
    // The fields are filled by position: the third member of Pole has no column and stays empty,
    // so the list's values from index 2 on land one member later. A change to the order of the
    // members has to be followed here.
    sawnlineentry::Pole p{pole.at(0), pole.at(1), {}, pole.at(2), pole.at(3), pole.at(4), pole.at(5), pole.at(6)};
    TFakturaHlavicka hlavicka;
    hlavicka.cena_s_dph = sDph;
    // The temporary from toLatin1() lives until the end of this statement, so the pointer is valid
    // while castka() reads it.
    hlavicka.slevaCZK = castka(slevaCzk.toLatin1().constData());
    hlavicka.sleva_p = slevaProc;
    const SawnLineEntry::Kontrola k = SawnLineEntry::zkontroluj(p, funkce, druhSlevy, hlavicka);
    QTEST(k.chyba, "chyba");
    QTEST(k.otazka, "otazka");
}

void TestSawnLineEntry::pohybyPrevodu()
{
    QStringList kody;
    for (const auto &[kod, obsah] : SawnTransferHeader::pohybyVydeje())
        kody << kod + u' ' + obsah;
    // The receipt 40 and the invoices 51 and 52 are left out, and the rest come in the order of
    // their codes.
    QCOMPARE(kody, (QStringList{u"60 Převod"_s, u"61 Spotřeba"_s}));
    // The pohyb_prevod of 10 comes back as text with scitat off. For movement 61, where it is 0,
    // the result is str with scitat on.
    const auto prevod = SawnTransferHeader::druhPrevodu(u"60"_s);
    QCOMPARE(prevod.MZSPresun, u"10"_s);
    QVERIFY(!prevod.scitat);
    const auto spotreba = SawnTransferHeader::druhPrevodu(u"61"_s);
    QCOMPARE(spotreba.MZSPresun, u"str"_s);
    QVERIFY(spotreba.scitat);
}

// Each failing row has one thing wrong, so the expected message does not depend on the order of
// the checks.
void TestSawnLineEntry::kontrolaPrevodu_data()
{
    QTest::addColumn<QString>("pohyb");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("passes") << u"60"_s << u"6000"_s << u""_s;
    // Movement 51 exists in cis09 but is not offered for a transfer, so it gets the same message
    // as an empty one.
    QTest::newRow("invoice movement") << u"51"_s << u"6000"_s << u"Není uveden správný pohyb pro výdej ze skladu!"_s;
    QTest::newRow("no movement") << u""_s << u"6000"_s << u"Není uveden správný pohyb pro výdej ze skladu!"_s;
    QTest::newRow("no centre") << u"61"_s << u""_s << u"Chybí přijímající sklad/středisko!"_s;
    QTest::newRow("unknown centre") << u"61"_s << u"7000"_s << u"Zadejte existující středisko!"_s;
    QTest::newRow("the issuing centre") << u"61"_s << u"5001"_s << u"Je stejný vydávající a přijímající sklad!"_s;
}

void TestSawnLineEntry::kontrolaPrevodu()
{
    QFETCH(QString, pohyb);
    QFETCH(QString, stredisko);
    // The issuing centre is fixed at 5001, which is why that value fails as the receiving one. The
    // movement is checked against the list passed in as the last argument.
    const auto k =
        SawnTransferHeader::zkontroluj(pohyb, stredisko, u"5001"_s, SawnTransferHeader::pohybyVydeje());
    QTEST(k.chyba, "chyba");
}

QTEST_GUILESS_MAIN(TestSawnLineEntry)
#include "tst_sawnlineentry.moc"
