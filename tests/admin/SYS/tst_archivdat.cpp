/*
 * Exports database tables to a zip archive, imports archives back and compares the tables as text
 * before and after. Before every test and every data row init() empties the tables; the test then
 * fills the ones it needs, writes an archive with the real export or by hand through the fixture,
 * and loads it. Where an import is refused or stopped, the whole snapshot must equal the one taken
 * before it, so a half-done import shows in whatever table it touched. The tests share one
 * database and one temporary folder, so archives kept in that folder have a file name for each
 * test.
 */
#include "tests/support/TestConnection.h"
#include "admin/logic/ExportArchivu.h"
#include "admin/logic/ImportArchivu.h"
#include "admin/logic/InfoArchivu.h"
#include "admin/logic/SeznamTabulek.h"
#include "output/ZipArchivu.h"
#include "core/Money.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "tests/admin/SYS/ArchivFixture.h"
#include "tests/support/MemoryLimit.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{


// Keeps the order and capitals of SeznamTabulek, since tamAZpet expects the archive to list its
// entries in exactly this order.
QStringList vsechnyTabulky()
{
    QStringList nazvy;
    for (const TabulkaArchivu &t : SeznamTabulek())
        nazvy << t.tabulka;
    return nazvy;
}

// A value of the column's type for row n; texts carry what XML and SQL
// must pass through untouched.
QVariant vzorovaHodnota(const Schema::Table &tabulka, const Schema::Column &sloupec, int n, int poradi)
{
    const Dialect dialect = Dialect::of(db());
    switch (sloupec.type) {
    case Schema::Type::Identity:
        // The IDs are 7, 14 and 21: the gaps show whether an import keeps IDs or numbers the rows
        // afresh.
        return n * 7;
    case Schema::Type::Integer:
        // Points the line at the invoice of the same n, whose ID is also n * 7, so that the join
        // in tamAZpet finds its pairs.
        if (tabulka.name == "dodfakpol"_L1 && sloupec.name == "idfakt"_L1)
            return n * 7;
        // Differs by row and by column, so swapped columns show: row 2 of the fifth column gets
        // 205.
        return n * 100 + poradi;
    case Schema::Type::BigInt:
        // Above 4294967295, so a value cut to 32 bits would come back different.
        return qint64(5000000000) + n;
    case Schema::Type::Flag:
        return n % 2;
    case Schema::Type::Money:
        // Raw money counts ten-thousandths: row 1 gives 12.3457 and row 2 gives 24.6914, so all
        // four decimal places are in use.
        return Money::fromRaw(n * 123457).toSql();
    case Schema::Type::Decimal:
        // Two decimal places are enough here: 1.25, 2.50 and 3.75.
        return Money::fromRaw(n * 12500).toSql();
    case Schema::Type::Float:
        // A tenth has no exact binary form, so the archive's text must carry enough digits to give
        // the same number back.
        return n + 0.1;
    case Schema::Type::DateTime:
        // Row 1 carries 250 milliseconds and the others whole seconds, so both ways of writing a
        // time are exercised.
        return dialect.dateTimeValue(QDateTime(QDate(2024, 2, n), QTime(8, 30, 15, n == 1 ? 250 : 0)));
    case Schema::Type::Blob:
        // The length is given because the first byte is zero and would otherwise end the text at
        // once; the second byte is not valid UTF-8.
        return QByteArray("\x00\xff%PDF-1.4 ", 11) + QByteArray::number(n);
    case Schema::Type::LongText:
        // An XML reader turns a bare tab or line end in an attribute into a space, so these come
        // back only if written as character references. The spaces at the end must stay as well.
        return u"%1 poznámka 'první' <b> & \"c\"  \n\tdruhý řádek  "_s.arg(n);
    case Schema::Type::Text:
        break;
    }
    // Cut to the column's width. The row number stands first, so even a column one character wide
    // holds a different value in each row.
    return u"%1 Žluťoučký 'kůň' <a> & \"b\" ; drop table cenik; --"_s.arg(n).left(sloupec.width);
}

// Rows 1 and 2 fully set, row 3 with nulls wherever the column takes one.
void naplnTabulku(const Schema::Table &tabulka)
{
    // The schema may list columns that the connected database doesn't have; those are left out of
    // the insert.
    const QStringList existujici = Schema::existingColumns(db(), tabulka.name);
    for (int n = 1; n <= 3; ++n) {
        QStringList nazvy;
        QStringList znacky;
        QVariantList hodnoty;
        int poradi = 0;
        for (const Schema::Column &sloupec : tabulka.columns) {
            // Counted before the checks below, so the number is the column's place in the schema
            // even when earlier columns are left out.
            ++poradi;
            if (!existujici.contains(sloupec.name))
                continue;
            // A table without identity keeps its first column in row 3.
            const bool nutny = sloupec.notNull || sloupec.type == Schema::Type::Identity || poradi == 1;
            // Left out of the insert altogether and not bound as null, so the database fills in
            // the column itself.
            if (n == 3 && !nutny)
                continue;
            nazvy << sloupec.name;
            znacky << u"?"_s;
            hodnoty << vzorovaHodnota(tabulka, sloupec, n, poradi);
        }
        // Names can't be bound as parameters and are joined into the text; they come from the
        // schema. The values are bound, which lets the sample texts with quotes and semicolons
        // through as they are.
        Sql::exec(db(),
                  u"insert into "_s + tabulka.name + u" ("_s + nazvy.join(u", "_s) + u") values ("_s +
                      znacky.join(u", "_s) + u')',
                  hodnoty);
    }
}

// Every row of a table as text, in ID order.
QStringList obsahTabulky(const QString &tabulka)
{
    QStringList radky;
    // The order makes two snapshots comparable, as a select without it may return the rows in any
    // order.
    QSqlQuery dotaz = Sql::exec(db(), u"select * from "_s + tabulka + u" order by 1"_s);
    while (dotaz.next()) {
        QStringList hodnoty;
        const QSqlRecord radek = dotaz.record();
        for (int i = 0; i < radek.count(); ++i) {
            const QVariant v = radek.value(i);
            // A null is written as <null> to tell it from an empty text, and bytes go to hex
            // because decoding them as text could make different contents look alike. The bytes 00
            // FF become "00ff".
            hodnoty << radek.fieldName(i) + u'=' +
                           (v.isNull() ? u"<null>"_s
                                       : v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex())
                                                                             : v.toString());
        }
        radky << hodnoty.join(u'|');
    }
    return radky;
}

// Takes the snapshot most tests compare. It is keyed by the spelling in SeznamTabulek while the
// queries use lower case, and comparing two maps compares every row of every listed table.
std::map<QString, QStringList> obsahDatabaze()
{
    std::map<QString, QStringList> obsah;
    for (const TabulkaArchivu &t : SeznamTabulek())
        obsah[t.tabulka] = obsahTabulky(t.tabulka.toLower());
    return obsah;
}

// Deletes rows and keeps the tables, which are created once for the whole run.
void vyprazdniVse()
{
    for (const TabulkaArchivu &t : SeznamTabulek())
        Sql::exec(db(), u"delete from "_s + t.tabulka.toLower());
}

// The name goes into the SQL unquoted, so "DodFak" and "dodfak" count the same table. Pass only
// names written in the code or taken from SeznamTabulek.
int pocet(const QString &tabulka)
{
    return Sql::value(db(), u"select count(*) from "_s + tabulka).toInt();
}

using Polozky = QList<QPair<QString, QByteArray>>;

// The columns of cis17 as an archive holds them, all as strings.
QByteArray sloupceCis17()
{
    // Takes the columns from the schema, so the head stays complete when a column is added to
    // cis17; numbering starts at 1.
    QByteArray sloupce;
    int cislo = 0;
    for (const Schema::Column &sloupec : Schema::table(u"cis17"_s)->columns)
        sloupce += adoSloupec(sloupec.name.toUpper().toLatin1(), ++cislo, "string");
    return sloupce;
}

// Imports as "spravce" and without progress callbacks. A test lowers limit to reach the refusal of
// an oversized entry with a small archive.
KonecArchivace importuj(const QString &soubor, qint64 limit = VychoziLimitPolozky)
{
    return NactiArchivDat(db(), soubor, u"spravce"_s, {}, limit);
}

} // namespace

// Qt runs the slots in the order they are declared. Each function ending in _data supplies the
// rows for the test of the same name, which runs once per row with init() before each.
class TestArchivDat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void vyberTabulek_data();
    void vyberTabulek();
    void popisArchivu_data();
    void popisArchivu();

    void tamAZpet();
    void prazdnyVyberZapiseJenPopis();
    void zastavenyExportNechaCilJakByl();
    void exportPrepiseCelyCil();

    void archivVeStyluAdo();
    void castecnyArchivNahradiJenSveTabulky();
    void chybejiciSloupec_data();
    void chybejiciSloupec();
    void zastaveniVPosledniTabulce();
    void hesloZArchivuSeNepouzije();
    void vadneArchivy_data();
    void vadneArchivy();
    void prilisDlouhaHodnota();
    void bombyVOmezenePameti_data();
    void bombyVOmezenePameti();

private:
    TestDatabase m_database;
    // Deleted with everything in it when the test object is destroyed.
    QTemporaryDir m_slozka;
};

void TestArchivDat::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestArchivDat::init()
{
    // Done before a test and not after it, because a failed check returns from the test at once
    // and would leave its rows behind.
    vyprazdniVse();
}

void TestArchivDat::vyberTabulek_data()
{
    // The code lists and the rest must add up to the whole: 19 + 16 = 35 without pila and 25 + 21
    // = 46 with it. Pila thus adds 6 tables to the first group and 5 to the second. A table added
    // to or taken from the list changes these numbers.
    QTest::addColumn<int>("vyber");
    QTest::addColumn<bool>("pila");
    QTest::addColumn<int>("pocet");
    QTest::newRow("vše bez pily") << int(VyberTabulek::Vse) << false << 35;
    QTest::newRow("vše s pilou") << int(VyberTabulek::Vse) << true << 46;
    QTest::newRow("číselníky s pilou") << int(VyberTabulek::Ciselniky) << true << 25;
    QTest::newRow("číselníky bez pily") << int(VyberTabulek::Ciselniky) << false << 19;
    QTest::newRow("ostatní s pilou") << int(VyberTabulek::Ostatni) << true << 21;
    QTest::newRow("ostatní bez pily") << int(VyberTabulek::Ostatni) << false << 16;
}

void TestArchivDat::vyberTabulek()
{
    QFETCH(int, vyber);
    QFETCH(bool, pila);
    QFETCH(int, pocet);
    // The selection travels through the data table as an int and becomes the enum again here.
    const std::vector<TabulkaArchivu> radky = TabulkyVyberu(VyberTabulek(vyber), pila);
    QCOMPARE(int(radky.size()), pocet);
    // The helpers above dereference what Schema::table returns without checking it, so each listed
    // name must be found once it is in lower case.
    for (const TabulkaArchivu &t : radky)
        QVERIFY2(Schema::table(t.tabulka.toLower()), qPrintable(t.tabulka));
}

void TestArchivDat::popisArchivu_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<bool>("platny");
    // The description is four lines: file, time, manner and user. Either kind of line end will do
    // and the last line may lack one.
    QTest::newRow("CR LF") << QByteArray("a.arh\r\n1.2.2024 8:00:00\r\nexport\r\nNovák\r\n") << true;
    QTest::newRow("LF bez posledního konce") << QByteArray("a.arh\n1.2.2024 8:00:00\nexport\nNovák") << true;
    // The line end after the third line must not count as an empty fourth line.
    QTest::newRow("tři řádky") << QByteArray("a.arh\r\n1.2.2024 8:00:00\r\nexport\r\n") << false;
    QTest::newRow("prázdný") << QByteArray() << false;
}

void TestArchivDat::popisArchivu()
{
    QFETCH(QByteArray, obsah);
    QFETCH(bool, platny);
    // The source text holds á as two bytes of UTF-8. Replacing them with the single byte E1 makes
    // the reader decode the name, which must come out as "Novák" again. Rows without the name stay
    // as they are.
    obsah.replace("Novák", QByteArray("Nov\xe1k")); // Windows-1250
    const QString soubor = m_slozka.filePath(u"popis.arh"_s);
    QVERIFY(zapisTestovaciZip(soubor, {{u"archiv.nfo"_s, obsah}}));
    // A refusal counts only as VelorError; another type of exception fails the test.
    if (!platny) {
        QVERIFY_THROWS_EXCEPTION(VelorError, CtiPopisArchivu(soubor));
        return;
    }
    const InfoArchivu info = CtiPopisArchivu(soubor);
    QCOMPARE(info.soubor, u"a.arh"_s);
    QCOMPARE(info.kdy, u"1.2.2024 8:00:00"_s);
    QCOMPARE(info.zpusob, u"export"_s);
    QCOMPARE(info.uzivatel, u"Novák"_s);
}

// Takes every table out to an archive and back. The rows of cis12 stay in place during the import
// because the archive carries no passwords, so they can only come from the table itself.
void TestArchivDat::tamAZpet()
{
    for (const TabulkaArchivu &t : SeznamTabulek())
        naplnTabulku(*Schema::table(t.tabulka.toLower()));
    // Names one user after the one who exports and imports, and gives a password text that can be
    // searched for in the archive.
    Sql::exec(db(), u"update cis12 set kod = 'spravce', heslo = 'hash-spravce' where id = 7"_s);
    // Taken after the update, so the comparison at the end includes the changed user.
    const std::map<QString, QStringList> puvodni = obsahDatabaze();

    const QString soubor = m_slozka.filePath(u"vse.arh"_s);
    QCOMPARE(ZapisArchivDat(db(), soubor, vsechnyTabulky(), u"spravce"_s, {}), KonecArchivace::Hotovo);
    CteniZipu zip(soubor);
    // The description must be the first entry, followed by the tables in the order they were asked
    // for.
    QCOMPARE(zip.polozky(), QStringList{u"archiv.nfo"_s} + vsechnyTabulky());
    QVERIFY(!zip.cti(zip.najdi(u"cis12"_s), 1 << 20).contains("hash-spravce"));

    // Everything but the users goes; the users keep their own passwords.
    for (const TabulkaArchivu &t : SeznamTabulek())
        if (t.tabulka != "cis12"_L1)
            Sql::exec(db(), u"delete from "_s + t.tabulka.toLower());
    QCOMPARE(importuj(soubor), KonecArchivace::Hotovo);

    const std::map<QString, QStringList> nacteno = obsahDatabaze();
    // Compared table by table and not as whole maps, because two of the tables are expected to
    // differ.
    for (const TabulkaArchivu &t : SeznamTabulek()) {
        const QString tabulka = t.tabulka;
        if (tabulka == "versions"_L1 || tabulka == "cis26"_L1) {
            QCOMPARE(pocet(tabulka), 0); // never imported
            continue;
        }
        QCOMPARE(nacteno.at(tabulka), puvodni.at(tabulka));
    }
    // The two lines with an invoice are under it again.
    QCOMPARE(Sql::value(db(), u"select count(*) from dodfakpol p join dodfak f on f.id = p.idfakt"_s).toInt(), 2);
    // New rows continue after the kept IDs.
    const qint64 nove =
        Sql::value(db(), u"insert into cenik (cvyr, nvyr) values ('N', 'nový') returning id"_s).toLongLong();
    // The highest ID kept is 3 * 7 = 21. The import stores IDs explicitly, so the counter behind
    // the column has to be past them or the next insert would clash or fall into a gap.
    QCOMPARE(nove, 22);
}

// No tables chosen is a valid export, not an error: the archive then holds its description alone.
void TestArchivDat::prazdnyVyberZapiseJenPopis()
{
    const QString soubor = m_slozka.filePath(u"prazdny.arh"_s);
    // The description keeps whole seconds only. An export at 8:00:00.7 reads back as 8:00:00,
    // which would lie before a start noted at 8:00:00.5, hence one second of slack.
    const QDateTime pred = QDateTime::currentDateTime().addSecs(-1);
    QCOMPARE(ZapisArchivDat(db(), soubor, {}, u"Novák"_s, {}), KonecArchivace::Hotovo);
    QCOMPARE(CteniZipu(soubor).polozky(), QStringList{u"archiv.nfo"_s});
    const InfoArchivu info = CtiPopisArchivu(soubor);
    // Only the file's name is recorded, without its folder.
    QCOMPARE(info.soubor, u"prazdny.arh"_s);
    QCOMPARE(info.zpusob, u"export"_s);
    QCOMPARE(info.uzivatel, u"Novák"_s);
    const QDateTime kdy = QDateTime::fromString(info.kdy, u"d.M.yyyy H:mm:ss"_s);
    QVERIFY2(kdy >= pred && kdy <= QDateTime::currentDateTime(), qPrintable(info.kdy));
}

// An export that is stopped must leave the previous archive byte for byte and nothing else beside
// it.
void TestArchivDat::zastavenyExportNechaCilJakByl()
{
    naplnTabulku(*Schema::table(u"cenik"_s));
    // A folder of its own, because the test lists everything in it at the end; the shared one
    // holds archives of other tests.
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(u"stary.arh"_s);
    QVERIFY(zapisTestovaciZip(soubor, {{u"archiv.nfo"_s, testovaciInfo()}, {u"stare"_s, "x"}}));
    QFile stary(soubor);
    QVERIFY(stary.open(QIODevice::ReadOnly));
    const QByteArray obsah = stary.readAll();
    // Closed during the export so that this handle can't get in the way of its work with the
    // target.
    stary.close();
    // The callback answers false the first time and true the second, so the stop doesn't come at
    // the first opportunity.
    int tabulek = 0;
    QCOMPARE(ZapisArchivDat(db(), soubor, {u"cenik"_s, u"DodFak"_s}, u"spravce"_s,
                            [&] { return ++tabulek == 2; }),
             KonecArchivace::Zastaveno);
    QVERIFY(stary.open(QIODevice::ReadOnly));
    QCOMPARE(stary.readAll(), obsah);
    // A temporary file left behind by the stopped export would appear in this list.
    QCOMPARE(QDir(slozka.path()).entryList(QDir::Files), QStringList{u"stary.arh"_s});
}

// The old archive has an entry the new one lacks: "stare" must be gone, which adding to the
// existing zip would not achieve. The exported tables are empty here, and still each gets its
// entry.
void TestArchivDat::exportPrepiseCelyCil()
{
    const QString soubor = m_slozka.filePath(u"prepis.arh"_s);
    QVERIFY(zapisTestovaciZip(soubor, {{u"archiv.nfo"_s, testovaciInfo()}, {u"stare"_s, "x"}}));
    QCOMPARE(ZapisArchivDat(db(), soubor, {u"DodFak"_s, u"DodFakPol"_s}, u"spravce"_s, {}), KonecArchivace::Hotovo);
    QCOMPARE(CteniZipu(soubor).polozky(), (QStringList{u"archiv.nfo"_s, u"DodFak"_s, u"DodFakPol"_s}));
}

// Builds archives by hand with the variations in types, quoting and spacing that a reader of ADO's
// XML has to accept, and then checks the stored values one by one.
void TestArchivDat::archivVeStyluAdo()
{
    // The column NEZNAMY doesn't exist in the table and has to be passed over. The second row has
    // a tab after the element name, spaces around an equals sign, double quotes and other
    // spellings of true and false. An attribute missing from a row stands for null.
    const QByteArray cis17 = adoTabulka(
        adoSloupec("ID", 1, "int", "dt:maxLength='4' rs:precision='10' rs:fixedlength='true' rs:maybenull='false'") +
            adoSloupec("SKUPINA", 2, "string", "dt:maxLength='20'") +
            adoSloupec("POR_SKUP", 3, "int", "dt:maxLength='4'") + adoSloupec("KOD", 4, "string", "dt:maxLength='20'") +
            adoSloupec("NAZEV", 5, "string", "dt:maxLength='50'") + adoSloupec("POR_DET", 6, "i2", "dt:maxLength='2'") +
            adoSloupec("EXPAND", 7, "boolean", "dt:maxLength='2'") +
            adoSloupec("VOLANI", 8, "string", "dt:maxLength='20'") +
            adoSloupec("ZAPNUTO", 9, "boolean", "dt:maxLength='2'") +
            adoSloupec("DATUM", 10, "dateTime", "rs:dbtype='variantdate' dt:maxLength='16'") +
            adoSloupec("UZIV", 11, "string", "dt:maxLength='30'") +
            adoSloupec("NEZNAMY", 12, "string", "dt:maxLength='5'"),
        "\t<z:row ID='3' SKUPINA='Faktury' KOD='F1' NAZEV='Kniha &apos;faktur&apos; &lt;a&gt; &amp; b'\n"
        "\t\tEXPAND='True' ZAPNUTO='false' DATUM='2003-05-06T07:08:09.5Z' UZIV='jan' NEZNAMY='x' rs:forcenull='1'/>\n"
        "\t<z:row\tID = \"9\" KOD=\"F2\" EXPAND=\"0\" ZAPNUTO=\"TRUE\" POR_DET=\"4\"/>\n");
    // Numbers come in several notations: '1.0' for a whole number and '2.5E+1' for 25. CVYR is of
    // fixed length, "ABC" filled up to 13 characters, and the filling must go.
    const QByteArray sklad = adoTabulka(
        adoSloupec("ID", 1, "int") + adoSloupec("STREDISKO", 2, "int") +
            adoSloupec("CVYR", 3, "string", "dt:maxLength='13' rs:fixedlength='true'") +
            adoSloupec("UCET_ZASOB", 4, "int") + adoSloupec("MNOZ", 5, "float", "dt:maxLength='8'") +
            adoSloupec("CENA", 6, "number", "rs:dbtype='currency' dt:maxLength='8' rs:precision='19'") +
            adoSloupec("KC_SKLAD", 7, "number", "rs:dbtype='numeric' rs:precision='19' rs:scale='4'") +
            adoSloupec("DAT_POH", 8, "dateTime") + adoSloupec("DATUM", 9, "dateTime") + adoSloupec("UZIV", 10, "string"),
        "<z:row ID='5' STREDISKO='1.0' CVYR='ABC          ' UCET_ZASOB='131' MNOZ='2.5E+1' CENA='12.5'\n"
        " KC_SKLAD='-312.5004' DAT_POH='2024-02-29T23:59:59'/>\n");
    // The column OBSAH appears in the rows under the alias c3, so the reader has to go by the head
    // and not by the attribute's name. Its text isn't of fixed length, so the spaces at its end
    // must stay.
    const QByteArray poznamky = adoTabulka(
        adoSloupec("ID", 1, "int") + adoSloupec("TYP", 2, "string", "dt:maxLength='1' rs:fixedlength='true'") +
            adoSloupec("KOD", 3, "r8") + adoSloupec("OBSAH", 4, "string", "dt:maxLength='2147483647' rs:long='true'", "c3") +
            adoSloupec("DATUM", 5, "dateTime") + adoSloupec("UZIV", 6, "string"),
        "<z:row ID='2' TYP='P' KOD='12345678.5' c3='první řádek&#13;&#10;druhý   ' />\n");
    // Binary columns are written in hex, two digits a byte; an empty attribute gives no bytes.
    const QByteArray dokumenty = adoTabulka(
        adoSloupec("ID", 1, "int") + adoSloupec("DODLIST", 2, "int") + adoSloupec("DOKUMENT", 3, "string") +
            adoSloupec("OBSAH", 4, "bin.hex", "dt:maxLength='2147483647' rs:long='true'") +
            adoSloupec("CELYTEXT", 5, "bin.hex", "dt:maxLength='2147483647' rs:long='true'") +
            adoSloupec("DATUM", 6, "dateTime") + adoSloupec("UZIV", 7, "string"),
        "<z:row ID='4' DODLIST='10' DOKUMENT='SML' OBSAH='00FF25504446' CELYTEXT=''/>\n");
    const QString soubor = m_slozka.filePath(u"ado.arh"_s);
    QVERIFY(zapisTestovaciZip(soubor, {{u"archiv.nfo"_s, testovaciInfo()},
                                       {u"cis17"_s, cis17},
                                       {u"sklad"_s, sklad},
                                       {u"poznamky"_s, poznamky},
                                       {u"dokumenty"_s, dokumenty}}));
    QCOMPARE(importuj(soubor), KonecArchivace::Hotovo);

    QSqlQuery c = Sql::exec(db(), u"select id, nazev, expand, zapnuto, datum, por_det, volani from cis17 order by id"_s);
    QVERIFY(c.next());
    QCOMPARE(c.value(0).toInt(), 3);
    QCOMPARE(c.value(1).toString(), u"Kniha 'faktur' <a> & b"_s);
    QCOMPARE(c.value(2).toInt(), 1);
    QCOMPARE(c.value(3).toInt(), 0);
    // The Z at the end moves nothing: the clock time stays 7:08:09 and the fraction .5 becomes 500
    // milliseconds.
    QCOMPARE(Dialect::readDateTime(c.value(4)), QDateTime(QDate(2003, 5, 6), QTime(7, 8, 9, 500)));
    // The first row has no POR_DET attribute.
    QVERIFY(c.value(5).isNull());
    QVERIFY(c.next());
    QCOMPARE(c.value(0).toInt(), 9);
    QCOMPARE(c.value(2).toInt(), 0);
    QCOMPARE(c.value(3).toInt(), 1);
    QCOMPARE(c.value(5).toInt(), 4);
    QVERIFY(c.value(6).isNull());

    // Needs no condition or order, as init() emptied the table and the archive brought a single
    // row.
    QSqlQuery s = Sql::exec(db(), u"select cvyr, mnoz, cena, kc_sklad, dat_poh, stredisko from sklad"_s);
    QVERIFY(s.next());
    QCOMPARE(s.value(5).toInt(), 1); // "1.0", a whole number of a floating column
    QCOMPARE(s.value(0).toString(), u"ABC"_s);
    QCOMPARE(s.value(1).toDouble(), 25.0);
    // 12.5 is 125000 ten-thousandths; the next line keeps all four places of -312.5004.
    QCOMPARE(Money::fromSql(s.value(2)), Money::fromRaw(125000));
    QCOMPARE(Money::fromSql(s.value(3)), Money::fromRaw(-3125004));
    QCOMPARE(Dialect::readDateTime(s.value(4)), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));

    QSqlQuery p = Sql::exec(db(), u"select typ, kod, obsah from poznamky"_s);
    QVERIFY(p.next());
    QCOMPARE(p.value(0).toString(), u"P"_s);
    QCOMPARE(p.value(1).toDouble(), 12345678.5);
    QCOMPARE(p.value(2).toString(), u"první řádek\r\ndruhý   "_s);

    QSqlQuery d = Sql::exec(db(), u"select obsah, celytext from dokumenty where id = 4"_s);
    QVERIFY(d.next());
    // The length is explicit because the expected bytes begin with a zero.
    QCOMPARE(d.value(0).toByteArray(), QByteArray("\x00\xff%PDF", 6));
    // Qt treats an empty and a null byte array as equal, so this holds whether the column stores
    // empty bytes or null.
    QCOMPARE(d.value(1).toByteArray(), QByteArray());
}

// An import replaces the tables whose entries it takes and leaves the rest as they were, including
// tables whose names only resemble an entry.
void TestArchivDat::castecnyArchivNahradiJenSveTabulky()
{
    for (const char *t : {"cenik", "cis17", "dodfak", "versions"})
        naplnTabulku(*Schema::table(QLatin1String(t)));
    // The reference for the entry "Cenik", which carries the rows of cis17: were it matched to
    // cenik regardless of capitals, this table would change.
    const QStringList ceniky = obsahTabulky(u"cenik"_s);

    const QString zdroj = m_slozka.filePath(u"zdroj.arh"_s);
    QCOMPARE(ZapisArchivDat(db(), zdroj, {u"cis17"_s, u"versions"_s, u"DodFak"_s}, u"spravce"_s, {}),
             KonecArchivace::Hotovo);
    // Real exported entries are read back and put together anew below, so their form is that of
    // the export.
    CteniZipu zip(zdroj);
    const QByteArray cis17 = zip.cti(zip.najdi(u"cis17"_s), 1 << 20);
    const QByteArray verze = zip.cti(zip.najdi(u"versions"_s), 1 << 20);
    QByteArray prazdnyDodFak = zip.cti(zip.najdi(u"DodFak"_s), 1 << 20);
    const qsizetype prvniRadek = prazdnyDodFak.indexOf("<z:row");
    QVERIFY(prvniRadek > 0);
    // Cuts from the first row up to the closing tag and so leaves a valid table with a head and no
    // rows.
    prazdnyDodFak.remove(prvniRadek, prazdnyDodFak.indexOf("</rs:data>") - prvniRadek);

    // The code list under a name in other capitals, the supplier invoices
    // with no rows, the versions and the protocol types: only cis17 and
    // DodFak change.
    const QString soubor = m_slozka.filePath(u"castecny.arh"_s);
    QVERIFY(zapisTestovaciZip(soubor, {{u"archiv.nfo"_s, testovaciInfo()},
                                       {u"Cenik"_s, cis17},
                                       {u"cis17"_s, cis17},
                                       {u"DodFak"_s, prazdnyDodFak},
                                       {u"versions"_s, verze},
                                       {u"cis26"_s, verze},
                                       {u"poznámky.txt"_s, "nic"}}));
    // Emptied so that any row brought in from the archive would show in the count.
    Sql::exec(db(), u"delete from versions"_s);
    // Leaves two rows; the count of three after the import proves that cis17 was loaded.
    Sql::exec(db(), u"delete from cis17 where id = 7"_s);
    QCOMPARE(importuj(soubor), KonecArchivace::Hotovo);
    QCOMPARE(obsahTabulky(u"cenik"_s), ceniky);
    QCOMPARE(pocet(u"cis17"_s), 3);
    // The table had three rows: an entry without rows still empties it.
    QCOMPARE(pocet(u"dodfak"_s), 0);
    QCOMPARE(pocet(u"versions"_s), 0);
    QCOMPARE(pocet(u"cis26"_s), 0);
}

void TestArchivDat::chybejiciSloupec_data()
{
    QTest::addColumn<QString>("sloupec");
    QTest::addColumn<bool>("nacte");
    // A column that takes null may be missing from an older or narrower archive, while a required
    // one leaves no value to store and the import is refused.
    QTest::newRow("volitelný pozn") << u"POZN"_s << true;
    QTest::newRow("povinný prog") << u"PROG"_s << false;
}

void TestArchivDat::chybejiciSloupec()
{
    QFETCH(QString, sloupec);
    QFETCH(bool, nacte);
    naplnTabulku(*Schema::table(u"cis90"_s));
    const QStringList puvodni = obsahTabulky(u"cis90"_s);
    // Builds the head of cis90 with every column but the tested one. The number rises only for the
    // columns kept, so the numbering has no gap.
    QByteArray sloupce;
    int cislo = 0;
    for (const char *nazev : {"ID", "UZIV", "PROG", "KOD", "POLOZKA", "VELIKOST", "PORADI", "VIDET", "POZN"})
        if (sloupec != QLatin1String(nazev))
            sloupce += adoSloupec(nazev, ++cislo, nazev == QByteArray("ID") || nazev == QByteArray("VELIKOST") ||
                                                              nazev == QByteArray("PORADI")
                                                          ? "int"
                                                          : "string");
    // The row itself keeps both PROG and POZN, so in each case it holds an attribute the head
    // doesn't declare.
    const QString soubor = m_slozka.filePath(u"cis90.arh"_s);
    QVERIFY(zapisTestovaciZip(soubor, {{u"archiv.nfo"_s, testovaciInfo()},
                                       {u"cis90"_s, adoTabulka(sloupce, "<z:row ID='40' KOD='okno' PROG='QZ' POZN='p'/>\n")}}));
    if (nacte) {
        QCOMPARE(importuj(soubor), KonecArchivace::Hotovo);
        QCOMPARE(Sql::value(db(), u"select kod from cis90 where id = 40"_s).toString(), u"okno"_s);
        // The three earlier rows are gone, replaced by the single row of the archive.
        QCOMPARE(pocet(u"cis90"_s), 1);
    } else {
        QVERIFY_THROWS_EXCEPTION(VelorError, importuj(soubor));
        // The earlier rows must still be there, even though a successful import would have
        // replaced them.
        QCOMPARE(obsahTabulky(u"cis90"_s), puvodni);
    }
}

// Stops the import when the other tables have been handled and the last one is under way, which is
// where undoing everything matters most.
void TestArchivDat::zastaveniVPosledniTabulce()
{
    for (const char *t : {"cenik", "cis17", "dodfak", "dodfakpol"})
        naplnTabulku(*Schema::table(QLatin1String(t)));
    const QString soubor = m_slozka.filePath(u"stop.arh"_s);
    QCOMPARE(ZapisArchivDat(db(), soubor, {u"cenik"_s, u"cis17"_s, u"DodFak"_s, u"DodFakPol"_s}, u"spravce"_s, {}),
             KonecArchivace::Hotovo);
    // From here on the database differs from the archive in cenik and dodfakpol, so any table left
    // as imported would show in the snapshot.
    Sql::exec(db(), u"delete from cenik where id = 7"_s);
    Sql::exec(db(), u"update dodfakpol set idfakt = 1"_s);
    const std::map<QString, QStringList> pred = obsahDatabaze();
    QString tabulka;
    int radkuPosledni = 0;
    PrubehImportu prubeh;
    prubeh.zacatekTabulky = [&](const QString &t) { tabulka = t; };
    // The name set at the start of each table is tested first, so only rows of DodFakPol are
    // counted and the second of them stops the import.
    prubeh.poRadku = [&] { return tabulka == "DodFakPol"_L1 && ++radkuPosledni == 2; };
    // Called directly because importuj passes no progress callbacks.
    QCOMPARE(NactiArchivDat(db(), soubor, u"spravce"_s, prubeh), KonecArchivace::Zastaveno);
    QCOMPARE(obsahDatabaze(), pred);
}

// Covers three users: novak is in both the archive and the table, jina only in the archive and
// spravce only in the table.
void TestArchivDat::hesloZArchivuSeNepouzije()
{
    const QString soubor = m_slozka.filePath(u"uzivatele.arh"_s);
    const QByteArray cis12 = adoTabulka(
        adoSloupec("ID", 1, "int") + adoSloupec("KOD", 2, "string") + adoSloupec("OBSAH", 3, "string") +
            adoSloupec("HESLO", 4, "string") + adoSloupec("STREDISKO", 5, "int") + adoSloupec("PRIJMENI", 6, "string") +
            adoSloupec("JMENO", 7, "string") + adoSloupec("TELEFON", 8, "string") + adoSloupec("EMAIL", 9, "string") +
            adoSloupec("DATUM", 10, "dateTime") + adoSloupec("UZIV", 11, "string"),
        "<z:row ID='1' KOD='novak' HESLO='zakodovane'/><z:row ID='2' KOD='jina' HESLO='zakodovane'/>\n");
    QVERIFY(zapisTestovaciZip(soubor, {{u"archiv.nfo"_s, testovaciInfo()}, {u"cis12"_s, cis12}}));
    // These hashes differ from the text in the archive, so the checks below can tell where each
    // password came from.
    Sql::exec(db(), u"insert into cis12 (kod, heslo) values ('novak', 'hash-novak'), ('spravce', 'hash-spravce')"_s);
    QCOMPARE(importuj(soubor), KonecArchivace::Hotovo);

    // The row is matched by its kod, and the password already in the table wins over the one in
    // the archive.
    QCOMPARE(Sql::value(db(), u"select heslo from cis12 where kod = 'novak'"_s).toString(), u"hash-novak"_s);
    // A user new to this database arrives without a password; null and empty text both pass here.
    QCOMPARE(Sql::value(db(), u"select heslo from cis12 where kod = 'jina'"_s).toString(), QString());
    // The importing administrator keeps the log-in where the row is the log-in.
    const QVariant spravce = Sql::value(db(), u"select heslo from cis12 where kod = 'spravce'"_s);
    // With PostgreSQL the row isn't needed for logging in and goes with the rest of the replaced
    // table. On the other engine losing it would lock the administrator out.
    if (Dialect::of(db()).isPostgres())
        QVERIFY(!spravce.isValid());
    else
        QCOMPARE(spravce.toString(), u"hash-spravce"_s);
    // Searches the whole table, so the archive's password must not have ended up with any user.
    QVERIFY(!Sql::exists(db(), u"select 1 from cis12 where heslo = 'zakodovane'"_s));
}

void TestArchivDat::vadneArchivy_data()
{
    const QByteArray cenik = adoTabulka(adoSloupec("ID", 1, "int"), "<z:row ID='1'/>\n");
    // Well-formed, but its 200000 spaces exceed the limit of 100000 that vadneArchivy sets, so
    // size is the reason to refuse it.
    const QByteArray bomba = adoTabulka(adoSloupec("ID", 1, "int"), QByteArray(200000, ' ') + "<z:row ID='1'/>\n");
    // Declares an entity that refers to a file on disk and uses it as a value; the import must
    // refuse the document and not read the file.
    const QByteArray dtd = "<?xml version='1.0'?>\n<!DOCTYPE xml [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>\n" +
                           adoTabulka(adoSloupec("ID", 1, "int") + adoSloupec("KOD", 2, "string"),
                                      "<z:row ID='1' KOD='&x;'/>\n");
    // The head lists the columns of cis17 in full, so that the value in the row is what gets the
    // archive refused and not a missing column.
    QByteArray cis17Sloupce;
    int cislo = 0;
    for (const char *nazev : {"ID", "SKUPINA", "POR_SKUP", "KOD", "NAZEV", "POR_DET", "EXPAND", "VOLANI", "ZAPNUTO",
                              "DATUM", "UZIV"})
        cis17Sloupce += adoSloupec(nazev, ++cislo, "string");
    const QByteArray sqlVHodnote =
        adoTabulka(cis17Sloupce, "<z:row ID='1' POR_SKUP='1); delete from cenik; --'/>\n");

    QTest::addColumn<Polozky>("polozky");
    QTest::addColumn<QStringList>("odkazy");
    // False means the import finishes and passes over the odd entry; true means it must throw. The
    // tables stay unchanged either way.
    QTest::addColumn<bool>("chyba");
    const QPair<QString, QByteArray> info{u"archiv.nfo"_s, testovaciInfo()};
    // An entry belongs to a table only if its whole name matches. In this and the next two rows
    // the part after the last slash is a table's name, and that must not be enough.
    QTest::newRow("dvě dvojice složek") << Polozky{info, {u"../cenik"_s, cenik}}
                                         << QStringList() << false;
    QTest::newRow("absolutní jméno") << Polozky{info, {u"/cenik"_s, cenik}}
                                     << QStringList() << false;
    QTest::newRow("jméno se složkou") << Polozky{info, {u"data/cenik"_s, cenik}}
                                      << QStringList() << false;
    // The second list names the entries the fixture stores as symbolic links, with the content as
    // the target.
    QTest::newRow("odkaz") << Polozky{info, {u"cenik"_s, "/etc/passwd"}}
                           << QStringList{u"cenik"_s} << true;
    QTest::newRow("bomba") << Polozky{info, {u"cis17"_s, bomba}} << QStringList() << true;
    QTest::newRow("DTD s vnější entitou") << Polozky{info, {u"cis17"_s, dtd}}
                                          << QStringList() << true;
    QTest::newRow("SQL v hodnotě") << Polozky{info, {u"cis17"_s, sqlVHodnote}}
                                   << QStringList() << true;
    QTest::newRow("nepoužitelné XML") << Polozky{info, {u"cis17"_s, "<xml><s:Schema"}}
                                      << QStringList() << true;
}

void TestArchivDat::vadneArchivy()
{
    QFETCH(Polozky, polozky);
    QFETCH(QStringList, odkazy);
    QFETCH(bool, chyba);
    // Both tables get rows, since an empty one couldn't show that something was deleted from it.
    naplnTabulku(*Schema::table(u"cenik"_s));
    naplnTabulku(*Schema::table(u"cis17"_s));
    const std::map<QString, QStringList> pred = obsahDatabaze();
    QTemporaryDir slozka;
    // The archive lies one level below the temporary folder, so an entry "../cenik" unpacked next
    // to it would land in a folder this test lists.
    const QString soubor = slozka.filePath(u"archiv/vadny.arh"_s);
    QVERIFY(QDir().mkpath(slozka.filePath(u"archiv"_s)));
    QVERIFY(zapisTestovaciZip(soubor, polozky, odkazy));
    const QStringList predVeSlozce = QDir(slozka.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The limit of 100000 bytes lets the small entries through and stops the one with 200000
    // spaces.
    if (chyba)
        QVERIFY_THROWS_EXCEPTION(VelorError, importuj(soubor, 100000));
    else
        QCOMPARE(importuj(soubor, 100000), KonecArchivace::Hotovo);
    QCOMPARE(obsahDatabaze(), pred);
    // Catches a file written through "../"; the next two checks cover the archive's own folder and
    // the root of the disk.
    QCOMPARE(QDir(slozka.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), predVeSlozce);
    QCOMPARE(QDir(slozka.filePath(u"archiv"_s)).entryList(QDir::Files), QStringList{u"vadny.arh"_s});
    QVERIFY(!QFile::exists(u"/cenik"_s));
}

// SQLite keeps a text of any length: a value longer than its column is
// refused on both engines, naming the table, the column and the row.
void TestArchivDat::prilisDlouhaHodnota()
{
    naplnTabulku(*Schema::table(u"cis17"_s));
    const std::map<QString, QStringList> pred = obsahDatabaze();
    const QString soubor = m_slozka.filePath(u"dlouha.arh"_s);
    // Tests both sides of the boundary: 20 characters fill the column exactly and 21 are one too
    // many.
    const QByteArray radky = "<z:row ID='1' KOD='" + QByteArray(20, 'a') + "'/>\n<z:row ID='2' KOD='" +
                             QByteArray(21, 'b') + "'/>\n";
    QVERIFY(zapisTestovaciZip(soubor, {{u"archiv.nfo"_s, testovaciInfo()}, {u"cis17"_s, adoTabulka(sloupceCis17(), radky)}}));
    // Caught by hand because the text of the message is checked as well; reaching QFAIL means
    // nothing was thrown.
    try {
        importuj(soubor);
        QFAIL("an over-long value was stored");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.zprava(), u"Tabulka cis17: sloupec kod, řádek 2: hodnota má 21 znaků, sloupec pojme nejvýše 20."_s);
    }
    // The first row was valid, yet it must not stay either.
    QCOMPARE(obsahDatabaze(), pred);
}

// Archives of one or two MB that decompress to hundreds: refused within the
// bounds proportionate to the archive, the tables as they were. The second
// run takes place in a child process that may grow by 768 MB, with a fresh
// SQLite file of its own.
void TestArchivDat::bombyVOmezenePameti_data()
{
    QTest::addColumn<QByteArray>("zacatek");
    QTest::addColumn<char>("bajt");
    QTest::addColumn<qint64>("opakovani");
    QTest::addColumn<QByteArray>("konec");
    // The @ marks where rows belong and appears nowhere else in the head, so cutting there gives
    // the start and the end of a table to put repeated bytes between.
    const QByteArray hlava = adoTabulka(sloupceCis17(), "@");
    const QByteArray predRadky = hlava.left(hlava.indexOf('@'));
    const QByteArray poRadcich = hlava.mid(hlava.indexOf('@') + 1);
    // One row swells the space between elements, 536870912 bytes of it, and the other a single
    // attribute value of 268435456 bytes, so the reader's handling of both is tested.
    QTest::newRow("512 MB mezer") << predRadky << ' ' << (qint64(512) << 20) << ("<z:row ID='1'/>\n" + poRadcich);
    QTest::newRow("atribut 256 MB") << (predRadky + "<z:row ID='1' NAZEV='") << 'x' << (qint64(256) << 20)
                                    << ("'/>\n" + poRadcich);
}

void TestArchivDat::bombyVOmezenePameti()
{
    QFETCH(QByteArray, zacatek);
    QFETCH(char, bajt);
    QFETCH(qint64, opakovani);
    QFETCH(QByteArray, konec);
    naplnTabulku(*Schema::table(u"cis17"_s));
    const std::map<QString, QStringList> pred = obsahDatabaze();
    const QString soubor = m_slozka.filePath(u"bomba.arh"_s);
    // The zip library reads this object while the archive is being closed, so it must outlive that
    // call; its content is produced on the fly and never held in memory whole.
    OpakovanaPolozka polozka{zacatek, bajt, opakovani, konec};
    QVERIFY(zapisZipSOpakovanim(soubor, u"cis17"_s, polozka));
    const qint64 velikost = QFileInfo(soubor).size();
    // Under 2 MB, so even the smaller entry unpacks to more than 128 times the size of the
    // archive. A larger file would mean the test no longer measures what it should.
    QVERIFY2(velikost < (qint64(2) << 20), qPrintable(QString::number(velikost)));

    // Stays empty if the import throws nothing, and the check below then fails, so no separate
    // check for a missing exception is needed.
    QString zprava;
    try {
        importuj(soubor);
    } catch (const VelorError &chyba) {
        zprava = chyba.zprava();
    }
    // The message must name the table and speak of what is allowed, which tells this refusal from
    // one for a faulty document.
    QVERIFY2(zprava.startsWith(u"Tabulka cis17: "_s) && zprava.contains(u"povolených"_s), qPrintable(zprava));
    QCOMPARE(obsahDatabaze(), pred);

    // Named after the data row, so the second row doesn't find the tables the first one created.
    const QString vlastni = m_slozka.filePath(QString::fromUtf8(QTest::currentDataTag()) + u".sqlite"_s);
    const OutcomeUnderLimit vysledek = runUnderMemoryLimit(qint64(768) << 20, [&] {
        // A database connection must not be carried over into a child process, so the child opens
        // one of its own under a separate name.
        QSqlDatabase dite = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"dite"_s);
        dite.setDatabaseName(vlastni);
        if (!dite.open())
            throw std::runtime_error("no database");
        // The new file is empty, so the tables are created from the schema first, in the dialect
        // of the child's connection and not that of the test's.
        for (const QString &tabulka : {u"cis12"_s, u"cis17"_s})
            for (const QString &prikaz : Schema::createStatements(*Schema::table(tabulka), Dialect::of(dite)))
                Sql::exec(dite, prikaz);
        // Passes no limit, so the default has to hold within the memory allowed.
        NactiArchivDat(dite, soubor, u"spravce"_s, {});
    });
    // Logged on success too, so the peak can be followed before it comes near the bound.
    qInfo("%s: archive %lld bytes, entry %lld bytes, child's peak resident %lld kB: %s", QTest::currentDataTag(),
          velikost, polozka.velikost(), vysledek.peakKb, qPrintable(vysledek.message));
    // The child must end with an orderly refusal; running out of memory would be a different
    // outcome even though nothing was imported.
    QCOMPARE(vysledek.kind, OutcomeUnderLimit::Kind::Refused);
    QVERIFY2(vysledek.message.startsWith(u"Tabulka cis17: "_s), qPrintable(vysledek.message));
}

// The guiless variant starts without a display, which is enough as no window is opened here.
QTEST_GUILESS_MAIN(TestArchivDat)
#include "tst_archivdat.moc"
