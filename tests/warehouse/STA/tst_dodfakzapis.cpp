/*
 * Runs the storing, preparing, posting, correcting and deleting of supplier invoices against a
 * test database and reads the tables back to see what was written. A line goes from imported
 * through prepared to posted, and stavyPolozek shows this as 0/0, 0/1 and 1/0. The usual path is
 * ulozFakturu, then priprav on chosen lines, then postSupplierInvoice, which returns how many
 * lines it posted. Invoice, movements, stock card and price list are then compared as text. The
 * tests share one database, and init empties the tables they use before each of them.
 */
#include "tests/support/TestRows.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "services/stock/StockDocumentPosting.h"
#include "tests/support/TestDatabase.h"
#include "tests/warehouse/MovementFixture.h"
#include "tests/warehouse/STA/StockCardFixture.h"
#include "tests/warehouse/STA/SupplierInvoiceFixture.h"
#include "warehouse/logic/SupplierInvoicePosting.h"
#include "warehouse/logic/SupplierInvoiceStore.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace SupplierInvoiceFixture;

// The supplier invoices once stored: lines prepared and taken back, the
// posting of the prepared lines under the invoice's one stock document,
// the correction of the header and the deletion.
namespace
{
struct Hlavicka {
    // Zero means that no stock document has been drawn for the invoice yet.
    int doklad = 0;
    // Turns true when no unposted line is left; an invoice posted in part stays false.
    bool zapsano = false;
};

// Reads the row again each time, because the record returned by ulozFakturu does not follow later
// postings. The invoice must exist, as the result is dereferenced unchecked.
Hlavicka stavFaktury(int id)
{
    const TRec_DodFak h = *readSupplierInvoice(id);
    return {h.doklad, h.zapsano};
}

// The movements of a document as "line|code|quantity|value|supplier's document|IČO/ORGJ|movement|warehouse".
QStringList pohybyDokladu(int doklad)
{
    QSqlQuery q = Sql::exec(db(),
                            u"select poradi, cvyr, mnoz, kc_nakup, d_doklad, d_ico, d_orgj, pohyb, stredisko, druh "
                            "from pohyby where doklad = ? order by poradi"_s,
                            {doklad});
    // Quantity and value are converted before joining, so the text does not depend on how the
    // database driver prints decimals. The last part is druh, P in the expected rows.
    QStringList radky;
    while (q.next())
        radky << QStringList{q.value(0).toString(), q.value(1).toString(), QString::number(q.value(2).toDouble()),
                             Money::fromSql(q.value(3)).toDecimalText(), q.value(4).toString(),
                             q.value(5).toString() + u'/' + q.value(6).toString(), q.value(7).toString(),
                             q.value(8).toString(), q.value(9).toString()}
                     .join(u'|');
    return radky;
}

int pocetPohybu()
{
    return Sql::value(db(), u"select count(*) from pohyby"_s).toInt();
}

// The card of warehouse 1001 on account 131 as "quantity / value".
QString karta(const QString &cvyr)
{
    QSqlQuery q = Sql::exec(db(), u"select mnoz, kc_sklad from sklad where stredisko = 1001 and cvyr = ? and "
                                  u"ucet_zasob = 131"_s,
                            {cvyr});
    // A missing card is reported apart from a card with zero stock, so a test can tell that none
    // was created.
    if (!q.next())
        return u"none"_s;
    return QString::number(q.value(0).toDouble()) + u" / "_s + Money::fromSql(q.value(1)).toDecimalText();
}

void polozkaCeniku(const QString &cvyr)
{
    // The three prices and the margin all differ (1, 2, 3 and 4), so a comparison shows which of
    // them was kept or replaced.
    MovementFixture::radek(u"cenik"_s, u"cvyr, nvyr, skupina, druh, mj, kc_nakup, kc_vyrob, kc_prodej, rabat"_s,
                           {cvyr, u"Zboží "_s + cvyr, u"V"_s, u"S"_s, u"ks"_s, castka("1.00").toSql(),
                            castka("2.00").toSql(), castka("3.00").toSql(), 4});
}
} // namespace

// Qt Test calls initTestCase once and init before each test function and each data row, so no test
// may count on rows left by another.
class TestDodFakZapis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void castecnyZapis();
    void bezPripravenychPolozek_data();
    void bezPripravenychPolozek();
    void chybaVratiVse();
    void cenyCeniku_data();
    void cenyCeniku();
    void pripravaPolozky();
    void zruseniPripraveni();
    void opravaZahlavi();
    void vymazani();

private:
    // A member, so the database lives as long as the test object and serves all tests.
    TestDatabase m_database;
};

void TestDodFakZapis::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestDodFakZapis::init()
{
    // The names come from this fixed list because SQL cannot bind a table name as a parameter.
    for (const char *tabulka : {"dodfakpol", "dodfak", "pohyby", "sklad", "cenik"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // cenyCeniku stores such parameters; left behind, they would change the prices set in its next
    // data row.
    Sql::exec(db(), u"delete from zaklparam where kod like 'NASKLAD%'"_s);
    for (const QString &cvyr : {u"A"_s, u"B"_s})
        polozkaCeniku(cvyr);
}

void TestDodFakZapis::castecnyZapis()
{
    // The highest stock document so far is 41.
    MovementFixture::vlozPohyb({.doklad = 41, .cvyr = u"B"_s});
    // The apostrophes in the invoice number must come through storing and posting unchanged; the
    // movements below are compared with them.
    const TRec_DodFak h = ulozFakturu(u"FA-'1'"_s, 4);
    const QList<int> ids = idPolozek(h.id);
    priprav(ids[1], u"A"_s, 2, "25.00");
    priprav(ids[3], u"B"_s, 4, "44.00");

    QCOMPARE(postSupplierInvoice(h.id, ParametryNaskladneni{}), 2);
    // One above the highest document in the movements, 41 + 1.
    QCOMPARE(stavFaktury(h.id).doklad, 42);
    QVERIFY(!stavFaktury(h.id).zapsano);
    // The movements keep the line numbers of the invoice, 2 and 4, and are not renumbered from 1.
    QCOMPARE(pohybyDokladu(42), (QStringList{u"2|A|2|25.0000|FA-'1'|12345678/1|10|1001|P"_s,
                                             u"4|B|4|44.0000|FA-'1'|12345678/1|10|1001|P"_s}));
    QCOMPARE(stavyPolozek(h.id), (QStringList{u"0/0"_s, u"1/0"_s, u"0/0"_s, u"1/0"_s}));
    QCOMPARE(karta(u"A"_s), u"2 / 25.0000"_s);

    // Another document is drawn meanwhile; the invoice keeps its own number.
    MovementFixture::vlozPohyb({.doklad = 43, .cvyr = u"B"_s});
    priprav(ids[0], u"A"_s, 1, "10.00");
    QCOMPARE(postSupplierInvoice(h.id, ParametryNaskladneni{}), 1);
    // Drawing a new number here would give 44, since 43 is taken by now.
    QCOMPARE(stavFaktury(h.id).doklad, 42);
    QVERIFY(!stavFaktury(h.id).zapsano);
    QCOMPARE(pohybyDokladu(42).size(), 3);
    QVERIFY(pohybyDokladu(42).first().startsWith(u"1|A|1|10.0000|"_s));
    // The card adds up over both postings: 2 + 1 pieces, 25.00 + 10.00.
    QCOMPARE(karta(u"A"_s), u"3 / 35.0000"_s);

    // The last unposted line posts the invoice.
    priprav(ids[2], u"B"_s, 3, "30.00");
    QCOMPARE(postSupplierInvoice(h.id, ParametryNaskladneni{}), 1);
    QCOMPARE(stavFaktury(h.id).doklad, 42);
    QVERIFY(stavFaktury(h.id).zapsano);
    QCOMPARE(stavyPolozek(h.id), (QStringList{u"1/0"_s, u"1/0"_s, u"1/0"_s, u"1/0"_s}));
    // 4 + 3 pieces and 44.00 + 30.00. The movements of B inserted directly by the fixture do not
    // show on the card.
    QCOMPARE(karta(u"B"_s), u"7 / 74.0000"_s);
    // Nothing left to post: nothing changes.
    QCOMPARE(postSupplierInvoice(h.id, ParametryNaskladneni{}), 0);
    // Four lines gave four movements over three postings; the empty fourth call added none.
    QCOMPARE(pohybyDokladu(42).size(), 4);
}

void TestDodFakZapis::bezPripravenychPolozek_data()
{
    QTest::addColumn<int>("polozek");
    QTest::addColumn<bool>("zapsano");
    // Both rows post no line and return 0; what differs is whether an unposted line remains to
    // keep the invoice open.
    QTest::newRow("an invoice without lines is posted at once") << 0 << true;
    QTest::newRow("imported lines only: nothing happens") << 2 << false;
}

void TestDodFakZapis::bezPripravenychPolozek()
{
    QFETCH(int, polozek);
    QFETCH(bool, zapsano);
    MovementFixture::vlozPohyb({.doklad = 41, .cvyr = u"B"_s});
    const TRec_DodFak h = ulozFakturu(u"FA-2"_s, polozek);
    QCOMPARE(postSupplierInvoice(h.id, ParametryNaskladneni{}), 0);
    QCOMPARE(stavFaktury(h.id).zapsano, zapsano);
    // No document number is drawn for a posting without movements.
    QCOMPARE(stavFaktury(h.id).doklad, 0);
    // The one movement is document 41, inserted above.
    QCOMPARE(pocetPohybu(), 1);
}

void TestDodFakZapis::chybaVratiVse()
{
    // The first line could be posted by itself; the second one fails, and the checks at the end
    // show that the first left nothing behind.
    const TRec_DodFak h = ulozFakturu(u"FA-3"_s, 3);
    const QList<int> ids = idPolozek(h.id);
    priprav(ids[0], u"A"_s, 2, "20.00");
    // The second prepared line names an item the price list no longer has.
    priprav(ids[1], u"B"_s, 1, "5.00");
    // Removed after the preparation, so the fault comes up during the posting and not earlier.
    Sql::exec(db(), u"delete from cenik where cvyr = 'B'"_s);

    try {
        postSupplierInvoice(h.id, ParametryNaskladneni{});
        QFAIL("the posting of a missing item went through");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), ChybaZamceneVety);
        // The message has to name the item, so the user can tell which line stopped the posting.
        QVERIFY2(chyba.zprava().contains(u"B"_s), qPrintable(chyba.zprava()));
    }
    QCOMPARE(stavFaktury(h.id).doklad, 0);
    QVERIFY(!stavFaktury(h.id).zapsano);
    QCOMPARE(pocetPohybu(), 0);
    QCOMPARE(karta(u"A"_s), u"none"_s);
    // Both lines are still prepared, so the posting can be repeated once the price list is put
    // right.
    QCOMPARE(stavyPolozek(h.id), (QStringList{u"0/1"_s, u"0/1"_s, u"0/0"_s}));
}

void TestDodFakZapis::cenyCeniku_data()
{
    QTest::addColumn<QString>("nc");
    QTest::addColumn<QString>("vc");
    QTest::addColumn<QString>("pc");
    QTest::addColumn<QString>("ceny"); // purchase / production / sale / margin of item A afterwards

    // The margin becomes the line's 10 in each row, even where the prices are kept; the price list
    // had 4.
    QTest::newRow("1 keeps the prices") << "1" << "1" << "1" << "1.0000/2.0000/3.0000/10";
    // The purchase price per piece is the line's value over its quantity, 25.00 / 2 = 12.50.
    QTest::newRow("2 takes the line's prices") << "2" << "2" << "2" << "12.5000/13.0000/20.0000/10";
    QTest::newRow("3 the new average, the sale price from the line")
        << "3" << "3" << "2" << "10.0000/10.0000/20.0000/10";
}

void TestDodFakZapis::cenyCeniku()
{
    QFETCH(QString, nc);
    QFETCH(QString, vc);
    QFETCH(QString, pc);
    QFETCH(QString, ceny);
    // The parameters must be stored before NactiParametryNaskladneni is called below, which is how
    // they reach the posting.
    parametr(u"NASKLAD_NC"_s, nc);
    parametr(u"NASKLAD_VC"_s, vc);
    parametr(u"NASKLAD_PC"_s, pc);
    // On stock 2 pieces worth 15.00; 2 more for 25.00 make the average 10.00.
    StockCardFixture::karta(1001, u"A"_s, 131, 2, castka("15.00"));
    const TRec_DodFak h = ulozFakturu(u"FA-4"_s, 1);
    priprav(idPolozek(h.id).first(), u"A"_s, 2, "25.00", "13.00", "20.00", 10);

    // The other tests pass default parameters; here they are loaded from the database.
    QCOMPARE(postSupplierInvoice(h.id, NactiParametryNaskladneni()), 1);
    QSqlQuery q = Sql::exec(db(), u"select kc_nakup, kc_vyrob, kc_prodej, rabat from cenik where cvyr = 'A'"_s);
    QVERIFY(q.next());
    QCOMPARE(QStringList({Money::fromSql(q.value(0)).toDecimalText(), Money::fromSql(q.value(1)).toDecimalText(),
                          Money::fromSql(q.value(2)).toDecimalText(), QString::number(q.value(3).toDouble())})
                 .join(u'/'),
             ceny);
    // The card gets 2 + 2 pieces and 15.00 + 25.00 in each row: the parameters steer the price
    // list, not the value of the stock.
    QCOMPARE(karta(u"A"_s), u"4 / 40.0000"_s);
}

void TestDodFakZapis::pripravaPolozky()
{
    const TRec_DodFak h = ulozFakturu(u"FA-5"_s, 2);
    const QList<int> ids = idPolozek(h.id);
    // What the line window returns is stored as prepared; the invoice, its
    // number and the line number stay those of the row.
    TRec_DodFakPol p = *readSupplierInvoiceLine(ids[0]);
    // The supplier's code and name move to oznaceni and nazev, and the fields ending in _n take
    // those of the own price list item.
    p.oznaceni = p.oznaceni_n;
    p.nazev = p.nazev_n;
    p.oznaceni_n = u"A"_s;
    p.nazev_n = u"Zboží 'A'"_s;
    // Foreign values for invoice, number and position: the store must ignore them, otherwise the
    // line would move to another invoice.
    p.IDFakt = 999;
    p.cisfa = u"JINA"_s;
    p.poradi = 7;
    storePreparedLine(p);
    const TRec_DodFakPol ulozena = *readSupplierInvoiceLine(ids[0]);
    // The id differs from run to run, so the first part is the outcome of the comparison, 1 for
    // equal.
    QCOMPARE(QStringList({QString::number(ulozena.IDFakt == h.id), ulozena.cisfa, QString::number(ulozena.poradi),
                          ulozena.oznaceni, ulozena.nazev, ulozena.oznaceni_n, ulozena.nazev_n})
                 .join(u'|'),
             u"1|FA-5|1|D1|Dodávka 1|A|Zboží 'A'"_s);
    QCOMPARE(stavyPolozek(h.id), (QStringList{u"0/1"_s, u"0/0"_s}));

    // A line posted meanwhile is not written over.
    QCOMPARE(postSupplierInvoice(h.id, ParametryNaskladneni{}), 1);
    // Read again after the posting, so the refusal below is due to the line's state and not to an
    // outdated copy.
    p = *readSupplierInvoiceLine(ids[0]);
    p.oznaceni_n = u"B"_s;
    try {
        storePreparedLine(p);
        QFAIL("a posted line was written over");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.zprava(), UzSeZapisovaloDoSkladu);
    }
    // The refused call must leave the row as it was, with item A and still posted.
    QCOMPARE(readSupplierInvoiceLine(ids[0])->oznaceni_n, u"A"_s);
    QCOMPARE(stavyPolozek(h.id), (QStringList{u"1/0"_s, u"0/0"_s}));
}

void TestDodFakZapis::zruseniPripraveni()
{
    const TRec_DodFak h = ulozFakturu(u"FA-6"_s, 3);
    const QList<int> ids = idPolozek(h.id);
    // The three lines are brought into the three possible states: the first posted, the second
    // prepared, the third imported.
    priprav(ids[0], u"A"_s, 1, "10.00");
    QCOMPARE(postSupplierInvoice(h.id, ParametryNaskladneni{}), 1);
    priprav(ids[1], u"A"_s, 1, "10.00");

    QVERIFY(!withdrawPreparedLine(ids[0])); // posted
    QVERIFY(withdrawPreparedLine(ids[1]));  // prepared
    QVERIFY(!withdrawPreparedLine(ids[2])); // imported
    // Withdrawing takes a prepared line back to imported. Where the call returned false, the line
    // keeps its state.
    QCOMPARE(stavyPolozek(h.id), (QStringList{u"1/0"_s, u"0/0"_s, u"0/0"_s}));
}

void TestDodFakZapis::opravaZahlavi()
{
    const TRec_DodFak h = ulozFakturu(u"FA-7"_s, 2);
    // The copy changes fields the correction may write, stredisko and pohyb, together with ones it
    // must leave alone.
    TRec_DodFak oprava = h;
    oprava.cisfa = u"JINE"_s;
    oprava.stredisko = 1002;
    oprava.pohyb = 49;
    oprava.doklad = 5;
    oprava.zapsano = true;
    storeHeaderCorrection(oprava);
    TRec_DodFak ulozena = *readSupplierInvoice(h.id);
    // The number, the document and the state are not the header window's to change.
    QCOMPARE(QStringList({ulozena.cisfa, QString::number(ulozena.stredisko), QString::number(ulozena.pohyb),
                          QString::number(ulozena.doklad), QString::number(ulozena.zapsano)})
                 .join(u'|'),
             u"FA-7|1002|49|0|0"_s);

    // Once a line is posted the header stays as it was posted.
    priprav(idPolozek(h.id).first(), u"A"_s, 1, "10.00");
    // One of two lines is posted, so the invoice is not yet marked as posted. The refusal below
    // therefore cannot rest on zapsano alone.
    QCOMPARE(postSupplierInvoice(h.id, ParametryNaskladneni{}), 1);
    oprava.stredisko = 1001;
    try {
        storeHeaderCorrection(oprava);
        QFAIL("the header of a posted line was corrected");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.zprava(), UzSeZapisovaloDoSkladu);
    }
    // Warehouse 1002 is the one the line was posted with; a changed header would no longer match
    // its movement.
    QCOMPARE(readSupplierInvoice(h.id)->stredisko, 1002);
}

void TestDodFakZapis::vymazani()
{
    const TRec_DodFak h = ulozFakturu(u"FA-8"_s, 2);
    const TRec_DodFak jina = ulozFakturu(u"FA-9"_s, 1);
    priprav(idPolozek(h.id).first(), u"A"_s, 1, "10.00");
    // Deletion is tried on an invoice posted in part, so it has to cover a posted and an imported
    // line alike.
    QCOMPARE(postSupplierInvoice(h.id, ParametryNaskladneni{}), 1);

    deleteSupplierInvoice(h.id);
    QVERIFY(!readSupplierInvoice(h.id));
    // The lines go together with the header, so none is left without an invoice.
    QVERIFY(idPolozek(h.id).isEmpty());
    // The posted movement and the other invoice stay.
    QCOMPARE(pocetPohybu(), 1);
    QVERIFY(readSupplierInvoice(jina.id));
    QCOMPARE(idPolozek(jina.id).size(), 1);
}

QTEST_MAIN(TestDodFakZapis)
#include "tst_dodfakzapis.moc"
