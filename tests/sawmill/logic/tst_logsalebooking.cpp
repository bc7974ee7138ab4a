/*
 * Books a log sale into a test database and reads the written tables back as text. prodej() builds
 * the document and computes it, ZauctujProdejKulatiny() books it, and sloupec() and pocet() fetch
 * what reached the invoice, print line, movement and parameter tables. init() empties those tables
 * and sets the invoice counter and two stock rows before each data row, which is why exact numbers
 * such as note 1 can be expected. The document object is checked too, since booking writes its new
 * state and numbers into it.
 */
#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/LogSaleBooking.h"
#include "tests/sawmill/LogStockFixture.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// The booking of a log sale: the delivery note of kind "M" under a new
// number, the header, the print lines with the packed log names, one log
// movement per log row with the log stock lowered when it is kept, the
// raised invoice counter, and that a failure leaves nothing.

namespace logsalebooking
{
// Used by the stock rows in init() as well as by the sold rows; the sale has to name the same
// centre and product for the stock row to be lowered.
constexpr int Stredisko = 5;
constexpr int Faktura = 2024001;
const QString Kulatina = u"KUL-SM"_s;

// Four of the ten logs of the stock row of that diameter, 1 m3 worth 400.00
// sold at 500.00.
LogSaleRow kulatina(double prumer)
{
    // kc_celk is the stock value, 4 of 10 logs at 100.00 each, and kc_prodej the selling amount.
    // Keeping them different shows in the movement if the two were swapped.
    LogSaleRow r;
    r.druh = u"S"_s;
    r.stredisko = Stredisko;
    r.ucet_zasob = 131;
    r.cvyr = Kulatina;
    r.nvyr = u"Smrk kulatina"_s;
    r.drevina = 3;
    r.jakost = 2;
    r.druhkul = 1;
    r.prumer = prumer;
    r.delka = 4;
    r.kusy = 4;
    r.kubiky = 1;
    r.cena = castka("500");
    r.kc_celk = castka("400");
    r.kc_prodej = castka("500");
    r.dph_saz = 21;
    return r;
}

// A row of kind "V" with 2 x 150.00 = 300.00; it gets a print line but no log movement and touches
// no stock.
LogSaleRow doprava()
{
    LogSaleRow r;
    r.druh = u"V"_s;
    r.stredisko = Stredisko;
    r.cvyr = u"DOPRAVA"_s;
    r.nvyr = u"Doprava"_s;
    r.kusy = 2;
    r.cena = castka("150");
    r.kc_prodej = castka("300");
    r.dph_saz = 21;
    return r;
}

// A sale of two log rows and a transport service; the header holds the
// delivery note 5, which the booking does not keep.
LogSaleDocument prodej()
{
    LogSaleDocument d;
    d.MD_Radky = {kulatina(30), kulatina(41), doprava()};
    TFakturaHlavicka &h = d.zaklad.VetaHlavicka;
    h.dodlist = 5;
    h.cisfa = Faktura;
    h.pohyb = 73;
    h.cena_s_dph = true;
    h.p_nazev1 = u"Odběratel"_s;
    h.dat_vys = h.dat_spla = h.dat_dph = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    // Booking works on computed rows, so the computation comes first; the 105.00 of VAT expected
    // in each movement is 21 % of 500.00.
    VypocetFakturyKulatiny(d, QString());
    return d;
}

// The name is joined into the SQL because a table name cannot be bound as a parameter; pass fixed
// names only.
int pocet(const QString &tabulka)
{
    return Sql::value(db(), u"select count(*) from "_s + tabulka).toInt();
}

// Columns are joined by ":" and rows by "|", and an empty result gives an empty string. A query
// that can return several rows needs its own order by, or the compared text may change between
// runs.
QString sloupec(const QString &sql)
{
    QSqlQuery q = Sql::exec(db(), sql);
    QStringList texty;
    while (q.next()) {
        QStringList radek;
        for (int i = 0; i < q.record().count(); ++i)
            radek << q.value(i).toString();
        texty << radek.join(u':');
    }
    return texty.join(u'|');
}
} // namespace logsalebooking

class TestLogSaleBooking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void zauctovani_data();
    void zauctovani();
    void tiskoveRadky();
    void selhaniNechaNic_data();
    void selhaniNechaNic();

private:
    TestDatabase m_database;
};

void TestLogSaleBooking::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"tester"_s;
    Relace().AktualniObdobi = u"202403"_s;
}

// With faktury emptied, the next delivery note number is 1, and the counter is put back to 2024001
// after a booking has raised it.
void TestLogSaleBooking::init()
{
    using namespace logsalebooking;
    LogStockFixture::vyprazdni();
    for (const char *tabulka : {"faktury", "faktzahlavi", "faktpolozky"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    parametr(u"CISFA"_s, QString::number(Faktura));
    LogStockFixture::radekKulatiny(Stredisko, 30, Kulatina);
    LogStockFixture::radekKulatiny(Stredisko, 41, Kulatina);
}

// Both rows book the same sale and differ in SKLAD_KUL alone. When kept, each stock row drops by 4
// pieces, 1.000 m3 and 400.00, the stock value and not the selling amount of 500.00.
void TestLogSaleBooking::zauctovani_data()
{
    QTest::addColumn<QString>("skladKulatiny");
    QTest::addColumn<QStringList>("sklad");
    QTest::newRow("log stock kept: lowered")
        << u"ano"_s << QStringList{u"30: 6 ks 1.500 m3 600.00"_s, u"41: 6 ks 1.500 m3 600.00"_s};
    QTest::newRow("log stock not kept: untouched")
        << u"ne"_s << QStringList{u"30: 10 ks 2.500 m3 1000.00"_s, u"41: 10 ks 2.500 m3 1000.00"_s};
}

void TestLogSaleBooking::zauctovani()
{
    using namespace logsalebooking;
    QFETCH(QString, skladKulatiny);
    parametr(u"SKLAD_KUL"_s, skladKulatiny);
    LogSaleDocument d = prodej();

    // The register is empty, so the invoice number must not be reported as taken.
    QVERIFY(!ZauctujProdejKulatiny(d, 21).cisloObsazeno);

    QCOMPARE(d.zaklad.vol_Stav, FakturaZauctovana);
    // A new delivery-note number on an empty register, not the header's 5.
    QCOMPARE(d.zaklad.VetaHlavicka.dodlist, 1);
    // A single row in faktury for the whole sale: kind, note number, invoice number, centre and
    // movement code.
    QCOMPARE(sloupec(u"select druh, dodlist, cisfa, stredisko, pohyb from faktury"_s), u"M:1:2024001:5:73"_s);
    QCOMPARE(pocet(u"faktzahlavi"_s), 1);
    QCOMPARE(sloupec(u"select dodlist, cisfa from faktzahlavi"_s), u"1:2024001"_s);
    QCOMPARE(sloupec(u"select hodnota from zaklparam where kod = 'CISFA'"_s), QString::number(Faktura + 1));
    // One movement per log row, under one document and the new note.
    QCOMPARE(sloupec(u"select stredisko, ucet_zasob, drevina, jakost, druhkul, prumer, delka, kusy, kubiky, cvyr, "
                     "pohyb, doklad, dodlist, porlist, manlist, tabu, obdobi from porezpol order by prumer"_s),
             u"5:131:3:2:1:30:4:4:1:KUL-SM:73:1:1:0:0:0:202403|5:131:3:2:1:41:4:4:1:KUL-SM:73:1:1:0:0:0:202403"_s);
    // Decimals are stripped for a shorter expected text: stock value, selling amount and VAT of
    // each log row.
    QCOMPARE(sloupec(u"select kc_celk, kc_prodej, kc_dph from porezpol order by prumer"_s).replace(u".00"_s, QString()),
             u"400:500:105|400:500:105"_s);
    // The document number given to the movements is handed back in the sale object; it matches the
    // doklad column read above.
    QCOMPARE(d.zaklad.doklad_zapis_akt, 1);
    QTEST(LogStockFixture::sklad(), "sklad");
}

// A log line stores its name packed, 13 characters of species, grade, diameter and length before
// the name, while the service keeps plain "Doprava". In the quantity check ".000" has to be
// removed before ".00", otherwise "1.000" would turn into "10".
void TestLogSaleBooking::tiskoveRadky()
{
    using namespace logsalebooking;
    LogSaleDocument d = prodej();

    ZauctujProdejKulatiny(d, 21);

    const QString nazev = u"Smrk kulatina"_s.leftJustified(70, u' ');
    QCOMPARE(sloupec(u"select typ, poradi, uctovani, nazev from faktpolozky where typ = 'POL' order by poradi"_s),
             u"POL:1:S:3 230   4    "_s + nazev + u"|POL:2:S:3 241   4    "_s + nazev + u"|POL:3:V:Doprava"_s);
    // Logs by volume with their pieces; the service by its quantity.
    QCOMPARE(sloupec(u"select mnozstvi, kusy from faktpolozky where typ = 'POL' order by poradi"_s)
                 .replace(u".000"_s, QString())
                 .replace(u".00"_s, QString()),
             u"1:4|1:4|2:0"_s);
}

// Two different tables refuse the insert, so the undoing is tried at two separate writes of the
// booking.
void TestLogSaleBooking::selhaniNechaNic_data()
{
    QTest::addColumn<QString>("odmitnutaTabulka");
    QTest::newRow("the log movements refused") << u"porezpol"_s;
    QTest::newRow("the print lines refused") << u"faktpolozky"_s;
}

// Checks the database and the object: after the exception the document must be back to its empty
// state with the header's note 5, as if booking had not been called.
void TestLogSaleBooking::selhaniNechaNic()
{
    using namespace logsalebooking;
    QFETCH(QString, odmitnutaTabulka);
    LogSaleDocument d = prodej();
    // An optional lets the refusal be lifted in mid-function by reset(), before the results are
    // read, and still end by itself if a check returns early.
    std::optional<ChybaZapisu> chyba;
    chyba.emplace(odmitnutaTabulka, u"insert"_s);

    QVERIFY_THROWS_EXCEPTION(VelorError, ZauctujProdejKulatiny(d, 21));

    chyba.reset();
    // Counts cannot be negative, so a sum of 0 proves each of the four tables empty.
    QCOMPARE(pocet(u"porezpol"_s) + pocet(u"faktury"_s) + pocet(u"faktzahlavi"_s) + pocet(u"faktpolozky"_s), 0);
    QCOMPARE(LogStockFixture::sklad(),
             (QStringList{u"30: 10 ks 2.500 m3 1000.00"_s, u"41: 10 ks 2.500 m3 1000.00"_s}));
    QCOMPARE(sloupec(u"select hodnota from zaklparam where kod = 'CISFA'"_s), QString::number(Faktura));
    QCOMPARE(d.zaklad.vol_Stav, FakturaPrazdna);
    QCOMPARE(d.zaklad.VetaHlavicka.dodlist, 5);
}

QTEST_MAIN(TestLogSaleBooking)
#include "tst_logsalebooking.moc"
