/*
 * Runs small timber documents, written as compact text, through the invoice computation and
 * compares the results with text written the same way. For each data row, polozky() builds the
 * item rows, the header takes the discount, VAT switch and transfer mark, and proved() stores its
 * results in that same document. kratce() and spoj() then turn amounts, rates and recapitulation
 * rows back into text, so one string shows both values and order. The expected figures depend on
 * each other, so a changed input amount means working out its whole row again.
 */
#include "sawmill/logic/VypocetFaktury.h"
#include "tests/support/TestMoney.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The computation of a sawn-timber sale or transfer over its rows and header:
// discounts by one coefficient with the residue on the first row, the VAT of
// each rate with the rows balanced to it, the rounding of the total into the
// rate with the largest VAT, and the recapitulation rows.

namespace vypocetfaktury
{
// Rows written "S:21:333.33;V:21:50.00": kind, VAT rate and amount.
std::vector<SawnSaleItem> polozky(const QString &popis)
{
    std::vector<SawnSaleItem> radky;
    // Empty parts are skipped, but each remaining part needs all three fields, because at() does
    // not accept a missing index.
    for (const QString &cast : popis.split(u';', Qt::SkipEmptyParts)) {
        const QStringList p = cast.split(u':');
        SawnSaleItem r;
        r.druh = p.at(0);
        r.DPH = p.at(1).toDouble();
        r.kc_nakup = castka(p.at(2).toLatin1().constData());
        // A fixed volume per row: the two rows of the transfer case give the 1,000 in its
        // recapitulation.
        r.kubiky = 0.5;
        radky.push_back(r);
    }
    return radky;
}

// An amount in its shortest form with a point ("18.34", "300").
QString kratce(Money castka)
{
    QString text = castka.toDecimalText();
    // The test for a point protects whole numbers: "300.00" loses both zeros and the point, then
    // the loop stops before it can eat the zeros of "300".
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

template <class T, class F> QString spoj(const std::vector<T> &radky, F pole)
{
    QStringList texty;
    for (const T &r : radky)
        texty << pole(r);
    return texty.join(u'|');
}
} // namespace vypocetfaktury

class TestVypocetFaktury : public QObject
{
    Q_OBJECT
private slots:
    void vypocet_data();
    void vypocet();
};

void TestVypocetFaktury::vypocet_data()
{
    QTest::addColumn<QString>("radky");
    QTest::addColumn<double>("slevaProc");
    // Amounts travel as decimal text and become Money without passing through a double.
    QTest::addColumn<QString>("slevaCzk");
    QTest::addColumn<bool>("sDph");
    // The rounding step in hundredths of a crown: "100" rounds to crowns, "50" to halves, and an
    // empty text asks for no rounding.
    QTest::addColumn<QString>("zaokrouhleni");
    QTest::addColumn<bool>("prevod");
    QTest::addColumn<double>("koef");
    QTest::addColumn<QString>("poSleve");
    QTest::addColumn<QString>("dane");
    QTest::addColumn<QString>("sazby");
    QTest::addColumn<QString>("kcZaokr");
    // Only the share of the rounding that falls on the tax base; the VAT share shows up in sazby.
    QTest::addColumn<QString>("zaokr");
    QTest::addColumn<QStringList>("rekapitulace");

    // At 0.9 the rows round to 300.00, 300.00 and 300.01, which is 0.01 over the 900.00 due, so
    // the first row drops to 299.99.
    QTest::newRow("percent discount, residue on the first row")
        << u"S:0:333.33;S:0:333.33;S:0:333.34"_s << -10.0 << u"0"_s << false << u""_s << false << 0.9
        << u"299.99|300|300.01"_s << u"0|0|0"_s << u"0:900:0"_s << u"900"_s << u"0"_s
        << QStringList{u"Celkem výrobky|1 000,00||"_s, u"Sleva|-100,00||"_s, u"Celkem bez DPH|||900,00"_s, u"|||"_s,
                       u"Základ daně 0,0 %|900,00|Daň|0,00"_s, u"|||"_s, u"Faktura celkem|||900,00"_s};
    // 55/60 of 20 rounds to 18.33, and three of these make 54.99; the missing 0.01 raises the
    // first row to 18.34.
    QTest::newRow("money discount over three rows")
        << u"S:21:20;S:21:20;S:21:20"_s << 0.0 << u"-5"_s << true << u""_s << false << 55.0 / 60.0
        << u"18.34|18.33|18.33"_s << u"3.85|3.85|3.85"_s << u"21:55:11.55"_s << u"66.55"_s << u"0"_s
        << QStringList{u"Celkem výrobky|60,00||"_s, u"Sleva|-5,00||"_s, u"Celkem bez DPH|||55,00"_s, u"|||"_s,
                       u"Základ daně 21,0 %|55,00|Daň|11,55"_s, u"|||"_s, u"Faktura celkem|||66,55"_s};
    // VAT of 1.50 at 21 % is 0.315, so two rows rounded alone give 0.64 against 0.63 for the base
    // of 3.00; the first row of the rate gives up 0.01. At 15 % the rows' 0.04 is brought down to
    // 0.03 likewise.
    QTest::newRow("two rates, rows' VAT balanced to each rate")
        << u"S:21:1.50;S:21:1.50;V:15:0.10;V:15:0.10"_s << 0.0 << u"0"_s << true << u""_s << false << 1.0
        << u"1.5|1.5|0.1|0.1"_s << u"0.31|0.32|0.01|0.02"_s << u"21:3:0.63|15:0.2:0.03"_s << u"3.86"_s << u"0"_s
        << QStringList{u"Celkem výrobky|3,00||"_s, u"Celkem výkony|0,20||"_s, u"Celkem bez DPH|||3,20"_s, u"|||"_s,
                       u"Základ daně 21,0 %|3,00|Daň|0,63"_s, u"Základ daně 15,0 %|0,20|Daň|0,03"_s, u"|||"_s,
                       u"Faktura celkem|||3,86"_s};
    // 150.33 plus VAT of 27.07 is 177.40. The 0.40 taken off splits into 0.33 of base and 0.07 of
    // VAT in the 21 % rate, while the item rows keep 100.33 and 21.07.
    QTest::newRow("rounding to crowns into the rate with the largest VAT")
        << u"S:12:50;S:21:100.33"_s << 0.0 << u"0"_s << true << u"100"_s << false << 1.0 << u"50|100.33"_s
        << u"6|21.07"_s << u"12:50:6|21:100:21"_s << u"177"_s << u"-0.33"_s
        << QStringList{u"Celkem bez DPH|||150,33"_s, u"|||"_s, u"Základ daně 12,0 %|50,00|Daň|6,00"_s,
                       u"Základ daně 21,0 %|100,00|Daň|21,00"_s, u"|||"_s,
                       u"Faktura celkem po zokrouhlení|||177,00"_s};
    QTest::newRow("every rate 0 %: total rounded, no base changed")
        << u"S:0:10.40"_s << 0.0 << u"0"_s << true << u"100"_s << false << 1.0 << u"10.4"_s << u"0"_s
        << u"0:10.4:0"_s << u"10"_s << u"0"_s
        << QStringList{u"Celkem bez DPH|||10,40"_s, u"|||"_s, u"Základ daně 0,0 %|10,40|Daň|0,00"_s, u"|||"_s,
                       u"Faktura celkem|||10,00"_s};
    QTest::newRow("no VAT: nothing added, nothing rounded")
        << u"S:21:100.33"_s << 0.0 << u"0"_s << false << u"100"_s << false << 1.0 << u"100.33"_s << u"0"_s
        << u"21:100.33:0"_s << u"100.33"_s << u"0"_s
        << QStringList{u"Celkem bez DPH|||100,33"_s, u"|||"_s, u"Základ daně 21,0 %|100,33|Daň|0,00"_s, u"|||"_s,
                       u"Faktura celkem|||100,33"_s};
    // 121.30 rises to 121.50, and the added 0.20 splits into 0.16 of base and 0.04 of VAT.
    QTest::newRow("rounding to halves")
        << u"S:21:100.25"_s << 0.0 << u"0"_s << true << u"50"_s << false << 1.0 << u"100.25"_s << u"21.05"_s
        << u"21:100.41:21.09"_s << u"121.5"_s << u"0.16"_s
        << QStringList{u"Celkem bez DPH|||100,25"_s, u"|||"_s, u"Základ daně 21,0 %|100,41|Daň|21,09"_s, u"|||"_s,
                       u"Faktura celkem po zokrouhlení|||121,50"_s};
    // Despite the 21 % rate and the step of "100", a transfer gets no VAT, and one recapitulation
    // row replaces the usual block.
    QTest::newRow("transfer: the single row of the issue slip")
        << u"S:21:600;S:21:400"_s << 0.0 << u"0"_s << false << u"100"_s << true << 1.0 << u"600|400"_s << u"0|0"_s
        << u"21:1000:0"_s << u"1000"_s << u"0"_s << QStringList{u"Celkem výdejka|Kubíky:1,000||Kč: 1 000,00"_s};
}

void TestVypocetFaktury::vypocet()
{
    QFETCH(QString, radky);
    QFETCH(double, slevaProc);
    QFETCH(QString, slevaCzk);
    QFETCH(bool, sDph);
    QFETCH(QString, zaokrouhleni);
    QFETCH(bool, prevod);

    SawnSaleDocument doklad;
    doklad.MD_Polozky = vypocetfaktury::polozky(radky);
    doklad.VetaHlavicka.sleva_p = slevaProc;
    doklad.VetaHlavicka.slevaCZK = castka(slevaCzk.toLatin1().constData());
    doklad.VetaHlavicka.cena_s_dph = sDph;
    doklad.MZSpresun = prevod ? u"str"_s : QString();
    // The header and rows must be complete before this call; everything checked below is read from
    // doklad afterwards.
    VypocetFaktury(doklad).proved(zaokrouhleni);

    using namespace vypocetfaktury;
    QFETCH(double, koef);
    // 55/60 has no exact binary form, hence the relative comparison; it suits these rows because
    // no expected coefficient is zero.
    QVERIFY2(qFuzzyCompare(static_cast<double>(doklad.vypoc.koef), koef), qPrintable(QString::number(
                                                                              static_cast<double>(doklad.vypoc.koef))));
    QTEST(spoj(doklad.MD_Polozky, [](const SawnSaleItem &r) { return kratce(r.poSleve); }), "poSleve");
    QTEST(spoj(doklad.MD_Polozky, [](const SawnSaleItem &r) { return kratce(r.dan); }), "dane");
    // The order of the rates counts too: in these cases it follows their first appearance among
    // the rows, 21 before 15 but 12 before 21.
    QTEST(spoj(doklad.suma,
               [](const SawnVatRate &s) {
                   return u"%1:%2:%3"_s.arg(s.DPH).arg(kratce(s.zaklad), kratce(s.dan));
               }),
          "sazby");
    QTEST(kratce(doklad.VetaHlavicka.kc_zaokr), "kcZaokr");
    QTEST(kratce(doklad.VetaHlavicka.zaokr), "zaokr");
    QStringList rekap;
    for (const RecapRow &r : doklad.MD_Rekap)
        rekap << QStringList{r.SL1, r.SL2, r.SL3, r.SL4}.join(u'|');
    QTEST(rekap, "rekapitulace");
    // Holds for each data row, whether its total was rounded or not.
    QCOMPARE(doklad.VetaHlavicka.kc_celk, doklad.vypoc.celkembd);
}

QTEST_GUILESS_MAIN(TestVypocetFaktury)
#include "tst_vypocetfaktury.moc"
