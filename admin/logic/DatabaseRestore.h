#pragma once

#include "db/ConnectionSettings.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// The steps of a database restore from a backup archive. A failed step
// leaves the working database as it was: PostgreSQL restores into a new
// database that replaces the old one only when complete, SQLite swaps in
// only a file that passed its checks. Each step throws VelorError.

// The error code of an archive without the working copy of the connected database.
inline const QString ChybaChybejiciKopie = QStringLiteral("ChybejiciKopieDatabaze");

// Other sessions in the database: PostgreSQL client sessions other than the
// caller's, counted on a connection to another database of the server.
int PocetJinychSpojeniPostgres(const QSqlDatabase &server, const QString &databaze);
// SQLite: the open connections of this program to the file, and one more
// when another program holds the file.
int PocetSpojeniSouboru(const QString &soubor);

// The waits of the exclusive-use step: the count is repeated after each of
// pocetCekani waits of prodleva; cekej waits (the window keeps painting).
struct CekaniNaVyhradniPristup {
    int pocetCekani = 20;
    std::chrono::milliseconds prodleva{10000};
    std::function<void(std::chrono::milliseconds)> cekej;
};
// True once no other connection is counted, false when they stay after the last wait.
bool CekejNaVyhradniPristup(const std::function<int()> &pocet, const CekaniNaVyhradniPristup &cekani);

// The entry "<DB>.BAK" (compared upper-cased) of the archive written into
// the file cil, read straight from the zip. An archive without it throws
// ChybaChybejiciKopie with the sentence naming the connected database.
void RozbalPracovniKopii(const QString &zdroj, const QString &databaze, const QString &cil);

// SQLite: the copy must pass "PRAGMA integrity_check" and hold a row of
// versions; then it replaces the database file by a rename.
void ObnovSQLite(const QString &kopie, const QString &souborDatabaze);
// PostgreSQL: pg_restore --exit-on-error into a new database made by the
// server login of spravce (connected to the server's maintenance
// database), with the old database's owner, encoding and access; then,
// with no other session left, the old database is renamed away, the new
// one takes its name and the old one is dropped. Newcomers are kept out
// meanwhile.
void ObnovPostgres(const ConnectionSettings &spravce, const QString &databaze, const QString &kopie,
                   const QString &pracovniAdresar);
QString PrikazObnovy(Engine engine, const QString &databaze, const QString &kopie);

// The users of code list 12 in the restored database, each handed to
// hotovo as its log line "KOD: OBSAH   PRIJMENI - OK" once done; the first
// failure throws and leaves the users after it as they are. On PostgreSQL each must have a login in the
// database's user role: a missing login is made without a password (none
// is stored to restore) and its line says so; an existing one that lost
// the role gets it back. The connection is the server login's.
void ObnovaUzivatelu(const QSqlDatabase &obnovena, const std::function<void(const QString &)> &hotovo);
