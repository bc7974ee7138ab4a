#pragma once

#include "core/SqlPodminka.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The basic parameters (zaklparam, one row per key) and the single row of
// the user parameters (uparametry), read by key.

// The value of a key: the zaklparam row whose KOD equals the key ignoring
// case, else the uparametry column of that name; empty when found nowhere.
// Reads on the session connection, so the caller's open transaction is seen.
QString HodnotaParametru(const QString &kod);
QString HodnotaParametru(const QString &kod, const QSqlDatabase &conn);
// On PostgreSQL, for a statement that needs no round trip of its own to read
// the key first: the condition that the key's value, as HodnotaParametru
// reads it, begins with one of the texts (a uparametry column that holds no
// text is read as its JSON text).
SqlPodminka ParametrZacina(const QString &kod, const QStringList &zacatky);

// The last accounting transfer kept in UEPREVOD by the variants "UEKOR" and
// "DARER": its batch number (as a plain integer text) and its date text.
bool NactiPosledniPrevod(QString &cisloDavky, QString &datum);
