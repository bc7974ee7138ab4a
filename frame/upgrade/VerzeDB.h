#pragma once

#include <QSqlDatabase>
#include <QString>

// The caption of the warnings about the database structure's version.
inline const QString TitulekNekorektniVerze =
    QStringLiteral("Upozornění, nekorektní verze databázové struktury");

// The number that orders versions: the four parts, each written with at
// least four digits, read as one whole number ("1.2.1.8" gives 1000200010008).
qint64 CisloVerze(const QString &text);
// The version as shown: its parts without leading zeros joined by dots.
QString TextVerze(qint64 cislo);

// Creates the table of applied versions when it is missing; only an
// administrator may, others are warned and get false.
bool ZalozTabulkuVerzi(const QSqlDatabase &db, bool jeSpravce);
// The number of the highest version recorded; 0 when none is.
qint64 VerzeDatabaze(const QSqlDatabase &db);
// Records an applied version with the present moment.
void ZapisVerzi(const QSqlDatabase &db, const QString &verze);

// Every session holds the database in shared use from its log-in on; the
// structure upgrade needs it exclusively. On PostgreSQL these are advisory
// locks of the connection's session; on SQLite the database's lock file
// already makes this process the only user, and both return true.
bool ZamkniSdilenePouzitiDB(const QSqlDatabase &db);
bool ZamkniVyhradniPouzitiDB(const QSqlDatabase &db);
void UvolniVyhradniPouzitiDB(const QSqlDatabase &db);
