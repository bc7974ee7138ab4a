/*
 * Drives the order header window and the save beneath it against a real test database. The window
 * tests open the list, let ulozDetail() open the detail, fill it in a callback and save, then
 * compare the outcome with what is stored in zakazky. The last two tests work below the window and
 * settle who gets a number that two users want. Before each test init() puts orders 11 and 12 in
 * place, so 13 is the next free number when a test starts.
 */
#include "db/Cislovani.h"
#include "db/RowLock.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "masterdata/ADR/DiscountGroup.h"
#include "orders/logic/OrderHeaderSave.h"
#include "orders/ZAK/QZ_U_ZAK01.h"
#include "orders/ZAK/QZ_U_ZAK01D.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace OrderFixture;

namespace
{
// The column name is joined into the statement because an SQL parameter can stand for a value but
// not for a column; pass a plain column name. The order number is bound.
QVariant sloupec(int cislo, const QString &pole)
{
    return Sql::value(db(), u"select "_s + pole + u" from zakazky where zakazka = ?"_s, {cislo});
}

// The header filled as a valid new order, then spoilt as the case says.
void vyplnHlavicku(TQZ_F_ZAK01D &detail, const QString &pripad)
{
    // The order number is left as the window proposed it, and partner 100 with unit 0 exists from
    // init(), so a case that matches no branch below, such as "valid", stays a header that can be
    // saved.
    detail.EditNAZEV->setText(u"Nová hala"_s);
    detail.EditICO->setAsInteger(100);
    detail.EditORGJ->setAsInteger(0);
    detail.EditDAT_ZAL->setText(u"1.3.2026"_s);
    detail.EditDAT_UKO->setText(u"31.3.2026"_s);
    if (pripad == u"empty number"_s)
        detail.EditZAKAZKA->clear();
    else if (pripad == u"existing number"_s)
        detail.EditZAKAZKA->setAsInteger(12);
    else if (pripad == u"empty name"_s || pripad == u"name before partner"_s)
        detail.EditNAZEV->setText(u"  "_s);
    // A second chain, because "name before partner" has to spoil two fields: the first chain
    // blanks the name and this one sets a partner that does not exist.
    if (pripad == u"unknown partner"_s || pripad == u"name before partner"_s)
        detail.EditICO->setAsInteger(999);
    else if (pripad == u"unit of no partner"_s) {
        // A unit without any partner number must be refused as an unknown partner too.
        detail.EditICO->clear();
        detail.EditORGJ->setAsInteger(5);
    } else if (pripad == u"foundation date"_s)
        detail.EditDAT_ZAL->setText(u"31.2.2026"_s);
    else if (pripad == u"completion date"_s)
        detail.EditDAT_UKO->setText(u"x"_s);
    else if (pripad == u"completion before foundation"_s)
        detail.EditDAT_UKO->setText(u"28.2.2026"_s);
    else if (pripad == u"percent without value"_s) {
        // click() runs the handlers a user's click would. The kind of discount is chosen first,
        // then its value is emptied.
        detail.GroupSleva->RBSlevaP->click();
        detail.GroupSleva->EditSLEVAP->clear();
    } else if (pripad == u"group without value"_s) {
        detail.GroupSleva->RBSlevaS->click();
        detail.GroupSleva->EditSLEVAS->clear();
    }
}
} // namespace

// One database serves all the tests, and init() rewrites the starting rows before each, so no test
// relies on orders left by another.
class TestHlavickaZakazky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void validation_data();
    void validation();
    void newOrderSaved();
    void changeHoldsTheRow();
    void copyTakesNewNumberAndItems();
    void numberTakenMeanwhile();
    void secondProcessGetsNextNumber();

private:
    TestDatabase m_database;
};

void TestHlavickaZakazky::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestHlavickaZakazky::init()
{
    prihlas(u"spravce"_s, true);
    vycisti();
    // Partner 100 has units 0 and 2: newOrderSaved() uses unit 2, while the 5 in vyplnHlavicku()
    // is a unit it does not have.
    partner(100, 0, u"Dřevo Brno"_s);
    partner(100, 2, u"Dřevo Jihlava"_s);
    zakazka({11, u"Hala"_s, 100, 0});
    zakazka({12, u"Sklad"_s, 100, 0});
}

void TestHlavickaZakazky::validation_data()
{
    // The row name is also the key that vyplnHlavicku() looks for, so a row renamed here must be
    // renamed there. An empty chyba means that the save goes through.
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("pole");
    // In the order of the checks; the first that fails is shown.
    QTest::newRow("empty number") << u"Zadejte zakázku!"_s << u"EditZAKAZKA"_s;
    QTest::newRow("existing number") << u"Zadaná zakázka již existuje!"_s << u"EditZAKAZKA"_s;
    QTest::newRow("empty name") << u"Zadejte název zakázky!"_s << u"EditNAZEV"_s;
    // Name and partner are both wrong; the message about the name shows that it is checked first.
    QTest::newRow("name before partner") << u"Zadejte název zakázky!"_s << u"EditNAZEV"_s;
    QTest::newRow("unknown partner") << u"Zadený partner neexistuje!"_s << u"EditICO"_s;
    QTest::newRow("unit of no partner") << u"Zadený partner neexistuje!"_s << u"EditICO"_s;
    QTest::newRow("foundation date") << u"Zadejte platné datum!"_s << u"EditDAT_ZAL"_s;
    QTest::newRow("completion date") << u"Zadejte platné datum!"_s << u"EditDAT_UKO"_s;
    // Each date is valid by itself, but 28.2. lies before 1.3. The focus goes to the foundation
    // date although the case altered the completion date.
    QTest::newRow("completion before foundation") << u"Datum založení je větší než datum ukončení!"_s
                                                  << u"EditDAT_ZAL"_s;
    QTest::newRow("percent without value") << u"Zadejte slevu!"_s << u"EditSLEVAP"_s;
    QTest::newRow("group without value") << u"Zadejte slevu!"_s << u"EditSLEVAS"_s;
    QTest::newRow("valid") << QString() << QString();
}

void TestHlavickaZakazky::validation()
{
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    const QString pripad = QString::fromLatin1(QTest::currentDataTag());
    auto seznam = otevriSeznam<TQZ_F_ZAK01>();
    QVERIFY(seznam);
    // Set in the callback, so it stays null if the window does not open; the check of zobrazeno
    // stands before its first use.
    TQZ_F_ZAK01D *okno = nullptr;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_ZAK01D>(*seznam, AkceNew, [&](TQZ_F_ZAK01D &detail) {
        okno = &detail;
        vyplnHlavicku(detail, pripad);
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, chyba);
    // After a refusal the window must stay open for correction and the table keeps the two orders
    // from init(); a good save closes it and makes three.
    QCOMPARE(ulozeni.otevreno, !chyba.isEmpty());
    QCOMPARE(Sql::value(db(), u"select count(*) from zakazky"_s).toInt(), chyba.isEmpty() ? 3 : 2);
    if (!chyba.isEmpty()) {
        // Ties the field names of the data table to the widgets of this window, which do not exist
        // yet when the table is built.
        const QMap<QString, QWidget *> polozky{{u"EditZAKAZKA"_s, okno->EditZAKAZKA},
                                            {u"EditNAZEV"_s, okno->EditNAZEV},
                                            {u"EditICO"_s, okno->EditICO},
                                            {u"EditDAT_ZAL"_s, okno->EditDAT_ZAL},
                                            {u"EditDAT_UKO"_s, okno->EditDAT_UKO},
                                            {u"EditSLEVAP"_s, okno->GroupSleva->EditSLEVAP},
                                            {u"EditSLEVAS"_s, okno->GroupSleva->EditSLEVAS}};
        QVERIFY(jeFokusV(ulozeni.fokus, polozky.value(pole)));
    }
}

void TestHlavickaZakazky::newOrderSaved()
{
    auto seznam = otevriSeznam<TQZ_F_ZAK01>();
    QVERIFY(seznam);
    QString titulek;
    int navrh = 0;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_ZAK01D>(*seznam, AkceNew, [&](TQZ_F_ZAK01D &detail) {
        titulek = detail.windowTitle();
        // Read before the header is filled, so this is the window's own proposal: 13, after 11 and
        // 12.
        navrh = static_cast<int>(detail.EditZAKAZKA->asInteger());
        vyplnHlavicku(detail, u"valid"_s);
        detail.EditORGJ->setAsInteger(2);
        // An emptied EditSTRED_NAKL is stored as "0", not as an empty text.
        detail.EditSTRED_NAKL->clear();
        detail.GroupSleva->RBSlevaP->click();
        detail.GroupSleva->EditSLEVAP->setText(u"5"_s);
        detail.RBNepravidelna->click();
        detail.RBCenyCenik->click();
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, QString());
    QCOMPARE(titulek, u"Detail zakázky - nová"_s);
    QCOMPARE(navrh, 13);
    QCOMPARE(sloupec(13, u"nazev"_s).toString(), u"Nová hala"_s);
    QCOMPARE(sloupec(13, u"stred_nakl"_s).toString(), u"0"_s);
    QCOMPARE(sloupec(13, u"orgj"_s).toInt(), 2);
    // The radio buttons end up as one-letter codes: P for the percentage, N for RBNepravidelna and
    // C for RBCenyCenik.
    QCOMPARE(sloupec(13, u"typs"_s).toString(), u"P"_s);
    QCOMPARE(sloupec(13, u"sleva"_s).toDouble(), 5.0);
    QCOMPARE(sloupec(13, u"frekvence"_s).toString(), u"N"_s);
    QCOMPARE(sloupec(13, u"ceny"_s).toString(), u"C"_s);
    QCOMPARE(sloupec(13, u"puvodni_zakazka"_s).toInt(), 0);
    // The list stands on the order saved.
    QCOMPARE(seznam->Klic.zakazka, 13);
}

void TestHlavickaZakazky::changeHoldsTheRow()
{
    auto seznam = otevriSeznam<TQZ_F_ZAK01>();
    QVERIFY(seznam);
    // Setting the key and reloading places the list on order 12, the row that the update then
    // opens.
    seznam->Klic.id = idZakazky(12);
    seznam->NactiSeznam();
    // Findings are collected in the callback and compared after it, because a failing QCOMPARE
    // returns just from the function it stands in, here the lambda.
    bool drzeno = false;
    bool cisloZamceno = false;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_ZAK01D>(*seznam, AkceUpdate, [&](TQZ_F_ZAK01D &detail) {
        // Asked while the window is open: the row must be held during the edit and, as the last
        // check demands, free again after the save.
        drzeno = RowLock::isHeldElsewhere(db(), u"zakazky"_s, idZakazky(12));
        cisloZamceno = detail.EditZAKAZKA->Cteni();
        detail.EditNAZEV->setText(u"Sklad u nádraží"_s);
        detail.EditSTRED_NAKL->setText(u"  "_s);
    });
    QCOMPARE(ulozeni.chyba, QString());
    QVERIFY(drzeno);
    QVERIFY(cisloZamceno);
    QCOMPARE(sloupec(12, u"nazev"_s).toString(), u"Sklad u nádraží"_s);
    QCOMPARE(sloupec(12, u"stred_nakl"_s).toString(), u"0"_s);
    QCOMPARE(Sql::value(db(), u"select count(*) from zakazky"_s).toInt(), 2);
    QVERIFY(!RowLock::isHeldElsewhere(db(), u"zakazky"_s, idZakazky(12)));
}

void TestHlavickaZakazky::copyTakesNewNumberAndItems()
{
    int naplneno = 0;
    int zapsano = 0;
    // The note and the dates of 2020 are there to be dropped: the copy must have no note and
    // today's dates. The dialect builds the date values so that they suit the database engine in
    // use.
    Sql::exec(db(), u"update zakazky set pozn = 'X', dat_zal = ?, dat_uko = ? where zakazka = 12"_s,
              {TQZ_F_DATA::instance().dialect().dateTimeValue(QDateTime(QDate(2020, 1, 1), QTime(0, 0))),
               TQZ_F_DATA::instance().dialect().dateTimeValue(QDateTime(QDate(2020, 2, 1), QTime(0, 0)))});
    auto seznam = otevriSeznam<TQZ_F_ZAK01>();
    QVERIFY(seznam);
    // The callbacks record the order numbers they are given: items are loaded from the source, 12,
    // and written under the number saved, 13.
    seznam->Okna.naplnPolozky = [&](int zakazka) { naplneno = zakazka; };
    seznam->Okna.zapisPolozky = [&](int zakazka) { zapsano = zakazka; };
    seznam->Klic.id = idZakazky(12);
    seznam->NactiSeznam();
    QVERIFY(seznam->AKopie->isEnabled());
    QString titulek;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_ZAK01D>(*seznam, AkceCopy, [&](TQZ_F_ZAK01D &detail) {
        titulek = detail.windowTitle();
        // A mismatch here leaves just the lambda; the test is marked as failed, but the code after
        // the callback still runs.
        QCOMPARE(detail.EditZAKAZKA->asInteger(), 13);
        QCOMPARE(detail.EditPUVODNI_ZAKAZKA->asInteger(), 12);
        QCOMPARE(detail.EditDAT_ZAL->date(), QDate::currentDate());
        QCOMPARE(detail.EditDAT_UKO->date(), QDate::currentDate());
    });
    QCOMPARE(ulozeni.chyba, QString());
    QCOMPARE(titulek, u"Detail zakázky - kopie"_s);
    QCOMPARE(naplneno, 12);
    QCOMPARE(zapsano, 13);
    QCOMPARE(sloupec(13, u"nazev"_s).toString(), u"Sklad"_s);
    QCOMPARE(sloupec(13, u"puvodni_zakazka"_s).toInt(), 12);
    QCOMPARE(sloupec(13, u"pozn"_s).toString().trimmed(), QString());
    QCOMPARE(Dialect::readDateTime(sloupec(13, u"dat_zal"_s)).date(), QDate::currentDate());
    // The source stays as it was.
    QCOMPARE(sloupec(12, u"pozn"_s).toString(), u"X"_s);
    QCOMPARE(Dialect::readDateTime(sloupec(12, u"dat_zal"_s)).date(), QDate(2020, 1, 1));
}

void TestHlavickaZakazky::numberTakenMeanwhile()
{
    // A number the user typed that exists by the save is refused...
    TZakazky napsana;
    // The last argument of UlozZakazku() tells a proposed number (true) from a typed one (false)
    // and so decides what happens when it is taken. Typed, 12 is refused and no row is added.
    napsana.zakazka = 12;
    napsana.nazev = u"Napsaná"_s;
    QCOMPARE(UlozZakazku(napsana, AkceNew, false), UlozeniZakazky::CisloObsazeno);
    QCOMPARE(Sql::value(db(), u"select count(*) from zakazky"_s).toInt(), 2);
    // ...a proposed one becomes the next free number.
    TZakazky navrzena;
    navrzena.zakazka = 12;
    navrzena.nazev = u"Navržená"_s;
    QCOMPARE(UlozZakazku(navrzena, AkceNew, true), UlozeniZakazky::Ulozeno);
    // The record receives the number really used, so a caller must read it again after the save:
    // 12 has become 13.
    QCOMPARE(navrzena.zakazka, 13);
    QCOMPARE(sloupec(13, u"nazev"_s).toString(), u"Navržená"_s);
    // A typed number still free is kept.
    TZakazky volna;
    // 40 leaves a gap after 13, yet it is not pulled down to 14.
    volna.zakazka = 40;
    volna.nazev = u"Volná"_s;
    QCOMPARE(UlozZakazku(volna, AkceNew, false), UlozeniZakazky::Ulozeno);
    QCOMPARE(volna.zakazka, 40);
}

void TestHlavickaZakazky::secondProcessGetsNextNumber()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("several processes share a database only on PostgreSQL");
    const int navrh = DalsiCisloZakazky();
    // The helper is given the database and the proposal 13, then waits for "save", so this test
    // decides when the two saves meet.
    HelperProcess druhy(QStringLiteral(VELOR_HLAVICKA_HELPER),
                        {m_database.settings().database, QString::number(navrh)});
    // Reading "ready" first makes sure that the helper is connected before the transaction below
    // begins.
    QCOMPARE(druhy.nextLine(), u"ready"_s);
    {
        // This user saves the same proposal first and keeps the transaction
        // open while the other one saves.
        Transakce transakce;
        TZakazky prvni;
        prvni.zakazka = navrh;
        prvni.nazev = u"První uživatel"_s;
        // Written inside the open transaction, so order 13 exists, but other connections cannot
        // see it before the commit.
        prvni.Zapis(AkceNew);
        QCOMPARE(prvni.zakazka, navrh);
        druhy.send("save");
        // Gives the helper time to start its save against the uncommitted row. Without the pause
        // the commit could come first and the clash would not be exercised.
        QTest::qWait(300);
        transakce.commit();
    }
    // The helper found 13 taken and moved on to 14. The two names below show that neither save
    // overwrote the other.
    QCOMPARE(druhy.nextLine(), QString::number(navrh + 1));
    QCOMPARE(sloupec(navrh, u"nazev"_s).toString(), u"První uživatel"_s);
    QCOMPARE(sloupec(navrh + 1, u"nazev"_s).toString(), u"Druhý uživatel"_s);
}

// The tests open windows, so they need the full application object that QTEST_MAIN creates.
QTEST_MAIN(TestHlavickaZakazky)
#include "tst_hlavickazakazky.moc"
