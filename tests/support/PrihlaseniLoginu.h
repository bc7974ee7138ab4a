#pragma once

#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/ConnectionSettings.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QString>

// Whether the login gets in with the password: on PostgreSQL through a
// connection of its own over TCP (where the server asks for SCRAM) with the
// test database's settings, embedded through the users' password check.
inline bool LoginSePrihlasi(const ConnectionSettings &databaze, const QString &login, const QString &heslo)
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        return HesloUzivatelePlati(login, heslo);
    ConnectionSettings settings = databaze;
    settings.user = login;
    settings.password = heslo;
    const QString name = QStringLiteral("prihlaseni_loginu");
    bool opened = true;
    try {
        QSqlDatabase conn = openDatabase(settings, name);
        opened = Sql::value(conn, QStringLiteral("select current_user")).toString() == login;
    } catch (const VelorError &) {
        opened = false;
    }
    closeDatabase(name);
    return opened;
}
