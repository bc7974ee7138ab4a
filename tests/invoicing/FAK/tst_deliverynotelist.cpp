/*
 * Checks the delivery-note list against a seeded database of six notes, whose values are picked so
 * that filters, sorts and searches can be told apart by the note numbers they give. The query
 * tests build a DeliveryNoteFilter, turn it into a query or a search and compare the numbers
 * found. The window tests open the register without its modal loop and read its model, title, key
 * and controls. The notes are written afresh before each data row, so a test may change them, but
 * the expected numbers hold only for this fixture.
 */
#include "tests/support/TestConnection.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "invoicing/FAK/DeliveryNoteListQuery.h"
#include "invoicing/logic/DeliveryNotePayment.h"
#include "invoicing/FAK/QZ_U_FAK01.h"
#include "records/TDodlist.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "tests/warehouse/MovementFixture.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using MovementFixture::radek;
using MovementFixture::vyprazdniTabulky;

// QTest::addColumn and QFETCH carry these enums as metatypes and refuse a type that is not
// declared as one. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(DeliveryNoteSource)
Q_DECLARE_METATYPE(DeliveryNoteState)
Q_DECLARE_METATYPE(DeliveryNotePeriod)
Q_DECLARE_METATYPE(DeliveryNoteCaller)
Q_DECLARE_METATYPE(DeliveryNoteSort)

// The delivery-note register's list: what each filter, caller and sort
// lists, the positioning search and the saved settings.

namespace
{

// Fills in the partner, order and period whatever the caller is, so a test also shows which of
// them the query ignores: with the Menu caller and everything else on All, six notes are expected
// although ico is 111. The sort stays at its default, and tests that need another one set it
// afterwards.
DeliveryNoteFilter filtr(DeliveryNoteSource source, DeliveryNoteState state, DeliveryNotePeriod period,
                         DeliveryNoteCaller caller)
{
    DeliveryNoteFilter filter;
    filter.source = source;
    filter.state = state;
    filter.period = period;
    filter.caller = caller;
    filter.ico = 111;
    filter.orgj = 2;
    filter.zakazka = 457;
    filter.obdobi = 202611;
    return filter;
}

// The register opened as a caller opens it, without its modal loop.
std::unique_ptr<TQZ_F_FAK01> otevri(const QString &funkce, int ico, int orgj, int zakazka, qint64 id)
{
    auto okno = std::make_unique<TQZ_F_FAK01>(nullptr);
    // The caller's fields and the key go in before Priprav, which prepares the window from them. A
    // null pointer stands for a failed preparation or a window that never became active, so a test
    // has to verify the result before using it.
    okno->vol_Funkce = funkce;
    okno->vol_Ico = ico;
    okno->vol_Orgj = orgj;
    okno->vol_Zakazka = zakazka;
    okno->Klic.id = id;
    if (!okno->Priprav())
        return nullptr;
    okno->show();
    if (!QTest::qWaitForWindowActive(okno.get()))
        return nullptr;
    return okno;
}

int aktualniDodlist(const TQZ_F_FAK01 &okno)
{
    // Read from the model at the current row and not from Klic, so that oknoPozice can compare the
    // two independently.
    return okno.model().hodnota(okno.aktualniRadek(), u"dodlist"_s).toInt();
}

QList<int> seznam(const DeliveryNoteFilter &filter)
{
    // Runs the filter's query through the same kind of model for each test and keeps the row
    // order, so a comparison fails on a wrong order as well as on a wrong set of notes.
    LazyTableModel model;
    model.nastavDotaz(db(), deliveryNoteListQuery(filter));
    QList<int> dodlisty;
    for (int row = 0; row < model.rowCount(); ++row)
        dodlisty << model.hodnota(row, u"dodlist"_s).toInt();
    return dodlisty;
}

// One note: dodlist, druh, znak, obdobi, zakazka, ico, orgj, kc_celkem, kc_preplat, prijemce, cisfa.
void nota(int dodlist, const QString &druh, const QString &znak, int obdobi, int zakazka, int ico, int orgj,
          double preplat, const QString &prijemce, int cisfa)
{
    // The total is fixed at 1210 and the centre at 1001; only preplat tells the notes' payments
    // apart. It is negative for a debt, so -1210 means that nothing was paid, 0 that the note is
    // settled and 15.5 that too much was paid.
    radek(u"faktury"_s,
          u"stredisko, dodlist, druh, znak, obdobi, zakazka, ico, orgj, kc_celkem, kc_preplat, prijemce, cisfa"_s,
          {1001, dodlist, druh, znak, obdobi, zakazka, ico, orgj, 1210, preplat, prijemce, cisfa});
}
} // namespace

// Qt Test calls init before each data row, not just once per test, and pairs a test with the slot
// of the same name ending in _data. The slots must stay private slots to be found and run.
class TestDeliveryNoteList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void filtry_data();
    void filtry();
    void razeni_data();
    void razeni();
    void hledani_data();
    void hledani();
    void nastaveni_data();
    void nastaveni();
    void popisek();
    void oknoPozice_data();
    void oknoPozice();
    void oknoPrazdne();
    void opravaUhrady();

private:
    // A member, because the connection opened in initTestCase has to last until the last test has
    // run.
    TestDatabase m_database;
};

void TestDeliveryNoteList::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
}

void TestDeliveryNoteList::init()
{
    // Both tables are emptied first, so changes made by razeni, hledani or opravaUhrady do not
    // reach the next test.
    vyprazdniTabulky({u"faktury"_s, u"zakazky"_s});
    // The name appears in the window title that oknoPozice_data expects for order 457.
    radek(u"zakazky"_s, u"zakazka, nazev"_s, {457, u"Sklad A/3: sever"_s});
    // 1: plain, booked, paid exactly (no receivable), this year, the partner.
    nota(1, QString(), QString(), 202603, 0, 111, 2, 0, u"Novák"_s, 2026001);
    // 2: from the order, booked, owing, this year.
    nota(2, u"Z"_s, QString(), 202611, 457, 222, 1, -1210, u"O'Brien"_s, 2026002);
    // 3: plain, cancelled, owing, last year, the partner.
    nota(3, QString(), u"!"_s, 202512, 0, 111, 2, -1210, u"100% Dřevo"_s, 0);
    // 4: sawn timber, booked, overpaid, next year.
    nota(4, u"R"_s, QString(), 202701, 0, 111, 3, 15.5, u"Adam"_s, 2026004);
    // 5: from the order, cancelled, this year.
    nota(5, u"Z"_s, u"!"_s, 202612, 457, 111, 2, 0, u"Zedník"_s, 2026005);
    // 6: an older note whose ZNAK was left null counts as booked.
    Sql::exec(db(), u"insert into faktury (stredisko, dodlist, obdobi, kc_preplat) values (1001, 6, 202601, -5)"_s);
}

void TestDeliveryNoteList::filtry_data()
{
    using So = DeliveryNoteSource;
    using St = DeliveryNoteState;
    using P = DeliveryNotePeriod;
    using C = DeliveryNoteCaller;
    QTest::addColumn<So>("zdroj");
    QTest::addColumn<St>("stav");
    QTest::addColumn<P>("obdobi");
    QTest::addColumn<C>("volajici");
    QTest::addColumn<QList<int>>("dodlisty");

    QTest::newRow("everything") << So::All << St::All << P::All << C::Menu << QList<int>{1, 2, 3, 4, 5, 6};
    // The source tells only Z from the rest: sawn timber with R (note 4) and the note without any
    // druh (note 6) both count as invoices.
    QTest::newRow("invoices") << So::Invoices << St::All << P::All << C::Menu << QList<int>{1, 3, 4, 6};
    QTest::newRow("orders") << So::Orders << St::All << P::All << C::Menu << QList<int>{2, 5};
    QTest::newRow("booked") << So::All << St::Booked << P::All << C::Menu << QList<int>{1, 2, 4, 6};
    QTest::newRow("cancelled") << So::All << St::Cancelled << P::All << C::Menu << QList<int>{3, 5};
    // Paid exactly is no receivable, an overpayment is, a cancelled note is not.
    QTest::newRow("receivables") << So::All << St::Receivables << P::All << C::Menu << QList<int>{2, 4, 6};
    // The year comes from the filter's obdobi 202611, so 202601 to 202612 are in, while 202512
    // (note 3) and 202701 (note 4) fall out on either side.
    QTest::newRow("this year") << So::All << St::All << P::ThisYear << C::Menu << QList<int>{1, 2, 5, 6};
    // Both ico and orgj have to match. Note 4 has ico 111 but orgj 3, so it is not listed for
    // partner 111-2.
    QTest::newRow("partner") << So::All << St::All << P::All << C::Partner << QList<int>{1, 3, 5};
    QTest::newRow("order") << So::All << St::All << P::All << C::Order << QList<int>{2, 5};
    // Source and caller both leave notes 2 and 5; note 5 then drops out because it is cancelled.
    QTest::newRow("order, booked receivables this year")
        << So::Orders << St::Receivables << P::ThisYear << C::Order << QList<int>{2};
    // The partner has 1, 3 and 5; cancelled leaves 3 and 5, and 5 is from an order.
    QTest::newRow("partner, invoices, cancelled")
        << So::Invoices << St::Cancelled << P::All << C::Partner << QList<int>{3};
    // Of the partner's 1, 3 and 5, the year removes 3 and the state removes 5.
    QTest::newRow("partner, this year, booked")
        << So::All << St::Booked << P::ThisYear << C::Partner << QList<int>{1};
}

void TestDeliveryNoteList::filtry()
{
    QFETCH(DeliveryNoteSource, zdroj);
    QFETCH(DeliveryNoteState, stav);
    QFETCH(DeliveryNotePeriod, obdobi);
    QFETCH(DeliveryNoteCaller, volajici);
    QFETCH(QList<int>, dodlisty);
    QCOMPARE(seznam(filtr(zdroj, stav, obdobi, volajici)), dodlisty);
}

void TestDeliveryNoteList::razeni_data()
{
    QTest::addColumn<DeliveryNoteSort>("trideni");
    QTest::addColumn<QList<int>>("dodlisty");
    QTest::newRow("delivery note") << DeliveryNoteSort::DeliveryNote << QList<int>{1, 2, 3, 4, 5, 6};
    // Notes without an order have zakazka 0 and come first, then 2 and 5 with order 457; within
    // one order the note number decides.
    QTest::newRow("order, then note") << DeliveryNoteSort::Order << QList<int>{1, 3, 4, 6, 2, 5};
    // Equal partners are ordered by note number and not by orgj: note 4 with orgj 3 stands before
    // note 5 with orgj 2.
    QTest::newRow("ico") << DeliveryNoteSort::Ico << QList<int>{6, 1, 3, 4, 5, 2};
    // Notes 3 and 6 have invoice number 0 and so lead the list in note order.
    QTest::newRow("invoice") << DeliveryNoteSort::Invoice << QList<int>{3, 6, 1, 2, 4, 5};
    // Periods compare as year and month in one number: 202512, 202601, 202603, 202611, 202612,
    // 202701.
    QTest::newRow("period") << DeliveryNoteSort::Period << QList<int>{3, 6, 1, 2, 5, 4};
}

void TestDeliveryNoteList::razeni()
{
    QFETCH(DeliveryNoteSort, trideni);
    QFETCH(QList<int>, dodlisty);
    // The fixture's insert leaves these columns of note 6 unset. SQLite sorts nulls first and
    // PostgreSQL last, so zeros give the note one fixed place on either engine.
    Sql::exec(db(), u"update faktury set zakazka = 0, ico = 0, cisfa = 0 where dodlist = 6"_s);
    DeliveryNoteFilter filter = filtr(DeliveryNoteSource::All, DeliveryNoteState::All, DeliveryNotePeriod::All,
                                      DeliveryNoteCaller::Menu);
    filter.sort = trideni;
    QCOMPARE(seznam(filter), dodlisty);
}

void TestDeliveryNoteList::hledani_data()
{
    QTest::addColumn<DeliveryNoteSort>("trideni");
    QTest::addColumn<DeliveryNoteState>("stav");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nalezeny");
    QTest::newRow("note") << DeliveryNoteSort::DeliveryNote << DeliveryNoteState::All << u"3"_s << 3;
    // The search gives the first row at or after the text, within the filter. Note 3 is cancelled
    // and not in the booked list 1, 2, 4, 6, so the search for 3 lands on 4.
    QTest::newRow("note within the filter") << DeliveryNoteSort::DeliveryNote << DeliveryNoteState::Booked << u"3"_s
                                            << 4;
    // No invoice has the number 2026003; the next one, 2026004, belongs to note 4.
    QTest::newRow("invoice") << DeliveryNoteSort::Invoice << DeliveryNoteState::All << u"2026003"_s << 4;
    // The next order after 400 is 457, which notes 2 and 5 share; the lower note number wins.
    QTest::newRow("order") << DeliveryNoteSort::Order << DeliveryNoteState::All << u"400"_s << 2;
    QTest::newRow("recipient with an apostrophe")
        << DeliveryNoteSort::Recipient << DeliveryNoteState::All << u"O'B"_s << 2;
    QTest::newRow("recipient with a percent sign")
        << DeliveryNoteSort::Recipient << DeliveryNoteState::All << u"100%"_s << 3;
    // Text that is not a number is searched for as 0, and the first note at or after 0 is 1. The
    // apostrophe also shows that such text does not break the query.
    QTest::newRow("no number is 0") << DeliveryNoteSort::DeliveryNote << DeliveryNoteState::All << u"x'"_s << 1;
    // Past the end the search falls back to the first row of the list.
    QTest::newRow("past the end") << DeliveryNoteSort::DeliveryNote << DeliveryNoteState::Cancelled << u"99"_s << 3;
}

void TestDeliveryNoteList::hledani()
{
    QFETCH(DeliveryNoteSort, trideni);
    QFETCH(DeliveryNoteState, stav);
    QFETCH(QString, text);
    QFETCH(int, nalezeny);
    // Note 6 was inserted without a recipient. The name puts it behind Zedník, so no null takes
    // part in the recipient order.
    Sql::exec(db(), u"update faktury set prijemce = 'Zz' where dodlist = 6"_s);
    DeliveryNoteFilter filter =
        filtr(DeliveryNoteSource::All, stav, DeliveryNotePeriod::All, DeliveryNoteCaller::Menu);
    filter.sort = trideni;
    // The search comes in three parts, a condition, a position and an order, which Najdi combines
    // to load one record into klic. They belong together and have to come from the same filter.
    const DeliveryNoteSearch search = deliveryNoteSearch(filter, text);
    TDodlistKlic klic;
    klic.Najdi(search.podminka, search.hledani, search.poradi);
    QCOMPARE(klic.dodlist, nalezeny);
}

void TestDeliveryNoteList::nastaveni_data()
{
    QTest::addColumn<QStringList>("ulozene");
    QTest::addColumn<QString>("zapsane");
    // The four strings are the saved keys for sort, source, state and period, in that order. A row
    // must give all four, because the test indexes them without checking the size.
    QTest::newRow("missing") << QStringList{QString(), QString(), QString(), QString()}
                             << u"trideni:dodlist;druh:druhall;stav:stavall;obd:obdvse;"_s;
    // A key that is not recognised gives the same default as a missing one, so both rows expect
    // the same text.
    QTest::newRow("unknown") << QStringList{u"x"_s, u"y"_s, u"z"_s, u"w"_s}
                             << u"trideni:dodlist;druh:druhall;stav:stavall;obd:obdvse;"_s;
    QTest::newRow("every group set")
        << QStringList{u"prijemce"_s, u"druhzakazka"_s, u"stavpohledavky"_s, u"obdletos"_s}
        << u"trideni:prijemce;druh:druhzakazka;stav:stavpohledavky;obd:obdletos;"_s;
    QTest::newRow("other values") << QStringList{u"obdobi"_s, u"druhfaktura"_s, u"stavzrusene"_s, u"obdvse"_s}
                                  << u"trideni:obdobi;druh:druhfaktura;stav:stavzrusene;obd:obdvse;"_s;
}

void TestDeliveryNoteList::nastaveni()
{
    QFETCH(QStringList, ulozene);
    QFETCH(QString, zapsane);
    // Goes from keys to settings and back to text, so a key known to only one of the two functions
    // shows up as a difference.
    const DeliveryNoteSettings settings = deliveryNoteSettingsOfKeys(ulozene[0], ulozene[1], ulozene[2], ulozene[3]);
    QCOMPARE(deliveryNoteSettingsText(settings), zapsane);
}

void TestDeliveryNoteList::popisek()
{
    DeliveryNoteFilter filter = filtr(DeliveryNoteSource::Orders, DeliveryNoteState::Receivables,
                                      DeliveryNotePeriod::ThisYear, DeliveryNoteCaller::Menu);
    // The parts come in the order source, state, period, and the year is taken from obdobi 202611.
    QCOMPARE(deliveryNoteFilterSuffix(filter), u" - ze zakázek - pohledávky - za rok 2026"_s);
    // A group set to All adds nothing to the suffix, so only the state remains.
    filter.source = DeliveryNoteSource::All;
    filter.state = DeliveryNoteState::Cancelled;
    filter.period = DeliveryNotePeriod::All;
    QCOMPARE(deliveryNoteFilterSuffix(filter), u" - zrušené"_s);
}

void TestDeliveryNoteList::oknoPozice_data()
{
    QTest::addColumn<QString>("funkce");
    QTest::addColumn<bool>("klicVSeznamu");
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<QString>("titulek");
    // The title joins ico and orgj as 111-2; its two trailing spaces are part of the expected
    // text.
    const QString partner = u"Dodací listy- partner: 111-2  "_s;
    const QString zakazka = u"Dodací listy- zakázka: 457 Sklad A/3: sever"_s;
    // A key no longer listed: a partner's notes stand on the last row, the others on the first.
    QTest::newRow("partner, key gone") << u"PARTNER"_s << false << 5 << partner;
    // The partner's list is 1, 3, 5, so a key that is still listed selects the middle row, which
    // neither fallback would give.
    QTest::newRow("partner, key listed") << u"PARTNER"_s << true << 3 << partner;
    QTest::newRow("order, key gone") << u"ZAKAZKA"_s << false << 2 << zakazka;
    QTest::newRow("menu, key gone") << QString() << false << 1 << u"Dodací listy"_s;
    QTest::newRow("menu, key listed") << QString() << true << 3 << u"Dodací listy"_s;
}

void TestDeliveryNoteList::oknoPozice()
{
    QFETCH(QString, funkce);
    QFETCH(bool, klicVSeznamu);
    QFETCH(int, dodlist);
    QFETCH(QString, titulek);
    // An id that no note in the fixture has, standing for a key that is no longer listed. The ids
    // come from the database, so the id of note 3 has to be looked up.
    qint64 id = 999999;
    if (klicVSeznamu) {
        QSqlQuery dotaz = Sql::exec(db(), u"select id from faktury where dodlist = 3"_s);
        QVERIFY(dotaz.next());
        id = dotaz.value(0).toLongLong();
    }
    auto okno = otevri(funkce, 111, 2, 457, id);
    QVERIFY(okno);
    // Filters and sort are set explicitly, so the expected row does not depend on the settings the
    // window opened with.
    okno->NastavZdroj(DeliveryNoteSource::All);
    okno->NastavStav(DeliveryNoteState::All);
    okno->NastavObdobi(DeliveryNotePeriod::All);
    okno->NastavTrideni(DeliveryNoteSort::DeliveryNote);
    // Set again after the calls above, so that NactiSeznam positions by this id and not by
    // whatever row the key holds by then.
    okno->Klic.id = id;
    okno->NactiSeznam();
    QCOMPARE(okno->windowTitle(), titulek);
    QCOMPARE(aktualniDodlist(*okno), dodlist);
    QCOMPARE(okno->Klic.dodlist, dodlist);
    okno->reject();
    // The caller's fields are gone once the window is closed.
    QVERIFY(okno->vol_Funkce.isEmpty());
    QCOMPARE(okno->vol_Ico, 0);
    QCOMPARE(okno->vol_Zakazka, 0);
}

void TestDeliveryNoteList::oknoPrazdne()
{
    // Order 999 has no notes and no row in zakazky, so the window has to open on an empty list.
    auto okno = otevri(u"ZAKAZKA"_s, 0, 0, 999, 0);
    QVERIFY(okno);
    QCOMPARE(okno->model().rowCount(), 0);
    QVERIFY(!okno->MTrideni->isEnabled());
    QVERIFY(!okno->ButtonNastav->isEnabled());
    // The setters have to work without a current row too. The title is compared only up to the
    // year, since the test gives no period.
    okno->NastavStav(DeliveryNoteState::Receivables);
    okno->NastavObdobi(DeliveryNotePeriod::ThisYear);
    okno->NastavTrideni(DeliveryNoteSort::Recipient);
    QVERIFY(okno->windowTitle().startsWith(u"Dodací listy - pohledávky - za rok "_s));
    // The search field follows the sort: the recipient's field replaces the note number's.
    // isHidden reads the widget's own flag.
    QVERIFY(!okno->EditPRIJEMCE->isHidden());
    QVERIFY(okno->EditDODLIST->isHidden());
}

void TestDeliveryNoteList::opravaUhrady()
{
    QCOMPARE(paymentCorrectionRefusal(u"!"_s), u"Nelze opravovat zrušený dodací list!"_s);
    QVERIFY(paymentCorrectionRefusal(QString()).isEmpty());
    // Note 2 starts with a total of 1210 and kc_preplat -1210, so both payment columns have to
    // change.
    QSqlQuery id = Sql::exec(db(), u"select id from faktury where dodlist = 2"_s);
    QVERIFY(id.next());
    // 1000 paid on a note of 1210 leaves 210 owed.
    savePaymentCorrection(id.value(0).toLongLong(), u"Splátka"_s, Money::fromWhole(1000));
    QSqlQuery radek = Sql::exec(db(), u"select kc_uhrada, kc_preplat, pozn, kc_celkem from faktury where dodlist = 2"_s);
    QVERIFY(radek.next());
    QVERIFY(Money::fromSql(radek.value(0)) == Money::fromWhole(1000));
    QVERIFY(Money::fromSql(radek.value(1)) == Money::fromWhole(-210));
    QCOMPARE(radek.value(2).toString(), u"Splátka"_s);
    // The total must stay as it was, since the correction touches only the payment and the note's
    // text.
    QVERIFY(Money::fromSql(radek.value(3)) == Money::fromWhole(1210));
    // A cancelled note keeps what it had.
    const qint64 zrusena = Sql::value(db(), u"select id from faktury where dodlist = 3"_s).toLongLong();
    // The refusal must come from the save itself, not only from paymentCorrectionRefusal, and
    // leave pozn empty as it was before.
    QVERIFY_THROWS_EXCEPTION(VelorError, savePaymentCorrection(zrusena, u"x"_s, Money::fromWhole(1)));
    QCOMPARE(Sql::value(db(), u"select pozn from faktury where dodlist = 3"_s).toString(), QString());
}

// Creates the application object that the widgets need. The moc file is included below because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestDeliveryNoteList)
#include "tst_deliverynotelist.moc"
