/*
 * Removes all movements of an issue document together, or none of them. The core is cancel: it
 * locks the chosen movement, reads its document, locks the rest, lets the caller's function refuse
 * or post, and then deletes the rows. The other functions are the queries that callers use to
 * decide.
 */
#include "sawmill/logic/IssueDocumentCancellation.h"

#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "services/stock/VsechnyRadky.h"

#include <QSqlQuery>
#include <QStringList>
#include <memory>

namespace issueDocument
{
std::vector<QSqlRecord> records(const QString &tabulka, qint64 id, const QString &zamykani)
{
    // The document number is found through the movement's id. When that row is gone the subselect
    // gives NULL, which equals nothing, so the result is empty.
    return VsechnyRadky(RecordStore::spojeni(),
                        QStringLiteral("select * from ") + tabulka + QStringLiteral(" where doklad = (select doklad from ") +
                            tabulka + QStringLiteral(" where id = ?) order by id") + zamykani,
                        {id});
}

IssueSums sums(const QString &tabulka, const QString &sloupecCastky, int doklad, int pohyb)
{
    QSqlQuery soucty = Sql::exec(RecordStore::spojeni(),
                                 QStringLiteral("select sum(kubiky), sum(") + sloupecCastky + QStringLiteral(") from ") +
                                     tabulka + QStringLiteral(" where doklad = ? and pohyb = ?"),
                                 {doklad, pohyb});
    IssueSums vysledek;
    // An aggregate without grouping returns one row even when no movement matches; its sums are
    // then NULL and kubiky reads as 0.
    if (soucty.next()) {
        vysledek.kubiky = soucty.value(0).toDouble();
        vysledek.kc = Money::fromSql(soucty.value(1));
    }
    return vysledek;
}

bool deliveryNoteExists(int dodlist)
{
    return Sql::exists(RecordStore::spojeni(),
                       QStringLiteral("select id from ") + Tab_faktury + QStringLiteral(" where dodlist = ?"), {dodlist});
}

IssueCancellation cancel(const QString &tabulka, qint64 id,
                         const std::function<QString(const std::vector<QSqlRecord> &)> &odmitnutiAZapis)
{
    const QSqlDatabase conn = RecordStore::spojeni();
    // The returns before commit() leave the transaction uncommitted. The locks in zamky are held
    // until the function ends, so on success they outlast the commit.
    Transakce transakce(conn);
    // The row the user stands on decides the document, read under its lock.
    std::vector<std::unique_ptr<RowLock>> zamky;
    if (auto zamek = RowLock::tryLock(conn, tabulka, id))
        zamky.push_back(std::move(zamek));
    else
        return {IssueCancellation::Locked, {}};
    const std::vector<QSqlRecord> doklad = records(tabulka, id, TQZ_F_DATA::instance().dialect().forUpdate());
    // The row may have vanished before it was read; the caller sees the same outcome as for a held
    // lock.
    if (doklad.empty())
        return {IssueCancellation::Locked, {}};
    QStringList otazniky;
    QVariantList ids;
    for (const QSqlRecord &pohyb : doklad) {
        const qint64 idPohybu = pohyb.value(QStringLiteral("id")).toLongLong();
        otazniky << QStringLiteral("?");
        ids << idPohybu;
        // Its lock is already in zamky.
        if (idPohybu == id)
            continue;
        auto zamek = RowLock::tryLock(conn, tabulka, idPohybu);
        if (!zamek)
            return {IssueCancellation::Locked, {}};
        zamky.push_back(std::move(zamek));
    }
    // Runs once all the movements are locked and inside the transaction, so what it posts on this
    // connection commits together with the delete.
    if (const QString odmitnuti = odmitnutiAZapis(doklad); !odmitnuti.isEmpty())
        return {IssueCancellation::Refused, odmitnuti};
    // Deleting by the collected ids, not by document number, removes exactly the rows the callback
    // saw. Three movements give "?,?,?".
    Sql::exec(conn,
              QStringLiteral("delete from ") + tabulka + QStringLiteral(" where id in (") + otazniky.join(u',') + u')',
              ids);
    transakce.commit();
    return {};
}
} // namespace issueDocument
