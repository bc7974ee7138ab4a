#include "services/stock/ZamekSkladu.h"

#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

void ZamkniKlicSkladu(const QSqlDatabase &conn, const QString &tabulka, const QString &klic)
{
    if (!isInTransaction(conn))
        throw VelorError(QStringLiteral("Sklad lze měnit jen v transakci, která ukládá doklad."));
    if (Dialect::of(conn).isPostgres()) {
        Sql::execCached(conn, QStringLiteral("select pg_advisory_xact_lock(?, ?)"),
                        {RowLock::tableKey(QStringLiteral("velor.") + tabulka), RowLock::tableKey(klic)});
    } else {
        // A write statement takes SQLite's write lock now; it is held to the end of the transaction.
        Sql::execCached(conn, QStringLiteral("update ") + tabulka + QStringLiteral(" set id = id where 0 = 1"));
    }
}

QString KlicKarty::text() const
{
    return QString::number(stredisko) + u'|' + cvyr + u'|' + QString::number(ucetZasob);
}

void ZamkniSkladovouKartu(int stredisko, const QString &cvyr, int ucetZasob)
{
    ZamkniKlicSkladu(TQZ_F_DATA::instance().Connection(), Tab_sklad,
                     KlicKarty{stredisko, cvyr, ucetZasob}.text());
}

void ZamkniSkladoveKarty(std::vector<KlicKarty> karty)
{
    ZamkniKliceSkladu(TQZ_F_DATA::instance().Connection(), Tab_sklad, std::move(karty));
}
