/*
 * Checks the sawn-timber invoice as data and as a previewed report. hlavicka() and ulozeneRadky()
 * describe one note whose lines are of three types: items, a caption and a remark.
 * zUlozenehoDokladu() sorts them into the tables for items, discounts and remarks, and zeZadani()
 * builds the same tables from sale lines held in memory. sloupce() turns a table into one string
 * for comparison. nahled() alone stores the note, and needs the print templates loaded in
 * initTestCase().
 */
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/output/QZ_U_FCE_REP.h"
#include "sawmill/FAP/QZ_U_FAP06.h"
#include "sawmill/logic/SawnLineText.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

// The sawn-timber invoice: the items grouped by line from the stored print
// image (a continuation line, a blank grade, a service line), the discount
// rows and total quantity, the same from the sale being entered, and a
// booked note previewed through the template of the catalogue.

namespace fakturareziva
{
constexpr int Dodlist = 777;

// The discount and skonto set here are part of every copy: 10 % with 1000, and 2 % with -200. A
// test that wants an invoice without them has to clear the amounts itself.
TFakturaHlavicka hlavicka()
{
    TFakturaHlavicka h;
    h.dodlist = Dodlist;
    h.cisfa = 2024055;
    h.pohyb = 51;
    h.p_nazev1 = u"Odběratel s.r.o."_s;
    h.dat_vys = h.dat_spla = h.dat_dph = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    h.kc_zakl2 = castka("10000");
    h.DPH2 = 21;
    h.kc_DPH2 = castka("2100");
    h.kc_celk = castka("10000");
    h.kc_kplaceni = castka("12100");
    h.sleva_p = 10;
    h.sleva_kc = castka("1000");
    h.skontro = 2;
    h.skontro_kc = castka("-200");
    return h;
}

// Shares its name with the radek() that initTestCase() calls to fill a table. The namespace keeps
// them apart, and initTestCase() has no using directive for it.
TDataFaktPolozky radek(const QString &typ, int poradi, const QString &nazev, const QString &uctovani = {},
                       double mnozstvi = 0)
{
    TDataFaktPolozky r;
    r.dodlist = Dodlist;
    r.typ = typ;
    r.poradi = poradi;
    // The mark on a text line says what the text is for: "NazSlevaP" makes it the caption of the
    // percent discount. Other lines get one product code for all.
    r.oznaceni = typ == QLatin1String("TXT") ? u"NazSlevaP"_s : u"1101010250"_s;
    r.nazev = nazev;
    r.uctovani = uctovani;
    r.mnozstvi = mnozstvi;
    r.cena = castka("800");
    r.dphproc = 21;
    r.celkem = castka("4000");
    return r;
}

// The stored lines: a stock line with a blank grade and its continuation,
// a service line, and the percent caption.
std::vector<TDataFaktPolozky> ulozeneRadky()
{
    const QString prvni = ZabalRadekReziva(
        {u"S"_s, u"1"_s, u"25 x 100"_s, QString(), u"Balik 7"_s, u"4 / 4,00"_s, QString(), QString(), u"Prkno"_s});
    // Only the pieces field is filled, and that is what makes this a continuation: it has no
    // product of its own to start a new group.
    const QString dalsi = ZabalRadekReziva(
        {QString(), QString(), QString(), QString(), QString(), u"6 / 4,50"_s, QString(), QString(), QString()});
    return {radek(u"POL"_s, 1, prvni, u"S"_s, 5), radek(u"POL"_s, 2, dalsi, u"S"_s, 7.5),
            radek(u"POL"_s, 3, u"Doprava"_s, u"V"_s, 2), radek(u"TXT"_s, 4, u"Sleva za odběr"_s),
            radek(u"POZ"_s, 5, u"Dodáno na stavbu"_s)};
}

QString sloupce(const ReportTable &t, const QStringList &jmena)
{
    QStringList radky;
    for (qsizetype i = 0; i < t.rowCount(); ++i) {
        QStringList r;
        for (const QString &jmeno : jmena) {
            const QVariant v = t.row(i).at(t.columnIndex(jmeno));
            // Money cells are told by their exact type and print with four decimals, as in
            // 1000.0000; everything else goes through toString(), so a quantity reads 1.25 and an
            // unset cell reads as nothing.
            r << (v.canConvert<Money>() && v.userType() == qMetaTypeId<Money>() ? v.value<Money>().toDecimalText()
                                                                                 : v.toString());
        }
        radky << r.join(u':');
    }
    return radky.join(u'|');
}
} // namespace fakturareziva

class TestFakturaReziva : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ulozenyTisk();
    void slevy_data();
    void slevy();
    void primyTisk();
    void bezRadkuNicNetiskne();
    void nahled();

private:
    TestDatabase m_database;
};

void TestFakturaReziva::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"fakturant"_s, true);
    // The preview in nahled() is drawn through these templates; the tests that only build tables
    // do not use them.
    NactiTiskoveSablony();
    Sql::exec(db(), u"delete from cis21"_s);
    radek("cis21", u"kod, obsah"_s, {1, u"Smrk"_s});
}

void TestFakturaReziva::init()
{
    Sql::exec(db(), u"delete from faktpolozky"_s);
    Sql::exec(db(), u"delete from faktzahlavi"_s);
}

void TestFakturaReziva::ulozenyTisk()
{
    using namespace fakturareziva;
    // Given in reverse: the groups follow the lines' PORADI.
    std::vector<TDataFaktPolozky> radky = ulozeneRadky();
    // Reversing puts the continuation before its parent, so groups built in the order given would
    // come out wrong.
    std::reverse(radky.begin(), radky.end());
    SawnInvoicePrintData data;
    data.zUlozenehoDokladu(hlavicka(), radky);
    const ReportTable polozky = data.tabulka(SawnInvoicePrintData::TabulkaPolozek);
    // The continuation line shares the group of the line above; a blank
    // grade reads 0; a service line starts a group of its own.
    QCOMPARE(sloupce(polozky, {u"spoj"_s, u"BOS"_s, u"drevina"_s, u"jakost"_s, u"balik"_s, u"kusy1"_s, u"nazev"_s}),
             u"1:S:Smrk:0:Balik 7:4 / 4,00:Prkno|1: ::0::6 / 4,50:|2::::::Doprava"_s);
    // The remark line goes to a table of its own, and neither it nor the caption line appears
    // among the items above.
    QCOMPARE(data.tabulka(SawnInvoicePrintData::TabulkaPoznamek).rowCount(), 1);
    QCOMPARE(data.tabulka(SawnInvoicePrintData::TabulkaRekapitulace).row(0).at(3).toString(), u"Faktura:"_s);
    QCOMPARE(data.promenna(u"CelKcBez"_s), u"10 000,00"_s);
}

void TestFakturaReziva::slevy_data()
{
    QTest::addColumn<double>("slevaP");
    QTest::addColumn<QString>("slevaKc");
    QTest::addColumn<QString>("skontroKc");
    QTest::addColumn<QString>("radky");
    QTest::addColumn<QString>("celMnoz");

    // Stock quantities 5 + 7,5 = 12,5 m3; the service line's quantity does not count.
    QTest::newRow("percent over 12,5 m3 with the caption stored, and skonto")
        << 10.0 << u"1000"_s << u"-200"_s
        << u"Sleva za odběr:1.25:1000.0000:3|Skontro 2,00 %::-200.0000:4"_s << u"13,750"_s;
    // The header still carries the 2 % skonto rate here, since slevy() replaces only its amount; a
    // zero amount is enough to leave the row out.
    QTest::newRow("no discount: one empty row") << 0.0 << u"0"_s << u"0"_s << u":::"_s << u"12,500"_s;
}

void TestFakturaReziva::slevy()
{
    using namespace fakturareziva;
    QFETCH(double, slevaP);
    QFETCH(QString, slevaKc);
    QFETCH(QString, skontroKc);
    TFakturaHlavicka h = hlavicka();
    h.sleva_p = slevaP;
    h.sleva_kc = castka(slevaKc.toLatin1().constData());
    h.skontro_kc = castka(skontroKc.toLatin1().constData());
    SawnInvoicePrintData data;
    data.zUlozenehoDokladu(h, ulozeneRadky());
    QTEST(sloupce(data.tabulka(SawnInvoicePrintData::TabulkaSlev),
                  {u"nazev"_s, u"mnozstvi"_s, u"celkem"_s, u"spoj"_s}),
          "radky");
    QTEST(data.promenna(u"CelMnoz"_s), "celMnoz");
}

void TestFakturaReziva::primyTisk()
{
    using namespace fakturareziva;
    SawnSaleLine prvni;
    prvni.Spoj = 1;
    prvni.bos = u"S"_s;
    prvni.drevina = u"1"_s;
    prvni.jakost = u"0"_s;
    prvni.cvyr = u"1101010250"_s;
    prvni.nvyr = u"Prkno"_s;
    prvni.kubiky = 4;
    prvni.kc = castka("3200");
    SawnSaleLine sluzba;
    sluzba.Spoj = 2;
    sluzba.nvyr = u"Doprava"_s;
    sluzba.kusyRad = 1;
    TFakturaHlavicka h = hlavicka();
    // A money amount with a zero percentage: the row is captioned "Sleva" for the negative sign,
    // and the total stays at the 4 m3 of the first line because no percentage is added to it.
    h.sleva_kc = castka("-100");
    h.sleva_p = 0;
    h.skontro_kc = Money();
    SawnInvoicePrintData data;
    data.zeZadani(h, {prvni, sluzba}, TNazvySlev());
    // A grade that cleans to 0 is left empty; the discount caption follows the sign.
    QCOMPARE(sloupce(data.tabulka(SawnInvoicePrintData::TabulkaPolozek),
                     {u"spoj"_s, u"drevina"_s, u"jakost"_s, u"mnozstvi"_s, u"kusyrad"_s}),
             u"1:Smrk::4:|2::::1"_s);
    // One row only: the skonto amount is empty, so its rate of 2 prints nothing. The discount
    // follows the two sale lines as number 3.
    QCOMPARE(sloupce(data.tabulka(SawnInvoicePrintData::TabulkaSlev), {u"nazev"_s, u"spoj"_s}), u"Sleva:3"_s);
    QCOMPARE(data.promenna(u"CelMnoz"_s), u"4,000"_s);
    QCOMPARE(sloupce(data.tabulka(SawnInvoicePrintData::TabulkaPoznamek), {u"nazev"_s}), QString());
}

void TestFakturaReziva::bezRadkuNicNetiskne()
{
    SawnInvoicePrintData data;
    // This overload is given only a number and reports by its result whether there is anything to
    // print. init() has emptied both tables, so the note cannot be found.
    QVERIFY(!data.zUlozenehoDokladu(fakturareziva::Dodlist));
}

void TestFakturaReziva::nahled()
{
    using namespace fakturareziva;
    FakePrintServices tiskarny;
    ScriptedMessages zpravy;
    TFakturaHlavicka h = hlavicka();
    h.Zapis(AkceNew);
    std::vector<TDataFaktPolozky> radky = ulozeneRadky();
    // The lines are stored next to the header under the same number, since the preview is started
    // with that number alone.
    TDataFaktPolozky::VlozNove(radky);

    QVERIFY(PreviewTexts::closingPreviews([] { VytvorFAP06().OpisDBSpust(Dodlist); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(FormularFakturyReziva);
    const QString chybi = PreviewTexts::missingText(
        texty, {u"Faktura - daňový doklad č: 2024055"_s, u"B/S"_s, u"Kusy/Délka (šířka)"_s, u"Smrk"_s,
                u"Balik 7"_s, u"4 / 4,00"_s, u"6 / 4,50"_s, u"Doprava"_s, u"Sleva za odběr"_s, u"1,250"_s,
                u"Skontro 2,00 %"_s, u"13,750"_s, u"Faktura:"_s, u"Dodáno na stavbu"_s});
    QVERIFY2(chybi.isEmpty(), qPrintable(chybi + u"\n"_s + texty.join(u'\n')));
}

QTEST_MAIN(TestFakturaReziva)
#include "tst_fakturareziva.moc"
