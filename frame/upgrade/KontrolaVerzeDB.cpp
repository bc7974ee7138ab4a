/*
 * Compares the version stored in the database with the one the program needs and, when the
 * database is behind, leads an administrator through backup, upgrade and restore. The overload
 * without arguments supplies the built-in script and the program's own version; the other does the
 * work through a chain of checks, each of which can end it with false before the upgrade starts.
 * pripravUpgrade then settles the right and the backup, and spustUpgrade picks the connection and
 * runs the window. Once spustUpgrade has returned the result is true, whether the upgrade
 * succeeded or not.
 */
#include "frame/upgrade/KontrolaVerzeDB.h"

#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/ZakladniData.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/upgrade/QZ_U_DB01.h"
#include "frame/upgrade/VerzeDB.h"
#include "services/Opravneni.h"

namespace
{
const QString TitulekArchivu = QStringLiteral("Vytvoření archivu databáze, aktualizace databázové struktury");
const QString SpojeniUpgradu = QStringLiteral("velor_upgrade");

QMessageBox::StandardButton otazka(const QString &titulek, const QString &text,
                                   QMessageBox::StandardButtons tlacitka, QMessageBox::StandardButton vychozi)
{
    return ukazZpravu({titulek, text, QMessageBox::Warning, tlacitka, vychozi});
}

void varovani(const QString &text)
{
    ukazZpravu({TitulekNekorektniVerze, text, QMessageBox::Warning});
}

// Whether the upgrade may go on: the right to it and the backup the user chose.
bool pripravUpgrade()
{
    if (!KontrolaPravaProhlizeni(QStringLiteral("DB01")))
        return false;
    const auto odpoved =
        otazka(TitulekArchivu,
               QStringLiteral("Před provedením aktualizace databázové struktury doporučujeme provést "
                              "vytvoření archivu databáze!\n\nPřejete si spustit proces vytvoření "
                              "archivu databáze?"),
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Cancel gives up the upgrade, while No goes on without a backup.
    if (odpoved == QMessageBox::Cancel)
        return false;
    if (odpoved != QMessageBox::Yes)
        return true;
    // A menu entry with no function behind it is treated like a backup that failed: the user is
    // asked whether to go on, with No as the default button.
    const auto &archiv = VstupyFrame::Nabidka::ArchivDatabaze.funkce();
    if (archiv && archiv())
        return true;
    return otazka(TitulekArchivu,
                  QStringLiteral(
                      "Proces vytvoření archivu databáze nebyl korektně ukončen!\n\nPřejete si přesto "
                      "pokračovat v aktualizaci databázové struktury?"),
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Runs the upgrade window. On PostgreSQL the session's connections are
// closed first, which frees its shared use of the database, and the window
// gets a connection of its own; on SQLite this process owns the database
// file and the upgrade runs on the session connection. Returns whether a
// restore is to be offered.
bool spustUpgrade(const SkriptVerzi &skript, qint64 pozadovanaVerze)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    // Taken as a copy before Odpoj, since it is needed afterwards both to open the upgrade's
    // connection and to connect the session again.
    const ConnectionSettings nastaveni = data.nastaveni();
    if (nastaveni.engine == Engine::SQLite) {
        TQZ_F_DB01 okno;
        return okno.SpustUpgradeDB(data.Connection(), skript, pozadovanaVerze);
    }
    data.Odpoj();
    // Stays true when openDatabase or the window throws, so a run that ended in an exception
    // counts as a failed upgrade.
    bool nabidnoutObnovu = true;
    try {
        const QSqlDatabase spojeni = openDatabase(nastaveni, SpojeniUpgradu);
        TQZ_F_DB01 okno;
        nabidnoutObnovu = okno.SpustUpgradeDB(spojeni, skript, pozadovanaVerze);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
    // Placed after the try block so that spojeni and the window, which keeps its own copy in
    // m_spojeni, are already destroyed: Qt wants no copies of a connection in use when it is
    // removed. Success and a caught error both pass here, and the session is connected again
    // either way.
    closeDatabase(SpojeniUpgradu);
    data.Pripoj(nastaveni);
    return nabidnoutObnovu;
}
} // namespace

bool KontrolaVerzeDB()
{
    return KontrolaVerzeDB(SkriptVerzi::vestaveny(), CisloVerze(ZakladniData::VerzeStruktury));
}

bool KontrolaVerzeDB(const SkriptVerzi &skript, qint64 pozadovanaVerze)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const bool jeSpravce = Relace().JeSpravce;
    // A false result ends the check, and the caller goes on as if no upgrade had been attempted.
    if (!ZalozTabulkuVerzi(db, jeSpravce))
        return false;
    const qint64 aktualni = VerzeDatabaze(db);
    if (aktualni == pozadovanaVerze)
        return false;
    // A database newer than the program brings a warning and nothing else; the structure is not
    // taken back to an older version.
    if (aktualni > pozadovanaVerze) {
        varovani(QStringLiteral("Pozor, požadovaná verze databázové struktury je nižší než aktuální!\n\n"
                                "Požadovaná verze databázové struktury: ") +
                 TextVerze(pozadovanaVerze) + QStringLiteral("\nAktuální verze databázové struktury: ") +
                 TextVerze(aktualni) + QStringLiteral("\n\nDoporučujeme provést aktualizaci aplikace!"));
        return false;
    }
    const QString uvod =
        QStringLiteral("Pozor, aktuální verze databázové struktury je nižší než požadovaná!\n\n"
                       "Aktuální verze databázové struktury: ") +
        TextVerze(aktualni) + QStringLiteral("\nPožadovaná verze databázové struktury: ") +
        TextVerze(pozadovanaVerze) + QStringLiteral("\n\n");
    // Asked before the administrator check, so that nobody is advised to have an upgrade run that
    // the script cannot perform.
    if (!skript.SkriptVedeKVerzi(pozadovanaVerze, aktualni)) {
        varovani(uvod + QStringLiteral("Kontaktujte správce aplikace!"));
        return false;
    }
    if (!jeSpravce) {
        varovani(uvod +
                 QStringLiteral("Doporučujeme provést aktualizaci databázové struktury, kterou může provést "
                                "pouze administrátor databáze!"));
        return false;
    }
    if (otazka(TitulekNekorektniVerze,
               uvod + QStringLiteral("Přejete si provést aktualizaci databázové struktury?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return false;
    if (!pripravUpgrade())
        return false;

    // From here on the session may have been disconnected and the structure changed, so every path
    // below ends with true and the caller must close the program.
    const bool nabidnoutObnovu = spustUpgrade(skript, pozadovanaVerze);
    Upozorneni(QStringLiteral(
        "Nyní bude aplikace automaticky ukončena.\n      Musíte ji pak znovu spustit.                 "));
    // The restore is offered when the upgrade failed and a restore function is registered; the
    // tests come before the question, so without such a function the user is not asked.
    const auto &obnova = VstupyFrame::Nabidka::ObnovaDatabaze.funkce();
    if (nabidnoutObnovu && obnova &&
        otazka(QStringLiteral("Aktualizace databázové struktury"),
               QStringLiteral(
                   "Proces aktualizace databázové struktury nebyl úspěšně dokončen, struktura databáze "
                   "může být nekonzistentní!\nDoporučujeme provést obnovu databáze z archivu!\n\n"
                   "Přejete si provést obnovu databáze z archivu?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
        obnova();
    return true;
}
