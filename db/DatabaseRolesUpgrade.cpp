/*
 * Moves the rights of the server-wide PostgreSQL roles over to this database's own group roles,
 * one role after another. For each role that exists on the server, the name of its counterpart is
 * read, the counterpart is granted to the role's members, and then what the old role held in
 * schema public is revoked. A closing check throws if rights to tables are left. No transaction is
 * opened here, so after an error it is the caller's rollback that undoes the roles already
 * handled.
 */
#include "db/DatabaseRolesUpgrade.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/LoginFunctions.h"
#include "db/Loginy.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace
{
// A statement with names quoted by the server: the pattern's %I take the values.
void namedStatement(const QSqlDatabase &conn, const QString &pattern, const QVariantList &names)
{
    // Takes two round trips: the server first builds the statement text, then runs it, because
    // role names cannot be bound as parameters in grant and revoke. format() accepts arguments of
    // any type, so each placeholder is cast to text to give it one. With two names the text is
    // "select format(cast(? as text), cast(? as text), cast(? as text))", the pattern first.
    QString sql = QStringLiteral("select format(cast(? as text)");
    for (qsizetype i = 0; i < names.size(); ++i)
        sql += QStringLiteral(", cast(? as text)");
    sql += u')';
    Sql::exec(conn, Sql::value(conn, sql, QVariantList{pattern} + names).toString());
}

// The users of this database whom the server-wide role makes members.
QStringList usersInRole(const QSqlDatabase &conn, const QString &role)
{
    // The 'member' test also finds membership inherited through other roles. Superusers are left
    // out because pg_has_role answers true for them with every role. The join drops rows of the
    // user table that have no login of exactly that name.
    QSqlQuery query = Sql::exec(conn,
                                QStringLiteral("select c.kod from ") + Tab_cis12 +
                                    QStringLiteral(" c join pg_roles r on r.rolname = c.kod "
                                                   "where not r.rolsuper and pg_has_role(r.oid, cast(? as name), "
                                                   "'member') order by c.kod"),
                                {role});
    QStringList users;
    while (query.next())
        users << query.value(0).toString();
    return users;
}

// What the server-wide role was granted in this database: its table and
// sequence rights and the default rights of new ones.
void revokeServerWideRole(const QSqlDatabase &conn, const QString &role)
{
    // These two revokes reach only tables and sequences that exist now; rights that future ones
    // would receive are default privileges and are dealt with below.
    namedStatement(conn, QStringLiteral("revoke all on all tables in schema public from %I"), {role});
    namedStatement(conn, QStringLiteral("revoke all on all sequences in schema public from %I"), {role});
    // Default privileges belong to the role that will create the objects, so they must be revoked
    // once for each such owner. aclexplode gives one row per grantee and privilege, hence the
    // distinct.
    QSqlQuery owners = Sql::exec(
        conn,
        QStringLiteral("select distinct o.rolname from pg_default_acl d join pg_roles o on o.oid = d.defaclrole "
                       "join pg_namespace n on n.oid = d.defaclnamespace, aclexplode(d.defaclacl) a "
                       "where n.nspname = 'public' and a.grantee = (select oid from pg_roles where rolname = ?)"),
        {role});
    QStringList vlastnici;
    while (owners.next())
        vlastnici << owners.value(0).toString();
    for (const QString &vlastnik : std::as_const(vlastnici)) {
        namedStatement(conn,
                       QStringLiteral("alter default privileges for role %I in schema public revoke all on tables from %I"),
                       {vlastnik, role});
        namedStatement(
            conn,
            QStringLiteral("alter default privileges for role %I in schema public revoke all on sequences from %I"),
            {vlastnik, role});
    }
    // The server only warns where the one who revokes may not: the rights must be gone.
    if (Sql::exists(conn,
                    QStringLiteral("select 1 from pg_class c join pg_namespace n on n.oid = c.relnamespace "
                                   "where n.nspname = 'public' and c.relkind in ('r', 'S') and "
                                   "has_table_privilege(cast(? as name), c.oid, 'select, insert, update, delete')"),
                    {role}))
        throw VelorError(QStringLiteral("Role %1 si v databázi ponechala práva k tabulkám; převod rolí musí "
                                        "provést vlastník tabulek nebo správce serveru.")
                             .arg(role));
}
} // namespace

void moveToDatabaseRoles(const QSqlDatabase &conn)
{
    if (!Dialect::of(conn).isPostgres())
        return;
    // Must come before the loop, which reads the new roles' names from group_roles and grants
    // them.
    ZalozSkupinoveRole(conn);
    for (const QString &role : {RoleUzivatel, RoleSpravce, RoleBezpecnost, RoleZaloha}) {
        if (!Sql::exists(conn, QStringLiteral("select 1 from pg_roles where rolname = ?"), {role}))
            continue;
        const QString vlastni =
            Sql::value(conn, QStringLiteral("select name from ") + SchemaLoginu +
                                 QStringLiteral(".group_roles where role = ?"),
                       {role})
                .toString();
        // The counterpart is granted before the old rights go. Membership in the server-wide role
        // itself is left alone, since it also counts in the server's other databases.
        for (const QString &uzivatel : usersInRole(conn, role))
            namedStatement(conn, QStringLiteral("grant %I to %I"), {vlastni, uzivatel});
        revokeServerWideRole(conn, role);
    }
}
