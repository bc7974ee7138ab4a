/*
 * Opens the partner list and the partner detail over a small known set of partners, works them by
 * keys, clicks and direct calls, and checks both what the windows show and what the tables hold
 * afterwards. A modal window blocks the call that opens it, so its steps are handed over
 * beforehand, in a ModalniKroky or through ulozDetail, and run while it is open. ScriptedMessages
 * likewise has to exist before the action that raises a box. Row numbers in the tests rest on the
 * partners written by init and on the sort order in force.
 */
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/settings/NastaveniOken.h"
#include "masterdata/ADR/DiscountGroup.h"
#include "masterdata/ADR/QZ_U_ADR01.h"
#include "masterdata/ADR/QZ_U_ADR01D.h"
#include "tests/masterdata/ADR/PartnerFixture.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace PartnerFixture;

namespace
{
// The IČO of the list's rows from the top, as many as given.
QList<int> icaSeznamu(TQZ_F_ADR01 &okno, int pocet)
{
    QList<int> ica;
    // Ends with the model, so asking for 4 rows after a deletion returns the three that are left.
    for (int radek = 0; radek < pocet && radek < okno.model().rowCount(); ++radek)
        ica << okno.model().hodnota(radek, u"ico"_s).toInt();
    return ica;
}

// The column name is put into the SQL text, since a column cannot be a bound value; pass names
// written in the test.
QVariant sloupec(qint64 id, const QString &pole)
{
    return Sql::value(db(), u"select "_s + pole + u" from partneri where id = ?"_s, {id});
}

// The detail filled as a valid new partner, to be spoiled by a case.
void vyplnPartnera(TQZ_F_ADR01D &detail, int ico, int orgj)
{
    detail.EditICO->setAsInteger(ico);
    detail.EditORGJ->setAsInteger(orgj);
    detail.EditNAZEV1->setText(u"Nový partner"_s);
    detail.EditPSC->setText(u"60200"_s);
    detail.EditMESTO->setText(u"Brno"_s);
}
} // namespace

class TestPartneri : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void sortOrderSavedAndRestored_data();
    void sortOrderSavedAndRestored();
    void searchPositions_data();
    void searchPositions();
    void deletionRefusedWithOrders();
    void deletionRemovesNote();
    void newPartnerEntryReturnsId();
    void detailChecksAndDiscounts_data();
    void detailChecksAndDiscounts();
    void changeKeepsKey();
    void protocolsFollowParameter_data();
    void protocolsFollowParameter();
    void insertFromStockReceipt();

private:
    TestDatabase m_database;
};

void TestPartneri::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

// QtTest calls this before each test function and each of its data rows. The login is repeated
// because some tests end with a user of fewer rights logged in.
void TestPartneri::init()
{
    prihlas(u"spravce"_s, true);
    Sql::exec(db(), u"delete from zakazky"_s);
    Sql::exec(db(), u"delete from poznamky"_s);
    Sql::exec(db(), u"delete from partneri"_s);
    Sql::exec(db(), u"delete from cis90"_s);
    // Written out of key order, so that a sorted list shows real sorting. By IČO and ORGJ the rows
    // are 100/0, 100/1, 200/0, 300/0; by name they are Cihelna, Čeřovka, dřevo Brno, Žďárská pila.
    partner(300, 0, u"Žďárská pila"_s, u"ZDAR"_s, u"Žďár"_s);
    partner(100, 1, u"dřevo Brno"_s, u"DREVO"_s, u"brno"_s);
    partner(100, 0, u"Cihelna"_s, u"CIH"_s, u"Olomouc"_s);
    partner(200, 0, u"Čeřovka"_s, u"ADAM"_s, u"Chrudim"_s);
}

void TestPartneri::sortOrderSavedAndRestored_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("restored");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("ica");
    // Names and towns in Czech order without regard to case ("Ch" after "H").
    QTest::newRow("ico") << u"ico"_s << u"ico"_s << u"IČO:"_s << QList<int>{100, 100, 200, 300};
    QTest::newRow("nazev1") << u"nazev1"_s << u"nazev1"_s << u"Název:"_s << QList<int>{100, 200, 100, 300};
    // ADAM is 200, CIH and DREVO are both 100, ZDAR is 300.
    QTest::newRow("zkratka") << u"zkratka"_s << u"zkratka"_s << u"Zkratka:"_s << QList<int>{200, 100, 100, 300};
    QTest::newRow("mesto") << u"mesto"_s << u"mesto"_s << u"Město:"_s << QList<int>{100, 200, 100, 300};
    // A saved order that the window does not know falls back to IČO.
    QTest::newRow("unknown") << u"obec"_s << u"ico"_s << u"IČO:"_s << QList<int>{100, 100, 200, 300};
}

void TestPartneri::sortOrderSavedAndRestored()
{
    QFETCH(QString, saved);
    QFETCH(QString, restored);
    QFETCH(QString, label);
    QFETCH(QList<int>, ica);
    {
        // The order is saved with the window's settings, whichever it is.
        TQZ_F_ADR01 okno(nullptr);
        // For the town the stored text is "trideni:mesto;". This window serves only to write it
        // and is gone before the list under test is opened.
        ZapisNastaveniFormulare(okno, u"ADR01"_s, u"trideni:"_s + saved + u';', okno.DBGridSeznam);
    }
    auto okno = otevriSeznam<TQZ_F_ADR01>();
    QVERIFY(okno);
    QCOMPARE(savedSortValue(okno->Trideni), restored);
    QCOMPARE(okno->LabelTrideni1->text(), label);
    QCOMPARE(icaSeznamu(*okno, 4), ica);
    // The menu tick and the search field both follow the order in force: its own field is visible,
    // the other one checked is hidden.
    QCOMPARE(okno->MMTIco->isChecked(), restored == u"ico"_s);
    QCOMPARE(okno->MMTMesto->isChecked(), restored == u"mesto"_s);
    QCOMPARE(okno->EditICO->isVisible(), restored == u"ico"_s);
    QCOMPARE(okno->EditMESTO->isVisible(), restored == u"mesto"_s);

    // Another order ticked is what the window saves at its end.
    okno->MMTZkratka->trigger();
    QCOMPARE(icaSeznamu(*okno, 4), (QList<int>{200, 100, 100, 300}));
    // The settings are written on closing, so this has to precede reading them back.
    okno->close();
    QCOMPARE(NactiUlozenouPolozku(u"ADR01"_s, u"trideni"_s), u"zkratka"_s);
}

void TestPartneri::searchPositions_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("ico");
    // No partner has IČO 150, so the search stops at the first one above it: 200 in row 2, behind
    // the two partners with 100.
    QTest::newRow("ico") << u"ico"_s << u"150"_s << 2 << 200;
    // Nothing lies at or after the text typed, so the list goes back to row 0.
    QTest::newRow("ico beyond the last") << u"ico"_s << u"999"_s << 0 << 100;
    // Cihelna and Čeřovka sort before "d", which leaves dřevo Brno in row 2.
    QTest::newRow("name, other case") << u"nazev1"_s << u"d"_s << 2 << 100;
    QTest::newRow("name beyond the last") << u"nazev1"_s << u"žžž"_s << 0 << 100;
    // Typed in capitals it still finds Chrudim, the row after brno.
    QTest::newRow("town, Czech order") << u"mesto"_s << u"CH"_s << 1 << 200;
    // Row 0 by short name is ADAM, hence 200 and not the lowest IČO.
    QTest::newRow("short name beyond the last") << u"zkratka"_s << u"ZZZ"_s << 0 << 200;
}

void TestPartneri::searchPositions()
{
    QFETCH(QString, order);
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(int, ico);
    auto okno = otevriSeznam<TQZ_F_ADR01>();
    QVERIFY(okno);
    okno->NastavTrideni(order);
    // Stand on the last row first, so that a search that moves nowhere shows.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(3, 0));
    // Each order has a search field of its own, and the text has to go into the one that belongs
    // to the order set above.
    if (order == u"ico"_s)
        okno->EditICO->setText(typed);
    else if (order == u"nazev1"_s)
        okno->EditNAZEV1->setText(typed);
    else if (order == u"zkratka"_s)
        okno->EditZkratka->setText(typed);
    else
        okno->EditMESTO->setText(typed);
    okno->Vyhledej();
    QCOMPARE(okno->aktualniRadek(), row);
    // The same row holds different partners in different orders, row 2 being 200 by IČO and 100 by
    // name, so the key is checked beside the row.
    QCOMPARE(okno->Klic.ico, ico);
}

void TestPartneri::deletionRefusedWithOrders()
{
    // One order is enough to block the deletion. The note is there to show that nothing of the
    // partner is removed before the refusal.
    zakazka(7, 200, 0);
    poznamka(200, 0, u"Platí předem"_s);
    auto okno = otevriSeznam<TQZ_F_ADR01>();
    QVERIFY(okno);
    okno->NastavTrideni(u"ico"_s);
    okno->EditICO->setAsInteger(200);
    okno->Vyhledej();
    QCOMPARE(okno->Klic.ico, 200);

    ScriptedMessages zpravy;
    // A Yes stands ready although no question is expected; if one were asked, the partner would be
    // deleted and the checks below would fail.
    zpravy.answer(QMessageBox::Yes);
    okno->ProvedAkci(AkceDelete);
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(okno->StatusBar->TextChyba(), u"K partnerovi existují zakázky!"_s);
    QVERIFY(idPartnera(200, 0) != 0);
    QCOMPARE(poznamkyPartneru(), QStringList{u"2000 Platí předem"_s});
}

void TestPartneri::deletionRemovesNote()
{
    // The second note belongs to a partner that stays, so a deletion reaching beyond the key would
    // show.
    poznamka(100, 1, u"Sleva jen na řezivo"_s);
    poznamka(300, 0, u"Jiný partner"_s);
    auto okno = otevriSeznam<TQZ_F_ADR01>();
    QVERIFY(okno);
    okno->NastavTrideni(u"ico"_s);
    // Row 1 is 100/1. It shares its IČO with 100/0, so the deletion has to go by both parts of the
    // key.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(1, 0));
    QCOMPARE(okno->Klic.orgj, 1);

    // No keeps everything.
    ScriptedMessages zpravy;
    okno->ProvedAkci(AkceDelete);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Vymazání partnera"_s);
    QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu vymazat partnera: \n\n100 - 1\n\ndřevo Brno ?"_s);
    QCOMPARE(zpravy.shown().first().defaultButton, QMessageBox::No);
    QVERIFY(idPartnera(100, 1) != 0);

    zpravy.answer(QMessageBox::Yes);
    okno->ProvedAkci(AkceDelete);
    QCOMPARE(idPartnera(100, 1), 0);
    QCOMPARE(poznamkyPartneru(), QStringList{u"3000 Jiný partner"_s});
    // The list stands on the partner that followed.
    QCOMPARE(icaSeznamu(*okno, 4), (QList<int>{100, 200, 300}));
    // After the deletion the rows are 100/0, 200/0 and 300/0, so the place of 100/1 is now held by
    // 200/0.
    QCOMPARE(okno->Klic.ico, 200);
}

void TestPartneri::newPartnerEntryReturnsId()
{
    TQZ_F_ADR01 &seznam = VytvorADR01();
    seznam.Zobrazeni();
    seznam.DBGridSeznam->setCurrentIndex(seznam.model().index(2, 0));
    QVERIFY(seznam.Klic.id != 0);

    // Left with Esc: 0, though the list stands on a partner.
    qint64 id = -1;
    {
        // The step is prepared before the call, because PartneriNovySpust returns only once the
        // detail is closed.
        ModalniKroky kroky({[](QWidget *okno) { QTest::keyClick(okno, Qt::Key_Escape); }});
        id = seznam.PartneriNovySpust();
        QVERIFY(kroky.hotovo());
    }
    QCOMPARE(id, 0);

    {
        ModalniKroky kroky({[](QWidget *okno) {
            auto *detail = jako<TQZ_F_ADR01D>(okno);
            // A failed QVERIFY in a lambda leaves just the lambda and the test function runs on,
            // so the outcome is checked again after the call.
            QVERIFY(detail);
            QCOMPARE(detail->windowTitle(), u"Detail partnera - nový"_s);
            vyplnPartnera(*detail, 555, 0);
            // F2 saves and closes the detail, where Esc leaves it without saving.
            QTest::keyClick(detail, Qt::Key_F2);
        }});
        id = seznam.PartneriNovySpust();
        QVERIFY(kroky.hotovo());
    }
    QCOMPARE(id, idPartnera(555, 0));

    // Without the right "N" the detail is not shown.
    uzivatelSPravy(u"prodej"_s, u"PA"_s);
    ScriptedMessages zpravy;
    {
        // No steps are given, as no modal window is expected to open.
        ModalniKroky kroky({});
        id = seznam.PartneriNovySpust();
        QVERIFY(kroky.hotovo());
    }
    QCOMPARE(id, 0);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, ZakazVstupu);

    // Nor is the change of IČO; the actions follow the rights letters.
    auto okno = otevriSeznam<TQZ_F_ADR01>();
    QVERIFY(okno);
    QVERIFY(!okno->ANovy->isEnabled());
    QVERIFY(okno->AOprava->isEnabled());
    QVERIFY(!okno->AZruseni->isEnabled());
    QVERIFY(!okno->AZakazky->isEnabled());
    {
        ModalniKroky kroky({});
        // Called directly and not through an action, so the method itself has to check the right.
        okno->ZmenIco();
        QVERIFY(kroky.hotovo());
    }
    // The boxes add up over the life of zpravy: the first is from the new partner, the second from
    // the change of IČO.
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().last().text, ZakazVstupu);
}

void TestPartneri::detailChecksAndDiscounts_data()
{
    // spoil names the fields to clear, druh the discount button to click and sleva the text typed
    // for it. An empty error means that the save has to succeed, and typs and stored are then what
    // the partner's row holds.
    QTest::addColumn<int>("ico");
    QTest::addColumn<int>("orgj");
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("sleva");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("typs");
    QTest::addColumn<double>("stored");
    // 0 counts as not entered.
    QTest::newRow("no IČO") << 0 << 0 << QString() << QString() << QString() << u"Zadejte IČO!"_s << QString() << 0.0;
    QTest::newRow("existing key") << 100 << 1 << QString() << QString() << QString()
                                  << u"Zadaný partner již existuje!"_s << QString() << 0.0;
    QTest::newRow("no name") << 400 << 0 << u"nazev1"_s << QString() << QString() << u"Zadejte název!"_s
                             << QString() << 0.0;
    QTest::newRow("no postcode") << 400 << 0 << u"psc"_s << QString() << QString() << u"Zadejte PSČ!"_s
                                 << QString() << 0.0;
    QTest::newRow("no town") << 400 << 0 << u"mesto"_s << QString() << QString() << u"Zadejte město!"_s
                             << QString() << 0.0;
    // The percentage is chosen but nothing is typed, which is refused like a missing value.
    QTest::newRow("percentage 0") << 400 << 0 << QString() << u"P"_s << QString() << u"Zadejte slevu!"_s
                                  << QString() << 0.0;
    QTest::newRow("price group empty") << 400 << 0 << QString() << u"S"_s << QString() << u"Zadejte slevu!"_s
                                       << QString() << 0.0;
    // Both fields are empty and one error is reported, which fixes the order of the checks.
    QTest::newRow("name before postcode") << 400 << 0 << u"nazev1 psc"_s << QString() << QString()
                                          << u"Zadejte název!"_s << QString() << 0.0;
    // Saved ones.
    QTest::newRow("same IČO, ORGJ 0 free") << 100 << 2 << QString() << QString() << QString() << QString()
                                           << QString() << 0.0;
    // A surcharge is a negative discount: "-12,5" typed with a decimal comma is stored as -12.5
    // with kind P.
    QTest::newRow("surcharge") << 400 << 0 << QString() << u"P"_s << u"-12,5"_s << QString() << u"P"_s << -12.5;
    QTest::newRow("price group") << 400 << 0 << QString() << u"S"_s << u"3"_s << QString() << u"S"_s << 3.0;
    // "bez slevy" ticked after a percentage was typed.
    QTest::newRow("no discount") << 400 << 0 << QString() << u"-"_s << u"10"_s << QString() << QString() << 0.0;
}

void TestPartneri::detailChecksAndDiscounts()
{
    QFETCH(int, ico);
    QFETCH(int, orgj);
    QFETCH(QString, spoil);
    QFETCH(QString, druh);
    QFETCH(QString, sleva);
    QFETCH(QString, error);
    QFETCH(QString, typs);
    QFETCH(double, stored);
    auto okno = otevriSeznam<TQZ_F_ADR01>();
    QVERIFY(okno);
    // The lambda fills and spoils the detail before the save is tried. The result tells whether
    // the detail was shown, what error it gave and whether it stayed open.
    const Ulozeni ulozeni = ulozDetail<TQZ_F_ADR01D>(*okno, AkceNew, [&](TQZ_F_ADR01D &detail) {
        vyplnPartnera(detail, ico, orgj);
        if (spoil.contains(u"nazev1"_s))
            detail.EditNAZEV1->clear();
        if (spoil.contains(u"psc"_s))
            detail.EditPSC->clear();
        if (spoil.contains(u"mesto"_s))
            detail.EditMESTO->clear();
        if (druh == u"P"_s || druh == u"-"_s) {
            detail.GroupSleva->RBSlevaP->click();
            // Cteni() is true for a field that is read-only. Choosing the percentage opens its
            // field and locks the price group, and choosing the price group locks the percentage.
            QVERIFY(!detail.GroupSleva->EditSLEVAP->Cteni());
            QVERIFY(detail.GroupSleva->EditSLEVAS->Cteni());
            detail.GroupSleva->EditSLEVAP->setText(sleva);
        }
        if (druh == u"S"_s) {
            detail.GroupSleva->RBSlevaS->click();
            QVERIFY(detail.GroupSleva->EditSLEVAP->Cteni());
            detail.GroupSleva->EditSLEVAS->setText(sleva);
        }
        if (druh == u"-"_s)
            detail.GroupSleva->RBBezSlevy->click();
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, error);
    // A refused save leaves the detail open for correction, a successful one closes it.
    QCOMPARE(ulozeni.otevreno, !error.isEmpty());
    // Refused cases end here: 100/1 is in the table from init, so finding its row would say
    // nothing about the save.
    if (!error.isEmpty())
        return;
    const qint64 id = idPartnera(ico, orgj);
    QVERIFY(id != 0);
    // After the save the list stands on the new partner.
    QCOMPARE(okno->Klic.id, id);
    QCOMPARE(sloupec(id, u"typs"_s).toString().trimmed(), typs);
    QCOMPARE(sloupec(id, u"sleva"_s).toDouble(), stored);
}

void TestPartneri::changeKeepsKey()
{
    auto okno = otevriSeznam<TQZ_F_ADR01>();
    QVERIFY(okno);
    // Row 0 is Cihelna, 100/0, which comes first both by IČO and by name.
    okno->DBGridSeznam->setCurrentIndex(okno->model().index(0, 0));
    const qint64 id = okno->Klic.id;
    QString titulek;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_ADR01D>(*okno, AkceUpdate, [&](TQZ_F_ADR01D &detail) {
        // Read while the detail is open, since the check comes after it has closed.
        titulek = detail.windowTitle();
        // IČO and ORGJ form the key, so a change shows them read-only while the name can be
        // edited.
        QVERIFY(detail.EditICO->Cteni());
        QVERIFY(detail.EditORGJ->Cteni());
        QVERIFY(!detail.EditNAZEV1->Cteni());
        detail.EditNAZEV1->setText(u"Cihelna a.s."_s);
    });
    QCOMPARE(titulek, u"Detail partnera - oprava"_s);
    QCOMPARE(ulozeni.chyba, QString());
    QCOMPARE(sloupec(id, u"nazev1"_s).toString(), u"Cihelna a.s."_s);
    QCOMPARE(sloupec(id, u"ico"_s).toInt(), 100);

    // A partner shown from elsewhere is for viewing only.
    TQZ_F_ADR01D &detail = VytvorADR01D();
    ModalniKroky kroky({[&](QWidget *) {
        titulek = detail.windowTitle();
        QVERIFY(detail.EditNAZEV1->Cteni());
        QVERIFY(!detail.AUloz->isEnabled());
        QVERIFY(!detail.GroupSleva->RBSlevaP->isEnabled());
        QCOMPARE(detail.EditNAZEV1->text(), u"Cihelna a.s."_s);
        // The step has to close the window, or ZobrazitPartnera would not return.
        detail.reject();
    }});
    detail.ZobrazitPartnera(id);
    QVERIFY(kroky.hotovo());
    QCOMPARE(titulek, u"Detail partnera - prohlížení"_s);
}

void TestPartneri::protocolsFollowParameter_data()
{
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<bool>("shown");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("NE") << u"NE"_s << false;
    // Upper and lower case of the value make no difference.
    QTest::newRow("ano") << u"ano"_s << true;
    QTest::newRow("ANO") << u"ANO"_s << true;
}

void TestPartneri::protocolsFollowParameter()
{
    QFETCH(QString, hodnota);
    QFETCH(bool, shown);
    // A row for this parameter may already be there from the seed or an earlier case; removing it
    // leaves the value under test as the only one.
    Sql::exec(db(), u"delete from zaklparam where kod = 'MENU_PROTOKOLY'"_s);
    Sql::exec(db(), u"insert into zaklparam (kod, poradi, hodnota) values ('MENU_PROTOKOLY', 1, ?)"_s, {hodnota});
    TQZ_F_ADR01 okno(nullptr);
    // Starts as the opposite of what is expected, so a step that did not run cannot pass for a
    // right result.
    bool viditelne = !shown;
    ModalniKroky kroky({[&](QWidget *) {
        // Visibility has to be read while the window is shown, before reject closes it.
        viditelne = okno.AProtokoly->isVisible();
        okno.reject();
    }});
    okno.PartneriSpust();
    QVERIFY(kroky.hotovo());
    QCOMPARE(viditelne, shown);
}

void TestPartneri::insertFromStockReceipt()
{
    TQZ_F_ADR01D &detail = VytvorADR01D();
    // The three variables are both the preset of the detail and the place where the saved key and
    // name come back.
    int ico = 12345678;
    int orgj = 0;
    QString nazev = u"Pila Nová Ves"_s;
    {
        // Esc: the arguments come back unchanged.
        ModalniKroky kroky({[&](QWidget *) {
            QCOMPARE(detail.EditICO->asInteger(), 12345678);
            QCOMPARE(detail.EditNAZEV1->text(), u"Pila Nová Ves"_s);
            // Altered before Esc, so that a value written back on leaving would show as 4 instead
            // of 0.
            detail.EditORGJ->setAsInteger(4);
            detail.zmena = 0;
            QTest::keyClick(&detail, Qt::Key_Escape);
        }});
        detail.PartnerVlozit(ico, orgj, nazev);
        QVERIFY(kroky.hotovo());
    }
    QCOMPARE(ico, 12345678);
    QCOMPARE(orgj, 0);
    QCOMPARE(nazev, u"Pila Nová Ves"_s);
    {
        ModalniKroky kroky({[&](QWidget *) {
            // The variables are still as they were at the start, so the detail opens with the same
            // preset, and this time the entry is completed and saved.
            detail.EditORGJ->setAsInteger(4);
            detail.EditNAZEV1->setText(u"Pila Nová Ves s.r.o."_s);
            detail.EditPSC->setText(u"59214"_s);
            detail.EditMESTO->setText(u"Nová Ves"_s);
            QTest::keyClick(&detail, Qt::Key_F2);
        }});
        detail.PartnerVlozit(ico, orgj, nazev);
        QVERIFY(kroky.hotovo());
    }
    QCOMPARE(ico, 12345678);
    QCOMPARE(orgj, 4);
    QCOMPARE(nazev, u"Pila Nová Ves s.r.o."_s);
    QVERIFY(idPartnera(12345678, 4) != 0);

    // Without the right "N": the box, no window, the arguments as they were.
    uzivatelSPravy(u"sklad"_s, u"P"_s);
    ScriptedMessages zpravy;
    // Differs from the IČO saved above, so that any value written back would show.
    int jineIco = 777;
    {
        ModalniKroky kroky({});
        detail.PartnerVlozit(jineIco, orgj, nazev);
        QVERIFY(kroky.hotovo());
    }
    QCOMPARE(jineIco, 777);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, ZakazVstupu);
}

// The windows are widgets and need a full QApplication.
QTEST_MAIN(TestPartneri)
#include "tst_partneri.moc"
