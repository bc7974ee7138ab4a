/*
 * Carries out logins, passwords and role memberships on one of two back ends, chosen at each call
 * by the dialect of the session's connection. On PostgreSQL the work goes to server functions or
 * to a statement the server itself quotes; on SQLite it goes to the user's row and a role table.
 * Every statement passes through one sender, which shows it to the observer first.
 * ZalozSkupinoveRole has to run before the rest, since it creates the roles, functions or table
 * they use. Creating, removing and password changes wrap failures in their own error code.
 */
#include "db/Loginy.h"

#include "core/TextCharacters.h"
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/LoginFunctions.h"
#include "db/QZ_U_DATA.h"
#include "db/ScramVerifier.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <sodium.h>
#include <optional>

namespace
{
// Roles of the embedded users (SQLite): one row per login and role.
const QString TabRoleUzivatelu = QStringLiteral("uzivrole");
// The password test opens its trial connection under this name, apart from the session's
// connection.
const QString OvereniHesla = QStringLiteral("velor_overeni_hesla");
const QString ChybaZalozeni = QStringLiteral("ERR4648");
const QString ChybaZruseni = QStringLiteral("ERR4647");
const QString ChybaHesla = QStringLiteral("ERR4649");

// The observer lives in a function-local static, built at first use. Callers get a reference, so
// the same function serves to set it and to call it; an empty one tests false and is skipped.
SledovaniPrikazu &sledovani()
{
    static SledovaniPrikazu observer;
    return observer;
}

QSqlDatabase db()
{
    return TQZ_F_DATA::instance().Connection();
}
bool postgres()
{
    return TQZ_F_DATA::instance().dialect().isPostgres();
}

// The one way the login services send SQL.
QSqlQuery posli(const QSqlDatabase &conn, const QString &sql, const QVariantList &params = {})
{
    if (sledovani())
        sledovani()(sql, params);
    return Sql::exec(conn, sql, params);
}

// A role statement: the server quotes the names (%I) and literals (%L) with
// format(), and the statement it returns is run as it stands.
void roleStatement(const QString &pattern, const QVariantList &args)
{
    QString sql = QStringLiteral("select format(cast(? as text)");
    for (qsizetype i = 0; i < args.size(); ++i)
        sql += QStringLiteral(", cast(? as text)");
    sql += u')';
    // The pattern takes the first placeholder, so it is bound ahead of the arguments.
    QSqlQuery formatted = posli(db(), sql, QVariantList{pattern} + args);
    formatted.next();
    // Role statements accept no bound parameters, so the finished text is sent without any.
    posli(db(), formatted.value(0).toString());
}

// One of the server's login functions (LoginFunctions.h), with its values bound.
void loginFunction(const QString &function, const QVariantList &args)
{
    // Builds one typed placeholder per argument, so that the server can pick the function by its
    // signature: a login, a role and true give "cast(? as text), cast(? as text), cast(? as
    // boolean)".
    QStringList casts;
    for (const QVariant &arg : args)
        casts << (arg.typeId() == QMetaType::Bool ? QStringLiteral("cast(? as boolean)")
                                                  : QStringLiteral("cast(? as text)"));
    posli(db(),
          QStringLiteral("select ") + SchemaLoginu + u'.' + function + u'(' +
              casts.join(QStringLiteral(", ")) + u')',
          args);
}

// Membership as the server sees it; a superuser is a member of every role.
bool pgMember(const QString &login, const QString &role)
{
    // The role is first translated to this database's group role. A login the server does not know
    // yields no row and so counts as no member.
    QSqlQuery query =
        posli(db(),
              QStringLiteral("select r.rolsuper or pg_has_role(r.oid, cast(? as name), 'member') "
                             "from pg_roles r where r.rolname = ?"),
              {RoleDatabaze(role), login});
    return query.next() && query.value(0).toBool();
}

bool embeddedMember(const QString &login, const QString &role)
{
    return posli(db(),
                 QStringLiteral("select 1 from ") + TabRoleUzivatelu +
                     QStringLiteral(" where kod = ? and role = ?"),
                 {login, role})
        .next();
}

void embeddedAddRole(const QString &login, const QString &role)
{
    // The table's primary key is (kod, role), so a second insert of the same pair would fail;
    // testing first makes a repeated call harmless.
    if (!embeddedMember(login, role))
        posli(db(),
              QStringLiteral("insert into ") + TabRoleUzivatelu +
                  QStringLiteral(" (kod, role) values (?, ?)"),
              {login, role});
}

void embeddedRemoveRole(const QString &login, const QString &role)
{
    // Removing a role the login does not have deletes no row and is no error.
    posli(db(),
          QStringLiteral("delete from ") + TabRoleUzivatelu + QStringLiteral(" where kod = ? and role = ?"),
          {login, role});
}

bool isMember(const QString &login, const QString &role)
{
    return postgres() ? pgMember(login, role) : embeddedMember(login, role);
}

void addRole(const QString &login, const QString &role)
{
    if (postgres())
        loginFunction(QStringLiteral("set_membership"), {login, role, true});
    else
        embeddedAddRole(login, role);
}

void removeRole(const QString &login, const QString &role)
{
    if (postgres())
        loginFunction(QStringLiteral("set_membership"), {login, role, false});
    else
        embeddedRemoveRole(login, role);
}

// A password that libpq and the hash routine take whole: no NUL or other
// control character. The message does not show it.
void requirePasswordText(const QString &heslo)
{
    requireAllowedCharacters(heslo, false, QStringLiteral("Heslo"));
}

void initSodium()
{
    // sodium_init() returns a negative number only on failure, and 1 when it has run before. The
    // static keeps the first result for the life of the process.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw VelorError(QStringLiteral("Knihovnu libsodium nelze inicializovat."));
}

// The Argon2id hash string of a password; the clear text is wiped after use.
QString passwordHash(const QString &heslo)
{
    initSodium();
    QByteArray utf8 = heslo.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    const int result = crypto_pwhash_str_alg(
        hash, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    // Wiped before the result is tested, so that the exception below cannot skip it.
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    if (result != 0)
        throw VelorError(QStringLiteral("Pro výpočet otisku hesla není dost paměti."));
    // The string is plain ASCII and carries its own salt and cost settings, so verification needs
    // nothing stored beside it.
    return QString::fromLatin1(hash);
}

// Gives an empty string both for an unknown login and for one without a password; callers treat
// the two alike.
QString embeddedHash(const QString &login)
{
    QSqlQuery query =
        posli(db(), QStringLiteral("select heslo from ") + Tab_cis12 + QStringLiteral(" where kod = ?"),
              {login});
    return query.next() ? query.value(0).toString() : QString();
}

void setEmbeddedHash(const QString &login, const QString &hash)
{
    QSqlQuery query =
        posli(db(), QStringLiteral("update ") + Tab_cis12 + QStringLiteral(" set heslo = ? where kod = ?"),
              {hash, login});
    // The hash is only ever updated, so the user's row must already exist; no changed row means an
    // unknown login.
    if (Sql::affected(query) != 1)
        throw VelorError(QStringLiteral("Uživatel „%1“ není v číselníku uživatelů.").arg(login));
}

// PostgreSQL checks a password itself: a connection as the login with it
// opens or not.
bool pgPasswordValid(const QString &login, const QString &heslo)
{
    // Works on a copy of the session's settings, in which only the user and password are replaced.
    ConnectionSettings settings = TQZ_F_DATA::instance().nastaveni();
    settings.user = login;
    settings.password = heslo;
    bool valid = true;
    try {
        openDatabase(settings, OvereniHesla);
    } catch (const VelorError &) {
        valid = false;
    }
    // Reached after success and failure alike, so the connection name is free for the next test.
    closeDatabase(OvereniHesla);
    return valid;
}

QString currentLogin()
{
    if (postgres()) {
        // session_user stays the login that connected, even after a SET ROLE, which would change
        // current_user.
        QSqlQuery query = posli(db(), QStringLiteral("select session_user"));
        query.next();
        return query.value(0).toString();
    }
    return Relace().AktualniUzivatel;
}
} // namespace

void NastavSledovaniPrikazuLoginu(SledovaniPrikazu observer)
{
    sledovani() = std::move(observer);
}

void ZalozSkupinoveRole(const QSqlDatabase &conn)
{
    if (!Dialect::of(conn).isPostgres()) {
        posli(conn, QStringLiteral("create table if not exists ") + TabRoleUzivatelu +
                        QStringLiteral(" (kod text not null, role text not null, primary key (kod, role))"));
        return;
    }
    // Opens a transaction only when the caller has none; a caller's own transaction is left for
    // the caller to commit.
    std::optional<Transakce> transakce;
    if (!isInTransaction(conn))
        transakce.emplace(conn);
    // Has to come first: the names read below belong to the roles it creates.
    createLoginFunctions(conn);
    const QString uzivatel = skupinoveRole(conn, {RoleUzivatel});
    const QString spravci = skupinoveRole(conn, {RoleSpravce, RoleBezpecnost});
    const QString zaloha = skupinoveRole(conn, {RoleZaloha});
    const QString vsechny = skupinoveRole(conn, {RoleUzivatel, RoleSpravce, RoleBezpecnost, RoleZaloha});

    // Only this database's roles (and its owner) connect to it.
    QSqlQuery nazev = posli(conn, QStringLiteral("select format('%I', current_database())"));
    // A database name cannot be bound as a value, so the server quotes it for use in the
    // statements below.
    nazev.next();
    const QString jmenoDatabaze = nazev.value(0).toString();
    // PostgreSQL gives PUBLIC both rights on a new database by default; without this, any login of
    // the server could connect.
    posli(conn, QStringLiteral("revoke connect, temporary on database ") + jmenoDatabaze +
                    QStringLiteral(" from public"));
    posli(conn, QStringLiteral("grant connect, temporary on database ") + jmenoDatabaze +
                    QStringLiteral(" to ") + vsechny);
    // The server only warns when someone else than the owner revokes.
    QSqlQuery verejne =
        posli(conn, QStringLiteral("select has_database_privilege('public', current_database(), 'connect')"));
    if (verejne.next() && verejne.value(0).toBool())
        throw VelorError(QStringLiteral("Přístup k databázi %1 může omezit jen její vlastník nebo správce serveru.")
                             .arg(jmenoDatabaze));

    const QString tables = QStringLiteral(" select, insert, update, delete on ");
    const QString sequences = QStringLiteral(" usage, select, update on ");
    posli(conn, QStringLiteral("grant") + tables + QStringLiteral("all tables in schema public to ") + uzivatel);
    posli(conn, QStringLiteral("grant") + sequences + QStringLiteral("all sequences in schema public to ") +
                    uzivatel);
    // The grants above reach only tables and sequences that exist now. The default privileges
    // cover those created later by the role that runs this.
    posli(conn, QStringLiteral("alter default privileges in schema public grant") + tables +
                    QStringLiteral("tables to ") + uzivatel);
    posli(conn, QStringLiteral("alter default privileges in schema public grant") + sequences +
                    QStringLiteral("sequences to ") + uzivatel);
    // Users read the user and rights tables but do not write them, so that
    // nobody changes his own rights around the program; the user windows run
    // as administrators. A user's own row takes the stamps of his password change.
    const QString rights =
        QStringList{Tab_cis12, Tab_cis12d, Tab_cis13, Tab_cis14}.join(QStringLiteral(", "));
    // Must follow the grant on all tables, which would otherwise give these rights back, also on a
    // repeated run.
    posli(conn, QStringLiteral("revoke insert, update, delete on ") + rights + QStringLiteral(" from ") +
                    uzivatel);
    // Must follow the revoke, because revoking a right on a table also takes it from the table's
    // columns. Only these two columns become writable.
    posli(conn, QStringLiteral("grant update (datum, uziv) on ") + Tab_cis12 + QStringLiteral(" to ") + uzivatel);
    posli(conn, QStringLiteral("grant") + tables + rights + QStringLiteral(" to ") + spravci);
    // The backup (pg_dump) reads every table and sequence.
    posli(conn, QStringLiteral("grant select on all tables in schema public to ") + zaloha);
    posli(conn, QStringLiteral("grant select on all sequences in schema public to ") + zaloha);
    posli(conn, QStringLiteral("alter default privileges in schema public grant select on tables to ") + zaloha);
    posli(conn,
          QStringLiteral("alter default privileges in schema public grant select on sequences to ") + zaloha);
    if (transakce)
        transakce->commit();
}

void PridejTvurceDatabaze(const QString &login)
{
    // On PostgreSQL the grant is sent directly. A superuser already counts as an administrator in
    // JeSysAdmin and gets no grant.
    if (!postgres())
        PridejSysAdmin(login);
    else if (!JeSysAdmin(login))
        roleStatement(QStringLiteral("grant %I to %I"), {RoleDatabaze(RoleSpravce), login});
}

QString RoleDatabaze(const QString &role)
{
    // The catalogue is asked first because selecting from a missing table is an error, which would
    // also abort an open transaction.
    if (!postgres())
        return role;
    // A database of the earlier scheme, not yet upgraded, has the server-wide roles.
    if (!posli(db(),
               QStringLiteral("select 1 from pg_class c join pg_namespace n on n.oid = c.relnamespace "
                              "where n.nspname = ? and c.relname = 'group_roles'"),
               {SchemaLoginu})
             .next())
        return role;
    QSqlQuery query = posli(db(), QStringLiteral("select name from ") + SchemaLoginu +
                                      QStringLiteral(".group_roles where role = ?"),
                            {role});
    // A role without a row in the table keeps the name it was given.
    return query.next() ? query.value(0).toString() : role;
}

void ZalozUzivateleSQL(const QString &login, const QString &heslo)
{
    try {
        requireAllowedCharacters(login, false, QStringLiteral("Jméno uživatele"));
        requirePasswordText(heslo);
        if (postgres()) {
            // The verifier is computed here, so the server function never receives the clear
            // password.
            loginFunction(QStringLiteral("create_login"), {login, ScramVerifier::forPassword(heslo)});
        } else {
            // An existing hash stays: a user who already has a login keeps the password, and only
            // the membership is added.
            if (embeddedHash(login).isEmpty())
                setEmbeddedHash(login, passwordHash(heslo));
            embeddedAddRole(login, RoleUzivatel);
        }
    } catch (const VelorError &chyba) {
        // Keeps the message of the inner error but gives it the code of this service.
        throw VelorError(ChybaZalozeni, chyba.zprava());
    }
}

void ZrusUzivateleSQL(const QString &login, const std::function<bool()> &zrusitLogin)
{
    try {
        // Memberships go before the question is asked. When zrusitLogin answers false, the login,
        // its password and its administrator roles remain.
        removeRole(login, RoleUzivatel);
        removeRole(login, RoleZaloha);
        if (!zrusitLogin())
            return;
        if (postgres()) {
            loginFunction(QStringLiteral("drop_login"), {login});
        } else {
            // Takes the roles still left, such as velor_admin.
            posli(db(), QStringLiteral("delete from ") + TabRoleUzivatelu + QStringLiteral(" where kod = ?"),
                  {login});
            // The user's row stays in the code list; with an empty hash HesloUzivatelePlati
            // refuses every password.
            posli(db(),
                  QStringLiteral("update ") + Tab_cis12 + QStringLiteral(" set heslo = '' where kod = ?"),
                  {login});
        }
    } catch (const VelorError &chyba) {
        throw VelorError(ChybaZruseni, chyba.zprava());
    }
}

void ZmenHesloSQL(const QString &login, const QString &stare, const QString &nove)
{
    try {
        requirePasswordText(nove);
        const bool vlastni = login.isEmpty();
        const QString cil = vlastni ? currentLogin() : login;
        // Only a change of one's own password is checked against the old one. The exception is
        // caught below and leaves with the code ERR4649.
        if (vlastni && !HesloUzivatelePlati(cil, stare))
            throw VelorError(QStringLiteral("Staré heslo není správné."));
        if (!postgres())
            setEmbeddedHash(cil, passwordHash(nove));
        else if (vlastni)
            // Every login may change its own password.
            roleStatement(QStringLiteral("alter role %I password %L"),
                          {cil, ScramVerifier::forPassword(nove)});
        else
            loginFunction(QStringLiteral("set_password"), {cil, ScramVerifier::forPassword(nove)});
    } catch (const VelorError &chyba) {
        throw VelorError(ChybaHesla, chyba.zprava());
    }
}

bool HesloUzivatelePlati(const QString &login, const QString &heslo)
{
    if (postgres())
        return pgPasswordValid(login, heslo);
    // An empty hash means no login, so it is refused before libsodium is called.
    const QByteArray hash = embeddedHash(login).toLatin1();
    if (hash.isEmpty())
        return false;
    initSodium();
    QByteArray utf8 = heslo.toUtf8();
    const bool valid = crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                                static_cast<unsigned long long>(utf8.size())) == 0;
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    return valid;
}

bool JeSysAdmin(const QString &login)
{
    try {
        return isMember(login, RoleSpravce);
    } catch (const VelorError &) {
        return false; // no answer from the server: not an administrator
    }
}

bool JeSecurityAdmin(const QString &login)
{
    try {
        return isMember(login, RoleBezpecnost);
    } catch (const VelorError &) {
        return false; // no answer from the server: not an administrator
    }
}

bool JeBackupOperator(const QString &uzivatel)
{
    // Unlike the two administrator tests, this one lets errors through to the caller.
    return isMember(uzivatel, RoleZaloha);
}

void PridejSysAdmin(const QString &login)
{
    if (!JeSysAdmin(login))
        addRole(login, RoleSpravce);
}

void OdeberSysAdmin(const QString &login)
{
    if (JeSysAdmin(login))
        removeRole(login, RoleSpravce);
}

void PridejBackupOperator(const QString &uzivatel)
{
    if (!JeBackupOperator(uzivatel))
        addRole(uzivatel, RoleZaloha);
}

void OdeberBackupOperator(const QString &uzivatel)
{
    if (JeBackupOperator(uzivatel))
        removeRole(uzivatel, RoleZaloha);
}

void NastavPriznakSpravce()
{
    // The session's user name wins; while it is empty, PostgreSQL is asked who is connected. The
    // flag is a snapshot, so a later change of roles shows only after another call.
    const QString login = Relace().AktualniUzivatel.isEmpty() ? currentLogin() : Relace().AktualniUzivatel;
    Relace().JeSpravce = JeSysAdmin(login) || JeSecurityAdmin(login);
}

bool ServerNaTomtoPocitaci()
{
    if (!postgres())
        return true;
    // No server address: a local socket.
    QSqlQuery query = posli(
        db(), QStringLiteral("select inet_server_addr() is null or inet_server_addr() <<= inet '127.0.0.0/8' "
                             "or inet_server_addr() = inet '::1'"));
    return query.next() && query.value(0).toBool();
}
