/*
 * Tests the logic behind protocols against a seeded test database and a temporary documents
 * folder: list filter, template choice, bulk deletion, form labels, order items and power balance,
 * input checks, saving, print date and the filled Word document. The database and the folder are
 * created once and shared, while init empties and refills the tables before each test and each
 * data row, so a test adds just the rows it needs. Small helpers insert protocols and order items,
 * list protocol numbers through the real filter condition and turn results into sortable text. The
 * last test runs the whole path from a record through its placeholder values to a saved document,
 * which it then reads back.
 */
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "output/Word.h"
#include "reports/logic/ProtocolCheck.h"
#include "reports/logic/ProtocolDocument.h"
#include "reports/logic/ProtocolLabels.h"
#include "reports/logic/ProtocolListQuery.h"
#include "reports/logic/ProtocolOrderItems.h"
#include "reports/logic/ProtocolStore.h"
#include "reports/logic/ProtocolTemplates.h"
#include "tests/frame/output/DocxFixture.h"
#include "tests/support/TestConnection.h"
#include "tests/support/SlozkyDokumentu.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_protocols
{
// Row values for protoktiskdok, made for designated initialisers: a test names just the fields it
// is about and the rest keep their defaults. The initialisers must follow the declaration order
// here. Type defaults to 01, and a datumdok left unset is an invalid QVariant, which the tests use
// for a protocol without a print date.
struct Protokol {
    QString typ = u"01"_s;
    int porcis = 0;
    int zakazka = 0;
    int ico = 0;
    int orgj = 0;
    QString jmenodok;
    QString popisdok;
    QString text;
    QVariant datumdok;
};

// Inserts straight into the table, past checkProtocol and saveProtocol, so tests can also set up
// rows those functions need not accept, such as one without a name. The values must stay in the
// same order as the column list.
void protokol(const Protokol &p)
{
    radek("protoktiskdok", u"typprotokolu, porcis, zakazka, ico, orgj, jmenodok, popisdok, text, datumdok"_s, {p.typ, p.porcis, p.zakazka, p.ico, p.orgj, p.jmenodok, p.popisdok, p.text, p.datumdok});
}

// The protocol numbers the filter lists, in number order.
QList<int> vypis(const ProtocolFilter &filtr)
{
    // The condition carries its text and its bound values together; both go into the same
    // statement, so typed text is never pasted into the SQL. An empty filter may give an empty
    // text, and then the word "where" has to be left out as well.
    const SqlPodminka podminka = protocolListCondition(filtr, Dialect::of(db()));
    QSqlQuery dotaz = Sql::exec(db(),
                                u"select PROT.porcis from "_s + protocolListTable() +
                                    (podminka.text.isEmpty() ? QString() : u" where "_s + podminka.text) +
                                    u" order by PROT.porcis"_s,
                                podminka.hodnoty);
    QList<int> cisla;
    while (dotaz.next())
        cisla << dotaz.value(0).toInt();
    return cisla;
}

// The labels as "name=caption", sorted.
QStringList popisky(const QHash<QString, QString> &hash)
{
    // QHash iterates in no defined order, so the list is sorted to be comparable. Expected lists
    // must be written sorted too, for example LabelICO before LabelPole_1.
    QStringList r;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        r << it.key() + u'=' + it.value();
    r.sort();
    return r;
}

// An item row of an order with its centre and stock account 1 / 112.
void polozkaZakazky(int zakazka, int p, int k, int s, const QString &cvyr, double mnoz)
{
    // The fixed centre and account are what the stock cards in orderItems carry as well, so a card
    // with the same code belongs to this item. The name is derived from the code: AK1 becomes
    // "Název AK1".
    radek("polozky", u"zakazka, polozka, komponenta, soucastka, cvyr, nvyr, mnoz, stredisko, ucet_zasob"_s, {zakazka, p, k, s, cvyr, u"Název "_s + cvyr, mnoz, 1, 112});
}

// A record that passes checkProtocol with the rows init inserts: order 123 and partner 11111111
// with unit 0 exist, and number 6 of type 01 is free. Tests change single fields from here, so one
// altered value decides the outcome.
TRec_ProtokTiskDok platnyProtokol()
{
    TRec_ProtokTiskDok v;
    v.typProtokolu = u"01"_s;
    v.porcis = 6;
    v.zakazka = 123;
    v.ico = 11111111;
    v.orgj = 0;
    v.jmenodok = u"Revizní zpráva"_s;
    return v;
}
} // namespace tst_protocols

using namespace tst_protocols;

// Qt Test runs the private slots in declaration order and feeds each name_data table to the slot
// called name. A new test needs both slots declared here under matching names, otherwise its
// QFETCH finds no columns.
class TestProtocols : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test, whereas init runs before each test function and again
    // before each of its data rows.
    void initTestCase();
    void init();
    void filter_data();
    void filter();
    void templates_data();
    void templates();
    void bulkDeletionRange_data();
    void bulkDeletionRange();
    void bulkDeletion();
    void labels_data();
    void labels();
    void orderItems();
    void powerFields_data();
    void powerFields();
    void check_data();
    void check();
    void saveRefusesTakenNumber();
    void printDateRecordedOnce();
    void documentFilled();

private:
    TestDatabase m_database;
    // Holds the documents folder and the finished document; the directory is removed when the test
    // object is destroyed, so no test has to clean it up.
    QTemporaryDir m_root;
};

// If the temporary folder or the folder setup fails here, Qt Test skips the remaining tests. The
// folder setting has to come before labels and documentFilled, which write into
// wordProstredi().dokumenty.
void TestProtocols::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_root.isValid());
    m_database.createSeededAndConnect();
    QVERIFY(nastavSlozkyDokumentu(m_root.path()));
}

// Logs in as "spravce", the name saveRefusesTakenNumber later expects in the saved row, and then
// resets the tables. Partner 11111111 gets two units on purpose: a filter that joined partners by
// ico alone would list its protocols twice. Orders 123 and 500 are the only ones, so 999 in
// check_data is an unknown order.
void TestProtocols::init()
{
    prihlas(u"spravce"_s, true);
    for (const char *tabulka : {"protoktiskdok", "cis26", "cis15", "sklad", "zakazky", "partneri", "polozky"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    radek("cis26", u"kod, obsah"_s, {u"01"_s, u"Revize"_s});
    radek("cis26", u"kod, obsah"_s, {u"02"_s, u"Zkouška"_s});
    radek("partneri", u"ico, orgj, nazev1"_s, {11111111, 0, u"Alfa 12 s.r.o."_s});
    radek("partneri", u"ico, orgj, nazev1"_s, {11111111, 1, u"Alfa pobočka"_s});
    radek("zakazky", u"zakazka, nazev"_s, {123, u"ROZVADEC hlavní"_s});
    radek("zakazky", u"zakazka, nazev"_s, {500, u"Sklad"_s});
}

void TestProtocols::filter_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QList<int>>("cisla");

    // Order 123 and number 12 begin with 12; 312, "Alfa 12", "123" and
    // "1234" contain it; 120 is of type 02.
    QTest::newRow("number with a type") << u"01"_s << u"12"_s << false << QList<int>{1, 5, 7, 8, 9, 12};
    QTest::newRow("number of any type") << QString() << u"12"_s << false << QList<int>{1, 5, 7, 8, 9, 12, 120};
    QTest::newRow("order name, any case") << u"01"_s << u"rozvadec"_s << false << QList<int>{1};
    QTest::newRow("partner name") << u"01"_s << u"ALFA"_s << false << QList<int>{1, 7};
    // Exact search still looks in several columns: protocol 1 matches through its order number 123
    // and protocol 8 through its document name "123". Protocol 9, named "1234", drops out.
    QTest::newRow("exact number from an order") << u"01"_s << u"123"_s << true << QList<int>{1, 8};
    QTest::newRow("exact text") << u"01"_s << u"revize"_s << true << QList<int>{1};
    QTest::newRow("exact text is not a part") << u"01"_s << u"Revi"_s << true << QList<int>{};
    // The percent sign must not act as a wildcard. Protocol 3 holds "sleva 100%", while protocol
    // 10 holds "100 kusů", which an unescaped pattern would also match.
    QTest::newRow("percent typed as text") << u"01"_s << u"100%"_s << false << QList<int>{3};
    // Same rule for the underscore: unescaped it stands for any one character, and protocol 5,
    // named "axb", would be listed beside "a_b".
    QTest::newRow("underscore typed as text") << u"01"_s << u"a_b"_s << false << QList<int>{4};
    QTest::newRow("apostrophe typed as text") << u"01"_s << u"O'Neil"_s << false << QList<int>{10};
    QTest::newRow("type only") << u"02"_s << QString() << false << QList<int>{120};
    // A partner with two units lists each protocol once.
    QTest::newRow("no type, no text") << QString() << QString() << false
                                      << QList<int>{1, 3, 4, 5, 7, 8, 9, 10, 12, 120};
}

void TestProtocols::filter()
{
    QFETCH(QString, typ);
    QFETCH(QString, text);
    QFETCH(bool, exact);
    QFETCH(QList<int>, cisla);

    // The rows are the same for each data row and the expected numbers in filter_data depend on
    // them, so a protocol added here must also be added to the expected lists it matches. Fields
    // left out stay at 0 or empty, which keeps protocols 4, 5, 8 and 9 from matching through an
    // order or a partner.
    protokol({.porcis = 1, .zakazka = 123, .ico = 11111111, .jmenodok = u"Revize"_s});
    protokol({.porcis = 12, .jmenodok = u"Zkouška"_s});
    protokol({.porcis = 3, .zakazka = 500, .jmenodok = u"Měření"_s, .popisdok = u"sleva 100%"_s});
    protokol({.porcis = 4, .jmenodok = u"a_b"_s});
    protokol({.porcis = 5, .jmenodok = u"axb"_s, .text = u"obsahuje 312"_s});
    protokol({.typ = u"02"_s, .porcis = 120, .jmenodok = u"Jiný typ"_s});
    protokol({.porcis = 7, .ico = 11111111, .jmenodok = u"Partner"_s});
    protokol({.porcis = 8, .jmenodok = u"123"_s});
    protokol({.porcis = 9, .jmenodok = u"1234"_s});
    protokol({.porcis = 10, .popisdok = u"100 kusů pro O'Neil"_s});
    QCOMPARE(vypis({typ, text, exact}), cisla);
}

// Type 01 without the common template must give nothing, since P02 belongs to type 02. The lists
// are compared in order as well: VSE comes before P02, so the result is not sorted by code.
void TestProtocols::templates_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("withCommon");
    QTest::addColumn<QStringList>("kody");

    QTest::newRow("none") << u"01"_s << false << QStringList{};
    QTest::newRow("one for every type") << u"01"_s << true << QStringList{u"VSE"_s};
    QTest::newRow("several: common and the type's own") << u"02"_s << true << QStringList{u"VSE"_s, u"P02"_s};
    QTest::newRow("the type's own only") << u"02"_s << false << QStringList{u"P02"_s};
}

void TestProtocols::templates()
{
    QFETCH(QString, typ);
    QFETCH(bool, withCommon);
    QFETCH(QStringList, kody);

    // The last column limits a template to one protocol type; left empty, as for VSE, the template
    // is offered for each type.
    const QString sloupce = u"kod, obsah, soubor, p1, p8, p8_typprotokolu"_s;
    if (withCommon)
        radek("cis15", sloupce, {u"VSE"_s, u"Protokol"_s, u"prot.docx"_s, u"X"_s, u"X"_s, QString()});
    radek("cis15", sloupce, {u"P02"_s, u"Zkouška"_s, u"p02.docx"_s, u"X"_s, u"X"_s, u"02"_s});
    // Not for protocols: P8 empty, or P1 empty.
    radek("cis15", sloupce, {u"NAB"_s, u"Nabídka"_s, u"nab.docx"_s, u"X"_s, QString(), QString()});
    radek("cis15", sloupce, {u"BEZ"_s, u"Vypnutý"_s, u"bez.docx"_s, QString(), u"X"_s, QString()});
    QStringList nalezene;
    for (const OfferTemplate &s : protocolTemplates(typ))
        nalezene << s.kod;
    QCOMPARE(nalezene, kody);
}

// The cases without a start or an end are needed because a null QDate compares as earlier than a
// real date: with no start, a plain "od <= do_" would accept the range.
void TestProtocols::bulkDeletionRange_data()
{
    QTest::addColumn<QDate>("od");
    QTest::addColumn<QDate>("do_");
    QTest::addColumn<bool>("platny");

    QTest::newRow("one day") << QDate(2026, 3, 5) << QDate(2026, 3, 5) << true;
    QTest::newRow("end after start") << QDate(2026, 3, 1) << QDate(2026, 3, 31) << true;
    QTest::newRow("end before start") << QDate(2026, 3, 5) << QDate(2026, 3, 4) << false;
    QTest::newRow("no start") << QDate() << QDate(2026, 3, 4) << false;
    QTest::newRow("no end") << QDate(2026, 3, 5) << QDate() << false;
}

void TestProtocols::bulkDeletionRange()
{
    QFETCH(QDate, od);
    QFETCH(QDate, do_);
    QFETCH(bool, platny);
    QCOMPARE(protocolDeletionRangeValid(od, do_), platny);
}

// The range takes both days whole; undated protocols stay.
void TestProtocols::bulkDeletion()
{
    const Dialect d = Dialect::of(db());
    // Protocols 1 and 4 lie just outside the range 1 to 5 March, at 23:00 on 28 February and at
    // midnight on 6 March. Protocols 2 and 3 lie just inside, at midnight on the 1st and at 14:30
    // on the 5th. A comparison with midnight of the last day would leave protocol 3 behind, and
    // one that included midnight of the 6th would delete protocol 4.
    protokol({.porcis = 1, .datumdok = d.dateTimeValue(QDateTime(QDate(2026, 2, 28), QTime(23, 0)))});
    protokol({.porcis = 2, .datumdok = d.dateTimeValue(QDate(2026, 3, 1).startOfDay())});
    protokol({.porcis = 3, .datumdok = d.dateTimeValue(QDateTime(QDate(2026, 3, 5), QTime(14, 30)))});
    protokol({.porcis = 4, .datumdok = d.dateTimeValue(QDate(2026, 3, 6).startOfDay())});
    protokol({.porcis = 5});
    QCOMPARE(deleteProtocolsPrinted(QDate(2026, 3, 1), QDate(2026, 3, 5)), 2);
    // Checks which rows are left, not just how many were deleted: a count of 2 could also come
    // from the wrong two.
    QCOMPARE(vypis({}), (QList<int>{1, 4, 5}));
}

void TestProtocols::labels_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QStringList>("popisky");
    QTest::addColumn<QString>("chyba");

    // Two elements carry typ="02", and the first one in the file wins, so LabelPole_1 is "Napětí"
    // and not "Druhý". LabelPole_2 has no caption attribute and must be absent from the result,
    // not present with an empty text. FORMULAR serves a type without its own element, such as 01;
    // its labels are not merged into those of type 02, which is why LabelICO is missing there.
    const QByteArray soubor = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROTOKOL>"
                              "<FORMULAR><LabelPole_1 caption=\"Obecné 1\"/><LabelICO caption=\"IČ\"/></FORMULAR>"
                              "<REVIZE typ=\"02\"><LabelPole_1 caption=\"Napětí\"/><LabelPole_2/>"
                              "<LabelPole_40 caption=\"Výsledek\"/></REVIZE>"
                              "<DALSI typ=\"02\"><LabelPole_1 caption=\"Druhý\"/></DALSI></PROTOKOL>";
    // Only the beginning of the message is fixed here, because what follows depends on the parser.
    // The test therefore compares it as a prefix and checks the closing sentence separately.
    const QString spatne = u"Během zpracování vzhledu formuláře protokolu došlo k chybě!\n"_s;
    QTest::newRow("own element, first one, named labels only")
        << soubor << u"02"_s << QStringList{u"LabelPole_1=Napětí"_s, u"LabelPole_40=Výsledek"_s} << QString();
    QTest::newRow("FORMULAR for another type")
        << soubor << u"01"_s << QStringList{u"LabelICO=IČ"_s, u"LabelPole_1=Obecné 1"_s} << QString();
    QTest::newRow("missing file") << QByteArray() << u"01"_s << QStringList() << QString();
    QTest::newRow("no FORMULAR")
        << QByteArray("<PROTOKOL><A typ=\"03\"><LabelPole_1 caption=\"x\"/></A></PROTOKOL>") << u"01"_s
        << QStringList()
        << u"Během zpracování vzhledu formuláře protokolu došlo k chybě, uzel FORMULAR nebyl nalezen. "
           u"Zkontrolujte správnost souboru PROTOKOL.XML!"_s;
    QTest::newRow("malformed") << QByteArray("<PROTOKOL><FORMULAR><LabelPole_1 caption=\"x\"></PROTOKOL>")
                               << u"01"_s << QStringList() << spatne;
    QTest::newRow("external entity")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE PROTOKOL [<!ENTITY tajne SYSTEM \"file:///etc/passwd\">]>"
                      "<PROTOKOL><FORMULAR><LabelPole_1 caption=\"&tajne;\"/></FORMULAR></PROTOKOL>")
        << u"01"_s << QStringList() << spatne;
}

// Three outcomes are told apart: a missing file gives an empty optional, a readable file gives the
// labels, and a broken one throws VelorError. An empty xml in the data row means that no file is
// written, and an empty chyba means that no exception is expected.
void TestProtocols::labels()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, typ);
    QFETCH(QStringList, popisky);
    QFETCH(QString, chyba);

    const QString cesta = QDir(wordProstredi().dokumenty).filePath(ProtocolLabelsFile);
    // The folder is shared by all data rows, so a file written for the previous row has to go
    // first. Otherwise "missing file" would read old labels.
    QFile::remove(cesta);
    if (!xml.isEmpty()) {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }
    try {
        const auto nactene = protocolLabels(cesta, typ);
        QVERIFY2(chyba.isEmpty(), "an error was expected");
        QCOMPARE(nactene.has_value(), !xml.isEmpty());
        if (nactene)
            QCOMPARE(tst_protocols::popisky(*nactene), popisky);
    } catch (const VelorError &e) {
        QVERIFY2(!chyba.isEmpty(), qPrintable(e.zprava()));
        QVERIFY2(e.zprava().startsWith(chyba), qPrintable(e.zprava()));
        QVERIFY(e.zprava().endsWith(u"Zkontrolujte správnost souboru PROTOKOL.XML!"_s));
        // For the external entity, the content of the file it points to must not turn up in the
        // message.
        QVERIFY(!e.zprava().contains(u"root:"_s));
    }
}

// Products, components and parts take the protocol's rules; the stock value
// is the card's price times the quantity rounded half to even.
void TestProtocols::orderItems()
{
    // Product 1 has component AK1 and, below it, part AS1; product 2 has nothing under it. The
    // three numbers are item, component and part, with zeros below the level the row belongs to.
    polozkaZakazky(20, 1, 0, 0, u"A"_s, 1);
    polozkaZakazky(20, 1, 1, 0, u"AK1"_s, 2);
    polozkaZakazky(20, 1, 1, 1, u"AS1"_s, 3);
    polozkaZakazky(20, 2, 0, 0, u"B"_s, 1);
    // The period is set on product A alone, yet AK1 and AS1 are expected with 202603 too: they
    // take it from their product. B has none and shows 0.
    Sql::exec(db(), u"update polozky set obdobi = 202603 where cvyr = 'A'"_s);
    // The price is chosen to hit the rounding rule: AK1 gives 0.0125 × 2 = 0.025, a tie that goes
    // to the even 0.02, where rounding half up would give 0.03. AS1 gives 0.0125 × 3 = 0.0375 and
    // so 0.04. The multiplier is the order's quantity; the card's own quantity, 7 or 0, appears
    // just in NA_SKLADE. A and B have no card, and their value is 0.
    radek("sklad", u"stredisko, cvyr, ucet_zasob, cena, mnoz"_s, {1, u"AK1"_s, 112, 0.0125, 7});
    radek("sklad", u"stredisko, cvyr, ucet_zasob, cena, mnoz"_s, {1, u"AS1"_s, 112, 0.0125, 0});

    const std::vector<TPolozkaMD> polozky = protocolOrderItems(20);
    QStringList radky;
    for (const TPolozkaMD &r : polozky)
        radky << QStringList{r.CVYR, r.TYP, r.POLOZKA, r.KOMPONENTA, r.SKLAD.toDecimalText(),
                             QString::number(r.NA_SKLADE), QString::number(r.vyrobek_obd), r.vyrobek_X, r.X}
                     .join(u'|');
    QCOMPARE(radky, (QStringList{u"A||A||0.0000|0|202603|X|"_s, u"AK1|K|A|AK1|0.0200|7|202603|X|"_s,
                                 u"AS1||||0.0400|0|202603|X|"_s, u"B||B||0.0000|0|0|X|"_s}));
    QCOMPARE(polozky.at(1).NVYR_UPR, u"         - Název AK1"_s);
    // One balance for each product, A and B; the component and the part add none of their own.
    QCOMPARE(protocolPowerBalance(polozky).size(), size_t(2));

    QVERIFY(protocolOrderItems(99).empty());
    // Without a balance the result still has five entries, all empty, so a caller can assign the
    // fields by position.
    QCOMPARE(protocolPowerFields(nullptr), QStringList(5, QString()));
}

void TestProtocols::powerFields_data()
{
    QTest::addColumn<bool>("pocitat");
    QTest::addColumn<QStringList>("pole");

    // With the balance counted, the expected fields follow from each other: 200 × 0.63 = 126, and
    // 126 − 150 = −24. The second field is 0,63 although the row stores 0 as soudobost. In the
    // other case the stored 0.5 is shown as it is, the third field is 0 and the last one stays
    // empty instead of showing a difference.
    QTest::newRow("balance counted") << true
                                     << QStringList{u"63"_s, u"0,63"_s, u"126"_s, u"150,00"_s, u"-24,00"_s};
    QTest::newRow("POCITAT_BILANCI off leaves 40 empty")
        << false << QStringList{u"63"_s, u"0,50"_s, u"0"_s, u"150,00"_s, QString()};
}

void TestProtocols::powerFields()
{
    QFETCH(bool, pocitat);
    QFETCH(QStringList, pole);

    polozkaZakazky(20, 1, 0, 0, u"A"_s, 1);
    polozkaZakazky(20, 1, 1, 0, u"AK1"_s, 2);
    Sql::exec(db(), u"update polozky set pocitat_bilanci = ?, hlavnijistic = 63, fproud = 163, zvykon = 200, "
                    u"vvykon = 150, soudobost = ? where cvyr = 'A'"_s,
              {pocitat ? 1 : 0, pocitat ? 0.0 : 0.5});
    // The vector is kept in a variable because protocolPowerFields takes a pointer to its element,
    // which has to stay alive during the call.
    const std::vector<TBilanceVykonu> bilance = protocolPowerBalance(protocolOrderItems(20));
    QCOMPARE(bilance.size(), size_t(1));
    QCOMPARE(protocolPowerFields(&bilance.front()), pole);
}

void TestProtocols::check_data()
{
    QTest::addColumn<int>("akce");
    QTest::addColumn<int>("porcis");
    QTest::addColumn<int>("zakazka");
    QTest::addColumn<int>("orgj");
    QTest::addColumn<QString>("jmenodok");
    QTest::addColumn<QString>("zprava");

    // Each row fails every later check too: the first one is reported.
    QTest::newRow("no number") << int(AkceNew) << 0 << 999 << 7 << QString() << u"Chybí pořadové číslo"_s;
    QTest::newRow("number of the type taken") << int(AkceNew) << 5 << 999 << 7 << QString()
                                              << u"Pořadové číslo už existuje"_s;
    QTest::newRow("copy with a taken number") << int(AkceCopy) << 5 << 123 << 0 << u"x"_s
                                              << u"Pořadové číslo už existuje"_s;
    // Number 5 is taken, yet a change gets past the number check and fails on the order, since a
    // changed protocol already owns its number.
    QTest::newRow("unknown order") << int(AkceUpdate) << 5 << 999 << 7 << QString()
                                   << u"Zadejte správnou zakázku!"_s;
    QTest::newRow("unknown unit of a partner") << int(AkceNew) << 6 << 123 << 7 << QString()
                                               << u"Zadený partner neexistuje!"_s;
    // A name of spaces counts as missing.
    QTest::newRow("no document name") << int(AkceNew) << 6 << 123 << 0 << u"  "_s << u"Chybí jméno dokumentu"_s;
    QTest::newRow("valid new") << int(AkceNew) << 6 << 123 << 1 << u"Zpráva"_s << QString();
    // With order 0 the test also sets the partner to 0: both are optional, and the existence
    // checks apply to values that were filled in.
    QTest::newRow("valid change keeps its number") << int(AkceUpdate) << 5 << 0 << 0 << u"Zpráva"_s << QString();
}

void TestProtocols::check()
{
    QFETCH(int, akce);
    QFETCH(int, porcis);
    QFETCH(int, zakazka);
    QFETCH(int, orgj);
    QFETCH(QString, jmenodok);
    QFETCH(QString, zprava);

    // Number 5 is taken in type 01, but 6 just in type 02. The rows with number 6 therefore also
    // prove that numbers are unique within a type and not across all protocols.
    protokol({.porcis = 5});
    protokol({.typ = u"02"_s, .porcis = 6});
    TRec_ProtokTiskDok v = platnyProtokol();
    v.porcis = porcis;
    v.zakazka = zakazka;
    v.orgj = orgj;
    if (zakazka == 0)
        v.ico = 0;
    v.jmenodok = jmenodok;
    const auto vysledek = checkProtocol(v, static_cast<TTypAkce>(akce));
    // No value means the record is valid, which the data rows write as an empty message.
    QCOMPARE(vysledek ? vysledek->text : QString(), zprava);
}

// Another user saved the number first: the save is refused and nothing is added.
void TestProtocols::saveRefusesTakenNumber()
{
    TRec_ProtokTiskDok v = platnyProtokol();
    const qint64 id = saveProtocol(v, AkceNew);
    QVERIFY(id > 0);
    const QDateTime ulozeno = Dialect::readDateTime(
        Sql::value(db(), u"select datum from protoktiskdok where id = ?"_s, {id}));
    QVERIFY(ulozeno.isValid());
    // The save stamps the current time itself; a minute of tolerance allows for a slow run and for
    // a column that drops fractions of a second.
    QVERIFY(qAbs(ulozeno.secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(Sql::value(db(), u"select uziv from protoktiskdok where id = ?"_s, {id}).toString(), u"spravce"_s);
    try {
        saveProtocol(v, AkceCopy);
        QFAIL("a taken number was saved");
    } catch (const VelorError &e) {
        QCOMPARE(e.zprava(), TextCisloExistuje);
    }
    // An update finds its row by id, so the id returned by the first save has to be put into the
    // record. The same type and number are accepted now, because the row holding them is the one
    // being changed. It returns the same id and leaves a single row.
    v.id = id;
    v.popisdok = u"Opraveno"_s;
    QCOMPARE(saveProtocol(v, AkceUpdate), id);
    QCOMPARE(Sql::value(db(), u"select count(*) from protoktiskdok"_s).toInt(), 1);
    QCOMPARE(Sql::value(db(), u"select popisdok from protoktiskdok"_s).toString(), u"Opraveno"_s);
}

// The first print's date is kept by later prints.
void TestProtocols::printDateRecordedOnce()
{
    protokol({.porcis = 1});
    const qint64 id = Sql::value(db(), u"select id from protoktiskdok"_s).toLongLong();
    markProtocolPrinted(id, QDate(2026, 3, 7));
    markProtocolPrinted(id, QDate(2026, 4, 1));
    QCOMPARE(loadProtocol(id).datumdok, QDate(2026, 3, 7).startOfDay());
    QCOMPARE(loadProtocol(id + 1).id, 0);
}

// The 88 placeholders in their order, split across runs, in the body only;
// a text of two lines gives TEXT1 and TEXT2 and empties TEXT3 to TEXT5.
void TestProtocols::documentFilled()
{
    using namespace DocxFixture;
    parametr(u"BANKA"_s, u"KB"_s);
    // cis07 is not among the tables init clears, so it is emptied here before the bank that the
    // BANKA parameter names is added.
    Sql::exec(db(), u"delete from cis07"_s);
    radek("cis07", u"kod, obsah, ucet"_s, {u"KB"_s, u"Komerční banka"_s, u"123456789"_s});
    parametr(u"NAZEV1"_s, u"Elektro Dub"_s);
    parametr(u"ICO"_s, u"87654321"_s);
    // The partner's second name deliberately contains a placeholder. PORCIS comes after NAZEV2 in
    // the order of filling, so a fill that searched inserted text again would turn it into
    // "pobočka 42".
    Sql::exec(db(), u"update partneri set nazev2 = ?, drc = ?, ulice = ?, psc = ?, mesto = ? "
                    u"where ico = 11111111 and orgj = 1"_s,
              {u"pobočka #PORCIS#"_s, u"CZ11111111"_s, u"Dlouhá 1"_s, u"110 00"_s, u"Praha"_s});

    QStringList nazvy{u"DOD_NAZEV1"_s, u"DOD_NAZEV2"_s,  u"DOD_ULICE"_s,   u"DOD_PSC"_s,      u"DOD_MESTO"_s,
                      u"DOD_TELEFON"_s, u"DOD_MOBIL"_s,  u"DOD_EMAIL"_s,   u"DOD_WWW"_s,      u"DOD_B_NAZEV"_s,
                      u"DOD_B_BANKA"_s, u"DOD_B_PRED"_s, u"DOD_B_UCET"_s,  u"DOD_B_SYMBOL"_s, u"DOD_B_SIDLO"_s,
                      u"DOD_ICO"_s,     u"DOD_DRC"_s,    u"DOD_REJSTRIK"_s, u"ICO"_s,         u"DRC"_s,
                      u"NAZEV1"_s,      u"NAZEV2"_s,     u"ULICE"_s,       u"PSC"_s,          u"MESTO"_s,
                      u"ZAKAZKA"_s,     u"ZAK_NAZEV"_s,  u"DATUMDOK"_s};
    for (int i = 1; i <= 5; ++i)
        nazvy << u"TEXT"_s + QString::number(i);
    for (int i = 1; i <= 40; ++i)
        nazvy << u"POLE"_s + QString::number(i);
    for (int n = 1; n <= 3; ++n)
        for (const QString &s : {u"CISLOA_"_s, u"ZNAM_"_s, u"CISLOB_"_s, u"VYSLEDEK_"_s})
            nazvy << s + QString::number(n);
    nazvy << u"PORCIS"_s << u"JMENODOK"_s << u"POPISDOK"_s;
    // The list adds up to 28 single names, 5 texts, 40 fields, 3 × 4 calculation columns and 3
    // closing names, which is 88. A placeholder added to the program has to be added here at the
    // same position.
    QCOMPARE(nazvy.size(), ProtocolPlaceholderCount);

    TRec_ProtokTiskDok v = platnyProtokol();
    v.orgj = 1;
    v.porcis = 42;
    v.popisdok = u"Popis"_s;
    // The line break is CR LF, so the test also proves that no stray carriage return ends up in
    // TEXT1.
    v.text = u"první řádek\r\ndruhý řádek"_s;
    v.pole_1 = u"jedna"_s;
    v.pole_40 = u"čtyřicet"_s;
    v.cisloa_2 = u"230"_s;
    v.znam_2 = u"x"_s;
    v.cislob_2 = u"2"_s;
    v.cisloc_2 = u"460"_s;
    const TPoleSoubNahrady hodnoty = protocolPlaceholders(v, QDate(2026, 3, 7));
    QStringList poradi;
    for (const TSoubNahrady &h : hodnoty)
        poradi << h.Text;
    QStringList ocekavane;
    for (const QString &n : nazvy)
        ocekavane << u'#' + n + u'#';
    QCOMPARE(poradi, ocekavane);

    // One paragraph per placeholder, each split inside its name.
    QString telo;
    // For ICO the two runs are "ICO:#IC" and "O#", so no single run holds the whole placeholder
    // and the fill has to work across runs. The name before the colon is not a placeholder and
    // survives, which lets the result be looked up by name afterwards.
    for (const QString &n : nazvy)
        telo += paragraph({n + u":#"_s + n.left(2), n.mid(2) + u'#'});
    write(QDir(wordProstredi().dokumenty).filePath(u"protokol.docx"_s), telo,
          paragraph({u"Hlavička #POR"_s, u"CIS# #DOD_NAZEV1#"_s}));
    radek("cis15", u"kod, obsah, soubor, p1, p8"_s, {u"PROT"_s, u"Protokol"_s, u"protokol.docx"_s, u"X"_s, u"X"_s});
    QString soubor;
    // The calls depend on their order: Word is started, a copy of the template opened, filled and
    // saved under another name, and then the document is closed before Word is ended and released.
    // The result is read from the saved file afterwards.
    WordSpust();
    WordOtevriKopiiSablony(SouborSablonyDokumentu(db(), u"PROT"_s), soubor, {});
    int kroky = 0;
    // The callback runs once for each placeholder, including those with an empty value; the count
    // is compared below.
    fillProtocolDocument(hodnoty, [&kroky] { ++kroky; });
    const QString vysledek = QDir(m_root.path()).filePath(u"protokol-vysledek.docx"_s);
    WordUlozJako(vysledek);
    WordZavri(soubor);
    WordUkonci();
    WordUvolni();
    QCOMPARE(kroky, ProtocolPlaceholderCount);

    const QStringList texty = texts(part(vysledek, u"word/document.xml"_s));
    QCOMPARE(texty.size(), ProtocolPlaceholderCount);
    QHash<QString, QString> vyplneno;
    // Splits at the first colon only, so a value that contains a colon itself is kept whole.
    for (const QString &t : texty)
        vyplneno.insert(t.section(u':', 0, 0), t.section(u':', 1));
    const QList<std::pair<QString, QString>> ocekavaneHodnoty{
        {u"DOD_NAZEV1"_s, u"Elektro Dub"_s},   {u"DOD_B_NAZEV"_s, u"Komerční banka"_s},
        {u"DOD_ICO"_s, u"87654321"_s},         {u"ICO"_s, u"11111111"_s},
        {u"DRC"_s, u"CZ11111111"_s},           {u"NAZEV1"_s, u"Alfa pobočka"_s},
        {u"NAZEV2"_s, u"pobočka #PORCIS#"_s},  {u"MESTO"_s, u"Praha"_s},
        {u"ZAKAZKA"_s, u"123"_s},              {u"ZAK_NAZEV"_s, u"ROZVADEC hlavní"_s},
        {u"DATUMDOK"_s, u"7.3.2026"_s},        {u"TEXT1"_s, u"první řádek"_s},
        {u"TEXT2"_s, u"druhý řádek"_s},        {u"TEXT3"_s, QString()},
        {u"TEXT5"_s, QString()},               {u"POLE1"_s, u"jedna"_s},
        {u"POLE2"_s, QString()},               {u"POLE40"_s, u"čtyřicet"_s},
        {u"CISLOA_2"_s, u"230"_s},             {u"ZNAM_2"_s, u"x"_s},
        {u"CISLOB_2"_s, u"2"_s},               {u"VYSLEDEK_2"_s, u"460"_s},
        {u"PORCIS"_s, u"42"_s},                {u"JMENODOK"_s, u"Revizní zpráva"_s},
        {u"POPISDOK"_s, u"Popis"_s}};
    // The name is put on both sides so that a failure shows which placeholder is wrong, and
    // "(none)" tells a lost paragraph from one filled with an empty text.
    for (const auto &[nazev, hodnota] : ocekavaneHodnoty)
        QCOMPARE(nazev + u'=' + vyplneno.value(nazev, u"(none)"_s), nazev + u'=' + hodnota);
    // No hash sign may be left in the body, apart from the one that came in with the partner's
    // second name.
    for (const QString &t : texty)
        QVERIFY2(!t.contains(u'#') || t.startsWith(u"NAZEV2:"_s), qPrintable(t));
    // The header has the same split placeholders and must come out unchanged, which shows that the
    // fill stays within the body.
    QCOMPARE(texts(part(vysledek, u"word/header1.xml"_s)), (QStringList{u"Hlavička #PORCIS# #DOD_NAZEV1#"_s}));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestProtocols)
#include "tst_protocols.moc"
