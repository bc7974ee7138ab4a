/*
 * Tests the text file that carries the rows of cis24 out of the database and back: single lines
 * written and read, a whole export compared with a stored fixture, and an import that replaces the
 * table's contents. Rows are noted as slash-separated text, which radek() and text() turn into
 * records and back, so expectations compare as plain strings. Import failures start with
 * StareRadky in the table and check that they are still there afterwards. The database and the
 * temporary folder are shared by the tests; init() empties the table but leaves the files.
 */
#include "core/TextCodec.h"
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/TransferFile.h"
#include "sawmill/logic/DimensionTableFile.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// A row as "table/thickness code/width code/length code/thickness/width/length/profile/description".
TRec_Cis24 radek(const QString &text)
{
    // Missing parts read as an empty string and so as 0, and letters become 0 without an error, so
    // a mistyped test row goes unnoticed here. The description must not contain a slash, as what
    // follows it would be lost.
    const QStringList casti = text.split(u'/');
    TRec_Cis24 r;
    // The pointers stand in the order of the numbers in the text; text() and the insert in vloz()
    // follow the same order.
    int *cisla[] = {&r.tabRozm, &r.kodTlo, &r.kodSir, &r.kodDel, &r.rozmTlo, &r.rozmSir, &r.rozmDel, &r.profil};
    for (int i = 0; i < 8; ++i)
        *cisla[i] = casti.value(i).toInt();
    r.popis = casti.value(8);
    return r;
}

QString text(const TRec_Cis24 &r)
{
    return QStringList{QString::number(r.tabRozm), QString::number(r.kodTlo),  QString::number(r.kodSir),
                       QString::number(r.kodDel),  QString::number(r.rozmTlo), QString::number(r.rozmSir),
                       QString::number(r.rozmDel), QString::number(r.profil),  r.popis}
        .join(u'/');
}

void vloz(const QString &radekText)
{
    const TRec_Cis24 r = radek(radekText);
    Sql::exec(db(),
              u"insert into cis24 (tabrozm, kodtlo, kodsir, koddel, rozmtlo, rozmsir, rozmdel, profil, popis) "
              "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
              {r.tabRozm, r.kodTlo, r.kodSir, r.kodDel, r.rozmTlo, r.rozmSir, r.rozmDel, r.profil, r.popis});
}

// The table's rows in the list's order, descriptions as stored.
QStringList radky()
{
    QStringList vysledek;
    // The id comes last to settle the order of rows with equal codes.
    QSqlQuery dotaz = Sql::exec(db(), u"select * from cis24 order by tabrozm, kodtlo, kodsir, koddel, id"_s);
    while (dotaz.next()) {
        TRec_Cis24 r;
        NactiVetuCis24(dotaz.record(), r);
        vysledek << text(r);
    }
    return vysledek;
}

QByteArray obsah(const QString &cesta)
{
    QFile soubor(cesta);
    // A file that will not open gives this marker and not an empty array, so it cannot pass for an
    // empty file.
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<nelze číst>");
}

void zapis(const QString &cesta, const QByteArray &bajty)
{
    QFile soubor(cesta);
    // On failure QVERIFY leaves this helper alone: the calling test is marked as failed but goes
    // on.
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    // The file is closed by its destructor on return, so the bytes are written out before the
    // caller hands the path to an import.
    soubor.write(bajty);
}

// The rows of the fixture: a profile standing in for thickness and width,
// a description stored padded with blanks to 30 characters, one of several
// words with Czech letters, one of exactly 30 characters, and the widest
// numbers each field holds with no description.
const QStringList RadkyFixture{
    u"1/1/1/4/0/0/400/12/Hranol"_s,
    u"2/5/10/1/32/120/450/0/Lať"_s,
    u"12/3/15/999/25/150/600/0/Prkno žluté - třída I"_s,
    u"12/3/16/1/25/180/600/0/Fošna smrková omítaná, 50 mm x"_s,
    u"99/999/999/999/999999/999999/999999/999999/"_s,
};

// Table numbers 5 and 6 occur in no imported file, so a leftover row shows at once. They stand in
// the list's order because radky() is compared with them directly.
const QStringList StareRadky{u"5/1/1/1/10/10/10/0/Stará"_s, u"6/1/1/1/20/20/20/0/Starší"_s};
} // namespace

class TestDimensionTableFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void exportMatchesTheFixture();
    void importOfTheFixtureGivesTheRowsBack();
    void lineRead_data();
    void lineRead();
    void import_data();
    void import();
    void fileThatCannotBeRead_data();
    void fileThatCannotBeRead();
    void failedInsertLeavesTheOldRows();
    void numberWiderThanItsField_data();
    void numberWiderThanItsField();
    void longDescriptionIsCut();

private:
    TestDatabase m_database;
    QTemporaryDir m_slozka;
};

void TestDimensionTableFile::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The import stamps this name into uziv of the rows it writes, which the fixture import
    // checks.
    Relace().AktualniUzivatel = u"pilar"_s;
}

void TestDimensionTableFile::init()
{
    Sql::exec(db(), u"delete from cis24"_s);
}

void TestDimensionTableFile::exportMatchesTheFixture()
{
    // Inserted out of order: the file follows the list's order.
    for (const int i : {4, 2, 0, 3, 1}) {
        QString r = RadkyFixture.at(i);
        // The three letters of "Lať" and 27 blanks fill the 30 characters of the field; the line
        // must come out as long as the others.
        if (i == 1)
            r += QString(27, u' ');
        vloz(r);
    }
    const QString cesta = m_slozka.filePath(u"QZ_CIS24.txt"_s);
    exportDimensionTables(db(), cesta);
    const QByteArray bajty = obsah(cesta);
    // Compared as bytes, so the encoding of the Czech letters, the padding and the line ends count
    // too.
    QCOMPARE(bajty, obsah(QFINDTESTDATA("fixtures/QZ_CIS24.txt")));
    // The last line ends with LF as well, so splitting gives one empty part more than there are
    // rows; the loop below stops before it.
    const QList<QByteArray> radkySouboru = bajty.split('\n');
    QCOMPARE(radkySouboru.size(), RadkyFixture.size() + 1);
    for (qsizetype i = 0; i + 1 < radkySouboru.size(); ++i)
        QCOMPARE(radkySouboru.at(i).size(), 75); // 74 and the CR
}

void TestDimensionTableFile::importOfTheFixtureGivesTheRowsBack()
{
    // Rows that the import has to remove; the comparison with the fixture's rows would show them.
    for (const QString &r : StareRadky)
        vloz(r);
    // One second of slack, so that a time stored without its fraction does not seem older than the
    // start of the import.
    const QDateTime pred = QDateTime::currentDateTime().addSecs(-1);
    // The result counts the rows imported, not the old ones removed.
    QCOMPARE(importDimensionTables(db(), QFINDTESTDATA("fixtures/QZ_CIS24.txt")), int(RadkyFixture.size()));
    QCOMPARE(radky(), RadkyFixture);
    QSqlQuery dotaz = Sql::exec(db(), u"select * from cis24"_s);
    while (dotaz.next()) {
        TRec_Cis24 r;
        QVERIFY(NactiVetuCis24(dotaz.record(), r));
        QVERIFY(r.datum >= pred);
        QCOMPARE(r.uziv, u"pilar"_s);
    }
}

void TestDimensionTableFile::lineRead_data()
{
    QTest::addColumn<QString>("radka");
    QTest::addColumn<QString>("vysledek"); // the row, "skipped", or the error's words
    // The star at the beginning decides: the numbers behind it are not read.
    QTest::newRow("comment") << u"* 12 3 15 999"_s << u"skipped"_s;
    QTest::newRow("empty line") << QString() << u"skipped"_s;
    QTest::newRow("blanks only") << u"      "_s << u"skipped"_s;
    // Tokens that are not there become 0 and the description stays empty; a short line is not an
    // error.
    QTest::newRow("missing trailing tokens") << u"12   3  15"_s << u"12/3/15/0/0/0/0/0/"_s;
    QTest::newRow("eight numbers, no description") << u"1 2 3 4 5 6 7 8"_s << u"1/2/3/4/5/6/7/8/"_s;
    // Blanks around the description are dropped, but the two blanks between its words are kept.
    QTest::newRow("description of several words")
        << u" 1   1   1   4      0      0    400     12   Hranol  dlouhý  "_s << u"1/1/1/4/0/0/400/12/Hranol  dlouhý"_s;
    // The text has 34 characters; the 30 kept end with the "x", and " 6 m" is lost.
    QTest::newRow("description cut to 30")
        << u"1 1 1 1 1 1 1 1 Fošna smrková omítaná, 50 mm x 6 m"_s << u"1/1/1/1/1/1/1/1/Fošna smrková omítaná, 50 mm x"_s;
    // The third token is the width code, and the message names that field together with the text
    // that could not be read.
    QTest::newRow("letter in a number") << u"12 3 1x 4"_s << u"Řádek 7 souboru: „1x“ není celé číslo (kód šířky)."_s;
    // A decimal comma is refused, not cut to 2: these fields take whole numbers.
    QTest::newRow("decimal number") << u"12 3 15 4 2,5"_s << u"Řádek 7 souboru: „2,5“ není celé číslo (tloušťka)."_s;
}

void TestDimensionTableFile::lineRead()
{
    QFETCH(QString, radka);
    QFETCH(QString, vysledek);
    QString precteno;
    try {
        // The 7 serves as the line number in the error's words. An empty optional means a line to
        // be skipped, which is not an error; unreadable numbers throw.
        const std::optional<TRec_Cis24> r = dimensionTableRow(radka, 7);
        precteno = r ? text(*r) : u"skipped"_s;
    } catch (const VelorError &chyba) {
        precteno = chyba.zprava();
    }
    QCOMPARE(precteno, vysledek);
}

void TestDimensionTableFile::import_data()
{
    QTest::addColumn<QByteArray>("soubor");
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<QString>("chyba");
    // Table 3 comes first in the file but second in the expected rows, because radky() sorts by
    // the table number. CR LF and bare LF are accepted in one file.
    QTest::newRow("comment, empty line, missing tokens, LF ends")
        << doWindows1250(u"* tabulky rozměrů\r\n\r\n 3   1   2\r\n 1   1   1   4      0      0    400     12 "
                         u"                         Hranol \n"_s)
        << QStringList{u"1/1/1/4/0/0/400/12/Hranol"_s, u"3/1/2/0/0/0/0/0/"_s} << QString();
    // A file without rows is a valid import, not a failure: the old rows go and nothing replaces
    // them.
    QTest::newRow("empty file empties the table") << QByteArray() << QStringList{} << QString();
    QTest::newRow("letter in a number: old rows kept")
        << QByteArray("* x\r\n 1 1 1 4 0 0 400 12\r\n 2 1 1 A 0 0 400 12\r\n")
        << StareRadky << u"Řádek 3 souboru: „A“ není celé číslo (kód délky)."_s;
}

void TestDimensionTableFile::import()
{
    QFETCH(QByteArray, soubor);
    // The local name hides the function radky(), hence the :: in the last comparison.
    QFETCH(QStringList, radky);
    QFETCH(QString, chyba);
    for (const QString &r : StareRadky)
        vloz(r);
    const QString cesta = m_slozka.filePath(u"import.txt"_s);
    zapis(cesta, soubor);
    // Stays empty when nothing is thrown, which matches the empty chyba of the rows that import
    // well. When the import throws, the count is not compared.
    QString zprava;
    try {
        QCOMPARE(importDimensionTables(db(), cesta), int(radky.size()));
    } catch (const VelorError &e) {
        zprava = e.zprava();
    }
    QCOMPARE(zprava, chyba);
    QCOMPARE(::radky(), radky);
}

void TestDimensionTableFile::fileThatCannotBeRead_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("kod");
    QTest::newRow("no file name") << QString() << u"Chyba při přiřazení souboru"_s;
    // The dot leads to the temporary folder itself, which exists but is no file, so it gets the
    // same code as a missing name and not "not found".
    QTest::newRow("a folder") << u"."_s << u"Chyba při přiřazení souboru"_s;
    QTest::newRow("file not found") << u"chybi.txt"_s << u"Soubor nebyl nalezen"_s;
}

void TestDimensionTableFile::fileThatCannotBeRead()
{
    QFETCH(QString, soubor);
    QFETCH(QString, kod);
    for (const QString &r : StareRadky)
        vloz(r);
    // An empty name has to stay empty: joined to the folder, it would name the folder and repeat
    // the next case.
    const QString cesta = soubor.isEmpty() ? QString() : m_slozka.filePath(soubor);
    try {
        importDimensionTables(db(), cesta);
        QFAIL("the import went on");
    } catch (const VelorError &chyba) {
        // The short code is compared, not the full message, which may carry the path.
        QCOMPARE(chyba.kod(), kod);
    }
    QCOMPARE(radky(), StareRadky);
}

void TestDimensionTableFile::failedInsertLeavesTheOldRows()
{
    for (const QString &r : StareRadky)
        vloz(r);
    // The database refuses the table number 77, which the file's second
    // row carries: the table is emptied and filled in one transaction.
    if (TestDatabase::postgresRequested())
        Sql::exec(db(), u"alter table cis24 add constraint cis24_bez_77 check (tabrozm <> 77)"_s);
    else
        Sql::exec(db(), u"create trigger cis24_bez_77 before insert on cis24 when new.tabrozm = 77 "
                        "begin select raise(abort, 'tabulka 77 odmítnuta'); end"_s);
    // The destructor removes the rule even when a failed check returns early; otherwise the shared
    // database would go on refusing table 77 in the tests that follow.
    struct Vrat {
        ~Vrat()
        {
            if (TestDatabase::postgresRequested())
                Sql::exec(db(), u"alter table cis24 drop constraint cis24_bez_77"_s);
            else
                Sql::exec(db(), u"drop trigger cis24_bez_77"_s);
        }
    } vrat;
    const QString cesta = m_slozka.filePath(u"import77.txt"_s);
    // The refused row stands between two good ones, so the old rows are deleted and one new row is
    // inserted by the time the error comes. Only a rollback of both brings back StareRadky.
    zapis(cesta, "1 1 1 4 0 0 400 12\r\n77 1 1 4 0 0 400 12\r\n3 1 1 4 0 0 400 12\r\n");
    QVERIFY_THROWS_EXCEPTION(VelorError, importDimensionTables(db(), cesta));
    QCOMPARE(radky(), StareRadky);
}

void TestDimensionTableFile::numberWiderThanItsField_data()
{
    QTest::addColumn<QString>("radek");
    QTest::addColumn<QString>("zprava");
    // The limits are the widths of the fields in the line: 2 characters for the table number, 3
    // for a code, 6 for a dimension or profile. A wider number would shift everything behind it.
    QTest::newRow("table number 123")
        << u"123/1/2/3/25/100/400/0/Prkno"_s
        << u"Řádek číselníku 24 (tabulka 123, kódy 1, 2, 3) nelze zapsat: číslo tabulky 123 má víc než 2 znaky."_s;
    QTest::newRow("length code 1000")
        << u"12/1/2/1000/25/100/400/0/Prkno"_s
        << u"Řádek číselníku 24 (tabulka 12, kódy 1, 2, 1000) nelze zapsat: kód délky 1000 má víc než 3 znaky."_s;
    // The minus sign takes a place as well, so -100 needs four characters.
    QTest::newRow("negative code of three digits")
        << u"12/-100/2/3/25/100/400/0/Prkno"_s
        << u"Řádek číselníku 24 (tabulka 12, kódy -100, 2, 3) nelze zapsat: kód tloušťky -100 má víc než 3 znaky."_s;
    QTest::newRow("profile of seven digits")
        << u"12/1/2/3/0/0/400/1000000/Prkno"_s
        << u"Řádek číselníku 24 (tabulka 12, kódy 1, 2, 3) nelze zapsat: profil 1000000 má víc než 6 znaky."_s;
}

void TestDimensionTableFile::numberWiderThanItsField()
{
    QFETCH(QString, radek);
    QFETCH(QString, zprava);
    // Table 1 sorts before the bad row and could be written, so a file begun before the whole
    // table was checked would give itself away.
    vloz(u"1/1/1/4/0/0/400/12/Hranol"_s);
    vloz(radek);
    // An older file stays as it was; a new one is not made.
    const QString stary = m_slozka.filePath(u"stary.txt"_s);
    zapis(stary, "puvodni\r\n");
    const QString novy = m_slozka.filePath(u"novy.txt"_s);
    // The same refusal is tried on a path that exists and on one that does not, as the two could
    // go wrong separately.
    for (const QString &cesta : {stary, novy}) {
        try {
            exportDimensionTables(db(), cesta);
            QFAIL("the row was written");
        } catch (const VelorError &chyba) {
            QCOMPARE(chyba.zprava(), zprava);
        }
    }
    // The old file must not even be truncated, which opening it for writing before the check would
    // do.
    QCOMPARE(obsah(stary), QByteArray("puvodni\r\n"));
    QVERIFY(!QFile::exists(novy));
}

void TestDimensionTableFile::longDescriptionIsCut()
{
    const TRec_Cis24 r = radek(u"1/1/1/4/0/0/400/12/Fošna smrková omítaná, 50 mm x 6 m"_s);
    // The widths add up to 2 + 3 + 3 + 3 + 4 × 6 for the numbers, 8 blanks after them, 30 for the
    // description and 1 closing blank: 74 characters, the length the export test expects of a
    // line.
    QCOMPARE(dimensionTableLine(r),
             u" 1   1   1   4      0      0    400     12 Fošna smrková omítaná, 50 mm x "_s);
}

QTEST_GUILESS_MAIN(TestDimensionTableFile)
#include "tst_dimensiontablefile.moc"
