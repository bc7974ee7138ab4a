/*
 * Checks that supplier invoices read from CSV and XML are stored whole or not at all, against a
 * real test database. Records go either straight into UlozImportDodFak or through a file, where
 * ImportSouboruDodFak picks the reader, stores the result and reports a failure in a message box.
 * One database serves the whole run, and the two invoice tables are emptied before a test function
 * or data row starts, so the tests compare plain row counts. Settings are redirected to a
 * temporary folder because a stored import also remembers the folder of its file.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/messages/Zpravy.h"
#include "output/TransferFile.h"
#include "frame/shell/Registr.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/warehouse/STA/SupplierInvoiceFixture.h"
#include "warehouse/STA/SupplierInvoiceFileImport.h"
#include "warehouse/logic/SupplierInvoiceCsv.h"
#include "warehouse/logic/SupplierInvoiceImport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace SupplierInvoiceFixture;

// Storing an imported supplier invoice: header and lines in one
// transaction, texts as typed, nothing left by a failure.
namespace
{
// The table name is joined into the statement because SQL cannot bind one as a parameter, so pass
// fixed names. A count gives one row even for an empty table, which is why next() is not checked.
int pocet(const QString &tabulka)
{
    QSqlQuery q = Sql::exec(db(), u"select count(*) from "_s + tabulka, {});
    q.next();
    return q.value(0).toInt();
}

// Writes the bytes to a file of that name in the folder and returns its path.
QString zapisSoubor(const QTemporaryDir &slozka, const QString &nazev, const QByteArray &obsah)
{
    const QString cesta = QDir(slozka.path()).filePath(nazev);
    QFile f(cesta);
    // A short write counts as a failure too. QVERIFY returns without a value and so cannot be used
    // in a function that returns a path; qFatal ends the run instead.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size())
        qFatal("cannot write %s", qPrintable(cesta));
    return cesta;
}
} // namespace

// Qt Test runs the slots in the order declared, initTestCase() once and init() before a test
// function or each of its rows. A slot ending in _data fills the rows for the slot of the same
// name.
class TestDodFakImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ulozeni();
    void chybaUlozeni_data();
    void chybaUlozeni();
    void importSouboru_data();
    void importSouboru();
    void chybejiciSoubor();
    void chybaDatabaze();
    void poskozeneSoubory();

private:
    TestDatabase m_database;
    // The registry values of this run, apart from the user's own.
    QTemporaryDir m_nastaveni;
};

void TestDodFakImport::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_nastaveni.isValid());
    // setPath() does not affect QSettings objects that already exist, so it comes before anything
    // here reads or writes a setting.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_nastaveni.path());
    m_database.createSeededAndConnect();
}

void TestDodFakImport::init()
{
    // Lines go before headers, since a line points to its header by idfakt.
    Sql::exec(db(), u"delete from dodfakpol"_s, {});
    Sql::exec(db(), u"delete from dodfak"_s, {});
}

void TestDodFakImport::ulozeni()
{
    // The apostrophes in the number, code and name would break a statement glued together from
    // text, so getting them back unchanged shows the values are passed intact.
    TRec_DodFak h = hlavicka(u"FA-'1'"_s);
    UlozImportDodFak(h, RadkyDodFakZCsv(QByteArrayLiteral("1;A'1;Matka 'M6';ks;3;0,333\r\n"
                                                          "2;B;b;m;12345,125;2\r\n"),
                                        false));
    QVERIFY(h.id > 0);
    QSqlQuery q = Sql::exec(db(),
                            u"select idfakt, cisfa, poradi, oznaceni_n, nazev_n, mj, mnoz, cena, cena_celk, "
                            "zapsano, pripraveno from dodfakpol order by poradi"_s,
                            {});
    QStringList radky;
    // The id is chosen by the database, so it is turned into the word "id" when it matches the
    // header and "jine" when it does not. The quantity is a text and is trimmed, so padding does
    // not matter.
    while (q.next())
        radky << QStringList{q.value(0).toInt() == h.id ? u"id"_s : u"jine"_s,
                             q.value(1).toString(),
                             q.value(2).toString(),
                             q.value(3).toString(),
                             q.value(4).toString(),
                             q.value(5).toString(),
                             q.value(6).toString().trimmed(),
                             Money::fromSql(q.value(7)).toDecimalText(),
                             Money::fromSql(q.value(8)).toDecimalText(),
                             QString::number(q.value(9).toInt()),
                             QString::number(q.value(10).toInt())}
                     .join(u'|');
    // The quantity keeps its decimal comma as text, while prices become numbers with four places.
    // The line total is computed and rounded: 3 x 0,333 = 0,999 is stored as 1.0000, and 12345,125
    // x 2 gives 24690.2500.
    QCOMPARE(radky, (QStringList{u"id|FA-'1'|1|A'1|Matka 'M6'|ks|3|0.3330|1.0000|0|0"_s,
                                 u"id|FA-'1'|2|B|b|m|12345,125|2.0000|24690.2500|0|0"_s}));
    QSqlQuery hl = Sql::exec(db(), u"select cisfa, doklad, zapsano from dodfak where id = ?"_s, {h.id});
    QVERIFY(hl.next());
    QCOMPARE(hl.value(0).toString(), u"FA-'1'"_s);
    // An import posts nothing, so the header starts without a stock document and unposted.
    QCOMPARE(hl.value(1).toInt(), 0);
    QCOMPARE(hl.value(2).toInt(), 0);
}

void TestDodFakImport::chybaUlozeni_data()
{
    QTest::addColumn<QByteArray>("druhyRadek");
    QTest::addColumn<QString>("chyba");
    // The code has 16 characters, one more than the column takes. The other two rows are also one
    // over: "balik" has 5 for 4, and "123456789,5" has 11 for 10, the comma included.
    QTest::newRow("code") << QByteArray("2;KOD-DELSI-NEZ-15;b;ks;1;1")
                          << u"Položka 2: kód „KOD-DELSI-NEZ-15“ se nevejde do 15 znaků."_s;
    QTest::newRow("unit") << QByteArray("2;K;b;balik;1;1") << u"Položka 2: jednotka „balik“ se nevejde do 4 znaků."_s;
    QTest::newRow("quantity") << QByteArray("2;K;b;ks;123456789,5;1")
                              << u"Položka 2: množství „123456789,5“ se nevejde do 10 znaků."_s;
}

// A line the table cannot hold fails the whole import on both engines:
// neither the header nor any line remains.
void TestDodFakImport::chybaUlozeni()
{
    QFETCH(QByteArray, druhyRadek);
    QFETCH(QString, chyba);
    TRec_DodFak h = hlavicka(u"FA-2"_s);
    // Reading stays outside the try because it has to accept the overlong text; the widths are
    // checked when storing. The first line is valid, so the failure comes with a good line before
    // it.
    std::vector<TRec_DodFakPol> radky = RadkyDodFakZCsv("1;A;a;ks;1;1\r\n" + druhyRadek + "\r\n", false);
    try {
        UlozImportDodFak(h, std::move(radky));
        // QFAIL returns from the function, so the checks below run only after the expected
        // exception.
        QFAIL("the import was stored");
    } catch (const VelorError &e) {
        QCOMPARE(e.zprava(), chyba);
    }
    // An id above 0 marks a stored invoice for the caller, so a failed import must leave it at 0.
    QCOMPARE(h.id, 0);
    QCOMPARE(pocet(u"dodfak"_s), 0);
    QCOMPARE(pocet(u"dodfakpol"_s), 0);
}

void TestDodFakImport::importSouboru_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<int>("radku");        // lines stored, -1 when the import fails
    QTest::addColumn<QString>("titulek");  // the caption of the box shown, empty for none
    QTest::addColumn<QString>("zacatek");  // the box's text starts with it

    // The mixed case of the extension must not matter. The file has three lines and two are
    // stored, as the first is a heading.
    QTest::newRow("csv stored") << u"FA-1.Csv"_s << QByteArray("Nadpis\r\n1;A;a;ks;2;1,5\r\n2;B;b;ks;1;1\r\n") << 2
                                << QString() << QString();
    QTest::newRow("csv failing in the middle")
        << u"FA-1.csv"_s << QByteArray("Nadpis\r\n1;A;a;ks;2;1,5\r\n2;B;b;ks;2.5;1\r\n3;C;c;ks;1;1\r\n") << -1
        << ChybovyTitulek << u"Řádek 3 souboru"_s;
    QTest::newRow("xml stored")
        << u"FA-1.XML"_s
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><F><Items><Item><Kod>A</Kod><Mnozstvi>1</Mnozstvi>"
                      "<Cena>2</Cena><CenaCelkem>2</CenaCelkem><SazbaDPH>21</SazbaDPH></Item></Items></F>")
        << 1 << QString() << QString();
    // The entity is declared but not used, so the declaration alone is enough to refuse the file.
    // The %1 is replaced by the path before comparing.
    QTest::newRow("xml with a DTD")
        << u"FA-1.xml"_s << QByteArray("<!DOCTYPE F [<!ENTITY x SYSTEM \"/etc/passwd\">]><F><Items/></F>") << -1
        << u"Import vstupního souboru"_s << u"Při pokusu o import vstupního souboru došlo k chybě!\n\nSoubor %1 nelze"_s;
    QTest::newRow("xml without Items") << u"FA-1.xml"_s << QByteArray("<F/>") << -1 << ChybovyTitulek
                                       << u"Soubor neobsahuje prvek Items."_s;
    // The content would be valid CSV, so the name alone decides. This is the one failing row that
    // shows no box.
    QTest::newRow("other extension") << u"FA-1.txt"_s << QByteArray("1;A;a;ks;1;1\r\n") << -1 << QString()
                                     << QString();
    QTest::newRow("csv line cut short")
        << u"FA-1.csv"_s << QByteArray("Nadpis\r\n1;A;a;ks;2;1,5\r\n2;B;b\r\n") << -1 << ChybovyTitulek
        << u"Řádek 3 souboru %1: řádek má jen 3 polí"_s;
    // The text starts with a byte order mark. Its memory is copied as it lies, two bytes for each
    // UTF-16 unit, hence size() * 2 below.
    const QString utf16 = u"\uFEFF1;A;a;ks;1;1\r\n"_s;
    QTest::newRow("csv in UTF-16")
        << u"FA-1.csv"_s << QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2) << -1
        << ChybovyTitulek << u"Soubor %1, řádek 1: soubor je v kódování UTF-16"_s;
    QTest::newRow("xml value holding an element")
        << u"FA-1.xml"_s
        << QByteArray("<F><Items><Item><Kod><b>A</b></Kod><Mnozstvi>1</Mnozstvi><Cena>2</Cena>"
                      "<CenaCelkem>2</CenaCelkem><SazbaDPH>21</SazbaDPH></Item></Items></F>")
        << -1 << u"Import vstupního souboru"_s << u"Soubor %1 nelze načíst: prvek b na řádku 1 je vnořen hlouběji"_s;
    // The source literal holds UTF-8 bytes under a Windows-1250 declaration. Decoding them as
    // declared would give wrong letters, so the mismatch has to be reported.
    QTest::newRow("xml in UTF-8 declared as Windows-1250")
        << u"FA-1.xml"_s
        << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?><F><Items><Item><Nazev>Žlutý</Nazev>"
                      "<Mnozstvi>1</Mnozstvi><Cena>2</Cena><CenaCelkem>2</CenaCelkem><SazbaDPH>21</SazbaDPH></Item>"
                      "</Items></F>")
        << -1 << u"Import vstupního souboru"_s << u"Soubor %1, řádek 1: soubor je v kódování UTF-8"_s;
}

// A whole import from a file: stored with its folder kept, or one box and
// nothing stored.
void TestDodFakImport::importSouboru()
{
    QFETCH(QString, soubor);
    QFETCH(QByteArray, obsah);
    QFETCH(int, radku);
    QFETCH(QString, titulek);
    QFETCH(QString, zacatek);
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    const QString cesta = QDir(slozka.path()).filePath(soubor);
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    // Closing flushes the bytes; the import opens the file by its path and would otherwise find it
    // incomplete.
    f.close();
    // A known old value tells a kept folder from an untouched one. The value comes first, then the
    // key.
    Registr::ZapisDoRegistru(u"puvodni"_s, u"DodFakCesta"_s);

    ScriptedMessages zpravy;
    TRec_DodFak h = hlavicka(u"FA-1"_s);
    // The value -1 stands for a failed import: the result is false, and std::max(-1, 0) makes the
    // expected line count 0.
    QCOMPARE(ImportSouboruDodFak(cesta, h, true), radku >= 0);
    QCOMPARE(pocet(u"dodfakpol"_s), std::max(radku, 0));
    QCOMPARE(pocet(u"dodfak"_s), radku >= 0 ? 1 : 0);
    QCOMPARE(h.id > 0, radku >= 0);
    QCOMPARE(Registr::NactiZRegistru(u"DodFakCesta"_s), radku >= 0 ? QDir(slozka.path()).absolutePath() : u"puvodni"_s);
    if (titulek.isEmpty()) {
        QVERIFY(zpravy.shown().isEmpty());
        return;
    }
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, titulek);
    // The expected text may stand anywhere in the box's text. Paths in messages use the platform's
    // separators, so %1 is converted the same way.
    QVERIFY2(zpravy.shown().first().text.contains(zacatek.replace(u"%1"_s, QDir::toNativeSeparators(cesta))),
             qPrintable(zpravy.shown().first().text));
}

void TestDodFakImport::chybejiciSoubor()
{
    ScriptedMessages zpravy;
    TRec_DodFak h = hlavicka(u"FA-1"_s);
    QVERIFY(!ImportCSV(u"/nonexistent/FA-1.csv"_s, h, true));
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, TextChyboveZpravy(ChybaOtevreniSouboru));
    QCOMPARE(pocet(u"dodfak"_s), 0);
}

// The server refusing a line after the header row was written: the import
// fails with one box and leaves neither the header nor any line.
void TestDodFakImport::chybaDatabaze()
{
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    // Both lines are valid and there is no heading, so only the refused insert can make the import
    // fail.
    const QString cesta = zapisSoubor(slozka, u"FA-3.csv"_s, "1;A;a;ks;1;1\r\n2;B;b;ks;2;3\r\n");
    ScriptedMessages zpravy;
    TRec_DodFak h = hlavicka(u"FA-3"_s);
    {
        // The refusal lasts as long as this object, so the block around it sets which import is
        // hit.
        const ChybaZapisu chyba(u"dodfakpol"_s, u"insert"_s);
        QVERIFY(!ImportSouboruDodFak(cesta, h, false));
    }
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, ChybovyTitulek);
    QCOMPARE(h.id, 0);
    QCOMPARE(pocet(u"dodfak"_s), 0);
    QCOMPARE(pocet(u"dodfakpol"_s), 0);
    // Without the refusal the same file is stored whole.
    zpravy.clear();
    // The header used in the failed attempt is passed again: a failure must leave it fit for
    // another try.
    QVERIFY(ImportSouboruDodFak(cesta, h, false));
    QCOMPARE(pocet(u"dodfak"_s), 1);
    QCOMPARE(pocet(u"dodfakpol"_s), 2);
}

// Damaged files (cut, repeated or overwritten bytes) through the whole
// import: each is stored with no box, or fails with exactly one box and
// stores nothing.
void TestDodFakImport::poskozeneSoubory()
{
    // The byte 8A is Š in Windows-1250. The escape ends at the r, which is not a hexadecimal
    // digit.
    const QByteArray csv = "Doklad;Kod\r\n123;ABC;\x8Aroub M6;ks;10;2,50\r\n9;B;b;m;3;0,333\r\n";
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><Faktura><ICO>12345678</ICO><Items>"
                           "<Item><Kod>A</Kod><Nazev>\x8Aroub &amp; matka</Nazev><Mnozstvi>2</Mnozstvi><Cena>1.5</Cena>"
                           "<CenaCelkem>3</CenaCelkem><SazbaDPH>21</SazbaDPH></Item>"
                           "<Item><Kod>B</Kod><Mnozstvi>1</Mnozstvi><Cena>4</Cena><CenaCelkem>4</CenaCelkem>"
                           "<SazbaDPH>21</SazbaDPH></Item></Items></Faktura>";
    QTemporaryDir slozka;
    QVERIFY(slozka.isValid());
    // A fixed seed repeats the same damage in each run, so a failing mutation can be found again
    // by its number.
    QRandomGenerator nahoda(3434);
    int ulozeno = 0;
    int odmitnuto = 0;
    for (int i = 0; i < 300; ++i) {
        const bool jeCsv = i % 2 == 0;
        QByteArray data = jeCsv ? csv : xml;
        const int misto = static_cast<int>(nahoda.bounded(data.size()));
        // The upper bound is excluded, so the length is 1 to 11 bytes. The position is below the
        // size, and 0 makes the truncated file empty.
        const int delka = static_cast<int>(nahoda.bounded(1, 12));
        switch (nahoda.bounded(3)) {
        case 0:
            data.truncate(misto);
            break;
        case 1:
            // mid() returns a copy, so the array can be inserted into itself, and it gives fewer
            // bytes near the end.
            data.insert(misto, data.mid(misto, delka));
            break;
        default:
            for (int j = misto; j < std::min<int>(misto + delka, data.size()); ++j)
                data[j] = static_cast<char>(nahoda.bounded(256));
            break;
        }
        const QString cesta = zapisSoubor(slozka, jeCsv ? u"FA-9.csv"_s : u"FA-9.xml"_s, data);
        // Qt calls init() before the function, not before a round of this loop; without this call
        // the rows of earlier rounds would add to the counts.
        init();
        ScriptedMessages zpravy;
        TRec_DodFak h = hlavicka(u"FA-9"_s);
        const QByteArray popis = (u"mutation "_s + QString::number(i)).toUtf8();
        // Damage inside a name or the heading can leave a readable file, so both results are
        // accepted. What may not happen is a mixture, such as rows left after a refusal.
        if (ImportSouboruDodFak(cesta, h, true)) {
            ++ulozeno;
            QVERIFY2(zpravy.shown().isEmpty(), popis.constData());
            QVERIFY2(pocet(u"dodfak"_s) == 1, popis.constData());
        } else {
            ++odmitnuto;
            QVERIFY2(zpravy.shown().size() == 1, popis.constData());
            QVERIFY2(!zpravy.shown().first().text.isEmpty(), popis.constData());
            QVERIFY2(pocet(u"dodfak"_s) == 0 && pocet(u"dodfakpol"_s) == 0, popis.constData());
        }
    }
    // If either result never came up, its branch above would have checked nothing.
    QVERIFY(ulozeno > 0);
    QVERIFY(odmitnuto > 0);
}

// Runs without a GUI application, so message boxes have to be captured rather than shown. The moc
// include that follows is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestDodFakImport)
#include "tst_dodfakimport.moc"
