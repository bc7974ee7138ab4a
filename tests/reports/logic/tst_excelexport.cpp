/*
 * Writes the XLSX exports from inserted rows and reads the files back to check titles, values,
 * cell types, formats, widths and row counts. zapis runs an export into a temporary folder, list
 * takes the sheet's XML out of the file, and XlsxFixture::cells turns it into a map from address
 * to cell for the helpers. The criteria behind the exports are also tested alone, as SQL text and
 * as a check of the two periods. Expected row counts depend on everything initTestCase inserts, so
 * a new row there can change several of them.
 */
#include "core/VelorError.h"
#include "output/LibreOffice.h"
#include "reports/logic/ExcelExport.h"
#include "tests/frame/output/XlsxFixture.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The six XLSX exports: their conditions, and each sheet written from a
// fixture and read back from the file.
class TestExcelExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void condition_data();
    void condition();
    void periodSequence_data();
    void periodSequence();
    void sheet_data();
    void sheet();
    void rowsChosen_data();
    void rowsChosen();
    void noRowsAsksNothing();
    void cancelledWritesNothing();
    void opensInLibreOffice();

private:
    TestDatabase m_database;
    // QTemporaryDir deletes the folder with its files when the test object is destroyed.
    QTemporaryDir m_folder;
};

namespace ExcelExportTest {

// The values are positions in excelExports(), so their order must follow that list. The enum is
// unscoped, which lets it pass as an int.
enum Vyvoz { Faktury, PorezoveListy, SkladReziva, PohybyReziva, SkladOstatni, PohybyOstatni };

const ExcelExport &vyvoz(int index) { return excelExports().at(index); }

// Runs an export into a file of the folder; the file's path, or empty when
// nothing was written.
QString zapis(const QTemporaryDir &slozka, int index, const ExcelExportCriteria &kriteria)
{
    // One name per export, so runs of the same export with other criteria reuse the path.
    const QString cesta = slozka.filePath(u"vyvoz%1.xlsx"_s.arg(index));
    // Without this, a file left by an earlier run could be read as the result of one that wrote
    // nothing.
    QFile::remove(cesta);
    // The export gets a callback rather than a path, because it asks for the file name just when
    // there are rows to write.
    const ExcelExportResult vysledek = runExcelExport(db(), vyvoz(index), kriteria, [&cesta] { return cesta; });
    // No rows and a cancelled export both end up as an empty path here; tests that tell them apart
    // call runExcelExport themselves.
    return vysledek == ExcelExportResult::Zapsano ? cesta : QString();
}

QByteArray list(const QString &cesta) { return XlsxFixture::part(cesta, u"xl/worksheets/sheet1.xml"_s); }

// The data rows of a sheet: the rows from 4 on that hold a cell in column A.
int pocetRadku(const QMap<QString, XlsxFixture::Cell> &bunky)
{
    // The anchors matter: without them addresses such as AA4 would count as column A.
    static const QRegularExpression prvniSloupec(u"^A(\\d+)$"_s);
    int pocet = 0;
    for (const QString &adresa : bunky.keys()) {
        const QRegularExpressionMatch shoda = prvniSloupec.match(adresa);
        // Leaves out the title in A2. Column A holds a key or the centre in each export, so one
        // cell there stands for one data row.
        if (shoda.hasMatch() && shoda.captured(1).toInt() >= 4)
            ++pocet;
    }
    return pocet;
}

// The texts of row 2 from column A on, up to the first empty cell.
QStringList nadpisy(const QMap<QString, XlsxFixture::Cell> &bunky)
{
    QStringList texty;
    // Has no upper limit and ends at the first missing cell. A gap in the titles would thus cut
    // the list short and fail the comparison.
    for (int sloupec = 1;; ++sloupec) {
        QString pismena;
        // Column letters have no zero digit, hence the n - 1 in both places: 26 gives Z, 27 gives
        // AA, and 53, the last invoice column, gives BA.
        for (int n = sloupec; n > 0; n = (n - 1) / 26)
            pismena.prepend(QChar(u'A' + (n - 1) % 26));
        const QString adresa = pismena + u'2';
        if (!bunky.contains(adresa))
            return texty;
        texty.append(bunky.value(adresa).text);
    }
}

} // namespace ExcelExportTest

using ExcelExportTest::Vyvoz;

void TestExcelExport::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    using ReportFixture::datum;

    // Invoice 501 with three lines, 502 without lines, 503 of the period
    // before, 504 of another centre.
    const QString hlavicka =
        u"dodlist, cisfa, stredisko, pohyb, objednavka, obdobi, storno_dokladu, o_ico, o_drc, o_nazev1, "
        "p_ico, zaloha, kc_celk, dph1, kc_kplaceni, dat_vys, dat_spla, sleva_p, mena, datum"_s;
    // Values are matched to the column list by position. The issue date has a time of 10:30, which
    // must not show up in the sheet's day number.
    radek("faktzahlavi", hlavicka,
          {501, 2026501, 7000, 60, u"OBJ-1"_s, 202611, 0, 12345678, u"CZ12345678"_s, u"Dřevo Žďár"_s, 87654321,
           u"100.5"_s, u"1234.56"_s, 21, u"1493.82"_s, datum(2026, 11, 5, 10, 30), datum(2026, 11, 20), 5,
           u"CZK"_s, datum(2026, 11, 5)});
    // 502 shares centre and period with 501, 503 differs in the period and 504 in the centre, so
    // each filter has one invoice to drop.
    for (int cislo : {502, 503, 504})
        radek("faktzahlavi", u"dodlist, cisfa, stredisko, obdobi, kc_celk"_s,
              {cislo, 2026000 + cislo, cislo == 504 ? 8000 : 7000, cislo == 503 ? 202610 : 202611, u"10"_s});
    const QString polozka = u"dodlist, poradi, typ, oznaceni, nazev, mj, mnozstvi, kusy, cena, dphproc, celkem"_s;
    // Quantities are 1.5, 3 and 4.5 and totals 150, 300 and 450, so a line in the wrong row is
    // noticed.
    for (int poradi : {1, 2, 3})
        radek("faktpolozky", polozka,
              {501, poradi, u"POL"_s, u"R%1"_s.arg(poradi), u"Prkno %1"_s.arg(poradi), u"m3"_s, 1.5 * poradi,
               poradi, u"100"_s, 21, u"%1"_s.arg(150 * poradi)});

    // Cutting sheet 31 with two items; two handling sheets (porlist 0) with
    // an item each.
    radek("porezlist",
          u"porlist, manlist, stredisko, obdobi, doklad, dat_pohybu, druhpor, kura, kul_kc, rozmkons_s, "
          "planvytez_s, vyrobeno_s"_s,
          {31, 0, 7000, 202611, 9, datum(2026, 11, 10), 1, u"S"_s, u"2500.5"_s, u"25x100"_s, 62.5, 1.234});
    // Both are in centre 7000 and period 202611, so the criteria alone wouldn't keep them out of
    // the cutting sheets.
    for (int manlist : {5, 6})
        radek("porezlist", u"porlist, manlist, stredisko, obdobi"_s, {0, manlist, 7000, 202611});
    const QString polozkaListu = u"porlist, manlist, kalk, drevina, jakost, druhkul, prumer, delka, cvyr, kusy, "
                                 "kubiky, pohyb, dodlist"_s;
    radek("porezpol", polozkaListu, {31, 0, u"K1"_s, 1, 2, 3, 28, 4, u"KUL1"_s, 10, 2.345, 71, 0});
    radek("porezpol", polozkaListu, {31, 0, u"K2"_s, 1, 2, 3, 30, 5, u"KUL2"_s, 4, 1.5, 71, 0});
    // With porlist 0 on both sheets and both items, a join on porlist alone would pair them 2 * 2
    // = 4 times.
    for (int manlist : {5, 6})
        radek("porezpol", polozkaListu, {0, manlist, u"K9"_s, 1, 1, 1, 20, 4, u"KUL9"_s, 1, 0.2, 70, 0});

    // An own item with a supplier item of the same code, an own goods item.
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"R25100"_s, u"Fošna smrková"_s, u""_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"R25100"_s, u"Fošna od dodavatele"_s, u"D"_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"ZB1"_s, u"Hřebíky"_s, u""_s});

    const QString rsklad = u"stredisko, balik, cvyr, drevina, jakost, druhr, bos, omit, rozmtlo, rozmsir, rozmdel, "
                           "kusy, kubiky, kc_nakup, kc_prodej, ucet_zasob, datum"_s;
    radek("rsklad", rsklad,
          {7000, 12, u"R25100"_s, 1, 2, 1, u"S"_s, u"O"_s, 25, 100, 4.5, 30, 0.3375, u"1500"_s, u"2000.25"_s, 1,
           datum(2026, 11, 12, 8)});
    // This code has no row in cenik, and the stock must be exported all the same; an inner join
    // would lose it.
    radek("rsklad", u"stredisko, balik, cvyr, kusy"_s, {8000, 13, u"NENIVCENIKU"_s, 5});

    const QString rpohyby = u"stredisko, obdobi, balik, cvyr, ucet_zasob, pohyb, doklad, stred_prij, rozmdel, "
                            "kusy, kubiky, kc_nakup, dodlist, prijlist, dat_poh"_s;
    radek("rpohyby", rpohyby,
          {7000, 202611, 12, u"R25100"_s, 1, 10, 77, 0, 4.5, 30, 0.3375, u"1500"_s, 0, 31, datum(2026, 11, 3)});
    // Same package and item one period earlier: it has to vanish for 202611 and come back when no
    // period is given.
    radek("rpohyby", u"stredisko, obdobi, balik, cvyr, pohyb"_s, {7000, 202610, 12, u"R25100"_s, 10});

    radek("sklad", u"stredisko, cvyr, ucet_zasob, mnoz, cena, kc_sklad, dat_poh"_s,
          {7000, u"ZB1"_s, 2, 12.5, u"3.2"_s, u"40"_s, datum(2026, 11, 3)});
    const QString pohyby = u"stredisko, cvyr, doklad, dodlist, ucet_zasob, mnoz, kc_jedn, kc_nakup, stred_prij, "
                           "obdobi, pohyb, d_doklad, dat_poh"_s;
    radek("pohyby", pohyby,
          {7000, u"ZB1"_s, 88, 501, 2, 5, u"3.2"_s, u"16"_s, 0, 202611, 50, u"FA-77"_s, datum(2026, 11, 20)});
    // The earlier period again, with no supplier document.
    radek("pohyby", pohyby,
          {7000, u"ZB1"_s, 87, 0, 2, 1, u"3.2"_s, u"3.2"_s, 0, 202610, 10, QString(), datum(2026, 10, 20)});
}

void TestExcelExport::condition_data()
{
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doObdobi");
    // An empty column name stands for an export that has no period, as the stock exports do.
    QTest::addColumn<QString>("obdobiSloupec");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("hodnoty");

    const QString obdobi = u"x.obdobi"_s;
    QTest::newRow("nothing given") << QString() << QString() << QString() << obdobi << QString() << QVariantList{};
    // Values are bound through placeholders and never written into the SQL, so their order must
    // follow the question marks.
    QTest::newRow("single period") << QString() << u"202611"_s << QString() << obdobi << u"x.obdobi = ?"_s
                                   << QVariantList{202611};
    QTest::newRow("range") << QString() << u"202610"_s << u"202612"_s << obdobi
                           << u"(x.obdobi >= ? and x.obdobi <= ?)"_s << QVariantList{202610, 202612};
    // A missing lower bound becomes 0 and the range keeps its usual form.
    QTest::newRow("empty od: from period 0") << QString() << QString() << u"202612"_s << obdobi
                                             << u"(x.obdobi >= ? and x.obdobi <= ?)"_s << QVariantList{0, 202612};
    // Equal bounds collapse into one comparison with one value instead of a range over a single
    // period.
    QTest::newRow("do equal to od: one period") << QString() << u"202611"_s << u"202611"_s << obdobi
                                                << u"x.obdobi = ?"_s << QVariantList{202611};
    QTest::newRow("centre and period") << u"7000"_s << u"202611"_s << QString() << obdobi
                                       << u"x.stredisko = ? and x.obdobi = ?"_s << QVariantList{7000, 202611};
    QTest::newRow("a stock ignores the periods") << u"7000"_s << u"202610"_s << u"202612"_s << QString()
                                                 << u"x.stredisko = ?"_s << QVariantList{7000};
}

void TestExcelExport::condition()
{
    QFETCH(QString, stredisko);
    QFETCH(QString, od);
    QFETCH(QString, doObdobi);
    QFETCH(QString, obdobiSloupec);
    QFETCH(QString, sql);
    QFETCH(QVariantList, hodnoty);
    const SqlCondition podminka =
        excelExportCondition(excelExportCriteria(stredisko, od, doObdobi), u"x.stredisko"_s, obdobiSloupec);
    QCOMPARE(podminka.sql, sql);
    // Checked before the loop, which would otherwise read past the end of a shorter list.
    QCOMPARE(podminka.values.size(), hodnoty.size());
    // Compared as numbers, so it doesn't matter which integer type the values are stored in.
    for (qsizetype i = 0; i < hodnoty.size(); ++i)
        QCOMPARE(podminka.values.at(i).toLongLong(), hodnoty.at(i).toLongLong());
}

void TestExcelExport::periodSequence_data()
{
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doObdobi");
    QTest::addColumn<bool>("chyba");

    QTest::newRow("no do") << u"202611"_s << QString() << false;
    QTest::newRow("do after od") << u"202611"_s << u"202612"_s << false;
    // Refused here, although the SQL condition above accepts two equal periods.
    QTest::newRow("do equal to od") << u"202611"_s << u"202611"_s << true;
    QTest::newRow("do before od") << u"202611"_s << u"202610"_s << true;
    // The periods compare as numbers: 99 is below 202612, whereas as text "99" would sort after it
    // and pass.
    QTest::newRow("a shorter do is no later period") << u"202612"_s << u"99"_s << true;
    // Fine on its own, since the condition then starts from period 0.
    QTest::newRow("do without od") << QString() << u"202612"_s << false;
}

void TestExcelExport::periodSequence()
{
    QFETCH(QString, od);
    QFETCH(QString, doObdobi);
    QFETCH(bool, chyba);
    QCOMPARE(periodSequenceError(od, doObdobi), chyba ? u"Chybná návaznost období!"_s : QString());
}

// Each sheet for centre 7000 and period 202611. Cells: "E4='text'" a text
// cell, "A4=501" a number cell, "AS7=" no cell at all; formats "X4=0.00".
void TestExcelExport::sheet_data()
{
    QTest::addColumn<int>("vyvoz");
    QTest::addColumn<QString>("nazevListu");
    QTest::addColumn<QString>("titulky");
    // Counts data rows from row 4 on, not the titles.
    QTest::addColumn<int>("radku");
    QTest::addColumn<QStringList>("bunky");
    QTest::addColumn<QStringList>("formaty");
    QTest::addColumn<QList<int>>("sirky"); // the first columns' widths in pixels

    // Four rows: three for the lines of 501, which repeat the invoice's own columns, and one for
    // 502 with its line columns blank. Dates are day numbers, 46331 being 5 November 2026 with the
    // time dropped; built-in format 14 displays them as dates. K4 is blank because o_nazev2 was
    // never filled in.
    QTest::newRow("invoices")
        << int(Vyvoz::Faktury) << u"Faktury"_s
        << u"Doklad|Čís.faktury|Středisko|Pohyb|Objednávka|Období|Storno dokladu|IČ odběratele|DRČ|Název 1|Název 2|"
           "Ulice|PSČ|Místo|IČ plátce|DRČ plátce|DRČ plátce skup.|Název 1 plátce|Název 2 plátce|Ulice plátce|"
           "PSČ plátce|Místo plátce|Forma úhrady|Záloha|Původní Kč|Kč celk.bez DPH|Kč zákl. DPH 1|Kč zákl. DPH 2|"
           "Kč DPH 1|Kč DPH 2|Sazba DPH 1|Sazba DPH 2|Kč zaokrouhlené|K placení|Datum vystav.|Datum splat.|"
           "Datum zd.plnění|Zaokrouhlení|Sleva %|Sleva Kč|Skontro %|Skontro Kč|Měna|Datum pohybu|Typ pol.|Označení|"
           "Náz. položky|MJ|Množství|Kusy|Cena|DPH %|Celkem"_s
        << 4
        << QStringList{u"A4=501"_s,         u"A6=501"_s,        u"B4=2026501"_s,   u"E4='OBJ-1'"_s,
                       u"J6='Dřevo Žďár'"_s, u"K4="_s,           u"X4=100.5"_s,     u"Z4=1234.56"_s,
                       u"AE4=21"_s,          u"AI4=46331"_s,     u"AJ4=46346"_s,    u"AK4="_s,
                       u"AQ4='CZK'"_s,       u"AR4=46331"_s,     u"AS4='POL'"_s,    u"AU5='Prkno 2'"_s,
                       u"AW6=4.5"_s,         u"BA6=450"_s,       u"A7=502"_s,       u"AS7="_s,
                       u"AU7="_s,            u"BA7="_s}
        << QStringList{u"A4=0"_s, u"X4=0.00"_s, u"AE4=0.00"_s, u"AI4=builtin:14"_s, u"AM4=0"_s, u"AW4=0.000"_s,
                       u"AS4=builtin:0"_s}
        << QList<int>{80, 100, 100, 50, 80, 50, 80, 100, 100, 150};
    // Sheet 31 comes out twice, once per item, with its own columns repeated. Dřevina, Jakost and
    // Délka appear twice among the titles, for the sheet and for the item.
    QTest::newRow("cutting sheets")
        << int(Vyvoz::PorezoveListy) << u"Pořez.listy"_s
        << u"Pořezový list|Středisko|Období|Doklad|Datum|Druh pořezu|Jakost|Kůra|Pohyb poř|Účet zásob|Směna|"
           "Dřevina|Čep|Délka|Kč|Kons.rozm.střed|Kons.rozm.bok|Řez.rozm.střed|Řez.rozm.bok|Záv.prizma střed|"
           "Záv.prizma bok|Záv.zpát.střed|Záv.zpát.bok|Plán.výtěž střed|Plán.výtěž bok|Skut.výtěž střed|"
           "Skut.výtěž bok|Vyrobeno kubíků střed|Vyrobeno kubíků bok|Kalk.položka|Dřevina|Jakost|Druh kulatiny|"
           "Průměr|Délka|Výrobek|Kusy|Kubíky|Pohyb pol.|Dodací list"_s
        << 2
        << QStringList{u"A4=31"_s,    u"A5=31"_s,         u"E4=46336"_s,   u"H4='S'"_s,     u"O4=2500.5"_s,
                       u"P4='25x100'"_s, u"Q4="_s,        u"X4=62.5"_s,    u"AB4=1.234"_s,  u"AD4='K1'"_s,
                       u"AD5='K2'"_s, u"AJ5='KUL2'"_s,    u"AL4=2.345"_s,  u"AM4=71"_s}
        << QStringList{u"E4=builtin:14"_s, u"O4=0.00"_s, u"X4=0.00"_s, u"AB4=0.000"_s, u"AL4=0.000"_s, u"AK4=0"_s}
        << QList<int>{70, 80, 50, 50, 100, 50};
    // The format affects the display alone: L4 keeps 4.5 under format 0, and N4 keeps 0.3375 under
    // 0.000. The name has to come from the own item, not from the supplier's row with the same
    // code.
    QTest::newRow("sawn-timber stock")
        << int(Vyvoz::SkladReziva) << u"Sklad řeziva"_s
        << u"Sklad|balik|Číslo výrobku|Název výrobku|Dřevina|Jakost|Druh řeziva|Bok-Střed|Omítané|Tloušťka|Šířka|"
           "Délka|Kusy|Kubíky|Kč nákup|Kč prodej|Úč.zásob|Datum pohybu"_s
        << 1
        << QStringList{u"A4=7000"_s, u"B4=12"_s,       u"C4='R25100'"_s, u"D4='Fošna smrková'"_s, u"H4='S'"_s,
                       u"L4=4.5"_s,  u"N4=0.3375"_s,   u"P4=2000.25"_s,  u"R4=46338"_s}
        << QStringList{u"L4=0"_s, u"N4=0.000"_s, u"P4=0.00"_s, u"R4=builtin:14"_s}
        << QList<int>{100, 100, 100, 150, 50, 50, 50, 40};
    // Of the two movements just the one in 202611 qualifies. AA4 lies beyond column Z, so the
    // two-letter addresses are covered here too.
    QTest::newRow("sawn-timber movements")
        << int(Vyvoz::PohybyReziva) << u"Pohyby skladu řeziva"_s
        << u"Sklad|Obdobi|Balik|Číslo výrobku|Název výrobku|Účet zásob|Pohyb|Doklad|Přij.středisko|Dřevina|Jakost|"
           "Druh řeziva|Bok-Střed|Omítané|Tloušťka|Šířka|Délka|Kusy|Kubíky|Kč nákup|Kč prodej|Kč rozdíl|Kč DPH|"
           "Dodací list|Pořez. list|Dobropis|Datum pohybu"_s
        << 1
        << QStringList{u"B4=202611"_s, u"E4='Fošna smrková'"_s, u"G4=10"_s, u"S4=0.3375"_s, u"T4=1500"_s,
                       u"V4="_s,       u"Y4=31"_s,              u"AA4=46329"_s}
        << QStringList{u"S4=0.000"_s, u"T4=0.00"_s, u"AA4=builtin:14"_s}
        << QList<int>{100, 80, 80, 100, 150};
    // The period passed by sheet() has no effect on a stock. G4 is the stored stock value, equal
    // to 12.5 * 3.2 = 40.
    QTest::newRow("stock of other goods")
        << int(Vyvoz::SkladOstatni) << u"Sklad ostatní výroby"_s
        << u"Sklad|Číslo výrobku|Název výrobku|Úč.zásob|Množství|Cena|Kč na skladě|Datum pohybu"_s << 1
        << QStringList{u"B4='ZB1'"_s, u"C4='Hřebíky'"_s, u"E4=12.5"_s, u"F4=3.2"_s, u"G4=40"_s, u"H4=46329"_s}
        << QStringList{u"E4=0.00"_s, u"F4=0.00"_s, u"H4=builtin:14"_s}
        << QList<int>{100, 100, 150, 50, 100, 100, 100, 80};
    // Document 87 belongs to 202610 and stays out. K4 is blank because no discount was inserted,
    // not 0.
    QTest::newRow("movements of other goods")
        << int(Vyvoz::PohybyOstatni) << u"Pohyby skl.ost.výroby"_s
        << u"Sklad|Číslo výrobku|Název výrobku|Doklad|Dodací list|Úč.zásob|Množství|Cena|Kč nákup|Kč prodej|"
           "Kč sleva|Kč rozdíl|Stř.přijímající|Období|Pohyb|Dokl.dodavatele|Datum pohybu"_s
        << 1
        << QStringList{u"D4=88"_s, u"E4=501"_s, u"H4=3.2"_s, u"I4=16"_s, u"K4="_s, u"N4=202611"_s,
                       u"P4='FA-77'"_s, u"Q4=46346"_s}
        << QStringList{u"G4=0.00"_s, u"H4=0.00"_s, u"O4=0"_s, u"Q4=builtin:14"_s}
        << QList<int>{100, 100, 150, 100, 100, 50};
}

void TestExcelExport::sheet()
{
    QFETCH(int, vyvoz);
    QFETCH(QString, nazevListu);
    QFETCH(QString, titulky);
    QFETCH(int, radku);
    QFETCH(QStringList, bunky);
    QFETCH(QStringList, formaty);
    QFETCH(QList<int>, sirky);

    // Every data row uses the same criteria, so the expected values hold for centre 7000 in period
    // 202611.
    const QString cesta = ExcelExportTest::zapis(m_folder, vyvoz, excelExportCriteria(u"7000"_s, u"202611"_s, {}));
    QVERIFY(!cesta.isEmpty());
    QCOMPARE(XlsxFixture::sheetName(cesta), nazevListu);
    const QByteArray list = ExcelExportTest::list(cesta);
    const QMap<QString, XlsxFixture::Cell> precteno = XlsxFixture::cells(list);
    QCOMPARE(ExcelExportTest::nadpisy(precteno).join(u'|'), titulky);
    // Row 1 and row 3 empty, the data from row 4.
    static const QRegularExpression radekBunky(u"^[A-Z]+(\\d+)$"_s);
    // Walks over all cells found, so a stray one in row 1 or 3 fails with its address in the
    // message.
    for (const QString &adresa : precteno.keys()) {
        const int radek = radekBunky.match(adresa).captured(1).toInt();
        QVERIFY2(radek == 2 || radek >= 4, qPrintable(adresa));
    }
    QCOMPARE(ExcelExportTest::pocetRadku(precteno), radku);

    for (const QString &bunka : bunky) {
        const QString adresa = bunka.section(u'=', 0, 0);
        // Takes everything behind the first equals sign, so the expected value may contain one
        // itself.
        const QString ocekavano = bunka.section(u'=', 1);
        // Nothing behind the sign means the cell must not exist; one that is there but empty fails
        // as well.
        if (ocekavano.isEmpty()) {
            QVERIFY2(!precteno.contains(adresa), qPrintable(adresa + u" is not blank"_s));
            continue;
        }
        QVERIFY2(precteno.contains(adresa), qPrintable(adresa + u" is blank"_s));
        const XlsxFixture::Cell cell = precteno.value(adresa);
        const bool text = ocekavano.startsWith(u'\'');
        // Drops the two quotes of a text. Numbers are compared as written in the file, so 4.50
        // would not match 4.5.
        QCOMPARE(cell.text, text ? ocekavano.mid(1, ocekavano.size() - 2) : ocekavano);
        // A number cell carries no type in the sheet's XML and a text cell does, so exactly one of
        // the two conditions may hold. This catches numbers written as text.
        QVERIFY2(cell.type.isEmpty() != text, qPrintable(adresa + u" of type "_s + cell.type));
    }
    const QByteArray styly = XlsxFixture::part(cesta, u"xl/styles.xml"_s);
    for (const QString &format : formaty) {
        const QString adresa = format.section(u'=', 0, 0);
        // A cell holds just a style index; the format code itself has to be looked up in the
        // workbook's styles part.
        QCOMPARE(XlsxFixture::formatCode(styly, precteno.value(adresa).style), format.section(u'=', 1));
    }
    // Cut to the expected length, so columns after those listed are not checked.
    QCOMPARE(XlsxFixture::columnPixels(list).mid(0, sirky.size()), sirky);
}

// How many rows each export writes for the criteria.
void TestExcelExport::rowsChosen_data()
{
    QTest::addColumn<int>("vyvoz");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doObdobi");
    QTest::addColumn<int>("radku");

    // Three lines of 501, plus one row each for 502 and 503, which have no lines.
    QTest::newRow("invoices of a range of periods") << int(Vyvoz::Faktury) << u"7000"_s << u"202610"_s
                                                    << u"202611"_s << 5;
    // In 202611 that is three rows for 501, one for 502 and one for 504 of centre 8000.
    QTest::newRow("invoices of every centre") << int(Vyvoz::Faktury) << QString() << u"202611"_s << QString() << 5;
    // With an empty start the range runs from 0 to 202610 and leaves invoice 503.
    QTest::newRow("invoices of all periods up to one") << int(Vyvoz::Faktury) << u"7000"_s << QString()
                                                       << u"202610"_s << 1;
    // The handling sheets share porlist 0; joined on it they would add four rows.
    QTest::newRow("cutting sheets without handling sheets")
        << int(Vyvoz::PorezoveListy) << QString() << QString() << QString() << 2;
    // The supplier's item of the same code must not double the stock row.
    QTest::newRow("sawn stock of every centre, periods ignored")
        << int(Vyvoz::SkladReziva) << QString() << u"201001"_s << QString() << 2;
    // Both movements, 202611 and 202610, since neither bound is given.
    QTest::newRow("sawn movements of all periods") << int(Vyvoz::PohybyReziva) << u"7000"_s << QString()
                                                   << QString() << 2;
    // Nothing was stored for 201001, so the row is found just because the period is ignored.
    QTest::newRow("goods stock, periods ignored") << int(Vyvoz::SkladOstatni) << u"7000"_s << u"201001"_s
                                                  << QString() << 1;
    // The upper bound may lie beyond the last movement; those of 202610 and 202611 both fall
    // inside.
    QTest::newRow("goods movements of a range") << int(Vyvoz::PohybyOstatni) << u"7000"_s << u"202610"_s
                                                << u"202612"_s << 2;
}

void TestExcelExport::rowsChosen()
{
    QFETCH(int, vyvoz);
    QFETCH(QString, stredisko);
    QFETCH(QString, od);
    QFETCH(QString, doObdobi);
    QFETCH(int, radku);
    const QString cesta = ExcelExportTest::zapis(m_folder, vyvoz, excelExportCriteria(stredisko, od, doObdobi));
    QVERIFY(!cesta.isEmpty());
    QCOMPARE(ExcelExportTest::pocetRadku(XlsxFixture::cells(ExcelExportTest::list(cesta))), radku);
}

void TestExcelExport::noRowsAsksNothing()
{
    int dotazu = 0;
    // No inserted row belongs to centre 9999, so each export has to stop before asking for a file.
    for (const ExcelExport &vyvoz : excelExports()) {
        const ExcelExportResult vysledek =
            runExcelExport(db(), vyvoz, excelExportCriteria(u"9999"_s, u"202611"_s, {}), [&dotazu] {
                ++dotazu;
                // Should the callback be called after all, the empty path cancels the export and
                // no file is written.
                return QString();
            });
        QCOMPARE(vysledek, ExcelExportResult::BezRadku);
    }
    // The user must not be asked for a file name when there is nothing to save.
    QCOMPARE(dotazu, 0);
}

void TestExcelExport::cancelledWritesNothing()
{
    // Empty criteria select everything. At least one stock row has to exist, or the result would
    // be BezRadku and the empty path would never be asked for.
    const ExcelExportResult vysledek = runExcelExport(db(), ExcelExportTest::vyvoz(Vyvoz::SkladOstatni), {},
                                                      [] { return QString(); });
    QCOMPARE(vysledek, ExcelExportResult::Zruseno);
}

void TestExcelExport::opensInLibreOffice()
{
    // A missing LibreOffice skips the test instead of failing it, so the other tests still count
    // on such a machine.
    if (LibreOffice::program().isEmpty())
        QSKIP("LibreOffice is not installed");
    // With no period given, 501, 502 and 503 of centre 7000 are all in the sheet.
    const QString cesta = ExcelExportTest::zapis(m_folder, Vyvoz::Faktury, excelExportCriteria(u"7000"_s, {}, {}));
    QVERIFY(!cesta.isEmpty());
    // The filter options must yield comma-separated UTF-8 text, since that is how the result is
    // decoded and compared below.
    const QString csv = LibreOffice::convert(cesta, u"csv:Text - txt - csv (StarCalc):44,34,76"_s,
                                             m_folder.filePath(u"csv"_s));
    QFile soubor(csv);
    // Also catches a failed conversion, as there is then no file to open.
    QVERIFY2(soubor.open(QIODevice::ReadOnly), qPrintable(csv));
    const QStringList radky = QString::fromUtf8(soubor.readAll()).split(u'\n');
    // Guards the at() calls below, which go up to index 3. Sheet row n is line n - 1 because the
    // blank rows are kept: titles at 1, first invoice at 3.
    QVERIFY(radky.size() >= 5);
    QVERIFY2(radky.at(1).startsWith(u"Doklad,Čís.faktury,Středisko,Pohyb,Objednávka,Období,Storno dokladu,"
                                    "IČ odběratele,DRČ,Název 1"_s),
             qPrintable(radky.at(1)));
    // trimmed() removes a carriage return that may be left after splitting at the line feed.
    QVERIFY2(radky.at(1).trimmed().endsWith(u",Náz. položky,MJ,Množství,Kusy,Cena,DPH %,Celkem"_s),
             qPrintable(radky.at(1)));
    // Whole numbers must come out without separators or decimals, which confirms that LibreOffice
    // reads their format as intended.
    QVERIFY2(radky.at(3).startsWith(u"501,2026501,7000,60,OBJ-1,202611,"_s), qPrintable(radky.at(3)));
}

QTEST_MAIN(TestExcelExport)
#include "tst_excelexport.moc"
