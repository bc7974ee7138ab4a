/*
 * Tests the text file that carries the cubing tables of cis25 out of the database and back. A line
 * holds species, kind, table, bark and diameter, then one volume per length step. The length
 * itself is not written: it follows from the cell's place and the kind, so the fourth cell is 4 m
 * for kind 21 and 3.5 m for kind 12. A missing length is written as a zero cell, which the import
 * does not turn into a row. Exports go through exportuj(), while line building and parsing are
 * also called directly, without database or file.
 */
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "output/TransferFile.h"
#include "sawmill/logic/CubingTableExport.h"
#include "sawmill/logic/CubingTableImport.h"
#include "sawmill/logic/CubingTableQuery.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// The tests fill it by position, so the order of the fields matters; it is also the order of the
// columns in vloz().
struct Radek {
    int drevina;
    int druh;
    int tabu;
    QString kura;
    double prumer;
    double delka;
    double kubiky;
};

void vloz(const Radek &r)
{
    Sql::exec(db(),
              u"insert into cis25 (drevina, druh, tabu, kura, prumer, delka, kubiky) values (?, ?, ?, ?, ?, ?, ?)"_s,
              {r.drevina, r.druh, r.tabu, r.kura, r.prumer, r.delka, r.kubiky});
}

// Every row as "species/kind/table/bark/diameter/length/volume", in the order given.
QStringList radkyTabulky(const QString &poradi = u"id"_s)
{
    // Sorted by id unless told otherwise, so that the rows come in the order in which they were
    // inserted and an import can be compared with the order of its file.
    QStringList radky;
    QSqlQuery dotaz = Sql::exec(
        db(), u"select drevina, druh, tabu, kura, prumer, delka, kubiky from cis25 order by "_s + poradi);
    while (dotaz.next()) {
        // Numbers take their short form, 1.0 as "1" and 0.05 as "0.05"; the expected rows are
        // written the same way.
        radky << u"%1/%2/%3/%4/%5/%6/%7"_s.arg(dotaz.value(0).toInt())
                     .arg(dotaz.value(1).toInt())
                     .arg(dotaz.value(2).toInt())
                     .arg(dotaz.value(3).toString())
                     .arg(dotaz.value(4).toDouble())
                     .arg(dotaz.value(5).toDouble())
                     .arg(dotaz.value(6).toDouble());
    }
    return radky;
}

QByteArray obsahSouboru(const QString &cesta)
{
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("<nelze číst>");
}

// The fixture of the export: kind 21 with a missing 3 m cell and a fifth
// decimal, a kind ending in 2, and a second diameter of kind 21.
void tabulkaExportu()
{
    // Inserted out of order on purpose: diameter 36 comes before 34, and 4 m before 1 m and 2 m,
    // so the export has to sort before it can fill the cells.
    vloz({5, 21, 3, u"N"_s, 36, 3, 0.3});
    vloz({5, 21, 3, u"N"_s, 34, 4, 0.36329});
    vloz({5, 21, 3, u"N"_s, 34, 1, 0.0908});
    vloz({5, 12, 1, u"A"_s, 20, 3.5, 1.5});
    vloz({5, 21, 3, u"N"_s, 34, 2, 0.1816});
    vloz({5, 12, 1, u"A"_s, 20, 2.0, 0.05});
}

void exportuj(const QString &cesta, CubingTableSort trideni = CubingTableSort::Drevina, const QString &filtr = {})
{
    // The sort is given to both calls because it also picks the column the filter text applies to:
    // "1" means kinds in one sort and species in the other.
    exportCubingTables(db(), cubingTableFilter(trideni, filtr), cubingTableOrder(trideni), cesta);
}
} // namespace

class TestKubirovaciSoubor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void exportFile();
    void exportOfTheFilteredRows();
    void exportStartsALineForEachTable();
    void exportContinuesAfter25Rows();
    void exportCutsTheVolume_data();
    void exportCutsTheVolume();
    void exportRefusesWhatCannotBeReadBack_data();
    void exportRefusesWhatCannotBeReadBack();
    void importFile();
    void importOfALineThatCannotBeConverted();
    void importOfAFileThatCannotBeUsed_data();
    void importOfAFileThatCannotBeUsed();
    void exportThenImportGivesTheSameRows();

private:
    TestDatabase m_database;
    // One folder for the whole run: a file written by one test is still there for the next, so
    // tests that expect no file remove it first.
    QTemporaryDir m_slozka;
};

void TestKubirovaciSoubor::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestKubirovaciSoubor::init()
{
    Sql::exec(db(), u"delete from cis25"_s);
}

void TestKubirovaciSoubor::exportFile()
{
    tabulkaExportu();
    const QString cesta = m_slozka.filePath(u"QZ_CIS25.txt"_s);
    exportuj(cesta);
    QCOMPARE(obsahSouboru(cesta), obsahSouboru(QFINDTESTDATA("fixtures/QZ_CIS25.txt")));

    // No rows: an empty file, an older one replaced.
    Sql::exec(db(), u"delete from cis25"_s);
    // Exports to the path of the file just written, so the old content has to be replaced even
    // though there is nothing to write.
    exportuj(cesta);
    QVERIFY(QFile::exists(cesta));
    QCOMPARE(obsahSouboru(cesta), QByteArray());
}

void TestKubirovaciSoubor::exportOfTheFilteredRows()
{
    tabulkaExportu();
    // Species 15 and 1 both begin with the digit 1 and species 5 does not, so the filter is seen
    // to compare leading digits, not the whole number.
    vloz({15, 21, 3, u"N"_s, 34, 1, 0.1});
    vloz({1, 21, 3, u"N"_s, 34, 1, 0.2});
    const QString cesta = m_slozka.filePath(u"filtr.txt"_s);
    // Kinds beginning with 1, in the kind's sort.
    exportuj(cesta, CubingTableSort::DruhKulatiny, u"1"_s);
    // Kind 12 starts at 2.0 m in half-metre steps: 0.0500 is 2.0 m, the zeros are 2.5 m and 3.0 m,
    // and 1.5000 is 3.5 m.
    QCOMPARE(readTransferFile(cesta), QStringList{u"05 12 01 A 20 0.0500 0.0000 0.0000 1.5000 "_s});
    // Species beginning with 1: 1 and 15, in the species' sort.
    exportuj(cesta, CubingTableSort::Drevina, u"1"_s);
    QCOMPARE(readTransferFile(cesta),
             (QStringList{u"01 21 03 N 34 0.2000 "_s, u"15 21 03 N 34 0.1000 "_s}));
}

void TestKubirovaciSoubor::exportStartsALineForEachTable()
{
    // Two tables meet at one diameter: each has its line.
    vloz({5, 21, 3, u"N"_s, 34, 1, 0.1});
    vloz({5, 21, 3, u"N"_s, 34, 2, 0.2});
    vloz({6, 21, 3, u"N"_s, 34, 1, 0.3});
    vloz({6, 21, 4, u"N"_s, 34, 1, 0.4});
    vloz({6, 21, 4, u"A"_s, 34, 1, 0.5});
    vloz({6, 31, 4, u"A"_s, 34, 1, 0.6});
    // No rows give no lines at all, not one empty line.
    QCOMPARE(cubingTableLines({}), QStringList());
    const QString cesta = m_slozka.filePath(u"tabulky.txt"_s);
    exportuj(cesta);
    // Bark sorts before the table number here: table 4 with A precedes table 3 with N. Diameter 34
    // is common to them all, so a change of species, kind, table or bark alone has to start a new
    // line.
    QCOMPARE(readTransferFile(cesta), (QStringList{u"05 21 03 N 34 0.1000 0.2000 "_s, u"06 21 04 A 34 0.5000 "_s,
                                                   u"06 21 03 N 34 0.3000 "_s, u"06 21 04 N 34 0.4000 "_s,
                                                   u"06 31 04 A 34 0.6000 "_s}));
}

void TestKubirovaciSoubor::exportContinuesAfter25Rows()
{
    // 26 lengths of one diameter: the 26th row starts a line of its own,
    // whose running length starts again at 1 m.
    std::vector<TRec_Cis25> radky;
    // The volume repeats the length, 0.0001 for 1 m up to 0.0026 for 26 m, so each cell shows
    // which row it came from.
    for (int delka = 1; delka <= 26; ++delka)
        radky.push_back({0, 5, 21, 3, u"N"_s, 34, double(delka), delka / 10000.0});
    const QStringList text = cubingTableLines(radky);
    QCOMPARE(text.size(), 2);
    QString prvni = u"05 21 03 N 34 "_s;
    for (int n = 1; n <= 25; ++n)
        prvni += u"0.%1 "_s.arg(n, 4, 10, QChar(u'0'));
    QCOMPARE(text.at(0), prvni);
    // The running length of the new line begins at 1 m, so 25 zero cells pass before the 26 m
    // volume finds its place.
    QCOMPARE(text.at(1), u"05 21 03 N 34 "_s + u"0.0000 "_s.repeated(25) + u"0.0026 "_s);
}

void TestKubirovaciSoubor::exportCutsTheVolume_data()
{
    QTest::addColumn<double>("kubiky");
    QTest::addColumn<QString>("bunka");
    // Rounding would give 0.3633; the cell keeps the first four decimals as they are.
    QTest::newRow("fifth decimal cut, not rounded") << 0.36329 << u"0.3632"_s;
    QTest::newRow("four decimals") << 0.1234 << u"0.1234"_s;
    QTest::newRow("whole number") << 2.0 << u"2.0000"_s;
    QTest::newRow("one decimal") << 1.5 << u"1.5000"_s;
    QTest::newRow("zero") << 0.0 << u"0.0000"_s;
    // Rounded, this would become 10.0000 and no longer fit the cell's single digit before the
    // point.
    QTest::newRow("just below 10") << 9.99999 << u"9.9999"_s;
    // As a double, 0.3 lies a hair below 0.3, and a plain cut of that value would give 0.2999.
    QTest::newRow("value stored just below its decimals") << 0.3 << u"0.3000"_s;
}

void TestKubirovaciSoubor::exportCutsTheVolume()
{
    QFETCH(double, kubiky);
    QFETCH(QString, bunka);
    // A length between two steps takes the cell of the next step.
    const QStringList text = cubingTableLines({{0, 5, 21, 3, u"N"_s, 34, 1.5, kubiky}});
    // 1.5 m of kind 21 lies between the first cell and the second: the 1 m cell stays zero and the
    // volume stands in the 2 m cell.
    QCOMPARE(text, QStringList{u"05 21 03 N 34 0.0000 "_s + bunka + u' '});
}

void TestKubirovaciSoubor::exportRefusesWhatCannotBeReadBack_data()
{
    QTest::addColumn<int>("drevina");
    QTest::addColumn<int>("druh");
    QTest::addColumn<double>("prumer");
    QTest::addColumn<double>("kubiky");
    QTest::addColumn<QString>("duvod");
    // Species, kind and diameter have two places each in the line; a third digit would shift the
    // cells behind them.
    QTest::newRow("diameter 120") << 5 << 21 << 120.0 << 0.5 << u"průměr 120 se nevejde do dvou číslic"_s;
    QTest::newRow("diameter 100") << 5 << 21 << 100.0 << 0.5 << u"průměr 100 se nevejde do dvou číslic"_s;
    // A cell has one digit before the point, so 10 is the first volume too large, while 9.99999 is
    // still written as 9.9999.
    QTest::newRow("volume 10") << 5 << 21 << 34.0 << 10.0 << u"objem 10 se nevejde do buňky"_s;
    // There is no place for a sign in a cell. The message shows the volume with a decimal comma,
    // unlike the file.
    QTest::newRow("negative volume") << 5 << 21 << 34.0 << -0.5 << u"objem -0,5 se nevejde do buňky"_s;
    QTest::newRow("species 100") << 100 << 21 << 34.0 << 0.5 << u"dřevina 100 se nevejde do dvou číslic"_s;
    QTest::newRow("kind 123") << 5 << 123 << 34.0 << 0.5 << u"druh 123 se nevejde do dvou číslic"_s;
}

void TestKubirovaciSoubor::exportRefusesWhatCannotBeReadBack()
{
    QFETCH(int, drevina);
    QFETCH(int, druh);
    QFETCH(double, prumer);
    QFETCH(double, kubiky);
    QFETCH(QString, duvod);
    // A good row beside the bad one, so that a file would have content if writing began before the
    // check.
    vloz({5, 21, 3, u"N"_s, 34, 1, 0.1});
    vloz({drevina, druh, 3, u"N"_s, prumer, 4, kubiky});
    const QString cesta = m_slozka.filePath(u"odmitnuto.txt"_s);
    // The data rows use the same path in a shared folder, and the last check is that no file
    // exists.
    QFile::remove(cesta);
    try {
        exportuj(cesta);
        QFAIL("the export wrote a row the import cannot read back");
    } catch (const VelorError &chyba) {
        QVERIFY2(chyba.zprava().contains(duvod), qPrintable(chyba.zprava()));
        // The row is named.
        QVERIFY2(chyba.zprava().contains(u"dřevina %1, druh %2, tabulka 3, kůra N"_s.arg(drevina).arg(druh)),
                 qPrintable(chyba.zprava()));
    }
    // The refusal has to come before the file is created, or half a table would be left behind.
    QVERIFY(!QFile::exists(cesta));
}

void TestKubirovaciSoubor::importFile()
{
    // A row that is in no line of the fixture: the import replaces the table, so it must be gone
    // afterwards.
    vloz({9, 9, 9, u"A"_s, 9, 9, 9});
    const int radku = importCubingTables(db(), QFINDTESTDATA("fixtures/DKDKUB.txt"));
    QStringList ocekavane{
        // Kind ending in 1: n metres; the 0 cell of 3 m is no row.
        u"5/21/3/N/34/1/0.0908"_s, u"5/21/3/N/34/2/0.1816"_s, u"5/21/3/N/34/4/0.3632"_s,
        // Kind ending in 2: 2.0 m, 2.5 m ...
        u"7/12/1/A/20/2/0.05"_s, u"7/12/1/A/20/3.5/1.5"_s,
        // Kind ending in 5: read in the same half-metre steps.
        u"3/15/2/N/40/2/0.2"_s, u"3/15/2/N/40/2.5/0.25"_s};
    // 26 cells: only the first 25 are read.
    for (int n = 1; n <= 25; ++n)
        ocekavane << u"3/1/2/A/18/%1/%2"_s.arg(n).arg(n / 10000.0);
    // The last line, without CR LF and without the blank after its cell.
    ocekavane << u"1/3/1/A/10/1/1.2345"_s;
    // Compared in order of id, so the rows must also have been inserted in the order of the file's
    // lines and cells.
    QCOMPARE(radkyTabulky(), ocekavane);
    // The count is of rows stored, not of lines: one line gives several rows, and its zero cells
    // give none.
    QCOMPARE(radku, ocekavane.size());
}

void TestKubirovaciSoubor::importOfALineThatCannotBeConverted()
{
    vloz({9, 9, 9, u"A"_s, 9, 9, 9});
    const QStringList pred = radkyTabulky();
    try {
        importCubingTables(db(), QFINDTESTDATA("fixtures/DKDKUB_pismeno.txt"));
        QFAIL("a letter in a volume was imported");
    } catch (const VelorError &chyba) {
        // The message gives the number of the line as well as the text that could not be
        // converted, so the user can find it in the file.
        QVERIFY2(chyba.zprava().startsWith(u"Řádek 3 souboru nelze převést"_s), qPrintable(chyba.zprava()));
        QVERIFY2(chyba.zprava().contains(u"0.2b00"_s), qPrintable(chyba.zprava()));
    }
    // Lines before the third must leave nothing behind, and the old row must still be there.
    QCOMPARE(radkyTabulky(), pred);

    // A letter in a number of the line's head is no number either.
    QCOMPARE(cubingTableRows({u"05 21 03 N 34 0.0908 "_s}).size(), size_t(1));
    // A letter is put in turn into species, kind, table and diameter. The last line has a volume
    // as long as a proper cell, six characters, but with two digits before the point.
    for (const QString &radka : {u"0x 21 03 N 34 0.0908 "_s, u"05 2x 03 N 34 0.0908 "_s,
                                 u"05 21 0x N 34 0.0908 "_s, u"05 21 03 N 3x 0.0908 "_s,
                                 u"05 21 03 N 34 12.345 "_s}) {
        try {
            cubingTableRows({u"05 21 03 N 34 0.0908 "_s, radka});
            QFAIL(qPrintable(radka));
        } catch (const VelorError &chyba) {
            QVERIFY2(chyba.zprava().startsWith(u"Řádek 2 souboru"_s), qPrintable(chyba.zprava()));
        }
    }
}

void TestKubirovaciSoubor::importOfAFileThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("kod");
    QTest::newRow("missing file") << u"chybi.txt"_s << ChybaOtevreniSouboru;
    QTest::newRow("no file name") << QString() << ChybaPrirazeniSouboru;
}

void TestKubirovaciSoubor::importOfAFileThatCannotBeUsed()
{
    QFETCH(QString, soubor);
    QFETCH(QString, kod);
    vloz({9, 9, 9, u"A"_s, 9, 9, 9});
    try {
        // The empty name is passed on as it is, because joined to the folder it would no longer be
        // empty.
        importCubingTables(db(), soubor.isEmpty() ? soubor : m_slozka.filePath(soubor));
        QFAIL("nothing to import from");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), kod);
    }
    // The row inserted above is still there: the table is not emptied before the file has been
    // opened.
    QCOMPARE(radkyTabulky().size(), 1);
}

void TestKubirovaciSoubor::exportThenImportGivesTheSameRows()
{
    // Two-digit kinds ending in 1, 2 and 3, a missing length and a second table.
    vloz({5, 21, 3, u"N"_s, 34, 1, 0.0908});
    // There is no 2 m row between 1 m and 3 m. The export writes a zero cell for it, and the
    // import must not make a row of that cell.
    vloz({5, 21, 3, u"N"_s, 34, 3, 0.2724});
    vloz({5, 21, 3, u"N"_s, 36, 2, 0.201});
    // Species 12 and table 10 use both digits of their places, and the missing 2.5 m and 3.0 m
    // test the gap in half-metre steps.
    vloz({12, 12, 10, u"A"_s, 20, 2.0, 0.05});
    vloz({12, 12, 10, u"A"_s, 20, 3.5, 1.5});
    vloz({12, 13, 10, u"A"_s, 20, 4, 0.7});
    // An explicit order is needed, as the import inserts the rows anew in the order of the file,
    // which need not be that of the first inserts.
    const QString poradi = u"drevina, druh, tabu, kura, prumer, delka"_s;
    // The volumes have at most four decimals, so the cut to the cell loses nothing and the rows
    // can come back equal.
    const QStringList pred = radkyTabulky(poradi);
    const QString cesta = m_slozka.filePath(u"obe_cesty.txt"_s);
    exportuj(cesta);
    // The import empties the table before it inserts, so the rows compared below come from the
    // file alone.
    importCubingTables(db(), cesta);
    QCOMPARE(radkyTabulky(poradi), pred);
}

QTEST_GUILESS_MAIN(TestKubirovaciSoubor)
#include "tst_kubirovacisoubor.moc"
