#include "db/Session.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "masterdata/VstupyMasterdata.h"
#include "orders/VstupyOrders.h"
#include "orders/ZAK/OrderListQuery.h"
#include "orders/ZAK/QZ_U_ZAK01.h"
#include "orders/ZAK/QZ_U_ZAK01P.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace OrderFixture;

namespace
{
// Session, filter and delivery notes share this value, so a note counts as current only by
// equality with it; the note seeded with Obdobi - 1 must stay outside.
constexpr int Obdobi = 202612;

// The numbers of the orders the list's condition selects from the list's
// table for that order, in the orders' numbers.
QList<int> vybraneZakazky(const OrderListFilter &filtr, OrderSort trideni)
{
    // The condition comes as text plus values to bind, and the two must be passed on together. Its
    // text refers to the orders as ZAK, so orderListTable() has to supply that alias for each
    // sort.
    const SqlPodminka podminka = orderListCondition(filtr, TQZ_F_DATA::instance().dialect());
    QSqlQuery dotaz = Sql::exec(db(),
                                u"select ZAK.zakazka from "_s + orderListTable(trideni) + u" where "_s +
                                    podminka.text + u" order by ZAK.zakazka"_s,
                                podminka.hodnoty);
    // Because the query sorts by number whatever trideni is, the result can be compared with one
    // expected list for all three sorts; only the table expression differs between them.
    QList<int> cisla;
    while (dotaz.next())
        cisla << dotaz.value(0).toInt();
    return cisla;
}

// Keeps the rows in the order the model shows them, unlike vybraneZakazky(), so a comparison with
// this list checks the sorting as well as the selection.
QList<int> cislaSeznamu(const LazyTableModel &model)
{
    QList<int> cisla;
    for (int radek = 0; radek < model.rowCount(); ++radek)
        cisla << model.hodnota(radek, u"zakazka"_s).toInt();
    return cisla;
}
} // namespace

// Qt Test runs the private slots as tests and treats four kinds specially: initTestCase() runs
// once, init() and cleanup() surround each test and each of its data rows, and a slot ending in
// _data fills the table for its namesake.
class TestZakazky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listCondition_data();
    void listCondition();
    void listShowsFilteredOrdersAndCaption();
    void settingsRestoredAndSaved();
    void ordersOfOnePartner();
    void pickerListsEveryOrder();
    void emptyListEnablesOnlyNew_data();
    void emptyListEnablesOnlyNew();
    void bulkVatChangeNeedsFullRights();
    void protocolsFollowParameter_data();
    void protocolsFollowParameter();
    void currencyInTitles_data();
    void currencyInTitles();

private:
    // A member rather than a local of initTestCase(), so that the database object lives as long as
    // the tests that use its connection.
    TestDatabase m_database;
};

void TestZakazky::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

// Rebuilds the rows each time, so a test may delete or change orders without spoiling the next
// one. The expected lists elsewhere depend on these exact numbers, names, partners and amounts; a
// new order here has to be added to them wherever it matches.
void TestZakazky::init()
{
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = QString::number(Obdobi);
    vycisti();
    Sql::exec(db(), u"delete from cis90"_s);
    partner(100, 0, u"Dřevo Ábel"_s);
    partner(200, 0, u"Stavby s.r.o."_s);
    partner(300, 1, u"O'Brien a syn"_s);
    zakazka({0, u"Nulová"_s, 100, 0});
    zakazka({12, u"Hala Brno"_s, 100, 0, u"P"_s, kc("10")});
    zakazka({120, u"Sklad"_s, 200, 0, u"N"_s});
    zakazka({125, u"ABECEDA"_s, 0, 0, u"P"_s, kc("5")});
    // The name ends in 12 but the number does not start with it. The quick filter "12" must leave
    // this order out, which shows that digits are matched against the number.
    zakazka({7, u"Střecha 12"_s, 300, 1, u"N"_s});
    zakazka({30, u"Sleva 5 % a_b"_s, 200, 0, u"P"_s, kc("3")});
    // A decoy for order 30: if % and _ acted as SQL wildcards, "% a" and "a_b" would match this
    // name too, through " a" and "aXb".
    zakazka({31, u"Sleva 5 x aXb"_s, 0, 0, u"P"_s});
    // Delivery notes of the current period: a valid one, a cancelled one,
    // one without a mark, one of another period and one of no order.
    faktura(1, 12, Obdobi, u""_s);
    faktura(2, 120, Obdobi, u"!"_s);
    // A null mark has to count like an empty one: order 30 is expected among the invoiced orders,
    // while the mark "!" keeps order 120 out.
    faktura(3, 30, Obdobi, QVariant());
    faktura(4, 7, Obdobi - 1, u""_s);
    // In SQL a null in the subquery of a plain "not in" leaves no row selected. With this note
    // present, the "to invoice" case still has to return four orders.
    faktura(5, QVariant(), Obdobi, u""_s);
}

void TestZakazky::cleanup()
{
    namespace Z = VstupyOrders::Zakazky;
    Z::DodaciListy.zrus();
    Z::Protokoly.zrus();
}

void TestZakazky::listCondition_data()
{
    QTest::addColumn<int>("frekvence");
    QTest::addColumn<int>("fakturace");
    QTest::addColumn<int>("ico");
    QTest::addColumn<QString>("rychly");
    QTest::addColumn<QList<int>>("zakazky");
    // The two All values, partner 0 and an empty quick text each mean no restriction, so a row
    // changes just the parts it tests.
    const int vse = static_cast<int>(OrderFrequency::All);
    const int bez = static_cast<int>(OrderInvoicing::All);
    QTest::newRow("all, never order 0") << vse << bez << 0 << QString() << QList<int>{7, 12, 30, 31, 120, 125};
    QTest::newRow("regular") << static_cast<int>(OrderFrequency::Regular) << bez << 0 << QString()
                             << QList<int>{12, 30, 31, 125};
    QTest::newRow("irregular") << static_cast<int>(OrderFrequency::Irregular) << bez << 0 << QString()
                               << QList<int>{7, 120};
    QTest::newRow("one partner") << vse << bez << 200 << QString() << QList<int>{30, 120};
    QTest::newRow("invoiced in the period") << vse << static_cast<int>(OrderInvoicing::Invoiced) << 0 << QString()
                                            << QList<int>{12, 30};
    // Order 125 has an amount but no delivery note, so it belongs here and not under "without
    // sales". The two filters therefore cannot stand in for one another.
    QTest::newRow("to invoice") << vse << static_cast<int>(OrderInvoicing::ToInvoice) << 0 << QString()
                                << QList<int>{7, 31, 120, 125};
    QTest::newRow("without sales") << vse << static_cast<int>(OrderInvoicing::NoSales) << 0 << QString()
                                   << QList<int>{7, 31, 120};
    QTest::newRow("number prefix") << vse << bez << 0 << u"12"_s << QList<int>{12, 120, 125};
    // Case is ignored but the accent is not: "ab" finds ABECEDA, yet not order 12, whose partner
    // is Dřevo Ábel. The next row finds that one with "ábel".
    QTest::newRow("name, other case") << vse << bez << 0 << u"ab"_s << QList<int>{125};
    QTest::newRow("partner name, Czech letters") << vse << bez << 0 << u"ábel"_s << QList<int>{12};
    QTest::newRow("apostrophe") << vse << bez << 0 << u"o'brien"_s << QList<int>{7};
    QTest::newRow("percent literally") << vse << bez << 0 << u"% a"_s << QList<int>{30};
    QTest::newRow("underscore literally") << vse << bez << 0 << u"a_b"_s << QList<int>{30};
    QTest::newRow("partner and quick filter") << vse << bez << 200 << u"sleva"_s << QList<int>{30};
    // The filters intersect: regular gives 12, 30, 31, 125 and to invoice gives 7, 31, 120, 125,
    // which leaves 31 and 125.
    QTest::newRow("regular and to invoice") << static_cast<int>(OrderFrequency::Regular)
                                            << static_cast<int>(OrderInvoicing::ToInvoice) << 0 << QString()
                                            << QList<int>{31, 125};
}

void TestZakazky::listCondition()
{
    QFETCH(int, frekvence);
    QFETCH(int, fakturace);
    QFETCH(int, ico);
    QFETCH(QString, rychly);
    QFETCH(QList<int>, zakazky);
    OrderListFilter filtr;
    filtr.frequency = static_cast<OrderFrequency>(frekvence);
    filtr.invoicing = static_cast<OrderInvoicing>(fakturace);
    // Partner 0 is the table's way of saying no partner filter, so the flag is derived from it;
    // orders without a partner cannot be asked for through this column.
    filtr.forPartner = ico != 0;
    filtr.ico = ico;
    filtr.period = Obdobi;
    filtr.quick = rychly;
    // The list by partner name reads the names kept beside the orders.
    for (const OrderSort trideni : {OrderSort::Number, OrderSort::Name, OrderSort::PartnerName})
        QCOMPARE(vybraneZakazky(filtr, trideni), zakazky);
}

void TestZakazky::listShowsFilteredOrdersAndCaption()
{
    auto okno = otevriSeznam<TQZ_F_ZAK01>();
    QVERIFY(okno);
    // The caption ends in a space even without a filter. Filter names are appended with their own
    // leading space, hence the two spaces in the captions expected further on.
    QCOMPARE(okno->windowTitle(), u"Zakázky "_s);
    QCOMPARE(cislaSeznamu(okno->model()), (QList<int>{7, 12, 30, 31, 120, 125}));

    // A character typed in the grid starts the quick filter.
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_1);
    QCOMPARE(okno->EditVyber->text(), u"1"_s);
    QCOMPARE(cislaSeznamu(okno->model()), (QList<int>{12, 120, 125}));
    // These keys go to the edit, not the grid. They give "120" only if the first character is left
    // unselected with the cursor behind it; otherwise the 2 would replace the 1.
    QTest::keyClick(okno->EditVyber, Qt::Key_2);
    QTest::keyClick(okno->EditVyber, Qt::Key_0);
    QCOMPARE(cislaSeznamu(okno->model()), QList<int>{120});
    QCOMPARE(okno->Klic.zakazka, 120);
    okno->AZrusitVyber->trigger();
    QCOMPARE(okno->model().rowCount(), 6);

    // A filter empties the quick filter and names itself in the caption.
    okno->EditVyber->setText(u"sleva"_s);
    okno->NastavKlic(u"freknepravidelna"_s);
    QVERIFY(okno->EditVyber->text().isEmpty());
    // The second key adds to the first instead of replacing it. To invoice alone would also list
    // 31 and 125, so getting just 7 and 120 proves that both filters hold.
    okno->NastavKlic(u"kfakturaci"_s);
    QCOMPARE(okno->windowTitle(), u"Zakázky  - nepravidelná - k fakturaci"_s);
    QCOMPARE(cislaSeznamu(okno->model()), (QList<int>{7, 120}));

    // Sorted by the partner's name (orders without a partner first or last by engine).
    okno->NastavKlic(u"frekall"_s);
    okno->NastavKlic(u"all"_s);
    okno->NastavKlic(u"nazpartnera"_s);
    QList<int> sPartnerem = cislaSeznamu(okno->model());
    sPartnerem.removeAll(31);
    sPartnerem.removeAll(125);
    // Dřevo Ábel, O'Brien a syn, then Stavby s.r.o. with two orders. Those two come by number, 30
    // before 120, although by order name Sklad would precede Sleva.
    QCOMPARE(sPartnerem, (QList<int>{12, 7, 30, 120}));
}

void TestZakazky::settingsRestoredAndSaved()
{
    {
        auto okno = otevriSeznam<TQZ_F_ZAK01>();
        QVERIFY(okno);
        okno->NastavKlic(u"nazev"_s);
        okno->NastavKlic(u"frekpravidelna"_s);
        okno->NastavKlic(u"bezpohybu"_s);
        // Closing the window and then leaving the block ends the first window before the second
        // one opens, so the values checked below must have come from the saved settings.
        okno->close();
    }
    auto okno = otevriSeznam<TQZ_F_ZAK01>();
    QVERIFY(okno);
    QCOMPARE(okno->Trideni, OrderSort::Name);
    QCOMPARE(okno->Frekvence, OrderFrequency::Regular);
    QCOMPARE(okno->Filtr, OrderInvoicing::NoSales);
    // Regular orders are 12, 30, 31, 125 and those without sales 7, 31, 120; only 31 is in both,
    // so the restored filters are really applied to the rows.
    QCOMPARE(cislaSeznamu(okno->model()), QList<int>{31});
    QCOMPARE(okno->windowTitle(), u"Zakázky  - pravidelna - bez pohybu"_s);
}

// Opens the list the way the partner window does, through the masterdata entry that
// RegistrujOrders() fills. The call blocks while the list is open, so the step reads what it needs
// into locals and the checks follow after the return.
void TestZakazky::ordersOfOnePartner()
{
    RegistrujOrders();
    Sql::exec(db(), u"update partneri set nazev2 = 'Brno' where ico = 200"_s);
    QString titulek;
    QList<int> cisla;
    int kurzor = -1;
    ModalniKroky kroky({[&](QWidget *okno) {
        auto *seznam = jako<TQZ_F_ZAK01>(okno);
        if (!seznam)
            return;
        titulek = seznam->windowTitle();
        cisla = cislaSeznamu(seznam->model());
        kurzor = seznam->Klic.zakazka;
        // Ends the modal window; without it the call below would not return.
        seznam->reject();
    }});
    VstupyMasterdata::Partneri::Zakazky.funkce()(200, 0);
    QVERIFY(kroky.hotovo());
    QCOMPARE(titulek, u"Zakázky - partner: 200-0 Stavby s.r.o. Brno"_s);
    QCOMPARE(cisla, (QList<int>{30, 120}));
    // Without a current order among them the cursor stands on the last one.
    QCOMPARE(kurzor, 120);
    // The presets held for that one call.
    TQZ_F_ZAK01 &okno = VytvorZAK01();
    QVERIFY(okno.vol_Funkce.isEmpty());
    QCOMPARE(okno.vol_Ico, 0);
}

void TestZakazky::pickerListsEveryOrder()
{
    RegistrujOrders();
    QList<int> vse;
    QList<int> vybrane;
    QString zvoleno;
    {
        ModalniKroky kroky({[&](QWidget *okno) {
            auto *vyber = jako<TQZ_F_ZAK01P>(okno);
            if (!vyber)
                return;
            vse = cislaSeznamu(vyber->model());
            QTest::keyClick(vyber->DBGridSeznam, Qt::Key_1);
            vybrane = cislaSeznamu(vyber->model());
            // Rows count from 0, so in the filtered list 12, 120, 125 this is order 120. Choosing
            // a row other than the first shows that Enter returns the current row.
            vyber->prejdiNaRadek(1);
            QTest::keyClick(vyber->DBGridSeznam, Qt::Key_Return);
        }});
        zvoleno = VyberZakazky(u"12"_s);
        QVERIFY(kroky.hotovo());
    }
    // Order 0 is offered here, although the list window leaves it out.
    QCOMPARE(vse, (QList<int>{0, 7, 12, 30, 31, 120, 125}));
    QCOMPARE(vybrane, (QList<int>{12, 120, 125}));
    QCOMPARE(zvoleno, u"120"_s);

    // Shown again, the quick filter is empty; Esc chooses nothing.
    {
        ModalniKroky kroky({[&](QWidget *okno) {
            auto *vyber = jako<TQZ_F_ZAK01P>(okno);
            if (!vyber)
                return;
            vse = cislaSeznamu(vyber->model());
            QTest::keyClick(vyber, Qt::Key_Escape);
        }});
        // The name passed in does not narrow the rows: all seven are expected again, which also
        // shows that the "1" typed in the previous showing is gone.
        zvoleno = VyberZakazkyPodleNazvu(u"Hala"_s);
        QVERIFY(kroky.hotovo());
    }
    QCOMPARE(vse.size(), 7);
    QVERIFY(zvoleno.isEmpty());
}

namespace
{
// Every window the list opens, as a stand-in that counts its calls, so
// that only the list's own gating can keep an action disabled.
int g_volani = 0;
void registrujOkna()
{
    namespace Z = VstupyOrders::Zakazky;
    Z::DodaciListy.registruj([](int) { ++g_volani; });
    Z::Protokoly.registruj([](int) { ++g_volani; });
}

// The list opened with stand-ins in place of its own windows.
std::unique_ptr<TQZ_F_ZAK01> otevriSOkny()
{
    auto okno = otevriSeznam<TQZ_F_ZAK01>();
    if (!okno)
        return okno;
    // The comma operator counts the call first and then returns 0 as the result.
    okno->Okna.polozky = [](const QString &, int, const QString &) { return ++g_volani, 0; };
    okno->Okna.naplnPolozky = [](int) { ++g_volani; };
    okno->Okna.zapisPolozky = [](int) { ++g_volani; };
    okno->Okna.nabidka = [](int) { ++g_volani; };
    okno->Okna.hromadnaZmenaDph = [] { ++g_volani; };
    okno->NastavTlacitka();
    return okno;
}

// Returns the texts in the order of this list, not sorted; the caller sorts both sides before
// comparing. An action added to the window is checked only once it is listed here.
QStringList povoleneAkce(const TQZ_F_ZAK01 &okno)
{
    QStringList povolene;
    for (QAction *a : {okno.ADetail, okno.ANovy, okno.AOprava, okno.AKopie, okno.AZruseni, okno.AUpravaPolozek,
                       okno.APolozky, okno.ADodaciListy, okno.APoznamka, okno.AProtokoly, okno.ANabidka,
                       okno.ADokumentace, okno.AAktualizaceNak, okno.AHromZmenaDph, okno.AZrusitVyber})
        if (a->isEnabled())
            povolene << a->text();
    return povolene;
}
} // namespace

void TestZakazky::emptyListEnablesOnlyNew_data()
{
    QTest::addColumn<QString>("prava");
    QTest::addColumn<bool>("prazdny");
    QTest::addColumn<QStringList>("povolene");
    // The price update and the bulk VAT change stay enabled with the right P alone. Their rights
    // are checked when they are triggered, as bulkVatChangeNeedsFullRights() shows.
    const QStringList bezPrav{u"Detail"_s,      u"Položky"_s,     u"Dodací listy"_s,
                              u"Poznámka"_s,    u"Protokoly"_s,   u"Nabídka"_s,
                              u"Dokumentace"_s, u"Aktualizace cen - nákupní"_s,
                              u"Hrom.změna DPH"_s, u"Zrušit výběr"_s};
    QTest::newRow("empty, all rights") << u"PANZ"_s << true << QStringList{u"Nová"_s};
    QTest::newRow("empty, no right N") << u"PAZ"_s << true << QStringList{};
    QTest::newRow("rows, view only") << u"P"_s << false << bezPrav;
    QStringList vse = bezPrav;
    vse << u"Nová"_s << u"Oprava"_s << u"Kopie"_s << u"Zrušení"_s << u"Úprava položek"_s;
    std::sort(vse.begin(), vse.end());
    QTest::newRow("rows, all rights") << u"PANZ"_s << false << vse;
}

void TestZakazky::emptyListEnablesOnlyNew()
{
    QFETCH(QString, prava);
    QFETCH(bool, prazdny);
    QFETCH(QStringList, povolene);
    registrujOkna();
    g_volani = 0;
    // Order 0 stays in the table, but the list does not show it, so the model still has no rows.
    if (prazdny)
        Sql::exec(db(), u"delete from zakazky where zakazka <> 0"_s);
    // Shown, so that only the gating can disable the protocols.
    Sql::exec(db(), u"delete from zaklparam where kod = 'MENU_PROTOKOLY'"_s);
    Sql::exec(db(), u"insert into zaklparam (kod, poradi, hodnota) values ('MENU_PROTOKOLY', 1, 'ANO')"_s);
    // Replaces the administrator logged in by init(), and has to come before the window opens so
    // that the gating sees the rights of this row.
    uzivatelSPravy(u"obchodnik"_s, prava);
    auto okno = otevriSOkny();
    QVERIFY(okno);
    QCOMPARE(okno->model().rowCount() == 0, prazdny);
    QStringList skutecne = povoleneAkce(*okno);
    std::sort(skutecne.begin(), skutecne.end());
    std::sort(povolene.begin(), povolene.end());
    QCOMPARE(skutecne, povolene);
    QCOMPARE(okno->MMTrideni->isEnabled(), !prazdny);

    if (prazdny) {
        // Enter on the empty grid opens nothing.
        ModalniKroky kroky(std::vector<std::function<void(QWidget *)>>{});
        QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
        // Gives the event loop time to open a window that was only queued by the key; checking at
        // once could miss it.
        QTest::qWait(50);
        QVERIFY(kroky.hotovo());
        QCOMPARE(g_volani, 0);
    }
}

void TestZakazky::bulkVatChangeNeedsFullRights()
{
    registrujOkna();
    g_volani = 0;
    // The letter Z is missing from the rights. The action is still enabled, so triggering it must
    // end in the refusal message and leave the counter at 0.
    uzivatelSPravy(u"obchodnik"_s, u"PAN"_s);
    {
        auto okno = otevriSOkny();
        QVERIFY(okno);
        ScriptedMessages zpravy;
        okno->AHromZmenaDph->trigger();
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().first().text, ZakazVstupu);
        QCOMPARE(g_volani, 0);
    }
    uzivatelSPravy(u"obchodnik"_s, u"PN"_s);
    {
        // The price update wants the right A.
        auto okno = otevriSOkny();
        QVERIFY(okno);
        ScriptedMessages zpravy;
        okno->AAktualizaceNak->trigger();
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().first().text, ZakazVstupu);
    }
    prihlas(u"spravce"_s, true);
    auto okno = otevriSOkny();
    QVERIFY(okno);
    ScriptedMessages zpravy;
    okno->AHromZmenaDph->trigger();
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(g_volani, 1);
}

void TestZakazky::protocolsFollowParameter_data()
{
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<bool>("shown");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("Ne") << u"Ne"_s << false;
    // Lower case counts as well; emptyListEnablesOnlyNew() stores the same value as "ANO".
    QTest::newRow("ano") << u"ano"_s << true;
}

void TestZakazky::protocolsFollowParameter()
{
    QFETCH(QString, hodnota);
    QFETCH(bool, shown);
    Sql::exec(db(), u"delete from zaklparam where kod = 'MENU_PROTOKOLY'"_s);
    Sql::exec(db(), u"insert into zaklparam (kod, poradi, hodnota) values ('MENU_PROTOKOLY', 1, ?)"_s, {hodnota});
    TQZ_F_ZAK01 okno(nullptr);
    // Starts as the opposite of the expected value, so the comparison cannot pass unless the step
    // has really read the action.
    bool viditelne = !shown;
    ModalniKroky kroky({[&](QWidget *) {
        viditelne = okno.AProtokoly->isVisible();
        okno.reject();
    }});
    okno.ZakazkySpust();
    QVERIFY(kroky.hotovo());
    QCOMPARE(viditelne, shown);
}

void TestZakazky::currencyInTitles_data()
{
    QTest::addColumn<QString>("mena");
    QTest::addColumn<QString>("titulek");
    QTest::newRow("none set") << QString() << u"Prodejní Kč"_s;
    QTest::newRow("euro without a sign") << u"EUR"_s << u"Prodejní €"_s;
    QTest::newRow("sign from the code list") << u"USD"_s << u"Prodejní $"_s;
    // GBP has no row in the code list, so the title falls back to Kč, as it does with no currency
    // set. EUR has no row either, yet gets its own sign.
    QTest::newRow("code without a sign") << u"GBP"_s << u"Prodejní Kč"_s;
}

void TestZakazky::currencyInTitles()
{
    QFETCH(QString, mena);
    QFETCH(QString, titulek);
    // Currency and code list are written before the window opens, and the titles are then read
    // from the headers of its model.
    Sql::exec(db(), u"update zaklparam set hodnota = ? where kod = 'MENA_AKT'"_s, {mena});
    Sql::exec(db(), u"delete from cis99 where ciselnik = 70"_s);
    Sql::exec(db(), u"insert into cis99 (ciselnik, kodcis, obsah) values (70, 'USD', '$')"_s);
    auto okno = otevriSeznam<TQZ_F_ZAK01>();
    QVERIFY(okno);
    QStringList titulky;
    for (int sloupec = 0; sloupec < okno->model().columnCount(); ++sloupec)
        titulky << okno->model().headerData(sloupec, Qt::Horizontal).toString();
    QVERIFY2(titulky.contains(titulek), qPrintable(titulky.join(u", "_s)));
    // Puts the crowns back so that the currency of this row does not carry over into windows
    // opened later.
    Sql::exec(db(), u"update zaklparam set hodnota = 'CZK' where kod = 'MENA_AKT'"_s);
}

// The class is declared in a .cpp file, so its generated meta-object code has to be included here,
// after the class definition.
QTEST_MAIN(TestZakazky)
#include "tst_zakazky.moc"
