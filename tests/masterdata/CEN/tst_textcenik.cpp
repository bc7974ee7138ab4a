/*
 * Checks the text export and import of the price list against a database, first through
 * exportPriceList and importPriceList, then through the TQZ_F_CEN04 window. initTestCase creates
 * the database once, and init empties cenik and removes the transfer file before each test
 * function and data row. A test inserts its items, exports or imports, and compares the table
 * through obsahCeniku, which shows full contents, or kodyCeniku, which shows code, group and sale
 * price. Tests that run Provedeni queue the answers to its message boxes in m_zpravy beforehand.
 */
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "frame/controls/TRadioGroup.h"
#include "frame/controls/TWqEdit.h"
#include "output/TransferFile.h"
#include "masterdata/logic/PriceListExport.h"
#include "masterdata/logic/PriceListImport.h"
#include "masterdata/CEN/QZ_U_CEN04.h"
#include "records/TCenik.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// An aggregate, so a brace list fills the members in this order and the rest keep their defaults:
// {u"A"_s} is an item A of group V with the sale price 10. A new member belongs at the end, or the
// existing lists shift.
struct PolozkaTextu {
    QString cvyr;
    QString skupina = u"V"_s;
    QString nvyr = u"Položka"_s;
    const char *prodej = "10";
};

// Saves the item as a new row and returns the record as it is after Zapis. heldItemFailsImport and
// windowBoxes lock the row by the returned id, and reimportLeavesEveryColumn changes the record
// and saves it again with AkceUpdate, so the save has to fill in the id.
TCenik vlozPolozkuTextu(const PolozkaTextu &p)
{
    TCenik veta;
    veta.cvyr = p.cvyr;
    veta.nvyr = p.nvyr;
    veta.skupina = p.skupina;
    veta.mj = u"ks"_s;
    veta.dph = 21;
    // The result is dereferenced directly, so prodej has to be text that reads as a decimal
    // number, such as "-8.5".
    veta.kc_prodej = *Money::fromDecimalText(QString::fromLatin1(p.prodej));
    veta.Zapis(AkceNew);
    return veta;
}

// Every column of every item, in the order of their IDs.
QStringList obsahCeniku()
{
    QStringList radky;
    QSqlQuery dotaz = Sql::exec(db(), u"select * from cenik order by id"_s);
    while (dotaz.next()) {
        TCenik veta;
        veta.NactiPole(dotaz.record());
        QStringList pole;
        // Each target holds a typed pointer, so the visitor picks the text form by the column's
        // type: money with its decimals, binary data as hex, the rest through QVariant. A type
        // that QVariant cannot turn into text would come out empty and hide a difference, so it
        // needs a branch of its own.
        for (const RowIO::Field &f : veta.pole())
            std::visit(
                [&pole](auto *hodnota) {
                    using Typ = std::decay_t<decltype(*hodnota)>;
                    if constexpr (std::is_same_v<Typ, Money>)
                        pole << hodnota->toDecimalText();
                    else if constexpr (std::is_same_v<Typ, QByteArray>)
                        pole << QString::fromLatin1(hodnota->toHex());
                    else
                        pole << QVariant::fromValue(*hodnota).toString();
                },
                f.target);
        radky << pole.join(u'|');
    }
    return radky;
}

// Gives entries such as "100 D 25.0000", sorted by code and then by group. IDs are left out, so a
// test whose import adds or replaces rows can still state the whole result in advance.
QStringList kodyCeniku()
{
    QStringList kody;
    QSqlQuery dotaz = Sql::exec(db(), u"select cvyr, skupina, kc_prodej from cenik order by cvyr, skupina"_s);
    while (dotaz.next())
        kody << dotaz.value(0).toString() + u' ' + dotaz.value(1).toString() + u' ' +
                    Money::fromSql(dotaz.value(2)).toDecimalText();
    return kody;
}

// The codes of the file's lines, in their order.
QStringList kodyVSouboru(const QString &cesta)
{
    QFile soubor(cesta);
    // The marker differs from every expected list of codes, so a file that was not written shows
    // in the output of the failed comparison.
    if (!soubor.open(QIODevice::ReadOnly))
        return {u"(no file)"_s};
    QStringList kody;
    // The export ends its last line with a line feed too, so split yields an empty last piece,
    // which is skipped. The ID takes 8 characters and its semicolon one more, so the code starts
    // at offset 9; it is 13 wide and padded with blanks, which trimmed removes.
    for (const QByteArray &radek : soubor.readAll().split('\n'))
        if (!radek.isEmpty())
            kody << QString::fromLatin1(radek.mid(9, 13)).trimmed();
    return kody;
}

void zapisSoubor(const QString &cesta, const QByteArray &obsah)
{
    // The destructor flushes and closes the file, so its content is complete when the helper
    // returns.
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    soubor.write(obsah);
}

// A line of the file with the code, group and sale price; the other fields empty.
QByteArray radek(const char *cvyr, const char *skupina, const char *prodej)
{
    // Makes 26 fields, each ended by a semicolon, with the sale price at index 17. The fields are
    // not padded to the widths the export uses, so the imports fed from here also show that a line
    // is read by its semicolons and not by offsets.
    return QByteArray("0;") + cvyr + ";Dovoz;;;" + skupina + ";S;ks;ks;21;0;;0;0;0;0;0;" + prodej +
           ";0;0;0;0;0;0;;;\r\n";
}
} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot named X_data
// first to get the rows for X. initTestCase, init and cleanup are names it treats specially, so
// renaming one turns it into an ordinary test.
class TestTextCenik : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exportRange_data();
    void exportRange();
    void exportFileLines();
    void exportWithoutItemsKeepsOlderFile();
    void reimportLeavesEveryColumn();
    void supplierAndOwnItemKeepTheirData();
    void codeIsPlainText();
    void badLastLineRollsBack_data();
    void badLastLineRollsBack();
    void wholeListReplaced();
    void heldItemFailsImport_data();
    void heldItemFailsImport();
    void windowShown_data();
    void windowShown();
    void windowBadFileLeavesList_data();
    void windowBadFileLeavesList();
    void windowBoxes_data();
    void windowBoxes();

private:
    TestDatabase m_database;
    QTemporaryDir m_slozka;
    std::unique_ptr<ScriptedMessages> m_zpravy;
    QString soubor() const { return m_slozka.filePath(u"QZ_Cenik.txt"_s); }
};

// A failure here stops the run before the first test. That suits both checks, as the tests need
// the database and soubor() needs a usable temporary directory.
void TestTextCenik::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_slozka.isValid());
    m_database.createSeededAndConnect();
}

// Deleting the file matters as much as emptying the table: the row "import of a missing file" in
// windowBoxes writes nothing and counts on no file being left from an earlier row.
void TestTextCenik::init()
{
    prihlas(u"spravce"_s, true);
    Sql::exec(db(), u"delete from cenik"_s);
    QFile::remove(soubor());
    m_zpravy = std::make_unique<ScriptedMessages>();
}

// Runs after a failed test as well, so the queued answers and recorded boxes of one row do not
// outlive it.
void TestTextCenik::cleanup()
{
    m_zpravy.reset();
}

void TestTextCenik::exportRange_data()
{
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("po");
    QTest::addColumn<QStringList>("kody");
    QTest::newRow("\"from\" as a prefix")
        << u"123"_s << QString() << QStringList{u"123"_s, u"1234"_s, u"123A"_s};
    QTest::newRow("prefix in small letters") << u"123a"_s << QString() << QStringList{u"123A"_s};
    // In SQL LIKE "_" matches one arbitrary character, so without escaping the prefix 12_ would
    // also bring 123, 1234 and 123A.
    QTest::newRow("\"_\" in the prefix taken as typed") << u"12_"_s << QString() << QStringList{u"12_4"_s};
    // With an upper bound both ends are padded to 13 digits, so 5 and 12 become 0000000000005 and
    // 0000000000012. The codes ending in 04 and 13 lie just outside, and 0123 or 123 sort after
    // the upper end as text.
    QTest::newRow("\"from\" to \"to\" as 13 zero-padded digits")
        << u"5"_s << u"12"_s << QStringList{u"0000000000005"_s, u"0000000000012"_s};
    QTest::newRow("only \"to\" starts at zero")
        << QString() << u"5"_s << QStringList{u"0000000000004"_s, u"0000000000005"_s};
    // The expected order is that of the character codes: "3" comes before "_", so 123A stands
    // before 12_4.
    QTest::newRow("no range") << QString() << QString()
                              << QStringList{u"0000000000004"_s, u"0000000000005"_s, u"0000000000012"_s,
                                             u"0000000000013"_s, u"0123"_s,          u"123"_s,
                                             u"1234"_s,          u"123A"_s,          u"12_4"_s};
}

void TestTextCenik::exportRange()
{
    QFETCH(QString, od);
    QFETCH(QString, po);
    QFETCH(QStringList, kody);
    // The codes go in unsorted, so the order found in the file comes from the export and not from
    // the order of insertion.
    for (const char *kod : {"1234", "123", "0123", "123A", "12_4", "0000000000013", "0000000000012",
                            "0000000000005", "0000000000004"})
        vlozPolozkuTextu({QString::fromLatin1(kod)});
    const int pocet = exportPriceList(soubor(), priceListExportCondition(od, po, Dialect::of(db())));
    QCOMPARE(pocet, kody.size());
    QCOMPARE(kodyVSouboru(soubor()), kody);
}

void TestTextCenik::exportFileLines()
{
    vlozPolozkuTextu({u"A1"_s, u"V"_s, u"Šroub M8"_s});
    vlozPolozkuTextu({u"A2"_s, u"V"_s, u"Matice"_s});
    QCOMPARE(exportPriceList(soubor(), {}), 2);
    // The local variable hides the member function of the same name, hence the call through this.
    QFile soubor(this->soubor());
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    const QByteArray obsah = soubor.readAll();
    // No header, every line 279 characters ended by CR LF, Windows-1250.
    QCOMPARE(obsah.size(), 2 * 281);
    // The second line starts at offset 281, so its line end is at 281 + 279. The name follows the
    // code's semicolon, at offset 23, and the byte 0x8A there is Š in Windows-1250.
    QCOMPARE(obsah.mid(279, 2), QByteArray("\r\n"));
    QCOMPARE(obsah.mid(281 + 279, 2), QByteArray("\r\n"));
    QCOMPARE(obsah.mid(9, 14), QByteArray("A1           ;"));
    QCOMPARE(obsah.mid(23, 9), QByteArray("\x8aroub M8 "));
}

void TestTextCenik::exportWithoutItemsKeepsOlderFile()
{
    vlozPolozkuTextu({u"A1"_s});
    zapisSoubor(soubor(), "starší obsah\r\n");
    // The only item is A1, so the prefix B selects nothing. The count is 0 and the file has to
    // keep its bytes, which means it may not be opened for writing before an item is found.
    QCOMPARE(exportPriceList(soubor(), priceListExportCondition(u"B"_s, QString(), Dialect::of(db()))), 0);
    QFile soubor(this->soubor());
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    QCOMPARE(soubor.readAll(), QByteArray("starší obsah\r\n"));
}

// Exports and imports the same items without an edit, which must change nothing even though the
// file holds less than the table. The name is longer than the file's 50 characters, the purchase
// price 1234567.1234 is cut to 1234567,12, and vybeh, zvykon, vvykon and fproud are not in the
// file at all. The import therefore has to take these from the stored row.
void TestTextCenik::reimportLeavesEveryColumn()
{
    TCenik vybehova = vlozPolozkuTextu({u"100"_s, u"V"_s,
                            u"Kabel CYKY-J 3x2,5 pro pevné uložení v zemi i na vzduchu, "
                            u"balení po 100 m, cena za metr, černý plášť"_s});
    vybehova.vybeh = true;
    vybehova.zvykon = 12.5;
    vybehova.vvykon = 0.75;
    vybehova.fproud = 16;
    vybehova.kc_nakup = *Money::fromDecimalText(u"1234567.1234"_s);
    vybehova.cena2 = *Money::fromDecimalText(u"-3.3333"_s);
    vybehova.koeficient = 0.1;
    vybehova.Zapis(AkceUpdate);
    // The same code in another group is a separate item, so a lookup by code alone would mix up
    // its data with that of group V.
    TCenik dodavatelska = vlozPolozkuTextu({u"100"_s, u"D"_s, u"Kabel od dodavatele"_s, "-8.5"});
    dodavatelska.kalk = u"00000015"_s;
    dodavatelska.vyrobce = u"PRYSM"_s;
    dodavatelska.Zapis(AkceUpdate);
    vlozPolozkuTextu({u"200"_s, u"S"_s, u"Sleva; jaro"_s});
    const QStringList pred = obsahCeniku();

    QCOMPARE(exportPriceList(soubor(), {}), 3);
    importPriceList(readTransferFile(soubor()), PriceListImportMode::JenStejnaCisla);
    QCOMPARE(obsahCeniku(), pred);
}

// Lines are matched by code and group together. The lines for 100 D and 100 V update their own
// rows to 25 and 15, 100 S has no row yet and is added, and 300 V, which no line names, stays at
// 30 in this mode.
void TestTextCenik::supplierAndOwnItemKeepTheirData()
{
    vlozPolozkuTextu({u"100"_s, u"V"_s, u"Vlastní"_s, "10"});
    vlozPolozkuTextu({u"100"_s, u"D"_s, u"Dodavatelská"_s, "20"});
    vlozPolozkuTextu({u"300"_s, u"V"_s, u"Jiná"_s, "30"});
    importPriceList({QString::fromLatin1(radek("100", "D", "25")),
                     QString::fromLatin1(radek("100", "V", "15")),
                     QString::fromLatin1(radek("100", "S", "5"))},
                    PriceListImportMode::JenStejnaCisla);
    QCOMPARE(kodyCeniku(),
             (QStringList{u"100 D 25.0000"_s, u"100 S 5.0000"_s, u"100 V 15.0000"_s, u"300 V 30.0000"_s}));
}

// Codes are compared as whole texts. "7 or 7=7" must become an item of its own instead of acting
// as a condition that matches existing rows, and "07" must not be equated with 7 or 0007 as it
// would be by number. Both old items keep their prices and two new ones appear.
void TestTextCenik::codeIsPlainText()
{
    vlozPolozkuTextu({u"7"_s, u"V"_s, u"Sedmička"_s, "7"});
    vlozPolozkuTextu({u"0007"_s, u"V"_s, u"S nulami"_s, "8"});
    importPriceList(
        {QString::fromLatin1(radek("7 or 7=7", "V", "1")), QString::fromLatin1(radek("07", "V", "2"))},
        PriceListImportMode::JenStejnaCisla);
    QCOMPARE(kodyCeniku(),
             (QStringList{u"0007 V 8.0000"_s, u"07 V 2.0000"_s, u"7 V 7.0000"_s, u"7 or 7=7 V 1.0000"_s}));
}

void TestTextCenik::badLastLineRollsBack_data()
{
    QTest::addColumn<PriceListImportMode>("rezim");
    QTest::addColumn<QByteArray>("posledni");
    QTest::newRow("same codes, letter in a price")
        << PriceListImportMode::JenStejnaCisla << radek("B", "V", "1x");
    QTest::newRow("whole list, letter in a price") << PriceListImportMode::CelyCenik << radek("B", "V", "1x");
    // mid(1) drops the leading 0, so the line starts with a semicolon and its first field is
    // empty.
    QTest::newRow("whole list, empty ID") << PriceListImportMode::CelyCenik << radek("B", "V", "1").mid(1);
}

void TestTextCenik::badLastLineRollsBack()
{
    QFETCH(PriceListImportMode, rezim);
    QFETCH(QByteArray, posledni);
    vlozPolozkuTextu({u"A"_s, u"V"_s, u"Původní"_s, "10"});
    vlozPolozkuTextu({u"C"_s});
    const QStringList pred = obsahCeniku();
    const QStringList radky{QString::fromLatin1(radek("A", "V", "99")),
                            QString::fromLatin1(radek("N", "V", "5")), QString(),
                            QString::fromLatin1(posledni)};
    try {
        importPriceList(radky, rezim);
        QFAIL("the import went through");
    } catch (const VelorError &chyba) {
        QVERIFY2(chyba.zprava().startsWith(u"Řádek 4: Pole "_s), qPrintable(chyba.zprava()));
    }
    QCOMPARE(obsahCeniku(), pred);
}

// In CelyCenik mode the file is the complete list: A D is missing from it and disappears, A V gets
// its new price and B D is added. The line of blanks is passed over without an error.
void TestTextCenik::wholeListReplaced()
{
    vlozPolozkuTextu({u"A"_s, u"V"_s, u"Původní"_s, "10"});
    vlozPolozkuTextu({u"A"_s, u"D"_s, u"Dodavatel"_s, "11"});
    importPriceList(
        {QString::fromLatin1(radek("A", "V", "12")), u"   "_s, QString::fromLatin1(radek("B", "D", "3"))},
        PriceListImportMode::CelyCenik);
    QCOMPARE(kodyCeniku(), (QStringList{u"A V 12.0000"_s, u"B D 3.0000"_s}));
}

void TestTextCenik::heldItemFailsImport_data()
{
    QTest::addColumn<PriceListImportMode>("rezim");
    QTest::addColumn<QString>("drzeny");
    QTest::addColumn<bool>("selze");
    QTest::newRow("same codes, the item of a line held")
        << PriceListImportMode::JenStejnaCisla << u"A"_s << true;
    // In JenStejnaCisla mode a lock matters only on an item that a line names, so with C held the
    // line for A still goes through. Replacing the whole list touches every row, so there a lock
    // on C is enough to fail it.
    QTest::newRow("same codes, another item held") << PriceListImportMode::JenStejnaCisla << u"C"_s << false;
    QTest::newRow("whole list, any item held") << PriceListImportMode::CelyCenik << u"C"_s << true;
}

void TestTextCenik::heldItemFailsImport()
{
    QFETCH(PriceListImportMode, rezim);
    QFETCH(QString, drzeny);
    QFETCH(bool, selze);
    const qint64 a = vlozPolozkuTextu({u"A"_s}).id;
    const qint64 c = vlozPolozkuTextu({u"C"_s}).id;
    const QStringList pred = obsahCeniku();
    // The lock lives until the end of the test and so covers the import. Without the check on it,
    // the row that expects success would pass even if nothing were held.
    const auto zamek = RowLock::tryLock(db(), u"cenik"_s, drzeny == u"A"_s ? a : c);
    QVERIFY(zamek);
    bool selhal = false;
    try {
        importPriceList({QString::fromLatin1(radek("A", "V", "99"))}, rezim);
    } catch (const VelorError &) {
        selhal = true;
    }
    QCOMPARE(selhal, selze);
    if (selze)
        QCOMPARE(obsahCeniku(), pred);
    else
        QCOMPARE(kodyCeniku(), (QStringList{u"A V 99.0000"_s, u"C V 10.0000"_s}));
}

void TestTextCenik::windowShown_data()
{
    QTest::addColumn<QString>("funkce");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<bool>("rozsah");
    QTest::newRow("export") << u"Export"_s << u"Export ceníku do textového souboru"_s << true;
    QTest::newRow("import") << u"Import"_s << u"Import ceníku z textového souboru"_s << false;
}

void TestTextCenik::windowShown()
{
    QFETCH(QString, funkce);
    QFETCH(QString, titulek);
    QFETCH(bool, rozsah);
    TQZ_F_CEN04 okno(nullptr);
    // The tests set akt_funkce before calling Zobrazeni, and the title and visible boxes checked
    // below depend on it.
    okno.akt_funkce = funkce;
    okno.Zobrazeni();
    okno.show();
    // Child widgets count as visible only once their window is shown, and hasFocus holds only in
    // the active window, so the checks wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QCOMPARE(okno.windowTitle(), titulek);
    QVERIFY(okno.E_Soubor->text().endsWith(u"QZ_Cenik.txt"_s));
    QCOMPARE(okno.GB_Omezeni->isVisible(), rozsah);
    QCOMPARE(okno.RG_Premazat->isVisible(), !rozsah);
    QVERIFY(okno.E_Soubor->hasFocus());
    if (!rozsah) {
        // The enum values double as indexes of the radio buttons, and windowBadFileLeavesList
        // passes them to setItemIndex. Reordering either side alone would select the wrong mode.
        QCOMPARE(okno.RG_Premazat->itemIndex(), int(TQZ_F_CEN04::JenStejnaCisla));
        QTest::keyClick(okno.E_Soubor, Qt::Key_Return);
        QVERIFY(okno.B_Provedeni->hasFocus());
    }
}

// Files the import cannot read change nothing and say why, naming the file
// and the line: a blank file would have emptied the whole list, a line cut
// short would come in with zero prices, a file in another encoding garbled.
void TestTextCenik::windowBadFileLeavesList_data()
{
    QTest::addColumn<int>("rezim");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("duvod");
    const int cely = TQZ_F_CEN04::CelyCenik;
    const int stejna = TQZ_F_CEN04::JenStejnaCisla;
    QTest::newRow("blank file, whole list")
        << cely << QByteArray("\r\n   \r\n\r\n") << u"Soubor neobsahuje žádnou položku ceníku"_s;
    QTest::newRow("empty file, whole list") << cely << QByteArray() << u"Soubor neobsahuje žádnou položku ceníku"_s;
    // The 30 characters kept contain 13 semicolons, so splitting gives 14 pieces, the last one
    // empty. That is the 14 in the message.
    QTest::newRow("line cut short")
        << stejna << radek("A", "V", "5") + radek("B", "V", "7").left(30) + "\r\n"
        << u"Řádek 2: řádek má jen 14 polí oddělených středníkem, položka ceníku jich má 26."_s;
    // Ž is the bytes C5 BD in UTF-8, and both are also characters in Windows-1250, so decoding
    // alone would raise no error and yield wrong letters. mid(10) drops "0;B;Dovoz;", whose three
    // fields the UTF-8 part replaces.
    QTest::newRow("UTF-8 file")
        << cely << radek("A", "V", "5") + u"0;Ž1;Žlab;"_s.toUtf8() + radek("B", "V", "7").mid(10)
        << u"řádek 2: soubor je v kódování UTF-8, očekává se Windows-1250."_s;
    QTest::newRow("UTF-8 byte-order mark")
        << cely << "\xEF\xBB\xBF" + radek("A", "V", "5") << u"řádek 1: soubor je v kódování UTF-8 (začíná jeho značkou)"_s;
    // The leading U+FEFF becomes the byte-order mark. The bytes are taken from memory in the
    // machine's own order, two for each code unit.
    const QString utf16 = u"\uFEFF"_s + QString::fromLatin1(radek("A", "V", "5"));
    QTest::newRow("UTF-16") << cely
                            << QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2)
                            << u"řádek 1: soubor je v kódování UTF-16"_s;
    QTest::newRow("byte Windows-1250 leaves undefined")
        << stejna << radek("A", "V", "5") + radek("B", "V", "7").replace("Dovoz", "Dov\x81z")
        << u"řádek 2: bajt 0x81 nemá v kódování Windows-1250 žádný znak."_s;
}

void TestTextCenik::windowBadFileLeavesList()
{
    QFETCH(int, rezim);
    QFETCH(QByteArray, obsah);
    QFETCH(QString, duvod);
    vlozPolozkuTextu({u"A"_s});
    vlozPolozkuTextu({u"C"_s, u"D"_s, u"Dodavatel"_s, "11"});
    const QStringList pred = obsahCeniku();
    zapisSoubor(soubor(), obsah);
    TQZ_F_CEN04 okno(nullptr);
    okno.akt_funkce = u"Import"_s;
    okno.Zobrazeni();
    okno.E_Soubor->setText(soubor());
    okno.RG_Premazat->setItemIndex(rezim);
    // The first answer confirms the import and the second closes the error box, so the reason is
    // looked for in the box at index 1.
    m_zpravy->answer(QMessageBox::Yes);
    m_zpravy->answer(QMessageBox::Ok);
    okno.Provedeni();
    QVERIFY(!okno.vol_vysledek);
    QCOMPARE(m_zpravy->shown().size(), 2);
    const QString text = m_zpravy->shown().at(1).text;
    QVERIFY2(text.contains(duvod), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(soubor())), qPrintable(text));
    QCOMPARE(obsahCeniku(), pred);
}

void TestTextCenik::windowBoxes_data()
{
    QTest::addColumn<QString>("funkce");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QMessageBox::StandardButton>("odpoved");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QStringList>("cenik");
    QTest::addColumn<bool>("drzet");
    const QStringList puvodni{u"A V 10.0000"_s};
    QTest::newRow("export of no item") << u"Export"_s << QByteArray() << u"X"_s << QMessageBox::Ok
                                       << u"Chybné zadání - nic se nepřečetlo"_s << puvodni << false;
    QTest::newRow("import of a missing file") << u"Import"_s << QByteArray() << QString() << QMessageBox::Ok
                                              << u"Soubor nebyl nalezen"_s << puvodni << false;
    QTest::newRow("import not confirmed")
        << u"Import"_s << radek("A", "V", "5") << QString() << QMessageBox::No
        << u"Opravdu chcete provést změny?"_s << puvodni << false;
    QTest::newRow("import of a bad line")
        << u"Import"_s << radek("A", "V", "5x") << QString() << QMessageBox::Yes
        << u"Nepodařilo se provést import dat!"_s << puvodni << false;
    QTest::newRow("import of a line whose item is held")
        << u"Import"_s << radek("A", "V", "5") << QString() << QMessageBox::Yes
        << u"Nepodařilo se provést import dat!"_s << puvodni << true;
}

void TestTextCenik::windowBoxes()
{
    QFETCH(QString, funkce);
    QFETCH(QByteArray, obsah);
    QFETCH(QString, od);
    QFETCH(QMessageBox::StandardButton, odpoved);
    QFETCH(QString, zprava);
    QFETCH(QStringList, cenik);
    QFETCH(bool, drzet);
    const qint64 a = vlozPolozkuTextu({u"A"_s}).id;
    // Taken before the window runs and held until the test ends. The next check makes sure that a
    // lock exists exactly when the row asks for one.
    const auto zamek = drzet ? RowLock::tryLock(db(), u"cenik"_s, a) : nullptr;
    QCOMPARE(zamek != nullptr, drzet);
    // Empty content means no file here, while windowBadFileLeavesList writes an empty file.
    if (!obsah.isEmpty())
        zapisSoubor(soubor(), obsah);
    TQZ_F_CEN04 okno(nullptr);
    okno.akt_funkce = funkce;
    okno.Zobrazeni();
    okno.E_Soubor->setText(soubor());
    okno.E_OdMat->setText(od);
    m_zpravy->answer(odpoved);
    // Left over when only one box appears, as after the answer No. For that reason the text is
    // checked in the last box shown, not at a fixed index.
    m_zpravy->answer(QMessageBox::Ok);
    okno.Provedeni();
    QVERIFY(!okno.vol_vysledek);
    QVERIFY(!m_zpravy->shown().isEmpty());
    QVERIFY2(m_zpravy->shown().last().text.contains(zprava), qPrintable(m_zpravy->shown().last().text));
    QCOMPARE(kodyCeniku(), cenik);
    // After a failed or refused run the button has to be usable again, so that the user can
    // correct the input and retry.
    QVERIFY(okno.B_Provedeni->isEnabled());
}

QTEST_MAIN(TestTextCenik)
#include "tst_textcenik.moc"
