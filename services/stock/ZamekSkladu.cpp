#include "services/stock/ZamekSkladu.h"

#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

void VyzadujTransakciSkladu(const QSqlDatabase &conn)
{
    if (!isInTransaction(conn))
        throw VelorError(QStringLiteral("Sklad lze měnit jen v transakci, která ukládá doklad."));
}

void ZamkniKlicSkladu(const QSqlDatabase &conn, const QString &tabulka, const QString &klic)
{
    VyzadujTransakciSkladu(conn);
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

std::optional<QSqlRecord> CtiSkladovouKartu(const KlicKarty &klic, bool zamknout)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    CachedStatement query =
        Sql::execCached(data.Connection(),
                        QStringLiteral("select * from ") + Tab_sklad +
                            QStringLiteral(" where stredisko = ? and cvyr = ? and ucet_zasob = ?") +
                            (zamknout ? data.dialect().forUpdate() : QString()),
                        {klic.stredisko, klic.cvyr, klic.ucetZasob});
    std::optional<QSqlRecord> radek;
    if (query->next())
        radek = query->record();
    return radek;
}

std::optional<QSqlRecord> ZamkniACtiSkladovouKartu(const KlicKarty &klic)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    if (!Dialect::of(conn).isPostgres()) {
        ZamkniKlicSkladu(conn, Tab_sklad, klic.text());
        return CtiSkladovouKartu(klic, false);
    }
    VyzadujTransakciSkladu(conn);
    if (std::optional<QSqlRecord> radek = CtiSkladovouKartu(klic, true))
        return radek;
    ZamkniKlicSkladu(conn, Tab_sklad, klic.text());
    return CtiSkladovouKartu(klic, true);
}
