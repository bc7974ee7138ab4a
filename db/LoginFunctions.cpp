#include "db/LoginFunctions.h"

#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QStringList>

namespace
{

// The functions' common checks. They run inside the SECURITY DEFINER
// functions, where session_user is the login that called.
const char *const Checks[] = {R"SQL(
create or replace function velor_logins.require_caller(p_admin_only boolean) returns void
language plpgsql stable set search_path = pg_catalog, pg_temp as $f$
begin
    if pg_has_role(session_user, 'velor_admin', 'member') then
        return;
    end if;
    if not p_admin_only and pg_has_role(session_user, 'velor_security', 'member') then
        return;
    end if;
    raise exception 'K této činnosti nemáte oprávnění.' using errcode = '42501';
end
$f$
)SQL",
                              R"SQL(
create or replace function velor_logins.is_velor_login(p_login text) returns boolean
language sql stable set search_path = pg_catalog, pg_temp as $f$
    select exists (
        select 1 from pg_roles r
        where r.rolname = p_login and r.rolcanlogin
          and not (r.rolsuper or r.rolcreaterole or r.rolcreatedb or r.rolreplication or r.rolbypassrls)
          and exists (select 1 from pg_auth_members m join pg_roles g on g.oid = m.roleid
                      where m.member = r.oid and g.rolname in
                          ('velor_login', 'velor_user', 'velor_admin', 'velor_security', 'velor_backup'))
          and not exists (select 1 from pg_auth_members m join pg_roles g on g.oid = m.roleid
                          where m.member = r.oid and g.rolname not in
                              ('velor_login', 'velor_user', 'velor_admin', 'velor_security', 'velor_backup'))
          and not exists (select 1 from pg_database d where d.datdba = r.oid))
$f$
)SQL",
                              R"SQL(
-- The login must be one of Velor's, and only an administrator changes an administrator.
create or replace function velor_logins.require_velor_login(p_login text) returns void
language plpgsql stable set search_path = pg_catalog, pg_temp as $f$
begin
    if not velor_logins.is_velor_login(p_login) then
        raise exception 'Login „%“ není login aplikace Velor, jehož práva aplikace spravuje.', p_login
            using errcode = '42501';
    end if;
    if pg_has_role(p_login, 'velor_admin', 'member') then
        perform velor_logins.require_caller(true);
    end if;
end
$f$
)SQL",
                              R"SQL(
create or replace function velor_logins.require_verifier(p_verifier text) returns void
language plpgsql immutable set search_path = pg_catalog, pg_temp as $f$
begin
    if p_verifier is null or p_verifier !~ '^SCRAM-SHA-256\$' then
        raise exception 'Heslo se serveru předává jen jako ověřovač SCRAM.' using errcode = '22023';
    end if;
end
$f$
)SQL"};

// What the program calls. A new login belongs to velor_login and velor_user;
// an existing one must be Velor's and is left as it is but for velor_user.
const char *const Operations[] = {R"SQL(
create or replace function velor_logins.create_login(p_login text, p_verifier text) returns void
language plpgsql security definer set search_path = pg_catalog, pg_temp as $f$
begin
    perform velor_logins.require_caller(false);
    if coalesce(p_login, '') = '' or octet_length(p_login) > 63 then
        raise exception 'Jméno loginu musí mít 1 až 63 bajtů.' using errcode = '22023';
    end if;
    if exists (select 1 from pg_roles where rolname = p_login) then
        perform velor_logins.require_velor_login(p_login);
    else
        perform velor_logins.require_verifier(p_verifier);
        execute format('create role %I login password %L in role velor_login', p_login, p_verifier);
    end if;
    execute format('grant velor_user to %I', p_login);
end
$f$
)SQL",
                                  R"SQL(
create or replace function velor_logins.drop_login(p_login text) returns void
language plpgsql security definer set search_path = pg_catalog, pg_temp as $f$
begin
    perform velor_logins.require_caller(false);
    perform velor_logins.require_velor_login(p_login);
    execute format('drop role %I', p_login);
end
$f$
)SQL",
                                  R"SQL(
create or replace function velor_logins.set_password(p_login text, p_verifier text) returns void
language plpgsql security definer set search_path = pg_catalog, pg_temp as $f$
begin
    perform velor_logins.require_caller(false);
    perform velor_logins.require_velor_login(p_login);
    perform velor_logins.require_verifier(p_verifier);
    execute format('alter role %I password %L', p_login, p_verifier);
end
$f$
)SQL",
                                  R"SQL(
-- velor_user and velor_backup: an administrator or a security administrator;
-- velor_admin and velor_security: an administrator only.
create or replace function velor_logins.set_membership(p_login text, p_role text, p_member boolean)
returns void
language plpgsql security definer set search_path = pg_catalog, pg_temp as $f$
begin
    if p_role in ('velor_user', 'velor_backup') then
        perform velor_logins.require_caller(false);
    elsif p_role in ('velor_admin', 'velor_security') then
        perform velor_logins.require_caller(true);
    else
        raise exception 'Roli „%“ aplikace nespravuje.', p_role using errcode = '42501';
    end if;
    perform velor_logins.require_velor_login(p_login);
    if p_member then
        execute format('grant %I to %I', p_role, p_login);
    else
        execute format('revoke %I from %I', p_role, p_login);
    end if;
end
$f$
)SQL"};

const QStringList Called{QStringLiteral("create_login(text, text)"), QStringLiteral("drop_login(text)"),
                         QStringLiteral("set_password(text, text)"),
                         QStringLiteral("set_membership(text, text, boolean)")};
} // namespace

void createRoleIfMissing(const QSqlDatabase &conn, const QString &role, const QString &attributes)
{
    if (Sql::exists(conn, QStringLiteral("select 1 from pg_roles where rolname = ?"), {role}))
        return;
    Sql::exec(conn,
              QStringLiteral("do $$ begin create role ") + role + u' ' + attributes +
                  QStringLiteral("; exception when duplicate_object or unique_violation then null; end $$"));
}

void createLoginFunctions(const QSqlDatabase &conn)
{
    createRoleIfMissing(conn, RoleVlastnikaLoginu, QStringLiteral("nologin createrole"));
    if (!Sql::exists(
            conn,
            QStringLiteral("select 1 from pg_roles where rolname = ? and rolcreaterole and not rolcanlogin"),
            {RoleVlastnikaLoginu}))
        Sql::exec(conn, QStringLiteral("alter role ") + RoleVlastnikaLoginu +
                            QStringLiteral(" nologin createrole"));
    createRoleIfMissing(conn, RoleLoginu, QStringLiteral("nologin"));

    // The schema and its functions belong to the owner role: the creator
    // acts as it, for which a creator without superuser powers is made its
    // member for this transaction only.
    Transakce transakce(conn);
    const bool clen =
        Sql::value(conn,
                   QStringLiteral("select rolsuper or pg_has_role(current_user, ?, 'member') from pg_roles "
                                  "where rolname = current_user"),
                   {RoleVlastnikaLoginu})
            .toBool();
    if (!clen)
        Sql::exec(conn, QStringLiteral("grant ") + RoleVlastnikaLoginu + QStringLiteral(" to current_user"));
    Sql::exec(conn, QStringLiteral("create schema if not exists ") + SchemaLoginu +
                        QStringLiteral(" authorization ") + RoleVlastnikaLoginu);
    Sql::exec(conn, QStringLiteral("set local role ") + RoleVlastnikaLoginu);
    for (const char *prikaz : Checks)
        Sql::exec(conn, QString::fromUtf8(prikaz));
    for (const char *prikaz : Operations)
        Sql::exec(conn, QString::fromUtf8(prikaz));
    Sql::exec(conn, QStringLiteral("revoke all on all functions in schema ") + SchemaLoginu +
                        QStringLiteral(" from public"));
    Sql::exec(conn, QStringLiteral("revoke all on schema ") + SchemaLoginu + QStringLiteral(" from public"));
    const QString volajici =
        QStringList{RoleUzivatel, RoleSpravce, RoleBezpecnost}.join(QStringLiteral(", "));
    Sql::exec(conn,
              QStringLiteral("grant usage on schema ") + SchemaLoginu + QStringLiteral(" to ") + volajici);
    for (const QString &funkce : Called)
        Sql::exec(conn, QStringLiteral("grant execute on function ") + SchemaLoginu + u'.' + funkce +
                            QStringLiteral(" to ") + volajici);
    Sql::exec(conn, QStringLiteral("reset role"));
    if (!clen)
        Sql::exec(conn,
                  QStringLiteral("revoke ") + RoleVlastnikaLoginu + QStringLiteral(" from current_user"));
    transakce.commit();
}
