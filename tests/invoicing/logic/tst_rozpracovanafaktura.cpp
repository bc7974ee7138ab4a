/*
 * Drives one invoice object directly: lines built by radek go in through ulozRadek, and the tests
 * then read the line codes, the key, the counter and the state back from it. A computation goes
 * through vstup, which takes the header and lines as they are at that moment, so it has to be
 * called after the last line is stored. Every test makes its own RozpracovanaFaktura; what they
 * share is the database connected in initTestCase.
 */
#include "core/VelorError.h"
#include "invoicing/logic/RozpracovanaFaktura.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The invoice being entered without a window: the lines written, removed
// and moved with the key and the counter, the state through entry, booking
// and print, a failed computation keeping the last results, and what a
// booking takes.
class TestRozpracovanaFaktura : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void linesKeepKeyAndCounter();
    void printedState_data();
    void printedState();
    void failedComputationKeepsResults();
    void bookingTakesTheInvoice();

private:
    TestDatabase m_database;
};

namespace
{
// The quantity is 1, so one amount serves as both the unit price and the line total. The rate 21
// is the same as DphZakl in vstup.
TFakturaDetail radek(const QString &cvyr, qint64 cena)
{
    TFakturaDetail r;
    r.druh = u"S"_s;
    r.cvyr = cvyr;
    r.nvyr = u"Výrobek "_s + cvyr;
    r.dph = 21;
    r.mnoz = 1;
    r.cena = r.cena_celk = Money::fromWhole(cena);
    return r;
}

QStringList kody(const RozpracovanaFaktura &f)
{
    QStringList vysledek;
    for (const TFakturaPolozka &p : f.MemoryData.radky)
        vysledek << p.CVYR;
    return vysledek;
}

InvoiceInput vstup(const RozpracovanaFaktura &f)
{
    InvoiceInput v;
    v.hlavicka = f.VetaHlavicka;
    // Set on the header inside the input; f is const and keeps its own header as it was.
    v.hlavicka.cena_s_dph = true;
    v.polozky = f.MemoryData.radky;
    v.DphZakl = 21;
    v.obdobi = 2024;
    return v;
}
} // namespace

void TestRozpracovanaFaktura::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    // A new header and line take the session's centre.
    m_database.createSeededAndConnect();
}

void TestRozpracovanaFaktura::linesKeepKeyAndCounter()
{
    RozpracovanaFaktura f;
    f.zacni(u"FAKTURA"_s, 0);
    TFakturaDetail a = radek(u"A"_s, 10);
    f.ulozRadek(a, AkceNew);
    QCOMPARE(f.vol_Stav, FakturaZadana);
    TFakturaDetail b = radek(u"B"_s, 20);
    f.ulozRadek(b, AkceNew);
    QCOMPARE(kody(f), (QStringList{u"A"_s, u"B"_s}));
    // Two lines written with AkceNew leave the counter at 2, and the key is on the line written
    // last.
    QCOMPARE(f.vol_Pocitadlo, 2);
    QCOMPARE(f.Klic.cvyr, u"B"_s);

    // A change rewrites the line and takes no new number.
    TFakturaDetail zmena = radek(u"B2"_s, 25);
    // 2 is the number B got as the second new line, and B is also the current line.
    zmena.poradi = 2;
    f.ulozRadek(zmena, AkceUpdate);
    QCOMPARE(kody(f), (QStringList{u"A"_s, u"B2"_s}));
    QCOMPARE(f.vol_Pocitadlo, 2);

    // The move acts on the current line, B2 after the change, and returns false once that line is
    // at the top.
    QVERIFY(f.posunNahoru());
    QCOMPARE(kody(f), (QStringList{u"B2"_s, u"A"_s}));
    QVERIFY(!f.posunNahoru());
    f.nastavAktualni(0);
    // The number travels with the line: B2 now stands at index 0 and still has poradi 2, so index
    // and number are not interchangeable. naKlic finds the index again from the key.
    QCOMPARE(f.Klic.poradi, qint64(2));
    QCOMPARE(f.naKlic(), qsizetype(0));

    // The last line removed: the one before becomes current.
    f.nastavAktualni(1);
    f.zrusAktualniRadek();
    QCOMPARE(kody(f), (QStringList{u"B2"_s}));
    QCOMPARE(f.Klic.cvyr, u"B2"_s);
    f.zrusAktualniRadek();
    QVERIFY(f.MemoryData.prazdna());
    // With no line left the key matches nothing and the index is -1. The counter stays at 2, as
    // removing lines gives no numbers back.
    QCOMPARE(f.naKlic(), qsizetype(-1));
    QCOMPARE(f.vol_Pocitadlo, 2);
}

void TestRozpracovanaFaktura::printedState_data()
{
    QTest::addColumn<int>("pred");
    QTest::addColumn<int>("po");
    // Printing takes an entered invoice to FakturaVytistena but a booked one to FakturaOK, so the
    // booking is not lost. Printing again changes nothing.
    QTest::newRow("entered") << int(FakturaZadana) << int(FakturaVytistena);
    QTest::newRow("printed") << int(FakturaVytistena) << int(FakturaVytistena);
    QTest::newRow("booked") << int(FakturaZauctovana) << int(FakturaOK);
    QTest::newRow("booked and printed") << int(FakturaOK) << int(FakturaOK);
}

void TestRozpracovanaFaktura::printedState()
{
    QFETCH(int, pred);
    QFETCH(int, po);
    RozpracovanaFaktura f;
    f.vol_Stav = static_cast<TStavFaktury>(pred);
    f.oznacVytistenou();
    QCOMPARE(int(f.vol_Stav), po);
    // Of the two states that can follow printing, FakturaOK counts as booked and FakturaVytistena
    // does not.
    QCOMPARE(f.zauctovana(), po == FakturaOK);
}

void TestRozpracovanaFaktura::failedComputationKeepsResults()
{
    RozpracovanaFaktura f;
    f.zacni(u"FAKTURA"_s, 0);
    TFakturaDetail a = radek(u"A"_s, 121);
    f.ulozRadek(a, AkceNew);
    f.prepocitej(vstup(f));
    QVERIFY(f.vypocetPlatny());
    // Copied before the second computation, since the values it leaves behind are compared with
    // these.
    const Money celkem = f.VetaHlavicka.kc_zaokr;
    QVERIFY(!celkem.isZero());
    const auto rekapitulace = f.MemoryDataRekap.size();

    // An amount out of the money type's range.
    TFakturaDetail b = radek(u"B"_s, 900000000000000);
    f.ulozRadek(b, AkceNew);
    // Storing the huge line has to pass; the exception is expected from the computation.
    QVERIFY_THROWS_EXCEPTION(VelorError, f.prepocitej(vstup(f)));
    QVERIFY(!f.vypocetPlatny());
    // The failure marks the results as not valid but leaves them in place, so the total is still
    // that of line A alone.
    QCOMPARE(f.VetaHlavicka.kc_zaokr, celkem);
    QCOMPARE(f.MemoryDataRekap.size(), rekapitulace);
}

void TestRozpracovanaFaktura::bookingTakesTheInvoice()
{
    RozpracovanaFaktura f;
    f.zacni(u"ZAKAZKA"_s, 4711);
    TFakturaDetail a = radek(u"A"_s, 121);
    f.ulozRadek(a, AkceNew);
    f.MD_SeznKomp = {{110, 1, 1}};
    f.prepocitej(vstup(f));
    // Different from the 8 and 9 taken over later, so that a number left unchanged would show.
    f.VetaHlavicka.cisfa = 7;
    f.VetaHlavicka.dodlist = 3;

    const InvoiceBooking b = f.kZauctovani({5, 1, 2}, u"FA"_s);
    QVERIFY(b.zeZakazky);
    QCOMPARE(b.hlavicka.zakazka, 4711);
    QCOMPARE(b.polozky.size(), size_t(1));
    QCOMPARE(b.rekap.celkem, f.rekap.celkem);
    QCOMPARE(b.radkyRekapitulace.size(), f.MemoryDataRekap.size());
    QCOMPARE(b.komponenty.size(), size_t(1));
    QCOMPARE(b.vyroba.ucet, 5);
    QCOMPARE(b.dokument, u"FA"_s);
    // The rate is not an argument of kZauctovani; it was part of the input to prepocitej.
    QCOMPARE(b.DphZakl, 21.0);

    // The numbers the booking raised are taken, the rest of the header stays.
    TFakturaHlavicka zauctovana = b.hlavicka;
    zauctovana.cisfa = 8;
    zauctovana.dodlist = 9;
    zauctovana.p_nazev1 = u"Jiný"_s;
    f.prevezmiCisla(zauctovana);
    QCOMPARE(f.VetaHlavicka.cisfa, 8);
    QCOMPARE(f.VetaHlavicka.dodlist, 9);
    QVERIFY(f.VetaHlavicka.p_nazev1 != u"Jiný"_s);
    // Taking over the numbers leaves the state alone. The invoice counts as booked after
    // oznacZauctovanou, so a caller needs both calls.
    QVERIFY(!f.zauctovana());
    f.oznacZauctovanou();
    QVERIFY(f.zauctovana());
}

// No widget is created here, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestRozpracovanaFaktura)
#include "tst_rozpracovanafaktura.moc"
