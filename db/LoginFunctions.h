#pragma once

#include <QString>

class QSqlDatabase;

// The server side of the login management on PostgreSQL. No login of the
// program holds CREATEROLE, CREATEDB or a predefined role of the server:
// logins, their passwords and their memberships of the velor_* roles are
// changed only through SECURITY DEFINER functions of the schema
// velor_logins, owned by the NOLOGIN role velor_role_owner. Each function
// checks that its caller is a member of velor_admin (or velor_security where
// the rights allow it) and touches only the velor_* memberships of Velor's
// own logins: logins without server powers that belong to velor_* roles
// only and own no database. Names are quoted by the server (format %I).

inline const QString SchemaLoginu = QStringLiteral("velor_logins");
inline const QString RoleVlastnikaLoginu = QStringLiteral("velor_role_owner");
// Every login the functions created belongs to it for as long as it exists.
inline const QString RoleLoginu = QStringLiteral("velor_login");

// Creates a role that all databases of the server share when it is
// missing, also when another database's creation makes it at that moment.
// role and attributes are the program's constants.
void createRoleIfMissing(const QSqlDatabase &conn, const QString &role, const QString &attributes);

// Creates (or replaces) the owner role, the marker role, the schema and its
// functions. Run by the database's creator, who needs CREATEROLE (or is the
// server's superuser) for this once.
void createLoginFunctions(const QSqlDatabase &conn);
