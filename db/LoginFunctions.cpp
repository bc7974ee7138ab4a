/*
 * Installs in a PostgreSQL database the SQL functions through which a session creates, drops and
 * changes logins with the rights of an owner role instead of its own. createLoginFunctions
 * prepares the server-wide roles, acts as the owner role while it runs GroupRoles, Checks and
 * Operations in that order, and then settles who may read and call what. At run time an operation
 * first has the calling login checked, then the login it is to change. The group_roles table,
 * which maps the program's role names to this database's own roles, is read both by the SQL
 * functions and by skupinoveRole. The whole installation has to run in one transaction.
 */
#include "db/LoginFunctions.h"

#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QStringList>

namespace
{

// This database's group roles: a table of their names, the roles themselves
// (named after the database, or after its oid where the name would be too
// long), members of velor_group, which marks them on the whole server. A
// role of the name that exists already is not taken over: it may be left
// from a dropped database of the same name, with its members.
const char *const GroupRoles[] = {R"SQL(
create table if not exists velor_logins.group_roles (role text primary key, name text not null unique)
)SQL",
                                  R"SQL(
do $d$
declare
    v_role text;
    v_name text;
begin
    foreach v_role in array array['velor_user', 'velor_admin', 'velor_security', 'velor_backup'] loop
        if exists (select 1 from velor_logins.group_roles where role = v_role) then
            continue;
        end if;
        v_name := v_role || '_' || current_database();
        if octet_length(v_name) > 63 then
            v_name := v_role || '_' || (select oid from pg_database where datname = current_database());
        end if;
        if exists (select 1 from pg_roles where rolname = v_name) then
            raise exception 'Na serveru již je role „%“; databáze ji nepřevezme. Správce serveru ji musí nejdřív zrušit.',
                v_name using errcode = '42710';
        end if;
        execute format('create role %I nologin in role velor_group', v_name);
        insert into velor_logins.group_roles (role, name) values (v_role, v_name);
    end loop;
end
$d$
)SQL"};

// The functions' common checks. They run inside the SECURITY DEFINER
// functions, where session_user is the login that called.
const char *const Checks[] = {R"SQL(
create or replace function velor_logins.group_role(p_role text) returns text
language sql stable set search_path = pg_catalog, pg_temp as $f$
    select name from velor_logins.group_roles where role = p_role
$f$
)SQL",
                              R"SQL(
create or replace function velor_logins.require_caller(p_admin_only boolean) returns void
language plpgsql stable set search_path = pg_catalog, pg_temp as $f$
begin
    if coalesce(pg_has_role(session_user, velor_logins.group_role('velor_admin'), 'member'), false) then
        return;
    end if;
    if not p_admin_only
       and coalesce(pg_has_role(session_user, velor_logins.group_role('velor_security'), 'member'), false) then
        return;
    end if;
    raise exception 'K této činnosti nemáte oprávnění.' using errcode = '42501';
end
$f$
)SQL",
                              R"SQL(
-- A group role of some Velor database: a member of velor_group, or one of
-- the server-wide roles of the earlier scheme.
create or replace function velor_logins.is_group_role(p_role oid) returns boolean
language sql stable set search_path = pg_catalog, pg_temp as $f$
    select exists (select 1 from pg_auth_members m join pg_roles v on v.oid = m.roleid
                   join pg_roles g on g.oid = m.member
                   where m.member = p_role and v.rolname = 'velor_group' and not g.rolcanlogin and not g.rolsuper)
        or exists (select 1 from pg_roles where oid = p_role
                   and rolname in ('velor_user', 'velor_admin', 'velor_security', 'velor_backup'))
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
                      where m.member = r.oid
                        and (g.rolname = 'velor_login' or velor_logins.is_group_role(g.oid)))
          and not exists (select 1 from pg_auth_members m join pg_roles g on g.oid = m.roleid
                          where m.member = r.oid
                            and not (g.rolname = 'velor_login' or velor_logins.is_group_role(g.oid)))
          and not exists (select 1 from pg_database d where d.datdba = r.oid))
$f$
)SQL",
                              R"SQL(
-- The login is a member of a group role of this database.
create or replace function velor_logins.belongs_here(p_login text) returns boolean
language sql stable set search_path = pg_catalog, pg_temp as $f$
    select exists (select 1 from pg_auth_members m join pg_roles g on g.oid = m.roleid
                   join pg_roles r on r.oid = m.member
                   join velor_logins.group_roles d on d.name = g.rolname
                   where r.rolname = p_login)
$f$
)SQL",
                              R"SQL(
-- The login is a member of another Velor database's group role.
create or replace function velor_logins.belongs_elsewhere(p_login text) returns boolean
language sql stable set search_path = pg_catalog, pg_temp as $f$
    select exists (select 1 from pg_auth_members m join pg_roles g on g.oid = m.roleid
                   join pg_roles r on r.oid = m.member
                   where r.rolname = p_login and velor_logins.is_group_role(g.oid)
                     and g.rolname not in ('velor_user', 'velor_admin', 'velor_security', 'velor_backup')
                     and g.rolname not in (select name from velor_logins.group_roles))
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
    if coalesce(pg_has_role(p_login, velor_logins.group_role('velor_admin'), 'member'), false) then
        perform velor_logins.require_caller(true);
    end if;
end
$f$
)SQL",
                              R"SQL(
-- The password and the existence of a login that another database's users
-- share are not this database's to change.
create or replace function velor_logins.require_own_login(p_login text) returns void
language plpgsql stable set search_path = pg_catalog, pg_temp as $f$
begin
    if velor_logins.belongs_elsewhere(p_login) then
        raise exception 'Login „%“ je uživatelem i jiné databáze; z této databáze jej měnit nelze.', p_login
            using errcode = '42501';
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

// What the program calls. A new login belongs to velor_login and this
// database's user role; an existing one must be Velor's and is left as it is
// but for that role.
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
    execute format('grant %I to %I', velor_logins.group_role('velor_user'), p_login);
end
$f$
)SQL",
                                  R"SQL(
create or replace function velor_logins.drop_login(p_login text) returns void
language plpgsql security definer set search_path = pg_catalog, pg_temp as $f$
begin
    perform velor_logins.require_caller(false);
    perform velor_logins.require_velor_login(p_login);
    perform velor_logins.require_own_login(p_login);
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
    perform velor_logins.require_own_login(p_login);
    if not velor_logins.belongs_here(p_login) then
        raise exception 'Login „%“ není uživatelem této databáze.', p_login using errcode = '42501';
    end if;
    perform velor_logins.require_verifier(p_verifier);
    execute format('alter role %I password %L', p_login, p_verifier);
end
$f$
)SQL",
                                  R"SQL(
-- The user and backup roles: an administrator or a security administrator;
-- the administrator and security roles: an administrator only. The role is
-- named as the program names it and stands for this database's own.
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
        execute format('grant %I to %I', velor_logins.group_role(p_role), p_login);
    else
        execute format('revoke %I from %I', velor_logins.group_role(p_role), p_login);
    end if;
end
$f$
)SQL"};

// Signatures for "grant execute on function", which finds a function by its name and argument
// types, so they must match Operations. An operation missing here could not be called by the group
// roles, as the rights of public are revoked. The functions in Checks are left out on purpose:
// they are called from inside the operations, with the owner's rights.
const QStringList Called{QStringLiteral("create_login(text, text)"), QStringLiteral("drop_login(text)"),
                         QStringLiteral("set_password(text, text)"),
                         QStringLiteral("set_membership(text, text, boolean)")};
} // namespace

// Creates a server role unless it exists; an existing one keeps its attributes, whatever they are.
// The role is looked up as exact text but pasted into the statement unquoted, where PostgreSQL
// folds it to lower case, so pass a plain lower-case identifier. The attributes are pasted as they
// are too, so both must be constants of the program.
void createRoleIfMissing(const QSqlDatabase &conn, const QString &role, const QString &attributes)
{
    // Looking first spares a creator who may not create roles: PostgreSQL would refuse the create
    // statement for want of rights even where the role is already there.
    if (Sql::exists(conn, QStringLiteral("select 1 from pg_roles where rolname = ?"), {role}))
        return;
    // Roles belong to the whole server, so a session in another database may create the same one
    // after the lookup. That shows as duplicate_object, or as unique_violation when both insert at
    // once. The exception block undoes only its own part, so the caller's transaction stays
    // usable; other errors pass through.
    Sql::exec(conn,
              QStringLiteral("do $$ begin create role ") + role + u' ' + attributes +
                  QStringLiteral("; exception when duplicate_object or unique_violation then null; end $$"));
}

// The caller must have a transaction open: "set local role" has no effect outside one, and the
// temporary membership must vanish with a rollback if a statement fails. A repeated run skips the
// roles already recorded in group_roles and replaces the functions, so it also brings an older set
// of functions up to date.
void createLoginFunctions(const QSqlDatabase &conn)
{
    // The owner role needs createrole because the operations run with its rights and create, alter
    // and drop logins.
    createRoleIfMissing(conn, RoleVlastnikaLoginu, QStringLiteral("nologin createrole"));
    // createRoleIfMissing does not touch a role that exists, so its attributes are checked here.
    // The alter runs only where they differ, so that a creator without the right to alter the role
    // can still pass when it is in order.
    if (!Sql::exists(
            conn,
            QStringLiteral("select 1 from pg_roles where rolname = ? and rolcreaterole and not rolcanlogin"),
            {RoleVlastnikaLoginu}))
        Sql::exec(conn, QStringLiteral("alter role ") + RoleVlastnikaLoginu +
                            QStringLiteral(" nologin createrole"));
    // These roles have to be there before the statements below run: "create role ... in role"
    // fails when the role it names is missing.
    createRoleIfMissing(conn, RoleLoginu, QStringLiteral("nologin"));
    createRoleIfMissing(conn, RoleSkupin, QStringLiteral("nologin"));

    // The schema, its functions and the group roles belong to the owner role:
    // the creator acts as it, for which a creator without superuser powers is
    // made its member for this transaction only.
    const bool clen =
        Sql::value(conn,
                   QStringLiteral("select rolsuper or pg_has_role(current_user, ?, 'member') from pg_roles "
                                  "where rolname = current_user"),
                   {RoleVlastnikaLoginu})
            .toBool();
    // clen is false only for a creator who is neither a superuser nor a member of the owner role
    // yet. It is kept to the end, so that just the membership granted here is taken back and one
    // held before stays.
    if (!clen)
        Sql::exec(conn, QStringLiteral("grant ") + RoleVlastnikaLoginu + QStringLiteral(" to current_user"));
    // Making a schema for another role takes membership of that role, hence after the grant. A
    // schema that exists already keeps its owner.
    Sql::exec(conn, QStringLiteral("create schema if not exists ") + SchemaLoginu +
                        QStringLiteral(" authorization ") + RoleVlastnikaLoginu);
    // What is created from here on belongs to the owner role. That matters most for the
    // operations: a SECURITY DEFINER function runs with the rights of its owner, which would
    // otherwise be the creator.
    Sql::exec(conn, QStringLiteral("set local role ") + RoleVlastnikaLoginu);
    // Names are limited to 63 bytes. In a database "shop" the user role becomes velor_user_shop.
    // With a database name of 49 bytes velor_user_ gives 60 and keeps the name, but
    // velor_security_ gives 64, so that role alone takes the database's oid instead. Since the
    // names chosen are stored, later code must look them up in group_roles and not build them
    // again.
    for (const char *prikaz : GroupRoles)
        Sql::exec(conn, QString::fromUtf8(prikaz));
    // The order within the array counts: PostgreSQL checks the body of an SQL-language function
    // when it is created, so group_role needs the table made above and is_velor_login needs
    // is_group_role. A login counts as Velor's only while all its direct memberships do: one in
    // velor_login and in a foreign role "reports" fails the second "not exists", and
    // require_velor_login raises 42501. The fixed search_path keeps a caller's own objects from
    // standing in for the ones meant.
    for (const char *prikaz : Checks)
        Sql::exec(conn, QString::fromUtf8(prikaz));
    // For a security administrator set_membership with velor_backup passes require_caller(false),
    // while velor_admin leads to require_caller(true), which only an administrator passes. A login
    // in both velor_user_shop and velor_user_depot is refused by set_password and drop_login in
    // either database, because belongs_elsewhere finds the other role. When create_login meets an
    // existing Velor login, the verifier passed is not used and the password stays.
    for (const char *prikaz : Operations)
        Sql::exec(conn, QString::fromUtf8(prikaz));
    // PostgreSQL lets public execute a new function by default. The statement reaches only
    // functions that exist when it runs, so it has to follow the three loops.
    Sql::exec(conn, QStringLiteral("revoke all on all functions in schema ") + SchemaLoginu +
                        QStringLiteral(" from public"));
    // Whoever connects reads the names of the group roles (the creator who
    // is no member yet, the upgrade's administrator); the functions stay
    // the group roles' to call.
    Sql::exec(conn, QStringLiteral("revoke all on schema ") + SchemaLoginu + QStringLiteral(" from public"));
    // Without usage of the schema the select granted next would be of no use, as no name in the
    // schema could be reached.
    Sql::exec(conn, QStringLiteral("grant usage on schema ") + SchemaLoginu + QStringLiteral(" to public"));
    // Reading only: the rows decide which role set_membership and create_login grant, so writing
    // them stays with the owner role.
    Sql::exec(conn, QStringLiteral("grant select on ") + SchemaLoginu + QStringLiteral(".group_roles to public"));
    // The server-wide roles of the earlier scheme lose what they had here.
    for (const QString &role : {RoleUzivatel, RoleSpravce, RoleBezpecnost, RoleZaloha})
        if (Sql::exists(conn, QStringLiteral("select 1 from pg_roles where rolname = ?"), {role})) {
            // Revoking from a role that does not exist is an error, hence the lookup on a server
            // that never had these roles. Only rights given to the roles by name go; what public
            // was granted above still reaches their members.
            Sql::exec(conn, QStringLiteral("revoke all on all functions in schema ") + SchemaLoginu +
                                QStringLiteral(" from ") + role);
            Sql::exec(conn, QStringLiteral("revoke all on schema ") + SchemaLoginu + QStringLiteral(" from ") + role);
        }
    // The users and administrators call the functions, which check who calls.
    const QString volajici = skupinoveRole(conn, {RoleUzivatel, RoleSpravce, RoleBezpecnost});
    // volajici lists the three roles, so one grant for each function serves them all; the backup
    // role is not among them. Being allowed to execute is only the first step: a plain user gets
    // into the function, and require_caller then refuses with its own message.
    for (const QString &funkce : Called)
        Sql::exec(conn, QStringLiteral("grant execute on function ") + SchemaLoginu + u'.' + funkce +
                            QStringLiteral(" to ") + volajici);
    // current_user must be the creator again before the revoke below; while the owner role is set,
    // it would name the owner role itself.
    Sql::exec(conn, QStringLiteral("reset role"));
    // Leaves the creator without lasting membership of a role that may create others. After a
    // failure further up this is not reached, and the rollback removes the grant instead.
    if (!clen)
        Sql::exec(conn,
                  QStringLiteral("revoke ") + RoleVlastnikaLoginu + QStringLiteral(" from current_user"));
}

// Translates the program's role names into this database's own, as a list ready to paste into a
// grant or revoke. In a database "shop", velor_user and velor_admin give "velor_user_shop,
// velor_admin_shop", in the order passed. It reads group_roles, so the schema and its rows must
// exist, and each name passed needs a row there.
QString skupinoveRole(const QSqlDatabase &conn, const QStringList &role)
{
    QStringList jmena;
    for (const QString &nazev : role)
        jmena << Sql::value(conn,
                            QStringLiteral("select format('%I', name) from ") + SchemaLoginu +
                                QStringLiteral(".group_roles where role = ?"),
                            {nazev})
                     .toString();
    // The names are already quoted where SQL needs it: a database "my-shop" gives
    // "velor_user_my-shop" with its double quotes. Do not quote them again or compare them with
    // rolname. An empty list gives an empty text, which no grant accepts.
    return jmena.join(QStringLiteral(", "));
}
