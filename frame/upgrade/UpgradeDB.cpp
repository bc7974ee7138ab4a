/*
 * Carries out the upgrade itself, without a window of its own: progress goes line by line to the
 * m_zapis callback and results to message boxes. VyberVerzi must run first, as it fills m_radky
 * with the versions to run; ProvedUpgrade then takes exclusive use of the database, runs
 * provedVerzi for each row and releases the database again. Every version has its own transaction,
 * so a failure undoes that version but leaves the earlier ones in place. The rows keep the outcome
 * of each version for the caller to display.
 */
#include "frame/upgrade/UpgradeDB.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/StatementCache.h"
#include "frame/messages/Zpravy.h"
#include "frame/upgrade/KrokyVerzi.h"
#include "frame/upgrade/VerzeDB.h"

#include <QScopeGuard>
#include <QThread>

namespace
{
const QString TitulekAktualizace = QStringLiteral("Aktualizace databázové struktury");

void chybovyBox(const QString &titulek, const QString &text)
{
    ukazZpravu({titulek, text, QMessageBox::Critical});
}
} // namespace

// The default wait puts the thread to sleep; a caller with a window replaces it through
// nastavCekani so that events are still handled.
UpgradeDB::UpgradeDB(QSqlDatabase db, SkriptVerzi skript, qint64 pozadovanaVerze, Zapis zapis)
    : m_db(std::move(db)), m_skript(std::move(skript)), m_pozadovana(pozadovanaVerze),
      m_zapis(std::move(zapis)),
      m_cekani([](int milisekundy) { QThread::msleep(static_cast<unsigned long>(milisekundy)); })
{
}

void UpgradeDB::nastavCekani(int kontroly, int intervalMs, Cekani cekani)
{
    // At least one attempt is made, even when the caller passes zero or less.
    m_kontroly = std::max(1, kontroly);
    m_intervalMs = intervalMs;
    m_cekani = std::move(cekani);
}

bool UpgradeDB::VyberVerzi()
{
    m_radky.clear();
    // The selection is a temporary vector of copies, so its versions can be moved into the rows
    // without touching m_skript. No value in provedeno means not yet tried.
    for (VerzeSkriptu &verze : m_skript.VyberVerzi(VerzeDatabaze(m_db), m_pozadovana))
        m_radky.push_back({std::move(verze), std::nullopt});
    // An empty selection is reported as an error here, since this is called to carry out an
    // upgrade and there is nothing to run.
    if (!m_radky.empty())
        return true;
    chybovyBox(QStringLiteral("Výběr potřebných úprav databázové struktury"),
               QStringLiteral("Pozor, během výběru potřebných úprav databázové struktury došlo k chybě!\n\n"
                              "V tuto chvíli nelze provést žádnou aktualizaci databázové struktury!"));
    return false;
}

void UpgradeDB::zapisOK()
{
    m_zapis(QStringLiteral("OK"));
    m_zapis(QString());
}

// Exclusive use: no other session of the program holds the database. The
// check is repeated after a wait while other users are logged in.
bool UpgradeDB::vyhradniPouziti()
{
    m_zapis(QStringLiteral("Kontrola možnosti výhradního režimu pro ") + m_db.databaseName() +
            QStringLiteral("......"));
    try {
        // The wait is skipped after the last attempt, as nothing would follow it: 3 checks at 1000
        // ms wait twice, 2000 ms in all.
        for (int kontrola = 1; kontrola <= m_kontroly; ++kontrola) {
            if (ZamkniVyhradniPouzitiDB(m_db)) {
                zapisOK();
                return true;
            }
            if (kontrola < m_kontroly)
                m_cekani(m_intervalMs);
        }
    } catch (const VelorError &chyba) {
        m_zapis(QString());
        m_zapis(QStringLiteral("Chyba při kontrole možnosti výhradního režimu!"));
        chybovyBox(TitulekAktualizace,
                   QStringLiteral("Během procesu kontroly možnosti výhradního režimu došlo k chybě!\n\n") +
                       chyba.zprava());
        return false;
    }
    m_zapis(QStringLiteral("Chyba, databáze nelze přepnout do výhradního režimu!"));
    m_zapis(QStringLiteral(
        "Pro přepnutí databáze do výhradního režimu je nezbytné, aby nebyli přihlášeni jiní uživatelé!"));
    m_zapis(QStringLiteral("Aktualizace databázové struktury nelze provést!"));
    m_zapis(QString());
    chybovyBox(
        TitulekAktualizace,
        QStringLiteral("Chyba, databáze nelze přepnout do výhradního režimu!\n\n"
                       "Pro přepnutí databáze do výhradního režimu je nezbytné, aby nebyli přihlášeni jiní "
                       "uživatelé!\n\nAktualizace databázové struktury nelze provést!"));
    return false;
}

// One version: its statements for this engine and its row in versions, all
// or nothing.
void UpgradeDB::provedVerzi(RadekVerzeDB &radek)
{
    const Engine engine = Dialect::of(m_db).engine();
    m_zapis(QStringLiteral("Aktualizace databázové struktury - verze ") + radek.verze.id);
    m_zapis(QString());
    // Statements prepared on the old structure are dropped, whether the
    // version lands or is rolled back.
    const auto zapomen = qScopeGuard([] { StatementCache::forgetAll(); });
    // Declared after the guard and so destroyed before it: when a statement throws, the
    // transaction is finished first and the prepared statements are forgotten after that.
    Transakce transakce(m_db);
    for (const PrikazVerze &prikaz : radek.verze.prikazy) {
        if (!prikaz.platiPro(engine))
            continue;
        if (!prikaz.krok.isEmpty()) {
            m_zapis(QStringLiteral("Krok programu: ") + prikaz.krok);
            // The lookup cannot give null here, because reading the script refused unknown names.
            // The step works on the same connection and so inside this transaction.
            NajdiKrokVerze(prikaz.krok)(m_db);
            zapisOK();
            continue;
        }
        const QString sql = NahradDatumy(prikaz.sql);
        m_zapis(sql);
        const QSqlQuery dotaz = Sql::exec(m_db, sql);
        // Statements that touch no rows, such as those that change the structure, get just the OK
        // line.
        if (const int zaznamy = Sql::affected(dotaz); zaznamy > 0)
            m_zapis(QString::number(zaznamy) + QStringLiteral(" záznamů"));
        zapisOK();
    }
    // Written before the commit, so the recorded version and the changed structure take effect
    // together; a version that fails leaves no row behind and is selected again next time.
    ZapisVerzi(m_db, radek.verze.id);
    transakce.commit();
    m_zapis(QStringLiteral("Aktualizace databázové struktury - verze ") + radek.verze.id);
    zapisOK();
    // Set after the commit, so an exception from the commit itself still leaves the row to be
    // marked as failed.
    radek.provedeno = true;
}

bool UpgradeDB::ProvedUpgrade()
{
    bool uspech = vyhradniPouziti();
    if (uspech) {
        // Stops at the first failure, since later versions build on the structure this one should
        // have left. If the second of three fails, the rows end as true, false and no value, and
        // the first version stays committed.
        for (RadekVerzeDB &radek : m_radky) {
            try {
                provedVerzi(radek);
            } catch (const VelorError &chyba) {
                m_zapis(QString());
                m_zapis(QStringLiteral("Chyba při procesu aktualizace databázové struktury!"));
                m_zapis(chyba.zprava());
                radek.provedeno = false;
                chybovyBox(TitulekAktualizace,
                           QStringLiteral("Během procesu aktualizace databázové struktury k chybě!\n\n") +
                               chyba.zprava());
                uspech = false;
                break;
            }
        }
        // Reached after success and after a caught failure alike, but only when exclusive use was
        // obtained.
        UvolniVyhradniPouzitiDB(m_db);
    }
    m_zapis(QString());
    if (uspech) {
        const QString hotovo = QStringLiteral("Aktualizace databázové struktury byla úspěšně dokončena.");
        m_zapis(hotovo);
        ukazZpravu({TitulekAktualizace, hotovo, QMessageBox::Information});
        return true;
    }
    // This closing report comes in addition to the message that named the cause, whether the lock
    // was refused or a version failed.
    m_zapis(QStringLiteral("Během aktualizace databázové struktury došlo k chybě!"));
    m_zapis(QStringLiteral("Aktualizace databázové struktury nebyla provedena!"));
    chybovyBox(TitulekAktualizace,
               QStringLiteral("Během pokusu o aktualizaci databázové struktury došlo k chybě!\n\n"
                              "Aktualizace databázové struktury nebyla provedena!"));
    return false;
}
