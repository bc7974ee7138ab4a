/*
 * Checks, on input built in memory, how supplier price data in comma-separated, dBASE and Paradox
 * form turns into rows, and how item codes are shortened. The fixtures build a valid table file as
 * bytes; the tests hand it to TableFile::fromBytes and read it with next, or first overwrite bytes
 * at fixed offsets to set a code page or damage the file. Those offsets follow the fixtures'
 * layout, so a change there to the header size, column widths or sample rows must be carried over
 * here.
 */
#include "core/VelorError.h"
#include "masterdata/logic/SupplierPriceImport.h"
#include "masterdata/logic/SupplierPriceSource.h"
#include "masterdata/logic/TableFile.h"
#include "tests/masterdata/SYS/TableFixtures.h"

#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TableFixtures;

// The readers of the supplier files and the cleaning of item codes, apart
// from the database.
class TestTabulkyCeniku : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: the one ending in _data fills the table, then its partner
    // runs once per row. Renaming only one of them leaves QFETCH without data.
    void upravOznaceni_data();
    void upravOznaceni();
    void hagardRow_data();
    void hagardRow();
    void tableRows_data();
    void tableRows();
    void codePage_data();
    void codePage();
    void damagedTable_data();
    void damagedTable();
};

void TestTabulkyCeniku::upravOznaceni_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("upraveny");
    QTest::newRow("13 characters stay, blanks too") << u"12 345-678.90"_s << u"12 345-678.90"_s;
    QTest::newRow("blanks go first and suffice") << u"12 345-678.901"_s << u"12345-678.901"_s;
    // 16 characters without a blank; dropping the three dashes gives 13, so the points stay.
    QTest::newRow("dashes after the blanks") << u"AB-CD-EF-GH.IJ.K"_s << u"ABCDEFGH.IJ.K"_s;
    QTest::newRow("points, then commas") << u"AAAA.BBBB.CCCC,D"_s << u"AAAABBBBCCCCD"_s;
    // 19 characters become 16 without blanks, 14 without dashes and 12 without points. A removal
    // takes out all occurrences of its character, so the result can end up shorter than 13.
    QTest::newRow("stops after the points") << u"A B-C.D,E F-G.H,I J"_s << u"ABCD,EFGH,IJ"_s;
    QTest::newRow("all four removals") << u"AB,CD,EF,GH,IJ.K-L M"_s << u"ABCDEFGHIJKLM"_s;
    QTest::newRow("still too long") << u"ABCDEFGHIJKLMN"_s << u"ABCDEFGHIJKLMN"_s;
}

void TestTabulkyCeniku::upravOznaceni()
{
    QFETCH(QString, kod);
    QFETCH(QString, upraveny);
    QCOMPARE(UpravOznaceni(kod), upraveny);
}

void TestTabulkyCeniku::hagardRow_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields"); // code, name, unit, price
    QTest::newRow("four fields") << u"A1,Šroub,ks,12.50"_s << QStringList{u"A1"_s, u"Šroub"_s, u"ks"_s, u"12,50"_s};
    QTest::newRow("empty field after the last comma")
        << u"A1,Šroub,ks,"_s << QStringList{u"A1"_s, u"Šroub"_s, u"ks"_s, QString()};
    QTest::newRow("line break of CR LF") << u"A1,Šroub,ks,3\r"_s << QStringList{u"A1"_s, u"Šroub"_s, u"ks"_s, u"3"_s};
    QTest::newRow("no name") << u"A1"_s << QStringList{u"A1"_s, QString(), QString(), QString()};
    // The comma inside the quotes makes five fields, so the unit lands in the price and the real
    // price, 1, is dropped. The blank before M8 is trimmed.
    QTest::newRow("no quoting: a comma splits the name")
        << u"A1,\"Šroub, M8\",ks,1"_s << QStringList{u"A1"_s, u"\"Šroub"_s, u"M8\""_s, u"ks"_s};
    QTest::newRow("a fifth field is ignored")
        << u"A1,Šroub,ks,1,poznámka"_s << QStringList{u"A1"_s, u"Šroub"_s, u"ks"_s, u"1"_s};
}

void TestTabulkyCeniku::hagardRow()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    // The leading :: is needed: inside the class the plain name means this test slot, which takes
    // no argument.
    const SupplierRow row = ::hagardRow(line);
    QCOMPARE((QStringList{row.code, row.name, row.unit, row.price}), fields);
    QVERIFY(row.manufacturer.isEmpty());
}

void TestTabulkyCeniku::tableRows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("dBASE") << dbase(sampleRows());
    QTest::newRow("Paradox") << paradox(sampleRows());
    // Paradox 7 writes the marker 0xFF00FF00 into the first encryption word
    // and keeps the key, zero for none, in the header's extension.
    QByteArray notEncrypted = paradox(sampleRows());
    put32(notEncrypted, 0x25, 0xFF00FF00);
    // A zero key means the table is readable; damagedTable_data puts a nonzero key in the same
    // place and expects a refusal.
    put32(notEncrypted, 0x5C, 0);
    QTest::newRow("Paradox, encryption word in the extension") << notEncrypted;
}

void TestTabulkyCeniku::tableRows()
{
    QFETCH(QByteArray, bytes);
    const std::unique_ptr<TableFile> table = TableFile::fromBytes(bytes);
    QCOMPARE(table->columnCount(), 6);
    // The deleted record is no row.
    QCOMPARE(table->rowCount(), 3);
    QList<QStringList> rows;
    QStringList values;
    // Asks for the first five of the six columns.
    while (table->next(values, 5))
        rows << values;
    const QList<QStringList> expected{{u"hk"_s, u"A-100"_s, u"Šroub žlutý"_s, u"ks"_s, u"12,5"_s},
                                      {u"HK"_s, u"A-200"_s, u"Matice"_s, u"Kpl"_s, QString()},
                                      {u"ZZ"_s, u"B 300.1"_s, u"Podložka čtvercová"_s, u"bal"_s, u"-3,25"_s}};
    QCOMPARE(rows, expected);
}

void TestTabulkyCeniku::codePage_data()
{
    QTest::addColumn<bool>("isParadox");
    QTest::addColumn<int>("codePage"); // dBASE: the language driver byte
    QTest::addColumn<QByteArray>("encoding");
    QTest::newRow("dBASE, none named: Windows-1250") << false << 0 << QByteArray("windows-1250");
    QTest::newRow("dBASE, Windows-1250") << false << 0xC8 << QByteArray("windows-1250");
    QTest::newRow("dBASE, DOS Latin 2") << false << 0x64 << QByteArray("IBM852");
    QTest::newRow("Paradox, none named: Windows-1250") << true << 0 << QByteArray("windows-1250");
    QTest::newRow("Paradox, DOS Latin 2") << true << 852 << QByteArray("IBM852");
    QTest::newRow("Paradox, unknown page: Windows-1250") << true << 4711 << QByteArray("windows-1250");
}

void TestTabulkyCeniku::codePage()
{
    QFETCH(bool, isParadox);
    QFETCH(int, codePage);
    QFETCH(QByteArray, encoding);
    const QString name = u"Žluťoučký kůň"_s;
    // Two rows are needed: with one, the Paradox fixture leaves one of its two blocks empty, which
    // fromBytes refuses.
    const std::vector<Row> rows{{u"A"_s, u"K1"_s, u"X"_s, u"ks"_s, u"1"_s, {}, false},
                                {u"B"_s, u"K2"_s, u"Y"_s, u"ks"_s, u"2"_s, {}, false}};
    QByteArray bytes = isParadox ? paradox(rows) : dbase(rows, static_cast<uchar>(codePage));
    if (isParadox)
        put16(bytes, 0x6A, codePage);
    QStringEncoder encoder(encoding.constData());
    // Which encodings Qt offers depends on its build, so a missing one stops the test here instead
    // of showing up as a wrong name.
    QVERIFY(encoder.isValid());
    const QByteArray encoded = encoder.encode(name);
    // The name column follows the code column of 20 characters.
    const int nameAt = bytes.indexOf("K1") + 20;
    // If K1 is not found, indexOf gives -1 and nameAt is 19, so this check catches it before the
    // bytes are touched.
    QVERIFY(nameAt > 20);
    QCOMPARE(bytes.at(nameAt), 'X');
    // Both encodings use one byte per character, so 13 bytes are overwritten in place and the file
    // keeps its size and offsets.
    bytes.replace(nameAt, encoded.size(), encoded);
    const std::unique_ptr<TableFile> table = TableFile::fromBytes(bytes);
    QStringList values;
    QVERIFY(table->next(values, 5));
    QCOMPARE(values.at(2), name);
}

void TestTabulkyCeniku::damagedTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray db = dbase(sampleRows());
    const QByteArray px = paradox(sampleRows());
    QByteArray more = db;
    more[4] = 9;
    QByteArray fewer = db;
    fewer[4] = 2;
    QByteArray length = db;
    // Skips the 32-byte header and the first 32-byte descriptor to reach byte 16 of the second,
    // the length of the code column. Raising it from 20 to 21 makes the columns one byte longer
    // than the record.
    length[32 + 32 + 16] = 21;
    QByteArray flag = db;
    // The first 0x0D ends the descriptors, so the byte after it is the first record's flag. This
    // holds only while no earlier header byte is 0x0D.
    flag[db.indexOf('\x0D') + 1] = 'X';
    QByteArray noEnd = db;
    noEnd[noEnd.indexOf('\x0D')] = ' ';
    QByteArray loop = px;
    // The first block starts at 0x800, right after the header, and opens with the number of the
    // next block; 1 makes it follow itself.
    loop[0x800] = 1;
    QByteArray beyond = px;
    beyond[0x0E] = 7;
    QByteArray records = px;
    records[0x06] = 5;
    QByteArray encrypted = px;
    encrypted[0x25] = 1;
    QByteArray blockCount = px;
    blockCount[0x800 + 4] = 1;
    QByteArray dbase7 = db;
    dbase7[0] = 0x04;
    // The table name follows the six field types and seven pointers; the
    // field names follow its 261 bytes and end before the data blocks.
    const int tableNameAt = 0x78 + 2 * 6 + 4 * 7;
    QByteArray tableName = px;
    tableName.replace(tableNameAt, 261, QByteArray(261, 'T'));
    QByteArray fieldNames = px;
    fieldNames.replace(tableNameAt + 261, 0x800 - tableNameAt - 261, QByteArray(0x800 - tableNameAt - 261, 'N'));
    const QByteArray oneRow = paradox({sampleRows().front()});
    QByteArray encryptedInExtension = px;
    put32(encryptedInExtension, 0x25, 0xFF00FF00);
    put32(encryptedInExtension, 0x5C, 0x12345678);
    QTest::newRow("no table at all") << QByteArray("kod,nazev,ks,1\n");
    // 40 bytes hold the 32-byte header and only 8 bytes of the first descriptor.
    QTest::newRow("dBASE cut in the header") << db.left(40);
    QTest::newRow("dBASE cut in the records") << db.left(db.size() - 30);
    QTest::newRow("dBASE counts more records than it holds") << more;
    QTest::newRow("dBASE counts fewer records than it holds") << fewer;
    QTest::newRow("dBASE columns longer than the record") << length;
    QTest::newRow("dBASE record flag neither live nor deleted") << flag;
    QTest::newRow("dBASE descriptors without their end") << noEnd;
    QTest::newRow("Paradox cut") << px.left(px.size() - 100);
    QTest::newRow("Paradox block chain in a loop") << loop;
    QTest::newRow("Paradox first block beyond the file") << beyond;
    QTest::newRow("Paradox counts other records than its blocks") << records;
    QTest::newRow("Paradox encrypted") << encrypted;
    QTest::newRow("Paradox block fill not a whole record") << blockCount;
    QTest::newRow("dBASE 7") << dbase7;
    QTest::newRow("Paradox table name without its end") << tableName;
    QTest::newRow("Paradox field names beyond the header") << fieldNames;
    QTest::newRow("Paradox encrypted, key in the extension") << encryptedInExtension;
    // The fixture puts one row into the second of its two blocks.
    QTest::newRow("Paradox empty block in the chain") << oneRow;
}

void TestTabulkyCeniku::damagedTable()
{
    QFETCH(QByteArray, bytes);
    // No row is read here: the error has to come from fromBytes itself, so record flags and the
    // block chain must be checked on opening, before a caller has taken over any rows.
    QVERIFY_THROWS_EXCEPTION(VelorError, TableFile::fromBytes(bytes));
}

// Runs on QCoreApplication, so no display is needed. The moc output is included below because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestTabulkyCeniku)
#include "tst_tabulkyceniku.moc"
