#pragma once

#include "db/ConnectionSettings.h"

#include <QString>

// The log-in types of the settings value LoginType.
enum class TypPrihlaseni { Zadane = 0, Zapamatovane = 1, Systemove = 2 };

TypPrihlaseni TypPrihlaseniZRegistru();

// The log-in: opens the session connections with the stored connection
// settings and the credentials of the log-in type, checks that the user may
// work with the system and is not logged in elsewhere, takes the one-log-in
// lock and fills the session values and rights. Errors are shown in the
// log-in's own boxes; false when the user is not logged in.
bool PrihlaseniKDatabazi(const QString &uzivatel, const QString &heslo);
// Ends the session: frees the locks and closes the connections.
void OdhlaseniZDatabaze();

// The credentials the connection uses for a log-in type: typed, remembered
// (name from the settings, password from the keychain) or the operating
// system's user (PostgreSQL peer authentication over the local socket).
ConnectionSettings PripojeniProPrihlaseni(TypPrihlaseni typ, const QString &uzivatel, const QString &heslo);

// The keychain key of the remembered password of this session's settings.
QString KlicZapamatovanehoHesla();
