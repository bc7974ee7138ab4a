/*
 * Builds invoice headers and lines with small helpers, feeds them to InvoicePrintData and compares
 * the resulting tables and variables as plain text. Many tests pass the records straight in;
 * others store them first and load or print them by delivery note number, and one prepares an
 * invoice that was never stored. The movement types that decide titles come from the database, so
 * the setup that runs once must connect and fill them before any test. The print image tables are
 * emptied before each run, because the tests that write share one document number. The final test
 * goes through preview, page file and PDF.
 */
#include "tests/support/TestMoney.h"
#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/output/QZ_U_FCE_REP.h"
#include "frame/output/QZ_U_Rep02.h"
#include "output/ReportDocument.h"
#include "output/ReportPageFile.h"
#include "output/ReportPainter.h"
#include "invoicing/logic/InvoicePrintData.h"
#include "invoicing/FAK/QZ_U_FAK06.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/frame/output/PdfText.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The data of the invoice image, prepared from a stored print image and from
// an invoice being entered, and one booked invoice previewed through the
// template of the catalogue.
class TestInvoicePrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void title_data();
    void title();
    void transportPairs_data();
    void transportPairs();
    void lineCopy();
    void discountRows();
    void orderReference_data();
    void orderReference();
    void recap_data();
    void recap();
    void storedLinesInPoradiOrder();
    void noLinesPrintsNothing();
    void entryFromMemory();
    void bookedInvoicePreviewed();

private:
    TestDatabase m_database;
    // The connection of the application's shared data module, so the setup statements run on the
    // connection that module hands out.
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
};

namespace
{

// Key shared by the header and its lines; both builders below set it, which ties the rows together
// once they are stored.
constexpr int Dodlist = 555;
constexpr int Faktura = 2024017;
// Codes of the movements that initTestCase() inserts. A header carries just the code, so a test's
// title depends on the row stored under it.
constexpr int PohybFaktura = 51;
constexpr int PohybPodklad = 52; // OKRUH 99 and TYP 4
constexpr int PohybDobropis = 54;
constexpr int PohybHotove = 55;


// The amounts agree with each other: 1000 at 21 % is 210 of tax and 1210 to pay. Tests overwrite
// single fields and leave the rest, so a change here shifts many expected values.
TFakturaHlavicka hlavickaTisku(int pohyb = PohybFaktura)
{
    TFakturaHlavicka h;
    h.dodlist = Dodlist;
    h.cisfa = Faktura;
    h.pohyb = pohyb;
    // The value 0 stands for no customer order and prints nothing, just as an empty text does.
    h.objednavka = u"0"_s;
    h.d_ico = 87654321;
    h.d_nazev1 = u"Dodavatel s.r.o."_s;
    h.p_ico = 1234;
    h.p_nazev1 = u"Příjemce s.r.o."_s;
    h.dat_vys = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    h.dat_spla = QDateTime(QDate(2024, 3, 19), QTime(0, 0));
    h.dat_dph = QDateTime(QDate(2024, 3, 4), QTime(0, 0));
    h.kc_zakl2 = castka("1000");
    h.DPH2 = 21;
    h.kc_DPH2 = castka("210");
    h.kc_kplaceni = castka("1210");
    return h;
}

// Sets what the line types have in common. Amounts and quantities keep their defaults, and callers
// fill in what their type needs.
TDataFaktPolozky radek(const QString &typ, int poradi, const QString &oznaceni, const QString &nazev)
{
    TDataFaktPolozky r;
    r.dodlist = Dodlist;
    r.typ = typ;
    r.poradi = poradi;
    r.oznaceni = oznaceni;
    r.nazev = nazev;
    return r;
}

TDataFaktPolozky polozka(int poradi, const QString &kod, double mnozstvi, const char *cena)
{
    TDataFaktPolozky r = radek(u"POL"_s, poradi, kod, u"Zboží "_s + kod);
    r.mj = u"ks"_s;
    r.mnozstvi = mnozstvi;
    r.cena = castka(cena);
    r.dphproc = 21;
    // The amount follows from quantity and price, 2 * 10 giving 20; a test that wants another
    // amount must set it afterwards.
    r.celkem = Money::fromLongDouble(static_cast<long double>(mnozstvi) * r.cena.toLongDouble());
    return r;
}

// A VAT line keeps its base in the price field and its tax in dphkc. The total is left unset, so
// the 1210 expected in the recapitulation has to come from base plus tax.
TDataFaktPolozky dph(int poradi, const char *zaklad, double sazba, const char *dan)
{
    TDataFaktPolozky r = radek(u"DPH"_s, poradi, {}, u"Rekapitulace DPH"_s);
    r.cena = castka(zaklad);
    r.dphproc = sazba;
    r.dphkc = castka(dan);
    return r;
}

// Uses the overload that takes the records themselves, so the header and lines need not be stored.
InvoicePrintData zUlozenych(const TFakturaHlavicka &h, const std::vector<TDataFaktPolozky> &radky)
{
    InvoicePrintData data;
    data.zUlozenehoDokladu(h, radky);
    return data;
}

// A value as text: "" for a value not set, amounts without trailing zeros.
QString text(const QVariant &v)
{
    // Numbers and texts other than Money go through QVariant's own conversion, where a value that
    // is not set gives an empty text. That is how the tests tell an empty cell from a 0.
    if (v.metaType() != QMetaType::fromType<Money>())
        return v.toString();
    QString t = v.value<Money>().toDecimalText();
    // Money text has four decimals, so the loop stops at the point at the latest and keeps the
    // zeros of the whole part: 1000.0000 becomes 1000. and then 1000.
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    return t;
}

// One column of a table, each value as text.
QStringList sloupec(const ReportTable &tabulka, const QString &jmeno)
{
    QStringList hodnoty;
    // The name must be a column of the table, since the index is used without a check.
    const qsizetype i = tabulka.columnIndex(jmeno);
    for (qsizetype r = 0; r < tabulka.rowCount(); ++r)
        hodnoty << text(tabulka.row(r).at(i));
    return hodnoty;
}

// Each row of a table as its values joined by "|".
QStringList radky(const ReportTable &tabulka)
{
    QStringList vysledek;
    for (qsizetype r = 0; r < tabulka.rowCount(); ++r) {
        QStringList hodnoty;
        for (const QVariant &v : tabulka.row(r))
            hodnoty << text(v);
        vysledek << hodnoty.join(u'|');
    }
    return vysledek;
}

} // namespace

void TestInvoicePrint::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    // Comes before any use of db(), which needs the open connection.
    m_database.createSeededAndConnect();
    prihlas(u"fakturant"_s, true);
    NactiTiskoveSablony();
    // Removes rows the seed may hold under these codes, so that each code has exactly the one row
    // inserted below.
    Sql::exec(db(), u"delete from cis09 where kod in (?, ?, ?, ?)"_s,
              {PohybFaktura, PohybPodklad, PohybDobropis, PohybHotove});
    const auto pohyb = [](int kod, const QString &nazev, int typ, int okruh) {
        Sql::exec(db(), u"insert into cis09 (kod, obsah, typ, okruh) values (?, ?, ?, ?)"_s,
                  {kod, nazev, typ, okruh});
    };
    pohyb(PohybFaktura, u"Prodej"_s, 0, 0);
    // Shares TYP 4 with the credit note on purpose: only OKRUH 99 tells them apart, and it has to
    // win.
    pohyb(PohybPodklad, u"Podklad"_s, 4, 99);
    pohyb(PohybDobropis, u"Dobropis"_s, 4, 0);
    pohyb(PohybHotove, u"Prodej za hotové"_s, 2, 0);
    // Clears the seeded texts of this type, so the credit note can find just the one inserted
    // next.
    Sql::exec(db(), u"delete from poznamky where typ = 'T'"_s);
    // The first line, between # signs, is a heading and is not printed. title_data() expects an
    // empty row followed by the two other lines.
    Sql::exec(db(), u"insert into poznamky (typ, kod, obsah) values ('T', 1, ?)"_s,
              {u"#Dobropis#\nVracíme za vrácené zboží.\nPodpis odběratele:"_s});
}

// Qt Test calls this before each data row too, not just once per test function, so no row sees
// lines stored by an earlier one.
void TestInvoicePrint::init()
{
    Sql::exec(db(), u"delete from faktpolozky"_s);
    Sql::exec(db(), u"delete from faktzahlavi"_s);
}

void TestInvoicePrint::title_data()
{
    QTest::addColumn<int>("pohyb");
    QTest::addColumn<QString>("kplaceni");
    QTest::addColumn<int>("cisfa");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("kPlaceniText");
    QTest::addColumn<QStringList>("poznamky");
    QTest::addColumn<QString>("vydal");

    const QStringList bezTextu;
    // The leading empty entry is a blank row that sets the standard text apart.
    const QStringList standardniText{{}, u"Vracíme za vrácené zboží."_s, u"Podpis odběratele:"_s};
    QTest::newRow("invoice") << PohybFaktura << u"1210"_s << Faktura
                             << u"Faktura - daňový doklad č: 2024017"_s << u"K úhradě Kč"_s << bezTextu
                             << QString();
    // The title shows the delivery note number 555 instead of the invoice number. The negative
    // amount switches the label to a return but does not bring in the credit note's text.
    QTest::newRow("delivery note whatever its TYP")
        << PohybPodklad << u"-50"_s << Faktura << u"Podklad pro fakturaci - dodací list č: 555"_s
        << u"Vracíme Kč"_s << bezTextu << QString();
    // A positive amount turns the credit note into an additional charge and drops the standard
    // text.
    QTest::newRow("credit note to pay more")
        << PohybDobropis << u"10"_s << Faktura << u"Doúčtování - daňový doklad č: 2024017"_s
        << u"K úhradě Kč"_s << bezTextu << QString();
    // Zero is the boundary: the document is still a credit note with its text, while the label
    // changes only below zero.
    QTest::newRow("credit note of zero")
        << PohybDobropis << u"0"_s << Faktura << u"Dobropis - daňový doklad č: 2024017"_s << u"K úhradě Kč"_s
        << standardniText << QString();
    QTest::newRow("credit note returning")
        << PohybDobropis << u"-121"_s << Faktura << u"Dobropis - daňový doklad č: 2024017"_s
        << u"Vracíme Kč"_s << standardniText << QString();
    // A type 2 movement gives its own name to the title, and the document gets signature labels
    // for issuing and receiving.
    QTest::newRow("cash sale named by its movement")
        << PohybHotove << u"1210"_s << Faktura << u"Prodej za hotové - daňový doklad č: 2024017"_s
        << u"K úhradě Kč"_s << bezTextu << u"Vydal:"_s;
    // A missing invoice number also brings the signature labels, although the movement is an
    // ordinary sale.
    QTest::newRow("no invoice number") << PohybFaktura << u"1210"_s << 0 << u"Faktura - daňový doklad č: 0"_s
                                       << u"K úhradě Kč"_s << bezTextu << u"Vydal:"_s;
}

void TestInvoicePrint::title()
{
    QFETCH(int, pohyb);
    QFETCH(QString, kplaceni);
    QFETCH(int, cisfa);
    QFETCH(QString, titulek);
    QFETCH(QString, kPlaceniText);
    QFETCH(QStringList, poznamky);
    QFETCH(QString, vydal);
    TFakturaHlavicka h = hlavickaTisku(pohyb);
    h.cisfa = cisfa;
    // The temporary byte array lives until the end of the statement, so the pointer is valid for
    // the call.
    h.kc_kplaceni = castka(kplaceni.toLatin1().constData());
    const InvoicePrintData data = zUlozenych(h, {polozka(1, u"A1"_s, 1, "1000")});
    QCOMPARE(data.promenna(u"NazSest"_s), titulek);
    QCOMPARE(data.promenna(u"kPlaceniText"_s), kPlaceniText);
    QCOMPARE(sloupec(data.tabulka(InvoicePrintData::TabulkaPoznamek), u"nazev"_s), poznamky);
    QCOMPARE(data.promenna(u"vydal"_s), vydal);
    // The two signature labels appear together or not at all.
    QCOMPARE(data.promenna(u"prijal"_s), vydal.isEmpty() ? QString() : u"Přijal:"_s);
}

void TestInvoicePrint::transportPairs_data()
{
    QTest::addColumn<int>("pocet");
    QTest::addColumn<QStringList>("ocekavane");
    QTest::newRow("one") << 1 << QStringList{u"DOP|1||L1:|T1||||"_s};
    QTest::newRow("three fill a row") << 3 << QStringList{u"DOP|1||L1:|T1|L2:|T2|L3:|T3"_s};
    // A row takes three label and value pairs and carries the number of its first one, hence 1, 4
    // and 7. Places left over in the last row stay empty.
    QTest::newRow("seven give three rows")
        << 7
        << QStringList{u"DOP|1||L1:|T1|L2:|T2|L3:|T3"_s, u"DOP|4||L4:|T4|L5:|T5|L6:|T6"_s,
                       u"DOP|7||L7:|T7||||"_s};
}

void TestInvoicePrint::transportPairs()
{
    QFETCH(int, pocet);
    QFETCH(QStringList, ocekavane);
    std::vector<TDataFaktPolozky> radky;
    for (int i = 1; i <= pocet; ++i) {
        radky.push_back(radek(u"DOP"_s, i, u"L%1"_s.arg(i), u"T%1"_s.arg(i)));
        // A transport text with no value takes no place.
        radky.push_back(radek(u"DOP"_s, i, u"Prázdný"_s, {}));
    }
    // The global qualifier is needed because the local vector hides the helper of the same name.
    QCOMPARE(::radky(zUlozenych(hlavickaTisku(), radky).tabulka(InvoicePrintData::TabulkaDopravy)), ocekavane);
}

// Values of 0 stay empty, text items print over the row, the marks of a
// delivery-note text and an item note print as blanks, and each type goes
// to its table.
void TestInvoicePrint::lineCopy()
{
    TDataFaktPolozky nulova = polozka(1, u"A1"_s, 0, "0");
    nulova.celkem = Money();
    nulova.dphproc = 0;
    TDataFaktPolozky oznacena = polozka(2, u"A2"_s, 2, "10");
    // Each mark becomes one blank and the text between the marks stays. The adjacent closing and
    // opening marks therefore leave two blanks before the note.
    oznacena.nazev = u"Deska<D>dodák<D><p>pozn<P>"_s;
    oznacena.dphkc = castka("-1.5");
    TDataFaktPolozky text = radek(u"POL"_s, 3, u"T1"_s, u"Jen text<D>x<D>"_s);
    // This flag makes the line a text item: its name moves to the last column and the normal name
    // cell stays empty.
    text.uctovani = u"T"_s;
    TDataFaktPolozky zaloha = radek(u"ZAL"_s, 4, u"Z"_s, u"Záloha"_s);
    zaloha.celkem = castka("-100");
    // One document mixes the line types to show the sorting into tables. The TXT line appears in
    // none of the three tables checked.
    const InvoicePrintData data =
        zUlozenych(hlavickaTisku(), {nulova, oznacena, text, zaloha, radek(u"POZ"_s, 5, {}, u"Poznámka"_s),
                                radek(u"TXT"_s, 6, u"NazSlevaP"_s, u"Sleva"_s)});
    QCOMPARE(
        radky(data.tabulka(InvoicePrintData::TabulkaPolozek)),
        (QStringList{u"POL|1|A1|Zboží A1|ks|||||||"_s, u"POL|2|A2|Deska dodák  pozn |ks|2|10|21|-1.5|20||"_s,
                     u"POL|3|T1||||||||T|Jen text x "_s}));
    QCOMPARE(radky(data.tabulka(InvoicePrintData::TabulkaZaloh)),
             QStringList{u"ZAL|4|Z|Záloha||||||-100|"_s});
    QCOMPARE(radky(data.tabulka(InvoicePrintData::TabulkaPoznamek)),
             QStringList{u"POZ|5||Poznámka|||||||"_s});
}

// A header discount becomes an extra item row numbered 999, with the percentage in the quantity
// column, % as its unit and the discount in the amount column.
void TestInvoicePrint::discountRows()
{
    TFakturaHlavicka h = hlavickaTisku();
    h.sleva_p = -5;
    h.sleva_kc = castka("-50");
    h.skontro = -2;
    h.skontro_kc = castka("-19");
    const InvoicePrintData data = zUlozenych(h, {polozka(1, u"A1"_s, 1, "1000")});
    const QStringList polozky = radky(data.tabulka(InvoicePrintData::TabulkaPolozek));
    // Skips the goods row, so just the added rows are compared.
    QCOMPARE(polozky.mid(1),
             (QStringList{u"POL|999||Sleva|%|-5|0|0|0|-50||"_s, u"POL|999||Skontro|%|-2|0|0|0|-19||"_s}));
    // A discount of no amount is left out.
    h.skontro_kc = Money();
    // The cash discount still has its -2 %, so it is the amount that decides. The other discount
    // remains as the single row, even without any lines.
    QCOMPARE(zUlozenych(h, {}).tabulka(InvoicePrintData::TabulkaPolozek).rowCount(), 1);
}

void TestInvoicePrint::orderReference_data()
{
    QTest::addColumn<QString>("zakazka");
    QTest::addColumn<QString>("objednavka");
    QTest::addColumn<QString>("prikaz");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QString() << u"0"_s << QString() << QString();
    QTest::newRow("order name") << u"Stavba"_s << u"0"_s << QString() << u"Zakázka: Stavba"_s;
    // The order name is set as well but does not print once there is a customer order.
    QTest::newRow("customer order replaces the order")
        << u"Stavba"_s << u"OBJ-7"_s << u"P12"_s << u"Objednávka: OBJ-7     Příkaz: P12"_s;
    QTest::newRow("payment order after the order")
        << u"Stavba"_s << QString() << u"P12"_s << u"Zakázka: StavbaPříkaz: P12"_s;
}

void TestInvoicePrint::orderReference()
{
    QFETCH(QString, zakazka);
    QFETCH(QString, objednavka);
    QFETCH(QString, prikaz);
    QFETCH(QString, text);
    TFakturaHlavicka h = hlavickaTisku();
    h.zakazka_n = zakazka;
    h.objednavka = objednavka;
    h.prikaz = prikaz;
    QCOMPARE(zUlozenych(h, {}).promenna(u"objednavka"_s), text);
}

void TestInvoicePrint::recap_data()
{
    QTest::addColumn<bool>("radkyDph");
    QTest::addColumn<QStringList>("rekapitulace");
    QTest::addColumn<QString>("bezDph");
    // The header: 1000 at 21 %, 200 at 12 % and 50 without VAT, rounded by 0.40.
    QTest::newRow("from the header without VAT lines")
        << false
        << QStringList{u"|0||Faktura:||50||0|0|50|"_s, u"|0||||200||12|24|224|"_s,
                       u"|0||||1000||21|210|1210|"_s}
        << u"1 249,60"_s;
    // VAT lines replace the header's rows completely, but the sum without VAT still comes from the
    // header: it stays 1249.60 although the lines' bases add up to 1300.
    QTest::newRow("from the VAT lines")
        << true << QStringList{u"DPH|7||Faktura:||1000||21|210|1210|"_s, u"DPH|8||||300||0|0|300|"_s}
        << u"1 249,60"_s;
}

void TestInvoicePrint::recap()
{
    QFETCH(bool, radkyDph);
    QFETCH(QStringList, rekapitulace);
    QFETCH(QString, bezDph);
    TFakturaHlavicka h = hlavickaTisku();
    h.kc_zakl0 = castka("50");
    h.kc_zakl1 = castka("200");
    h.DPH1 = 12;
    h.kc_DPH1 = castka("24");
    h.zaokr = castka("0.40");
    std::vector<TDataFaktPolozky> radky{polozka(1, u"A1"_s, 1, "1000")};
    if (radkyDph) {
        radky.push_back(dph(7, "1000", 21, "210"));
        // A rate of 0 carries no VAT whatever the line holds.
        radky.push_back(dph(8, "300", 0, "5"));
    }
    const InvoicePrintData data = zUlozenych(h, radky);
    QCOMPARE(::radky(data.tabulka(InvoicePrintData::TabulkaRekapitulace)), rekapitulace);
    QCOMPARE(data.promenna(u"CelKcBez"_s), bezDph);
}

void TestInvoicePrint::storedLinesInPoradiOrder()
{
    // The header is stored under the same key as the lines, and its invoice number is checked
    // after loading.
    hlavickaTisku().Zapis(AkceNew);
    // Stored from the last to the first, so that reading in the order of insertion would give K4
    // first and fail.
    for (int poradi = 4; poradi >= 1; --poradi)
        polozka(poradi, u"K%1"_s.arg(poradi), 1, "10").Zapis(AkceNew);
    InvoicePrintData data;
    // This overload reads the document from the database and returns false when it has no lines,
    // as noLinesPrintsNothing() checks.
    QVERIFY(data.zUlozenehoDokladu(Dodlist));
    QCOMPARE(sloupec(data.tabulka(InvoicePrintData::TabulkaPolozek), u"oznaceni"_s),
             (QStringList{u"K1"_s, u"K2"_s, u"K3"_s, u"K4"_s}));
    QCOMPARE(data.hlavicka().cisfa, Faktura);
}

// The header exists and just the lines are missing. Printing must then end quietly, with neither a
// page file nor a message.
void TestInvoicePrint::noLinesPrintsNothing()
{
    hlavickaTisku().Zapis(AkceNew);
    // Both objects are created before the print call and live until the test ends; the second lets
    // the test check that no message was shown.
    FakePrintServices tiskarny;
    ScriptedMessages zpravy;
    InvoicePrintData data;
    QVERIFY(!data.zUlozenehoDokladu(Dodlist));
    // A page file left by an earlier run has the same path and would make the check below fail.
    QFile::remove(pageFilePath(FormularFaktury));
    VytvorFAK06().OpisDBSpust(Dodlist);
    QVERIFY(!QFile::exists(pageFilePath(FormularFaktury)));
    QVERIFY(zpravy.shown().isEmpty());
}

// Covers the path from the entry form's structures. Nothing is stored, so the rows can come only
// from the arguments.
void TestInvoicePrint::entryFromMemory()
{
    TFakturaHlavicka h = hlavickaTisku();
    h.doprava = u"vlastní"_s;
    h.vagon = u"K-12"_s;
    h.hmotnost = u"120 kg"_s;
    h.paket = u"3"_s;
    h.sleva_p = -5;
    h.sleva_kc = castka("-50");
    TFakturaPolozka zbozi;
    zbozi.PORADI = 1;
    zbozi.DRUH = u"S"_s;
    zbozi.CVYR = u"A1"_s;
    zbozi.NVYR = u"Deska"_s;
    zbozi.MJ = u"ks"_s;
    zbozi.MNOZ = 2;
    zbozi.CENA = castka("500");
    zbozi.DPH = 21;
    // Prints in the dphkc column, where an item line carries its discount.
    zbozi.SLEVA = castka("-50");
    // Taken over as it stands: the amount stays 1000 and is not reduced by the discount of 50.
    zbozi.CENA_CELK = castka("1000");
    TFakturaPolozka text;
    text.PORADI = 2;
    text.DRUH = u"T"_s;
    text.CVYR = u"T1"_s;
    text.NVYR = u"Jen text"_s;
    // Passed in to show that it is not used: the expected transport row has number 0 and holds the
    // header's texts, with the carrier appearing once.
    OtherLine doprava{u"DOP"_s, 1, u"Doprava"_s, u"vlastní"_s, 0, {}, {}};
    OtherLine poznamka{u"POZ"_s, 2, {}, u"Poznámka"_s, 0, {}, {}};
    OtherLine zaloha{u"ZAL"_s, 3, u"Z"_s, u"Záloha"_s, 21, castka("-21"), castka("-121")};
    InvoicePrintData data;
    data.zeZadani(h, {zbozi, text}, {doprava, poznamka, zaloha});
    // The text item is recognised by its kind T and leaves the uctovani cell empty, unlike a
    // stored one. Its discount prints as 0 because that value is set, not missing.
    QCOMPARE(radky(data.tabulka(InvoicePrintData::TabulkaPolozek)),
             (QStringList{u"POL|1|A1|Deska|ks|2|500|21|-50|1000||"_s, u"POL|2|T1||||||0|||Jen text"_s,
                          u"POL|999||Sleva|%|-5|0|0|0|-50||"_s}));
    QCOMPARE(radky(data.tabulka(InvoicePrintData::TabulkaPoznamek)),
             QStringList{u"POZ|2||Poznámka||||0|0|0|"_s});
    QCOMPARE(radky(data.tabulka(InvoicePrintData::TabulkaZaloh)),
             QStringList{u"ZAL|3|Z|Záloha||||21|-21|-121|"_s});
    // The transport texts come from the header, without the packages.
    QCOMPARE(radky(data.tabulka(InvoicePrintData::TabulkaDopravy)),
             QStringList{u"DOP|0||Doprava:|vlastní|Vagon/Kamion:|K-12|Hmotnost:|120 kg"_s});
    // There are no VAT lines here, so the recapitulation comes from the header. Rates whose base
    // is zero get no row, which leaves just the 1000.
    QCOMPARE(sloupec(data.tabulka(InvoicePrintData::TabulkaRekapitulace), u"zaklad"_s),
             QStringList{u"1000"_s});
}

void TestInvoicePrint::bookedInvoicePreviewed()
{
    FakePrintServices tiskarny;
    ScriptedMessages zpravy;
    TFakturaHlavicka h = hlavickaTisku();
    // Differs from the 1210 of the VAT line, so the page check can tell the amount to pay from the
    // recapitulation total.
    h.kc_kplaceni = castka("1234.5");
    h.Zapis(AkceNew);
    polozka(1, u"A1"_s, 2, "500").Zapis(AkceNew);
    dph(2, "1000", 21, "210").Zapis(AkceNew);

    bool zobrazeno = false;
    // Must be started before the print call, because the flag is checked right after it: the timer
    // fires in the event loop that runs while the preview is open.
    QTimer::singleShot(200, [&zobrazeno] {
        for (QWidget *okno : QApplication::topLevelWidgets()) {
            // Other top-level windows may exist, so the cast picks out the preview, and a hidden
            // one does not count.
            if (auto *nahled = qobject_cast<TQZ_F_Rep02 *>(okno); nahled && nahled->isVisible()) {
                zobrazeno = true;
                // Ends the preview, so that the print call can return.
                nahled->Act_Konec->trigger();
            }
        }
    });
    VytvorFAK06().OpisDBSpust(Dodlist);
    QVERIFY(zobrazeno);
    QVERIFY(zpravy.shown().isEmpty());

    // Reads back the page file written by the print call, so the checks cover what was saved and
    // not just what was on screen.
    const ReportDocument dokument = ReportDocument::load(pageFilePath(FormularFaktury));
    QCOMPARE(dokument.title, u"Faktura"_s);
    QCOMPARE(dokument.pages.size(), 1);
    const QStringList texty = dokument.dump(0);
    const auto obsahuje = [&texty](const QString &text) {
        // Compares the end of a dumped line, so whatever stands before the searched text does not
        // matter. The leading letter in the list below is part of the match.
        return std::any_of(texty.begin(), texty.end(),
                           [&text](const QString &r) { return r.endsWith(text); });
    };
    for (const QString &text :
         {u"B Faktura - daňový doklad č: 2024017"_s, u"N Strana: 1/1"_s, u"N Faktura:"_s, u"N 1 000,00"_s,
          u"N 21,00"_s, u"N 210,00"_s, u"N 1 210,00"_s, u"B K úhradě Kč"_s, u"B 1 234,50"_s, u"N Zboží A1"_s,
          u"B Celkem Kč bez DPH"_s, u"B Daňová rekapitulace"_s})
        QVERIFY2(obsahuje(text), qPrintable(text + u"\n"_s + texty.join(u'\n')));
    // No advances: their heading is not printed.
    QVERIFY(!obsahuje(u"Odečtené zálohy"_s));

    // The PDF part depends on an external tool. Without it the test is reported as skipped, but
    // the page checks above have already run.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext is not installed");
    // Removes the folder and the PDF in it when the test ends, even if a check fails.
    QTemporaryDir slozka;
    const QString pdf = slozka.filePath(u"faktura.pdf"_s);
    writeReportPdf(dokument, pdf);
    const QString text = PdfText::of(pdf);
    // Here a text may stand anywhere in the extracted PDF text. The recipient's name shows that
    // header data reached the PDF too.
    for (const QString &hledany :
         {u"Faktura - daňový doklad č: 2024017"_s, u"Daňová rekapitulace"_s, u"Odběratel:"_s,
          u"Příjemce s.r.o."_s, u"Datum zdaň. plnění:"_s, u"K úhradě Kč"_s})
        QVERIFY2(text.contains(hledany), qPrintable(hledany + u"\n"_s + text));
}

// The preview is a widget, so this test needs a full QApplication.
QTEST_MAIN(TestInvoicePrint)
#include "tst_invoiceprint.moc"
