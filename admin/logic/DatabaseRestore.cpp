/*
 * Unpacks the working copy from a backup archive and puts it in place of the live database. Both
 * engines prepare the new database beside the old one and swap names last: ObnovSQLite renames a
 * checked file, ObnovPostgres fills a new database and hands it to nahradDatabazi. The counting
 * functions feed CekejNaVyhradniPristup, which waits for other users to leave before a swap.
 * ObnovaUzivatelu works on the database already restored and brings the server logins into line
 * with its user list.
 */
#include "admin/logic/DatabaseRestore.h"

#include "admin/logic/DatabaseArchiveNames.h"
#include "admin/logic/PostgresTools.h"
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/EmbeddedFile.h"
#include "db/FileOwnerLock.h"
#include "db/Sql.h"
#include "output/ZipArchivu.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace
{
// Both connections have fixed names, so a step has to close its own before the same name is opened
// again; ZavreniSpojeni does that.
const QString SpojeniKopie = QStringLiteral("velor_obnova_kopie");
const QString SpojeniServeru = QStringLiteral("velor_obnova_server");

// Closes a connection of the restore when the step ends, however it ends.
struct ZavreniSpojeni {
    QString nazev;
    ~ZavreniSpojeni() { closeDatabase(nazev); }
};

QString formatovany(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty)
{
    return Sql::value(db, sql, hodnoty).toString();
}

QStringList textyDotazu(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty)
{
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    QStringList texty;
    while (dotaz.next())
        texty << dotaz.value(0).toString();
    return texty;
}

// Database and role names cannot be bound as parameters in such commands, so the server first
// builds the text with format and the result is then executed. With 'drop database %I' and the
// name velor-2 the second step runs drop database "velor-2". The format argument is pasted into
// the SQL as it is, so it must be a literal of this code; outside values belong in hodnoty.
void prikaz(const QSqlDatabase &db, const QString &format, const QVariantList &hodnoty)
{
    Sql::exec(db, formatovany(db, QStringLiteral("select format(") + format + u')', hodnoty));
}

// The old database's access granted on the new one as it stood.
void prevezmiPristup(const QSqlDatabase &server, const QString &z, const QString &na)
{
    // A null datacl means the built-in default rights, which a freshly created database has too.
    if (Sql::value(server, QStringLiteral("select datacl is null from pg_database where datname = ?"), {z})
            .toBool())
        return;
    // The new database starts with default rights for public; they are taken away first, or public
    // could keep more than the old list gave it.
    prikaz(server, QStringLiteral("'revoke all on database %I from public', cast(? as text)"), {na});
    // aclexplode gives one row for each grantee and privilege. Grantee 0 stands for public and has
    // no row in pg_roles, which is why the join is a left one.
    const QStringList granty =
        textyDotazu(server,
                    QStringLiteral("select case when a.grantee = 0 then format('grant %s on database %I to "
                                   "public', a.privilege_type, "
                                   "cast(? as text)) else format('grant %s on database %I to %I', "
                                   "a.privilege_type, cast(? as text), "
                                   "r.rolname) end from pg_database d cross join aclexplode(d.datacl) a "
                                   "left join pg_roles r on r.oid = a.grantee where d.datname = ?"),
                    {na, na, z});
    for (const QString &grant : granty)
        Sql::exec(server, grant);
}

// Swaps two databases by renaming, undoing its steps in reverse order when one fails. For oid
// 16384 velor becomes velor_puvodni_16384, then velor_obnova_16384 becomes velor. The server
// connection must be in neither of them, since PostgreSQL will not rename the database a session
// is in.
void nahradDatabazi(const QSqlDatabase &server, const QString &databaze, const QString &nova,
                    const QString &stara)
{
    // Nobody gets in while the names change.
    prikaz(server, QStringLiteral("'alter database %I with allow_connections false', cast(? as text)"),
           {databaze});
    try {
        // Counted only after new connections are barred, so nobody can slip in between the count
        // and the rename.
        if (PocetJinychSpojeniPostgres(server, databaze) > 0)
            throw VelorError(QStringLiteral("Databázi %1 používají jiní uživatelé.").arg(databaze));
        prikaz(server, QStringLiteral("'alter database %I rename to %I', cast(? as text), cast(? as text)"),
               {databaze, stara});
    } catch (const VelorError &) {
        // Nothing has been renamed yet, so opening the database to connections again is all there
        // is to undo.
        prikaz(server, QStringLiteral("'alter database %I with allow_connections true', cast(? as text)"),
               {databaze});
        throw;
    }
    try {
        prikaz(server, QStringLiteral("'alter database %I rename to %I', cast(? as text), cast(? as text)"),
               {nova, databaze});
    } catch (const VelorError &) {
        // The old database has to get its name back first, as the next command addresses it by
        // that name.
        prikaz(server, QStringLiteral("'alter database %I rename to %I', cast(? as text), cast(? as text)"),
               {stara, databaze});
        prikaz(server, QStringLiteral("'alter database %I with allow_connections true', cast(? as text)"),
               {databaze});
        throw;
    }
    // The old database still refuses connections under its new name, so no newcomer can block the
    // drop.
    prikaz(server, QStringLiteral("'drop database %I', cast(? as text)"), {stara});
}
} // namespace

int PocetJinychSpojeniPostgres(const QSqlDatabase &server, const QString &databaze)
{
    // Background processes such as autovacuum workers also appear in pg_stat_activity; the
    // backend_type condition leaves them out.
    return Sql::value(server,
                      QStringLiteral("select count(*) from pg_stat_activity where datname = ? "
                                     "and pid <> pg_backend_pid() and backend_type = 'client backend'"),
                      {databaze})
        .toInt();
}

int PocetSpojeniSouboru(const QString &soubor)
{
    // Canonical paths make a connection opened through a symbolic link or a relative path count as
    // the same file.
    const QString cesta = QFileInfo(soubor).canonicalFilePath();
    int pocet = 0;
    for (const QString &nazev : QSqlDatabase::connectionNames()) {
        // The false argument keeps the lookup from opening a connection that is closed.
        const QSqlDatabase spojeni = QSqlDatabase::database(nazev, false);
        if (spojeni.isOpen() && spojeni.driverName() == u"QSQLITE" &&
            QFileInfo(spojeni.databaseName()).canonicalFilePath() == cesta)
            ++pocet;
    }
    // The owner lock is tried only when this program has no connection of its own to the file, so
    // the result is either the number of own connections or 1 for a holder elsewhere.
    if (pocet == 0 && FileOwnerLock(soubor).result() == FileOwnerLock::Result::HeldElsewhere)
        ++pocet;
    return pocet;
}

// Counts once before the first wait and again after each one. The defaults give up to 21 counts
// around 20 waits of 10 seconds, about 200 seconds in all. With pocetCekani 0 it counts once and
// never waits; otherwise cekej has to be set, as calling an empty std::function throws.
bool CekejNaVyhradniPristup(const std::function<int()> &pocet, const CekaniNaVyhradniPristup &cekani)
{
    for (int cekano = 0;; ++cekano) {
        if (pocet() == 0)
            return true;
        if (cekano >= cekani.pocetCekani)
            return false;
        cekani.cekej(cekani.prodleva);
    }
}

void RozbalPracovniKopii(const QString &zdroj, const QString &databaze, const QString &cil)
{
    const CteniZipu zip(zdroj);
    const QString hledana = PracovniKopieDatabaze(databaze);
    const QStringList polozky = zip.polozky();
    int index = -1;
    // The first matching entry wins and links are passed over. For velor the wanted name is
    // VELOR.BAK, so an entry Velor.bak is found as well.
    for (int i = 0; i < polozky.size() && index < 0; ++i)
        if (polozky.at(i).toUpper() == hledana && !zip.jeOdkaz(i))
            index = i;
    if (index < 0)
        throw VelorError(ChybaChybejiciKopie,
                         QStringLiteral("Určený soubor ('%1') neobsahuje požadovaný archiv ('%2')!")
                             .arg(zdroj, databaze.toUpper()));
    const std::unique_ptr<PolozkaZipu> obsah = zip.otevri(index, std::numeric_limits<qint64>::max());
    // QSaveFile writes to a temporary file and puts it at cil only on commit, so each throw below
    // leaves an earlier file there untouched.
    QSaveFile vystup(cil);
    if (!vystup.open(QIODevice::WriteOnly))
        throw VelorError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cil, vystup.errorString()));
    QByteArray blok;
    // Reading in blocks of 1 MiB keeps memory use independent of the size of the database.
    while (!(blok = obsah->read(1 << 20)).isEmpty())
        if (vystup.write(blok) != blok.size())
            throw VelorError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cil, vystup.errorString()));
    // An empty block ends the loop both at the end of the entry and on a read error, so the error
    // has to be asked for before the commit.
    if (!obsah->chyba().isEmpty())
        throw VelorError(obsah->chyba());
    if (!vystup.commit())
        throw VelorError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cil, vystup.errorString()));
}

void ObnovSQLite(const QString &kopie, const QString &souborDatabaze)
{
    // No other program gets the file while it is replaced.
    const std::unique_ptr<FileOwnerLock> zamek = EmbeddedFile::lockOwner(souborDatabaze);
    // The checked copy lies beside the database, so that the rename replaces it in one step.
    const QString nova = souborDatabaze + QStringLiteral(".obnova");
    // A leftover of an interrupted restore would make the copy fail, because QFile::copy does not
    // overwrite.
    QFile::remove(nova);
    QFile zdroj(kopie);
    if (!zdroj.copy(nova))
        throw VelorError(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(nova, zdroj.errorString()));
    try {
        {
            // Declared before the database handle, so it is destroyed after it: the handle goes
            // first, then the connection closes. The block ends before the rename, so the new file
            // is no longer open here when it takes the database's name.
            ZavreniSpojeni zavreni{SpojeniKopie};
            ConnectionSettings nastaveni;
            nastaveni.file = nova;
            const QSqlDatabase spojeni = openDatabase(nastaveni, SpojeniKopie);
            const QString kontrola = Sql::value(spojeni, QStringLiteral("pragma integrity_check")).toString();
            if (kontrola != u"ok")
                throw VelorError(kontrola);
            // An intact file may still be some other or empty database; a row in versions shows
            // that a structure version was recorded.
            if (!Sql::exists(spojeni, QStringLiteral("select 1 from versions")))
                throw VelorError(QStringLiteral("Obnovovaná databáze nemá zapsanou verzi struktury."));
        }
        // The journal files of the old database must not meet the new one.
        for (const QString &pripona : {QStringLiteral("-wal"), QStringLiteral("-shm")})
            if (QFile::exists(souborDatabaze + pripona) && !QFile::remove(souborDatabaze + pripona))
                throw VelorError(QStringLiteral("Soubor %1 nelze odstranit.").arg(souborDatabaze + pripona));
        // QFile::rename refuses an existing target, while the POSIX rename replaces it in a single
        // step.
        if (std::rename(QFile::encodeName(nova).constData(), QFile::encodeName(souborDatabaze).constData()) !=
            0)
            throw VelorError(QStringLiteral("Soubor %1 nelze nahradit: %2")
                                 .arg(souborDatabaze, QString::fromLocal8Bit(std::strerror(errno))));
    } catch (const VelorError &) {
        QFile::remove(nova);
        throw;
    }
}

// Builds the replacement under a temporary name and swaps it in only after pg_restore has
// succeeded. Access rights are copied while the old database still carries its name, because
// prevezmiPristup looks it up by that name.
void ObnovPostgres(const ConnectionSettings &spravce, const QString &databaze, const QString &kopie,
                   const QString &pracovniAdresar)
{
    ConnectionSettings udrzba = spravce;
    // A session cannot drop or rename the database it is connected to, so the work is done from
    // the postgres database.
    udrzba.database = QStringLiteral("postgres");
    ZavreniSpojeni zavreni{SpojeniServeru};
    const QSqlDatabase server = openDatabase(udrzba, SpojeniServeru);
    const QVariant oid =
        Sql::value(server, QStringLiteral("select oid from pg_database where datname = ?"), {databaze});
    if (oid.isNull())
        throw VelorError(QStringLiteral("Databáze %1 na serveru neexistuje.").arg(databaze));
    // Named after the database replaced: what a broken run of its restore
    // left is dropped first, and the restores of two databases never meet.
    const QString nova = QStringLiteral("velor_obnova_") + oid.toString();
    const QString stara = QStringLiteral("velor_puvodni_") + oid.toString();
    prikaz(server, QStringLiteral("'drop database if exists %I', cast(? as text)"), {nova});
    // template0 is needed because other templates do not allow a different encoding or locale; it
    // also holds no local objects that the restored ones could clash with. The owner, encoding and
    // locale are read from the old database's row.
    const QString zalozeni = formatovany(
        server,
        QStringLiteral(
            "select format('create database %I with template template0 owner %I encoding %L "
            "lc_collate %L lc_ctype %L', cast(? as text), pg_get_userbyid(datdba), "
            "pg_encoding_to_char(encoding), datcollate, datctype) from pg_database where datname = ?"),
        {nova, databaze});
    // No row means the database disappeared after its oid was read.
    if (zalozeni.isEmpty())
        throw VelorError(QStringLiteral("Databáze %1 na serveru neexistuje.").arg(databaze));
    Sql::exec(server, zalozeni);
    try {
        prevezmiPristup(server, databaze, nova);
        // Without --exit-on-error pg_restore carries on after a failed command and could leave an
        // incomplete database to be swapped in.
        SpustNastrojPostgres(QStringLiteral("pg_restore"), {QStringLiteral("--exit-on-error"), kopie},
                             spravce, nova, pracovniAdresar);
        nahradDatabazi(server, databaze, nova, stara);
    } catch (const VelorError &) {
        // Uses if exists because the failure may come after the new database has already taken its
        // final name.
        prikaz(server, QStringLiteral("'drop database if exists %I', cast(? as text)"), {nova});
        throw;
    }
}

QString PrikazObnovy(Engine engine, const QString &databaze, const QString &kopie)
{
    if (engine == Engine::PostgreSQL)
        return QStringLiteral("pg_restore --exit-on-error %1 -> %2").arg(kopie, databaze);
    return QStringLiteral("PRAGMA integrity_check; %1 -> %2").arg(kopie, databaze);
}

// Reads the whole user list first, then handles the users one by one and reports each through
// hotovo. On SQLite there are no server logins, so only the lines are reported.
void ObnovaUzivatelu(const QSqlDatabase &obnovena, const std::function<void(const QString &)> &hotovo)
{
    const bool postgres = Dialect::of(obnovena).isPostgres();
    // The role users must belong to: the name recorded in group_roles for velor_user, or
    // velor_user itself when there is no such record.
    QString skupina;
    if (postgres)
        skupina =
            Sql::value(obnovena, QStringLiteral("select coalesce((select name from velor_logins.group_roles "
                                                "where role = 'velor_user'), 'velor_user')"))
                .toString();
    struct Uzivatel {
        QString kod;
        QString radek;
    };
    std::vector<Uzivatel> uzivatele;
    QSqlQuery dotaz =
        Sql::exec(obnovena, QStringLiteral("select kod, obsah, prijmeni from cis12 order by kod"));
    while (dotaz.next())
        uzivatele.push_back({dotaz.value(0).toString(),
                             dotaz.value(0).toString() + QStringLiteral(": ") + dotaz.value(1).toString() +
                                 QStringLiteral("   ") + dotaz.value(2).toString() + QStringLiteral(" - ")});
    for (const Uzivatel &uzivatel : uzivatele) {
        QString radek = uzivatel.radek + QStringLiteral("OK");
        // A user without a code cannot have a login, yet still gets a line.
        if (postgres && !uzivatel.kod.isEmpty()) {
            if (!Sql::exists(obnovena, QStringLiteral("select 1 from pg_roles where rolname = ?"),
                             {uzivatel.kod})) {
                prikaz(obnovena,
                       QStringLiteral("'create role %I login in role velor_login', cast(? as text)"),
                       {uzivatel.kod});
                radek += QStringLiteral(" (login bez hesla, heslo nastavte v „Kontrola login databáze“)");
            }
            // Runs for a login created just above too, which so far belongs only to velor_login.
            // The member test also accepts indirect membership, so a grant is made only where it
            // is missing.
            if (!Sql::value(obnovena, QStringLiteral("select pg_has_role(?, ?, 'member')"),
                            {uzivatel.kod, skupina})
                     .toBool())
                prikaz(obnovena, QStringLiteral("'grant %I to %I', cast(? as text), cast(? as text)"),
                       {skupina, uzivatel.kod});
        }
        hotovo(radek);
    }
}
