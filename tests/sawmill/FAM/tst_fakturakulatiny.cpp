/*
 * Checks what a log invoice prints, first as the tables and variables of LogInvoicePrintData and
 * last as the text of a previewed report. hlavicka() and ulozeneRadky() build one fixed note in
 * memory; the tests change single header fields, hand the note to zUlozenehoDokladu() and read the
 * result through sloupce(). primyTisk() uses the other entry, zeZadani(), with sale rows that were
 * not stored before. Only nahled() writes the note to the database, so it relies on init() having
 * emptied both invoice tables.
 */
#include "db/Sql.h"
#include "sawmill/FAM/QZ_U_FAM06.h"
#include "sawmill/logic/LogLineText.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ReportTableText.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The log invoice: the items of the stored print image each a line of its
// own with the log columns unpacked (or the stored text whole), the money
// and percent discounts as two rows, the parameters left out when empty,
// the sale being entered, and a booked note previewed through its layout.

namespace fakturakulatiny
{
constexpr int Dodlist = 778;

// The amounts agree with each other: a base of 1000 at 21 % gives 210 of tax and 1210 to pay. No
// discount and no puvkc is set here, so a test that needs one sets it on its own copy.
TFakturaHlavicka hlavicka()
{
    TFakturaHlavicka h;
    h.dodlist = Dodlist;
    h.cisfa = 2024056;
    h.pohyb = 73;
    h.p_nazev1 = u"Odběratel s.r.o."_s;
    h.dat_vys = h.dat_spla = h.dat_dph = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    h.kc_zakl2 = castka("1000");
    h.DPH2 = 21;
    h.kc_DPH2 = castka("210");
    h.kc_celk = castka("1000");
    h.kc_kplaceni = castka("1210");
    return h;
}

TDataFaktPolozky polozka(int poradi, const QString &nazev, const QString &uctovani, double mnozstvi, double kusy)
{
    TDataFaktPolozky r;
    r.dodlist = Dodlist;
    r.typ = u"POL"_s;
    r.poradi = poradi;
    r.oznaceni = u"KUL1"_s;
    r.nazev = nazev;
    r.uctovani = uctovani;
    r.mnozstvi = mnozstvi;
    r.kusy = kusy;
    r.cena = castka("500");
    r.dphproc = 21;
    r.celkem = castka("500");
    return r;
}

// A packed log line, a log line stored with a blank grade and a zero
// diameter, and a service line.
std::vector<TDataFaktPolozky> ulozeneRadky()
{
    // The blanks inside the second text are data: 12, 0, 0 and 4 are expected to be read out of
    // it, so its spacing must stay as it is.
    return {polozka(1, ZabalRadekKulatiny({1, 2, 41, 3.75, u"Smrk kulatina"_s}), u"S"_s, 1.5, 4),
            polozka(2, u"12 0    4    Buk bez rozměru"_s, u"S"_s, 0.5, 0),
            polozka(3, u"Doprava"_s, u"V"_s, 2, 0)};
}

// Flattens the named columns to one string, cells joined by ':' and rows by '|', so that a single
// comparison covers values, row order and row count. An empty cell leaves nothing between its
// colons, which makes one empty row of four columns read ":::".
QString sloupce(const ReportTable &t, const QStringList &jmena)
{
    QStringList radky;
    for (qsizetype i = 0; i < t.rowCount(); ++i) {
        QStringList r;
        for (const QString &jmeno : jmena)
            r << ReportTableText::hodnota(t.row(i).at(t.columnIndex(jmeno)));
        radky << r.join(u':');
    }
    return radky.join(u'|');
}
} // namespace fakturakulatiny

class TestFakturaKulatiny : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ulozenyTisk();
    void slevy_data();
    void slevy();
    void puvodniCastka_data();
    void puvodniCastka();
    void primyTisk();
    void nahled();

private:
    TestDatabase m_database;
};

void TestFakturaKulatiny::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"fakturant"_s, true);
    // The seeded species are replaced by just the two codes the lines use, 1 and 12, so the names
    // expected in the tables are fixed here.
    Sql::exec(db(), u"delete from cis21"_s);
    radek("cis21", u"kod, obsah"_s, {1, u"Smrk"_s});
    radek("cis21", u"kod, obsah"_s, {12, u"Buk"_s});
}

void TestFakturaKulatiny::init()
{
    Sql::exec(db(), u"delete from faktpolozky"_s);
    Sql::exec(db(), u"delete from faktzahlavi"_s);
}

// Pieces come from the row's own kusy and not from the packed text: 4 in the first line, and an
// empty cell for the 0 of the second. The total is 1.5 + 0.5 = 2, where the service's 2 would have
// made it 4.
void TestFakturaKulatiny::ulozenyTisk()
{
    using namespace fakturakulatiny;
    LogInvoicePrintData data;
    data.zUlozenehoDokladu(hlavicka(), ulozeneRadky());
    // Every line its own; the second keeps its stored text whole.
    QCOMPARE(sloupce(data.tabulka(LogInvoicePrintData::TabulkaPolozek),
                     {u"spoj"_s, u"drevina"_s, u"jakost"_s, u"prumer"_s, u"delka"_s, u"kusy"_s, u"nazev"_s}),
             u"1:Smrk:2:41:3.75:4:Smrk kulatina|2:Buk:0:0:4::12 0    4    Buk bez rozměru|3::::::Doprava"_s);
    // The service's quantity does not count.
    QCOMPARE(data.promenna(u"CelMnoz"_s), u"2,000"_s);
    QCOMPARE(data.promenna(u"CelKcBez"_s), u"1 000,00"_s);
    QVERIFY(!data.maPromennou(u"D_Drcs_text"_s));
}

void TestFakturaKulatiny::slevy_data()
{
    QTest::addColumn<QString>("slevaCzk");
    QTest::addColumn<double>("slevaP");
    QTest::addColumn<QString>("slevaKc");
    QTest::addColumn<QString>("radky");
    // The three items hold numbers 1 to 3, so the discounts go on with 4 and 5. The money row has
    // no quantity; the percent row gets -10 % of the 2 units, -0.2. The amount -90 is 10 % of the
    // 900 left after the money discount.
    QTest::newRow("money and percent: two rows, money first")
        << u"-100"_s << -10.0 << u"-90"_s << u"Sleva::-100:4|Sleva:-0.2:-90:5"_s;
    // A positive percentage changes the caption and gives 5 % of 2 = 0.1. The amount is the
    // header's own 45, not 5 % of the 1000 base, and with no money row before it the row takes
    // number 4.
    QTest::newRow("a percent surcharge alone") << u"0"_s << 5.0 << u"45"_s << u"Přirážka :0.1:45:4"_s;
    QTest::newRow("no discount: one empty row") << u"0"_s << 0.0 << u"0"_s << u":::"_s;
}

void TestFakturaKulatiny::slevy()
{
    using namespace fakturakulatiny;
    QFETCH(QString, slevaCzk);
    QFETCH(double, slevaP);
    QFETCH(QString, slevaKc);
    TFakturaHlavicka h = hlavicka();
    // The temporary byte array lives to the end of the full expression, so the pointer is valid
    // for the call to castka() but must not be kept in a variable.
    h.slevaCZK = castka(slevaCzk.toLatin1().constData());
    h.sleva_p = slevaP;
    h.sleva_kc = castka(slevaKc.toLatin1().constData());
    LogInvoicePrintData data;
    data.zUlozenehoDokladu(h, ulozeneRadky());
    // QTEST compares with the "radky" column of the current data row, so that name must match the
    // one added in slevy_data().
    QTEST(sloupce(data.tabulka(LogInvoicePrintData::TabulkaSlev), {u"nazev"_s, u"mnozstvi"_s, u"celkem"_s, u"spoj"_s}),
          "radky");
}

void TestFakturaKulatiny::puvodniCastka_data()
{
    QTest::addColumn<QString>("puvKc");
    QTest::addColumn<bool>("parametry");
    QTest::newRow("none: left to the layout") << u"0"_s << false;
    QTest::newRow("a claim: set") << u"250"_s << true;
}

void TestFakturaKulatiny::puvodniCastka()
{
    using namespace fakturakulatiny;
    QFETCH(QString, puvKc);
    TFakturaHlavicka h = hlavicka();
    h.puvkc = castka(puvKc.toLatin1().constData());
    LogInvoicePrintData data;
    data.zUlozenehoDokladu(h, ulozeneRadky());
    QFETCH(bool, parametry);
    // Presence is tested, not value: with a zero puvkc both names must be missing altogether,
    // since a variable set to zero or to empty text would still count as present.
    QCOMPARE(data.maPromennou(u"puvKcText"_s), parametry);
    QCOMPARE(data.maPromennou(u"puvKc"_s), parametry);
}

void TestFakturaKulatiny::primyTisk()
{
    LogSaleRow kulatina;
    kulatina.druh = u"S"_s;
    kulatina.cvyr = u"KUL1"_s;
    kulatina.nvyr = u"Smrk kulatina"_s;
    kulatina.drevina = 1;
    // The same grade 0 prints as "0" when it comes from a stored line, see ulozenyTisk(); only the
    // direct path blanks it. The kind column differs again, as the service row still shows its 0
    // there.
    kulatina.jakost = 0;
    kulatina.druhkul = 3;
    kulatina.prumer = 27.5;
    kulatina.delka = 4;
    kulatina.kusy = 6;
    kulatina.kubiky = 1.25;
    kulatina.kc_prodej = castka("625");
    LogSaleRow sluzba;
    sluzba.druh = u"V"_s;
    sluzba.nvyr = u"Doprava"_s;
    sluzba.kusy = 1;
    LogInvoicePrintData data;
    data.zeZadani(fakturakulatiny::hlavicka(), {kulatina, sluzba}, TNazvySlev());
    // A grade of 0 is left empty; the service has no log columns.
    QCOMPARE(fakturakulatiny::sloupce(data.tabulka(LogInvoicePrintData::TabulkaPolozek),
                                      {u"drevina"_s, u"jakost"_s, u"druhkul"_s, u"prumer"_s, u"kusy"_s, u"nazev"_s}),
             u"Smrk::3:27.5:6:Smrk kulatina|::0::1:Doprava"_s);
    // The total is the cubic volume of the log row, 1.25, and not its 6 pieces.
    QCOMPARE(data.promenna(u"CelMnoz"_s), u"1,250"_s);
}

void TestFakturaKulatiny::nahled()
{
    using namespace fakturakulatiny;
    FakePrintServices tiskarny;
    ScriptedMessages zpravy;
    TFakturaHlavicka h = hlavicka();
    h.slevaCZK = castka("-100");
    h.sleva_p = -10;
    h.sleva_kc = castka("-90");
    // Header and lines must both be in the database before the preview, because OpisDBSpust() is
    // given nothing but the note number.
    h.Zapis(AkceNew);
    std::vector<TDataFaktPolozky> radky = ulozeneRadky();
    TDataFaktPolozky::VlozNove(radky);

    QVERIFY(PreviewTexts::closingPreviews([] { VytvorFAM06().OpisDBSpust(Dodlist); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(LogInvoicePrintData::Sestava);
    const QString chybi = PreviewTexts::missingText(
        texty, {u"Faktura - daňový doklad č: 2024056"_s, u"Dřevina"_s, u"Smrk"_s, u"Smrk kulatina"_s, u"41"_s,
                u"3,75"_s, u"12 0    4    Buk bez rozměru"_s, u"Doprava"_s, u"Faktura:"_s});
    QVERIFY2(chybi.isEmpty(), qPrintable(chybi + u"\n"_s + texty.join(u'\n')));
    // The money discount row comes before the percent one.
    const qsizetype penize = texty.indexOf(u"-100,00"_s);
    // indexOf() matches whole texts and gives -1 when there is none. Requiring penize >= 0 and
    // procenta > penize therefore proves that both amounts were printed as well as their order.
    const qsizetype procenta = texty.indexOf(u"-90,00"_s);
    QVERIFY2(penize >= 0 && procenta > penize, qPrintable(texty.join(u'\n')));
}

// The class with Q_OBJECT is declared in a .cpp, so its generated .moc has to be included after it
// or the test would not link.
QTEST_MAIN(TestFakturaKulatiny)
#include "tst_fakturakulatiny.moc"
