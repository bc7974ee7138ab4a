#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <functional>

// Logins and their roles. On PostgreSQL a login is a role that is a member
// of the database's velor_user; the administrator is a member of its
// velor_admin, the security administrator of its velor_security, the backup
// operator of its velor_backup: each database has group roles of its own
// for these (LoginFunctions.h), and only they connect to it. No
// login holds a server power: logins, passwords and memberships change
// through the server's login functions (LoginFunctions.h), which admit
// administrators only. In an SQLite database a login is the user's row of
// code list 12 holding an Argon2id hash, with its roles in a table of its
// own. Passwords never reach SQL text: PostgreSQL gets a SCRAM verifier,
// SQLite the hash. A login name or password with a control character is
// refused.
// Failures of the user and password services throw VelorError with the
// codes ERR4648 (create), ERR4647 (remove) and ERR4649 (password).

inline const QString RoleUzivatel = QStringLiteral("velor_user");
inline const QString RoleSpravce = QStringLiteral("velor_admin");
inline const QString RoleBezpecnost = QStringLiteral("velor_security");
inline const QString RoleZaloha = QStringLiteral("velor_backup");

// The least number of characters of a password a login is given.
inline constexpr int MinimalniDelkaHesla = 5;

// Creates the database's four group roles and the login functions
// (PostgreSQL) or the role table (SQLite) when missing, lets only the group
// roles connect, grants velor_user the use of the database's tables but only
// the reading of the user and rights tables (cis12, cis12d, cis13, cis14),
// which velor_admin and velor_security write; safe to run again, in one
// transaction (the caller's when one is open). The database's creator calls
// it after creating the tables; on PostgreSQL the creator needs CREATEROLE
// for it and owns the database.
void ZalozSkupinoveRole(const QSqlDatabase &conn);
// The name of the session database's group role for a role as the program
// names it (RoleUzivatel ...): on SQLite, and on PostgreSQL for a database
// of the earlier server-wide roles, the name itself.
QString RoleDatabaze(const QString &role);
// The database's creator, logged in as login, becomes its first
// administrator: on PostgreSQL by the creator's own power, since the login
// functions admit administrators only.
void PridejTvurceDatabaze(const QString &login);

// A new user: the login when it does not exist yet, and its membership of velor_user.
void ZalozUzivateleSQL(const QString &login, const QString &heslo);
// Removes the user's memberships of velor_user and velor_backup; then, when
// zrusitLogin answers true, the login itself.
void ZrusUzivateleSQL(const QString &login, const std::function<bool()> &zrusitLogin);
// An empty login changes the current user's own password, which needs the
// old one; an administrator changing another login's password gives none.
void ZmenHesloSQL(const QString &login, const QString &stare, const QString &nove);

// Role tests on the login's name as it stands. A PostgreSQL superuser counts
// as an administrator. The two administrator tests answer false on errors.
bool JeSysAdmin(const QString &login);
bool JeSecurityAdmin(const QString &login);
bool JeBackupOperator(const QString &uzivatel);
void PridejSysAdmin(const QString &login);
void OdeberSysAdmin(const QString &login);
void PridejBackupOperator(const QString &uzivatel);
void OdeberBackupOperator(const QString &uzivatel);
// JeSpravce of the session: the user is an administrator or a security administrator.
void NastavPriznakSpravce();

// Whether the database runs on this computer: an SQLite file, or a
// PostgreSQL connection over a local socket or a loopback address.
bool ServerNaTomtoPocitaci();

// Embedded log-in check: the password matches the user's stored hash.
bool HesloUzivatelePlati(const QString &login, const QString &heslo);

// Every statement the login services send, with its bound values, passes
// this observer first (tests check that no password is sent).
using SledovaniPrikazu = std::function<void(const QString &sql, const QVariantList &params)>;
void NastavSledovaniPrikazuLoginu(SledovaniPrikazu sledovani);
