#pragma once

#include "db/ConnectionSettings.h"

#include <QString>
#include <QStringList>

// Runs PostgreSQL's client tools (pg_dump, pg_restore) for a connection's
// server and login: an argument list, no shell; the server and login
// reach the tool through its environment, the database as a quoted
// connection value, the password through a
// password file of mode 0600 in the caller's private working folder, never
// on the command line. Throws VelorError with the tool's own words when it
// fails, and in the system's words when it is not installed.
void SpustNastrojPostgres(const QString &program, const QStringList &argumenty,
                          const ConnectionSettings &server, const QString &databaze,
                          const QString &pracovniAdresar);
