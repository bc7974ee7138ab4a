#pragma once

#include <QSqlDatabase>
#include <QString>

// Locks one key of a stock table (a card, a bundle's dimension, a log row)
// for the caller's open transaction on conn, also a key that has no row yet:
// PostgreSQL takes an advisory transaction lock on a hash of the key, SQLite
// its single write lock at once. A second session posting to the same key
// waits here until the first one's transaction ends, so no update is lost
// and no row is created twice. Outside a transaction it refuses.
void ZamkniKlicSkladu(const QSqlDatabase &conn, const QString &tabulka, const QString &klic);

// The key of the stock card (STREDISKO, CVYR, UCET_ZASOB), on the session connection.
void ZamkniSkladovouKartu(int stredisko, const QString &cvyr, int ucetZasob);
