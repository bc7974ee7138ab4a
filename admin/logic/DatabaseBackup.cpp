/*
 * Checks, compacts, copies and packs a database, with a PostgreSQL and an SQLite branch wherever
 * the engines differ. The data goes from the database into a working copy, from there into a zip,
 * and the zip is copied to its final place, so VytvorPracovniKopii, KomprimujPracovniKopii and
 * KopirujArchivDatabaze build on each other in that order. The functions share no state; the
 * caller passes the paths along and learns of a failure by VelorError.
 */
#include "admin/logic/DatabaseBackup.h"

#include "admin/logic/PostgresTools.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "output/ZipArchivu.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace
{
bool postgres(const QSqlDatabase &db)
{
    return Dialect::of(db).isPostgres();
}

Engine stroj(const QSqlDatabase &db)
{
    return postgres(db) ? Engine::PostgreSQL : Engine::SQLite;
}

QStringList textyDotazu(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery dotaz = Sql::exec(db, sql);
    QStringList texty;
    while (dotaz.next())
        texty << dotaz.value(0).toString();
    return texty;
}

// Reading every row makes the server fetch and decode the stored values, so the rows themselves
// are thrown away.
void kontrolaPostgres(const QSqlDatabase &db)
{
    // Names quoted by the server; every row of every table is read.
    for (const QString &cteni : textyDotazu(
             db, QStringLiteral("select format('select * from %I.%I', schemaname, tablename) from pg_tables "
                                "where schemaname not in ('pg_catalog', 'information_schema') order by 1"))) {
        QSqlQuery dotaz(db);
        // Forward-only keeps the driver from caching the rows, which matters as whole tables pass
        // through here.
        dotaz.setForwardOnly(true);
        if (!dotaz.exec(cteni))
            throw VelorError(dotaz.lastError().text());
        while (dotaz.next()) {
        }
    }
    if (!Sql::exists(db, QStringLiteral("select 1 from pg_extension where extname = 'amcheck'")))
        return;
    // bt_index_check accepts only valid B-tree indexes and cannot look into temporary ones of
    // other sessions, hence the filters. It reports damage by raising an error, so the returned
    // rows are not looked at.
    Sql::exec(db, QStringLiteral(
                      "select bt_index_check(c.oid) from pg_index i join pg_class c on c.oid = i.indexrelid "
                      "join pg_am a on a.oid = c.relam join pg_namespace n on n.oid = c.relnamespace "
                      "where a.amname = 'btree' and c.relpersistence <> 't' and i.indisvalid "
                      "and n.nspname not in ('pg_catalog', 'information_schema')"));
}
} // namespace

void KontrolaDatabaze(const QSqlDatabase &db)
{
    if (postgres(db)) {
        kontrolaPostgres(db);
        return;
    }
    const QStringList vysledek = textyDotazu(db, QStringLiteral("pragma integrity_check"));
    // A sound file gives exactly one row, ok; otherwise each row describes a problem and all of
    // them go into the message.
    if (vysledek != QStringList{QStringLiteral("ok")})
        throw VelorError(vysledek.join(u'\n'));
}

// A summary for the log with placeholders, not a statement to run; PrikazKomprimace, by contrast,
// returns the very text that KomprimaceDatabaze executes.
QString PrikazKontroly(Engine engine)
{
    return engine == Engine::PostgreSQL
               ? QStringLiteral("SELECT * FROM <každá tabulka>; bt_index_check(<každý index>)")
               : QStringLiteral("PRAGMA integrity_check");
}

void KomprimaceDatabaze(const QSqlDatabase &db)
{
    Sql::exec(db, PrikazKomprimace(stroj(db)));
}

QString PrikazKomprimace(Engine engine)
{
    return engine == Engine::PostgreSQL ? QStringLiteral("VACUUM (ANALYZE)") : QStringLiteral("VACUUM");
}

void VytvorPracovniKopii(const QSqlDatabase &db, const ConnectionSettings &spojeni, const QString &kopie,
                         const QString &pracovniAdresar)
{
    // VACUUM INTO refuses a target that already has content, so a copy left by an earlier run has
    // to go first.
    if (QFile::exists(kopie) && !QFile::remove(kopie))
        throw VelorError(QStringLiteral("Soubor %1 nelze odstranit.").arg(kopie));
    if (spojeni.engine == Engine::PostgreSQL)
        SpustNastrojPostgres(QStringLiteral("pg_dump"),
                             {QStringLiteral("--format=custom"), QStringLiteral("--file"), kopie}, spojeni,
                             spojeni.database, pracovniAdresar);
    else
        Sql::exec(db, QStringLiteral("vacuum into ?"), {kopie});
}

QString PrikazPracovniKopie(const ConnectionSettings &spojeni, const QString &kopie)
{
    if (spojeni.engine == Engine::PostgreSQL)
        return QStringLiteral("pg_dump --format=custom --file %1 %2").arg(kopie, spojeni.database);
    return QStringLiteral("VACUUM INTO '%1'").arg(kopie);
}

void KomprimujPracovniKopii(const QString &kopie, const QString &zip)
{
    if (QFile::exists(zip) && !QFile::remove(zip))
        throw VelorError(QStringLiteral("Soubor %1 nelze odstranit.").arg(zip));
    ZapisZipu archiv(zip);
    // The entry takes the bare file name of kopie, and RozbalPracovniKopii later looks for that
    // name, so the copy must be named by PracovniKopieDatabaze.
    archiv.pridejSoubor(QFileInfo(kopie).fileName(), kopie);
    archiv.zavri();
}

void KopirujArchivDatabaze(const QString &zip, const QString &archiv)
{
    // QFile::copy does not overwrite, so an archive of the same name is removed beforehand.
    if (QFile::exists(archiv) && !QFile::remove(archiv))
        throw VelorError(QStringLiteral("Soubor %1 nelze přepsat.").arg(archiv));
    QFile zdroj(zip);
    if (!zdroj.copy(archiv))
        throw VelorError(
            QStringLiteral("Soubor %1 nelze zkopírovat do %2: %3").arg(zip, archiv, zdroj.errorString()));
}
