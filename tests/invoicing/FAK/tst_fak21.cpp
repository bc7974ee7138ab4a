/*
 * Drives the invoice header window against a seeded database and compares what it shows, asks and
 * writes back with the expected values. The code lists are replaced once by a few known rows, and
 * each test then builds its own Volajici, whose header and items the window edits in place. Some
 * tests call the window's methods directly, others send keys or focus events to go the way a user
 * goes. Whatever opens a modal window needs its ModalniKroky step prepared beforehand, because the
 * triggering call does not return until that window closes. The database and the picker record
 * g_videno are shared by the tests, so a row added or changed for one of them can alter another.
 */
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "invoicing/FAK/QZ_U_FAK20.h"
#include "invoicing/FAK/QZ_U_FAK21.h"
#include "masterdata/ADR/QZ_U_ADR01D.h"
#include "records/TFakturaDetail.h"
#include "records/TFakturaHlavicka.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// The header window offscreen on a caller's header: the checks of a save
// with their messages and fields, the effects of the movement, the discount
// of the order or partner, the discount questions, the recipient as a
// registered partner or typed, closing with changes, the F1 pickers and pick
// lists, the standard texts in the note, the bank, the certification note,
// the field states and focus per action, a new partner, and the window
// shown modally as the invoice entry's kept header window.
class TestFak21 : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, then runs the tests in the order declared
    // here. A slot ending in _data supplies the rows of the slot with the same name and is not run
    // as a test of its own.
    void initTestCase();
    // Runs before each test function, and for a data-driven one before each row; cleanup follows
    // in the same rhythm. One row's parameters and pickers therefore do not reach the next.
    void init();
    void checks_data();
    void checks();
    void savesHeaderAndMovesCaller();
    void transportNumbersStayEmpty_data();
    void transportNumbersStayEmpty();
    void movementEffects_data();
    void movementEffects();
    void discountFromOrderOrPartner_data();
    void discountFromOrderOrPartner();
    void orderDiscountQuestion_data();
    void orderDiscountQuestion();
    void recipientPartnerOrTyped();
    void closingWithChanges_data();
    void closingWithChanges();
    void f1Pickers_data();
    void f1Pickers();
    void movementPickList();
    void memoStandardText_data();
    void memoStandardText();
    void memoNumberedText_data();
    void memoNumberedText();
    void leavingBankField();
    void certificationNote_data();
    void certificationNote();
    void statesAndFocus_data();
    void statesAndFocus();
    void newPartner();
    void modalAsKeptWindow();
    void cleanup();

private:
    // One database serves the whole class. Records that a test saves, such as the partner of
    // newPartner, stay in it for the tests after it.
    TestDatabase m_database;
};

namespace
{
// The two partners and two orders are seeded crosswise: the order with a discount belongs to the
// partner without one and the other way round. A discount found after a save thus tells where it
// came from.
constexpr int Partner = 12345678;
constexpr int PartnerBezSlevy = 22222222;
constexpr int ZakazkaSeSlevou = 501;
constexpr int ZakazkaBezSlevy = 502;

// The base of the dates in the tests, so that they stay in the current accounting period whenever
// the tests run. On the 17th it gives the 1st of the same month, and addDays(15) from there is the
// 16th.
QDate prvniDen()
{
    const QDate dnes = QDate::currentDate();
    return QDate(dnes.year(), dnes.month(), 1);
}

// Replaces a parameter outright, so calling it repeatedly leaves one row at most. A null value
// only removes the parameter, whereas an empty string that is not null would still be inserted as
// a row.
void setParameterFak21(const QString &kod, const QString &hodnota)
{
    // The same connection that the seeding uses, so that the row lands in the test database.
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    Sql::exec(db, u"delete from zaklparam where kod = ?"_s, {kod});
    if (!hodnota.isNull())
        Sql::exec(db, u"insert into zaklparam (kod, poradi, hodnota) values (?, 0, ?)"_s, {kod, hodnota});
}

// The caller's side: its header, items and state, and the window on them.
struct Volajici {
    // The header and items are declared before the window because members are destroyed in reverse
    // order: the window, which is handed both of them, goes first.
    TFakturaHlavicka hlavicka;
    TFakturaData polozky;
    std::unique_ptr<TQZ_F_FAK21> okno = std::make_unique<TQZ_F_FAK21>(nullptr);

    // A header with every check passing.
    void vyplnPlatnou()
    {
        // Movement 51 and bank KB must exist in the lists seeded by initTestCase. The issue and
        // tax dates fall on the 1st and the due date on the 16th, which satisfies every date
        // check, so a test that spoils one value gets exactly that value's message.
        hlavicka.pohyb = 51;
        hlavicka.d_b_kod = u"KB"_s;
        hlavicka.dat_vys = hlavicka.dat_dph = QDateTime(prvniDen(), QTime(0, 0));
        hlavicka.dat_spla = QDateTime(prvniDen().addDays(15), QTime(0, 0));
        hlavicka.fuhrady = u"převodním příkazem"_s;
    }
    // That header shown with the action, the caller kind and state.
    void ukaz(const QString &funkce = u"FAKTURA"_s, TTypAkce akce = AkceNew, TStavFaktury stav = FakturaPrazdna)
    {
        // Overwrites the movement, bank, dates and payment form. A test that prepares the header
        // before calling ukaz can preset only other fields, such as typs, paket, p_ico or pozn.
        vyplnPlatnou();
        // The header and items passed here are the caller's own: after Uloz the tests read the
        // results from hlavicka, and after a discount question the lines are gone from polozky.
        okno->Nastav({akce, funkce, stav, hlavicka, polozky});
        okno->show();
    }
};

// Leaving a field as the user does by moving the focus elsewhere (or the
// focus going with the window when another comes up over it).
void opust(QWidget *pole, Qt::FocusReason duvod = Qt::TabFocusReason)
{
    // The event is delivered directly, without moving the real focus, so the outcome does not
    // depend on the window being active. The reason matters: leavingBankField expects
    // ActiveWindowFocusReason not to count as leaving the field.
    QFocusEvent udalost(QEvent::FocusOut, duvod);
    QApplication::sendEvent(pole, &udalost);
}

// Closes a header window that a step's keys left open, so that the test
// goes on and fails on what the keys should have done.
void zavriPoKroku(TQZ_F_FAK21 &o)
{
    // A window already closed by the keys is left alone, so its result stays as the keys made it.
    if (o.isVisible()) {
        // With zmena still set, closing would ask about the unsaved changes, as closingWithChanges
        // shows, and the modal call would wait on an unplanned question.
        o.zmena = false;
        o.reject();
    }
}

// What the pickers were asked for, in the form "picker: preset".
QString g_videno;

void registrujVybery()
{
    namespace Vybery = VstupyFrame::Vybery;
    Vybery::Partner.registruj([](const Vybery::PredvolbaPartnera &p) {
        // The name is inserted by the last arg call, because with Ctrl it starts with a percent
        // sign and a later arg could take that for a place marker.
        g_videno = u"partner: %1/%2 '%3'"_s.arg(p.EditICO).arg(p.Orgj).arg(p.EditNAZEV1);
        // The choice is one string of fixed widths: the number in 8 places and the organisation
        // unit right-aligned in 3. For the seeded partner that is "12345678" followed by two
        // spaces and "0".
        return u"%1%2"_s.arg(Partner, 8).arg(0, 3);
    });
    Vybery::Zakazka.registruj([](const Vybery::PredvolbaZakazky &p) {
        g_videno = u"order: '%1'"_s.arg(p.EditZAKAZKA);
        return QString::number(ZakazkaSeSlevou);
    });
    Vybery::Ciselnik.registruj([](int ciselnik, const QString &kod) {
        g_videno = u"list %1: '%2'"_s.arg(ciselnik).arg(kod);
        // Code list 7 answers with a bank and every other list with the centre 2001; both codes
        // are seeded. A test of a further list would need its own answer here.
        return ciselnik == 7 ? u"CS"_s : u"2001"_s;
    });
}

// A step on the pick list: its title and row when it opened, then the rows
// down and Enter, or Esc when down is negative.
std::function<void(QWidget *)> naSeznamu(QString &titulek, int &radek, int dolu)
{
    // titulek and radek are captured by reference and filled while the list is open, so the
    // caller's variables must outlive the step. dolu is copied.
    return [&titulek, &radek, dolu](QWidget *w) {
        // If the window that came up is not the pick list, the step sends no keys and leaves
        // titulek and radek untouched.
        auto *seznam = jako<TQZ_F_SYS20>(w);
        if (!seznam)
            return;
        // The title and row are read before any key is sent, because the keys below move the row
        // and close the list.
        titulek = seznam->windowTitle();
        radek = seznam->aktualniRadek();
        // A negative dolu skips the loop and ends in Escape, 0 takes the row on which the list
        // opened, and 1 takes the one below it.
        for (int i = 0; i < dolu; ++i)
            QTest::keyClick(seznam->DBGridSeznam, Qt::Key_Down);
        QTest::keyClick(seznam->DBGridSeznam, dolu < 0 ? Qt::Key_Escape : Qt::Key_Return);
    };
}

// A line of the kind "%", which the window counts as a discount already given in the invoice. With
// such a line present, the order's discount is not taken over silently on saving, and leaving the
// order field asks first.
TFakturaPolozka discountLine()
{
    TFakturaPolozka p;
    p.PORADI = 1;
    p.DRUH = u"%"_s;
    p.DPH = 21;
    p.MNOZ = 5;
    return p;
}
} // namespace

void TestFak21::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // Sets the period to the month of prvniDen. A tax date on the 1st is then inside the period,
    // and the day before it is the nearest one outside.
    Relace().AktualniObdobi = QDate::currentDate().toString(u"yyyyMM"_s);
    // The statements below write straight to the tables, before any window is created, so the
    // windows find only these movements, banks, centres and standard texts.
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    struct Pohyb {
        int kod, vydej, typ, okruh, prevod;
    };
    // The seeded movements give way to ones with known columns.
    Sql::exec(db, u"delete from cis09"_s);
    Sql::exec(db, u"delete from cis07"_s);
    Sql::exec(db, u"delete from cis01"_s);
    Sql::exec(db, u"delete from poznamky"_s);
    // The rows differ in the columns that movementEffects relies on: vydej 2 saves without VAT, 8
    // is the reverse charge with 61 as its transfer movement, 3 is refused for invoices, okruh 99
    // gives invoice number 0 and typ 2 means cash. Code 56 is left out on purpose for the unknown
    // movement in checks.
    for (const Pohyb &p : {Pohyb{50, 1, 1, 0, 0}, Pohyb{51, 1, 1, 0, 0}, Pohyb{52, 2, 1, 0, 0},
                           Pohyb{53, 8, 1, 0, 61}, Pohyb{55, 3, 1, 0, 0}, Pohyb{60, 1, 1, 99, 0},
                           Pohyb{70, 1, 2, 0, 0}})
        Sql::exec(db,
                  u"insert into cis09 (kod, obsah, vydej, typ, okruh, pohyb_prevod) values (?, ?, ?, ?, ?, ?)"_s,
                  {p.kod, u"Pohyb %1"_s.arg(p.kod), p.vydej, p.typ, p.okruh, p.prevod});
    Sql::exec(db, u"insert into cis07 (kod, obsah, pred, ucet) values ('KB', 'Banka', '19', '123456')"_s);
    // This bank has an empty prefix while KB has "19", so leavingBankField can tell a prefix that
    // was loaded from one left over.
    Sql::exec(db, u"insert into cis07 (kod, obsah, pred, ucet) values ('CS', 'Spořitelna', '', '987654')"_s);
    Sql::exec(db, u"insert into cis01 (kod, obsah) values (2001, 'Sklad')"_s);
    // Carries the values that the recipient tests look for: SPLAT 30 for the due date, and typs S
    // with discount 2 for orders that have no discount of their own.
    Sql::exec(db, u"insert into partneri (ico, orgj, drc, nazev1, ulice, mesto, splat, typs, sleva) "
                  "values (?, 0, 'CZ12345678', 'Dřevo s.r.o.', 'Lesní 1', 'Brno', 30, 'S', 2)"_s,
              {Partner});
    Sql::exec(db, u"insert into partneri (ico, orgj, nazev1, mesto) values (?, 0, 'Bez slevy', 'Praha')"_s,
              {PartnerBezSlevy});
    // This order has its own typs P with discount 7 and points to the partner without a discount.
    Sql::exec(db, u"insert into zakazky (zakazka, nazev, ico, orgj, objednavka, typs, sleva) "
                  "values (?, 'Se slevou', ?, 0, 'OBJ-1', 'P', 7)"_s,
              {ZakazkaSeSlevou, PartnerBezSlevy});
    // No typs or discount here, so the partner's S and 2 should apply instead.
    Sql::exec(db, u"insert into zakazky (zakazka, nazev, ico, orgj, objednavka) "
                  "values (?, 'Bez slevy', ?, 0, 'OBJ-2')"_s,
              {ZakazkaBezSlevy, Partner});
    // Invoice 900 with the mark "!" is refused as the document to cancel, while 901 without the
    // mark is accepted; checks uses the first and savesHeaderAndMovesCaller the second.
    Sql::exec(db, u"insert into faktury (cisfa, znak) values (900, '!')"_s);
    Sql::exec(db, u"insert into faktury (cisfa, znak) values (901, '')"_s);
    // The first line between the # signs is a heading that must not reach the note; only the lines
    // after it are copied. This text comes first in the pick list and text 7 second, which the
    // dolu values of memoStandardText rely on.
    Sql::exec(db, u"insert into poznamky (typ, kod, obsah) values ('T', 3, ?)"_s,
              {u"#Dodání#\nPrvní řádek\nDruhý řádek"_s});
    Sql::exec(db, u"insert into poznamky (typ, kod, obsah) values ('T', 7, ?)"_s,
              {u"#prenDPH#\nDaň odvede zákazník."_s});
}

void TestFak21::init()
{
    // Only the two parameters that would disturb other tests are removed: UEPREVOD can block the
    // issue date and CERTIFIKACE fills an empty note. The {} gives a null string, which deletes
    // without inserting. CISFA is not reset, so a test that depends on it has to set it, as
    // movementEffects does.
    setParameterFak21(u"UEPREVOD"_s, {});
    setParameterFak21(u"CERTIFIKACE"_s, {});
}

void TestFak21::cleanup()
{
    namespace Vybery = VstupyFrame::Vybery;
    // The pickers are registered globally, so without this the answers of f1Pickers would stay in
    // force for the tests after it.
    Vybery::Partner.zrus();
    Vybery::Zakazka.zrus();
    Vybery::Ciselnik.zrus();
    // An empty record is itself an expected result, meaning that no picker was asked, so nothing
    // may remain from an earlier row.
    g_videno.clear();
}

// Each row spoils the valid header of vyplnPlatnou in one respect and names the message and the
// field that should get the focus. The other values stay valid so that no earlier check answers in
// its place.
void TestFak21::checks_data()
{
    QTest::addColumn<std::function<void(TQZ_F_FAK21 &)>>("zmen");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("pole");
    using Zmena = std::function<void(TQZ_F_FAK21 &)>;
    // Takes the date field as a pointer to member, because the window does not exist yet when the
    // rows are built. The result is wrapped in Zmena since a value put in a row must have exactly
    // the column's type, and a bare lambda has not.
    auto datum = [](TWqDateEdit *TQZ_F_FAK21::*pole, QDate d) {
        return Zmena([pole, d](TQZ_F_FAK21 &o) { (o.*pole)->setDate(d); });
    };
    QTest::newRow("no movement") << Zmena([](TQZ_F_FAK21 &o) { o.EditPohyb->clear(); }) << u"Zadejte pohyb!"_s
                                 << u"pohyb"_s;
    // The boundary value: 50 exists and is offered in the pick list, yet a save accepts only
    // higher codes.
    QTest::newRow("movement 50 offered") << Zmena([](TQZ_F_FAK21 &o) { o.EditPohyb->setText(u"50"_s); })
                                         << u"Zadejte pohyb větší než 50!"_s << u"pohyb"_s;
    QTest::newRow("unknown movement") << Zmena([](TQZ_F_FAK21 &o) { o.EditPohyb->setText(u"56"_s); })
                                      << u"Zadejte existující pohyb!"_s << u"pohyb"_s;
    QTest::newRow("movement not for invoices") << Zmena([](TQZ_F_FAK21 &o) { o.EditPohyb->setText(u"55"_s); })
                                               << u"Tento pohyb není přípustný u faktury!"_s << u"pohyb"_s;
    // ucetnictvi is set along with the centre, as f1Pickers does too. Code 9999 is unknown because
    // 2001 is the only centre seeded.
    QTest::newRow("unknown centre") << Zmena([](TQZ_F_FAK21 &o) {
        o.ucetnictvi = u"UEKOR"_s;
        o.EditStredisko->setAsInteger(9999);
    }) << u"Zadejte existující středisko!"_s << u"stredisko"_s;
    QTest::newRow("storno only cancelled")
        << Zmena([](TQZ_F_FAK21 &o) { o.EditSTORNO_DOKLADU->setAsInteger(900); })
        << u"Zadejte existující číslo dokladu!"_s << u"storno"_s;
    QTest::newRow("unknown order") << Zmena([](TQZ_F_FAK21 &o) { o.EditZAKAZKA->setAsInteger(999); })
                                   << u"Zadejte existující zakázku!"_s << u"zakazka"_s;
    QTest::newRow("no bank") << Zmena([](TQZ_F_FAK21 &o) { o.EditD_B_KOD->clear(); }) << u"Zadejte banku!"_s
                             << u"banka"_s;
    QTest::newRow("unknown bank") << Zmena([](TQZ_F_FAK21 &o) { o.EditD_B_KOD->setText(u"XX"_s); })
                                  << u"Zadejte existující banku!"_s << u"banka"_s;
    QTest::newRow("issue date no date") << Zmena([](TQZ_F_FAK21 &o) { o.DateEditDAT_VYS->setText(u"x"_s); })
                                        << u"Zadejte platné datum!"_s << u"vystaveni"_s;
    // Changes the database rather than the window, after the window has been shown, so the
    // parameter has to be read later than that. The transfer date equals the issue date, which
    // shows that the day of the transfer itself is already closed.
    QTest::newRow("issue date already transferred") << Zmena([](TQZ_F_FAK21 &) {
        setParameterFak21(u"UEPREVOD"_s, u"UEKOR 001 "_s + prvniDen().toString(u"d.M.yyyy"_s));
    }) << u"Faktury s tímto datumem už byly odeslány pro zpracování v účetní evidenci."_s << u"vystaveni"_s;
    QTest::newRow("tax date no date") << Zmena([](TQZ_F_FAK21 &o) { o.DateEditDAT_DPH->setText(u"x"_s); })
                                      << u"Zadejte platné datum!"_s << u"dph"_s;
    QTest::newRow("due date no date") << Zmena([](TQZ_F_FAK21 &o) { o.DateEditDAT_SPLA->setText(u"x"_s); })
                                      << u"Zadejte platné datum!"_s << u"splatnost"_s;
    // One day before the 1st is the last day of the previous month, the nearest date outside the
    // period.
    QTest::newRow("tax date outside period") << datum(&TQZ_F_FAK21::DateEditDAT_DPH, prvniDen().addDays(-1))
                                             << u"Zadejte datum v rozmezí současného období!"_s << u"dph"_s;
    // Tax date on the 2nd against an issue date on the 1st. The complaint belongs to the issue
    // date, so the focus is expected there and not on the field that was changed.
    QTest::newRow("tax date after issue") << datum(&TQZ_F_FAK21::DateEditDAT_DPH, prvniDen().addDays(1))
                                          << u"Datum je menší než datum zdanitelného plnění!"_s << u"vystaveni"_s;
    // Issue on the 3rd, tax on the 2nd, due on the 1st: the issue date is late enough, so only the
    // due date is left to fail. All three are set because the tax date alone would be caught at
    // the issue date first.
    QTest::newRow("tax date after due") << Zmena([](TQZ_F_FAK21 &o) {
        o.DateEditDAT_VYS->setDate(prvniDen().addDays(2));
        o.DateEditDAT_DPH->setDate(prvniDen().addDays(1));
        o.DateEditDAT_SPLA->setDate(prvniDen());
    }) << u"Datum je menší než datum zdanitelného plnění!"_s << u"splatnost"_s;
    // The 1st plus one month plus 15 days is the 16th of the next month, the first day past the
    // limit.
    QTest::newRow("issue after the 15th of next month")
        << datum(&TQZ_F_FAK21::DateEditDAT_VYS, prvniDen().addMonths(1).addDays(15))
        << u"Zadejte datum v platném rozmezí!"_s << u"vystaveni"_s;
    QTest::newRow("no payment form") << Zmena([](TQZ_F_FAK21 &o) { o.EditFUHRADY->clear(); })
                                     << u"Zadejte formu úhrady!"_s << u"fuhrady"_s;
}

// A refused save must leave everything as it was: the window stays open, the state unmoved and the
// header unwritten, with the reason in the status bar instead of a message box.
void TestFak21::checks()
{
    QFETCH(std::function<void(TQZ_F_FAK21 &)>, zmen);
    QFETCH(QString, zprava);
    QFETCH(QString, pole);
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz();
    QVERIFY(v.okno->isVisible());
    zmen(*v.okno);
    // Copied after the change and just before the save, so that a difference found later can only
    // come from Uloz.
    const TFakturaHlavicka pred = v.hlavicka;
    QVERIFY(!v.okno->Uloz());
    // A row whose field name is missing here gets a null pointer from value() and fails the
    // comparison of the focus.
    const QHash<QString, QWidget *> pole_ = {
        {u"pohyb"_s, v.okno->EditPohyb},           {u"stredisko"_s, v.okno->EditStredisko},
        {u"storno"_s, v.okno->EditSTORNO_DOKLADU}, {u"zakazka"_s, v.okno->EditZAKAZKA},
        {u"banka"_s, v.okno->EditD_B_KOD},         {u"vystaveni"_s, v.okno->DateEditDAT_VYS},
        {u"dph"_s, v.okno->DateEditDAT_DPH},       {u"splatnost"_s, v.okno->DateEditDAT_SPLA},
        {u"fuhrady"_s, v.okno->EditFUHRADY}};
    QVERIFY(v.okno->StatusBar->JeChyba());
    QCOMPARE(v.okno->StatusBar->TextChyba(), zprava);
    // Asks the window for its focus child, which Qt remembers even while the window is not active;
    // the application-wide focus would depend on activation.
    QCOMPARE(v.okno->focusWidget(), pole_.value(pole));
    QVERIFY(v.okno->isVisible());
    QCOMPARE(v.okno->vol_stav, FakturaPrazdna);
    // A successful save fills in pohyb_n from the movement list, so an unchanged value shows that
    // the header was not written.
    QCOMPARE(v.hlavicka.pohyb_n, pred.pohyb_n);
    QVERIFY(zpravy.shown().isEmpty());
}

// The successful path: Uloz checks the fields, writes the caller's header, hides the window and
// moves the caller from FakturaPrazdna to FakturaZadana, with the action turned to AkceDetail for
// the next showing.
void TestFak21::savesHeaderAndMovesCaller()
{
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz();
    v.okno->EditSTORNO_DOKLADU->setAsInteger(901);
    // Only the text is set, without OdchodIco, so the name is still empty when Uloz runs and has
    // to be looked up there.
    v.okno->EditP_ICO->setText(QString::number(Partner));
    v.okno->EditPuvKc->setValue(Money::fromWhole(-100));
    QVERIFY(v.okno->Uloz());
    QVERIFY(!v.okno->isVisible());
    QCOMPARE(v.okno->vol_stav, FakturaZadana);
    QCOMPARE(v.okno->Akce, AkceDetail);
    QCOMPARE(v.hlavicka.pohyb, 51);
    QCOMPARE(v.hlavicka.pohyb_n, u"Pohyb 51"_s);
    QCOMPARE(v.hlavicka.pohyb_komponenty, 51);
    QCOMPARE(v.hlavicka.storno_dokladu, 901);
    QVERIFY(v.hlavicka.cena_s_dph);
    QCOMPARE(v.hlavicka.mena, u"CZK"_s);
    // The registered partner's name is taken when the name was left empty.
    QCOMPARE(v.hlavicka.p_nazev1, u"Dřevo s.r.o."_s);
    QCOMPARE(v.hlavicka.p_ico, Partner);
    QCOMPARE(v.hlavicka.puvkc, Money::fromWhole(-100));
    QCOMPARE(v.hlavicka.dat_dph.date(), prvniDen());
    QVERIFY(zpravy.shown().isEmpty());
}

void TestFak21::transportNumbersStayEmpty_data()
{
    QTest::addColumn<qint64>("hmotnost");
    QTest::addColumn<qint64>("baliky");
    QTest::addColumn<QString>("hmotnostPo");
    QTest::addColumn<QString>("balikyPo");
    // A new header starts with the bale count "0": left empty, it stays empty
    // and the invoice prints no "Hmotnost: 0".
    QTest::newRow("both left empty") << qint64(0) << qint64(0) << QString() << QString();
    QTest::newRow("weight given, bales empty") << qint64(120) << qint64(0) << u"120"_s << QString();
    QTest::newRow("both given") << qint64(9999) << qint64(3) << u"9999"_s << u"3"_s;
}

void TestFak21::transportNumbersStayEmpty()
{
    QFETCH(qint64, hmotnost);
    QFETCH(qint64, baliky);
    ScriptedMessages zpravy;
    Volajici v;
    // Set before ukaz because vyplnPlatnou does not touch it. The header keeps these values as
    // text while the fields hold numbers, so 0 must turn into an empty string: 120 and 0 are saved
    // as "120" and "".
    v.hlavicka.paket = u"0"_s;
    v.ukaz();
    v.okno->EditHMOTNOST->setAsInteger(hmotnost);
    v.okno->EditPAKET->setAsInteger(baliky);
    QVERIFY(v.okno->Uloz());
    QTEST(v.hlavicka.hmotnost, "hmotnostPo");
    QTEST(v.hlavicka.paket, "balikyPo");
}

// cisloFaktury says whether the invoice number can be typed and nulaFaktury whether it shows 0
// instead of the next number. komponenty is the movement's own code, except for 53, where its
// transfer movement 61 takes over.
void TestFak21::movementEffects_data()
{
    QTest::addColumn<QString>("pohyb");
    QTest::addColumn<bool>("cisloFaktury");
    QTest::addColumn<bool>("nulaFaktury");
    QTest::addColumn<bool>("sDph");
    QTest::addColumn<int>("komponenty");
    QTest::addColumn<QString>("poznamka");
    QTest::addColumn<QString>("fuhrady");
    QTest::newRow("with VAT") << u"51"_s << true << false << true << 51 << QString() << u"převodním příkazem"_s;
    QTest::newRow("without VAT") << u"52"_s << false << false << false << 52 << QString()
                                 << u"převodním příkazem"_s;
    QTest::newRow("reverse charge") << u"53"_s << true << false << false << 61 << u"Daň odvede zákazník."_s
                                    << u"převodním příkazem"_s;
    QTest::newRow("delivery note only") << u"60"_s << true << true << true << 60 << QString()
                                        << u"převodním příkazem"_s;
    QTest::newRow("cash") << u"70"_s << true << false << true << 70 << QString() << u"hotově"_s;
}

void TestFak21::movementEffects()
{
    QFETCH(QString, pohyb);
    QFETCH(bool, cisloFaktury);
    QFETCH(bool, nulaFaktury);
    QFETCH(bool, sDph);
    QFETCH(int, komponenty);
    QFETCH(QString, poznamka);
    QFETCH(QString, fuhrady);
    ScriptedMessages zpravy;
    // The parameter must be in place before the window is built, since the expected invoice number
    // 4711 comes from it.
    setParameterFak21(u"CISFA"_s, u"4711"_s);
    Volajici v;
    v.ukaz();
    v.okno->EditPohyb->setText(pohyb);
    // Called directly to do what leaving the field does; setText alone would not apply the
    // movement to the number and payment form.
    v.okno->OdchodPohyb();
    QCOMPARE(v.okno->EditCisfa->Cteni(), !cisloFaktury);
    QCOMPARE(v.okno->EditCisfa->asInteger(), nulaFaktury ? 0 : 4711);
    QCOMPARE(v.okno->EditFUHRADY->text(), fuhrady);
    if (fuhrady == u"hotově"_s)
        QCOMPARE(v.okno->DateEditDAT_SPLA->date(), QDate::currentDate());
    // The cash movement has just moved the due date to today, so all three dates are set to a
    // valid order again: tax and issue on the 1st, due on the 11th.
    v.okno->DateEditDAT_VYS->setDate(prvniDen());
    v.okno->DateEditDAT_DPH->setDate(prvniDen());
    v.okno->DateEditDAT_SPLA->setDate(prvniDen().addDays(10));
    QVERIFY2(v.okno->Uloz(), qPrintable(v.okno->StatusBar->TextChyba()));
    QCOMPARE(v.hlavicka.cena_s_dph, sDph);
    QCOMPARE(v.hlavicka.pohyb_komponenty, komponenty);
    // For movement 53 this is the seeded text 7 without its heading line; for the others the note
    // stays empty.
    QCOMPARE(v.hlavicka.pozn.join(u'\n'), poznamka);
}

// The header starts with X and 1, which neither the order nor the partner has. Order 501 replaces
// them with its P and 7, order 502 falls back to the partner's S and 2, and an existing discount
// line leaves X and 1 in place.
void TestFak21::discountFromOrderOrPartner_data()
{
    QTest::addColumn<int>("zakazka");
    QTest::addColumn<bool>("slevaVPolozkach");
    QTest::addColumn<QString>("typs");
    QTest::addColumn<double>("sleva");
    QTest::newRow("order with TYPS") << ZakazkaSeSlevou << false << u"P"_s << 7.0;
    QTest::newRow("order without, partner's") << ZakazkaBezSlevy << false << u"S"_s << 2.0;
    QTest::newRow("discount lines kept") << ZakazkaSeSlevou << true << u"X"_s << 1.0;
}

void TestFak21::discountFromOrderOrPartner()
{
    QFETCH(int, zakazka);
    QFETCH(bool, slevaVPolozkach);
    QFETCH(QString, typs);
    QFETCH(double, sleva);
    ScriptedMessages zpravy;
    Volajici v;
    v.hlavicka.typs = u"X"_s;
    v.hlavicka.sleva = 1;
    if (slevaVPolozkach)
        v.polozky.radky.push_back(discountLine());
    v.ukaz();
    v.okno->EditZAKAZKA->setAsInteger(zakazka);
    // Neither field is left here, so the order does not bring its customer along and the matching
    // partner is entered by hand. The discount is therefore settled by Uloz itself.
    v.okno->EditP_ICO->setText(QString::number(zakazka == ZakazkaSeSlevou ? PartnerBezSlevy : Partner));
    QVERIFY2(v.okno->Uloz(), qPrintable(v.okno->StatusBar->TextChyba()));
    QCOMPARE(v.hlavicka.typs, typs);
    QCOMPARE(v.hlavicka.sleva, sleva);
}

// The wording depends on whose discount would be used: order 501 has its own, while 502 has none
// and its partner's is offered.
void TestFak21::orderDiscountQuestion_data()
{
    QTest::addColumn<int>("zakazka");
    QTest::addColumn<QString>("otazka");
    QTest::addColumn<bool>("ano");
    const QString zakazky = u"Ve faktuře jsou již zadány slevy, chcete je přepsat slevami od zakázky?"_s;
    const QString partnera = u"Ve faktuře jsou již zadány slevy, chcete je přepsat slevami od partnera?"_s;
    QTest::newRow("order's, yes") << ZakazkaSeSlevou << zakazky << true;
    QTest::newRow("order's, no") << ZakazkaSeSlevou << zakazky << false;
    QTest::newRow("partner's, yes") << ZakazkaBezSlevy << partnera << true;
    QTest::newRow("partner's, no") << ZakazkaBezSlevy << partnera << false;
}

void TestFak21::orderDiscountQuestion()
{
    QFETCH(int, zakazka);
    QFETCH(QString, otazka);
    QFETCH(bool, ano);
    ScriptedMessages zpravy;
    // The answer is queued before the question comes, because OdchodZakazka waits for it.
    zpravy.answer(ano ? QMessageBox::Yes : QMessageBox::No);
    Volajici v;
    v.polozky.radky.push_back(discountLine());
    // A number that belongs to neither seeded partner, so it shows whether the order's customer
    // replaced the recipient.
    v.hlavicka.p_ico = 33333333;
    v.ukaz();
    v.okno->EditZAKAZKA->setAsInteger(zakazka);
    v.okno->OdchodZakazka();
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().front().text, otazka);
    // Yes removes the discount line from the caller's own items at once, without a save; No leaves
    // it there.
    QCOMPARE(v.polozky.radky.empty(), ano);
    // After No the recipient stays 33333333. After Yes it is the order's customer: 22222222 for
    // order 501 and 12345678 for 502.
    const int ocekavany = !ano ? 33333333 : zakazka == ZakazkaSeSlevou ? PartnerBezSlevy : Partner;
    QCOMPARE(v.okno->EditP_ICO->text(), QString::number(ocekavany));
    // An untouched purchase order field shows "0", so any other text means that the order's data
    // were taken over, which may happen only after Yes.
    QCOMPARE(v.okno->EditOBJEDNAVKA->text() != u"0"_s, ano);
}

// First an unregistered number, which leaves the name open for typing, then a registered one. The
// typed name is there to prove that the registered partner's data overwrite it and lock the
// fields.
void TestFak21::recipientPartnerOrTyped()
{
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz();
    v.okno->EditP_ICO->setText(u"87654321"_s);
    v.okno->OdchodIco();
    QVERIFY(!v.okno->EditP_NAZEV1->Cteni());
    v.okno->EditP_NAZEV1->setText(u"Soukromník"_s);
    v.okno->EditP_ICO->setText(QString::number(Partner));
    v.okno->OdchodIco();
    QCOMPARE(v.okno->EditP_NAZEV1->text(), u"Dřevo s.r.o."_s);
    QCOMPARE(v.okno->EditP_DRC->text(), u"CZ12345678"_s);
    QVERIFY(v.okno->EditP_NAZEV1->Cteni());
    QVERIFY(v.okno->EditP_MESTO->Cteni());
    QCOMPARE(v.okno->EditO_NAZEV1->text(), u"Dřevo s.r.o."_s);
    // SPLAT 30 of the partner from the issue date on.
    QCOMPARE(v.okno->DateEditDAT_SPLA->date(), prvniDen().addDays(30));
}

void TestFak21::closingWithChanges_data()
{
    QTest::addColumn<bool>("ano");
    QTest::newRow("no keeps it open") << false;
    QTest::newRow("yes closes") << true;
}

void TestFak21::closingWithChanges()
{
    QFETCH(bool, ano);
    ScriptedMessages zpravy;
    zpravy.answer(ano ? QMessageBox::Yes : QMessageBox::No);
    Volajici v;
    v.ukaz();
    // Typed as keys, since the test is about a change made by the user raising zmena, which in
    // turn makes Escape ask.
    QTest::keyClicks(v.okno->EditKsymbol, u"0308"_s);
    QVERIFY(v.okno->zmena);
    QTest::keyClick(v.okno.get(), Qt::Key_Escape);
    QCOMPARE(zpravy.shown().size(), 1);
    // Yes closes the window and No keeps it, but neither saves, so the caller's state remains
    // FakturaPrazdna.
    QCOMPARE(v.okno->isVisible(), !ano);
    QCOMPARE(v.okno->vol_stav, FakturaPrazdna);
}

namespace
{
// The window's text fields by a short name.
TWqEdit *textovePole(const TQZ_F_FAK21 &o, const QString &nazev)
{
    const QHash<QString, TWqEdit *> pole_ = {
        {u"zakazka"_s, o.EditZAKAZKA}, {u"zakazka_n"_s, o.EditZAKAZKA_N}, {u"banka"_s, o.EditD_B_KOD},
        {u"stredisko"_s, o.EditStredisko}, {u"p_ico"_s, o.EditP_ICO}, {u"p_nazev1"_s, o.EditP_NAZEV1}};
    // An unknown name gives a null pointer, which f1Pickers would dereference, so a row with a new
    // field needs an entry here as well.
    return pole_.value(nazev);
}
} // namespace

// videno is the preset the picker should have been given and vysledek the text expected afterwards
// in vysledekPole, often a different field, to show that the choice was looked up and not merely
// copied.
void TestFak21::f1Pickers_data()
{
    QTest::addColumn<QString>("funkce");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("videno");
    QTest::addColumn<QString>("vysledekPole");
    QTest::addColumn<QString>("vysledek");
    const QString faktura = u"FAKTURA"_s;
    QTest::newRow("order") << faktura << u"zakazka"_s << false << u"5"_s << u"order: '5'"_s << u"zakazka_n"_s
                           << u"Se slevou"_s;
    // The order may not be changed in an invoice made from an order, so F1 must ask no picker and
    // leave the name empty.
    QTest::newRow("order fixed by an order's invoice")
        << u"ZAKAZKA"_s << u"zakazka"_s << false << u"5"_s << QString() << u"zakazka_n"_s << QString();
    QTest::newRow("bank, code list 7") << faktura << u"banka"_s << false << u"X"_s << u"list 7: 'X'"_s
                                       << u"banka"_s << u"CS"_s;
    QTest::newRow("centre, code list 1") << faktura << u"stredisko"_s << false << u"9"_s << u"list 1: '9'"_s
                                         << u"stredisko"_s << u"2001"_s;
    QTest::newRow("partner by IČO") << faktura << u"p_ico"_s << false << u"87654321"_s
                                    << u"partner: 87654321/0 ''"_s << u"p_nazev1"_s << u"Dřevo s.r.o."_s;
    // The preset carries a space after the typed name, and Ctrl in the next row puts "%" in front
    // of it so that the name is found anywhere.
    QTest::newRow("partner by name") << faktura << u"p_nazev1"_s << false << u"Dřevo"_s
                                     << u"partner: 0/0 'Dřevo '"_s << u"p_ico"_s << QString::number(Partner);
    QTest::newRow("partner anywhere in the name")
        << faktura << u"p_nazev1"_s << true << u"Dřevo"_s << u"partner: 0/0 '%Dřevo '"_s << u"p_ico"_s
        << QString::number(Partner);
}

void TestFak21::f1Pickers()
{
    QFETCH(QString, funkce);
    QFETCH(QString, pole);
    QFETCH(bool, ctrl);
    QFETCH(QString, napsano);
    QFETCH(QString, videno);
    QFETCH(QString, vysledekPole);
    QFETCH(QString, vysledek);
    ScriptedMessages zpravy;
    registrujVybery();
    Volajici v;
    v.ukaz(funkce);
    // The window is already shown when ucetnictvi changes, so NastavPole is called by hand before
    // any key is sent to the centre field.
    v.okno->ucetnictvi = u"UEKOR"_s;
    v.okno->NastavPole();
    TWqEdit *edit = textovePole(*v.okno, pole);
    edit->setText(napsano);
    QTest::keyClick(edit, Qt::Key_F1, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(g_videno, videno);
    QCOMPARE(textovePole(*v.okno, vysledekPole)->text(), vysledek);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestFak21::movementPickList()
{
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz();
    QString titulek;
    int radek = 0;
    // Prepared before F1, because keyClick returns only after the list has closed. hotovo then
    // confirms that the step really ran.
    ModalniKroky kroky({naSeznamu(titulek, radek, 1)});
    QTest::keyClick(v.okno->EditPohyb, Qt::Key_F1);
    QVERIFY(kroky.hotovo());
    QCOMPARE(titulek, u"Vyberte pohyb"_s);
    // 50, 51, 52, 53, 60, 70: the list opens on the movement shown.
    QCOMPARE(radek, 2);
    // The rows count from 1: movement 51 is the second, and one Down before Enter gives 52.
    // Movement 55 is not in the list, as it is not allowed for invoices.
    QCOMPARE(v.okno->EditPohyb->text(), u"52"_s);
    QCOMPARE(v.okno->EditPohyb_N->text(), u"Pohyb 52"_s);
    QVERIFY(v.okno->zmena);
}

// A note with text gets a line break before the standard text, an empty one does not, and Escape
// leaves the note alone.
void TestFak21::memoStandardText_data()
{
    QTest::addColumn<QString>("poznamka");
    QTest::addColumn<int>("dolu");
    QTest::addColumn<QString>("ocekavano");
    QTest::newRow("appended to the note") << u"Vlastní"_s << 1 << u"Vlastní\nDaň odvede zákazník."_s;
    QTest::newRow("lines into an empty note") << QString() << 0 << u"První řádek\nDruhý řádek"_s;
    QTest::newRow("left without choosing") << u"Vlastní"_s << -1 << u"Vlastní"_s;
}

void TestFak21::memoStandardText()
{
    QFETCH(QString, poznamka);
    QFETCH(int, dolu);
    QFETCH(QString, ocekavano);
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz();
    v.okno->ME_pozn->setPlainText(poznamka);
    QString titulek;
    int radek = 0;
    ModalniKroky kroky({naSeznamu(titulek, radek, dolu)});
    QTest::keyClick(v.okno->ME_pozn, Qt::Key_F1);
    QVERIFY(kroky.hotovo());
    QCOMPARE(titulek, u"Vyberte text"_s);
    QCOMPARE(v.okno->ME_pozn->toPlainText(), ocekavano);
    // After a choice the caret should stand behind the inserted text, ready for more typing. After
    // Escape nothing was inserted, so its position is not checked.
    if (dolu >= 0)
        QCOMPARE(v.okno->ME_pozn->textCursor().position(), ocekavano.size());
}

// A number between # signs on the first line is a request for that standard text: the line is
// removed and the text appended at the end, so "#7#" above "Vlastní" leaves "Vlastní" first. An
// unknown number is removed too, with nothing added, while anything that is not a number stays as
// typed.
void TestFak21::memoNumberedText_data()
{
    QTest::addColumn<QString>("poznamka");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("ocekavano");
    // Enter puts its new line after the text, where the caret is.
    QTest::newRow("on Enter") << u"#7#\nVlastní"_s << true << u"Vlastní\nDaň odvede zákazník.\n"_s;
    QTest::newRow("on leaving, several lines") << u"#3#"_s << false << u"První řádek\nDruhý řádek"_s;
    QTest::newRow("unknown number") << u"#99#\nVlastní"_s << false << u"Vlastní"_s;
    QTest::newRow("no number between") << u"#x#\nVlastní"_s << false << u"#x#\nVlastní"_s;
    QTest::newRow("only the first line counts") << u"Vlastní\n#7#"_s << false << u"Vlastní\n#7#"_s;
}

void TestFak21::memoNumberedText()
{
    QFETCH(QString, poznamka);
    QFETCH(bool, enter);
    QFETCH(QString, ocekavano);
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz();
    v.okno->ME_pozn->setPlainText(poznamka);
    // setPlainText leaves the caret at the start, where Enter would break the line before the
    // number instead of after the text.
    v.okno->ME_pozn->moveCursor(QTextCursor::End);
    if (enter)
        QTest::keyClick(v.okno->ME_pozn, Qt::Key_Return);
    else
        opust(v.okno->ME_pozn);
    QCOMPARE(v.okno->ME_pozn->toPlainText(), ocekavano);
}

void TestFak21::leavingBankField()
{
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz();
    v.okno->EditD_B_KOD->setText(u"CS"_s);
    // A pick list or box over the window does not leave the field.
    opust(v.okno->EditD_B_KOD, Qt::ActiveWindowFocusReason);
    // The account is still empty although CS is already in the field, so the loss of focus to
    // another window did not load the bank.
    QCOMPARE(v.okno->EditD_UCET->text(), QString());
    opust(v.okno->EditD_B_KOD);
    QCOMPARE(v.okno->EditD_PRED->text(), QString());
    QCOMPARE(v.okno->EditD_UCET->text(), u"987654"_s);
    // From the bank without a prefix to the one with "19", so both the prefix and the account have
    // to be replaced. Ending on KB also gives the save its expected values.
    v.okno->EditD_B_KOD->setText(u"KB"_s);
    opust(v.okno->EditD_B_KOD);
    QCOMPARE(v.okno->EditD_PRED->text(), u"19"_s);
    QCOMPARE(v.okno->EditD_UCET->text(), u"123456"_s);
    QVERIFY(v.okno->Uloz());
    QCOMPARE(v.hlavicka.d_b_kod, u"KB"_s);
    QCOMPARE(v.hlavicka.d_ucet, u"123456"_s);
}

void TestFak21::certificationNote_data()
{
    QTest::addColumn<QString>("certifikace");
    QTest::addColumn<QStringList>("poznamka");
    QTest::addColumn<QString>("ocekavano");
    QTest::newRow("empty note takes it") << u"Certifikát ISO 9001"_s << QStringList()
                                         << u"\nCertifikát ISO 9001"_s;
    QTest::newRow("blank lines count as empty") << u"Certifikát ISO 9001"_s << QStringList{QString(), QString()}
                                                << u"\nCertifikát ISO 9001"_s;
    QTest::newRow("a note is kept") << u"Certifikát ISO 9001"_s << QStringList{u"Vlastní"_s} << u"Vlastní"_s;
    QTest::newRow("no certification") << QString() << QStringList() << QString();
}

void TestFak21::certificationNote()
{
    QFETCH(QString, certifikace);
    QFETCH(QStringList, poznamka);
    QFETCH(QString, ocekavano);
    ScriptedMessages zpravy;
    // Set before ukaz, since the note is filled while the window is being shown. Only a null
    // string keeps the parameter out of the table, hence the conversion of an empty one.
    setParameterFak21(u"CERTIFIKACE"_s, certifikace.isEmpty() ? QString() : certifikace);
    Volajici v;
    v.hlavicka.pozn = poznamka;
    v.ukaz();
    QCOMPARE(v.okno->ME_pozn->toPlainText(), ocekavano);
    // A note filled in by the window is not the user's change, so closing must not ask about it.
    QVERIFY(!v.okno->zmena);
}

// The bool columns state what is open: the movement, the order, the remaining fields with saving,
// and the correction action. The enumerations are cast to int because the columns are declared as
// int and the types must match exactly.
void TestFak21::statesAndFocus_data()
{
    QTest::addColumn<int>("akce");
    QTest::addColumn<QString>("funkce");
    QTest::addColumn<int>("stav");
    QTest::addColumn<bool>("pohyb");
    QTest::addColumn<bool>("zakazka");
    QTest::addColumn<bool>("zapis");
    QTest::addColumn<bool>("oprava");
    QTest::addColumn<QString>("fokus");
    const QString faktura = u"FAKTURA"_s;
    QTest::newRow("new") << int(AkceNew) << faktura << int(FakturaPrazdna) << true << true << true << false
                         << u"pohyb"_s;
    QTest::newRow("change") << int(AkceUpdate) << faktura << int(FakturaZadana) << false << true << true << false
                            << u"zakazka"_s;
    // With both the movement and the order locked, the focus goes on to the customer's name, the
    // first field of interest that can be edited.
    QTest::newRow("change of an order's invoice") << int(AkceUpdate) << u"ZAKAZKA"_s << int(FakturaZadana)
                                                  << false << false << true << false << u"odberatel"_s;
    QTest::newRow("detail of an empty invoice") << int(AkceDetail) << faktura << int(FakturaPrazdna) << false
                                                << false << false << true << u"zpet"_s;
    QTest::newRow("detail of a saved header") << int(AkceDetail) << faktura << int(FakturaZadana) << false
                                              << false << false << true << u"zpet"_s;
    // A booked invoice differs from a saved header only in that its correction is disabled as
    // well.
    QTest::newRow("detail of a booked invoice") << int(AkceDetail) << faktura << int(FakturaZauctovana) << false
                                                << false << false << false << u"zpet"_s;
}

void TestFak21::statesAndFocus()
{
    QFETCH(int, akce);
    QFETCH(QString, funkce);
    QFETCH(int, stav);
    QFETCH(bool, pohyb);
    QFETCH(bool, zakazka);
    QFETCH(bool, zapis);
    QFETCH(bool, oprava);
    QFETCH(QString, fokus);
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz(funkce, static_cast<TTypAkce>(akce), static_cast<TStavFaktury>(stav));
    TQZ_F_FAK21 &o = *v.okno;
    QCOMPARE(!o.EditPohyb->Cteni(), pohyb);
    QCOMPARE(!o.EditZAKAZKA->Cteni(), zakazka);
    // The date field is cast because a braced list in a range for needs all its elements to be of
    // one type.
    for (TWqEdit *edit : {o.EditD_B_KOD, o.EditP_ICO, o.EditO_NAZEV1, static_cast<TWqEdit *>(o.DateEditDAT_VYS),
                          o.EditFUHRADY})
        QCOMPARE(!edit->Cteni(), zapis);
    QCOMPARE(!o.ME_pozn->Cteni(), zapis);
    QCOMPARE(o.AUloz->isEnabled(), zapis);
    QCOMPARE(o.ANovyPartner->isEnabled(), zapis);
    QCOMPARE(o.AOprava->isEnabled(), oprava);
    // No invoice entry is kept here to print.
    QVERIFY(!o.ATisk->isEnabled());
    // The supplier and the names shown beside codes are never typed.
    QVERIFY(o.EditD_NAZEV1->Cteni());
    QVERIFY(o.EditPohyb_N->Cteni());
    QVERIFY(o.EditD_UCET->Cteni());
    const QHash<QString, QWidget *> fokusy = {{u"pohyb"_s, o.EditPohyb},
                                              {u"zakazka"_s, o.EditZAKAZKA},
                                              {u"odberatel"_s, o.EditO_NAZEV1},
                                              {u"zpet"_s, o.ButtonZpet}};
    QCOMPARE(o.focusWidget(), fokusy.value(fokus));
}

void TestFak21::newPartner()
{
    ScriptedMessages zpravy;
    Volajici v;
    v.ukaz();
    {
        // Left without saving: the recipient stays as it was.
        ModalniKroky kroky({[](QWidget *w) {
            if (auto *detail = jako<TQZ_F_ADR01D>(w))
                QTest::keyClick(detail, Qt::Key_Escape);
        }});
        v.okno->ANovyPartner->trigger();
        QVERIFY(kroky.hotovo());
    }
    QCOMPARE(v.okno->EditP_ICO->text(), u"0"_s);
    // A cancelled partner window must not mark the header as changed, otherwise closing it would
    // ask without cause.
    QVERIFY(!v.okno->zmena);
    ModalniKroky kroky({[](QWidget *w) {
        auto *detail = jako<TQZ_F_ADR01D>(w);
        if (!detail)
            return;
        // The number must not be among the seeded partners, as the detail is meant to save a new
        // one.
        detail->EditICO->setAsInteger(44444444);
        detail->EditNAZEV1->setText(u"Nový odběratel"_s);
        detail->EditPSC->setText(u"60200"_s);
        detail->EditMESTO->setText(u"Brno"_s);
        QTest::keyClick(detail, Qt::Key_F2);
        // If F2 did not save, the detail would stay open and the modal call would never return. It
        // is closed without its question, and the comparisons below report the failure.
        if (detail->isVisible()) {
            detail->zmena = 0;
            detail->reject();
        }
    }});
    v.okno->ANovyPartner->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(v.okno->EditP_ICO->text(), u"44444444"_s);
    QCOMPARE(v.okno->EditP_NAZEV1->text(), u"Nový odběratel"_s);
    QCOMPARE(v.okno->EditP_MESTO->text(), u"Brno"_s);
    // A registered partner: the recipient's fields are locked.
    QVERIFY(v.okno->EditP_NAZEV1->Cteni());
    QVERIFY(v.okno->zmena);
    QCOMPARE(v.okno->focusWidget(), v.okno->EditP_ICO);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestFak21::modalAsKeptWindow()
{
    ScriptedMessages zpravy;
    // Goes through the function that the invoice entry uses, which shows a header window of its
    // own. v.okno is never shown here, so only the header is filled and ukaz is not called.
    const auto zahlavi = TQZ_F_FAK20::ukazZahlavi;
    Volajici v;
    v.vyplnPlatnou();
    // Observations made inside the steps are kept in variables and checked afterwards. A failing
    // QVERIFY inside the lambda would only leave the lambda and could leave the modal window open.
    bool fokusNaPohybu = false;
    {
        ModalniKroky kroky({[&](QWidget *w) {
            auto *o = jako<TQZ_F_FAK21>(w);
            if (!o)
                return;
            fokusNaPohybu = o->focusWidget() == o->EditPohyb;
            // Typed and saved with F2 in the window; the value has to appear in the caller's
            // header after the call returns.
            QTest::keyClicks(o->EditKsymbol, u"0308"_s);
            QTest::keyClick(o, Qt::Key_F2);
            zavriPoKroku(*o);
        }});
        QCOMPARE(zahlavi({AkceNew, u"FAKTURA"_s, FakturaPrazdna, v.hlavicka, v.polozky}), FakturaZadana);
        QVERIFY(kroky.hotovo());
    }
    QVERIFY(fokusNaPohybu);
    QCOMPARE(v.hlavicka.ksymbol, u"0308"_s);
    QCOMPARE(v.hlavicka.pohyb_n, u"Pohyb 51"_s);
    // The kept window registered the saving of its geometry.
    QVERIFY(VstupyFrame::ZapisNastaveni::FAK21.registrovan());

    // Shown again on the saved header: the detail, then "Oprava" and back.
    bool fokusNaZpet = false;
    bool opravaPovolena = false;
    bool poOprave = false;
    {
        ModalniKroky kroky({[&](QWidget *w) {
            auto *o = jako<TQZ_F_FAK21>(w);
            if (!o)
                return;
            fokusNaZpet = o->focusWidget() == o->ButtonZpet;
            opravaPovolena = o->AOprava->isEnabled() && !o->AUloz->isEnabled();
            // F6 turns the detail into a change: the order opens and takes the focus, and saving
            // becomes available. Nothing is typed, so the Escape below closes without a question,
            // and the state returned is still FakturaZadana.
            QTest::keyClick(o, Qt::Key_F6);
            poOprave = o->Akce == AkceUpdate && !o->EditZAKAZKA->Cteni() && o->AUloz->isEnabled() &&
                       o->focusWidget() == o->EditZAKAZKA;
            QTest::keyClick(o, Qt::Key_Escape);
            zavriPoKroku(*o);
        }});
        QCOMPARE(zahlavi({AkceDetail, u"FAKTURA"_s, FakturaZadana, v.hlavicka, v.polozky}), FakturaZadana);
        QVERIFY(kroky.hotovo());
    }
    QVERIFY(fokusNaZpet);
    QVERIFY(opravaPovolena);
    QVERIFY(poOprave);
    QVERIFY(zpravy.shown().isEmpty());
}

// Supplies main with the application object that widgets need. The class with Q_OBJECT is declared
// in this source file rather than a header, so its moc output has to be included after it.
QTEST_MAIN(TestFak21)
#include "tst_fak21.moc"
