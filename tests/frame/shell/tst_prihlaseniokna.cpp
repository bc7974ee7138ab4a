#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/QZ_U_SYS03.h"
#include "frame/shell/QZ_U_SYS06.h"
#include "frame/shell/Registr.h"
#include "tests/frame/shell/PrihlaseniFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

// The connection-settings window and the log-in window as the user works
// them: fields filled, buttons pressed, what the settings keep afterwards,
// the messages of a refused log-in and the end after five attempts.
class TestPrihlaseniOkna : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void settingsSaved_data();
    void settingsSaved();
    void oneWindowForTheRun();
    void closingWithChangesAsks();
    void emptyUserName();
    void failedAttempts_data();
    void failedAttempts();
    void logInAfterFailure();
    void connectionLink_data();
    void connectionLink();
    void systemLogInOnlyWhereItWorks_data();
    void systemLogInOnlyWhereItWorks();
    void storedSystemLogInToAFileIsTyped();

private:
    QTemporaryDir m_folder;
    PrihlaseniFixture m_fixture{m_folder.path()};
};

namespace {

QPushButton *button(QWidget *okno, const QString &text)
{
    for (QPushButton *b : okno->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Runs `obsluha` on the connection-settings window once it is shown modally
// by `spust`, which returns what the window gave.
bool whileSettingsShown(const std::function<void(TQZ_F_SYS03 &)> &obsluha, const std::function<bool()> &spust)
{
    bool ran = false;
    // Polled: the window reads the keychain, with an event loop of its own, before it shows.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *okno = qobject_cast<TQZ_F_SYS03 *>(QApplication::activeModalWidget());
        if (!okno || !okno->isVisible() || ran)
            return;
        ran = true;
        poll.stop();
        obsluha(*okno);
        // Whatever the handler left open is closed without saving.
        if (okno->isVisible()) {
            okno->zmena = false;
            okno->reject();
        }
    });
    poll.start();
    const bool saved = spust();
    if (!ran)
        qWarning("the connection-settings window was not shown");
    return ran && saved;
}

// Types the text key by key, as the user does (any characters, unlike QTest::keyClicks).
void typeText(QWidget *pole, const QString &text)
{
    for (const QChar znak : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(pole, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(pole, &release);
    }
}

QRadioButton *typeButton(TQZ_F_SYS03 &okno, int typ)
{
    return typ == 2 ? okno.RBSystem : typ == 1 ? okno.RBPevne : okno.RBIndividualni;
}

QString stored(const QString &nazev) { return Registr::NactiZRegistru(nazev); }

const QString ConnectionError = QStringLiteral(
    "Při připojení k databázi došlo k chybě!\nZkontrolujte nastavení připojení k databázi.\n\n");
} // namespace

void TestPrihlaseniOkna::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_folder.isValid());
    m_fixture.priprav();
}

void TestPrihlaseniOkna::cleanupTestCase() { delete &TQZ_F_SYS03::Okno(); }

void TestPrihlaseniOkna::init()
{
    // Each case starts from the settings of the database to log in to.
    m_fixture.zapisNastaveni();
}

void TestPrihlaseniOkna::cleanup() { OdhlaseniZDatabaze(); }

void TestPrihlaseniOkna::settingsSaved_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("database");
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("savedUser");

    const QString sqlite = ProviderSQLite;
    const QString pg = ProviderPostgreSQL;
    QTest::newRow("file without source") << sqlite << "" << "" << 0 << "novák" << "" << "Zadejte zdroj!"
                                         << "EditDATASOURCE" << "";
    QTest::newRow("blank source") << pg << "   " << "velor" << 0 << "" << "" << "Zadejte zdroj!"
                                  << "EditDATASOURCE" << "";
    QTest::newRow("server without database") << pg << "db.firma.cz" << "" << 0 << "" << "" << "Zadejte databázi!"
                                             << "EditDATABASE" << "";
    QTest::newRow("remembered without user") << pg << "db.firma.cz" << "velor" << 1 << "" << "heslo"
                                             << "Zadejte uživatele!" << "EditUSER" << "";
    QTest::newRow("remembered without password") << pg << "db.firma.cz" << "velor" << 1 << "novák" << ""
                                                 << "Zadejte heslo!" << "EditPASSWORD" << "";
    QTest::newRow("typed log-in to a file") << sqlite << "/data/velor.db" << "" << 0 << "novák" << ""
                                            << "" << "" << "novák";
    QTest::newRow("typed log-in to a server") << pg << "db.firma.cz:5433" << " velor " << 0 << "" << "" << ""
                                              << "" << "";
    QTest::newRow("system's user") << pg << "localhost"
                                   << "velor" << 2 << ""
                                   << ""
                                   << ""
                                   << ""
                                   << "";
}

// "Nastavení" checks the fields in their order, shows the first error on the
// status line with the focus on its field, and otherwise saves the settings.
void TestPrihlaseniOkna::settingsSaved()
{
    QFETCH(QString, provider);
    QFETCH(QString, source);
    QFETCH(QString, database);
    QFETCH(int, typ);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(QString, savedUser);
    ScriptedMessages zpravy;
    // The user name last typed stands in the field until the window changes it.
    Registr::ZapisDoRegistru(QStringLiteral("předchozí"), QStringLiteral("LastUserName"));
    QSettings().sync();
    const QStringList before = QSettings().allKeys();

    bool keychain = true;
    QString shownError;
    QString focused;
    QString userAfterType;
    const bool saved = whileSettingsShown(
        [&](TQZ_F_SYS03 &okno) {
            keychain = okno.RBPevne->isEnabled();
            if (typ == 1 && !keychain)
                return;
            QCOMPARE(okno.EditUSER->text(), QStringLiteral("předchozí"));
            okno.ComboBoxPROVIDER->setCurrentText(provider);
            okno.EditDATASOURCE->clear();
            typeText(okno.EditDATASOURCE, source);
            okno.EditDATABASE->clear();
            typeText(okno.EditDATABASE, database);
            typeButton(okno, typ)->click();
            QCOMPARE(okno.EditUSER->isReadOnly(), typ == 2);
            QCOMPARE(okno.EditPASSWORD->isReadOnly(), typ != 1);
            if (typ != 2) {
                okno.EditUSER->clear();
                typeText(okno.EditUSER, user);
            }
            if (typ == 1)
                typeText(okno.EditPASSWORD, password);
            userAfterType = okno.EditUSER->text();
            QVERIFY(okno.zmena);
            button(&okno, QStringLiteral("Nastavení"))->click();
            shownError = okno.StatusBar->JeChyba() ? okno.StatusBar->TextChyba() : QString();
            const QWidget *f = okno.focusWidget();
            focused = f == okno.EditDATASOURCE ? QStringLiteral("EditDATASOURCE")
                      : f == okno.EditDATABASE ? QStringLiteral("EditDATABASE")
                      : f == okno.EditUSER     ? QStringLiteral("EditUSER")
                      : f == okno.EditPASSWORD ? QStringLiteral("EditPASSWORD")
                                               : QString();
        },
        [] { return TQZ_F_SYS03::NastaveniPripojeniSpust(nullptr); });
    if (typ == 1 && !keychain) {
        // Without a keychain the remembered log-in cannot be chosen at all.
        QSKIP("no system keychain here: the remembered log-in is not offered");
    }
    QVERIFY(zpravy.shown().isEmpty());

    if (!message.isEmpty()) {
        QVERIFY(!saved);
        QCOMPARE(shownError, message);
        QCOMPARE(focused, field);
        QCOMPARE(QSettings().allKeys(), before);
        QCOMPARE(stored(QStringLiteral("LastUserName")), QStringLiteral("předchozí"));
        return;
    }
    QVERIFY(saved);
    QCOMPARE(shownError, QString());
    if (typ == 2)
        QCOMPARE(userAfterType, QString());
    QCOMPARE(stored(QStringLiteral("DataProvider")), provider);
    QCOMPARE(stored(QStringLiteral("DataSource")), source.trimmed());
    // A file needs no database name.
    QCOMPARE(stored(QStringLiteral("DatabaseName")), provider == ProviderSQLite ? QString() : database.trimmed());
    QCOMPARE(stored(QStringLiteral("LoginType")), QString::number(typ));
    QCOMPARE(stored(QStringLiteral("LastUserName")), savedUser);
    // No password of any kind is kept in the settings.
    const QStringList keys = QSettings().allKeys();
    for (const QString &key : keys)
        QVERIFY2(!key.contains(QStringLiteral("Password"), Qt::CaseInsensitive), qPrintable(key));
}

// The window is made once and kept; each showing starts from the stored
// settings and reports only its own saving.
void TestPrihlaseniOkna::oneWindowForTheRun()
{
    ScriptedMessages zpravy;
    QWidget owner;
    TQZ_F_SYS03 *first = &TQZ_F_SYS03::Okno(&owner);
    QVERIFY(whileSettingsShown([](TQZ_F_SYS03 &okno) { button(&okno, QStringLiteral("Nastavení"))->click(); },
                               [&] { return TQZ_F_SYS03::NastaveniPripojeniSpust(&owner); }));
    QCOMPARE(&TQZ_F_SYS03::Okno(&owner), first);

    Registr::ZapisDoRegistru(QStringLiteral("jiný.db"), QStringLiteral("DataSource"));
    QString shownSource;
    QVERIFY(!whileSettingsShown(
        [&](TQZ_F_SYS03 &okno) {
            QCOMPARE(&okno, first);
            shownSource = okno.EditDATASOURCE->text();
            QVERIFY(!okno.zmena);
            button(&okno, QStringLiteral("Esc - Zpět"))->click();
        },
        [&] { return TQZ_F_SYS03::NastaveniPripojeniSpust(&owner); }));
    QCOMPARE(shownSource, QStringLiteral("jiný.db"));
    QVERIFY(zpravy.shown().isEmpty());
}

// "Esc - Zpět" after a change asks "Zmena"; No keeps the window, Yes closes
// it without saving.
void TestPrihlaseniOkna::closingWithChangesAsks()
{
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::No);
    zpravy.answer(QMessageBox::Yes);
    const QString source = stored(QStringLiteral("DataSource"));
    bool keptOpen = false;
    bool closed = false;
    QVERIFY(!whileSettingsShown(
        [&](TQZ_F_SYS03 &okno) {
            typeText(okno.EditDATASOURCE, QStringLiteral("x"));
            button(&okno, QStringLiteral("Esc - Zpět"))->click();
            keptOpen = okno.isVisible();
            button(&okno, QStringLiteral("Esc - Zpět"))->click();
            closed = !okno.isVisible();
        },
        [] { return TQZ_F_SYS03::NastaveniPripojeniSpust(nullptr); }));
    QVERIFY(keptOpen);
    QVERIFY(closed);
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().first().text, QStringLiteral("Přejete si ukončit bez uložení vašich změn ?"));
    QCOMPARE(stored(QStringLiteral("DataSource")), source);
}

void TestPrihlaseniOkna::emptyUserName()
{
    ScriptedMessages zpravy;
    TQZ_F_SYS06 okno;
    okno.show();
    okno.EditUSERNAME->clear();
    typeText(okno.EditPASSWORD, PrihlaseniFixture::Heslo);
    button(&okno, QStringLiteral("Přihlášení"))->click();
    QCOMPARE(okno.StatusBar->TextChyba(), QStringLiteral("Zadejte jméno uživatele!"));
    QVERIFY(okno.StatusBar->JeChyba());
    QCOMPARE(okno.focusWidget(), static_cast<QWidget *>(okno.EditUSERNAME));
    QCOMPARE(okno.Error, 0);
    QVERIFY(okno.isVisible());
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(!TQZ_F_DATA::instance().JePripojeno());
}

void TestPrihlaseniOkna::failedAttempts_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("settingsMissing");
    QTest::addColumn<QString>("sqliteMessage"); // the start of the box's text; empty: no box
    QTest::addColumn<QString>("pgMessage");
    const QString invalid = QStringLiteral("Zadejte platného uživatele!");
    QTest::newRow("wrong password") << PrihlaseniFixture::Spravce << "jiné heslo" << false << invalid
                                    << ConnectionError;
    QTest::newRow("unknown user") << "nikdo" << PrihlaseniFixture::Heslo << false << invalid << ConnectionError;
    QTest::newRow("no connection settings") << PrihlaseniFixture::Spravce << PrihlaseniFixture::Heslo << true
                                            << "" << "";
}

// Each refused attempt shows the log-in's message, counts, clears the
// password and selects the user name; the fifth ends the log-in.
void TestPrihlaseniOkna::failedAttempts()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, settingsMissing);
    QFETCH(QString, sqliteMessage);
    QFETCH(QString, pgMessage);
    const QString message = TestDatabase::postgresRequested() ? pgMessage : sqliteMessage;
    const QString provider = stored(QStringLiteral("DataProvider"));
    if (settingsMissing)
        QSettings().remove(Registr::klic() + QStringLiteral("/DataProvider"));
    const auto restore = qScopeGuard([&] { Registr::ZapisDoRegistru(provider, QStringLiteral("DataProvider")); });

    ScriptedMessages zpravy;
    TQZ_F_SYS06 okno;
    okno.show();
    okno.EditUSERNAME->clear();
    typeText(okno.EditUSERNAME, user);
    for (int attempt = 1; attempt <= TQZ_F_SYS06::MaxPokusu; ++attempt) {
        QVERIFY(okno.isVisible());
        typeText(okno.EditPASSWORD, password);
        zpravy.clear();
        button(&okno, QStringLiteral("Přihlášení"))->click();
        QCOMPARE(okno.Error, attempt);
        QVERIFY(!okno.prihlasen);
        if (message.isEmpty()) {
            QVERIFY(zpravy.shown().isEmpty());
        } else {
            QCOMPARE(zpravy.shown().size(), 1);
            QCOMPARE(zpravy.shown().first().caption, QStringLiteral("Chyba přihlášení"));
            QVERIFY2(zpravy.shown().first().text.startsWith(message), qPrintable(zpravy.shown().first().text));
        }
        if (attempt < TQZ_F_SYS06::MaxPokusu) {
            QVERIFY(okno.EditPASSWORD->text().isEmpty());
            QCOMPARE(okno.focusWidget(), static_cast<QWidget *>(okno.EditUSERNAME));
            QCOMPARE(okno.EditUSERNAME->selectedText(), user);
        }
    }
    QVERIFY(!okno.isVisible());
    QCOMPARE(okno.result(), int(QDialog::Rejected));
    QVERIFY(!okno.prihlasen);
}

// A refused attempt does not spoil the next: the right password logs in,
// closes the window and keeps the user name for the next start.
void TestPrihlaseniOkna::logInAfterFailure()
{
    ScriptedMessages zpravy;
    Registr::ZapisDoRegistru(PrihlaseniFixture::Spravce, QStringLiteral("LastUserName"));
    TQZ_F_SYS06 okno;
    okno.show();
    QCOMPARE(okno.EditUSERNAME->text(), PrihlaseniFixture::Spravce);
    QVERIFY(okno.EditPASSWORD->text().isEmpty());
    typeText(okno.EditPASSWORD, QStringLiteral("špatné"));
    button(&okno, QStringLiteral("Přihlášení"))->click();
    QCOMPARE(okno.Error, 1);

    okno.EditUSERNAME->clear();
    typeText(okno.EditUSERNAME, m_fixture.uzivatel());
    typeText(okno.EditPASSWORD, PrihlaseniFixture::HesloUzivatele);
    button(&okno, QStringLiteral("Přihlášení"))->click();
    QVERIFY(okno.prihlasen);
    QCOMPARE(okno.result(), int(QDialog::Accepted));
    QVERIFY(!okno.isVisible());
    QCOMPARE(Relace().AktualniUzivatel, m_fixture.uzivatel());
    QCOMPARE(stored(QStringLiteral("LastUserName")), m_fixture.uzivatel());
    QCOMPARE(zpravy.shown().size(), 1);
}

void TestPrihlaseniOkna::connectionLink_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("boxShown");
    QTest::newRow("typed log-in: the name is taken, nothing tried") << 0 << "Novák" << false;
    // The system's user is offered with a server of this computer only.
    if (TestDatabase::postgresRequested())
        QTest::newRow("system's user: tried at once") << 2 << "" << true;
}

// The link opens the connection settings; after saving, the user name
// follows the one saved, and a log-in that needs no typing is tried at once.
// Its failure does not count as an attempt.
void TestPrihlaseniOkna::connectionLink()
{
    QFETCH(int, typ);
    QFETCH(QString, user);
    QFETCH(bool, boxShown);
    const auto restore = qScopeGuard([] {
        Registr::ZapisDoRegistru(QStringLiteral("0"), QStringLiteral("LoginType"));
        Registr::ZapisDoRegistru(PrihlaseniFixture::Spravce, QStringLiteral("LastUserName"));
    });
    Registr::ZapisDoRegistru(PrihlaseniFixture::Spravce, QStringLiteral("LastUserName"));
    ScriptedMessages zpravy;
    TQZ_F_SYS06 okno;
    okno.show();
    QLabel *link = nullptr;
    for (QLabel *label : okno.findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("Nastavení připojení "))
            link = label;
    }
    QVERIFY(link);
    QVERIFY(whileSettingsShown(
        [&](TQZ_F_SYS03 &nastaveni) {
            typeButton(nastaveni, typ)->click();
            if (typ != 2) {
                nastaveni.EditUSER->clear();
                typeText(nastaveni.EditUSER, user);
            }
            button(&nastaveni, QStringLiteral("Nastavení"))->click();
        },
        [&] {
            QTest::mouseClick(link, Qt::LeftButton);
            return stored(QStringLiteral("LoginType")) == QString::number(typ);
        }));
    QCOMPARE(okno.Error, 0);
    QVERIFY(okno.isVisible());
    QVERIFY(!okno.prihlasen);
    QCOMPARE(okno.EditUSERNAME->text(), typ == 2 ? PrihlaseniFixture::Spravce : user);
    QCOMPARE(zpravy.shown().size(), boxShown ? 1 : 0);
    if (boxShown)
        QCOMPARE(zpravy.shown().first().caption, QStringLiteral("Chyba přihlášení"));
}

void TestPrihlaseniOkna::systemLogInOnlyWhereItWorks_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("savedType"); // empty: not saved
    QTest::newRow("embedded file: typed instead") << ProviderSQLite << "/data/velor.db" << false << "0";
    QTest::newRow("server of another computer: refused")
        << ProviderPostgreSQL << "db.firma.cz:5432" << false << "";
    QTest::newRow("localhost") << ProviderPostgreSQL << "localhost:5433" << true << "2";
    QTest::newRow("loopback address") << ProviderPostgreSQL << "127.0.0.1" << true << "2";
    QTest::newRow("socket folder") << ProviderPostgreSQL << "/var/run/postgresql" << true << "2";
}

// "Převzato ze systému" is offered only for a PostgreSQL server of this
// computer. Chosen before, it gives way to the typed log-in for a file and
// is refused for a server elsewhere.
void TestPrihlaseniOkna::systemLogInOnlyWhereItWorks()
{
    QFETCH(QString, provider);
    QFETCH(QString, source);
    QFETCH(bool, offered);
    QFETCH(QString, savedType);
    ScriptedMessages zpravy;
    Registr::ZapisDoRegistru(QStringLiteral("0"), QStringLiteral("LoginType"));
    bool enabled = !offered;
    QString error;
    const bool saved = whileSettingsShown(
        [&](TQZ_F_SYS03 &okno) {
            okno.ComboBoxPROVIDER->setCurrentText(ProviderPostgreSQL);
            okno.EditDATASOURCE->setText(QStringLiteral("localhost"));
            okno.EditDATABASE->setText(QStringLiteral("velor"));
            okno.RBSystem->click();
            QVERIFY(okno.RBSystem->isChecked());
            okno.ComboBoxPROVIDER->setCurrentText(provider);
            okno.EditDATASOURCE->clear();
            typeText(okno.EditDATASOURCE, source);
            enabled = okno.RBSystem->isEnabled();
            button(&okno, QStringLiteral("Nastavení"))->click();
            error = okno.StatusBar->JeChyba() ? okno.StatusBar->TextChyba() : QString();
        },
        [] { return TQZ_F_SYS03::NastaveniPripojeniSpust(nullptr); });
    QCOMPARE(enabled, offered);
    QCOMPARE(saved, !savedType.isEmpty());
    if (saved)
        QCOMPARE(stored(QStringLiteral("LoginType")), savedType);
    else
        QCOMPARE(error,
                 QStringLiteral("Přihlášení převzaté ze systému je možné jen k serveru na tomto počítači!"));
    // What is stored is judged as the window judges it.
    QCOMPARE(Registr::lzePrevzitPrihlaseni(provider, source), offered);
}

// A system's log-in stored for an embedded database (as older settings may
// have it) cannot work: the start and the log-in window take it as typed,
// so the user can log in with a name and password.
void TestPrihlaseniOkna::storedSystemLogInToAFileIsTyped()
{
    if (TestDatabase::postgresRequested())
        QSKIP("a question of the embedded database");
    Registr::ZapisDoRegistru(QStringLiteral("2"), QStringLiteral("LoginType"));
    QCOMPARE(TypPrihlaseniZRegistru(), TypPrihlaseni::Zadane);
    ScriptedMessages zpravy;
    TQZ_F_SYS06 okno;
    okno.show();
    okno.EditUSERNAME->clear();
    typeText(okno.EditUSERNAME, PrihlaseniFixture::Spravce);
    typeText(okno.EditPASSWORD, PrihlaseniFixture::Heslo);
    button(&okno, QStringLiteral("Přihlášení"))->click();
    QVERIFY(okno.prihlasen);
    QCOMPARE(Relace().AktualniUzivatel, PrihlaseniFixture::Spravce);
    QVERIFY(zpravy.shown().isEmpty());
}

QTEST_MAIN(TestPrihlaseniOkna)
#include "tst_prihlaseniokna.moc"
