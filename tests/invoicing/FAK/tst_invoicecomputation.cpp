/*
 * Feeds invoices built in memory to computeInvoice() and compares the result with amounts written
 * out by hand, without a database or a window. An invoice goes through fixed steps: the discounts
 * of a VAT rate are spread over its lines, header discount and skonto are taken from what is left,
 * tax is worked out per rate, and the total is rounded by changing the base of the highest rate.
 * The rows of computation_data() serve twice, once as they stand and once with the signs turned.
 * Helpers render lines, recap and header as text, so a failure shows the amounts.
 */
#include "tests/support/TestMoney.h"
#include "core/VelorError.h"
#include "invoicing/logic/InvoiceComputation.h"

#include <QTest>

// The computation of an invoice being entered: the discounts per VAT rate,
// the header discount and skonto, the VAT recap, the rounding of the total
// and the header totals, compared to the haléř.
class TestInvoiceComputation : public QObject
{
    Q_OBJECT
private slots:
    void computation_data();
    void computation();
    void creditNoteMirrorsInvoice_data();
    void creditNoteMirrorsInvoice();
    void fixtureInvoice();
    void rateAccumulators();
    void outOfRangeAmountFails();
};

// Lets a whole InvoiceInput travel through a QTest data column. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(InvoiceInput)

namespace
{

// Exact decimal text with at least two decimals ("29.997", "30.00").
QString text(Money value)
{
    // The loop drops trailing zeros while more than two digits follow the point: 30.0000 becomes
    // 30.00, and 29.9970 stops at 29.997. A fraction of a haléř therefore stays visible in a
    // failed comparison. It relies on the text having a decimal point.
    QString t = value.toDecimalText();
    while (t.endsWith(u'0') && t.indexOf(u'.') < t.size() - 3)
        t.chop(1);
    return t;
}

// Derives the unit price from the amount, as the cases are written in line totals: 1237.20 for 3
// pieces gives 412.40. A quantity of 0 would divide by zero, and the quantity of a "%" line is a
// percentage, so both get an empty CENA.
TFakturaPolozka line(const char *druh, double dph, const char *celkem, double mnoz = 1)
{
    // Static, so the numbers keep rising over all invoices of the run; they are unique within an
    // invoice but need not start at 1.
    static int poradi = 0;
    TFakturaPolozka p;
    p.PORADI = ++poradi;
    p.DRUH = QString::fromLatin1(druh);
    p.DPH = dph;
    p.MNOZ = mnoz;
    p.CENA_CELK = castka(celkem);
    p.CENA = mnoz != 0 && p.DRUH != QLatin1String("%") ? p.CENA_CELK / mnoz : Money();
    return p;
}

// A percentage line carries its percent in MNOZ and an amount of 0: percentLine(21, -10) takes 10
// % off the lines at 21 %. A negative number is a discount.
TFakturaPolozka percentLine(double dph, double procento)
{
    TFakturaPolozka p = line("%", dph, "0");
    p.MNOZ = procento;
    return p;
}

// Period, day and user are fixed, so no result depends on the clock or on who runs the test.
// zaokrouhleni counts in haléře: "100" rounds the total to whole crowns, "50" to half crowns, and
// an empty text leaves it alone. With DphZakl at 21, lines at 21 % land in the header's second
// rate group and those at 10, 12 or 15 % in the first.
InvoiceInput invoice(std::vector<TFakturaPolozka> polozky, const char *zaokrouhleni = "", bool sDph = true)
{
    InvoiceInput in;
    in.polozky = std::move(polozky);
    in.hlavicka.cena_s_dph = sDph;
    in.zaokrouhleni = QString::fromLatin1(zaokrouhleni);
    in.DphZakl = 21;
    in.obdobi = 202612;
    in.dnes = QDateTime(QDate(2026, 12, 14), QTime());
    in.uzivatel = QStringLiteral("novak");
    return in;
}

// An item's amount and its discounts: "CENA_CELK: SLEVA_P/POSLEVE_P
// SLEVA_C/POSLEVE_C SLEVA_S/POSLEVE_S SLEVA/POSLEVE".
QString itemColumns(const TFakturaPolozka &p)
{
    // The first pair follows the rate's own discount, the second the header discount, the third
    // the skonto, the last all three together. The single steps are negative for a discount, while
    // SLEVA shows their sum as a positive amount: -10.00 and -2.00 give 12.00.
    return QStringLiteral("%1: %2/%3 %4/%5 %6/%7 %8/%9")
        .arg(text(p.CENA_CELK), text(p.SLEVA_P), text(p.POSLEVE_P), text(p.SLEVA_C), text(p.POSLEVE_C),
             text(p.SLEVA_S), text(p.POSLEVE_S), text(p.SLEVA), text(p.POSLEVE));
}
// A line that takes no part in the base keeps its amount and no discount.
QString untouched(const char *celkem)
{
    return QString::fromLatin1(celkem) + QStringLiteral(": 0.00/0.00 0.00/0.00 0.00/0.00 0.00/0.00");
}

QString recapRow(const RecapRow &r)
{
    // The numeric fields DPH, CZK and DAN are left out here; computation() adds up the last two on
    // its own. TISK holds X on the rate rows and nothing on the summary rows, hence the trailing
    // bar of those.
    return QStringList{r.SL1, r.SL2, r.SL3, r.SL4, r.TISK}.join(u'|');
}

// The expected recap: the summary rows around the rate rows as the window
// shows them, from the values written out in each case.
QStringList recap(const QString &sleva, const QString &skonto, const QString &bezDph,
                  const QStringList &sazby, const QString &celkem, const QString &kPlaceni,
                  const QString &zavazek = {})
{
    // The order of the rows is part of what is compared, blank ones included. sazby may be empty
    // when no line counts towards a rate, and the Závazek/pohledávka row is expected only when an
    // earlier amount is given.
    QStringList rows{sleva, skonto, QStringLiteral("||||"),
                     QStringLiteral("Celkem bez DPH :|") + bezDph + QStringLiteral("|||"),
                     QStringLiteral("||||")};
    rows << sazby << QStringLiteral("||||") << QStringLiteral("Faktura celkem :|||") + celkem + u'|';
    if (!zavazek.isEmpty())
        rows << QStringLiteral("Závazek/pohledávka:|||") + zavazek + u'|';
    rows << QStringLiteral("K placení:|||") + kPlaceni + u'|';
    return rows;
}
QString noDiscount()
{
    return QStringLiteral("Poskytnutá sleva 0,00%:|0,00|||");
}
QString noSkonto()
{
    return QStringLiteral("Sleva skontro 0,00%:|0,00|||");
}

QString headerFields(const TFakturaHlavicka &h, const rekapitulace &r)
{
    // Two labels differ from the field names: zaokr prints kc_zaokr, the total after rounding, and
    // rozdil prints h.zaokr, the change that rounding made to the tax base. celk is the sum
    // without VAT before rounding.
    return QStringLiteral("DPH1=%1 DPH2=%2 zakl0=%3 zakl1=%4 dph1=%5 zakl2=%6 dph2=%7 celk=%8 zaokr=%9 ")
               .arg(h.DPH1)
               .arg(h.DPH2)
               .arg(text(h.kc_zakl0), text(h.kc_zakl1), text(h.kc_DPH1), text(h.kc_zakl2), text(h.kc_DPH2),
                    text(h.kc_celk), text(h.kc_zaokr)) +
           QStringLiteral("rozdil=%1 kplaceni=%2 sleva=%3/%4 skonto=%5/%6 vyrobky=%7 vykony=%8")
               .arg(text(h.zaokr), text(h.kc_kplaceni))
               .arg(h.sleva_p)
               .arg(text(h.sleva_kc))
               .arg(h.skontro)
               .arg(text(h.skontro_kc), text(r.vyrobky), text(r.vykony));
}
} // namespace

void TestInvoiceComputation::computation_data()
{
    QTest::addColumn<InvoiceInput>("input");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("recapRows");
    QTest::addColumn<QString>("header");

    {
        // Rounding "100" is asked for, but the highest rate is 0.
        InvoiceInput in = invoice({line("S", 0, "100.40"), line("V", 0, "50.00")}, "100");
        // typs P makes sleva a percentage, but neither percentage acts on lines at rate 0. Both
        // stay in the labels and the header as -10 and -2 with an amount of 0.00, and on the lines
        // only POSLEVE is filled.
        in.hlavicka.typs = QStringLiteral("P");
        in.hlavicka.sleva = -10;
        in.hlavicka.skontro = -2;
        QTest::newRow("rate 0 only: no discount, no VAT, no rounding")
            << in
            << QStringList{QStringLiteral("100.40: 0.00/0.00 0.00/0.00 0.00/0.00 0.00/100.40"),
                           QStringLiteral("50.00: 0.00/0.00 0.00/0.00 0.00/0.00 0.00/50.00")}
            << recap(QStringLiteral("Poskytnutá sleva -10,00%:|0,00|||"),
                     QStringLiteral("Sleva skontro -2,00%:|0,00|||"), QStringLiteral("150,40"),
                     {QStringLiteral("Základ daně 0 %:|150,40|||X")}, QStringLiteral("150,40"),
                     QStringLiteral("150,40"))
            << QStringLiteral(
                   "DPH1=0 DPH2=0 zakl0=150.40 zakl1=0.00 dph1=0.00 zakl2=0.00 dph2=0.00 celk=150.40 "
                   "zaokr=150.40 rozdil=0.00 kplaceni=150.40 sleva=-10/0.00 skonto=-2/0.00 "
                   "vyrobky=100.40 vykony=50.00");
    }
    // Each line is rounded before the sum: 33.33 less 10 % is 29.997, so 30.00, and twice that
    // 60.00. Taking 10 % off the sum 66.66 would give 59.99 and a recap that does not match its
    // lines.
    QTest::newRow("percent -10 over two lines of 33.33: each 30.00, the rate 60.00")
        << invoice({line("S", 21, "33.33"), line("S", 21, "33.33"), percentLine(21, -10)})
        << QStringList{QStringLiteral("33.33: -3.33/30.00 0.00/30.00 0.00/30.00 3.33/30.00"),
                       QStringLiteral("33.33: -3.33/30.00 0.00/30.00 0.00/30.00 3.33/30.00"),
                       untouched("0.00")}
        << recap(noDiscount(), noSkonto(), QStringLiteral("60,00"),
                 {QStringLiteral("Základ daně 21 %:|60,00|Daň:|12,60|X")}, QStringLiteral("72,60"),
                 QStringLiteral("72,60"))
        << QStringLiteral("DPH1=0 DPH2=21 zakl0=0.00 zakl1=0.00 dph1=0.00 zakl2=60.00 dph2=12.60 celk=60.00 "
                          "zaokr=72.60 rozdil=0.00 kplaceni=72.60 sleva=0/0.00 skonto=0/0.00 vyrobky=60.00 "
                          "vykony=0.00");
    // The K line discounts only its own rate: -100.00 on a base of 1000.00 leaves 900.00, while
    // the 12 % line keeps 200.00. The total is 900 + 189 + 200 + 24 = 1313.00. The K line itself
    // gets no amount after discount, or the 100.00 would count twice.
    QTest::newRow("money discount -100 at 21 %, the 12 % line untouched")
        << invoice({line("S", 21, "1000.00"), line("K", 21, "-100.00"), line("S", 12, "200.00")})
        << QStringList{QStringLiteral("1000.00: -100.00/900.00 0.00/900.00 0.00/900.00 100.00/900.00"),
                       untouched("-100.00"),
                       QStringLiteral("200.00: 0.00/200.00 0.00/200.00 0.00/200.00 0.00/200.00")}
        << recap(noDiscount(), noSkonto(), QStringLiteral("1 100,00"),
                 {QStringLiteral("Základ daně 12 %:|200,00|Daň:|24,00|X"),
                  QStringLiteral("Základ daně 21 %:|900,00|Daň:|189,00|X")},
                 QStringLiteral("1 313,00"), QStringLiteral("1 313,00"))
        << QStringLiteral(
               "DPH1=12 DPH2=21 zakl0=0.00 zakl1=200.00 dph1=24.00 zakl2=900.00 dph2=189.00 "
               "celk=1100.00 zaokr=1313.00 rozdil=0.00 kplaceni=1313.00 sleva=0/0.00 skonto=0/0.00 "
               "vyrobky=1100.00 vykony=0.00");
    {
        // typs "S": sleva is a price level, not a discount; the skonto applies.
        InvoiceInput in = invoice({line("S", 21, "500.00"), line("V", 21, "300.00")});
        // sleva is 2 here, yet the header comes back with 0 and the recap says 0,00%. The skonto
        // of 3 % takes 15.00 and 9.00, which makes the -24,00 of its recap row.
        in.hlavicka.typs = QStringLiteral("S");
        in.hlavicka.sleva = 2;
        in.hlavicka.skontro = -3;
        QTest::newRow("typs other than P ignores sleva, skonto applies")
            << in
            << QStringList{QStringLiteral("500.00: 0.00/500.00 0.00/500.00 -15.00/485.00 15.00/485.00"),
                           QStringLiteral("300.00: 0.00/300.00 0.00/300.00 -9.00/291.00 9.00/291.00")}
            << recap(noDiscount(), QStringLiteral("Sleva skontro -3,00%:|-24,00|||"),
                     QStringLiteral("776,00"), {QStringLiteral("Základ daně 21 %:|776,00|Daň:|162,96|X")},
                     QStringLiteral("938,96"), QStringLiteral("938,96"))
            << QStringLiteral("DPH1=0 DPH2=21 zakl0=0.00 zakl1=0.00 dph1=0.00 zakl2=776.00 dph2=162.96 "
                              "celk=776.00 zaokr=938.96 rozdil=0.00 kplaceni=938.96 sleva=0/0.00 "
                              "skonto=-3/-24.00 vyrobky=485.00 vykony=291.00");
    }
    // 1000.41 with tax 210.09 makes 1210.50, an exact half, which goes to the even crown 1210. The
    // base is then worked back, 1210 / 1.21 = 1000.00, and the tax becomes 210.00. kc_celk and the
    // row without VAT keep 1000.41; the gap of -0.41 is the rounding difference.
    QTest::newRow("rounding 100: 1210.50 gives 1210")
        << invoice({line("S", 21, "1000.41")}, "100")
        << QStringList{QStringLiteral("1000.41: 0.00/1000.41 0.00/1000.41 0.00/1000.41 0.00/1000.41")}
        << recap(noDiscount(), noSkonto(), QStringLiteral("1 000,41"),
                 {QStringLiteral("Základ daně 21 %:|1 000,00|Daň:|210,00|X")}, QStringLiteral("1 210,00"),
                 QStringLiteral("1 210,00"))
        << QStringLiteral(
               "DPH1=0 DPH2=21 zakl0=0.00 zakl1=0.00 dph1=0.00 zakl2=1000.00 dph2=210.00 "
               "celk=1000.41 zaokr=1210.00 rozdil=-0.41 kplaceni=1210.00 sleva=0/0.00 skonto=0/0.00 "
               "vyrobky=1000.41 vykony=0.00");
    // Before rounding the total is 112.00 + 908.68 + 190.82 = 1211.50, and the even neighbour is
    // now 1212. The 12 % part stays at 112.00, so 1100.00 is left for 21 %: 1100 / 1.21 = 909.09
    // with 190.91 of tax. The difference is 909.09 - 908.68 = 0.41.
    QTest::newRow("rounding 100: 1211.50 gives 1212, only the highest rate changes")
        << invoice({line("S", 12, "100.00"), line("V", 21, "908.68")}, "100")
        << QStringList{QStringLiteral("100.00: 0.00/100.00 0.00/100.00 0.00/100.00 0.00/100.00"),
                       QStringLiteral("908.68: 0.00/908.68 0.00/908.68 0.00/908.68 0.00/908.68")}
        << recap(noDiscount(), noSkonto(), QStringLiteral("1 008,68"),
                 {QStringLiteral("Základ daně 12 %:|100,00|Daň:|12,00|X"),
                  QStringLiteral("Základ daně 21 %:|909,09|Daň:|190,91|X")},
                 QStringLiteral("1 212,00"), QStringLiteral("1 212,00"))
        << QStringLiteral(
               "DPH1=12 DPH2=21 zakl0=0.00 zakl1=100.00 dph1=12.00 zakl2=909.09 dph2=190.91 "
               "celk=1008.68 zaokr=1212.00 rozdil=0.41 kplaceni=1212.00 sleva=0/0.00 skonto=0/0.00 "
               "vyrobky=100.00 vykony=908.68");
    // 102.04 + 21.43 = 123.47 goes up to the next half crown, and 123.50 / 1.21 gives the base
    // 102.07, a difference of 0.03.
    QTest::newRow("rounding 50: 123.47 gives 123.50")
        << invoice({line("S", 21, "102.04")}, "50")
        << QStringList{QStringLiteral("102.04: 0.00/102.04 0.00/102.04 0.00/102.04 0.00/102.04")}
        << recap(noDiscount(), noSkonto(), QStringLiteral("102,04"),
                 {QStringLiteral("Základ daně 21 %:|102,07|Daň:|21,43|X")}, QStringLiteral("123,50"),
                 QStringLiteral("123,50"))
        << QStringLiteral(
               "DPH1=0 DPH2=21 zakl0=0.00 zakl1=0.00 dph1=0.00 zakl2=102.07 dph2=21.43 celk=102.04 "
               "zaokr=123.50 rozdil=0.03 kplaceni=123.50 sleva=0/0.00 skonto=0/0.00 vyrobky=102.04 "
               "vykony=0.00");
    // The other direction: 101.85 + 21.39 = 123.24 lies nearer to 123.00 than to 123.50, so the
    // base drops to 101.65 and the difference is -0.20.
    QTest::newRow("rounding 50: 123.24 gives 123.00")
        << invoice({line("S", 21, "101.85")}, "50")
        << QStringList{QStringLiteral("101.85: 0.00/101.85 0.00/101.85 0.00/101.85 0.00/101.85")}
        << recap(noDiscount(), noSkonto(), QStringLiteral("101,85"),
                 {QStringLiteral("Základ daně 21 %:|101,65|Daň:|21,35|X")}, QStringLiteral("123,00"),
                 QStringLiteral("123,00"))
        << QStringLiteral(
               "DPH1=0 DPH2=21 zakl0=0.00 zakl1=0.00 dph1=0.00 zakl2=101.65 dph2=21.35 celk=101.85 "
               "zaokr=123.00 rozdil=-0.20 kplaceni=123.00 sleva=0/0.00 skonto=0/0.00 vyrobky=101.85 "
               "vykony=0.00");
    // With cena_s_dph off, the rate stays in the label and in DPH2 but no tax is charged. The
    // rounding asked for is skipped as well, so 100.40 is not turned into 100.00.
    QTest::newRow("no VAT: tax 0,00 shown, never rounded")
        << invoice({line("S", 21, "100.40")}, "100", false)
        << QStringList{QStringLiteral("100.40: 0.00/100.40 0.00/100.40 0.00/100.40 0.00/100.40")}
        << recap(noDiscount(), noSkonto(), QStringLiteral("100,40"),
                 {QStringLiteral("Základ daně 21 %:|100,40|Daň:|0,00|X")}, QStringLiteral("100,40"),
                 QStringLiteral("100,40"))
        << QStringLiteral(
               "DPH1=0 DPH2=21 zakl0=0.00 zakl1=0.00 dph1=0.00 zakl2=100.40 dph2=0.00 celk=100.40 "
               "zaokr=100.40 rozdil=0.00 kplaceni=100.40 sleva=0/0.00 skonto=0/0.00 vyrobky=100.40 "
               "vykony=0.00");
    // The lines come as 15, 10 and 21, but the recap sorts the rates upwards. The header has a
    // single group for reduced rates, so the bases 100 + 200 and the taxes 10 + 30 are added up as
    // 300.00 and 40.00, and DPH1 can name only one of the two rates.
    QTest::newRow("10 % and 15 % both reduced rates, DPH1 the last")
        << invoice({line("S", 15, "200.00"), line("V", 10, "100.00"), line("S", 21, "100.00")})
        << QStringList{QStringLiteral("200.00: 0.00/200.00 0.00/200.00 0.00/200.00 0.00/200.00"),
                       QStringLiteral("100.00: 0.00/100.00 0.00/100.00 0.00/100.00 0.00/100.00"),
                       QStringLiteral("100.00: 0.00/100.00 0.00/100.00 0.00/100.00 0.00/100.00")}
        << recap(noDiscount(), noSkonto(), QStringLiteral("400,00"),
                 {QStringLiteral("Základ daně 10 %:|100,00|Daň:|10,00|X"),
                  QStringLiteral("Základ daně 15 %:|200,00|Daň:|30,00|X"),
                  QStringLiteral("Základ daně 21 %:|100,00|Daň:|21,00|X")},
                 QStringLiteral("461,00"), QStringLiteral("461,00"))
        << QStringLiteral("DPH1=15 DPH2=21 zakl0=0.00 zakl1=300.00 dph1=40.00 zakl2=100.00 dph2=21.00 "
                          "celk=400.00 zaokr=461.00 rozdil=0.00 kplaceni=461.00 sleva=0/0.00 skonto=0/0.00 "
                          "vyrobky=300.00 vykony=100.00");
    {
        // Both from POSLEVE_P: 100 - 10 - 2 = 88.00, not 100 × 0.9 × 0.98 = 88.20.
        InvoiceInput in = invoice({line("S", 21, "100.00"), line("V", 21, "55.50")});
        // The second line loses 5.55 and 1.11, both worked out from 55.50, and keeps 48.84. The
        // recap amounts are the sums of the line discounts: 10.00 + 5.55 and 2.00 + 1.11.
        in.hlavicka.typs = QStringLiteral("P");
        in.hlavicka.sleva = -10;
        in.hlavicka.skontro = -2;
        QTest::newRow("header discount and skonto both from POSLEVE_P")
            << in
            << QStringList{QStringLiteral("100.00: 0.00/100.00 -10.00/90.00 -2.00/98.00 12.00/88.00"),
                           QStringLiteral("55.50: 0.00/55.50 -5.55/49.95 -1.11/54.39 6.66/48.84")}
            << recap(QStringLiteral("Poskytnutá sleva -10,00%:|-15,55|||"),
                     QStringLiteral("Sleva skontro -2,00%:|-3,11|||"), QStringLiteral("136,84"),
                     {QStringLiteral("Základ daně 21 %:|136,84|Daň:|28,74|X")}, QStringLiteral("165,58"),
                     QStringLiteral("165,58"))
            << QStringLiteral("DPH1=0 DPH2=21 zakl0=0.00 zakl1=0.00 dph1=0.00 zakl2=136.84 dph2=28.74 "
                              "celk=136.84 zaokr=165.58 rozdil=0.00 kplaceni=165.58 sleva=-10/-15.55 "
                              "skonto=-2/-3.11 vyrobky=88.00 vykony=48.84");
    }
    {
        // The free line at rate 0 takes neither the rate's nor the header's
        // discount; the text line takes part in nothing.
        InvoiceInput in = invoice(
            {line("S", 21, "1000.00"), percentLine(21, -5), line("", 0, "250.00"), line("T", 21, "7000.00")});
        // The order of the steps shows here: the rate's 5 % comes first, and the header's 10 % is
        // taken from 950.00, not from 1000.00, which gives 95.00. The 250.00 of the free line
        // enters the total and the base at rate 0, but neither vyrobky nor vykony.
        in.hlavicka.typs = QStringLiteral("P");
        in.hlavicka.sleva = -10;
        QTest::newRow("free line at rate 0 beside a discounted rate, a text line")
            << in
            << QStringList{QStringLiteral("1000.00: -50.00/950.00 -95.00/855.00 0.00/950.00 145.00/855.00"),
                           untouched("0.00"),
                           QStringLiteral("250.00: 0.00/0.00 0.00/0.00 0.00/0.00 0.00/250.00"),
                           untouched("7000.00")}
            << recap(QStringLiteral("Poskytnutá sleva -10,00%:|-95,00|||"), noSkonto(),
                     QStringLiteral("1 105,00"),
                     {QStringLiteral("Základ daně 0 %:|250,00|||X"),
                      QStringLiteral("Základ daně 21 %:|855,00|Daň:|179,55|X")},
                     QStringLiteral("1 284,55"), QStringLiteral("1 284,55"))
            << QStringLiteral("DPH1=0 DPH2=21 zakl0=250.00 zakl1=0.00 dph1=0.00 zakl2=855.00 dph2=179.55 "
                              "celk=1105.00 zaokr=1284.55 rozdil=0.00 kplaceni=1284.55 sleva=-10/-95.00 "
                              "skonto=0/0.00 vyrobky=855.00 vykony=0.00");
    }
    // No rate row appears, so the rounding asked for has no base it could change and the total
    // stays 0.
    QTest::newRow("text line only: summary rows only")
        << invoice({line("T", 0, "0")}, "100") << QStringList{untouched("0.00")}
        << recap(noDiscount(), noSkonto(), QStringLiteral("0,00"), {}, QStringLiteral("0,00"),
                 QStringLiteral("0,00"))
        << QStringLiteral("DPH1=0 DPH2=0 zakl0=0.00 zakl1=0.00 dph1=0.00 zakl2=0.00 dph2=0.00 celk=0.00 "
                          "zaokr=0.00 rozdil=0.00 kplaceni=0.00 sleva=0/0.00 skonto=0/0.00 vyrobky=0.00 "
                          "vykony=0.00");
    {
        InvoiceInput in = invoice({}, "100");
        in.hlavicka.typs = QStringLiteral("P");
        in.hlavicka.sleva = -5;
        QTest::newRow("empty table: every amount 0")
            << in << QStringList{}
            << recap(QStringLiteral("Poskytnutá sleva -5,00%:|0,00|||"), noSkonto(), QStringLiteral("0,00"),
                     {}, QStringLiteral("0,00"), QStringLiteral("0,00"))
            << QStringLiteral("DPH1=0 DPH2=0 zakl0=0.00 zakl1=0.00 dph1=0.00 zakl2=0.00 dph2=0.00 celk=0.00 "
                              "zaokr=0.00 rozdil=0.00 kplaceni=0.00 sleva=-5/0.00 skonto=0/0.00 vyrobky=0.00 "
                              "vykony=0.00");
    }
    {
        InvoiceInput in = invoice({line("S", 21, "100.00")});
        // The amount to pay is 121.00 + 50.00 - 30.00 = 141.00. puvkc adds a row to the recap, the
        // advance does not, and neither touches the base or the tax.
        in.hlavicka.puvkc = castka("50.00");
        in.hlavicka.zaloha = castka("30.00");
        QTest::newRow("earlier amount and advance in the amount to pay")
            << in << QStringList{QStringLiteral("100.00: 0.00/100.00 0.00/100.00 0.00/100.00 0.00/100.00")}
            << recap(noDiscount(), noSkonto(), QStringLiteral("100,00"),
                     {QStringLiteral("Základ daně 21 %:|100,00|Daň:|21,00|X")}, QStringLiteral("121,00"),
                     QStringLiteral("141,00"), QStringLiteral("50,00"))
            << QStringLiteral(
                   "DPH1=0 DPH2=21 zakl0=0.00 zakl1=0.00 dph1=0.00 zakl2=100.00 dph2=21.00 "
                   "celk=100.00 zaokr=121.00 rozdil=0.00 kplaceni=141.00 sleva=0/0.00 skonto=0/0.00 "
                   "vyrobky=100.00 vykony=0.00");
    }
    // Both amounts are exact halves of a haléř and go to the even one: 10.0050 down to 10.00,
    // 0.0150 up to 0.02. On the 21 % line the lost half stays in SLEVA_P as -0.005 although no
    // discount was given, while SLEVA remains 0.00.
    QTest::newRow("amount with four decimals rounded on the line")
        << invoice({line("S", 21, "10.0050"), line("V", 0, "0.0150")})
        << QStringList{QStringLiteral("10.00: -0.005/10.00 0.00/10.00 0.00/10.00 0.00/10.00"),
                       QStringLiteral("0.02: 0.00/0.00 0.00/0.00 0.00/0.00 0.00/0.02")}
        << recap(noDiscount(), noSkonto(), QStringLiteral("10,02"),
                 {QStringLiteral("Základ daně 0 %:|0,02|||X"),
                  QStringLiteral("Základ daně 21 %:|10,00|Daň:|2,10|X")},
                 QStringLiteral("12,12"), QStringLiteral("12,12"))
        << QStringLiteral("DPH1=0 DPH2=21 zakl0=0.02 zakl1=0.00 dph1=0.00 zakl2=10.00 dph2=2.10 celk=10.02 "
                          "zaokr=12.12 rozdil=0.00 kplaceni=12.12 sleva=0/0.00 skonto=0/0.00 vyrobky=10.00 "
                          "vykony=0.02");
    // 21 % of 10.50 is 2.205; rounding halves away from zero would give 2.21 and a total of 12.71.
    QTest::newRow("VAT of an exact half haléř goes to the even haléř")
        << invoice({line("S", 21, "10.50")})
        << QStringList{QStringLiteral("10.50: 0.00/10.50 0.00/10.50 0.00/10.50 0.00/10.50")}
        << recap(noDiscount(), noSkonto(), QStringLiteral("10,50"),
                 {QStringLiteral("Základ daně 21 %:|10,50|Daň:|2,20|X")}, QStringLiteral("12,70"),
                 QStringLiteral("12,70"))
        << QStringLiteral("DPH1=0 DPH2=21 zakl0=0.00 zakl1=0.00 dph1=0.00 zakl2=10.50 dph2=2.20 celk=10.50 "
                          "zaokr=12.70 rozdil=0.00 kplaceni=12.70 sleva=0/0.00 skonto=0/0.00 vyrobky=10.50 "
                          "vykony=0.00");
}

void TestInvoiceComputation::computation()
{
    QFETCH(InvoiceInput, input);
    QFETCH(QStringList, items);
    QFETCH(QStringList, recapRows);
    QFETCH(QString, header);

    const InvoiceResult v = computeInvoice(input);
    QStringList computedItems;
    for (const TFakturaPolozka &p : v.polozky)
        computedItems << itemColumns(p);
    QCOMPARE(computedItems, items);
    QStringList computedRecap;
    for (const RecapRow &r : v.radkyRekapitulace)
        computedRecap << recapRow(r);
    QCOMPARE(computedRecap, recapRows);
    QCOMPARE(headerFields(v.hlavicka, v.rekap), header);

    // The total is what the rate rows add up to, and the rounding the change
    // of their tax base.
    Money soucet, zaklad;
    // Only rows marked X count, as the summary rows repeat the same money. In the case of 1210.50
    // the base row holds 1000.00 against 1000.41 before rounding, so the difference must be -0.41.
    // With no rate rows both sums stay 0.
    for (const RecapRow &r : v.radkyRekapitulace) {
        if (r.TISK != QLatin1String("X"))
            continue;
        soucet += r.CZK + r.DAN;
        zaklad += r.CZK;
    }
    QCOMPARE(v.rekap.celkem, soucet);
    QCOMPARE(v.rekap.zaokrouhleni, zaklad - v.rekap.celkembd);
}

// Reuses the whole table, so a case added for computation() is checked as a credit note too. The
// expected columns are not fetched: the invoice's own result serves as the expectation.
void TestInvoiceComputation::creditNoteMirrorsInvoice_data()
{
    computation_data();
}

// Every quantity and amount negated (the percentages of "%" lines kept)
// gives exactly the negated amounts, recap and rounding.
void TestInvoiceComputation::creditNoteMirrorsInvoice()
{
    QFETCH(InvoiceInput, input);
    InvoiceInput dobropis = input;
    for (TFakturaPolozka &p : dobropis.polozky) {
        // MNOZ of a "%" line is a percentage, not a quantity. Negated, a discount of 10 % would
        // become a surcharge. The header's sleva and skontro stay for the same reason, while puvkc
        // and zaloha are amounts and change sign.
        if (p.DRUH != QLatin1String("%"))
            p.MNOZ = -p.MNOZ;
        p.CENA = -p.CENA;
        p.CENA_CELK = -p.CENA_CELK;
    }
    dobropis.hlavicka.puvkc = -input.hlavicka.puvkc;
    dobropis.hlavicka.zaloha = -input.hlavicka.zaloha;

    // The mirror holds only if rounding is symmetric around zero: 1210.50 gives 1210, so -1210.50
    // has to give -1210. Rounding halves upwards would give 1211 and -1210.
    const InvoiceResult f = computeInvoice(input);
    const InvoiceResult d = computeInvoice(dobropis);
    QCOMPARE(d.polozky.size(), f.polozky.size());
    for (size_t i = 0; i < f.polozky.size(); ++i) {
        const TFakturaPolozka &a = f.polozky[i];
        const TFakturaPolozka &b = d.polozky[i];
        const QList<Money> sloupceF{a.CENA_CELK, a.SLEVA_P,   a.POSLEVE_P, a.SLEVA_C, a.POSLEVE_C,
                                    a.SLEVA_S,   a.POSLEVE_S, a.SLEVA,     a.POSLEVE};
        const QList<Money> sloupceD{-b.CENA_CELK, -b.SLEVA_P,   -b.POSLEVE_P, -b.SLEVA_C, -b.POSLEVE_C,
                                    -b.SLEVA_S,   -b.POSLEVE_S, -b.SLEVA,     -b.POSLEVE};
        QCOMPARE(sloupceD, sloupceF);
    }
    QCOMPARE(d.radkyRekapitulace.size(), f.radkyRekapitulace.size());
    for (size_t i = 0; i < f.radkyRekapitulace.size(); ++i) {
        QCOMPARE(d.radkyRekapitulace[i].DPH, f.radkyRekapitulace[i].DPH);
        QCOMPARE(-d.radkyRekapitulace[i].CZK, f.radkyRekapitulace[i].CZK);
        QCOMPARE(-d.radkyRekapitulace[i].DAN, f.radkyRekapitulace[i].DAN);
    }
    const QList<Money> celkemF{f.rekap.celkem,       f.rekap.celkembd,      f.rekap.zaokrouhleni,
                               f.rekap.sleva_celkem, f.rekap.sleva_skontro, f.hlavicka.kc_kplaceni,
                               f.hlavicka.kc_zakl1,  f.hlavicka.kc_DPH2};
    const QList<Money> celkemD{-d.rekap.celkem,       -d.rekap.celkembd,      -d.rekap.zaokrouhleni,
                               -d.rekap.sleva_celkem, -d.rekap.sleva_skontro, -d.hlavicka.kc_kplaceni,
                               -d.hlavicka.kc_zakl1,  -d.hlavicka.kc_DPH2};
    QCOMPARE(celkemD, celkemF);
}

// One invoice with every kind of line, a header discount, skonto, rounding
// to whole crowns and an advance, worked out by hand.
void TestInvoiceComputation::fixtureInvoice()
{
    // The first line shows the path: 1237.20 less 10 % is 1113.48; 5 % and 2 % of that are 55.67
    // and 22.27, which leaves 1035.54. With the service at 418.50 the 21 % base is 1454.04 and its
    // tax 305.35. Adding 395.39 for the 12 % rate with its tax and 150.00 at rate 0 makes 2304.78.
    InvoiceInput in = invoice({line("S", 21, "1237.20", 3), line("V", 21, "500.00", 2), percentLine(21, -10),
                               line("S", 12, "399.60", 4), line("K", 12, "-20.00"), line("", 0, "150.00"),
                               line("T", 0, "0")},
                              "100");
    TFakturaHlavicka &h = in.hlavicka;
    h.typs = QStringLiteral("P");
    h.sleva = -5;
    h.skontro = -2;
    h.zaloha = castka("100.00");
    h.o_nazev1 = QStringLiteral("Odběratel s.r.o.");
    h.o_mesto = QStringLiteral("Brno");
    h.doprava = QStringLiteral("Vlastní");
    h.paket = QStringLiteral("2");
    h.pozn = {QStringLiteral("Děkujeme za nákup.")};
    in.banka.obsah = QStringLiteral("Komerční banka");
    in.banka.pred = QStringLiteral("19");
    in.banka.ucet = QStringLiteral("123456789");
    in.banka.banka = QStringLiteral("0100");

    const InvoiceResult v = computeInvoice(in);

    QStringList sloupce;
    for (const TFakturaPolozka &p : v.polozky)
        sloupce << itemColumns(p);
    const QStringList polozky{
        QStringLiteral("1237.20: -123.72/1113.48 -55.67/1057.81 -22.27/1091.21 201.66/1035.54"),
        QStringLiteral("500.00: -50.00/450.00 -22.50/427.50 -9.00/441.00 81.50/418.50"),
        untouched("0.00"),
        QStringLiteral("399.60: -20.00/379.60 -18.98/360.62 -7.59/372.01 46.57/353.03"),
        untouched("-20.00"),
        QStringLiteral("150.00: 0.00/0.00 0.00/0.00 0.00/0.00 0.00/150.00"),
        untouched("0.00")};
    QCOMPARE(sloupce, polozky);

    QStringList radky;
    for (const RecapRow &r : v.radkyRekapitulace)
        radky << recapRow(r);
    // 2304.78 is rounded to 2305.00, and the 21 % part takes the whole change: 2305.00 - 395.39 -
    // 150.00 = 1759.61, which divided by 1.21 is 1454.22 with 305.39 of tax. The 0.18 by which the
    // base grew comes back in z.zaokr. The advance of 100.00 then leaves 2205.00 to pay.
    const QStringList rekapitulace{QStringLiteral("Poskytnutá sleva -5,00%:|-97,15|||"),
                                   QStringLiteral("Sleva skontro -2,00%:|-38,86|||"),
                                   QStringLiteral("||||"),
                                   QStringLiteral("Celkem bez DPH :|1 957,07|||"),
                                   QStringLiteral("||||"),
                                   QStringLiteral("Základ daně 0 %:|150,00|||X"),
                                   QStringLiteral("Základ daně 12 %:|353,03|Daň:|42,36|X"),
                                   QStringLiteral("Základ daně 21 %:|1 454,22|Daň:|305,39|X"),
                                   QStringLiteral("||||"),
                                   QStringLiteral("Faktura celkem :|||2 305,00|"),
                                   QStringLiteral("K placení:|||2 205,00|")};
    QCOMPARE(radky, rekapitulace);

    const TFakturaHlavicka &z = v.hlavicka;
    QCOMPARE(z.DPH1, 12.0);
    QCOMPARE(z.kc_zakl1, castka("353.03"));
    QCOMPARE(z.kc_DPH1, castka("42.36"));
    QCOMPARE(z.DPH2, 21.0);
    QCOMPARE(z.kc_zakl2, castka("1454.22"));
    QCOMPARE(z.kc_DPH2, castka("305.39"));
    QCOMPARE(z.kc_zakl0, castka("150.00"));
    QCOMPARE(z.kc_zaokr, castka("2305.00"));
    QCOMPARE(z.kc_celk, castka("1957.07"));
    QCOMPARE(z.kc_kplaceni, castka("2205.00"));
    QCOMPARE(z.zaokr, castka("0.18"));
    QCOMPARE(z.sleva_p, -5.0);
    QCOMPARE(z.sleva_kc, castka("-97.15"));
    QCOMPARE(z.skontro, -2.0);
    QCOMPARE(z.skontro_kc, castka("-38.86"));
    // The same lines split another way: goods 1035.54 + 353.03, services 418.50. The free 150.00
    // is in neither, so the two do not add up to kc_celk.
    QCOMPARE(v.rekap.vyrobky, castka("1388.57"));
    QCOMPARE(v.rekap.vykony, castka("418.50"));
    QCOMPARE(z.obdobi, 202612);
    QCOMPARE(z.varianta, QStringLiteral("0.0"));
    QCOMPARE(z.datum, in.dnes);
    QCOMPARE(z.uziv, QStringLiteral("novak"));
    QCOMPARE(z.d_nazban, QStringLiteral("Komerční banka"));
    QCOMPARE(z.d_ucban, QStringLiteral("19-123456789"));
    QCOMPARE(z.d_kodban, QStringLiteral("0100"));
    // The recipient left empty takes the customer's name and address.
    QCOMPARE(z.p_nazev1, QStringLiteral("Odběratel s.r.o."));
    QCOMPARE(z.p_mesto, QStringLiteral("Brno"));

    // The numbers run on over both kinds, so the note gets 3 after two DOP lines. Its label is
    // empty, which leaves two blanks in the expected text.
    QStringList ostatni;
    for (const OtherLine &r : v.ostatni)
        ostatni << QStringLiteral("%1 %2 %3 %4").arg(r.typ).arg(r.poradi).arg(r.oznaceni, r.nazev);
    QCOMPARE(ostatni, (QStringList{QStringLiteral("DOP 1 Doprava Vlastní"), QStringLiteral("DOP 2 Balíky 2"),
                                   QStringLiteral("POZ 3  Děkujeme za nákup.")}));

    // The input is left as it was: the window takes the result only whole.
    QCOMPARE(in.polozky.front().POSLEVE, Money());
    QVERIFY(in.hlavicka.p_nazev1.isEmpty());
}

// One accumulator per rate in the order the rates first appear; the check
// sum holds the rounded line amounts, which need not equal the rate's total.
void TestInvoiceComputation::rateAccumulators()
{
    // The text line comes first and opens an accumulator for 12 % although its amount does not
    // count; with no discount koef stays 1. The line at rate 0 opens none, hence two. At 21 % the
    // coefficient alone would give 66.66 × 0.9 = 59.994, while kontrola adds the rounded lines,
    // 30.00 + 30.00.
    const InvoiceResult v =
        computeInvoice(invoice({line("T", 12, "0"), line("S", 21, "33.33"), line("S", 21, "33.33"),
                                percentLine(21, -10), line("S", 0, "5.00")}));
    QCOMPARE(v.suma.size(), size_t(2));
    QCOMPARE(v.suma[0].dan, 12.0);
    QCOMPARE(v.suma[0].koef, 1.0L);
    QCOMPARE(v.suma[1].dan, 21.0);
    QCOMPARE(v.suma[1].celk_kc, castka("66.66"));
    QCOMPARE(static_cast<double>(v.suma[1].sleva_proc), -10.0);
    // 0.9 has no exact binary form, so a tolerance is needed; the 1.0 of the undiscounted rate can
    // be compared exactly.
    QVERIFY(std::fabs(static_cast<double>(v.suma[1].koef) - 0.9) < 1e-12);
    QCOMPARE(v.suma[1].kontrola, castka("60.00"));
}

void TestInvoiceComputation::outOfRangeAmountFails()
{
    // An amount this large has to end in an exception, not in an invoice with a wrong total.
    QVERIFY_THROWS_EXCEPTION(VelorError, computeInvoice(invoice({line("S", 21, "900000000000000")})));
}

// No window is opened here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestInvoiceComputation)
#include "tst_invoicecomputation.moc"
