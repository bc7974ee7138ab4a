/*
 * Exercises three changes to an existing order against a test database: deleting it, refreshing
 * its prices from the price list and creating its documentation folder. Orders, items and notes
 * are rebuilt before each test, which then acts through the list window's actions or calls the
 * logic functions directly. Results are read back from the tables, while ScriptedMessages supplies
 * the answers to message boxes and keeps what was shown. The failure tests put a write error or a
 * lock in place once the data is ready, then check that the stored rows have not changed.
 */
#include "core/VelorError.h"
#include "frame/controls/TWqStatusBar.h"
#include "orders/logic/DocumentationFolder.h"
#include "orders/logic/OrderPriceUpdate.h"
#include "orders/ZAK/QZ_U_ZAK01.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace OrderFixture;

namespace
{
// The order must exist beforehand, because the update that marks it with pozn 'X' would otherwise
// touch no row and leave the note without its mark.
void poznamkaZakazky(int cislo, const QString &text)
{
    Sql::exec(db(), u"insert into poznamky (typ, kod, obsah) values ('Z', ?, ?)"_s, {cislo, text});
    Sql::exec(db(), u"update zakazky set pozn = 'X' where zakazka = ?"_s, {cislo});
}

// The list standing on the order.
std::unique_ptr<TQZ_F_ZAK01> seznamNaZakazce(int cislo)
{
    auto okno = otevriSeznam<TQZ_F_ZAK01>();
    if (!okno)
        return nullptr;
    // The id is set before loading so that the list opens on this order. If it ends up on another
    // one the result is null, so callers check the pointer before they use it.
    okno->Klic.id = idZakazky(cislo);
    okno->NactiSeznam();
    return okno->Klic.zakazka == cislo ? std::move(okno) : nullptr;
}

QStringList textyZprav(const ScriptedMessages &zpravy)
{
    // Comparing the whole list of texts also catches an extra, missing or reordered box, which a
    // check of one text would not.
    QStringList texty;
    for (const ZpravaOkna &zprava : zpravy.shown())
        texty << zprava.text;
    return texty;
}
} // namespace

class TestZmenyZakazek : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void deletionRefusedWithMovements();
    void deletionAsks_data();
    void deletionAsks();
    void deletionFailureKeepsAll();
    void priceUpdate_data();
    void priceUpdate();
    void priceGroup_data();
    void priceGroup();
    void priceUpdateFromList();
    void priceUpdateFailureRollsBack();
    void priceUpdateRefusedWhileLocked();
    void documentationFolder();
    void documentationFolderRefused_data();
    void documentationFolderRefused();

private:
    TestDatabase m_database;
};

void TestZmenyZakazek::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestZmenyZakazek::init()
{
    // Qt Test runs this before each test function and again before each data row. Old rows go
    // first, and an order is created before its items and its note.
    prihlas(u"spravce"_s, true);
    vycisti();
    // Order 11 has no items, 12 has a product with a component, and 13 is the bystander that a
    // change to 12 must not touch. The numbers follow one another because deletionAsks() expects
    // the list to move to cislo + 1.
    zakazka({11, u"Hala"_s});
    zakazka({12, u"Sklad"_s});
    zakazka({13, u"Kotelna"_s});
    polozka({12, 1, 0, u"VYR1"_s});
    polozka({12, 1, 1, u"KOMP"_s});
    polozka({13, 1, 0, u"VYR1"_s});
    poznamkaZakazky(12, u"Termín v březnu"_s);
    poznamkaZakazky(13, u"Jiná zakázka"_s);
}

void TestZmenyZakazek::deletionRefusedWithMovements()
{
    pohyb(12);
    auto okno = seznamNaZakazce(12);
    QVERIFY(okno);
    ScriptedMessages zpravy;
    // With two Yes answers ready, a deletion that asked despite the movement could run to its end,
    // and the row count below would show it.
    zpravy.answer(QMessageBox::Yes);
    zpravy.answer(QMessageBox::Yes);
    okno->ProvedAkci(AkceDelete);
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(okno->StatusBar->TextChyba(), u"K zakázce existují pohyby!"_s);
    QCOMPARE(pocet(u"zakazky"_s, 12), 1);
}

void TestZmenyZakazek::deletionAsks_data()
{
    // The answers are given in the order of the questions, and otazek is the number of boxes that
    // must appear. Order 12 has items and so needs a second question; order 11 has none.
    QTest::addColumn<int>("cislo");
    QTest::addColumn<QList<int>>("odpovedi");
    QTest::addColumn<int>("otazek");
    QTest::addColumn<bool>("vymazano");
    const int ano = QMessageBox::Yes;
    const int ne = QMessageBox::No;
    QTest::newRow("no to the first question") << 12 << QList<int>{ne} << 1 << false;
    QTest::newRow("no to the question on items") << 12 << QList<int>{ano, ne} << 2 << false;
    QTest::newRow("yes to both") << 12 << QList<int>{ano, ano} << 2 << true;
    QTest::newRow("without items one question") << 11 << QList<int>{ano} << 1 << true;
}

void TestZmenyZakazek::deletionAsks()
{
    QFETCH(int, cislo);
    QFETCH(QList<int>, odpovedi);
    QFETCH(int, otazek);
    QFETCH(bool, vymazano);
    // Counted before the deletion, so that a refused one is compared with the real starting state:
    // two items and one note for order 12, none of either for order 11.
    const int polozek = pocet(u"polozky"_s, cislo);
    const int poznamek = pocet(u"poznamky"_s, cislo);
    auto okno = seznamNaZakazce(cislo);
    QVERIFY(okno);
    ScriptedMessages zpravy;
    for (int odpoved : odpovedi)
        zpravy.answer(static_cast<QMessageBox::StandardButton>(odpoved));
    okno->ProvedAkci(AkceDelete);
    QCOMPARE(zpravy.shown().size(), otazek);
    QCOMPARE(zpravy.shown().first().caption, u"Vymazání zakázky"_s);
    QCOMPARE(zpravy.shown().first().defaultButton, QMessageBox::No);
    QVERIFY(zpravy.shown().first().text.contains(QString::number(cislo)));
    // The rows with one question have no second box, so at(1) would be out of range for them.
    if (otazek == 2)
        QCOMPARE(zpravy.shown().at(1).text, u"K zakázce existují položky! \n\nChcete opravdu vymazat zakázku ?"_s);
    QCOMPARE(pocet(u"zakazky"_s, cislo), vymazano ? 0 : 1);
    QCOMPARE(pocet(u"polozky"_s, cislo), vymazano ? 0 : polozek);
    QCOMPARE(pocet(u"poznamky"_s, cislo), vymazano ? 0 : poznamek);
    // Another order keeps its items and note; the list stands on the next order.
    QCOMPARE(pocet(u"polozky"_s, 13), 1);
    QCOMPARE(pocet(u"poznamky"_s, 13), 1);
    if (vymazano)
        QCOMPARE(okno->Klic.zakazka, cislo + 1);
}

void TestZmenyZakazek::deletionFailureKeepsAll()
{
    auto okno = seznamNaZakazce(12);
    QVERIFY(okno);
    // Set up after the list has loaded and kept until the test ends, so the error is in force when
    // the order's own row is deleted.
    ChybaZapisu chyba(u"zakazky"_s, u"delete"_s);
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    zpravy.answer(QMessageBox::Yes);
    okno->ProvedAkci(AkceDelete);
    // Two questions and then the error. The counts below show that the items and the note survive
    // together with the order, so a failed deletion must not leave a part of it done.
    QCOMPARE(zpravy.shown().size(), 3);
    QVERIFY(zpravy.shown().last().text.contains(u"ERR4636"_s));
    QCOMPARE(pocet(u"zakazky"_s, 12), 1);
    QCOMPARE(pocet(u"polozky"_s, 12), 2);
    QCOMPARE(pocet(u"poznamky"_s, 12), 1);
    QCOMPARE(okno->Klic.zakazka, 12);
}

void TestZmenyZakazek::priceUpdate_data()
{
    // The expected text is unit price/line total for three pieces of KOMP: 40 × 3 = 120 from the
    // purchase price, 45.5 × 3 = 136.5 from the production price.
    QTest::addColumn<QString>("rezim");
    QTest::addColumn<QString>("komponenta");
    QTest::newRow("purchase prices") << u"NAK"_s << u"40.0000/120.0000"_s;
    QTest::newRow("production prices") << u"VYR"_s << u"45.5000/136.5000"_s;
}

void TestZmenyZakazek::priceUpdate()
{
    QFETCH(QString, rezim);
    QFETCH(QString, komponenta);
    // The order carries price group S 3, which adds the 10 percent given for VYR1 below. VYR2 has
    // no such percentage and keeps its list price.
    zakazka({50, u"Rozvaděč"_s, 0, 0, u"P"_s, kc("1"), u"S"_s, 3});
    cenik(u"VYR1"_s, kc("200"), kc("150"), kc("170"), kc("10"));
    cenik(u"VYR2"_s, kc("33.33"), kc("0"), kc("0"));
    cenik(u"KOMP"_s, kc("99"), kc("40"), kc("45.5"));
    const qint64 vyrobek = polozka({50, 1, 0, u"VYR1"_s, 2});
    const qint64 dil = polozka({50, 1, 1, u"KOMP"_s, 3});
    const qint64 pulka = polozka({50, 2, 0, u"VYR2"_s, 1.5});
    // ZMIZELO is not in the price list, so the line keeps its own price of 12.5 and just has its
    // total worked out: 2 × 12.5 = 25.
    const qint64 zmizela = polozka({50, 3, 0, u"ZMIZELO"_s, 2, kc("12.5")});
    // This line and the next must keep their prices although VYR1 is in the price list: one has
    // state S, the other is marked N. Neither counts towards the order's total checked at the end.
    const qint64 vyfakturovana = polozka({50, 4, 0, u"VYR1"_s, 1, kc("1"), u"S"_s});
    const qint64 neuctovana = polozka({50, 5, 0, u"VYR1"_s, 1, kc("2"), u"P"_s, u"N"_s});

    QVERIFY(AktualizujCenyZakazky(idZakazky(50), 50, rezim));
    // 200 plus 10 percent is 220, and two pieces make 440.
    QCOMPARE(cenaPolozky(vyrobek), u"220.0000/440.0000"_s);
    QCOMPARE(cenaPolozky(dil), komponenta);
    // 33.33 × 1.5 = 49.995, rounded half to even.
    QCOMPARE(cenaPolozky(pulka), u"33.3300/50.0000"_s);
    QCOMPARE(cenaPolozky(zmizela), u"12.5000/25.0000"_s);
    QCOMPARE(cenaPolozky(vyfakturovana), u"1.0000/1.0000"_s);
    QCOMPARE(cenaPolozky(neuctovana), u"2.0000/2.0000"_s);
    // The products only: 440 + 50 + 25.
    QCOMPARE(kcProdejZakazky(50), kc("515"));
}

void TestZmenyZakazek::priceGroup_data()
{
    QTest::addColumn<QString>("typsZakazky");
    QTest::addColumn<double>("slevaZakazky");
    QTest::addColumn<QString>("typsPartnera");
    QTest::addColumn<double>("slevaPartnera");
    QTest::addColumn<QString>("cena");
    // The order's group 3 is paired with a different group at the partner, so the two sources can
    // be told apart. An order with an empty type falls back to the partner; one with type P does
    // not, even if the partner has a group.
    QTest::newRow("group of the order") << u"S"_s << 3.0 << u"S"_s << 1.0 << u"220.0000/220.0000"_s;
    QTest::newRow("group of the partner") << QString() << 0.0 << u"S"_s << 3.0 << u"220.0000/220.0000"_s;
    QTest::newRow("percent order ignores the partner") << u"P"_s << 5.0 << u"S"_s << 3.0 << u"200.0000/200.0000"_s;
    QTest::newRow("partner's percent") << QString() << 0.0 << u"P"_s << 3.0 << u"200.0000/200.0000"_s;
    QTest::newRow("group outside 1 to 5") << u"S"_s << 7.0 << QString() << 0.0 << u"200.0000/200.0000"_s;
}

void TestZmenyZakazek::priceGroup()
{
    QFETCH(QString, typsZakazky);
    QFETCH(double, slevaZakazky);
    QFETCH(QString, typsPartnera);
    QFETCH(double, slevaPartnera);
    QFETCH(QString, cena);
    // The order refers to the partner by number 400, so both must use the same one. The single
    // piece makes the unit price and the line total equal.
    partner(400, 0, u"Odběratel"_s, typsPartnera, slevaPartnera);
    zakazka({60, u"Skupina"_s, 400, 0, u"P"_s, {}, typsZakazky, slevaZakazky});
    cenik(u"VYR1"_s, kc("200"), kc("150"), kc("170"), kc("10"));
    const qint64 id = polozka({60, 1, 0, u"VYR1"_s});
    QVERIFY(AktualizujCenyZakazky(idZakazky(60), 60, u"NAK"_s));
    QCOMPARE(cenaPolozky(id), cena);
}

void TestZmenyZakazek::priceUpdateFromList()
{
    cenik(u"VYR1"_s, kc("200"), kc("150"), kc("170"), kc("10"));
    cenik(u"KOMP"_s, kc("99"), kc("40"), kc("45.5"));
    {
        // The block destroys the first window and its message script before the second list is
        // opened.
        auto okno = seznamNaZakazce(12);
        QVERIFY(okno);
        ScriptedMessages zpravy;
        okno->AAktualizaceVyr->trigger();
        QCOMPARE(textyZprav(zpravy), QStringList{u"U položek zakázky 12 byla provedena aktualizace cen podle ceníku"_s});
        // Just the product's 200 is counted, not the component. Order 12 has no price group, so
        // the 10 percent is not added either.
        QCOMPARE(kcProdejZakazky(12), kc("200"));
    }
    // An order without requested items: nothing happens, no box.
    auto okno = seznamNaZakazce(11);
    QVERIFY(okno);
    ScriptedMessages zpravy;
    okno->AAktualizaceNak->trigger();
    QVERIFY(zpravy.shown().isEmpty());
}

void TestZmenyZakazek::priceUpdateFailureRollsBack()
{
    cenik(u"VYR1"_s, kc("200"), kc("150"), kc("170"));
    cenik(u"KOMP"_s, kc("99"), kc("40"), kc("45.5"));
    // The error hits the update of the order's row, while the check below looks at its items:
    // after the exception none of them may hold a new price.
    ChybaZapisu chyba(u"zakazky"_s, u"update"_s);
    QVERIFY_THROWS_EXCEPTION(VelorError, AktualizujCenyZakazky(idZakazky(12), 12, u"NAK"_s));
    QCOMPARE(Sql::value(db(), u"select count(*) from polozky where zakazka = 12 and cena <> 0"_s).toInt(), 0);
}

void TestZmenyZakazek::priceUpdateRefusedWhileLocked()
{
    cenik(u"VYR1"_s, kc("200"), kc("150"), kc("170"));
    auto okno = seznamNaZakazce(12);
    QVERIFY(okno);
    // The list is opened before the row is locked, so the refusal comes from the price update and
    // not from loading. A single message and unpriced items are the whole outcome.
    CiziZamek zamek(m_database.settings(), u"zakazky"_s, idZakazky(12));
    ScriptedMessages zpravy;
    okno->AAktualizaceNak->trigger();
    QCOMPARE(textyZprav(zpravy), QStringList{ZamcenaVeta});
    QCOMPARE(Sql::value(db(), u"select count(*) from polozky where zakazka = 12 and cena <> 0"_s).toInt(), 0);
}

void TestZmenyZakazek::documentationFolder()
{
    zakazka({42, u"Dokumentovaná"_s});
    QTemporaryDir koren;
    QVERIFY(koren.isValid());
    const QString slozka = ZalozDokumentaci(koren.path(), 42);
    // The folder is named by the order number padded with zeros to six digits, so 42 gives 000042,
    // and it lies directly under the given root.
    QCOMPARE(QDir(slozka).dirName(), u"000042"_s);
    QCOMPARE(QFileInfo(slozka).absolutePath(), QFileInfo(koren.path()).absoluteFilePath());
    QVERIFY(QFileInfo(slozka).isDir());
    QCOMPARE(Sql::value(db(), u"select dokumentace_zalozena from zakazky where zakazka = 42"_s).toInt(), 1);
    QCOMPARE(Sql::value(db(), u"select dokumentace_zalozena from zakazky where zakazka = 11"_s).toInt(), 0);
    // A folder that is there already is taken as it is.
    QCOMPARE(ZalozDokumentaci(koren.path(), 42), slozka);
}

void TestZmenyZakazek::documentationFolderRefused_data()
{
    // pripad selects how the location is spoiled. zacatek is the beginning of the expected
    // message, since the text may go on after it.
    QTest::addColumn<QString>("pripad");
    QTest::addColumn<QString>("zacatek");
    QTest::newRow("no folder in the parameters") << u"empty"_s
                                                 << u"V uživatelských parametrech chybí adresář pro umístění "
                                                    u"dokumentace."_s;
    QTest::newRow("parameter folder missing") << u"missing"_s
                                              << u"Adresář pro umístění dokumentace zadaný v uživatelských "
                                                 u"patametrech neexistuje.\n\n"_s;
    QTest::newRow("order folder cannot be made") << u"blocked"_s << u"Nepodařilo se založit adresář.\n\n"_s;
}

void TestZmenyZakazek::documentationFolderRefused()
{
    QFETCH(QString, pripad);
    QFETCH(QString, zacatek);
    zakazka({42, u"Dokumentovaná"_s});
    QTemporaryDir koren;
    QVERIFY(koren.isValid());
    QString umisteni = koren.path();
    if (pripad == u"empty"_s) {
        // A location made of blanks counts as not filled in, the same as an empty one.
        umisteni = u"  "_s;
    } else if (pripad == u"missing"_s) {
        umisteni = koren.filePath(u"neni"_s);
    } else {
        // An ordinary file with the name of the order's folder stops the directory from being
        // created. It stays on disk after soubor is closed at the end of the block.
        QFile soubor(koren.filePath(u"000042"_s));
        QVERIFY(soubor.open(QIODevice::WriteOnly));
    }
    try {
        ZalozDokumentaci(umisteni, 42);
        QFAIL("the folder was taken");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), ChybaDokumentace);
        QVERIFY2(chyba.zprava().startsWith(zacatek), qPrintable(chyba.zprava()));
    }
    // The mark on the order may be set only once the folder exists, so it stays 0 after each of
    // the refusals.
    QCOMPARE(Sql::value(db(), u"select dokumentace_zalozena from zakazky where zakazka = 42"_s).toInt(), 0);
}

// The tests open real windows, so they need the application object with GUI support that this
// macro creates.
QTEST_MAIN(TestZmenyZakazek)
#include "tst_zmenyzakazek.moc"
