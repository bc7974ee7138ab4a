#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkoProchazet.h"
#include "frame/shell/NovaDatabazeOkno.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/PrihlaseniPriStartu.h"
#include "frame/shell/QZ_U_SYS03.h"
#include "frame/shell/QZ_U_SYS06.h"
#include "frame/shell/Registr.h"
#include "tests/frame/shell/PrihlaseniFixture.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The start of a user who has no connection settings: a new embedded
// database whose administrator is logged in at once, or the connection
// settings of an existing database and its log-in; the checks and messages
// of the first-start window and of a connection that cannot be made.
class TestPrvniStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void existingDatabaseThroughConnectionSettings();
    void newDatabaseLogsInItsAdministrator();
    void escEndsTheStart();
    void newDatabaseChecks_data();
    void newDatabaseChecks();
    void unreachableDatabaseSaysWhy_data();
    void unreachableDatabaseSaysWhy();
    void logInWindowFocusAndStatusLine();
    void browseFillsTheFileField();

private:
    QTemporaryDir m_folder;
    PrihlaseniFixture m_fixture{m_folder.path()};
};

namespace
{
QPushButton *tlacitko(QWidget *okno, const QString &text)
{
    for (QPushButton *b : okno->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    qWarning("no button %s", qPrintable(text));
    return nullptr;
}

// A user profile that has never run the program: no connection settings.
void bezNastaveni()
{
    QSettings().remove(Registr::klic());
    QSettings().sync();
}

// Picks the file in the file dialog that the button opens, as the user does.
void vyberSoubor(TlacitkoProchazet *prochazet, const QString &soubor)
{
    QTimer::singleShot(0, [soubor] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("the file dialog is not shown");
            return;
        }
        dialog->selectFile(soubor);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    prochazet->click();
}

} // namespace

void TestPrvniStart::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_folder.isValid());
    m_fixture.priprav();
    // A plain file, where some cases put a folder.
    QFile obycejny(QDir(m_folder.path()).filePath(u"soubor.txt"_s));
    QVERIFY(obycejny.open(QIODevice::WriteOnly));
}

void TestPrvniStart::init()
{
    bezNastaveni();
}

void TestPrvniStart::cleanup()
{
    OdhlaseniZDatabaze();
}

// The first start offers the connection settings beside a new database: an
// existing database file or server is set there, and the log-in follows.
void TestPrvniStart::existingDatabaseThroughConnectionSettings()
{
    ScriptedMessages zpravy;
    const bool postgres = TestDatabase::postgresRequested();
    m_fixture.zapisNastaveni();
    const QString provider = Registr::NactiZRegistru(u"DataProvider"_s);
    const QString source = Registr::NactiZRegistru(u"DataSource"_s);
    const QString database = Registr::NactiZRegistru(u"DatabaseName"_s);
    bezNastaveni();
    QVERIFY(!Registr::jeNastaveno());

    ModalniKroky kroky({
        [](QWidget *w) {
            auto *start = jako<NewDatabaseDialog>(w);
            QCOMPARE(start->windowTitle(), u"Nová databáze"_s);
            start->ButtonPRIPOJENI->click();
        },
        [&](QWidget *w) {
            auto *nastaveni = jako<TQZ_F_SYS03>(w);
            nastaveni->ComboBoxPROVIDER->setCurrentText(provider);
            // A file needs no database name; a server needs no file chooser.
            QCOMPARE(nastaveni->ButtonPROCHAZET->isEnabled(), !postgres);
            QCOMPARE(nastaveni->EditDATABASE->isEnabled(), postgres);
            nastaveni->EditDATASOURCE->setText(source);
            nastaveni->EditDATABASE->setText(database);
            nastaveni->RBIndividualni->click();
            tlacitko(nastaveni, u"Nastavení"_s)->click();
        },
        [](QWidget *w) {
            auto *prihlaseni = jako<TQZ_F_SYS06>(w);
            prihlaseni->EditUSERNAME->setText(PrihlaseniFixture::Spravce);
            prihlaseni->EditPASSWORD->setText(PrihlaseniFixture::Heslo);
            tlacitko(prihlaseni, u"Přihlášení"_s)->click();
        },
    });
    const bool prihlasen = PrihlaseniPriStartu();
    QVERIFY(kroky.hotovo());
    QVERIFY(prihlasen);
    QCOMPARE(Relace().AktualniUzivatel, PrihlaseniFixture::Spravce);
    QCOMPARE(Registr::NactiZRegistru(u"DataSource"_s), source);
    QVERIFY(zpravy.shown().isEmpty());
}

// "Založit" creates the database and logs its administrator in: the
// password typed twice is not asked for a third time.
void TestPrvniStart::newDatabaseLogsInItsAdministrator()
{
    if (TestDatabase::postgresRequested())
        QSKIP("the first start creates an embedded database whatever the engine of the run");
    ScriptedMessages zpravy;
    const QString soubor = QDir(m_folder.path()).filePath(u"nova/podsložka/velor.db"_s);
    QWidget *zacatek = nullptr;
    ModalniKroky kroky({[&](QWidget *w) {
        auto *start = jako<NewDatabaseDialog>(w);
        // The file is offered; the focus waits in the first empty field.
        QVERIFY(!start->EditSOUBOR->text().isEmpty());
        zacatek = start->focusWidget();
        QCOMPARE(zacatek, static_cast<QWidget *>(start->EditSPRAVCE));
        start->EditSOUBOR->setText(soubor);
        start->EditSPRAVCE->setText(u"novák"_s);
        start->EditHESLO->setText(u"heslo123"_s);
        start->EditPOTVRZENI->setText(u"heslo123"_s);
        start->ButtonZALOZIT->click();
    }});
    const bool prihlasen = PrihlaseniPriStartu();
    QVERIFY(kroky.hotovo());
    QVERIFY(prihlasen);
    QCOMPARE(Relace().AktualniUzivatel, u"novák"_s);
    QVERIFY(QFile::exists(soubor));
    QCOMPARE(Registr::NactiZRegistru(u"DataSource"_s), soubor);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestPrvniStart::escEndsTheStart()
{
    ModalniKroky kroky({[](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }});
    QVERIFY(!PrihlaseniPriStartu());
    QVERIFY(kroky.hotovo());
    QVERIFY(!Registr::jeNastaveno());
}

void TestPrvniStart::newDatabaseChecks_data()
{
    QTest::addColumn<QString>("soubor"); // relative to the test folder
    QTest::addColumn<QString>("potvrzeni");
    QTest::addColumn<QString>("chybaNaRadku");
    QTest::addColumn<bool>("fokusNaPotvrzeni");
    QTest::addColumn<QString>("chybaVOkne"); // the start of the error box's message
    QTest::newRow("passwords differ") << "jina.db"
                                      << "jiné heslo"
                                      << "Zadaná hesla se neshodují!" << true << "";
    QTest::newRow("file exists") << "velor.db"
                                 << "heslo123"
                                 << "" << false << "Soubor %1/velor.db již existuje.";
    QTest::newRow("folder under a file")
        << "soubor.txt/data/velor.db"
        << "heslo123"
        << "" << false
        << "Složku %1/soubor.txt/data nelze vytvořit: %1/soubor.txt je soubor, "
           "ne složka.";
}

// A refused "Založit" keeps the window, says why (on the status line with
// the focus in the field, or in the error box naming the file or folder and
// the reason) and creates nothing.
void TestPrvniStart::newDatabaseChecks()
{
    QFETCH(QString, soubor);
    QFETCH(QString, potvrzeni);
    QFETCH(QString, chybaNaRadku);
    QFETCH(bool, fokusNaPotvrzeni);
    QFETCH(QString, chybaVOkne);
    const QDir slozka(m_folder.path());
    if (!QFile::exists(slozka.filePath(u"velor.db"_s))) {
        QFile existujici(slozka.filePath(u"velor.db"_s));
        QVERIFY(existujici.open(QIODevice::WriteOnly));
    }
    const QByteArray obsahPred = [&] {
        QFile f(slozka.filePath(u"velor.db"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    ScriptedMessages zpravy;
    NewDatabaseDialog okno;
    okno.show();
    okno.EditSOUBOR->setText(slozka.filePath(soubor));
    okno.EditSPRAVCE->setText(u"novák"_s);
    okno.EditHESLO->setText(u"heslo123"_s);
    okno.EditPOTVRZENI->setText(potvrzeni);
    okno.ButtonZALOZIT->click();

    QVERIFY(okno.isVisible());
    QVERIFY(!TQZ_F_DATA::instance().JePripojeno());
    QCOMPARE(okno.StatusBar->JeChyba() ? okno.StatusBar->TextChyba() : QString(), chybaNaRadku);
    if (fokusNaPotvrzeni) {
        QCOMPARE(okno.focusWidget(), static_cast<QWidget *>(okno.EditPOTVRZENI));
        // Filling the field puts the error away.
        QTest::keyClicks(okno.EditPOTVRZENI, u"x"_s);
        QVERIFY(!okno.StatusBar->JeChyba());
    }
    if (chybaVOkne.isEmpty()) {
        QVERIFY(zpravy.shown().isEmpty());
    } else {
        QCOMPARE(zpravy.shown().size(), 1);
        const QString ocekavana = chybaVOkne.arg(QDir::toNativeSeparators(m_folder.path()));
        QVERIFY2(zpravy.shown().first().text.contains(ocekavana), qPrintable(zpravy.shown().first().text));
    }
    QFile f(slozka.filePath(u"velor.db"_s));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), obsahPred);
    QVERIFY(!QFile::exists(slozka.filePath(u"jina.db"_s)));
}

void TestPrvniStart::unreachableDatabaseSaysWhy_data()
{
    QTest::addColumn<QString>("provider");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("firstLine"); // after the log-in's own two lines
    QTest::addColumn<bool>("serverWords");
    QTest::newRow("no server on the port")
        << ProviderPostgreSQL << "127.0.0.1:1"
        << "Nelze se připojit k databázovému serveru 127.0.0.1:1 (databáze "
           "velor)."
        << true;
    QTest::newRow("file in a folder that is a file") << ProviderSQLite << "soubor.txt/velor.db"
                                                     << "%1/soubor.txt je soubor, ne složka." << false;
    QTest::newRow("file in a missing folder") << ProviderSQLite << "chybí/velor.db"
                                              << "Složka databáze %1/chybí neexistuje." << false;
}

// A database that cannot be reached: the log-in's box says first what
// failed in the program's words, then the server's own.
void TestPrvniStart::unreachableDatabaseSaysWhy()
{
    QFETCH(QString, provider);
    QFETCH(QString, source);
    QFETCH(QString, firstLine);
    QFETCH(bool, serverWords);
    const QDir slozka(m_folder.path());
    Registr::ZapisDoRegistru(provider, u"DataProvider"_s);
    Registr::ZapisDoRegistru(provider == ProviderSQLite ? slozka.filePath(source) : source, u"DataSource"_s);
    Registr::ZapisDoRegistru(u"velor"_s, u"DatabaseName"_s);

    ScriptedMessages zpravy;
    QVERIFY(!PrihlaseniKDatabazi(u"novák"_s, u"heslo123"_s));
    QCOMPARE(zpravy.shown().size(), 1);
    const QString uvod = u"Při připojení k databázi došlo k chybě!\nZkontrolujte nastavení připojení k "
                         u"databázi.\n\n"_s;
    const QString text = zpravy.shown().first().text;
    QVERIFY2(text.startsWith(uvod), qPrintable(text));
    const QStringList radky = text.mid(uvod.size()).split(u'\n');
    QCOMPARE(radky.first(), firstLine.contains(u"%1"_s)
                                ? firstLine.arg(QDir::toNativeSeparators(m_folder.path()))
                                : firstLine);
    // The server's words follow below the first line.
    QCOMPARE(radky.size() > 1 && !radky.at(1).trimmed().isEmpty(), serverWords);
}

// The log-in window starts in the password when the last user's name is
// there, in the name otherwise; the error about a missing name goes once
// the name is typed.
void TestPrvniStart::logInWindowFocusAndStatusLine()
{
    m_fixture.zapisNastaveni();
    for (const QString &posledni : {QString(), PrihlaseniFixture::Spravce}) {
        Registr::ZapisDoRegistru(posledni, u"LastUserName"_s);
        TQZ_F_SYS06 okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QCOMPARE(okno.focusWidget(),
                 static_cast<QWidget *>(posledni.isEmpty() ? okno.EditUSERNAME : okno.EditPASSWORD));
        if (!posledni.isEmpty())
            continue;
        tlacitko(&okno, u"Přihlášení"_s)->click();
        QCOMPARE(okno.StatusBar->TextChyba(), u"Zadejte jméno uživatele!"_s);
        QVERIFY(okno.StatusBar->JeChyba());
        QTest::keyClicks(okno.EditUSERNAME, u"n"_s);
        QVERIFY(!okno.StatusBar->JeChyba());
    }
}

// "Procházet…" writes the file chosen in the file dialog into the field:
// a new file for a new database, an existing one in the connection settings.
void TestPrvniStart::browseFillsTheFileField()
{
    const QString novy = QDir(m_folder.path()).filePath(u"jinde/nova.db"_s);
    QVERIFY(QDir().mkpath(QFileInfo(novy).absolutePath()));
    NewDatabaseDialog start;
    start.show();
    vyberSoubor(start.ButtonPROCHAZET, novy);
    QCOMPARE(QDir::fromNativeSeparators(start.EditSOUBOR->text()), novy);

    const QString existujici = QDir(m_folder.path()).filePath(u"soubor.txt"_s);
    TQZ_F_SYS03 nastaveni;
    nastaveni.show();
    nastaveni.ComboBoxPROVIDER->setCurrentText(ProviderSQLite);
    QVERIFY(nastaveni.ButtonPROCHAZET->isEnabled());
    vyberSoubor(nastaveni.ButtonPROCHAZET, existujici);
    QCOMPARE(QDir::fromNativeSeparators(nastaveni.EditDATASOURCE->text()), existujici);
    QVERIFY(nastaveni.zmena);
}

QTEST_MAIN(TestPrvniStart)
#include "tst_prvnistart.moc"
