#include "tests/support/TestRows.h"
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "invoicing/FAK/QZ_U_FAK01.h"
#include "invoicing/FAK/QZ_U_FAK01D.h"
#include "invoicing/FAK/QZ_U_FAK05.h"
#include "invoicing/VstupyInvoicing.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "tests/warehouse/MovementFixture.h"
#include "warehouse/VstupyWarehouse.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using MovementFixture::radek;
using MovementFixture::vyprazdniTabulky;

// The row actions of the delivery-note register: the detail and the payment
// correction, what each action opens for each kind of note, which actions
// the rights and the registered windows enable, and the order's folder.

namespace
{

// Row locks are taken by id, while the tests know their notes by dodlist.
qint64 idNoty(int dodlist)
{
    return Sql::value(db(), u"select id from faktury where dodlist = ?"_s, {dodlist}).toLongLong();
}

// A note of 1210 with nothing paid: dodlist, druh, znak, zakazka.
void nota(int dodlist, const QString &druh, const QString &znak, int zakazka)
{
    // The overpayment is the payment less the total, 0 - 1210 = -1210, so a negative value is a
    // debt. The recipient and the invoice number are derived from dodlist, which lets a test tell
    // the notes apart: note 2 has "Příjemce 2" and 2026002.
    radek(u"faktury"_s,
          u"stredisko, dodlist, druh, znak, obdobi, zakazka, ico, orgj, kc_celkem, kc_uhrada, kc_preplat, "
          u"prijemce, cisfa, mena"_s,
          {1001, dodlist, druh, znak, 202611, zakazka, 111, 1, 1210, 0, -1210, u"Příjemce %1"_s.arg(dodlist),
           2026000 + dodlist, QString()});
}

// What the register's stand-in windows were asked for, as "window dodlist".
QStringList volani;
TTypAkce navratZahlavi = AkceDetail;
// Likewise for the cancellation: true means the user went through with it.
bool navratZruseni = false;

// The register's own windows replaced by stand-ins that note the call.
void nahradOkna(TQZ_F_FAK01 &okno)
{
    // A saved correction also changes the row in the database, so a test can see from the
    // recipient whether the register read its list again. Otherwise the action received is handed
    // back and the row stays as it was.
    okno.collaborators.opravaZahlavi = [](int dodlist, TTypAkce akce) {
        volani << u"OpravaZahlavi %1"_s.arg(dodlist);
        if (navratZahlavi == AkceUpdate)
            Sql::exec(db(), u"update faktury set prijemce = 'Opraveno' where dodlist = ?"_s, {dodlist});
        return navratZahlavi == AkceUpdate ? AkceUpdate : akce;
    };
    // Sets the cancelled mark as the real window's result would appear in the row, and reports
    // whether anything changed.
    okno.collaborators.zruseni = [](int dodlist) {
        volani << u"Zruseni %1"_s.arg(dodlist);
        if (navratZruseni)
            Sql::exec(db(), u"update faktury set znak = '!' where dodlist = ?"_s, {dodlist});
        return navratZruseni;
    };
    okno.collaborators.upominka = [](int dodlist) { volani << u"Upominka %1"_s.arg(dodlist); };
}

// The register from the menu over every note, in the order of their numbers.
std::unique_ptr<TQZ_F_FAK01> otevri()
{
    auto okno = std::make_unique<TQZ_F_FAK01>(nullptr);
    nahradOkna(*okno);
    if (!okno->Priprav())
        return nullptr;
    okno->show();
    // The tests look at the focused widget and move the focus, which needs an active window.
    if (!QTest::qWaitForWindowActive(okno.get()))
        return nullptr;
    // The filters are opened wide because the notes differ in kind and state; one hidden by a
    // filter could not be found by naNotu.
    okno->NastavZdroj(DeliveryNoteSource::All);
    okno->NastavStav(DeliveryNoteState::All);
    okno->NastavObdobi(DeliveryNotePeriod::All);
    okno->NastavTrideni(DeliveryNoteSort::DeliveryNote);
    return okno;
}

// The register with its cursor on the note.
bool naNotu(TQZ_F_FAK01 &okno, int dodlist)
{
    // Searches the rows shown, so a note that is not in the list gives false.
    for (int r = 0; r < okno.model().rowCount(); ++r) {
        if (okno.model().hodnota(r, u"dodlist"_s).toInt() == dodlist) {
            okno.DBGridSeznam->setCurrentIndex(okno.model().index(r, 0));
            // Moving the grid is not enough: the register's own key has to have followed the
            // cursor to the same note.
            return okno.Klic.dodlist == dodlist;
        }
    }
    return false;
}

// Finds an action by the Czech name used in the test tables. The names are kept here and not read
// from the action's text, so a changed caption does not break the lookup; an unknown name gives
// null.
QAction *akce(TQZ_F_FAK01 &okno, const QString &nazev)
{
    const std::pair<const char *, QAction *> akce[] = {
        {"Detail", okno.ADetail},         {"Oprava úhrady", okno.AOprava},  {"Oprava záhlaví", okno.AZahlaviOpr},
        {"Zrušení", okno.AZruseni},       {"Tisk", okno.ATisk},             {"Pohyby", okno.APohyby},
        {"Upomínka", okno.AUpominka},     {"Dodací list k faktuře", okno.ABaliky},
        {"Dokumentace", okno.ADokumentace}};
    for (const auto &[text, a] : akce)
        if (nazev == QString::fromUtf8(text))
            return a;
    return nullptr;
}

// Lists the actions that are both enabled and visible, in the fixed order below, so the expected
// lists have to follow that order.
QStringList povoleneAkce(TQZ_F_FAK01 &okno)
{
    QStringList povolene;
    for (const char *nazev : {"Detail", "Oprava úhrady", "Oprava záhlaví", "Zrušení", "Tisk", "Pohyby", "Upomínka",
                              "Dodací list k faktuře", "Dokumentace"}) {
        // The result is used without a null check, so each name in this list must also be known to
        // akce.
        QAction *a = akce(okno, QString::fromUtf8(nazev));
        if (a->isEnabled() && a->isVisible())
            povolene << QString::fromUtf8(nazev);
    }
    return povolene;
}

// Just the texts of the boxes shown, in order, so that they compare with a list from a test table.
QStringList textyZprav(const ScriptedMessages &zpravy)
{
    QStringList texty;
    for (const ZpravaOkna &zprava : zpravy.shown())
        texty << zprava.text;
    return texty;
}

// The windows of the sawmill and the warehouse under their keys.
void registrujOkna()
{
    // Makes a handler that notes its window name and the note, such as "TiskReziva 3". The inner
    // function keeps only the pointer to the name, which is enough because a string literal lives
    // as long as the program.
    const auto zaznam = [](const char *okno) {
        return [okno](int dodlist) { volani << QString::fromLatin1(okno) + u' ' + QString::number(dodlist); };
    };
    VstupyInvoicing::TiskFakturyReziva.registruj(zaznam("TiskReziva"));
    VstupyInvoicing::TiskFakturyKulatiny.registruj(zaznam("TiskKulatiny"));
    VstupyInvoicing::PohybyReziva.registruj(zaznam("PohybyReziva"));
    VstupyInvoicing::PohybyKulatiny.registruj(zaznam("PohybyKulatiny"));
    VstupyInvoicing::BalikyDodacihoListu.registruj(zaznam("Baliky"));
    VstupyWarehouse::PohybyDodacihoListu.registruj(zaznam("Pohyby"));
}

// The entries are global and would stay registered for the tests that follow, among them those
// that expect the windows to be absent.
void zrusOkna()
{
    for (const Vstup<void(int)> *vstup :
         {&VstupyInvoicing::TiskFakturyReziva, &VstupyInvoicing::TiskFakturyKulatiny, &VstupyInvoicing::PohybyReziva,
          &VstupyInvoicing::PohybyKulatiny, &VstupyInvoicing::BalikyDodacihoListu, &VstupyWarehouse::PohybyDodacihoListu})
        vstup->zrus();
}
} // namespace

// One database serves the whole class, while its notes are written anew for each test and each row
// of a test table. A test may therefore change or delete notes freely.
class TestDeliveryNoteActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void detailSazeb();
    void detailTexty_data();
    void detailTexty();
    void opravaUhrady();
    void opravaUhradyOdmitnuta_data();
    void opravaUhradyOdmitnuta();
    void povoleni_data();
    void povoleni();
    void pilaVypnuta();
    void rozcestnik_data();
    void rozcestnik();
    void tiskZbozi();
    void znovuNacteni_data();
    void znovuNacteni();
    void dokumentace();
    void dokumentaceOdmitnuta_data();
    void dokumentaceOdmitnuta();

private:
    // Its settings also open the second connection that holds a lock in opravaUhradyOdmitnuta.
    TestDatabase m_database;
};

// The engine check comes first, so nothing is created when the tests cannot run. The user is
// signed in once; povoleni narrows the rights on the window itself.
void TestDeliveryNoteActions::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
}

// Notes 1 to 4 are plain, from an order (Z), sawn timber (R) and logs (M); note 5 is cancelled.
// The tables refer to them by these numbers, so changing a kind here changes the meaning of many
// rows below.
void TestDeliveryNoteActions::init()
{
    vyprazdniTabulky({u"faktury"_s, u"zakazky"_s});
    // The slash and the colon in the name are there for the folder tests, where they have to be
    // replaced.
    radek(u"zakazky"_s, u"zakazka, nazev"_s, {457, u"Sklad A/3: sever"_s});
    nota(1, QString(), QString(), 457);
    nota(2, u"Z"_s, QString(), 457);
    nota(3, u"R"_s, QString(), 0);
    nota(4, u"M"_s, QString(), 0);
    nota(5, QString(), u"!"_s, 0);
    parametr(u"MENU_PILA"_s, u"ano"_s);
    // These variables outlive a test, so what the previous one left is dropped here.
    volani.clear();
    navratZahlavi = AkceDetail;
    navratZruseni = false;
}

// Qt Test calls this after a failed test too, so the registrations go even when a check ended the
// test early.
void TestDeliveryNoteActions::cleanup()
{
    zrusOkna();
}

// Amounts with the same rate are added into one line of the detail: rates 1 and 3 are both 21 %,
// so the base is 100 + 50 = 150 and the tax 21 + 10.5 = 31.5. A rate with no amounts has its
// labels and fields hidden.
void TestDeliveryNoteActions::detailSazeb()
{
    // Rates 1 and 3 on one line, rate 2 unused.
    Sql::exec(db(),
              u"update faktury set dph0 = 0, kc0 = 40, dph1 = 21, kc1 = 100, kc_dph1 = 21, dph3 = 21, kc3 = 50, "
              u"kc_dph3 = 10.5, dph2 = 0, kc2 = 0, kc_dph2 = 0 where dodlist = 1"_s);
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(naNotu(*okno, 1));
    TQZ_F_FAK01D &detail = VytvorFAK01D();
    // The detail takes its note from the register's cursor and its mode from Akce, so both are set
    // before Zobrazeni.
    detail.Seznam = okno.get();
    detail.Akce = AkceDetail;
    QVERIFY(detail.Zobrazeni());
    QCOMPARE(detail.windowTitle(), u"Detail dodacího listu - prohlížení"_s);
    QCOMPARE(detail.LabelKC0->text(), u"Základ DPH 0%:"_s);
    QVERIFY(detail.EditKC0->value() == Money::fromWhole(40));
    QCOMPARE(detail.LabelKC1->text(), u"Základ DPH 21%:"_s);
    QCOMPARE(detail.LabelKC_DPH1->text(), u"DPH 21%:"_s);
    QVERIFY(detail.EditKC1->value() == Money::fromWhole(150));
    QVERIFY(detail.EditKC_DPH1->value() == Money::fromDouble(31.5));
    QVERIFY(!detail.EditKC1->isHidden());
    // isHidden asks about the widget's own state, so it gives a true answer even if the window
    // around it is not on the screen.
    for (QWidget *sazba2 : std::initializer_list<QWidget *>{detail.LabelKC2, detail.EditKC2, detail.LabelKC_DPH2,
                                                            detail.EditKC_DPH2})
        QVERIFY(sazba2->isHidden());
    QCOMPARE(detail.LabelNazevZakazky->text(), u"Sklad A/3: sever"_s);
    // Viewing changes nothing.
    QVERIFY(!detail.AUloz->isEnabled());
    QVERIFY(detail.EditKC_UHRADA->Cteni());
    QVERIFY(detail.EditPOZN->Cteni());

    // A second rate shows its own line.
    Sql::exec(db(), u"update faktury set dph2 = 12, kc2 = 200, kc_dph2 = 24 where dodlist = 1"_s);
    // The register is not loaded again here: showing the detail once more has to bring in the
    // changed amounts by itself.
    QVERIFY(detail.Zobrazeni());
    QVERIFY(!detail.EditKC2->isHidden());
    QCOMPARE(detail.LabelKC2->text(), u"Základ DPH 12%:"_s);
    QVERIFY(detail.EditKC_DPH2->value() == Money::fromWhole(24));
}

// Each row pairs a note and its currency with the texts of kind and state and with four labels
// that name the currency.
void TestDeliveryNoteActions::detailTexty_data()
{
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<QString>("mena");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("stav");
    QTest::addColumn<QStringList>("popisy");
    // A note without a currency is shown in crowns. The texts are compared letter by letter,
    // spacing included.
    const QStringList koruny{u"Kč za zboží:"_s, u"Úhrada CZK:"_s, u"PřeplatekCZK:"_s, u"Sleva/přirážka CZK:"_s};
    QTest::newRow("plain, no currency") << 1 << QString() << QString() << u"zaúčtovaná"_s << koruny;
    QTest::newRow("from an order") << 2 << QString() << u"ze zakázky"_s << u"zaúčtovaná"_s << koruny;
    // With a currency given, the goods label uses its sign and the other three its code.
    QTest::newRow("sawn timber in euros")
        << 3 << u"EUR"_s << u"za řezivo"_s << u"zaúčtovaná"_s
        << QStringList{u"€ za zboží:"_s, u"Úhrada EUR:"_s, u"PřeplatekEUR:"_s, u"Sleva/přirážka EUR:"_s};
    QTest::newRow("logs") << 4 << QString() << u"za kulatinu"_s << u"zaúčtovaná"_s << koruny;
    QTest::newRow("cancelled") << 5 << QString() << QString() << u"! - zrušená"_s << koruny;
}

void TestDeliveryNoteActions::detailTexty()
{
    QFETCH(int, dodlist);
    QFETCH(QString, mena);
    QFETCH(QString, druh);
    QFETCH(QString, stav);
    QFETCH(QStringList, popisy);
    // nota leaves the currency empty, so it is written here before the register reads the note.
    Sql::exec(db(), u"update faktury set mena = ? where dodlist = ?"_s, {mena, dodlist});
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(naNotu(*okno, dodlist));
    TQZ_F_FAK01D &detail = VytvorFAK01D();
    detail.Seznam = okno.get();
    detail.Akce = AkceDetail;
    QVERIFY(detail.Zobrazeni());
    QCOMPARE(detail.EditDODLIST->asInteger(), dodlist);
    QCOMPARE(detail.EditDruh->text(), druh);
    QCOMPARE(detail.EditStav->text(), stav);
    // The outer brackets keep the commas of the list from splitting the macro's arguments.
    QCOMPARE((QStringList{detail.LabelKC_CVYR->text(), detail.LabelKC_UHRADA->text(),
                          detail.LabelKC_PREPLAT->text(), detail.LabelKC_SLEVA->text()}),
             popisy);
}

// Triggering the action does not return until the modal detail is closed, so the user's part is
// prepared beforehand as a step. The step types a payment of 1000 against 1210, which leaves 1000
// - 1210 = -210, adds a note and saves.
void TestDeliveryNoteActions::opravaUhrady()
{
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(naNotu(*okno, 2));
    const qint64 id = idNoty(2);
    QString titulek;
    bool fokusNaUhrade = false;
    bool jenUhradaAPoznamka = false;
    bool zamceno = false;
    Money preplatekVOkne;
    // The step only records what it sees, and the checks follow once the window is closed. A
    // failed check in here would leave just this function, with the modal window still open.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_FAK01D>(w);
        // Any other window is left alone; the values then keep their defaults and the checks below
        // fail.
        if (!detail)
            return;
        titulek = detail->windowTitle();
        fokusNaUhrade = QApplication::focusWidget() == detail->EditKC_UHRADA;
        // The payment and the note can be edited, while two fields that stand for the rest remain
        // read-only.
        jenUhradaAPoznamka = !detail->EditKC_UHRADA->Cteni() && !detail->EditPOZN->Cteni() &&
                             detail->EditPRIJEMCE->Cteni() && detail->EditKC_CELKEM->Cteni();
        // The row has to be locked while the detail is open, and the last check makes sure that
        // the lock is gone after saving.
        zamceno = RowLock::isHeldInProcess(u"faktury"_s, id);
        detail->EditKC_UHRADA->setText(u"1000"_s);
        // Leaving the payment shows what is still owed.
        detail->EditPOZN->setFocus();
        preplatekVOkne = detail->EditKC_PREPLAT->value();
        detail->EditPOZN->setText(u"Splátka"_s);
        detail->AUloz->trigger();
    }});
    ScriptedMessages zpravy;
    okno->AOprava->trigger();
    QVERIFY(kroky.hotovo());
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(titulek, u"Detail dodacího listu - oprava úhrady"_s);
    QVERIFY(fokusNaUhrade);
    QVERIFY(jenUhradaAPoznamka);
    QVERIFY(zamceno);
    QVERIFY(preplatekVOkne == Money::fromWhole(-210));
    // Read from the database, so the check does not rely on what the window shows.
    QSqlQuery radek = Sql::exec(db(), u"select kc_uhrada, kc_preplat, pozn from faktury where id = ?"_s, {id});
    QVERIFY(radek.next());
    QVERIFY(Money::fromSql(radek.value(0)) == Money::fromWhole(1000));
    QVERIFY(Money::fromSql(radek.value(1)) == Money::fromWhole(-210));
    QCOMPARE(radek.value(2).toString(), u"Splátka"_s);
    // The list was read again and stands on the note; the row is free.
    QCOMPARE(okno->Klic.dodlist, 2);
    QVERIFY(Money::fromSql(okno->model().hodnota(okno->aktualniRadek(), u"kc_preplat"_s)) ==
            Money::fromWhole(-210));
    QVERIFY(!RowLock::isHeldInProcess(u"faktury"_s, id));
}

// The two refusals are told in different ways: a cancelled note on the status bar, a lock held by
// someone else in a message box. Each row leaves the other place empty, so a message in the wrong
// one fails.
void TestDeliveryNoteActions::opravaUhradyOdmitnuta_data()
{
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<bool>("drzena");
    QTest::addColumn<QString>("stavovyRadek");
    QTest::addColumn<QStringList>("zpravy");
    QTest::newRow("cancelled") << 5 << false << u"Nelze opravovat zrušený dodací list!"_s << QStringList();
    QTest::newRow("held by another user") << 2 << true << QString() << QStringList{ZamcenaVeta};
}

void TestDeliveryNoteActions::opravaUhradyOdmitnuta()
{
    QFETCH(int, dodlist);
    QFETCH(bool, drzena);
    QFETCH(QString, stavovyRadek);
    QFETCH(QStringList, zpravy);
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(naNotu(*okno, dodlist));
    // Declared outside the condition so that the foreign lock lasts until the end of the test.
    std::unique_ptr<CiziZamek> zamek;
    if (drzena)
        zamek = std::make_unique<CiziZamek>(m_database.settings(), u"faktury"_s, idNoty(dodlist));
    // No steps are given because no window may open.
    ModalniKroky kroky({});
    ScriptedMessages zobrazene;
    okno->AOprava->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(textyZprav(zobrazene), zpravy);
    QCOMPARE(okno->StatusBar->JeChyba() ? okno->StatusBar->TextChyba() : QString(), stavovyRadek);
    // The payment is still the 0 that nota stored.
    QCOMPARE(Sql::value(db(), u"select kc_uhrada from faktury where dodlist = ?"_s, {dodlist}).toDouble(), 0.0);
}

// The expected actions depend on the rights, on the registered windows and on the kind of note;
// dodlist 0 stands for an empty list. The names are in the order in which povoleneAkce returns
// them.
void TestDeliveryNoteActions::povoleni_data()
{
    QTest::addColumn<QString>("prava");
    QTest::addColumn<bool>("registrovano");
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<QStringList>("povolene");
    const QString vse = u"PANZ"_s;
    QTest::newRow("every right")
        << vse << true << 2
        << QStringList{u"Detail"_s,   u"Oprava úhrady"_s, u"Oprava záhlaví"_s,        u"Zrušení"_s,    u"Tisk"_s,
                       u"Pohyby"_s,   u"Upomínka"_s,      u"Dodací list k faktuře"_s, u"Dokumentace"_s};
    // Without the right to change, both corrections, the cancellation and the reminder are off.
    QTest::newRow("view only") << u"P   "_s << true << 2
                               << QStringList{u"Detail"_s, u"Tisk"_s, u"Pohyby"_s, u"Dodací list k faktuře"_s,
                                              u"Dokumentace"_s};
    QTest::newRow("change without delete")
        << u"PA  "_s << true << 2
        << QStringList{u"Detail"_s, u"Oprava úhrady"_s, u"Oprava záhlaví"_s, u"Tisk"_s,
                       u"Pohyby"_s, u"Upomínka"_s,      u"Dodací list k faktuře"_s, u"Dokumentace"_s};
    // Without the warehouse's window the goods movements stay off.
    QTest::newRow("windows not registered")
        << vse << false << 2
        << QStringList{u"Detail"_s, u"Oprava úhrady"_s, u"Oprava záhlaví"_s,        u"Zrušení"_s,
                       u"Tisk"_s,   u"Upomínka"_s,      u"Dodací list k faktuře"_s, u"Dokumentace"_s};
    // Printing, movements and the package list of sawn timber open registered windows, so all
    // three are off here. Note 2 above keeps its print, which the register opens itself.
    QTest::newRow("sawn timber without the sawmill's windows")
        << vse << false << 3
        << QStringList{u"Detail"_s, u"Oprava úhrady"_s, u"Oprava záhlaví"_s, u"Zrušení"_s, u"Upomínka"_s,
                       u"Dokumentace"_s};
    QTest::newRow("sawn timber with them")
        << vse << true << 3
        << QStringList{u"Detail"_s,   u"Oprava úhrady"_s, u"Oprava záhlaví"_s,        u"Zrušení"_s,    u"Tisk"_s,
                       u"Pohyby"_s,   u"Upomínka"_s,      u"Dodací list k faktuře"_s, u"Dokumentace"_s};
    // Logs lose the print and the movements, but the package list stays enabled: it depends on a
    // registered window only for sawn timber.
    QTest::newRow("logs without the sawmill's windows")
        << vse << false << 4
        << QStringList{u"Detail"_s,   u"Oprava úhrady"_s,         u"Oprava záhlaví"_s, u"Zrušení"_s,
                       u"Upomínka"_s, u"Dodací list k faktuře"_s, u"Dokumentace"_s};
    // An empty list leaves the detail (which then does nothing) and the package list.
    QTest::newRow("empty list") << vse << true << 0
                                << QStringList{u"Detail"_s, u"Dodací list k faktuře"_s};
}

// Windows are registered and notes deleted before the register opens. The rights are replaced
// afterwards, so the list is loaded again to make the actions follow them.
void TestDeliveryNoteActions::povoleni()
{
    QFETCH(QString, prava);
    QFETCH(bool, registrovano);
    QFETCH(int, dodlist);
    QFETCH(QStringList, povolene);
    if (registrovano)
        registrujOkna();
    if (dodlist == 0)
        Sql::exec(db(), u"delete from faktury"_s);
    auto okno = otevri();
    QVERIFY(okno);
    okno->Security = prava;
    okno->NactiSeznam();
    if (dodlist != 0)
        QVERIFY(naNotu(*okno, dodlist));
    QCOMPARE(povoleneAkce(*okno), povolene);
    // The detail is enabled over an empty list, so it is triggered to show that it opens no
    // window.
    if (dodlist == 0) {
        ModalniKroky kroky({});
        okno->ADetail->trigger();
        QVERIFY(kroky.hotovo());
    }
}

// With the sawmill switched off by its parameter, the package list disappears even for a sawn
// timber note with its window registered.
void TestDeliveryNoteActions::pilaVypnuta()
{
    parametr(u"MENU_PILA"_s, u"ne"_s);
    registrujOkna();
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(naNotu(*okno, 3));
    QVERIFY(!okno->ABaliky->isVisible());
    QVERIFY(!okno->ABaliky->isEnabled());
    // Triggering a disabled action does nothing, so the method is called directly to show that it
    // refuses by itself as well.
    okno->Baliky();
    QVERIFY(volani.isEmpty());
}

// Each row has one outcome: a window opened, a refusal on the status bar, or a message box. The
// other two are expected empty, so an action that refuses and still opens its window fails.
void TestDeliveryNoteActions::rozcestnik_data()
{
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<QString>("akce");
    QTest::addColumn<QStringList>("otevreno");
    QTest::addColumn<QString>("stavovyRadek");
    QTest::addColumn<QStringList>("zpravy");
    const QStringList nic;
    QTest::newRow("print of sawn timber") << 3 << u"Tisk"_s << QStringList{u"TiskReziva 3"_s} << QString() << nic;
    QTest::newRow("print of logs") << 4 << u"Tisk"_s << QStringList{u"TiskKulatiny 4"_s} << QString() << nic;
    QTest::newRow("print of a cancelled note")
        << 5 << u"Tisk"_s << nic << u"Nelze tisknout zrušený dodací list!"_s << nic;
    QTest::newRow("movements of goods") << 2 << u"Pohyby"_s << QStringList{u"Pohyby 2"_s} << QString() << nic;
    QTest::newRow("movements of sawn timber")
        << 3 << u"Pohyby"_s << QStringList{u"PohybyReziva 3"_s} << QString() << nic;
    QTest::newRow("movements of logs") << 4 << u"Pohyby"_s << QStringList{u"PohybyKulatiny 4"_s} << QString() << nic;
    QTest::newRow("movements of a cancelled note")
        << 5 << u"Pohyby"_s << nic << u"Zrušený dodací list nemá pohyby!"_s << nic;
    QTest::newRow("package list of sawn timber")
        << 3 << u"Dodací list k faktuře"_s << QStringList{u"Baliky 3"_s} << QString() << nic;
    // The action stays enabled for a note that is not sawn timber and explains itself in a box
    // when used.
    QTest::newRow("package list of other goods") << 2 << u"Dodací list k faktuře"_s << nic << QString()
                                                 << QStringList{u"Lze použít pouze u faktury za řezivo"_s};
    QTest::newRow("header correction")
        << 2 << u"Oprava záhlaví"_s << QStringList{u"OpravaZahlavi 2"_s} << QString() << nic;
    QTest::newRow("header correction of a cancelled note")
        << 5 << u"Oprava záhlaví"_s << nic << u"Nelze opravovat zrušený dodací list!"_s << nic;
    QTest::newRow("reminder") << 1 << u"Upomínka"_s << QStringList{u"Upominka 1"_s} << QString() << nic;
    QTest::newRow("cancellation") << 4 << u"Zrušení"_s << QStringList{u"Zruseni 4"_s} << QString() << nic;
}

// All windows are registered, so what opens depends on the kind and state of the note alone.
void TestDeliveryNoteActions::rozcestnik()
{
    QFETCH(int, dodlist);
    QFETCH(QString, akce);
    QFETCH(QStringList, otevreno);
    QFETCH(QString, stavovyRadek);
    QFETCH(QStringList, zpravy);
    registrujOkna();
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(naNotu(*okno, dodlist));
    ScriptedMessages zobrazene;
    // The local text akce hides the function of that name, hence the leading colons.
    QAction *a = ::akce(*okno, akce);
    // Cancelled notes are included: their actions stay enabled and refuse when triggered. A
    // disabled action would ignore the trigger and leave no reason on the status bar.
    QVERIFY(a->isEnabled());
    a->trigger();
    QCOMPARE(volani, otevreno);
    QCOMPARE(textyZprav(zobrazene), zpravy);
    QCOMPARE(okno->StatusBar->JeChyba() ? okno->StatusBar->TextChyba() : QString(), stavovyRadek);
}

void TestDeliveryNoteActions::tiskZbozi()
{
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(naNotu(*okno, 2));
    int tisteny = 0;
    bool nahled = false;
    ModalniKroky kroky({[&](QWidget *w) {
        auto *tisk = jako<TQZ_F_FAK05>(w);
        if (!tisk)
            return;
        tisteny = tisk->vol_Dodlist;
        nahled = tisk->zobrFak;
        tisk->reject();
    }});
    ScriptedMessages zpravy;
    okno->ATisk->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(tisteny, 2);
    QVERIFY(nahled);
}

// Each action is run once with a change and once without. The expected recipient and mark are
// those the list shows afterwards.
void TestDeliveryNoteActions::znovuNacteni_data()
{
    QTest::addColumn<QString>("akce");
    QTest::addColumn<bool>("zmeneno");
    QTest::addColumn<QString>("prijemce");
    QTest::addColumn<QString>("znak");
    QTest::newRow("header saved") << u"Oprava záhlaví"_s << true << u"Opraveno"_s << QString();
    QTest::newRow("header left") << u"Oprava záhlaví"_s << false << u"Příjemce 2"_s << QString();
    QTest::newRow("note cancelled") << u"Zrušení"_s << true << u"Příjemce 2"_s << u"!"_s;
    QTest::newRow("cancellation left") << u"Zrušení"_s << false << u"Příjemce 2"_s << QString();
}

void TestDeliveryNoteActions::znovuNacteni()
{
    QFETCH(QString, akce);
    QFETCH(bool, zmeneno);
    QFETCH(QString, prijemce);
    QFETCH(QString, znak);
    registrujOkna();
    // Both outcomes are set, though a row triggers just one of the two actions.
    navratZahlavi = zmeneno ? AkceUpdate : AkceDetail;
    navratZruseni = zmeneno;
    auto okno = otevri();
    QVERIFY(okno);
    QVERIFY(naNotu(*okno, 2));
    ::akce(*okno, akce)->trigger();
    QCOMPARE(volani.size(), 1);
    // Only a change reads the list again; the cursor stays on the note.
    const int radek = okno->aktualniRadek();
    QCOMPARE(okno->model().hodnota(radek, u"dodlist"_s).toInt(), 2);
    QCOMPARE(okno->model().hodnota(radek, u"prijemce"_s).toString(), prijemce);
    QCOMPARE(okno->model().hodnota(radek, u"znak"_s).toString().trimmed(), znak);
}

// The folder is named after the order, its number padded to six digits: 457 and "Sklad A/3: sever"
// give "000457 - Sklad A.3  sever". The slash becomes a dot and the colon a space, which makes two
// spaces in a row.
void TestDeliveryNoteActions::dokumentace()
{
    QTemporaryDir koren;
    QVERIFY(koren.isValid());
    parametr(u"UMISTENI_DOKUM"_s, koren.path());
    auto okno = otevri();
    QVERIFY(okno);
    QStringList otevrene;
    // Replaced so that the test opens no file manager and can see which folder was asked for.
    okno->collaborators.otevriSlozku = [&otevrene](const QString &slozka) { otevrene << slozka; };
    QVERIFY(naNotu(*okno, 1));
    ScriptedMessages zpravy;
    okno->ADokumentace->trigger();
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(otevrene.size(), 1);
    const QFileInfo slozka(otevrene.at(0));
    QCOMPARE(slozka.fileName(), u"000457 - Sklad A.3  sever"_s);
    QVERIFY(slozka.isDir());
    // The folder has to lie directly under the root from the parameter. Both sides are canonical
    // because the temporary directory may itself be reached through a link.
    QCOMPARE(QFileInfo(slozka.canonicalFilePath()).path(), QFileInfo(koren.path()).canonicalFilePath());
    // A folder that is there already is opened as it is.
    okno->ADokumentacePopup->trigger();
    QCOMPARE(otevrene.size(), 2);
    QCOMPARE(otevrene.at(1), otevrene.at(0));
}

// The expected texts are only the beginnings of the messages, so details that follow them do not
// matter. The case names choose what dokumentaceOdmitnuta prepares on the disk.
void TestDeliveryNoteActions::dokumentaceOdmitnuta_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::addColumn<QString>("zacatek");
    QTest::newRow("no folder in the parameters")
        << u"empty"_s << u"V uživatelských parametrech chybí adresář pro umístění dokumentace."_s;
    QTest::newRow("parameter folder missing")
        << u"missing"_s << u"Adresář pro umístění dokumentace zadaný v uživatelských patametrech neexistuje.\n\n"_s;
    QTest::newRow("order folder a link leading outside") << u"link"_s << u"Nepodařilo se založit adresář.\n\n"_s;
    QTest::newRow("order folder taken by a file") << u"file"_s << u"Nepodařilo se založit adresář.\n\n"_s;
}

// Whatever the reason for the refusal, no folder may be opened and exactly one box is shown.
void TestDeliveryNoteActions::dokumentaceOdmitnuta()
{
    QFETCH(QString, pripad);
    QFETCH(QString, zacatek);
    QTemporaryDir koren;
    // A separate directory that serves as the target of the link, outside the root.
    QTemporaryDir jinde;
    QVERIFY(koren.isValid() && jinde.isValid());
    // The same name that the action derives for order 457, so the link or the file stands exactly
    // where the folder would be created.
    const QString slozka = QDir(koren.path()).filePath(u"000457 - Sklad A.3  sever"_s);
    if (pripad == u"empty"_s) {
        parametr(u"UMISTENI_DOKUM"_s, QString());
    } else if (pripad == u"missing"_s) {
        // A path inside the temporary root that nobody creates.
        parametr(u"UMISTENI_DOKUM"_s, QDir(koren.path()).filePath(u"nic"_s));
    } else {
        parametr(u"UMISTENI_DOKUM"_s, koren.path());
        if (pripad == u"link"_s) {
            QVERIFY(QFile::link(jinde.path(), slozka));
        } else {
            // Opening for writing creates the file, which then occupies the folder's name; it is
            // closed at the end of this block.
            QFile soubor(slozka);
            QVERIFY(soubor.open(QIODevice::WriteOnly));
        }
    }
    auto okno = otevri();
    QVERIFY(okno);
    QStringList otevrene;
    okno->collaborators.otevriSlozku = [&otevrene](const QString &s) { otevrene << s; };
    QVERIFY(naNotu(*okno, 1));
    ScriptedMessages zpravy;
    okno->ADokumentace->trigger();
    QVERIFY(otevrene.isEmpty());
    QCOMPARE(zpravy.shown().size(), 1);
    // On failure the text really shown is printed, which a plain check would not do.
    QVERIFY2(zpravy.shown().at(0).text.startsWith(zacatek), qPrintable(zpravy.shown().at(0).text));
}

// The register is made of widgets, so the tests need a full application object and not the one
// without a GUI.
QTEST_MAIN(TestDeliveryNoteActions)
#include "tst_deliverynoteactions.moc"
