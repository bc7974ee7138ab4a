/*
 * Checks how an order's offer is totalled, which form it is printed in, and what the printed
 * report and the filled document contain. The recap tests build item rows in memory from short
 * texts, while the window and printing tests store order 30 and let TQZ_F_ZAK05::Priprav load its
 * items and recap, which offerSource then passes on to the document. VAT rates, rounding and
 * supplier data come from the database, so they are reset before every test. Templates and their
 * copies live in a temporary folder, and messages are collected in m_messages instead of being
 * awaited from a user.
 */
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "output/ReportPageFile.h"
#include "frame/output/WordPrint.h"
#include "orders/VstupyOrders.h"
#include "orders/logic/OfferDocument.h"
#include "orders/ZAK/OrderDocumentPrint.h"
#include "orders/ZAK/OfferPrintChoice.h"
#include "orders/logic/OfferRecap.h"
#include "orders/ZAK/QZ_U_ZAK05.h"
#include "tests/frame/output/DocxFixture.h"
#include "tests/orders/ZAK/ItemTreeFixture.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace OrderFixture;

// The offer of an order: the VAT recap, the choice of what is printed, the
// report and the document from a template.
class TestNabidka : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recap_data();
    void recap();
    void ratesAscendingByValue();
    void windowShowsRecap_data();
    void windowShowsRecap();
    void recapFailureShown();
    void printChoice_data();
    void printChoice();
    void standardKind_data();
    void standardKind();
    void templatesOfDocument_data();
    void templatesOfDocument();
    void templateWithoutDocumentPrinting();
    void customer_data();
    void customer();
    void report_data();
    void report();
    void documentFilled();
    void fileName_data();
    void fileName();
    void documentFailures();

private:
    // These members outlive the single tests: the database and the folder are set up once in
    // initTestCase(), while the messages are emptied after every test by cleanup().
    TestDatabase m_database;
    QTemporaryDir m_root;
    ScriptedMessages m_messages;

    QString path(const QString &name) const { return QDir(m_root.path()).filePath(name); }
};

namespace
{
// The text must be a valid decimal number with a point, because the parsed result is dereferenced
// without a check.
Money castkaNabidky(const QString &text)
{
    return *Money::fromDecimalText(text);
}

// An item row "TYP|PUVOD|DPH|CENA_CELK".
TPolozkaMD radekNabidky(const QString &popis)
{
    // For example "|P|21|600" gives an empty TYP, PUVOD P, a rate of 21 and a total of 600. The
    // fourth field must be present, since castkaNabidky() needs a number.
    const QStringList p = popis.split(u'|');
    TPolozkaMD r;
    r.TYP = p.value(0);
    r.PUVOD = p.value(1);
    r.DPH = p.value(2).toDouble();
    r.CENA_CELK = castkaNabidky(p.value(3));
    return r;
}

QStringList radkyRekapitulace(const OfferRecap &rekap)
{
    QStringList radky;
    // An empty recap row becomes "|||", so the expected lists also pin down where the blank lines
    // stand.
    for (const RecapRow &r : rekap.radky)
        radky << QStringList{r.SL1, r.SL2, r.SL3, r.SL4}.join(u'|');
    return radky;
}

// Replaces the whole list of rates, so a test sees exactly the codes it names, inserted in the
// given order.
void sazby(std::initializer_list<const char *> kody)
{
    Sql::exec(db(), u"delete from cis02"_s);
    for (const char *kod : kody)
        Sql::exec(db(), u"insert into cis02 (kod, obsah) values (?, ?)"_s,
                  {QString::fromLatin1(kod), u"Sazba "_s + QString::fromLatin1(kod)});
}

// An item with its own name, price and rate.
void polozka(int zakazka, int p, int k, int s, const QString &cvyr, const QString &nvyr, double dph,
             double mnoz, const QString &cena, const QString &celkem, const QString &puvod = u"P"_s)
{
    // Price and total are stored as given and not derived from each other, so the caller must keep
    // them consistent. An origin of P marks a requested item and S an actual one.
    Sql::exec(db(),
              u"insert into polozky (zakazka, polozka, komponenta, soucastka, cvyr, nvyr, mnoz, cena, "
              u"cena_celk, dph, "
              "zpusob_uh, dodlist, druh, mj, puvod, stredisko, ucet_zasob, uziv) "
              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'U', 0, 'S', 'ks', ?, 1, 132, 'pisar')"_s,
              {zakazka, p, k, s, cvyr, nvyr, mnoz, cena, celkem, dph, puvod});
}

// Order 30 "Přípojka" of partner 12345678: two requested products at two
// rates, a component and a part under the first, an actual item.
void nabidkaSDvemaRadky()
{
    partnerSAdresou({12345678, u"Žlutý kůň s.r.o."_s, QString(), u"CZ12345678"_s, u"Dlouhá 5"_s, u"602 00"_s,
                     u"Brno"_s});
    // The two requested products total 1000 at 21 % and 100 at 12 %. That makes 1100 without VAT,
    // VAT of 210 and 12, and 1322 to pay, the figures expected by the window, report and document
    // tests. The component, the part and the actual item must not change them.
    zakazka({30, u"Přípojka"_s, 12345678, 0});
    polozka(30, 1, 0, 0, u"ROZV"_s, u"Rozváděč čtyřpólový"_s, 21, 2, u"500"_s, u"1000"_s);
    polozka(30, 1, 1, 0, u"JIST"_s, u"Jistič"_s, 21, 4, u"50"_s, u"200"_s);
    polozka(30, 1, 1, 1, u"SROUB"_s, u"Šroub"_s, 21, 8, u"1"_s, u"8"_s);
    polozka(30, 2, 0, 0, u"KABEL"_s, u"Kabel měděný"_s, 12, 10, u"10"_s, u"100"_s);
    polozka(30, 3, 0, 0, u"DODANO"_s, u"Dodáno"_s, 21, 1, u"999"_s, u"999"_s, u"S"_s);
}

// The order of the templates matters, because chooseOfferKind() answers by position in the list:
// the second entry is NAB2.
std::vector<OfferTemplate> sablony(int pocet)
{
    std::vector<OfferTemplate> s;
    for (int i = 1; i <= pocet; ++i)
        s.push_back({u"NAB%1"_s.arg(i), u"Nabídka %1"_s.arg(i), u"nabidka%1.docx"_s.arg(i)});
    return s;
}
} // namespace

void TestNabidka::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    // The folder has to exist before any path is derived from it.
    QVERIFY(m_root.isValid());
    m_database.createSeededAndConnect();
    QDir root(m_root.path());
    QVERIFY(root.mkpath(u"dokum"_s) && root.mkpath(u"temp"_s));
    // Templates are written to dokumenty and the working copies are expected in docasna, so every
    // document test depends on this setting.
    wordProstredi() = {path(u"dokum"_s), path(u"temp"_s), m_root.path()};
}

void TestNabidka::init()
{
    prihlas(u"spravce"_s, true);
    vycisti();
    // The rates are deliberately out of order, so that ratesAscendingByValue() proves the sorting.
    sazby({"21", "5", "12", "0"});
    parametr(u"ZAOKROUHLENI"_s, u"100"_s);
    parametr(u"MENA_AKT"_s, u"CZK"_s);
    // The ampersand has to survive both in the report and in the XML of the document.
    parametr(u"NAZEV1"_s, u"Elektro Dub & syn"_s);
    parametr(u"ICO"_s, u"87654321"_s);
    parametr(u"TELEFON"_s, u"+420 555 111"_s);
    bankaKB();
    // Without templates the offer goes straight to the standard report, which report() relies on.
    // Tests that need a template insert their own.
    Sql::exec(db(), u"delete from cis15"_s);
    // With no mask stored, the document gets its default name, which documentFailures() looks for.
    Sql::exec(db(), u"delete from zaklparam where kod = ?"_s, {u"MASKA_SOUB_NAB"_s});
    setMessageHandler(&m_messages);
}

void TestNabidka::cleanup()
{
    // The handler is removed before the list is cleared, so nothing can be added to it between
    // tests.
    setMessageHandler(nullptr);
    m_messages.clear();
}

void TestNabidka::recap_data()
{
    QTest::addColumn<QList<double>>("rates");
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("total");

    const QList<double> list{0, 5, 12, 21};
    const QString empty = u"|||"_s;
    // Only 600 + 400.33 = 1000.33 counts. VAT is 210.07 and the sum 1210.40, which rounds to 1210.
    // The difference of -0.40 is split at 21 % into -0.33 of base and -0.07 of VAT, giving 1000.00
    // and 210.00. The total without VAT keeps the unrounded 1000.33.
    QTest::newRow("21 % to whole crowns; components, parts and actual items left out")
        << list << u"100"_s
        << QStringList{u"|P|21|600"_s, u"|P|21|400.33"_s, u"K|P|21|500"_s, u"S|P|21|50"_s, u"|S|21|999"_s}
        << QStringList{empty, u"Celkem Kč bez DPH:|1 000,33||"_s,
                       empty, u"Základ daně 21 %:|1 000,00|Daň:|210,00"_s,
                       empty, u"Celkem k úhradě Kč:|||1 210,00"_s}
        << u"1210"_s;
    // 10.10 + 1.21 + 100 + 5 = 116.31 rounds to 116.50. The difference of 0.19 goes to 21 %, the
    // last rate, even though no item uses it: 0.19 / 1.21 = 0.16 of base and 0.03 of VAT.
    QTest::newRow("halves: the empty last rate takes the difference")
        << list << u"50"_s << QStringList{u"|P|12|10.10"_s, u"|P|5|100"_s}
        << QStringList{empty,
                       u"Celkem Kč bez DPH:|110,10||"_s,
                       empty,
                       u"Základ daně 5 %:|100,00|Daň:|5,00"_s,
                       u"Základ daně 12 %:|10,10|Daň:|1,21"_s,
                       u"Základ daně 21 %:|0,16|Daň:|0,03"_s,
                       empty,
                       u"Celkem k úhradě Kč:|||116,50"_s}
        << u"116.50"_s;
    // The same items as above, but a rounding value of 10 leaves the sum at 116.31, so no row for
    // 21 % appears.
    QTest::newRow("another value: not rounded")
        << list << u"10"_s << QStringList{u"|P|12|10.10"_s, u"|P|5|100"_s}
        << QStringList{empty,
                       u"Celkem Kč bez DPH:|110,10||"_s,
                       empty,
                       u"Základ daně 5 %:|100,00|Daň:|5,00"_s,
                       u"Základ daně 12 %:|10,10|Daň:|1,21"_s,
                       empty,
                       u"Celkem k úhradě Kč:|||116,31"_s}
        << u"116.31"_s;
    // 15 % is not in the list and therefore comes after 21 %, which also makes it the row that
    // takes the difference. 10.20 + 1.53 + 100 + 21 = 132.73 rounds to 133; 0.27 splits into 0.23
    // and 0.04, giving 10.43 and 1.57.
    QTest::newRow("a rate missing from the list gets its own last row")
        << list << u"100"_s << QStringList{u"|P|15|10.20"_s, u"|P|21|100"_s}
        << QStringList{empty,
                       u"Celkem Kč bez DPH:|110,20||"_s,
                       empty,
                       u"Základ daně 21 %:|100,00|Daň:|21,00"_s,
                       u"Základ daně 15 %:|10,43|Daň:|1,57"_s,
                       empty,
                       u"Celkem k úhradě Kč:|||133,00"_s}
        << u"133"_s;
    // The sum stays at 100.40 despite rounding to whole crowns, and the row of a zero rate leaves
    // both VAT columns blank.
    QTest::newRow("last rate 0: no difference applied")
        << QList<double>{0} << u"100"_s << QStringList{u"|P|0|100.40"_s}
        << QStringList{empty, u"Celkem Kč bez DPH:|100,40||"_s, empty, u"Základ daně 0 %:|100,40||"_s,
                       empty, u"Celkem k úhradě Kč:|||100,40"_s}
        << u"100.40"_s;
    // With no rate rows the two blank lines around them meet, and the total is 0.
    QTest::newRow("no requested products")
        << list << u"100"_s << QStringList{u"K|P|21|500"_s, u"|S|21|10"_s}
        << QStringList{empty, u"Celkem Kč bez DPH:|0,00||"_s, empty, empty, u"Celkem k úhradě Kč:|||0,00"_s}
        << u"0"_s;
}

void TestNabidka::recap()
{
    QFETCH(QList<double>, rates);
    QFETCH(QString, rounding);
    QFETCH(QStringList, items);
    QFETCH(QStringList, rows);
    QFETCH(QString, total);

    std::vector<TPolozkaMD> polozky;
    for (const QString &item : items)
        polozky.push_back(radekNabidky(item));
    const OfferRecap rekap =
        offerRecap(polozky, std::vector<double>(rates.begin(), rates.end()), rounding, u"Kč"_s);
    QCOMPARE(radkyRekapitulace(rekap), rows);
    QCOMPARE(rekap.celkem, castkaNabidky(total));
    // Rows with a VAT label and rows starting with "Základ" carry X in TISK; blank lines and the
    // two totals do not. The second condition is needed for a zero rate, whose label column is
    // empty although it is a rate row.
    for (const RecapRow &r : rekap.radky)
        QCOMPARE(r.TISK, r.SL3.isEmpty() && !r.SL1.startsWith(u"Základ"_s) ? QString() : u"X"_s);
}

void TestNabidka::ratesAscendingByValue()
{
    const std::vector<double> ocekavane{0, 5, 12, 21};
    // Sorted as text, 12 and 21 would come before 5, so this order shows that the codes are
    // compared as numbers.
    QCOMPARE(vatRates(), ocekavane);
}

void TestNabidka::windowShowsRecap_data()
{
    QTest::addColumn<bool>("withProducts");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("printable");

    // Seven cells per line: the four recap values stand in columns 1, 2, 4 and 5, while columns 0,
    // 3 and 6 are blank. 1100 + 12 + 210 = 1322 is already whole, so rounding changes nothing.
    QTest::newRow("two rates") << true
                               << QStringList{u"||||||"_s,
                                              u"|Celkem Kč bez DPH:|1 100,00||||"_s,
                                              u"||||||"_s,
                                              u"|Základ daně 12 %:|100,00||Daň:|12,00|"_s,
                                              u"|Základ daně 21 %:|1 000,00||Daň:|210,00|"_s,
                                              u"||||||"_s,
                                              u"|Celkem k úhradě Kč:||||1 322,00|"_s}
                               << true;
    QTest::newRow("only components") << false
                                     << QStringList{u"||||||"_s, u"|Celkem Kč bez DPH:|0,00||||"_s,
                                                    u"||||||"_s, u"||||||"_s,
                                                    u"|Celkem k úhradě Kč:||||0,00|"_s}
                                     << false;
}

void TestNabidka::windowShowsRecap()
{
    QFETCH(bool, withProducts);
    QFETCH(QStringList, rows);
    QFETCH(bool, printable);

    if (withProducts) {
        nabidkaSDvemaRadky();
    } else {
        zakazka({30, u"Přípojka"_s});
        // A component with no product above it: its 200 must not reach the totals.
        polozka(30, 1, 1, 0, u"JIST"_s, u"Jistič"_s, 21, 4, u"50"_s, u"200"_s);
    }
    TQZ_F_ZAK05 okno;
    okno.Priprav(30);
    QCOMPARE(okno.windowTitle(), u"Nabídka k zakázce 30 Přípojka"_s);
    QStringList videt;
    // The cells are read through the grid's model, so the test compares the texts the user sees.
    const QAbstractItemModel *model = okno.DBGridRekap->model();
    QCOMPARE(model->columnCount(), 7);
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList bunky;
        for (int c = 0; c < model->columnCount(); ++c)
            bunky << model->index(r, c).data().toString();
        videt << bunky.join(u'|');
    }
    QCOMPARE(videt, rows);
    // An offer without any requested product cannot be printed.
    QCOMPARE(okno.ATisk->isEnabled(), printable);
    QVERIFY(!okno.CheckBoxKomponenty->isChecked());
    QVERIFY(m_messages.shown().isEmpty());
}

void TestNabidka::recapFailureShown()
{
    // A base whose VAT leaves the range of the computation.
    zakazka({30, u"Přípojka"_s});
    polozka(30, 1, 0, 0, u"VELKA"_s, u"Velká"_s, 21, 1, u"900000000000000"_s, u"900000000000000"_s);
    TQZ_F_ZAK05 okno;
    // Priprav() turns the failed computation into one message and returns normally, leaving the
    // grid empty and printing disabled.
    okno.Priprav(30);
    QCOMPARE(m_messages.shown().size(), 1);
    QVERIFY2(m_messages.shown().first().text.contains(u"ERR4640"_s),
             qPrintable(m_messages.shown().first().text));
    QCOMPARE(okno.DBGridRekap->model()->rowCount(), 0);
    QVERIFY(!okno.ATisk->isEnabled());
}

void TestNabidka::printChoice_data()
{
    QTest::addColumn<int>("templates");
    QTest::addColumn<bool>("documents");
    // The answer is the number of the chosen row counted from 1; 0 means the list was left without
    // a choice.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("kind");

    const QStringList one{u"NAB1"_s, u"standard"_s};
    const QStringList two{u"NAB1"_s, u"NAB2"_s, u"standard"_s};
    // No list is expected here, so the answer of 0 is not used and must not be taken for a
    // refusal.
    QTest::newRow("no template: the report") << 0 << true << 0 << QStringList() << u"standard"_s;
    QTest::newRow("one template, documents printable: no question")
        << 1 << true << 0 << QStringList() << u"NAB1"_s;
    // A single template is used without asking as long as documents can be printed. When they
    // cannot, the user gets the list and may pick the standard report.
    QTest::newRow("one template, documents not printable: asked") << 1 << false << 1 << one << u"NAB1"_s;
    QTest::newRow("two templates: the second chosen") << 2 << true << 2 << two << u"NAB2"_s;
    // The standard report is the last entry, after the templates, so with two templates it is
    // number 3.
    QTest::newRow("two templates: standard chosen") << 2 << true << 3 << two << u"standard"_s;
    QTest::newRow("two templates: left") << 2 << true << 0 << two << u"<none>"_s;
}

void TestNabidka::printChoice()
{
    QFETCH(int, templates);
    QFETCH(bool, documents);
    QFETCH(int, answer);
    QFETCH(QStringList, listed);
    QFETCH(QString, kind);

    QStringList nabidnuto;
    QString titulek;
    QString formular;
    // Takes the place of the selection list: it records what was offered and returns the prepared
    // answer. Rows are counted from 1, as the answer is.
    const UkazSeznam ukaz = [&](const QString &jmeno, SeznamKVyberu &seznam, int, const QString &nadpis, bool,
                                bool) {
        formular = jmeno;
        titulek = nadpis;
        for (int r = 1; r <= seznam.pocetRadku(); ++r)
            nabidnuto << seznam.hodnota(r, u"kod"_s);
        return answer;
    };
    const std::optional<QString> druh = chooseOfferKind(sablony(templates), documents, u"ZAK05"_s, ukaz);
    QCOMPARE(druh.value_or(u"<none>"_s), kind);
    QCOMPARE(nabidnuto, listed);
    // Title and form name are recorded only when the list was shown, so they are compared only
    // then.
    if (!listed.isEmpty()) {
        QCOMPARE(titulek, u"Vyberte druh dokumentu"_s);
        QCOMPARE(formular, u"ZAK05"_s);
    }
}

void TestNabidka::standardKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("report");

    // A kind means the report when it begins with "standard" in any letter case, whatever follows.
    // A leading space or a missing last letter makes it an ordinary template code.
    QTest::newRow("standard") << u"standard"_s << true;
    QTest::newRow("Standard+X") << u"Standard+X"_s << true;
    QTest::newRow("STANDARDNI") << u"STANDARDNI"_s << true;
    QTest::newRow("standar") << u"standar"_s << false;
    QTest::newRow(" standard") << u" standard"_s << false;
    QTest::newRow("NAB1") << u"NAB1"_s << false;
}

void TestNabidka::standardKind()
{
    QFETCH(QString, kind);
    QFETCH(bool, report);
    QCOMPARE(isStandardKind(kind), report);
}

void TestNabidka::templatesOfDocument_data()
{
    // The document kind travels through the data table as an int and is cast back to OrderDocument
    // in the test.
    QTest::addColumn<int>("document");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("offer") << static_cast<int>(OrderDocument::Offer) << QStringList{u"A"_s};
    QTest::newRow("purchase order") << static_cast<int>(OrderDocument::PurchaseOrder)
                                    << QStringList{u"B"_s, u"E"_s};
    QTest::newRow("item list") << static_cast<int>(OrderDocument::ItemList) << QStringList{u"C"_s, u"E"_s};
}

// Each document takes the rows marked in P1 and in its own column, in table order.
void TestNabidka::templatesOfDocument()
{
    QFETCH(int, document);
    QFETCH(QStringList, codes);
    // The parameters are the mark columns: P1 is needed by every document, P4 belongs to the item
    // list, P5 to the offer and P6 to the purchase order.
    const auto sablona = [](const QString &kod, const QString &p1, const QString &p4, const QString &p5,
                            const QString &p6) {
        Sql::exec(db(),
                  u"insert into cis15 (kod, obsah, soubor, p1, p4, p5, p6) values (?, ?, ?, ?, ?, ?, ?)"_s,
                  {kod, u"Obsah "_s + kod, kod.toLower() + u".docx"_s, p1, p4, p5, p6});
    };
    sablona(u"A"_s, u"X"_s, QString(), u"X"_s, QString());
    sablona(u"B"_s, u"X"_s, QString(), QString(), u"X"_s);
    sablona(u"C"_s, u"X"_s, u"X"_s, QString(), QString());
    // Marked for all three documents but not in P1, so it must appear in none of the lists.
    sablona(u"D"_s, QString(), u"X"_s, u"X"_s, u"X"_s);
    sablona(u"E"_s, u"X"_s, u"X"_s, QString(), u"X"_s);

    QStringList nalezeno;
    for (const OfferTemplate &s : orderDocumentTemplates(static_cast<OrderDocument>(document))) {
        nalezeno << s.kod;
        QCOMPARE(s.soubor, s.kod.toLower() + u".docx"_s);
    }
    QCOMPARE(nalezeno, codes);
}

void TestNabidka::templateWithoutDocumentPrinting()
{
    // The message expected below appears only where documents cannot be printed; elsewhere the
    // template would go on to be filled and printed.
    if (ZjistiDostupnostWordu())
        QSKIP("documents can be printed here");
    nabidkaSDvemaRadky();
    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p5) values (?, ?, ?, 'X', 'X')"_s,
              {u"NAB1"_s, u"Nabídka"_s, u"nabidka.docx"_s});
    TQZ_F_ZAK05 okno;
    // With one template and no document printing the user is asked, as in printChoice(); answer 1
    // picks NAB1.
    okno.ukazSeznam = [](const QString &, SeznamKVyberu &, int, const QString &, bool, bool) { return 1; };
    okno.Priprav(30);
    okno.ATisk->trigger();
    // The chosen kind is kept even though its printing is then refused.
    QCOMPARE(okno.VystForm, u"NAB1"_s);
    QCOMPARE(m_messages.shown().size(), 1);
    QCOMPARE(m_messages.shown().first().text, TextWordNeniProTisk);
}

void TestNabidka::customer_data()
{
    QTest::addColumn<bool>("partner");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("partner") << true << QStringList{u"12345678"_s, u"CZ12345678"_s, u"Žlutý kůň s.r.o."_s,
                                                    u"Dlouhá 5"_s, u"602 00"_s,     u"Brno"_s};
    QTest::newRow("delivery address of the order")
        << false
        << QStringList{u"0"_s, QString(), u"Stavba Lipová"_s, u"Lipová 1"_s, u"779 00"_s, u"Olomouc"_s};
}

void TestNabidka::customer()
{
    QFETCH(bool, partner);
    QFETCH(QStringList, expected);

    nabidkaSDvemaRadky();
    // Clearing the partner number switches the customer to the address stored in the order,
    // although the partner's record still exists. The number then reads 0 and the tax number is
    // empty.
    if (!partner)
        Sql::exec(
            db(),
            u"update zakazky set ico = 0, p_nazev1 = ?, p_ulice = ?, p_psc = ?, p_mesto = ? where zakazka = 30"_s,
            {u"Stavba Lipová"_s, u"Lipová 1"_s, u"779 00"_s, u"Olomouc"_s});
    const OfferCustomer o = offerCustomer(30);
    QCOMPARE((QStringList{QString::number(o.ico), o.drc, o.nazev1, o.ulice, o.psc, o.mesto}), expected);
}

void TestNabidka::report_data()
{
    QTest::addColumn<bool>("components");
    QTest::newRow("products") << false;
    QTest::newRow("with components and parts") << true;
}

void TestNabidka::report()
{
    QFETCH(bool, components);

    nabidkaSDvemaRadky();
    TQZ_F_ZAK05 okno;
    okno.Priprav(30);
    okno.CheckBoxKomponenty->setChecked(components);
    // A page file left by an earlier run would otherwise be read as the result of this one.
    QFile::remove(pageFilePath(u"R_ZAK05"_s));
    // The report opens a preview, so printing is triggered inside a helper that closes it and lets
    // the test continue.
    QVERIFY(PreviewTexts::closingPreviews([&okno] { okno.ATisk->trigger(); }));
    QVERIFY2(m_messages.shown().isEmpty(), qPrintable(m_messages.shown().value(0).text));
    QCOMPARE(okno.VystForm, u"standard"_s);

    const QStringList texty = PreviewTexts::reportTexts(u"R_ZAK05"_s);
    const QString chybi = PreviewTexts::missingText(texty, {u"Nabídka k zakázce č. : 30  Přípojka"_s,
                                                             u"Elektro Dub & syn"_s,
                                                             u"IČO: 87654321   DIČ: "_s,
                                                             u"Tel.: +420 555 111   Mobil: "_s,
                                                             u"Banka: Komerční banka   Účet: 19-123456789/0100"_s,
                                                             u"Žlutý kůň s.r.o."_s,
                                                             u"Dlouhá 5"_s,
                                                             u"602 00  Brno"_s,
                                                             u"IČO: 12345678   DIČ: CZ12345678"_s,
                                                             u"Rozváděč čtyřpólový"_s,
                                                             u"Kabel měděný"_s,
                                                             u"1 000,00"_s,
                                                             u"Základ daně 12 %:"_s,
                                                             u"Základ daně 21 %:"_s,
                                                             u"210,00"_s,
                                                             u"Kč bez DPH"_s,
                                                             u"Celkem Kč bez DPH:"_s,
                                                             u"1 100,00"_s,
                                                             u"Nabídková cena Kč:"_s,
                                                             u"1 322,00"_s});
    QVERIFY2(chybi.isEmpty(), qPrintable(chybi + u" not in "_s + texty.join(u" / "_s)));
    // The list is searched for a whole text equal to the name, so a longer text containing it
    // would not count.
    QCOMPARE(texty.contains(u"Jistič"_s), components);
    QCOMPARE(texty.contains(u"Šroub"_s), components);
    QVERIFY(!texty.contains(u"Dodáno"_s));
    // The lines in the order of the offer: a product, its component and part, the next product.
    QStringList kody;
    for (const QString &text : texty)
        if (QStringList{u"ROZV"_s, u"JIST"_s, u"SROUB"_s, u"KABEL"_s}.contains(text))
            kody << text;
    // KABEL stands at position 2 yet comes before ROZV from position 1, so the products are not in
    // position order. Component and part still follow directly after their own product.
    QCOMPARE(kody, components ? (QStringList{u"KABEL"_s, u"ROZV"_s, u"JIST"_s, u"SROUB"_s})
                              : (QStringList{u"KABEL"_s, u"ROZV"_s}));
}

void TestNabidka::documentFilled()
{
    using namespace DocxFixture;
    nabidkaSDvemaRadky();
    Sql::exec(db(), u"update zakazky set nazev = ? where zakazka = 30"_s, {u"Dům & zahrada"_s});
    // The second row of the first table is the pattern repeated for each item, and the row of the
    // other table is repeated for each VAT rate. Placeholders outside the tables and in the header
    // are filled once.
    write(QDir(wordProstredi().dokumenty).filePath(u"nabidka.docx"_s),
          paragraph({u"Nabídka #ZAKAZKA# #ZAKAZKA_NAZEV# pro #NAZEV1#, IČO #ICO#"_s}) +
              paragraph({u"#DOD_NAZEV1# #DOD_B_NAZEV# #DOD_B_PRED#-#DOD_B_UCET# #DOD_ICO#"_s}) +
              table({row({u"Kód"_s, u"Název"_s}), row({u"#KOD#"_s, u"#NAZEV#"_s, u"#DPH#"_s, u"#MNOZ#"_s,
                                                       u"#MJ#"_s, u"#CENA#"_s, u"#CENA_CELK#"_s})}) +
              table({row({u"#ZAKLAD#"_s, u"#ZAKLAD_CZK#"_s, u"#DAN#"_s, u"#DAN_CZK#"_s})}) +
              paragraph({u"Celkem #CELKEM_BD# / #CELKEM#"_s}),
          paragraph({u"Hlavička #ZAKAZKA# #DOD_NAZEV1#"_s}));
    // Three lines: the component's part is not requested here.
    Sql::exec(db(), u"update polozky set puvod = 'S' where cvyr = 'SROUB'"_s);
    TQZ_F_ZAK05 okno;
    // Must follow the updates above, because the name, items and recap handed to offerSource() are
    // those loaded here.
    okno.Priprav(30);
    OfferSource zdroj = offerSource(30, okno.nazev, okno.polozky, okno.rekap);
    zdroj.vcetneKomponent = true;

    // Only a bare name goes in; after opening, the same variable leads to the created file and is
    // used to read and remove it.
    QString soubor = u"vysledek.docx"_s;
    WordSpust();
    // The calls depend on each other: the copy must be open before it is filled, and saved before
    // it is closed. Only then is the result read from disk.
    WordOtevriKopiiSablony(u"nabidka.docx"_s, soubor, {});
    fillOfferDocument(zdroj, offerDocumentPlaceholders(zdroj));
    WordUlozJako(soubor);
    WordZavri({});
    WordUkonci();
    WordUvolni();

    // Rates and money show two decimals and quantities three. The component JIST leaves price and
    // total blank, since its product's price covers the offer line, and SROUB is missing because
    // it was made an actual item.
    QCOMPARE(texts(part(soubor, u"word/document.xml"_s)),
             (QStringList{u"Nabídka 30 Dům & zahrada pro Žlutý kůň s.r.o., IČO 12345678"_s,
                          u"Elektro Dub & syn Komerční banka 19-123456789 87654321"_s, u"Kód|Název"_s,
                          u"KABEL|Kabel měděný|12,00|10,000|ks|10,00|100,00"_s,
                          u"ROZV|Rozváděč čtyřpólový|21,00|2,000|ks|500,00|1 000,00"_s,
                          u"JIST|Jistič|21,00|4,000|ks||"_s, u"Základ daně 12 %:|100,00|Daň:|12,00"_s,
                          u"Základ daně 21 %:|1 000,00|Daň:|210,00"_s, u"Celkem 1 100,00 / 1 322,00"_s}));
    // The page header is a separate part of the document, so its placeholders need a check of
    // their own.
    QCOMPARE(texts(part(soubor, u"word/header1.xml"_s)), (QStringList{u"Hlavička 30 Elektro Dub & syn"_s}));
    // The raw XML must hold the escaped form; a bare ampersand would make the document unreadable.
    QVERIFY(part(soubor, u"word/document.xml"_s).contains("Dům &amp; zahrada"));
    QVERIFY(QFile::remove(soubor));
}

void TestNabidka::fileName_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Without a mask the name of the order is not used at all, just its number.
    QTest::newRow("default mask") << QString() << u"Sklad\\7"_s << u"NABIDKA_7.docx"_s;
    // Path separators become dots, so "Sklad\7" turns into "Sklad.7", and the extension is that of
    // the template.
    QTest::newRow("backslash in the name")
        << u"NAB_#ZAKAZKA#_#NAZEV#"_s << u"Sklad\\7"_s << u"NAB_7_Sklad.7.docx"_s;
    QTest::newRow("slash in the name") << u"#NAZEV#"_s << u"Přípojka 3/4"_s << u"Přípojka 3.4.docx"_s;
    // Both slashes turn into dots: "../../x" gives six dots and an x, a plain file name that can
    // no longer lead to another folder.
    QTest::newRow("climbing up") << u"#NAZEV#"_s << u"../../x"_s << u"......x.docx"_s;
}

void TestNabidka::fileName()
{
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    QString soubor = offerDocumentFileName(mask, 7, name, u"nabidka.docx"_s);
    QCOMPARE(soubor, expected);
    DocxFixture::write(QDir(wordProstredi().dokumenty).filePath(u"nabidka.docx"_s),
                       DocxFixture::paragraph({u"#ZAKAZKA#"_s}));
    WordSpust();
    // Opening a real copy shows where the name leads, not just how it is spelled. The variable
    // holds the full path afterwards.
    WordOtevriKopiiSablony(u"nabidka.docx"_s, soubor, {});
    WordZavri(soubor);
    WordUkonci();
    WordUvolni();
    // The copy must belong directly to the temporary folder, whatever the order's name contains.
    QCOMPARE(QFileInfo(soubor).absolutePath(), QFileInfo(wordProstredi().docasna).absoluteFilePath());
    QCOMPARE(QFileInfo(soubor).fileName(), expected);
    // Nothing was saved and the file was named when closing, so no copy may remain.
    QVERIFY(!QFileInfo::exists(soubor));
}

void TestNabidka::documentFailures()
{
    nabidkaSDvemaRadky();
    TQZ_F_ZAK05 okno;
    okno.Priprav(30);
    const OfferSource zdroj = offerSource(30, okno.nazev, okno.polozky, okno.rekap);
    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p5) values (?, ?, ?, 'X', 'X')"_s,
              {u"CHYBI"_s, u"Chybí"_s, u"neni.docx"_s});
    // The template is listed in the table but its file was never written, so the failure comes
    // before the printer matters.
    QVERIFY(!TiskNabidkyDoDokumentu(zdroj, u"CHYBI"_s, u"tiskarna"_s));
    QCOMPARE(m_messages.shown().size(), 1);
    QVERIFY2(m_messages.shown().first().text.contains(u"ERR4629"_s),
             qPrintable(m_messages.shown().first().text));

    // Filled, then no printer: the later error, and no copy left behind.
    m_messages.clear();
    DocxFixture::write(QDir(wordProstredi().dokumenty).filePath(u"nabidka.docx"_s),
                       DocxFixture::paragraph({u"#ZAKAZKA#"_s}));
    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p5) values (?, ?, ?, 'X', 'X')"_s,
              {u"NAB"_s, u"Nabídka"_s, u"nabidka.docx"_s});
    QVERIFY(!TiskNabidkyDoDokumentu(zdroj, u"NAB"_s, QString()));
    QCOMPARE(m_messages.shown().size(), 1);
    QVERIFY2(m_messages.shown().first().text.contains(u"ERR4641"_s),
             qPrintable(m_messages.shown().first().text));
    // The name is the default one, as init() removed the mask.
    QVERIFY(!QFileInfo::exists(QDir(wordProstredi().docasna).filePath(u"NABIDKA_30.docx"_s)));
}

// The class with Q_OBJECT is defined in this source file, so its generated code has to be included
// after it.
QTEST_MAIN(TestNabidka)
#include "tst_nabidka.moc"
