/*
 * Checks the computation, correction and text functions of a log sale on rows built in memory,
 * with no database. The helpers in logsale make log and service rows with round amounts, and turn
 * the computed amounts into one string per document, so a whole column is compared at once. The
 * computation tests fill a LogSaleDocument, run VypocetFakturyKulatiny() on it and read the
 * results from the same object, rows and header alike. The packing tests go through
 * ZabalRadekKulatiny() and back through RozbalRadekKulatiny().
 */
#include "sawmill/logic/LogLineText.h"
#include "sawmill/logic/LogSaleDocument.h"
#include "tests/support/TestMoney.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The log sale's own logic: the shared computation over the log rows (the
// residue on the first row of the table, the discounts kept apart in the
// header, a sale without VAT), a corrected line's amount, the deletion
// question and the packed log name of a stored invoice line.

namespace logsale
{
// The volume is 1 m3, so price and amount are equal and a test needs to give just one number.
LogSaleRow radekKulatiny(int stredisko, const char *castkaRadku, double dph = 21)
{
    LogSaleRow r;
    r.druh = u"S"_s;
    r.stredisko = stredisko;
    r.kubiky = 1;
    r.kc_prodej = castka(castkaRadku);
    r.cena = r.kc_prodej;
    r.dph_saz = dph;
    return r;
}

// Starts from a log row and changes the kind to "V"; the kind is what keeps the row out of the log
// discounts in vypocet().
LogSaleRow sluzba(const char *castkaRadku, double dph)
{
    LogSaleRow r = radekKulatiny(0, castkaRadku, dph);
    r.druh = u"V"_s;
    r.kusy = 1;
    return r;
}

// An amount to cents ("96.66").
QString text(Money castka)
{
    return QString::number(castka.toDouble(), 'f', 2);
}

// Amounts after discount in row order, parted by spaces, so the expected string also fixes which
// row carries the odd cent.
QString poSleve(const LogSaleDocument &d)
{
    QStringList texty;
    for (const LogSaleRow &r : d.MD_Radky)
        texty << text(r.poSleve);
    return texty.join(u' ');
}

QString dane(const LogSaleDocument &d)
{
    QStringList texty;
    for (const LogSaleRow &r : d.MD_Radky)
        texty << text(r.dan);
    return texty.join(u' ');
}
} // namespace logsale

class TestLogSale : public QObject
{
    Q_OBJECT
private slots:
    void vypocet_data();
    void vypocet();
    void bezDph();
    void oprava_data();
    void oprava();
    void otazkaZruseni();
    void zabaleni_data();
    void zabaleni();
    void rozbaleniCelehoTextu_data();
    void rozbaleniCelehoTextu();
};

// The discount falls on the three log rows, 300.00 together; the service stays at 50.00. With
// -10.00 the logs make 290.00, and 290 / 3 rounds to 96.67, a cent too much in total, which the
// first row gives back as 96.66.
void TestLogSale::vypocet_data()
{
    QTest::addColumn<double>("procento");
    QTest::addColumn<QString>("slevaCzk");
    QTest::addColumn<QString>("poSleve");
    QTest::addColumn<QString>("slevaKc");
    QTest::addColumn<QString>("kcCelk");
    // 3 x 96.67 would be 290.01: the first row of the table takes the cent.
    QTest::newRow("money discount: residue on the first row")
        << 0.0 << u"-10"_s << u"96.66 96.67 96.67 50.00"_s << u"0.00"_s << u"340.00"_s;
    // -5 % of 300 is -15.00; with -10.00 the rows carry 275.01 - 0.01.
    QTest::newRow("percent and money: the header keeps them apart")
        << -5.0 << u"-10"_s << u"91.66 91.67 91.67 50.00"_s << u"-15.00"_s << u"325.00"_s;
    // With nothing to spread there is no residue, so the first row stays equal to the others.
    QTest::newRow("no discount") << 0.0 << u"0"_s << u"100.00 100.00 100.00 50.00"_s << u"0.00"_s << u"350.00"_s;
}

void TestLogSale::vypocet()
{
    using namespace logsale;
    QFETCH(double, procento);
    QFETCH(QString, slevaCzk);
    LogSaleDocument d;
    // The first row has centre 9 and the next two centre 7, so the expected sklad_akt of "9" can
    // come neither from the later log rows nor from the service with centre 0.
    d.MD_Radky = {radekKulatiny(9, "100"), radekKulatiny(7, "100"), radekKulatiny(7, "100"), sluzba("50", 12)};
    d.zaklad.VetaHlavicka.cena_s_dph = true;
    d.zaklad.VetaHlavicka.sleva_p = procento;
    d.zaklad.VetaHlavicka.slevaCZK = castka(slevaCzk.toLatin1().constData());

    VypocetFakturyKulatiny(d, QString());

    QTEST(poSleve(d), "poSleve");
    const TFakturaHlavicka &h = d.zaklad.VetaHlavicka;
    QTEST(logsale::text(h.sleva_kc), "slevaKc");
    // The money discount stays in its own field as entered and is not added to sleva_kc, which
    // holds the percent part alone: -15.00 in the second data row.
    QCOMPARE(h.slevaCZK, castka(slevaCzk.toLatin1().constData()));
    // The total is the sum of the discounted rows without VAT: 96.66 + 96.67 + 96.67 + 50.00 =
    // 340.00, although the service alone carries 6.00 of VAT.
    QTEST(logsale::text(h.kc_celk), "kcCelk");
    QCOMPARE(d.zaklad.sklad_akt, u"9"_s);
    // The service keeps its own rate and VAT.
    QCOMPARE(d.MD_Radky.back().dan, castka("6.00"));
}

// The rows keep their rates of 21 and 12, yet with cena_s_dph off no row and no rate total may
// hold any VAT. The amount to pay is then the plain sum, 100.30 + 200.10 + 50.05 = 350.45, with no
// rounding difference.
void TestLogSale::bezDph()
{
    using namespace logsale;
    LogSaleDocument d;
    d.MD_Radky = {radekKulatiny(7, "100.30"), radekKulatiny(7, "200.10", 12), sluzba("50.05", 21)};
    d.zaklad.VetaHlavicka.cena_s_dph = false;

    VypocetFakturyKulatiny(d, u"100"_s);

    QCOMPARE(dane(d), u"0.00 0.00 0.00"_s);
    for (const SawnVatRate &s : d.zaklad.suma)
        QCOMPARE(s.dan, Money());
    const TFakturaHlavicka &h = d.zaklad.VetaHlavicka;
    QCOMPARE(h.kc_zaokr, castka("350.45"));
    QCOMPARE(h.zaokr, Money());
}

// A new price gives 2.345 x 1234.56 = 2895.0432, rounded to 2895.04. With the price unchanged the
// stored 2300.00 must survive, although 2.345 x 1000 would be 2345.00: the amount is recomputed
// only when the price changes.
void TestLogSale::oprava_data()
{
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("castkaRadku");
    QTest::newRow("new price: volume x price to cents") << u"1234.56"_s << u"2895.04"_s;
    QTest::newRow("the same price keeps the amount") << u"1000"_s << u"2300.00"_s;
}

void TestLogSale::oprava()
{
    LogSaleRow r;
    r.druh = u"S"_s;
    r.kubiky = 2.345;
    r.cena = castka("1000");
    r.kc_prodej = castka("2300");
    r.dph_saz = 21;
    r.nvyr = u"Smrk"_s;
    QFETCH(QString, cena);

    // Name and rate are changed in both data rows, so they must be taken over even where the
    // amount is kept.
    OpravRadekKulatiny(r, u"Smrk I."_s, 12, castka(cena.toLatin1().constData()));

    QTEST(logsale::text(r.kc_prodej), "castkaRadku");
    QCOMPARE(r.cena, castka(cena.toLatin1().constData()));
    QCOMPARE(r.dph_saz, 12.0);
    QCOMPARE(r.nvyr, u"Smrk I."_s);
}

void TestLogSale::otazkaZruseni()
{
    LogSaleRow r;
    r.nvyr = u"Smrk kulatina"_s;
    r.prumer = 41;
    r.delka = 3.75;
    // The diameter appears without decimals and the length with the two it has; the line breaks
    // are part of the compared text.
    QCOMPARE(OtazkaZruseniRadkuKulatiny(r), u"Chcete opravdu vymazat řádku: \n\nSmrk kulatina\n\nčep: 41 délka: 3.75"_s);
}

// Columns counted from 0: species in 0-1, grade in 2, diameter from 3, length from 8, name from
// 13. So 12, 1, 27.5 and 12 give "12127.5 12   Buk", where the species, grade and diameter touch
// and can be told apart by position alone.
void TestLogSale::zabaleni_data()
{
    QTest::addColumn<int>("drevina");
    QTest::addColumn<int>("jakost");
    QTest::addColumn<double>("prumer");
    QTest::addColumn<double>("delka");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("zacatek");
    QTest::newRow("diameter 41, length 3.75") << 3 << 2 << 41.0 << 3.75 << u"Smrk kulatina"_s << u"3 241   3.75 Smrk"_s;
    QTest::newRow("two-digit species, decimal diameter")
        << 12 << 1 << 27.5 << 12.0 << u"Buk"_s << u"12127.5 12   Buk"_s;
}

void TestLogSale::zabaleni()
{
    QFETCH(int, drevina);
    QFETCH(int, jakost);
    QFETCH(double, prumer);
    QFETCH(double, delka);
    QFETCH(QString, nazev);

    const QString text = ZabalRadekKulatiny({drevina, jakost, prumer, delka, nazev});

    // 13 characters of columns and a name padded to 70. The padding must be gone again after
    // unpacking, as the name is compared with the original.
    QCOMPARE(text.size(), 83);
    QFETCH(QString, zacatek);
    QVERIFY2(text.startsWith(zacatek), qPrintable(text));
    const LogLineColumns zpet = RozbalRadekKulatiny(text);
    QCOMPARE(zpet.drevina, drevina);
    QCOMPARE(zpet.jakost, jakost);
    QCOMPARE(zpet.prumer, prumer);
    QCOMPARE(zpet.delka, delka);
    QCOMPARE(zpet.nazev, nazev);
}

// Texts that do not read as a packed log line. The first has the column layout but no grade in
// position 2 and a diameter of 0; the second is ordinary wording. Both must come back whole as the
// name, so no part of a stored line is lost.
void TestLogSale::rozbaleniCelehoTextu_data()
{
    QTest::addColumn<QString>("ulozeny");
    QTest::newRow("blank grade, zero diameter") << u"12 0    4    Buk"_s;
    QTest::newRow("a plain text") << u"Doprava kulatiny na pilu"_s;
}

void TestLogSale::rozbaleniCelehoTextu()
{
    QFETCH(QString, ulozeny);
    QCOMPARE(RozbalRadekKulatiny(ulozeny).nazev, ulozeny);
}

QTEST_MAIN(TestLogSale)
#include "tst_logsale.moc"
