/*
 * Exercises StockDocument by itself, without any window. Most tests start from triRadky, change
 * the document by zapis, vymaz or nastavKlic, and read back the lines, the key and the counter.
 * Those that save pass uloz a posting function of their own, which returns a number and a
 * movement; in save it also writes a marker row to zaklparam, whose count afterwards tells a
 * commit from a rollback.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "tests/support/TestDatabase.h"
#include "warehouse/logic/StockDocument.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The stock document being entered: the numbering of its lines, the key
// that follows them, its totals and its save in one transaction.
namespace
{
TSkladPrijemRadek radek(const QString &cvyr, double mnoz, const char *celkem)
{
    TSkladPrijemRadek r;
    r.CVYR = cvyr;
    r.MNOZ = mnoz;
    // The result is dereferenced without a check, so celkem has to be text that Money can parse.
    r.CENA_CELK = *Money::fromDecimalText(QString::fromLatin1(celkem));
    return r;
}

// A document with the lines A, B and C, numbered 1, 2 and 3.
StockDocument triRadky()
{
    StockDocument doklad;
    for (const QString &cvyr : {u"A"_s, u"B"_s, u"C"_s})
        doklad.zapis(AkceNew, radek(cvyr, 1, "1.00"));
    return doklad;
}

// Joins code and line number, so that X2 shows both a rewritten line and its kept number.
QStringList kody(const StockDocument &doklad)
{
    QStringList kody;
    for (const TSkladPrijemRadek &r : doklad.radky())
        kody << r.CVYR + QString::number(r.PORADI);
    return kody;
}

int radkuZaznamu()
{
    return Sql::value(TQZ_F_DATA::instance().Connection(),
                      u"select count(*) from zaklparam where kod = 'TEST_DOKLAD'"_s)
        .toInt();
}
} // namespace

class TestStockDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        VELOR_REQUIRE_ENGINE();
        m_database.createAndConnect();
    }

    void deletion_data();
    void deletion();
    void rewriteKeepsNumber();
    void rewriteWithoutKeyLine();
    void totals();
    void clearing();
    void save_data();
    void save();
    void savedDocumentIsNotPostedAgain();

private:
    TestDatabase m_database;
};

void TestStockDocument::deletion_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("zbyva");
    QTest::addColumn<int>("klic");

    QTest::newRow("first: the key on the next line") << 0 << QStringList{u"B2"_s, u"C3"_s} << 2;
    QTest::newRow("middle: the key on the line that took its place") << 1 << QStringList{u"A1"_s, u"C3"_s} << 3;
    QTest::newRow("last: the key on the new last line") << 2 << QStringList{u"A1"_s, u"B2"_s} << 2;
    QTest::newRow("outside the lines: nothing") << 3 << QStringList{u"A1"_s, u"B2"_s, u"C3"_s} << 3;
}

// A deletion moves the key and never lowers the counter: the next line
// takes a number no line had before.
void TestStockDocument::deletion()
{
    QFETCH(int, index);
    StockDocument doklad = triRadky();
    doklad.vymaz(index);
    QTEST(kody(doklad), "zbyva");
    QTEST(doklad.klic().poradi, "klic");
    // Even after the last line, number 3, is deleted, the new line gets 4, since the counter still
    // stands at 3.
    doklad.zapis(AkceNew, radek(u"D"_s, 1, "1.00"));
    QCOMPARE(doklad.radky().back().PORADI, 4);
    QCOMPARE(doklad.klic().poradi, 4);
}

void TestStockDocument::rewriteKeepsNumber()
{
    StockDocument doklad = triRadky();
    // The argument is an index from 0, so 1 selects the line numbered 2.
    doklad.nastavKlic(1);
    QVERIFY(doklad.zapis(AkceUpdate, radek(u"X"_s, 5, "7.00")));
    QCOMPARE(kody(doklad), (QStringList{u"A1"_s, u"X2"_s, u"C3"_s}));
    QCOMPARE(doklad.radekKlice()->MNOZ, 5.0);
    QCOMPARE(doklad.pocitadlo(), 3);
}

void TestStockDocument::rewriteWithoutKeyLine()
{
    StockDocument doklad = triRadky();
    // An index of -1 leaves no key line, and then AkceUpdate has nothing to rewrite and returns
    // false.
    doklad.nastavKlic(-1);
    QVERIFY(!doklad.radekKlice());
    QVERIFY(!doklad.zapis(AkceUpdate, radek(u"X"_s, 5, "7.00")));
    QCOMPARE(kody(doklad), (QStringList{u"A1"_s, u"B2"_s, u"C3"_s}));
}

void TestStockDocument::totals()
{
    StockDocument doklad;
    doklad.zapis(AkceNew, radek(u"A"_s, 1.5, "10.25"));
    doklad.zapis(AkceNew, radek(u"B"_s, 2.25, "0.75"));
    const StockDocument::Soucty soucty = doklad.soucty();
    QCOMPARE(static_cast<double>(soucty.mnozstvi), 3.75);
    // The prices 10.25 and 0.75 add up to 11, written with four decimals.
    QCOMPARE(soucty.cena.toDecimalText(), u"11.0000"_s);
}

void TestStockDocument::clearing()
{
    StockDocument doklad = triRadky();
    // A successful save first gives the document a number and the saved state, so that vycisti has
    // them to reset.
    QVERIFY(doklad.uloz([](const TSkladPrijemData &) {
        return StockDocument::Zauctovani{CislovaneRadky({12}), 50};
    }));
    doklad.vycisti();
    QVERIFY(doklad.prazdny());
    QCOMPARE(doklad.stav(), StavNova);
    QCOMPARE(doklad.pocitadlo(), 0);
    QCOMPARE(doklad.cislo(), 0);
    QCOMPARE(doklad.klic().poradi, 0);
    doklad.zapis(AkceNew, radek(u"A"_s, 1, "1.00"));
    QCOMPARE(doklad.radky().front().PORADI, 1);
}

enum class Vysledek { Cislo, Vyjimka };

void TestStockDocument::save_data()
{
    QTest::addColumn<Vysledek>("vysledek");
    QTest::addColumn<bool>("ulozen");
    QTest::addColumn<int>("zaznamu");
    QTest::addColumn<int>("stav");

    QTest::newRow("a number: committed, saved") << Vysledek::Cislo << true << 1 << int(StavUlozena);
    QTest::newRow("an error: rolled back, still new") << Vysledek::Vyjimka << false << 0 << int(StavNova);
}

// The posting writes inside the document's transaction, which its return
// commits; an error reaches the caller after the rollback.
void TestStockDocument::save()
{
    QFETCH(Vysledek, vysledek);
    // The committed run leaves its row in the table; without this the rolled-back run would count
    // 1 in place of 0.
    Sql::exec(TQZ_F_DATA::instance().Connection(), u"delete from zaklparam where kod = 'TEST_DOKLAD'"_s);
    StockDocument doklad = triRadky();
    qsizetype radkuPostovanych = 0;
    const auto zauctuj = [&](const TSkladPrijemData &radky) {
        radkuPostovanych = std::ssize(radky);
        Sql::exec(TQZ_F_DATA::instance().Connection(),
                  u"insert into zaklparam (kod, poradi, hodnota) values ('TEST_DOKLAD', 0, 'x')"_s);
        // The error comes after the insert, so the rollback has a row to undo.
        if (vysledek == Vysledek::Vyjimka)
            throw VelorError(u"ERR_TEST"_s, u"odmítnuto"_s);
        return StockDocument::Zauctovani{CislovaneRadky({77}), 51};
    };
    bool ulozen = false;
    bool vyjimka = false;
    try {
        ulozen = doklad.uloz(zauctuj);
    } catch (const VelorError &) {
        vyjimka = true;
    }
    QCOMPARE(vyjimka, vysledek == Vysledek::Vyjimka);
    QCOMPARE(radkuPostovanych, 3);
    QTEST(ulozen, "ulozen");
    QTEST(radkuZaznamu(), "zaznamu");
    QTEST(int(doklad.stav()), "stav");
    QCOMPARE(doklad.cislo(), ulozen ? 77 : 0);
    QCOMPARE(doklad.pohyb(), ulozen ? 51 : 0);
    // The lines stay in the document after a save and after a failed one.
    QCOMPARE(doklad.radky().size(), size_t(3));
}

void TestStockDocument::savedDocumentIsNotPostedAgain()
{
    StockDocument doklad = triRadky();
    int volani = 0;
    const auto zauctuj = [&](const TSkladPrijemData &) {
        ++volani;
        return StockDocument::Zauctovani{CislovaneRadky({5}), 50};
    };
    QVERIFY(doklad.uloz(zauctuj));
    // Moves the saved document on to StavOK; uloz must refuse that state without calling the
    // posting, so volani stays at 1.
    doklad.vytisten();
    QVERIFY(!doklad.uloz(zauctuj));
    QCOMPARE(volani, 1);
    QCOMPARE(doklad.stav(), StavOK);

    StockDocument prazdny;
    // A document without lines is refused too, again before the posting is called.
    QVERIFY(!prazdny.uloz(zauctuj));
    QCOMPARE(volani, 1);
}

// No widgets are used here, so the QCoreApplication this macro creates is enough.
QTEST_GUILESS_MAIN(TestStockDocument)
#include "tst_stockdocument.moc"
