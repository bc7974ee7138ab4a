/*
 * Drives the import of a supplier's price list into the table cenik, first through ImportujCenik
 * and ZrusCenikDodavatele and then through the window TQZ_F_SYS04. The table is refilled with
 * three known items before each data row, so a test can foresee the whole content afterwards. Test
 * bytes go to a numbered temporary file, the import reads that file, and a ChybaImportuCeniku
 * comes back as its number, with 0 for success. Results are read back from the database as joined
 * texts and compared with literals. Where an import or deletion is refused, the table must equal
 * the snapshot or list expected beforehand.
 */
#include "tests/support/TestConnection.h"
#include "core/TextCodec.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/SYS/QZ_U_SYS04.h"
#include "masterdata/logic/SupplierPriceImport.h"
#include "records/TCenik.h"
#include "records/TPartner.h"
#include "tests/masterdata/SYS/TableFixtures.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TableFixtures;

namespace
{

// Ties the pieces together: the partner record, the import settings and the queries for imported
// items all use this short name, so changing it also means changing the literals that spell out
// DOD.
const QString Zkratka = u"DOD"_s;
const QString NazevDodavatele = u"Dodavatel železa"_s;


// A supplier's price list as a HAGARD text: a line per item, CR LF.
const QByteArray Hagard = doWindows1250(u"ABC,Šroub,ks,100\r\n"
                                         "ABC1,Matice,Kpl,12.5\r\n"
                                         "ABC2,Podložka,bal,\r\n"
                                         "ABC3,Bez ceny,ks\r\n"
                                         "12 345-678.901,Dlouhý kód,ks,1\r\n"
                                         "ABCDEFGHIJ KLM-N,Příliš dlouhý kód,ks,1\r\n"
                                         ",Bez kódu,ks,1\r\n"
                                         "JENKOD\r\n"
                                         "X1,Cena není číslo,ks,abc\r\n"
                                         "DUP,První,ks,1\r\n"
                                         "DUP,Druhá,ks,2\r\n"
                                         "OWN,Vlastní kód dvakrát,ks,5\r\n"
                                         "OWN,Vlastní kód dvakrát,ks,5\r\n"_s);

// Writes one item at the fixed sale price 7, which celyCenik shows as 7.0000, and returns the id
// the record carries after Zapis. The id lets a test lock exactly this row.
qint64 polozka(const QString &cvyr, const QString &skupina, const QString &dodavatel, const QString &nvyr)
{
    TCenik veta;
    veta.Init();
    veta.cvyr = cvyr;
    veta.nvyr = nvyr;
    veta.skupina = skupina;
    veta.dodavatel = dodavatel;
    veta.kc_prodej = Money::fromWhole(7);
    veta.Zapis(AkceNew);
    return veta.id;
}

// Every item of the price list, one text each, to tell that nothing changed.
QStringList celyCenik()
{
    // The order by makes two snapshots comparable as lists. The items of init come out as JINY,
    // OLD, OWN, and the expected lists in deletion_data rely on that order.
    QSqlQuery q = Sql::exec(db(), u"select cvyr, skupina, dodavatel, nvyr, kc_prodej from cenik order by cvyr, skupina, dodavatel"_s);
    QStringList radky;
    while (q.next())
        radky << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                             Money::fromSql(q.value(4)).toDecimalText()}
                     .join(u'|');
    return radky;
}

// The supplier's imported items as "code|price".
QSet<QString> kodyACeny()
{
    // Group D holds the imported items. Without that condition the own item OWN, which is in group
    // V under the same short name, would be counted too.
    QSqlQuery q = Sql::exec(db(), u"select cvyr, kc_prodej from cenik where skupina = 'D' and dodavatel = ?"_s, {Zkratka});
    QSet<QString> radky;
    while (q.next())
        radky << q.value(0).toString() + u'|' + Money::fromSql(q.value(1)).toDecimalText();
    return radky;
}

// The supplier item of a code as "name|manufacturer|unit|VAT|purchase|production|sale|group 1|group 5|kind";
// empty when there is none.
QString radekDodavatele(const QString &cvyr)
{
    // Reads back the columns that the import fills or works out. Both the group and the supplier
    // are in the condition, so an item of the same code in group V is not found.
    QSqlQuery q = Sql::exec(db(),
                            u"select nvyr, vyrobce, mj, dph, kc_nakup, kc_vyrob, kc_prodej, cena1, cena5, druh "
                            "from cenik where skupina = 'D' and dodavatel = ? and cvyr = ?"_s,
                            {Zkratka, cvyr});
    if (!q.next())
        return {};
    // Going through double drops the trailing zeros of the VAT rate, so it compares as plain 22
    // whatever scale the column returns.
    QStringList hodnoty{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        QString::number(q.value(3).toDouble())};
    // Columns 4 to 8 are the five money values, from kc_nakup to cena5. Each is written with four
    // decimals, for example 13.7500.
    for (int i = 4; i <= 8; ++i)
        hodnoty << Money::fromSql(q.value(i)).toDecimalText();
    hodnoty << q.value(9).toString();
    const QString radek = hodnoty.join(u'|');
    // A second row must not pass unnoticed, so it replaces the text by one that no expected value
    // equals.
    return q.next() ? u"more than one"_s : radek;
}

// The settings behind the expected prices. The 10 raises purchase and production by 10 % over the
// sale price, so 100 gives 110. The first and fifth group values, -5 and 3, arrive unchanged in
// cena1 and cena5 whatever the item costs.
NastaveniImportu nastaveni(const QString &druh)
{
    NastaveniImportu n;
    n.druh = druh;
    n.zkratka = Zkratka;
    n.nakup = Money::fromWhole(10);
    n.ceny = {Money::fromWhole(-5), Money(), Money(), Money(), Money::fromWhole(3)};
    return n;
}

} // namespace

// The tests share one database and one folder, but no test builds on the result of another: init
// restores the login and the items before each data row.
class TestImportCeniku : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void hagard_data();
    void hagard();
    void hagardKeepsOthers();
    void table_data();
    void table();
    void progress();
    void errors_data();
    void errors();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void deletion_data();
    void deletion();
    void windowImport();
    void windowDeletion();
    void windowAnswerNo();
    void windowSupplierCheck_data();
    void windowSupplierCheck();
    void windowWithoutRight();
    void windowPartnerPicker();
    void damagedFiles_data();
    void damagedFiles();

private:
    QString soubor(const QByteArray &bytes, const QString &pripona);
    // 0 after a committed import, else the error's number; stopPo steps
    // answer Stop from that step on.
    int importuj(const QByteArray &bytes, const QString &druh, const QString &pripona = u".csv"_s, int stopPo = -1);

    // Lives as long as the test object. Its settings also go to CiziZamek, which holds a row
    // against the import.
    TestDatabase m_database;
    QTemporaryDir m_slozka;
    // The id of the item OLD, renewed by each init. The tests with a held row lock this one,
    // because both the import and the deletion have to remove it.
    qint64 m_stara = 0;
    // Counts the files written so far and gives each its own name, so no import reads the bytes of
    // an earlier one.
    int m_souboru = 0;
};

void TestImportCeniku::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_slozka.isValid());
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // The list of units is cut down to known entries. Both kpl and KPL are in it on purpose: the
    // unit Kpl matches neither exactly, and the import has to settle on the first, kpl.
    Sql::exec(db(), u"delete from cis03"_s);
    for (const QString &kod : {u"ks"_s, u"kpl"_s, u"KPL"_s, u"m"_s})
        Sql::exec(db(), u"insert into cis03 (kod, obsah) values (?, ?)"_s, {kod, kod});
    // The window tests need a real partner behind the short name. The window takes the name for
    // its messages from it, and the picker test finds it by the IČO 12345678.
    TPartner partner;
    partner.Init();
    partner.ico = 12345678;
    partner.nazev1 = NazevDodavatele;
    partner.zkratka = Zkratka;
    partner.Zapis(AkceNew);
}

void TestImportCeniku::init()
{
    // Logging in again here matters because windowWithoutRight leaves a user without rights
    // behind.
    prihlas(u"spravce"_s, true);
    Sql::exec(db(), u"delete from cenik"_s);
    // The supplier's previous item, another supplier's item and an own item
    // under the supplier's short name.
    m_stara = polozka(u"OLD"_s, u"D"_s, Zkratka, u"Stará položka"_s);
    // Neither of the next two items may ever be touched: one has the right group but another
    // supplier, the other the right supplier but group V. Together they show that an import or
    // deletion looks at both columns.
    polozka(u"JINY"_s, u"D"_s, u"JINA"_s, u"Jiný dodavatel"_s);
    polozka(u"OWN"_s, u"V"_s, Zkratka, u"Vlastní položka"_s);
}

// Puts the bytes in a new file and returns its path. The file is closed when the function ends, so
// everything is on disk before the import opens it.
QString TestImportCeniku::soubor(const QByteArray &bytes, const QString &pripona)
{
    const QString cesta = m_slozka.filePath(u"cenik%1%2"_s.arg(++m_souboru).arg(pripona));
    QFile f(cesta);
    // A short write counts as a failure as well. It only prints a warning, which then explains the
    // comparison that fails later.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(cesta));
    return cesta;
}

int TestImportCeniku::importuj(const QByteArray &bytes, const QString &druh, const QString &pripona, int stopPo)
{
    int kroky = 0;
    // The second function is asked at each step and true means Stop. With stopPo 3 the steps 1 to
    // 3 go on and step 4 stops. With -1 the count is not even touched and the import runs to its
    // end.
    PrubehImportuCeniku prubeh{[](int) {}, [&kroky, stopPo] { return stopPo >= 0 && ++kroky > stopPo; }};
    // Only ChybaImportuCeniku is turned into a number. Another exception passes through, so it
    // cannot be taken for an expected error.
    try {
        ImportujCenik(soubor(bytes, pripona), nastaveni(druh), prubeh);
    } catch (const ChybaImportuCeniku &chyba) {
        return chyba.cislo();
    }
    return 0;
}

// The expected texts follow the column order of radekDodavatele. An empty one means that the
// supplier has no item of that code after the import.
void TestImportCeniku::hagard_data()
{
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<QString>("radek");
    // The sale price 100 is taken from the file as it is, while purchase and production become 100
    // + 10 % = 110.
    QTest::newRow("price 100 at 10 %") << u"ABC"_s << u"Šroub||ks|22|110.0000|110.0000|100.0000|-5.0000|3.0000|S"_s;
    // The price 12.5 gives 12.5 × 1.1 = 13.75. The file says Kpl, and the item gets the spelling
    // kpl from the list of units.
    QTest::newRow("point read as comma; unit spelled as the list's first")
        << u"ABC1"_s << u"Matice||kpl|22|13.7500|13.7500|12.5000|-5.0000|3.0000|S"_s;
    // The unit bal is not in cis03, so the item is loaded with a blank unit instead of being
    // skipped. An empty price counts as 0, yet the group values -5 and 3 are still set.
    QTest::newRow("unknown unit, empty price")
        << u"ABC2"_s << u"Podložka|||22|0.0000|0.0000|0.0000|-5.0000|3.0000|S"_s;
    QTest::newRow("no price field") << u"ABC3"_s << u"Bez ceny||ks|22|0.0000|0.0000|0.0000|-5.0000|3.0000|S"_s;
    // With its blank the code has 14 characters, without it 13, and then it fits.
    QTest::newRow("code fitted by removing blanks")
        << u"12345-678.901"_s << u"Dlouhý kód||ks|22|1.1000|1.1000|1.0000|-5.0000|3.0000|S"_s;
    // Even without the blank and the hyphen 14 characters are left, one more than the longest code
    // loaded here. Should the item appear under another spelling, the count in hagardKeepsOthers
    // would show it.
    QTest::newRow("code that does not fit is skipped") << u"ABCDEFGHIJKLMN"_s << QString();
    QTest::newRow("row without a name is skipped") << u"JENKOD"_s << QString();
    QTest::newRow("price that is no number is skipped") << u"X1"_s << QString();
    // Neither the first nor the second line wins. The two differ in name and price, and a code
    // that is not unique gives no item at all.
    QTest::newRow("code twice: no item of that code") << u"DUP"_s << QString();
    QTest::newRow("previous item deleted") << u"OLD"_s << QString();
}

// The whole text is imported again for each data row, and then one code is looked at. The result 0
// comes first, since after an error the old items would still be there.
void TestImportCeniku::hagard()
{
    QFETCH(QString, cvyr);
    QFETCH(QString, radek);
    QCOMPARE(importuj(Hagard, DruhHagard), 0);
    QCOMPARE(radekDodavatele(cvyr), radek);
}

void TestImportCeniku::hagardKeepsOthers()
{
    QCOMPARE(importuj(Hagard, DruhHagard), 0);
    const QStringList cenik = celyCenik();
    // The own item sharing the supplier's short name and a repeated code
    // stays; so does the other supplier's list.
    QVERIFY(cenik.contains(u"OWN|V|DOD|Vlastní položka|7.0000"_s));
    QVERIFY(cenik.contains(u"JINY|D|JINA|Jiný dodavatel|7.0000"_s));
    // The code OWN stands twice in the file, so it gives no supplier item, even though both lines
    // are identical.
    QCOMPARE(radekDodavatele(u"OWN"_s), QString());
    // Of the 13 lines five load: ABC, ABC1, ABC2, ABC3 and 12345-678.901. Four are skipped for
    // their code, name or price, and four belong to the repeated codes DUP and OWN.
    QCOMPARE(kodyACeny().size(), 5);
}

// The same rows come in two table formats, partly under a misleading file name. All of them must
// give the same items.
void TestImportCeniku::table_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("pripona");
    // The format is told by the header, whatever the file is called.
    QTest::newRow("dBASE") << dbase(sampleRows()) << u".dbf"_s;
    QTest::newRow("dBASE named .db") << dbase(sampleRows()) << u".db"_s;
    QTest::newRow("Paradox") << paradox(sampleRows()) << u".db"_s;
    QTest::newRow("Paradox named .csv") << paradox(sampleRows()) << u".csv"_s;
}

void TestImportCeniku::table()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, pripona);
    QCOMPARE(importuj(bytes, DruhAspera, pripona), 0);
    QCOMPARE(radekDodavatele(u"A-100"_s), u"Šroub žlutý|HK|ks|22|13.7500|13.7500|12.5000|-5.0000|3.0000|S"_s);
    // An item without a price of its own gets 0 in the three calculated prices, as with the text
    // format.
    QCOMPARE(radekDodavatele(u"A-200"_s), u"Matice|HK|kpl|22|0.0000|0.0000|0.0000|-5.0000|3.0000|S"_s);
    // Purchase and production are rounded to two decimals: -3.25 × 1.1 = -3.575 becomes -3.58. The
    // code keeps its blank, because it is short enough as it is.
    QCOMPARE(radekDodavatele(u"B 300.1"_s),
             u"Podložka čtvercová|ZZ||22|-3.5800|-3.5800|-3.2500|-5.0000|3.0000|S"_s);
    // The deleted record is no item; the old list is gone.
    QCOMPARE(kodyACeny().size(), 3);
}

void TestImportCeniku::progress()
{
    int maximum = 0;
    int kroky = 0;
    // The first function receives the maximum, the second is called once per step. It returns
    // false so that the import is never stopped while the steps are counted.
    PrubehImportuCeniku prubeh{[&maximum](int m) { maximum = m; }, [&kroky] {
                                   ++kroky;
                                   return false;
                               }};
    ImportujCenik(soubor(Hagard, u".csv"_s), nastaveni(DruhHagard), prubeh);
    // Twice the 13 lines; a step per line and per repeated key (DUP, OWN).
    QCOMPARE(maximum, 26);
    QCOMPARE(kroky, 15);
}

// The number expected in the last column tells the cases apart: 1 no row to load, 2 a file that
// cannot be read in its form, 3 an item held by someone else, 4 a value that cannot be stored, 5
// stopped by the user.
void TestImportCeniku::errors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<int>("stopPo");
    QTest::addColumn<bool>("zamceno");
    QTest::addColumn<int>("chyba");
    // Deleted records are no items, so a table made of them alone counts as empty and must not
    // wipe out the supplier's list.
    std::vector<Row> smazane = sampleRows();
    for (Row &row : smazane)
        row.deleted = true;
    // The line A1 is good and the fault comes only in the second line, with a name of 101
    // characters. After the error neither A1 may be there nor OLD be gone.
    const QByteArray dlouhy = doWindows1250(u"A1,Šroub,ks,1\r\nA2,"_s + QString(101, u'x') + u",ks,1\r\n"_s);
    QTest::newRow("empty text") << QByteArray() << DruhHagard << -1 << false << 1;
    QTest::newRow("table without rows") << dbase({}) << DruhAspera << -1 << false << 1;
    QTest::newRow("table of deleted rows only") << dbase(smazane) << DruhAspera << -1 << false << 1;
    QTest::newRow("text given as a table") << Hagard << DruhAspera << -1 << false << 2;
    QTest::newRow("cut table") << dbase(sampleRows()).left(300) << DruhAspera << -1 << false << 2;
    QTest::newRow("supplier item held elsewhere") << Hagard << DruhHagard << -1 << true << 3;
    QTest::newRow("name longer than its column") << dlouhy << DruhHagard << -1 << false << 4;
    QTest::newRow("Stop") << Hagard << DruhHagard << 3 << false << 5;
    // The third step is the one answered with Stop. Even that late the import must take back
    // everything.
    QTest::newRow("Stop at the table's last row") << dbase(sampleRows()) << DruhAspera << 2 << false << 5;
}

void TestImportCeniku::errors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, druh);
    QFETCH(int, stopPo);
    QFETCH(bool, zamceno);
    QFETCH(int, chyba);
    // The snapshot is taken before the lock and the import, and covers the items of other
    // suppliers as well.
    const QStringList predtim = celyCenik();
    // The pointer stays empty when no lock is wanted. Otherwise the row is held until the test
    // function returns, also when a comparison fails halfway.
    std::unique_ptr<CiziZamek> zamek;
    if (zamceno)
        zamek = std::make_unique<CiziZamek>(m_database.settings(), u"cenik"_s, m_stara);
    QCOMPARE(importuj(bytes, druh, u".csv"_s, stopPo), chyba);
    QCOMPARE(celyCenik(), predtim);
}

// Files in another form than the kind's: every row would be skipped, or the
// text is not Windows-1250. The supplier's items stay and the message says
// which file and, for a text, which line.
void TestImportCeniku::badFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<int>("chyba");
    QTest::addColumn<QString>("duvod");
    // The mark U+FEFF leads the text. The bytes are taken straight from the string's memory, two
    // for each code unit, hence size * 2 below.
    const QString utf16 = u"\uFEFF"_s + QString::fromLatin1("ABC,Sroub,ks,100\r\n");
    QTest::newRow("UTF-16 text")
        << QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2) << DruhHagard << 2
        << u"řádek 1: soubor je v kódování UTF-16, očekává se Windows-1250."_s;
    QTest::newRow("UTF-8 text") << u"ABC,Šroub,ks,100\r\nABD,Matice,ks,2\r\n"_s.toUtf8() << DruhHagard << 2
                                << u"řádek 1: soubor je v kódování UTF-8, očekává se Windows-1250."_s;
    // 0x83 has no character in Windows-1250. The letter after the escape must not be a hexadecimal
    // digit, or the compiler would read it as part of the number; here it is an i.
    QTest::newRow("byte Windows-1250 leaves undefined")
        << QByteArray("ABC,Sroub,ks,100\r\nABD,Mat\x83ice,ks,2\r\n") << DruhHagard << 2
        << u"řádek 2: bajt 0x83 nemá v kódování Windows-1250 žádný znak."_s;
    // Without a comma the whole line is a single field, so there is no name and each line is
    // skipped like JENKOD. When nothing is left the import is refused instead of clearing the
    // list.
    QTest::newRow("\";\" as the separator")
        << doWindows1250(u"ABC;Šroub;ks;100\r\nABCDEFGHIJKLMNOP;Matice;ks;2\r\n"_s) << DruhHagard << 1
        << u"nelze načíst žádný z 2 řádků"_s;
    // A table differs here from the text format: there a price that is no number costs only its
    // line (X1), here it stops the import with error 4.
    std::vector<Row> slova = sampleRows();
    for (Row &row : slova)
        row.price = u"cena"_s;
    QTest::newRow("dBASE prices that are words") << dbase(slova) << DruhAspera << 4 << u"„cena“ není číslo"_s;
    // The code has 27 characters and still 23 without its blanks, so removing blanks does not make
    // it fit.
    std::vector<Row> dlouheKody = sampleRows();
    for (Row &row : dlouheKody)
        row.code = u"KÓD DELŠÍ NEŽ TŘINÁCT ZNAKŮ"_s;
    QTest::newRow("dBASE whose every code is too long") << dbase(dlouheKody) << DruhAspera << 1
                                                         << u"nelze načíst žádný z 3 řádků"_s;
    std::vector<Row> bezNazvu = sampleRows();
    for (Row &row : bezNazvu)
        row.name.clear();
    QTest::newRow("Paradox without names") << paradox(bezNazvu) << DruhAspera << 1
                                           << u"nelze načíst žádný z 3 řádků"_s;
}

void TestImportCeniku::badFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, druh);
    QFETCH(int, chyba);
    QFETCH(QString, duvod);
    const QStringList predtim = celyCenik();
    // The path is kept because the message has to name it. For that reason this test calls the
    // import itself and not through importuj, which returns only the number.
    const QString cesta = soubor(bytes, u".csv"_s);
    try {
        ImportujCenik(cesta, nastaveni(druh), {[](int) {}, [] { return false; }});
        // Reached only when no exception came. It ends the test at once, so the comparison of the
        // price list below is skipped.
        QFAIL("the file was imported");
    } catch (const ChybaImportuCeniku &vyjimka) {
        QCOMPARE(vyjimka.cislo(), chyba);
        QVERIFY2(vyjimka.zprava().contains(duvod), qPrintable(vyjimka.zprava()));
        // The message shows the path with the separators of the platform, so the path is converted
        // the same way before the search.
        QVERIFY2(vyjimka.zprava().contains(QDir::toNativeSeparators(cesta)), qPrintable(vyjimka.zprava()));
    }
    QCOMPARE(celyCenik(), predtim);
}

void TestImportCeniku::deletion_data()
{
    QTest::addColumn<QString>("zkratka");
    QTest::addColumn<bool>("zamceno");
    QTest::addColumn<int>("chyba");
    QTest::addColumn<QStringList>("zbyva");
    // What has to remain after a successful deletion. The cases that keep OLD put it between these
    // two, as celyCenik sorts by code.
    const QStringList ostatni{u"JINY|D|JINA|Jiný dodavatel|7.0000"_s, u"OWN|V|DOD|Vlastní položka|7.0000"_s};
    QTest::newRow("the supplier's items") << Zkratka << false << 0 << ostatni;
    QTest::newRow("short name typed in small letters") << u"dod"_s << false << 0 << ostatni;
    // Deleting nothing is no error: the result is 0 and all three items stay.
    QTest::newRow("a supplier without items")
        << u"NIKDO"_s << false << 0
        << QStringList{ostatni.at(0), u"OLD|D|DOD|Stará položka|7.0000"_s, ostatni.at(1)};
    QTest::newRow("an item held elsewhere")
        << Zkratka << true << 3 << QStringList{ostatni.at(0), u"OLD|D|DOD|Stará položka|7.0000"_s, ostatni.at(1)};
}

void TestImportCeniku::deletion()
{
    QFETCH(QString, zkratka);
    QFETCH(bool, zamceno);
    QFETCH(int, chyba);
    QFETCH(QStringList, zbyva);
    std::unique_ptr<CiziZamek> zamek;
    if (zamceno)
        zamek = std::make_unique<CiziZamek>(m_database.settings(), u"cenik"_s, m_stara);
    // Stays 0 unless the deletion throws, so one comparison covers both outcomes.
    int vysledek = 0;
    try {
        ZrusCenikDodavatele(zkratka);
    } catch (const ChybaImportuCeniku &e) {
        vysledek = e.cislo();
    }
    QCOMPARE(vysledek, chyba);
    QCOMPARE(celyCenik(), zbyva);
}

// Takes the path of a user through the window: fill in the fields, confirm the question, read the
// closing message. The entries equal those of nastaveni, so the item ABC must come out exactly as
// in hagard_data.
void TestImportCeniku::windowImport()
{
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    const QString cesta = soubor(Hagard, u".csv"_s);
    TQZ_F_SYS04 okno;
    // Stands in for the dialog that asks for a file.
    okno.VolbaSouboru = [&cesta] { return cesta; };
    // The steps have to be prepared before ImportCenikuSpust, which shows the window and returns
    // only after it is closed. A failed check inside leaves just this function, not the test, so
    // hotovo is asked afterwards.
    ModalniKroky kroky({[](QWidget *w) {
                            auto *o = jako<TQZ_F_SYS04>(w);
                            QVERIFY(o);
                            QCOMPARE(o->windowTitle(), u"Import ceníku - HAGARD"_s);
                            QVERIFY(o->RBImport->isChecked());
                            o->EditZKRATKA->setText(Zkratka);
                            o->EditNAKUP->setValue(Money::fromWhole(10));
                            o->EditCENA[0]->setValue(Money::fromWhole(-5));
                            o->EditCENA[4]->setValue(Money::fromWhole(3));
                            // Tab leaves the field for the short name as a user would, before the
                            // button is pressed.
                            QTest::keyClick(o->EditZKRATKA, Qt::Key_Tab);
                            o->ButtonProvest->click();
                        }});
    okno.ImportCenikuSpust(DruhHagard);
    QVERIFY(kroky.hotovo());
    QCOMPARE(okno.result(), int(QDialog::Accepted));
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(0).text, OtazkaImportu);
    QCOMPARE(zpravy.shown().at(0).defaultButton, QMessageBox::Yes);
    QCOMPARE(zpravy.shown().at(1).text,
             u"Import ceníku dodavatele "_s + NazevDodavatele + u" proběhl v pořádku!"_s);
    QCOMPARE(radekDodavatele(u"ABC"_s), u"Šroub||ks|22|110.0000|110.0000|100.0000|-5.0000|3.0000|S"_s);
}

// Only the short name and the choice of deletion are filled in; no file is offered, because the
// deletion needs none. The closing text appears both as a message and as the title of the window.
void TestImportCeniku::windowDeletion()
{
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    TQZ_F_SYS04 okno;
    ModalniKroky kroky({[](QWidget *w) {
        auto *o = jako<TQZ_F_SYS04>(w);
        QVERIFY(o);
        o->EditZKRATKA->setText(Zkratka);
        o->RBDelete->setChecked(true);
        o->ButtonProvest->click();
    }});
    okno.ImportCenikuSpust(DruhAspera);
    QVERIFY(kroky.hotovo());
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(0).text, OtazkaZruseni);
    const QString hotovo = u"Zrušení ceníku dodavatele "_s + NazevDodavatele + u" proběhlo v pořádku!"_s;
    QCOMPARE(zpravy.shown().at(1).text, hotovo);
    QCOMPARE(okno.windowTitle(), hotovo);
    QCOMPARE(radekDodavatele(u"OLD"_s), QString());
}

void TestImportCeniku::windowAnswerNo()
{
    // No answer is scripted, and the question then counts as refused: it is the only message and
    // the price list stays as it was.
    ScriptedMessages zpravy;
    const QStringList predtim = celyCenik();
    TQZ_F_SYS04 okno;
    bool povoleno = false;
    ModalniKroky kroky({[&povoleno](QWidget *w) {
        auto *o = jako<TQZ_F_SYS04>(w);
        QVERIFY(o);
        o->EditZKRATKA->setText(Zkratka);
        o->ButtonProvest->click();
        // Read while the window is still open. After a refusal both buttons must work again, so
        // that the user can correct the entries or leave.
        povoleno = o->ButtonProvest->isEnabled() && o->ButtonZpet->isEnabled();
        // A refused import leaves the window open, so the step has to close it itself; otherwise
        // the call below would not return.
        o->reject();
    }});
    okno.ImportCenikuSpust(DruhHagard);
    QVERIFY(kroky.hotovo());
    QVERIFY(povoleno);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, OtazkaImportu);
    QCOMPARE(celyCenik(), predtim);
}

void TestImportCeniku::windowSupplierCheck_data()
{
    QTest::addColumn<QString>("zkratka");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("empty") << QString() << u"Zadejte zkratku dodavatele!"_s;
    QTest::newRow("no partner's") << u"NIKDO"_s << u"Zadejte existující zkratku dodavatele!"_s;
}

// A wrong short name is reported in the status bar, not in a message box, and stops the work
// before the question is asked. Provest is called directly, so the window needs no modal run.
void TestImportCeniku::windowSupplierCheck()
{
    QFETCH(QString, zkratka);
    QFETCH(QString, chyba);
    ScriptedMessages zpravy;
    TQZ_F_SYS04 okno;
    okno.show();
    okno.EditZKRATKA->setText(zkratka);
    okno.Provest();
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(okno.StatusBar->JeChyba());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    okno.hide();
}

void TestImportCeniku::windowWithoutRight()
{
    prihlas(u"bezprav"_s, false);
    ScriptedMessages zpravy;
    TQZ_F_SYS04 okno;
    // The empty list of steps says that no window is expected. The user sees only the message that
    // entry is forbidden.
    ModalniKroky kroky({});
    okno.ImportCenikuSpust(DruhHagard);
    QVERIFY(kroky.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, ZakazVstupu);
}

void TestImportCeniku::windowPartnerPicker()
{
    // The picker returns the partner's key: IČO in 8 characters, ORGJ in 3.
    VstupyFrame::Vybery::Partner.registruj(
        [](const VstupyFrame::Vybery::PredvolbaPartnera &) { return u"12345678  0"_s; });
    TQZ_F_SYS04 okno;
    okno.show();
    QCOMPARE(okno.EditZKRATKA->text(), QString());
    // The field answers to the release of F1, so a release alone is sent.
    QTest::keyRelease(okno.EditZKRATKA, Qt::Key_F1);
    // Removed before the comparisons, since a failed one leaves the function and the picker would
    // stay registered for whatever runs next.
    VstupyFrame::Vybery::Partner.zrus();
    QCOMPARE(okno.EditZKRATKA->text(), Zkratka);
    QCOMPARE(okno.EditNAZEV->text(), NazevDodavatele);
    okno.hide();
}

void TestImportCeniku::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<int>("hlavicka"); // the bytes of header and field descriptors; 0: any byte
    const QByteArray db = dbase(sampleRows());
    // The damage is kept to the bytes up to and including the first 0x0D, which closes the field
    // descriptors. A changed byte in the data could give another valid price, and the check
    // against the undamaged items would then fail without reason.
    QTest::newRow("dBASE") << db << DruhAspera << int(db.indexOf('\x0D') + 1);
    // This makes 132, so bytes 0 to 131 are open to damage.
    QTest::newRow("Paradox") << paradox(sampleRows()) << DruhAspera << 0x78 + 2 * 6;
    QTest::newRow("HAGARD") << Hagard << DruhHagard << 0;
}

// Imports 300 damaged variants of each file. Each must either be refused with the price list
// unchanged, or load nothing that the file does not contain.
void TestImportCeniku::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, druh);
    QFETCH(int, hlavicka);
    QCOMPARE(importuj(bytes, druh), 0);
    // The items of the undamaged file, against which the results of damaged tables are measured.
    const QSet<QString> platne = kodyACeny();
    // The fixed seed gives the same damage in each run, so an attempt number from a failure
    // message can be repeated.
    QRandomGenerator nahoda(42);
    for (int pokus = 0; pokus < 300; ++pokus) {
        // The framework calls init once for the data row, not for each pass of this loop, so the
        // items are restored by hand.
        init();
        QByteArray poskozeny = bytes;
        if (pokus % 3 == 0) {
            // Leaves at least 1 byte and at most all but one, so a cut file is neither empty nor
            // complete.
            poskozeny.truncate(1 + nahoda.bounded(bytes.size() - 1));
        } else {
            const int oblast = hlavicka > 0 ? hlavicka : int(bytes.size());
            // Changes one to three bytes. The new value may happen to equal the old one, so an
            // attempt can also leave the file intact and must then import normally.
            for (int n = 0, zmen = 1 + nahoda.bounded(3); n < zmen; ++n)
                poskozeny[nahoda.bounded(oblast)] = static_cast<char>(nahoda.bounded(256));
        }
        const QStringList predtim = celyCenik();
        const int chyba = importuj(poskozeny, druh);
        // Error 3 and 5 cannot be right here, as no row is held and no step answers Stop.
        if (chyba != 0) {
            // A text cut before its first code and name has no row to read: empty (1).
            QVERIFY2(chyba == 1 || chyba == 2 || chyba == 4,
                     qPrintable(u"attempt %1: error %2"_s.arg(pokus).arg(chyba)));
            QCOMPARE(celyCenik(), predtim);
        } else if (druh == DruhHagard) {
            // Each item comes from a line of the damaged text.
            const QString text = zWindows1250(poskozeny);
            QSqlQuery q = Sql::exec(db(), u"select nvyr from cenik where skupina = 'D' and dodavatel = ?"_s, {Zkratka});
            while (q.next())
                QVERIFY2(text.contains(q.value(0).toString()), qPrintable(u"attempt %1"_s.arg(pokus)));
        } else {
            // A damaged table may lose items, but each one loaded must match an undamaged item in
            // both code and price.
            const QSet<QString> nove = kodyACeny();
            QVERIFY2(platne.contains(nove), qPrintable(u"attempt %1"_s.arg(pokus)));
        }
    }
}

QTEST_MAIN(TestImportCeniku)
#include "tst_importceniku.moc"
