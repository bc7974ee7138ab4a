/*
 * Replaces the current database with the content of a chosen archive, for both PostgreSQL and
 * SQLite. ObnovaDatabaze() shows the window, Obnoveni() validates the source, asks for consent
 * and, on PostgreSQL, for a server login, and probehniObnovu() does the work step by step while
 * logging it. The program's own connections are closed before the run, which then uses connections
 * under its own names. TypOperaceObnova keeps the window from closing during a run, and spusteno
 * tells the caller that a run was started.
 */
#include "admin/SYS/QZ_U_SYS23.h"

#include "admin/SYS/PrubehKroku.h"
#include "admin/logic/DatabaseArchiveNames.h"
#include "admin/logic/DatabaseBackup.h"
#include "core/DocasneSoubory.h"
#include "core/Texty.h"
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TlacitkoProchazet.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
const QString TitulekObnovy = QStringLiteral("Obnova databáze z archivu");
// These names keep the run's two connections apart from the program's others, so each can be
// looked up and closed by name.
const QString SpojeniUdrzby = QStringLiteral("velor_obnova_udrzba");
const QString SpojeniObnovene = QStringLiteral("velor_obnova_databaze");

// Closes the restore's connections when the run ends, however it ends.
struct ZavreniSpojeniObnovy {
    ~ZavreniSpojeniObnovy()
    {
        closeDatabase(SpojeniObnovene);
        closeDatabase(SpojeniUdrzby);
    }
};
} // namespace

// Only the services left empty by the caller get a default, so a test can replace the
// disconnecting or the waiting separately.
TQZ_F_SYS23::TQZ_F_SYS23(QWidget *parent, Sluzby sluzby) : QDialog(parent), m_sluzby(std::move(sluzby))
{
    if (!m_sluzby.zavriSpojeniProgramu)
        m_sluzby.zavriSpojeniProgramu = [] { TQZ_F_DATA::instance().Odpoj(); };
    // The hourglass shows and the window keeps painting while it waits.
    if (!m_sluzby.cekani.cekej)
        m_sluzby.cekani.cekej = [](std::chrono::milliseconds prodleva) {
            CekaciKurzor kurzor;
            // A local event loop waits without blocking: the timer and repaints are handled, while
            // ExcludeUserInputEvents holds back clicks and keys until the wait is over.
            QEventLoop smycka;
            QTimer::singleShot(prodleva, &smycka, &QEventLoop::quit);
            smycka.exec(QEventLoop::ExcludeUserInputEvents);
        };
    setWindowTitle(QStringLiteral("Obnova databáze z archivu"));
    // The settings are taken while the program is still connected. The run needs the engine, file
    // and database name after zavriSpojeniProgramu() has been called.
    m_spojeni = TQZ_F_DATA::instance().nastaveni();
    m_databaze = NazevDatabaze(m_spojeni);

    auto *nastaveni = new QGroupBox(QStringLiteral("Nastavení obnovy databáze z archivu"), this);
    E_ZdrojObnovy = new TWqEdit(nastaveni);
    B_ZdrojObnovy = new TlacitkoProchazet(
        E_ZdrojObnovy, false, windowTitle(),
        QStringLiteral("Archivy Velor (%1);;ZIP (*.ZIP);;All files (*)").arg(VzorArchivuDatabaze(m_databaze)),
        nastaveni);
    B_ZdrojObnovy->setAutoDefault(false);
    auto *popisZdroje = new QLabel(QStringLiteral("&Zdroj archivu databáze:"), nastaveni);
    popisZdroje->setBuddy(E_ZdrojObnovy);
    auto *zdroj = new QHBoxLayout;
    zdroj->addWidget(E_ZdrojObnovy, 1);
    zdroj->addWidget(B_ZdrojObnovy);
    auto *skupina = new QVBoxLayout(nastaveni);
    skupina->addWidget(popisZdroje);
    skupina->addLayout(zdroj);

    E_Prubeh = new TWqMemo(this);
    E_Prubeh->setCteni(true);
    E_Prubeh->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *popisPrubehu = new QLabel(QStringLiteral("&Průběh obnovy databáze z archivu"), this);
    popisPrubehu->setBuddy(E_Prubeh);
    m_prubeh = std::make_unique<PrubehKroku>(*E_Prubeh, TitulekObnovy);

    Act_Obnova = new QPushButton(QStringLiteral("&Obnovení databáze z archivu"), this);
    Act_Obnova->setDefault(true);
    Act_Konec = new QPushButton(QStringLiteral("Konec"), this);
    Act_Konec->setAutoDefault(false);
    connect(Act_Obnova, &QPushButton::clicked, this, &TQZ_F_SYS23::Obnoveni);
    // Esc reaches reject() through the dialog itself.
    connect(Act_Konec, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(Act_Obnova);
    tlacitka->addWidget(Act_Konec);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(nastaveni);
    layout->addWidget(popisPrubehu);
    layout->addWidget(E_Prubeh, 1);
    layout->addLayout(tlacitka);
    resize(620, 460);
}

// Defined here, where PrubehKroku is a complete type, because the unique_ptr holding it needs that
// to delete it.
TQZ_F_SYS23::~TQZ_F_SYS23() = default;

// The returned value says that a run was started, not that it succeeded. A failed restore also
// returns true, since the program's connections were closed for it; a refused question or a
// missing login returns false.
bool TQZ_F_SYS23::ObnovaDatabaze()
{
    E_ZdrojObnovy->clear();
    nastavRezim(ZadaniObnova);
    E_ZdrojObnovy->setFocus();
    exec();
    return spusteno;
}

void TQZ_F_SYS23::nastavRezim(TTypOperaceObnova rezim)
{
    TypOperaceObnova = rezim;
    Act_Obnova->setEnabled(rezim == ZadaniObnova);
    Act_Konec->setEnabled(rezim == ZadaniObnova);
}

// Closing by Esc, by Konec or by the window frame comes through here and is ignored while a
// restore is running.
void TQZ_F_SYS23::reject()
{
    if (TypOperaceObnova == ZadaniObnova)
        QDialog::reject();
}

void TQZ_F_SYS23::Obnoveni()
{
    const QString zdroj = OdstranUvozovky(E_ZdrojObnovy->text().trimmed());
    // isFile() is false for a folder as well as for a missing path, so both end with the same
    // message and nothing has been changed yet.
    if (zdroj.isEmpty() || !QFileInfo(zdroj).isFile()) {
        ukazZpravu({QStringLiteral("Chyba zadaných údajů"),
                    QStringLiteral("Zadaný zdroj archivu databáze neexistuje!"), QMessageBox::Critical});
        E_ZdrojObnovy->setFocus();
        return;
    }
    // No is the default button, so a stray Enter does not replace the database.
    if (ukazZpravu({QStringLiteral("Obnovení databáze z archivu"),
                    QStringLiteral("Proces obnovení databáze z archivu nahradí současný stav databáze dříve "
                                   "archivovaným!\n\nOpravdu si přejete provést obnovu databáze z archivu?"),
                    QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) !=
        QMessageBox::Yes)
        return;

    // PostgreSQL: the new database and the renames need a server login that
    // may create them, which no Velor login may; it is asked for this run only.
    ConnectionSettings spravce = m_spojeni;
    if (m_spojeni.engine == Engine::PostgreSQL) {
        const std::optional<QString> login = ZadejText(
            {TitulekObnovy, QStringLiteral("Login serveru, který smí zakládat a přejmenovávat databáze:"),
             QString()});
        // A cancelled or blank login skips the password question and gives nullopt. Only a missing
        // value stops the restore: an empty password that was entered is still tried.
        const std::optional<QString> heslo =
            login && !login->trimmed().isEmpty()
                ? ZadejText({TitulekObnovy, QStringLiteral("Heslo loginu %1:").arg(login->trimmed()),
                             QString(), true})
                : std::nullopt;
        if (!heslo) {
            m_prubeh->chyba(
                QStringLiteral("Bez loginu serveru, který smí zakládat a přejmenovávat databáze, obnovu "
                               "databáze z archivu provést nelze.\n\nDatabáze nebyla změněna."));
            return;
        }
        spravce.user = login->trimmed();
        spravce.password = *heslo;
    }

    // Set before the connections are closed, so the caller learns of the run whatever its outcome.
    spusteno = true;
    nastavRezim(PrubehObnova);
    E_Prubeh->clear();
    // The program must let go of the database first, as the run starts by waiting until no one
    // else uses it.
    m_sluzby.zavriSpojeniProgramu();
    const bool hotovo = probehniObnovu(zdroj, spravce);
    m_prubeh->loguj(QString());
    if (hotovo) {
        m_prubeh->loguj(QStringLiteral("Obnova databáze z archivu byla úspěšně dokončena."));
    } else {
        m_prubeh->loguj(QStringLiteral("Během pokusu o obnovu databáze z archivu došlo k chybě!"));
        m_prubeh->loguj(QStringLiteral("Obnova databáze z archivu nebyla provedena!"));
    }
    // Both outcomes lead back to input mode before the final box, so the user can close the window
    // or try another archive.
    nastavRezim(ZadaniObnova);
    if (hotovo)
        ukazZpravu({TitulekObnovy, QStringLiteral("Databáze byla úspěšně obnovena z archivu."),
                    QMessageBox::Information});
    else
        m_prubeh->chyba(
            QStringLiteral("Během pokusu o obnovu databáze z archivu došlo k chybě!\n\nObnova databáze "
                           "z archivu nebyla provedena!"));
}

// Waits for exclusive access, unpacks the archive, restores it, checks the result and repairs the
// users. Failure in any of the first four ends the run with false; a failure with the users is
// reported but still returns true.
bool TQZ_F_SYS23::probehniObnovu(const QString &zdroj, const ConnectionSettings &spravce)
{
    // Declared first so that it is destroyed last: the local QSqlDatabase handle below is released
    // before its named connection is closed.
    ZavreniSpojeniObnovy zavreni;
    const bool postgres = m_spojeni.engine == Engine::PostgreSQL;
    const auto krok = [this](const PrubehKroku::Krok &popis, const std::function<void()> &akce) {
        return m_prubeh->proved(popis, akce);
    };

    // Exclusive use: nobody else may work in the database.
    m_prubeh->loguj(QStringLiteral("Kontrola možnosti výhradního režimu pro %1...").arg(m_databaze));
    bool vyhradni = false;
    try {
        if (postgres) {
            ConnectionSettings udrzba = spravce;
            // The connection goes to the server's postgres database, not to the one being
            // restored, because PostgreSQL cannot rename a database the session is connected to.
            udrzba.database = QStringLiteral("postgres");
            openDatabase(udrzba, SpojeniUdrzby);
        }
        // The lambda gives a fresh count of connections at each call, from the server on
        // PostgreSQL or from the database file on SQLite. Running out of patience gives false,
        // handled below; a failed query throws and is reported as an error of the check itself.
        vyhradni = CekejNaVyhradniPristup(
            [&] {
                return postgres
                           ? PocetJinychSpojeniPostgres(QSqlDatabase::database(SpojeniUdrzby), m_databaze)
                           : PocetSpojeniSouboru(m_spojeni.file);
            },
            m_sluzby.cekani);
    } catch (const VelorError &chyba) {
        m_prubeh->loguj(QString());
        m_prubeh->loguj(QStringLiteral("Chyba při kontrole možnosti výhradního režimu!"));
        m_prubeh->chyba(
            QStringLiteral("Během procesu kontroly možnosti výhradního režimu došlo k chybě!\n\n") +
            chyba.zprava());
        return false;
    }
    if (!vyhradni) {
        // The same sentences serve twice: one log line each, then joined by blank lines in the
        // box.
        const QStringList vety{
            QStringLiteral("Chyba, databáze nelze přepnout do výhradního režimu!"),
            QStringLiteral("Pro přepnutí databáze do výhradního režimu je nezbytné, aby nebyli "
                           "přihlášeni jiní uživatelé!"),
            QStringLiteral("Obnovu databáze z archivu nelze provést!")};
        m_prubeh->loguj(QString());
        for (const QString &veta : vety)
            m_prubeh->loguj(veta);
        m_prubeh->chyba(vety.join(QStringLiteral("\n\n")));
        return false;
    }
    m_prubeh->loguj(QStringLiteral("OK"));
    m_prubeh->loguj(QString());

    // The working copy lives in a folder of this run, removed however it ends.
    QTemporaryDir pracovni(DocasnyAdresar() + QStringLiteral("obnova-XXXXXX"));
    const QString kopie = QDir(pracovni.path()).filePath(PracovniKopieDatabaze(m_databaze));
    m_prubeh->loguj(QStringLiteral("Dekomprese pracovní kopie databáze..."));
    m_prubeh->loguj(QDir::toNativeSeparators(zdroj) + QStringLiteral(" -> ") +
                    QDir::toNativeSeparators(pracovni.path()));
    try {
        // The cursor object lives only inside the try, so the hourglass is gone before the catch
        // opens its error box.
        CekaciKurzor kurzor;
        if (!pracovni.isValid())
            throw VelorError(pracovni.errorString());
        RozbalPracovniKopii(zdroj, m_databaze, kopie);
    } catch (const VelorError &chyba) {
        m_prubeh->loguj(QString());
        m_prubeh->loguj(QStringLiteral("Chyba při dekompresi pracovní kopie databáze!"));
        // An archive without the expected copy has its own error code; its message is logged and
        // shown as it is, without the general introduction about decompression.
        if (chyba.kod() == ChybaChybejiciKopie) {
            m_prubeh->loguj(chyba.zprava());
            m_prubeh->chyba(chyba.zprava());
        } else {
            m_prubeh->chyba(QStringLiteral("Během dekomprese pracovní kopie databáze došlo k chybě!\n\n") +
                            chyba.zprava());
        }
        return false;
    }
    m_prubeh->loguj(QStringLiteral("OK"));
    m_prubeh->loguj(QString());

    // This text only describes the target in the logged command; the restore itself uses
    // m_databaze or m_spojeni.file.
    const QString cil = postgres ? m_databaze : QDir::toNativeSeparators(m_spojeni.file);
    if (!krok({QStringLiteral("Obnova databáze..."), PrikazObnovy(m_spojeni.engine, cil, kopie),
               QStringLiteral("Chyba při obnově databáze!"),
               QStringLiteral("Během procesu obnovy databáze došlo k chybě!")},
              [&] {
                  if (postgres)
                      ObnovPostgres(spravce, m_databaze, kopie, pracovni.path());
                  else
                      ObnovSQLite(kopie, m_spojeni.file);
                  // Reached only when the restore did not throw. After a failure the copy is left
                  // for the temporary folder to remove.
                  QFile::remove(kopie);
              }))
        return false;

    // The check and the users on a connection to the restored database.
    ConnectionSettings obnovena = postgres ? spravce : m_spojeni;
    // Declared outside the step because the user repair below goes on using the connection that
    // the step opens.
    QSqlDatabase spojeni;
    if (!krok({QStringLiteral("Kontrola databáze..."), PrikazKontroly(m_spojeni.engine),
               QStringLiteral("Chyba při kontrole databáze!"),
               QStringLiteral("Během procesu kontroly databáze došlo k chybě!")},
              [&] {
                  spojeni = openDatabase(obnovena, SpojeniObnovene);
                  KontrolaDatabaze(spojeni);
              }))
        return false;

    m_prubeh->loguj(QStringLiteral("Obnova uživatelů..."));
    try {
        // The callback writes each reported line to the log at once, so whatever was reported
        // before a failure remains visible there.
        ObnovaUzivatelu(spojeni, [this](const QString &radek) { m_prubeh->loguj(radek); });
        m_prubeh->loguj(QStringLiteral("OK"));
        m_prubeh->loguj(QString());
    } catch (const VelorError &chyba) {
        // The restore itself stands; the users after the failure are left as they are.
        m_prubeh->loguj(QString());
        m_prubeh->loguj(QStringLiteral("Chyba při obnově uživatelů databáze!"));
        m_prubeh->chyba(QStringLiteral("Během procesu obnovy uživatelů databáze došlo k chybě!\n\n") +
                        chyba.zprava());
    }
    return true;
}
