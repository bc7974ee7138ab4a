/*
 * Drives the users' list and its detail window as a person would and then checks what reached the
 * tables, the login and the database roles, on PostgreSQL and on the embedded engine. One seeded
 * database serves the whole run, so the tests share its rows and work with freshly generated names
 * instead of cleaning up. Before each test and each data row the administrator is logged in again
 * and the picked group is cleared. A test typically opens the list, hands ulozDetail a lambda that
 * fills the open detail, and judges the outcome it returns together with direct queries. Answers
 * to message boxes and steps for modal windows are queued beforehand, because the call that opens
 * such a window does not return until the window is done.
 */
#include "tests/support/TestConnection.h"
#include "admin/logic/PravidlaUzivatelu.h"
#include "admin/CIS/QZ_U_CIS12.h"
#include "admin/CIS/QZ_U_CIS12D.h"
#include "admin/logic/UlozeniUzivatele.h"
#include "admin/VstupyAdmin.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/VstupyMasterdata.h"
#include "tests/admin/CIS/NovyUzivatel.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/PrihlaseniLoginu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
// Holds an apostrophe, a double quote, a semicolon, a backslash and a Czech letter, so that every
// login made with it also tests the quoting of passwords. The value itself reads: heslo 'Č"; \x
const QString Heslo = u"heslo 'Č\"; \\x"_s;


// Asks the dialect of the current connection, so it has an answer only once the database is
// connected.
bool postgres()
{
    return TQZ_F_DATA::instance().dialect().isPostgres();
}

// A column name cannot be a bound parameter, so pole is pasted into the statement and has to be a
// literal of the test; kod is bound and may hold quotes.
QString sloupecUzivatele(const QString &kod, const QString &pole)
{
    return Sql::value(db(), u"select "_s + pole + u" from cis12 where kod = ?"_s, {kod}).toString();
}

bool jeUzivatel(const QString &kod)
{
    // pg_has_role raises an error for a role that does not exist, so on PostgreSQL this may be
    // asked only about a login that is still there.
    if (postgres())
        return Sql::value(db(), u"select pg_has_role(?, ?, 'member')"_s, {kod, RoleDatabaze(RoleUzivatel)}).toBool();
    return Sql::exists(db(), u"select 1 from uzivrole where kod = ? and role = 'velor_user'"_s, {kod});
}

// Reads a PostgreSQL catalogue; callers make sure of the engine first.
bool roleExistuje(const QString &kod)
{
    return Sql::exists(db(), u"select 1 from pg_roles where rolname = ?"_s, {kod});
}
} // namespace

// The users' window on both engines: the row, its groups and its login kept
// in step, the checks in their order, the actions by rights and standing,
// and the login check; the server's side of it on PostgreSQL.
class TestUzivatele : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order of their declaration. The first three are its
    // hooks, and a name ending in _data supplies the rows of the test of the same name. Helpers
    // belong in the plain private section, or they would run as tests.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void novyUzivatel();
    void navrhStrediska_data();
    void navrhStrediska();
    void zmenaUzivatele_data();
    void zmenaUzivatele();
    void skupiny();
    void zruseni_data();
    void zruseni();
    void kontrolyVPoradi_data();
    void kontrolyVPoradi();
    void dostupnostAkci_data();
    void dostupnostAkci();
    void restartPoUlozeni();
    void kontrolaLoginu_data();
    void kontrolaLoginu();
    void jmenoAHesloSeZnaky();
    void nezdarPoRoliNicNenecha();
    void roleSpravce();

private:
    // A name no earlier run of the shared server used, dropped at the end.
    QString novyLogin(const QString &zacatek);
    // A user with a login, one group and the password Heslo.
    void zalozUzivatele(const QString &kod, const RoleUzivatele &role = {});
    // The list positioned on the user.
    std::unique_ptr<TQZ_F_CIS12> seznamNa(const QString &kod);
    // The administrator of the run: every right, a member of the administrators.
    void prihlasSpravce();

    // Its settings name the database and the account of the run; tests copy them or pass them on
    // to try a login with another name and password.
    TestDatabase m_database;
    QString m_spravce;
    // Every name given out by novyLogin, whether or not it became a login.
    QStringList m_loginy;
    // The group that the next pick from code list 13 returns; while empty, the pick gives back the
    // code it was called with.
    QString m_vybranaSkupina;
};

void TestUzivatele::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    // Has to come before everything below: postgres() and db() both work on the connection made
    // here.
    m_database.createSeededAndConnect();
    ZalozSkupinoveRole(db());
    // On PostgreSQL the test's own login, the server's superuser, administers.
    m_spravce = postgres() ? m_database.settings().user : u"spravce"_s;
    PridejTvurceDatabaze(m_spravce);
    // Centre 10 is the one the test users belong to. The checks also rely on 77 and 99 staying
    // absent from the list.
    Sql::exec(db(), u"insert into cis01 (kod, obsah) values (10, 'Dílna')"_s);
    Sql::exec(db(), u"insert into cis13 (kod, obsah, opravneni) values ('OBCHOD', 'Obchodníci', ''), "
                    "('SKLAD', 'Skladníci', '')"_s);
    // Takes the place of the code list picker, so a click on ButtonPridat gets its group without a
    // window to serve. The member is read at the time of the click, which is why tests set it just
    // before clicking. Other code lists get their code back unchanged.
    VstupyFrame::Vybery::Ciselnik.registruj([this](int ciselnik, const QString &kod) {
        return ciselnik == 13 && !m_vybranaSkupina.isEmpty() ? m_vybranaSkupina : kod;
    });
    RegistrujAdmin();
}

// PostgreSQL roles belong to the server and not to one database, so they would outlive the test
// database. An embedded login needs no such care.
void TestUzivatele::cleanupTestCase()
{
    // The connection is tested first because postgres() has to ask it for the dialect.
    if (!TQZ_F_DATA::instance().JePripojeno() || !postgres())
        return;
    for (const QString &login : std::as_const(m_loginy))
        Sql::exec(db(), Sql::value(db(), u"select format('drop role if exists %I', cast(? as text))"_s, {login})
                            .toString());
}

// Runs before each data row too. It undoes what a test did to the session, such as the login as a
// security administrator or the changed JeSpravce, even when that test stopped at a failed check.
void TestUzivatele::init()
{
    prihlasSpravce();
    m_vybranaSkupina.clear();
}

void TestUzivatele::prihlasSpravce()
{
    // On PostgreSQL the rights come from the account that is connected, and roleSpravce connects
    // as an ordinary user; the session alone would not bring the administrator back.
    if (postgres())
        TQZ_F_DATA::instance().Pripoj(m_database.settings());
    prihlas(m_spravce, true);
}

QString TestUzivatele::novyLogin(const QString &zacatek)
{
    // Id128 is 32 hexadecimal digits without braces or hyphens; six of them give about 16.7
    // million endings, for example "změna " becomes "změna 3fa92c".
    const QString login = zacatek + QUuid::createUuid().toString(QUuid::Id128).left(6);
    // Noted before the name is used, so the role is dropped at the end even if the test fails
    // halfway.
    m_loginy << login;
    return login;
}

// Goes through the saving service and not the window, so that tests of a change or a deletion do
// not depend on the detail. Runs under the current login, which therefore has to be the
// administrator.
void TestUzivatele::zalozUzivatele(const QString &kod, const RoleUzivatele &role)
{
    TCiselnik12 veta;
    veta.kod = kod;
    veta.heslo = Heslo;
    veta.stredisko = u"10"_s;
    veta.prijmeni = u"Nováková"_s;
    veta.jmeno = u"Eva"_s;
    // The membership comes with its own stamp, user "puvodni", which lets zmenaUzivatele tell a
    // row that was kept from one that was stamped anew.
    UlozUzivatele(veta, {{u"SKLAD"_s, u"Skladníci"_s, u"1.1.2024 8:00:00"_s, u"puvodni"_s}}, AkceNew, {}, role);
}

// Gives null when the list did not open, so callers check the result first. A name that is not
// found is not reported here; where it matters, the caller compares Klic.kod.
std::unique_ptr<TQZ_F_CIS12> TestUzivatele::seznamNa(const QString &kod)
{
    auto okno = otevriSeznam<TQZ_F_CIS12>();
    if (okno) {
        okno->EditKOD->setText(kod);
        okno->Vyhledej();
    }
    return okno;
}

void TestUzivatele::novyUzivatel()
{
    const QString kod = novyLogin(u"Nový "_s);
    auto okno = otevriSeznam<TQZ_F_CIS12>();
    QVERIFY(okno);
    QCOMPARE(okno->windowTitle(), u"Číselník 12 - Uživatelé"_s);
    // The title and the echo mode are read while the detail is open and judged afterwards, when
    // ulozDetail has returned.
    QString titulek;
    bool hesloSkryte = false;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS12D>(*okno, AkceNew, [&](TQZ_F_CIS12D &detail) {
        titulek = detail.windowTitle();
        hesloSkryte = detail.EditHESLO->echoMode() == QLineEdit::Password &&
                      detail.EditPOTVRZENI->echoMode() == QLineEdit::Password;
        QVERIFY(jeFokusV(detail.focusWidget(), detail.EditKOD));
        // The group box is shown for a new user and enabled; the look at the saved user below
        // finds it disabled.
        QVERIFY(detail.GB_Provoz->isVisible());
        vyplnNovehoUzivatele(detail, kod, Heslo, u"Dvořák"_s, u"Jiří"_s);
        detail.EditEMAIL->setText(u"jiri@pila.cz"_s);
        m_vybranaSkupina = u"OBCHOD"_s;
        detail.ButtonPridat->click();
        detail.CB_Backup->setChecked(true);
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(titulek, u"Detail číselníku 12 - Uživatelé - nový"_s);
    QVERIFY(hesloSkryte);
    QCOMPARE(ulozeni.chyba, QString());
    QVERIFY(!ulozeni.otevreno);

    // Composed from the surname and the first name typed above.
    QCOMPARE(sloupecUzivatele(kod, u"obsah"_s), u"Dvořák Jiří"_s);
    QCOMPARE(sloupecUzivatele(kod, u"stredisko"_s), u"10"_s);
    QCOMPARE(sloupecUzivatele(kod, u"uziv"_s), m_spravce);
    // The list has to stand on the row just saved, not on the one it was on before.
    QCOMPARE(okno->Klic.id, sloupecUzivatele(kod, u"id"_s).toLongLong());
    QVERIFY(okno->Zmeneno);
    // The new membership takes the stamp of the user's row.
    QCOMPARE(Sql::value(db(), u"select skupina from cis12d where kod = ?"_s, {kod}).toString(), u"OBCHOD"_s);
    QCOMPARE(Sql::value(db(), u"select uziv from cis12d where kod = ?"_s, {kod}).toString(), m_spravce);
    QVERIFY(!Sql::value(db(), u"select datum from cis12d where kod = ?"_s, {kod}).toString().isEmpty());

    // The login: the password logs in and is kept nowhere in the clear.
    QVERIFY(LoginSePrihlasi(m_database.settings(), kod, Heslo));
    // Without this a server that lets anyone in would pass the check above.
    QVERIFY(!LoginSePrihlasi(m_database.settings(), kod, Heslo + u'x'));
    QVERIFY(jeUzivatel(kod));
    QVERIFY(JeBackupOperator(kod));
    QVERIFY(!JeSysAdmin(kod));
    // On PostgreSQL the server keeps the password and the column stays empty; the embedded engine
    // has no server to do it, so the row holds an Argon2id hash.
    const QString ulozeneHeslo = sloupecUzivatele(kod, u"heslo"_s);
    if (postgres())
        QCOMPARE(ulozeneHeslo, QString());
    else
        QVERIFY(ulozeneHeslo.startsWith(u"$argon2id$"_s));

    // The detail shows the roles as held and never the password or its hash.
    ModalniKroky kroky({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_CIS12D>(w);
        if (!detail)
            return;
        QVERIFY(detail->CB_Backup->isChecked());
        QVERIFY(!detail->CB_Admin->isChecked());
        QCOMPARE(detail->EditHESLO->text(), QString());
        QVERIFY(!detail->GB_Provoz->isEnabled());
        detail->reject();
    }});
    // Returns only after the detail has closed, so the step that inspects and rejects it had to be
    // ready. hotovo() then proves that the step really ran.
    okno->ProvedAkci(AkceDetail);
    QVERIFY(kroky.hotovo());
}

void TestUzivatele::zmenaUzivatele_data()
{
    QTest::addColumn<QString>("noveHeslo");
    QTest::newRow("empty password keeps the login's") << QString();
    QTest::newRow("typed password changes the login's") << u"nové \"heslo\" ř"_s;
}

// Runs once with both password fields left empty and once with a new password; the phone number is
// changed in both, so a save takes place either way.
void TestUzivatele::zmenaUzivatele()
{
    QFETCH(QString, noveHeslo);
    const QString kod = novyLogin(u"změna "_s);
    zalozUzivatele(kod);
    auto okno = seznamNa(kod);
    QVERIFY(okno);
    QCOMPARE(okno->Klic.kod, kod);
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS12D>(*okno, AkceUpdate, [&](TQZ_F_CIS12D &detail) {
        // The name is the key of the row and cannot be edited in a change, so the focus starts at
        // the surname and not at the name.
        QVERIFY(detail.EditKOD->Cteni());
        QVERIFY(!detail.EditHESLO->Cteni());
        QVERIFY(jeFokusV(detail.focusWidget(), detail.EditPRIJMENI));
        detail.EditHESLO->setText(noveHeslo);
        detail.EditPOTVRZENI->setText(noveHeslo);
        detail.EditTELEFON->setText(u"555 123"_s);
    });
    QCOMPARE(ulozeni.chyba, QString());
    QVERIFY(!ulozeni.otevreno);
    QCOMPARE(sloupecUzivatele(kod, u"telefon"_s), u"555 123"_s);
    // The membership kept from before keeps its stamp.
    QCOMPARE(Sql::value(db(), u"select uziv from cis12d where kod = ?"_s, {kod}).toString(), u"puvodni"_s);
    const bool zmeneno = !noveHeslo.isEmpty();
    // With an empty entry Heslo still opens the login. With a typed one Heslo has to be refused
    // and the new password accepted; testing only the new one would miss an old password that
    // still works.
    QCOMPARE(LoginSePrihlasi(m_database.settings(), kod, Heslo), !zmeneno);
    if (zmeneno)
        QVERIFY(LoginSePrihlasi(m_database.settings(), kod, noveHeslo));
}

// The administrator's own row keeps its password here; the groups are
// added once whatever the case and removed after the question.
void TestUzivatele::skupiny()
{
    const QString kod = novyLogin(u"skupiny "_s);
    zalozUzivatele(kod);
    auto okno = seznamNa(kod);
    QVERIFY(okno);
    ScriptedMessages zpravy;
    // Queued before the detail opens, because the question comes up inside the lambda, during the
    // click on ButtonOdebrat.
    zpravy.answer(QMessageBox::Yes);
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS12D>(*okno, AkceUpdate, [&](TQZ_F_CIS12D &detail) {
        // The user already has SKLAD; picking it in lower case must leave the count at 1. The
        // single message counted below also shows that the repeated group is passed over without a
        // box.
        m_vybranaSkupina = u"sklad"_s;
        detail.ButtonPridat->click();
        QCOMPARE(detail.Skupiny.size(), size_t(1));
        m_vybranaSkupina = u"OBCHOD"_s;
        detail.ButtonPridat->click();
        QCOMPARE(detail.Skupiny.size(), size_t(2));
        // OBCHOD stands in front of the older SKLAD, which is why row 1 is the one selected for
        // removal.
        QCOMPARE(detail.Skupiny.front().skupina, u"OBCHOD"_s);
        QCOMPARE(detail.Skupiny.front().popis, u"Obchodníci"_s);
        // The current row is the one added; "Odebrat" takes SKLAD after the question.
        detail.GridSkupiny->setCurrentIndex(detail.GridSkupiny->model()->index(1, 0));
        detail.ButtonOdebrat->click();
    });
    QCOMPARE(ulozeni.chyba, QString());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Odebírání skupiny"_s);
    QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu odebrat skupinu: \nSKLAD\n\nSkladníci ?"_s);
    QCOMPARE(Sql::value(db(), u"select skupina from cis12d where kod = ?"_s, {kod}).toString(), u"OBCHOD"_s);
    // The query above reads a single value and would not notice a second membership; the count
    // does.
    QCOMPARE(Sql::value(db(), u"select count(*) from cis12d where kod = ?"_s, {kod}).toInt(), 1);

    // The administrator's own row: the password cannot be typed.
    okno->EditKOD->setText(m_spravce);
    okno->Vyhledej();
    // The administrator may have no row in the list, as the account does not come from it. The row
    // is then written straight into the table, and the list has to be loaded again before the
    // search can find it.
    if (okno->Klic.kod != m_spravce) {
        Sql::exec(db(), u"insert into cis12 (kod, prijmeni, jmeno, stredisko) values (?, 'Správce', 'Hlavní', 10)"_s,
                  {m_spravce});
        okno->NactiSeznam();
        okno->EditKOD->setText(m_spravce);
        okno->Vyhledej();
    }
    QCOMPARE(okno->Klic.kod, m_spravce);
    ModalniKroky kroky({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_CIS12D>(w);
        if (!detail)
            return;
        QVERIFY(detail->EditHESLO->Cteni());
        QVERIFY(detail->EditPOTVRZENI->Cteni());
        QVERIFY(!detail->EditPRIJMENI->Cteni());
        detail->reject();
    }});
    okno->ProvedAkci(AkceUpdate);
    QVERIFY(kroky.hotovo());
}

void TestUzivatele::zruseni_data()
{
    QTest::addColumn<bool>("zrusitLogin");
    QTest::newRow("Yes drops the login") << true;
    QTest::newRow("No keeps the server's login") << false;
}

// Both questions are answered in the order they appear: first the row, then the login. The row and
// its memberships go in either case; only the fate of the login depends on the second answer.
void TestUzivatele::zruseni()
{
    QFETCH(bool, zrusitLogin);
    const QString kod = novyLogin(u"rušený "_s);
    zalozUzivatele(kod, {false, true});
    auto okno = seznamNa(kod);
    QVERIFY(okno);
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    zpravy.answer(zrusitLogin ? QMessageBox::Yes : QMessageBox::No);
    okno->AZruseni->trigger();
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(0).caption, u"Vymazání položky"_s);
    // The name in the question is the one zalozUzivatele stored: surname first, then first name.
    QCOMPARE(zpravy.shown().at(0).text, u"Chcete opravdu vymazat položku: \n\n"_s + kod + u"\n\nNováková Eva ?"_s);
    QCOMPARE(zpravy.shown().at(1).caption, u"Vymazání uživatele"_s);
    QCOMPARE(zpravy.shown().at(1).text,
             u"Přejete si zrušit login uživatele v databázi?\n\n(Standardní odpověď je Ano)"_s);
    QCOMPARE(zpravy.shown().at(1).defaultButton, QMessageBox::No);
    QVERIFY(!Sql::exists(db(), u"select 1 from cis12 where kod = ?"_s, {kod}));
    QVERIFY(!Sql::exists(db(), u"select 1 from cis12d where kod = ?"_s, {kod}));
    QVERIFY(okno->Zmeneno);
    // On PostgreSQL No leaves the login, out of the users' roles; an
    // embedded login is the row and goes with it.
    const bool loginZustal = postgres() && !zrusitLogin;
    if (postgres())
        QCOMPARE(roleExistuje(kod), loginZustal);
    // The roles are asked about only when the login is left, since the server raises an error for
    // an unknown name.
    if (loginZustal) {
        QVERIFY(!jeUzivatel(kod));
        QVERIFY(!JeBackupOperator(kod));
    }
    // A kept login is no user of this database any more, which the server
    // refuses; its password still opens the server.
    if (postgres())
        QVERIFY(!LoginSePrihlasi(m_database.settings(), kod, Heslo));
    // On PostgreSQL the attempt goes to the server's own settings, as the test database already
    // refuses the login. Expected results: Yes on PostgreSQL gives false, No gives true, and the
    // embedded engine gives false for both.
    QCOMPARE(LoginSePrihlasi(postgres() ? TestDatabase::serverSettings() : m_database.settings(), kod, Heslo),
             loginZustal);
}

// Each row spoils one thing and keeps the rest valid, so the expected message and the focused
// field belong to that check alone. "@" asks for a fresh name; pole names the editor that should
// get the focus, and an empty chyba means the save succeeds.
void TestUzivatele::kontrolyVPoradi_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("heslo");
    QTest::addColumn<QString>("potvrzeni");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<QString>("prijmeni");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<bool>("skupina");
    QTest::addColumn<bool>("spravce"); // the one saving is an administrator, else a security administrator
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("pole");
    const QString existuje = u"Zadaný uživatel již existuje!"_s;
    // Five characters are the shortest password accepted; the row with "abcd" has four and is
    // refused.
    const QString p = u"abcde"_s;
    // Returns a pointer because a lambda's deduced return type would drop the reference from
    // newRow and try to copy the row.
    const auto row = [](const char *name) { return &QTest::newRow(name); };
    *row("empty name") << QString() << p << p << u"10"_s << u"A"_s << u"B"_s << true << true
                       << u"Zadejte uživatele!"_s << u"kod"_s;
    *row("existing name in another case") << u"SPRAVCE"_s << p << p << u"10"_s << u"A"_s << u"B"_s << true
                                          << true << existuje << u"kod"_s;
    *row("role of the program") << u"velor_admin"_s << p << p << u"10"_s << u"A"_s << u"B"_s << true << true
                                << existuje << u"kod"_s;
    *row("name the server reserves") << u"pg_monitor"_s << p << p << u"10"_s << u"A"_s << u"B"_s << true
                                     << true << existuje << u"kod"_s;
    *row("no password") << u"@"_s << QString() << QString() << u"10"_s << u"A"_s << u"B"_s << true << true
                        << u"Zadejte heslo!"_s << u"heslo"_s;
    *row("four characters") << u"@"_s << u"abcd"_s << u"abcd"_s << u"10"_s << u"A"_s << u"B"_s << true << true
                            << u"Heslo musí být dlouhé alespoň 5 znaků!"_s << u"heslo"_s;
    *row("confirmation differs") << u"@"_s << p << u"abcdf"_s << u"10"_s << u"A"_s << u"B"_s << true << true
                                 << u"Zadaná hesla se neshodují!"_s << u"potvrzeni"_s;
    *row("unknown centre") << u"@"_s << p << p << u"99"_s << u"A"_s << u"B"_s << true << true
                           << u"Zadejte existující středisko!"_s << u"stredisko"_s;
    *row("no surname") << u"@"_s << p << p << u"10"_s << u" "_s << u"B"_s << true << true
                       << u"Zadejte příjmení!"_s << u"prijmeni"_s;
    *row("no first name") << u"@"_s << p << p << u"10"_s << u"A"_s << QString() << true << true
                          << u"Zadejte jméno!"_s << u"jmeno"_s;
    *row("no group, security administrator") << u"@"_s << p << p << u"10"_s << u"A"_s << u"B"_s << false
                                             << false << u"Zadejte alespoň jednu skupinu!"_s << u"skupiny"_s;
    *row("no group, administrator; five characters") << u"@"_s << p << p << u"10"_s << u"A"_s << u"B"_s
                                                     << false << true << QString() << QString();
}

void TestUzivatele::kontrolyVPoradi()
{
    QFETCH(QString, kod);
    QFETCH(QString, heslo);
    QFETCH(QString, potvrzeni);
    QFETCH(QString, stredisko);
    QFETCH(QString, prijmeni);
    QFETCH(QString, jmeno);
    QFETCH(bool, skupina);
    QFETCH(bool, spravce);
    QFETCH(QString, chyba);
    QFETCH(QString, pole);
    if (kod == u"@"_s)
        kod = novyLogin(u"kontrola "_s);
    // A security administrator manages users but is no administrator.
    if (!spravce)
        prihlas(u"bezpečnost"_s, true);
    auto okno = otevriSeznam<TQZ_F_CIS12>();
    QVERIFY(okno);
    // Earlier tests and rows leave their users in the table, so only the difference against this
    // count says anything.
    const int pred = Sql::value(db(), u"select count(*) from cis12"_s).toInt();
    // Translates the field names of the data rows to the widgets of the detail; filled inside the
    // lambda, since the widgets exist only once the detail does.
    QHash<QString, QWidget *> editory;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS12D>(*okno, AkceNew, [&](TQZ_F_CIS12D &detail) {
        editory = {{u"kod"_s, detail.EditKOD},           {u"heslo"_s, detail.EditHESLO},
                   {u"potvrzeni"_s, detail.EditPOTVRZENI}, {u"stredisko"_s, detail.EditSTREDISKO},
                   {u"prijmeni"_s, detail.EditPRIJMENI},  {u"jmeno"_s, detail.EditJMENO},
                   {u"skupiny"_s, detail.ButtonPridat}};
        detail.EditKOD->setText(kod);
        detail.EditHESLO->setText(heslo);
        detail.EditPOTVRZENI->setText(potvrzeni);
        detail.EditSTREDISKO->setText(stredisko);
        detail.EditPRIJMENI->setText(prijmeni);
        detail.EditJMENO->setText(jmeno);
        if (skupina) {
            m_vybranaSkupina = u"SKLAD"_s;
            detail.ButtonPridat->click();
        }
    });
    QVERIFY(ulozeni.zobrazeno);
    QCOMPARE(ulozeni.chyba, chyba);
    // A refused save leaves the detail open for correction, a successful one closes it.
    QCOMPARE(ulozeni.otevreno, !chyba.isEmpty());
    // A refused user adds no row, an accepted one adds exactly one.
    QCOMPARE(Sql::value(db(), u"select count(*) from cis12"_s).toInt(), chyba.isEmpty() ? pred + 1 : pred);
    if (!pole.isEmpty())
        QVERIFY(jeFokusV(ulozeni.fokus, editory.value(pole)));
    if (chyba.isEmpty())
        QVERIFY(LoginSePrihlasi(m_database.settings(), kod, heslo));
}

// The rights are four positions, with a space for a missing one. The rows show how they combine
// with the standing: "PANZ" without it leaves only D and O, so new, delete and login check need an
// administrator; "PAN " with it gives N, D and O but neither Z nor K.
void TestUzivatele::dostupnostAkci_data()
{
    QTest::addColumn<QString>("security");
    QTest::addColumn<bool>("spravce");
    QTest::addColumn<QString>("povoleno"); // N Nová, D Detail, O Oprava, Z Zrušení, K Kontrola
    QTest::newRow("all rights, administrator") << u"PANZ"_s << true << u"NDOZK"_s;
    QTest::newRow("all rights, no administrator") << u"PANZ"_s << false << u"DO"_s;
    QTest::newRow("new without administrator standing") << u"P N "_s << false << u"D"_s;
    QTest::newRow("new as administrator") << u"P N "_s << true << u"ND"_s;
    QTest::newRow("delete needs Z") << u"PAN "_s << true << u"NDO"_s;
    QTest::newRow("view only") << u"P   "_s << true << u"D"_s;
}

void TestUzivatele::dostupnostAkci()
{
    QFETCH(QString, security);
    QFETCH(bool, spravce);
    QFETCH(QString, povoleno);
    auto okno = otevriSeznam<TQZ_F_CIS12>();
    QVERIFY(okno);
    // On an empty list all actions but the new user are disabled, so the comparisons below need at
    // least one row.
    QVERIFY(okno->model().rowCount() > 0);
    okno->Security = security;
    // Changes the shared session, which init() sets again before the next row. The rights and the
    // standing are replaced after the window has opened, so NastavTlacitka has to work out the
    // buttons anew.
    Relace().JeSpravce = spravce;
    okno->NastavTlacitka();
    QCOMPARE(okno->ANovy->isEnabled(), povoleno.contains(u'N'));
    QCOMPARE(okno->ADetail->isEnabled(), povoleno.contains(u'D'));
    QCOMPARE(okno->AOprava->isEnabled(), povoleno.contains(u'O'));
    QCOMPARE(okno->AZruseni->isEnabled(), povoleno.contains(u'Z'));
    QCOMPARE(okno->ALogin->isEnabled(), povoleno.contains(u'K'));
    // An empty list offers nothing but a new user.
    const AkceUzivatelu prazdny = DostupneAkceUzivatelu(security, false, spravce);
    QVERIFY(!prazdny.detail && !prazdny.oprava && !prazdny.zruseni && !prazdny.kontrolaLoginu);
    QCOMPARE(prazdny.novy, povoleno.contains(u'N'));
}

// The catalogue's entry of list 12 answers true after a saved user, so that
// closing the catalogue ends the program; a look at a user leaves it false.
void TestUzivatele::restartPoUlozeni()
{
    // Called the way the catalogue does it: the function opens the list, waits until it is closed,
    // and answers whether a user was saved.
    const auto &vstup = VstupyMasterdata::Ciselniky::CIS12.funkce();
    QVERIFY(vstup);
    const QString kod = novyLogin(u"restart "_s);
    zalozUzivatele(kod);
    // The close is posted and not called at once, so the step can return before its window goes
    // away. With the window as context, the timer does nothing if the window is already gone.
    const auto zavri = [](QWidget *okno) { QTimer::singleShot(0, okno, [okno] { okno->close(); }); };
    {
        // Three steps for three appearances: the list opens the detail, the detail is closed, and
        // the list, active again, is closed. The block ends the life of these steps before the
        // second set is made.
        ModalniKroky kroky({[](QWidget *okno) {
                                auto *seznam = jako<TQZ_F_CIS12>(okno);
                                if (seznam)
                                    QTimer::singleShot(0, seznam, [seznam] { seznam->ProvedAkci(AkceDetail); });
                            },
                            zavri, zavri});
        QVERIFY(!vstup());
        QVERIFY(kroky.hotovo());
    }
    ModalniKroky kroky({[&](QWidget *okno) {
                            auto *seznam = jako<TQZ_F_CIS12>(okno);
                            if (!seznam)
                                return;
                            seznam->EditKOD->setText(kod);
                            seznam->Vyhledej();
                            // Posted for the same reason: ProvedAkci stays inside the modal
                            // detail, and called directly it would keep this step from finishing
                            // and the next one from starting.
                            QTimer::singleShot(0, seznam, [seznam] { seznam->ProvedAkci(AkceUpdate); });
                        },
                        [](QWidget *okno) {
                            auto *detail = jako<TQZ_F_CIS12D>(okno);
                            if (!detail)
                                return;
                            detail->EditJMENO->setText(u"Eliška"_s);
                            // F2 saves the detail, which the stored first name confirms at the
                            // end.
                            QTest::keyClick(detail, Qt::Key_F2);
                        },
                        zavri});
    QVERIFY(vstup());
    QVERIFY(kroky.hotovo());
    QCOMPARE(sloupecUzivatele(kod, u"jmeno"_s), u"Eliška"_s);
}

void TestUzivatele::kontrolaLoginu_data()
{
    QTest::addColumn<QString>("potvrzeni");
    QTest::addColumn<bool>("doplneno");
    QTest::newRow("password typed twice") << Heslo << true;
    QTest::newRow("confirmation differs") << u"jiné heslo"_s << false;
}

// A row without its login (the login dropped, or a row from elsewhere) gets
// one with the password the administrator types twice.
void TestUzivatele::kontrolaLoginu()
{
    QFETCH(QString, potvrzeni);
    QFETCH(bool, doplneno);
    const QString kod = novyLogin(u"bez loginu "_s);
    // Written past the saving service, so the row has neither a password nor a login on either
    // engine.
    Sql::exec(db(), u"insert into cis12 (kod, prijmeni, jmeno, stredisko) values (?, 'Malý', 'Petr', 10)"_s, {kod});
    // Makes sure the test starts from a missing login; otherwise the check after the action would
    // pass without anything having been done.
    QVERIFY(LoginChybi(kod));
    auto okno = seznamNa(kod);
    QVERIFY(okno);
    QVERIFY(okno->ALogin->isEnabled());
    ScriptedMessages zpravy;
    // The first answer is the password, the second its confirmation; both inputs have to hide what
    // is typed.
    zpravy.answerText(Heslo);
    zpravy.answerText(potvrzeni);
    okno->ALogin->trigger();
    QCOMPARE(zpravy.inputs().size(), 2);
    QVERIFY(zpravy.inputs().at(0).skryte && zpravy.inputs().at(1).skryte);
    QCOMPARE(zpravy.inputs().at(0).text, QString());
    QCOMPARE(!LoginChybi(kod), doplneno);
    // Heslo is tried in both rows: when the confirmation differs, the password typed first must
    // not have made a login.
    QCOMPARE(LoginSePrihlasi(m_database.settings(), kod, Heslo), doplneno);
    if (doplneno) {
        QVERIFY(jeUzivatel(kod));
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().first().text, u"Provedeno"_s);
        if (!postgres())
            QVERIFY(sloupecUzivatele(kod, u"heslo"_s).startsWith(u"$argon2id$"_s));
    } else {
        // A mismatch is told in the status bar and not in a message box, so no box may have been
        // shown.
        QCOMPARE(okno->StatusBar->TextChyba(), u"Zadaná hesla se neshodují!"_s);
        QVERIFY(zpravy.shown().isEmpty());
    }

    // A login that exists is only made a user again; nothing is asked.
    if (doplneno) {
        zpravy.clear();
        // The callback answers false, so the login is kept and only its standing as a user is
        // taken away, which the action then gives back.
        ZrusUzivateleSQL(kod, [] { return false; });
        if (!postgres())
            QVERIFY(!jeUzivatel(kod));
        okno->ALogin->trigger();
        QCOMPARE(zpravy.inputs().size(), 2);
        QCOMPARE(zpravy.shown().size(), 1);
        QVERIFY(jeUzivatel(kod));
    }
}

// Name and password with quotes, a semicolon, a backslash and Czech letters:
// the role is made, logs in on a connection of its own, and the server keeps
// a SCRAM verifier.
void TestUzivatele::jmenoAHesloSeZnaky()
{
    if (!postgres())
        QSKIP("server roles exist on PostgreSQL only");
    const QString kod = novyLogin(u"O'Brien \"Ž\"; \\ "_s);
    auto okno = otevriSeznam<TQZ_F_CIS12>();
    QVERIFY(okno);
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS12D>(*okno, AkceNew, [&](TQZ_F_CIS12D &detail) {
        vyplnNovehoUzivatele(detail, kod, Heslo, u"Příliš"_s, u"Žluťoučký"_s);
    });
    QCOMPARE(ulozeni.chyba, QString());
    QVERIFY(LoginSePrihlasi(m_database.settings(), kod, Heslo));
    // pg_authid holds the stored verifier but is readable by superusers only, which the test's
    // login is; pg_roles would show asterisks in its place.
    QVERIFY(Sql::value(db(), u"select rolpassword from pg_authid where rolname = ?"_s, {kod})
                .toString()
                .startsWith(u"SCRAM-SHA-256$"_s));
    // A superuser of the server is no name for a user.
    QVERIFY(JeVyhrazenyLogin(m_database.settings().user));
    // The role exists on the server by now, so existence alone must not make a name reserved.
    QVERIFY(!JeVyhrazenyLogin(kod));
}

// A save that fails after the role was made leaves neither the role nor the row.
void TestUzivatele::nezdarPoRoliNicNenecha()
{
    if (!postgres())
        QSKIP("only the server checks the width of a group code");
    const QString kod = novyLogin(u"nezdar "_s);
    auto okno = otevriSeznam<TQZ_F_CIS12>();
    QVERIFY(okno);
    ScriptedMessages zpravy;
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS12D>(*okno, AkceNew, [&](TQZ_F_CIS12D &detail) {
        // The detail is valid as filled here and passes the window's own checks; the group added
        // below, 30 characters long, fails only when its row is written.
        vyplnNovehoUzivatele(detail, kod, Heslo, u"Nezdar"_s, u"Jan"_s);
        // The membership row comes after the role and cannot be written.
        detail.Skupiny.push_back({QString(30, u'X'), QString(), QString(), QString()});
    });
    // The error arrives in a message box and the detail stays open, so the entry is not lost.
    QVERIFY(ulozeni.otevreno);
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().first().text.contains(u"ERR4644"_s));
    // PostgreSQL lets CREATE ROLE be rolled back together with the rows, so a failed save can
    // leave the server as it was.
    QVERIFY(!roleExistuje(kod));
    QVERIFY(!Sql::exists(db(), u"select 1 from cis12 where kod = ?"_s, {kod}));
}

// Ticking "Administrátor systému" makes the user an administrator; a user
// without that standing cannot change roles even through the services: the
// server refuses.
void TestUzivatele::roleSpravce()
{
    if (!postgres())
        QSKIP("the server's refusal is PostgreSQL's");
    const QString kod = novyLogin(u"budoucí správce "_s);
    const QString obycejny = novyLogin(u"obyčejný "_s);
    // Both users are made while the administrator is connected; the second gets no special role,
    // and its account makes the attempts below.
    zalozUzivatele(kod);
    zalozUzivatele(obycejny);
    auto okno = seznamNa(kod);
    QVERIFY(okno);
    const Ulozeni ulozeni = ulozDetail<TQZ_F_CIS12D>(
        *okno, AkceUpdate, [](TQZ_F_CIS12D &detail) { detail.CB_Admin->setChecked(true); });
    QCOMPARE(ulozeni.chyba, QString());
    QVERIFY(JeSysAdmin(kod));
    // The list is closed before the connection under it is exchanged.
    okno.reset();

    // A copy in which only the name and the password change, so the ordinary user connects to the
    // same database.
    ConnectionSettings jakoUzivatel = m_database.settings();
    jakoUzivatel.user = obycejny;
    jakoUzivatel.password = Heslo;
    TQZ_F_DATA::instance().Pripoj(jakoUzivatel);
    // Only VelorError counts as a refusal; a service that returns normally gives false, and an
    // exception of another kind is not caught.
    const auto odmitnuto = [](const std::function<void()> &sluzba) {
        try {
            sluzba();
        } catch (const VelorError &) {
            return true;
        }
        return false;
    };
    const bool sebeSpravcem = odmitnuto([&] { PridejSysAdmin(obycejny); });
    const bool odebratSpravce = odmitnuto([&] { OdeberSysAdmin(kod); });
    const bool zaloha = odmitnuto([&] { PridejBackupOperator(obycejny); });
    // The administrator is connected again before anything is judged, because a failed check
    // leaves the test at once. This is the last test declared, so cleanupTestCase would otherwise
    // try to drop the roles as the ordinary user.
    prihlasSpravce();
    QVERIFY(sebeSpravcem);
    QVERIFY(odebratSpravce);
    QVERIFY(zaloha);
    // The refusals are confirmed from the state as well: nothing may have changed before the error
    // came.
    QVERIFY(!JeSysAdmin(obycejny));
    QVERIFY(JeSysAdmin(kod));
    QVERIFY(!JeBackupOperator(obycejny));
}

void TestUzivatele::navrhStrediska_data()
{
    QTest::addColumn<int>("stredisko");
    QTest::addColumn<QString>("navrh");
    // Centre 10 was added in initTestCase and is in the list, so it is proposed as it is. 0 and 77
    // are not listed, and the lowest code, 1 from the seeded data, takes their place.
    QTest::newRow("the administrator's centre") << 10 << u"10"_s;
    QTest::newRow("no centre: the lowest of the list") << 0 << u"1"_s;
    QTest::newRow("a centre no longer listed: the lowest") << 77 << u"1"_s;
}

// A new user is proposed a centre that code list 1 holds, never 0.
void TestUzivatele::navrhStrediska()
{
    QFETCH(int, stredisko);
    QFETCH(QString, navrh);
    QCOMPARE(NavrhStrediskaUzivatele(stredisko), navrh);
}

// Supplies main() with the application object that the windows need. The moc output is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestUzivatele)
#include "tst_uzivatele.moc"
