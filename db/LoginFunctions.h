#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// The server side of the login management on PostgreSQL. Each database has
// group roles of its own for the program's four roles (velor_user,
// velor_admin, velor_security, velor_backup), listed in the table
// velor_logins.group_roles, so that the users and administrators of one
// database have no rights in another on the same server. No login of the
// program holds CREATEROLE, CREATEDB or a predefined role of the server:
// logins, their passwords and their memberships of the group roles are
// changed only through SECURITY DEFINER functions of the schema
// velor_logins, owned by the NOLOGIN role velor_role_owner. Each function
// checks that its caller is a member of this database's administrators (or
// security administrators where the rights allow it) and touches only the
// memberships of Velor's own logins: logins without server powers that
// belong to Velor's group roles only and own no database; a login that
// another database's users share keeps its password and existence. Names
// are quoted by the server (format %I).

inline const QString SchemaLoginu = QStringLiteral("velor_logins");
inline const QString RoleVlastnikaLoginu = QStringLiteral("velor_role_owner");
// Every login the functions created belongs to it for as long as it exists.
inline const QString RoleLoginu = QStringLiteral("velor_login");
// Every database's group roles belong to it, which marks them as Velor's on the whole server.
inline const QString RoleSkupin = QStringLiteral("velor_group");

// Creates a role that all databases of the server share when it is
// missing, also when another database's creation makes it at that moment.
// role and attributes are the program's constants.
void createRoleIfMissing(const QSqlDatabase &conn, const QString &role, const QString &attributes);

// Creates (or replaces) the owner role, the marker roles, the schema and its
// functions, and this database's four group roles when it has none yet. Run
// by the database's creator, who needs CREATEROLE (or is the server's
// superuser) for this once, inside a transaction of the caller's.
void createLoginFunctions(const QSqlDatabase &conn);
// The names of this database's group roles for the roles as the program
// names them (velor_user ...), quoted for SQL and joined by commas.
QString skupinoveRole(const QSqlDatabase &conn, const QStringList &role);
