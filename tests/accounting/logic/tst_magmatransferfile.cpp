/*
 * Checks the fixed-width records that TXY_F_MAGMA collects and the file that ZapisSouborMagma
 * builds around such lines. Sample records are passed to a fresh writer by a small step function,
 * and lines returns what it collected, in order. Tests then look at the length of a line, at the
 * text between two positions, or at the counts that ZapisSumy adds after a document. No database
 * is needed, because all input is made here.
 */
#include "accounting/logic/MagmaTransferFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace MagmaFileTest
{
// A record of every kind with every field filled, so that each field shows
// at its place.
TRec_UEDat_ADR adresa()
{
    TRec_UEDat_ADR a;
    a.AB = u"OD"_s;
    a.CAdresy = 501;
    a.Matchcode = u"ALFA"_s;
    a.Nazov1 = u"Alfa s.r.o."_s;
    a.Nazov2 = u"Sklad Jih"_s;
    a.Ulica = u"Dlouhá 5"_s;
    a.Stat = u"CR"_s;
    a.PSC = u"602 00"_s;
    a.Mesto = u"Brno"_s;
    a.ICO = u"11111111"_s;
    a.DRC = u"CZ11111111"_s;
    a.Telefon = u"541 000 111"_s;
    // The address is given twice, here and in email_, as the record has two fields for it.
    a.Email = u"alfa@example.cz"_s;
    a.Kredit = Money::fromDecimalText(u"12.5").value();
    a.PP = 3;
    a.KM = u"CZK"_s;
    a.D = u"P"_s;
    a.Up = u"  "_s;
    a.Penale = 0.05;
    a.email_ = u"alfa@example.cz"_s;
    a.nedanovaOsoba = u"A"_s;
    a.DIC = u"11111111"_s;
    return a;
}

TRec_UEDat_DOK doklad()
{
    // Fields that are not set here matter too: documentFields expects PP to be blank and other
    // unset numbers to be written as 0.
    TRec_UEDat_DOK d;
    d.DD = u"FVP3"_s;
    d.InterC = 240001;
    d.AB = u"OD"_s;
    d.CAdresy = 501;
    d.DDokl = d.Valuta = d.Datum = QDate(2021, 3, 5);
    d.DSpl = QDate(2021, 3, 19);
    d.DUct = d.DatDPH = QDate(2021, 3, 5);
    d.SP = u"PP"_s;
    d.D = u"P"_s;
    d.VarSymbol = u"240001"_s;
    d.KM = u"CZK"_s;
    d.Kurz = 1000;
    d.Jedn = 1;
    // Base 100000 and tax 21000 from dan() add up to this total, and ucet() posts the same amount.
    d.SumaCelkom = d.SumaHM = Money::fromWhole(121000);
    d.SumaDane = Money::fromWhole(21000);
    d.Zakazka = u"900"_s;
    d.Projekt = u"KORVATEX"_s;
    return d;
}

TRec_UEDat_DAN dan()
{
    // Filled by position, so the order of the members in the record counts. The base and the tax
    // each appear twice.
    return {u"FVP3"_s, 240001, u"P"_s, u"121"_s, Money::fromWhole(100000), Money::fromWhole(100000),
            Money::fromWhole(21000), Money::fromWhole(21000)};
}

TRec_UEDat_UCT ucet()
{
    TRec_UEDat_UCT u;
    u.DD = u"FVP3"_s;
    u.InterC = 240001;
    u.Ucet = u"311"_s;
    u.SumaUctovan = Money::fromWhole(121000);
    u.S = u"M"_s;
    u.Textuctovania = u"Alfa s.r.o."_s;
    u.Projekt = u"KORVATEX"_s;
    return u;
}

// The one line a writer collected after the given step, without the ";" of
// ZapisSumy.
QStringList lines(const std::function<void(TXY_F_MAGMA &)> &step)
{
    // A new writer for each call, so no lines or counts carry over from another step. The result
    // also holds note lines, SUM= lines and lone semicolons where the step produces them.
    TXY_F_MAGMA writer;
    step(writer);
    QStringList result;
    writer.Vysledek(result);
    return result;
}

// The text at the positions of the file's layout tables (1-based, inclusive).
QString at(const QString &line, int first, int last)
{
    // Positions 5 to 6 become mid(4, 2).
    return line.mid(first - 1, last - first + 1);
}
} // namespace MagmaFileTest

using namespace MagmaFileTest;

class TestMagmaTransferFile : public QObject
{
    Q_OBJECT

private slots:
    void everyRecordHasItsLength_data();
    void everyRecordHasItsLength();
    void fieldTexts_data();
    void fieldTexts();
    void addressFields();
    void documentFields();
    void longValuesAreCutNotShifted();
    void countsOfADocument();
    void noCountsForDocumentZero();
    void fileHasHeaderAndClosingLine();
};

void TestMagmaTransferFile::everyRecordHasItsLength_data()
{
    // The column has the exact type that QFETCH asks for, so each lambda is wrapped in Step first.
    // A bare lambda would have a type of its own.
    QTest::addColumn<std::function<void(TXY_F_MAGMA &)>>("step");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("length");
    using Step = std::function<void(TXY_F_MAGMA &)>;
    QTest::newRow("address") << Step([](TXY_F_MAGMA &w) { w.Vloz_ADR(adresa()); }) << u"ADR="_s << 357;
    QTest::newRow("document") << Step([](TXY_F_MAGMA &w) { w.Vloz_DOK(doklad()); }) << u"DOK="_s << 394;
    QTest::newRow("tax") << Step([](TXY_F_MAGMA &w) { w.Vloz_DAN(dan()); }) << u"DAN="_s << 80;
    // The same record as for DAN=, written under another tag with the same length.
    QTest::newRow("cash-book tax") << Step([](TXY_F_MAGMA &w) { w.Vloz_PDN(dan()); }) << u"PDN="_s << 80;
    QTest::newRow("account") << Step([](TXY_F_MAGMA &w) { w.Vloz_UCT(ucet()); }) << u"UCT="_s << 164;
    QTest::newRow("cash-book header") << Step([](TXY_F_MAGMA &w) {
        w.Vloz_PHL({u"PD"_s, 7, QDate(2021, 3, 5), Money::fromWhole(5), Money::fromWhole(2), Money::fromWhole(3), 1,
                    9, u"Pokladna"_s});
    }) << u"PHL="_s << 111;
    QTest::newRow("cash-book line") << Step([](TXY_F_MAGMA &w) {
        TRec_UEDat_PRD prd;
        prd.DD = u"PD"_s;
        prd.InterC = 7;
        prd.Obsah = u"Úhrada faktury"_s;
        w.Vloz_PRD(prd);
    }) << u"PRD="_s << 280;
    // The counts appear after a document has been added, so this step yields several lines and the
    // test picks the one with the tag.
    QTest::newRow("document counts") << Step([](TXY_F_MAGMA &w) {
        w.Vloz_DOK(doklad());
        w.ZapisSumy();
    }) << u"SUM="_s << 45;
    // Seven characters shorter than the counts of a document, which is the width of one count
    // column.
    QTest::newRow("cash-book counts") << Step([](TXY_F_MAGMA &w) {
        TRec_UEDat_PRD prd;
        prd.DD = u"PD"_s;
        prd.InterC = 7;
        w.Vloz_PRD(prd);
        w.ZapisSumy();
    }) << u"SUM="_s << 38;
}

void TestMagmaTransferFile::everyRecordHasItsLength()
{
    QFETCH(std::function<void(TXY_F_MAGMA &)>, step);
    QFETCH(QString, tag);
    QFETCH(int, length);
    const QStringList collected = lines(step);
    // Searched by tag, since a step may collect other lines before the one in question.
    const auto line = std::find_if(collected.begin(), collected.end(),
                                   [&](const QString &l) { return l.startsWith(tag); });
    // Must come before the line is read, because the end iterator may not be dereferenced.
    QVERIFY(line != collected.end());
    QCOMPARE(line->size(), length);
}

void TestMagmaTransferFile::fieldTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Amounts use a decimal comma and drop zeros at the end: 1234.5 gives 1234,5 and a whole
    // amount has no comma at all.
    QTest::newRow("fraction") << magmaMoney(Money::fromDecimalText(u"1234.5").value()) << u"1234,5"_s;
    QTest::newRow("whole amount") << magmaMoney(Money::fromWhole(121000)) << u"121000"_s;
    QTest::newRow("negative amount") << magmaMoney(Money::fromDecimalText(u"-250.25").value()) << u"-250,25"_s;
    QTest::newRow("zero amount") << magmaMoney(Money()) << u"0"_s;
    QTest::newRow("float") << magmaFloat(112.5) << u"112,5"_s;
    QTest::newRow("whole float") << magmaFloat(1000) << u"1000"_s;
    QTest::newRow("negative integer") << magmaInteger(-42) << u"-42"_s;
    // Two digits each for day, month and year, in that order.
    QTest::newRow("date") << magmaDate(QDate(2021, 3, 5)) << u"050321"_s;
    // A null date gives an empty text, so a record shows blanks in its place.
    QTest::newRow("no date") << magmaDate(QDate()) << QString();
}

void TestMagmaTransferFile::fieldTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestMagmaTransferFile::addressFields()
{
    const QString line = lines([](TXY_F_MAGMA &w) { w.Vloz_ADR(adresa()); }).value(0);
    QCOMPARE(at(line, 1, 4), u"ADR="_s);
    QCOMPARE(at(line, 5, 6), u"OD"_s);
    // Numbers stand at the right of their field and texts at the left: 501 gets five spaces before
    // it to fill eight places.
    QCOMPARE(at(line, 8, 15), u"     501"_s);
    // The record holds CR, which is written as CZ. Other codes pass unchanged, as the DE case
    // below shows.
    QCOMPARE(at(line, 157, 159), u"CZ "_s);
    QCOMPARE(at(line, 283, 295), u"         1250"_s); // Kredit times 100
    QCOMPARE(at(line, 297, 298), u" 3"_s);
    QCOMPARE(at(line, 306, 307), u"  "_s);
    QCOMPARE(at(line, 309, 313), u"   50"_s); // Penale times 1000
    QCOMPARE(at(line, 338, 357), u"11111111            "_s);

    TRec_UEDat_ADR cizi = adresa();
    cizi.Stat = u"DE"_s;
    QCOMPARE(at(lines([&](TXY_F_MAGMA &w) { w.Vloz_ADR(cizi); }).value(0), 157, 159), u"DE "_s);
}

void TestMagmaTransferFile::documentFields()
{
    const QString line = lines([](TXY_F_MAGMA &w) { w.Vloz_DOK(doklad()); }).value(0);
    QCOMPARE(at(line, 5, 8), u"FVP3"_s);
    QCOMPARE(at(line, 10, 17), u"  240001"_s);
    QCOMPARE(at(line, 31, 36), u"050321"_s);
    // The due date of 19 March 2021, apart from the document date two lines above, so a mix-up of
    // the two fields would show.
    QCOMPARE(at(line, 45, 50), u"190321"_s);
    QCOMPARE(at(line, 64, 65), u"  "_s); // PP 0 is written empty
    QCOMPARE(at(line, 110, 118), u"     1000"_s);
    // The amount is written as it stands, 121000, unlike Kredit in the address, which is
    // multiplied by 100.
    QCOMPARE(at(line, 132, 144), u"       121000"_s);
    QCOMPARE(at(line, 237, 256), u"KORVATEX            "_s);
    // Unset numbers are written as 0 here and in the next check, in contrast to PP.
    QCOMPARE(at(line, 377, 380), u"   0"_s);
    QCOMPARE(at(line, 387, 394), u"       0"_s);
}

void TestMagmaTransferFile::longValuesAreCutNotShifted()
{
    TRec_UEDat_DOK d = doklad();
    d.SumaCelkom = Money::fromWhole(12345678901234); // 14 characters in a field of 13
    d.VarSymbol = u"1234567890123456"_s;
    const QString line = lines([&](TXY_F_MAGMA &w) { w.Vloz_DOK(d); }).value(0);
    QCOMPARE(line.size(), 394);
    // The cut takes the last digit, so 12345678901234 is written as 1234567890123.
    QCOMPARE(at(line, 132, 144), u"1234567890123"_s);
    QCOMPARE(at(line, 67, 78), u"123456789012"_s);
    // The following amount is still at its usual place, which proves that the extra digit did not
    // push it to the right.
    QCOMPARE(at(line, 146, 158), u"       121000"_s);
    // The field after VarSymbol is blank: the four characters cut from the sixteen do not spill
    // into it.
    QCOMPARE(at(line, 80, 91), QString(12, u' '));
}

void TestMagmaTransferFile::countsOfADocument()
{
    // Two documents follow each other in one writer, so the second SUM= line also shows that
    // ZapisSumy starts the counts again.
    const QStringList collected = lines([](TXY_F_MAGMA &w) {
        w.VlozPozn(u"Dodlist:5001; Cisfa:240001"_s);
        w.Vloz_DOK(doklad());
        w.ZapisSumy();
        w.Vloz_DOK(doklad());
        w.Vloz_DAN(dan());
        w.Vloz_DAN(dan());
        w.Vloz_UCT(ucet());
        w.ZapisSumy();
    });
    // The writer puts "; " before a note, which makes it a comment line like the lone semicolons.
    QCOMPARE(collected.value(0), u"; Dodlist:5001; Cisfa:240001"_s);
    // Without tax and account lines: 1 document, 0 accounts, 0 taxes.
    QCOMPARE(collected.value(2), u"SUM=FVP3   240001      1      0      0      0"_s);
    QCOMPARE(collected.value(3), u";"_s);
    // One document, one account and two taxes. The first count is 1 and not 2, as the earlier
    // document was already closed.
    QCOMPARE(collected.value(8), u"SUM=FVP3   240001      1      1      2      0"_s);
    QCOMPARE(collected.value(9), u";"_s);
    // One note, then document, counts and semicolon, then document, two taxes, account, counts and
    // semicolon: 1 + 3 + 6 = 10.
    QCOMPARE(collected.size(), 10);
}

void TestMagmaTransferFile::noCountsForDocumentZero()
{
    TRec_UEDat_DOK d = doklad();
    // With a document number of 0 the SUM= line is left out, but the record itself and the closing
    // semicolon are still written.
    d.InterC = 0;
    const QStringList collected = lines([&](TXY_F_MAGMA &w) {
        w.Vloz_DOK(d);
        w.ZapisSumy();
    });
    QCOMPARE(collected.size(), 2);
    QCOMPARE(collected.value(1), u";"_s);
}

void TestMagmaTransferFile::fileHasHeaderAndClosingLine()
{
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(u"uct_FVP3_202501.txt"_s);
    const HlavickaSouboruMagma hlavicka{u"3"_s, u"FVP3"_s, u"0001"_s, u"202501"_s, u"8"_s,
                                        QDateTime(QDate(2025, 2, 3), QTime(9, 5, 7))};
    ZapisSouborMagma(cesta, hlavicka, {u"; Dodlist:1; Cisfa:2"_s, u"Žluťoučký"_s});
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    // The period 202501 gives Rok=25. Day, month and hour have no leading zero, minutes and
    // seconds do. Text is in Windows-1250, one byte a character, so Ž is 8e and ť is 9d. The
    // literal is split after the escapes because a hex escape takes in every hex digit that
    // follows it.
    const QByteArray expected = "[Popis]\r\nVerzia=3\r\nMandant=FVP3\r\nKlient=0001\r\nRok=25\r\nCislo=8\r\n"
                                "Datum=3.2.2025\r\nCas=9:05:07\r\n;\r\n[DATA-Start]\r\n;\r\n"
                                "; Dodlist:1; Cisfa:2\r\n\x8e" "lu\x9d" "ou\xe8" "k\xfd\r\n[DATA-Koniec]\r\n";
    QCOMPARE(soubor.readAll(), expected);
}

QTEST_MAIN(TestMagmaTransferFile)
#include "tst_magmatransferfile.moc"
