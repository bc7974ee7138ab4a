#pragma once

#include "db/ConnectionSettings.h"

#include <QSqlDatabase>
#include <QString>

// The steps of a database backup on either engine. Each throws VelorError
// with the failure's own words; each Prikaz... gives the line the log shows
// for its step.

// SQLite: "PRAGMA integrity_check" must answer "ok". PostgreSQL: every table
// of the schema is read through, and with amcheck installed every B-tree
// index is checked.
void KontrolaDatabaze(const QSqlDatabase &db);
QString PrikazKontroly(Engine engine);
// VACUUM, on PostgreSQL VACUUM (ANALYZE); outside a transaction.
void KomprimaceDatabaze(const QSqlDatabase &db);
QString PrikazKomprimace(Engine engine);
// The whole database into the file kopie: SQLite VACUUM INTO, PostgreSQL
// pg_dump --format=custom with the session's login; pracovniAdresar is the
// run's private folder for the tool's password file.
void VytvorPracovniKopii(const QSqlDatabase &db, const ConnectionSettings &spojeni, const QString &kopie,
                         const QString &pracovniAdresar);
QString PrikazPracovniKopie(const ConnectionSettings &spojeni, const QString &kopie);
// A new zip holding the working copy as its one entry, under its file name.
void KomprimujPracovniKopii(const QString &kopie, const QString &zip);
// The zip copied to the stored archive, replacing a file of that name.
void KopirujArchivDatabaze(const QString &zip, const QString &archiv);
