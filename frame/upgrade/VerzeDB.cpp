/*
 * Keeps the record of the structure versions applied to a database, and the lock that sets
 * ordinary sessions apart from the upgrade. A version is dotted text in the table and one ordered
 * number in comparisons; CisloVerze and TextVerze convert between the two. The table has to exist
 * before VerzeDatabaze or ZapisVerzi uses it, which ZalozTabulkuVerzi sees to. The shared and the
 * exclusive lock use one key, so they exclude each other between sessions.
 */
#include "frame/upgrade/VerzeDB.h"

#include "core/VelorError.h"
#include "core/Verze.h"
#include "db/Dialect.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/messages/Zpravy.h"

#include <QDateTime>

namespace
{
// The advisory lock key of the database's use by the program's sessions.
constexpr qint64 PouzitiDatabazeKlic = 0x56656c6f72;
} // namespace

qint64 CisloVerze(const QString &text)
{
    const Verze verze = VerzeZTextu(text);
    QString cislice;
    for (const int cast : {verze.major, verze.minor, verze.release, verze.build})
        cislice += QString::number(cast).rightJustified(4, u'0');
    bool ok = false;
    const qint64 cislo = cislice.toLongLong(&ok);
    if (!ok)
        throw VelorError(QStringLiteral("'%1' není platné číslo verze.").arg(text));
    return cislo;
}

QString TextVerze(qint64 cislo)
{
    QStringList casti;
    // Each step drops the lower parts by division and the higher ones by the remainder:
    // 1000200010008 / 100000000 is 10002, and % 10000 leaves 2.
    for (qint64 rad = 1000000000000; rad >= 1; rad /= 10000)
        casti << QString::number(cislo / rad % 10000);
    return casti.join(u'.');
}

bool ZalozTabulkuVerzi(const QSqlDatabase &db, bool jeSpravce)
{
    if (!Schema::existingColumns(db, Tab_versions).isEmpty())
        return true;
    if (!jeSpravce) {
        ukazZpravu({TitulekNekorektniVerze,
                    QStringLiteral("Pozor, aktuální verze databázové struktury je nižší než požadovaná!\n\n"
                                   "Aktualizaci může provést pouze administrátor databáze\n"
                                   "Kontaktujte správce aplikace!"),
                    QMessageBox::Warning});
        return false;
    }
    for (const QString &prikaz : Schema::createStatements(*Schema::table(Tab_versions), Dialect::of(db)))
        Sql::exec(db, prikaz);
    return true;
}

qint64 VerzeDatabaze(const QSqlDatabase &db)
{
    // Sorted by the numeric columns, since as text "1.9" would come after "1.10". The coalesce
    // keeps a null part from sorting first in a descending order on PostgreSQL.
    const QVariant verze = Sql::value(
        db, QStringLiteral("select versnr from ") + Tab_versions +
                QStringLiteral(" order by coalesce(versnrmajor, 0) desc, coalesce(versnrminor, 0) desc, "
                               "coalesce(versnrrelease, 0) desc, coalesce(versnrbuild, 0) desc limit 1"));
    return verze.isValid() ? CisloVerze(verze.toString()) : 0;
}

void ZapisVerzi(const QSqlDatabase &db, const QString &verze)
{
    const Verze casti = VerzeZTextu(verze);
    Sql::exec(db,
              QStringLiteral("insert into ") + Tab_versions +
                  QStringLiteral(" (versnr, versnrmajor, versnrminor, versnrrelease, versnrbuild, versdate) "
                                 "values (?, ?, ?, ?, ?, ?)"),
              {verze, casti.major, casti.minor, casti.release, casti.build,
               Dialect::of(db).dateTimeValue(QDateTime::currentDateTime())});
}

bool ZamkniSdilenePouzitiDB(const QSqlDatabase &db)
{
    if (!Dialect::of(db).isPostgres())
        return true;
    return Sql::value(db, QStringLiteral("select pg_try_advisory_lock_shared(?)"), {PouzitiDatabazeKlic})
        .toBool();
}

bool ZamkniVyhradniPouzitiDB(const QSqlDatabase &db)
{
    if (!Dialect::of(db).isPostgres())
        return true;
    // The call returns at once instead of waiting, so a caller that wants to wait has to repeat
    // it. A shared lock held by this same session does not stand in the way, only those of other
    // sessions do.
    return Sql::value(db, QStringLiteral("select pg_try_advisory_lock(?)"), {PouzitiDatabazeKlic}).toBool();
}

void UvolniVyhradniPouzitiDB(const QSqlDatabase &db)
{
    if (Dialect::of(db).isPostgres())
        Sql::exec(db, QStringLiteral("select pg_advisory_unlock(?)"), {PouzitiDatabazeKlic});
}
