/*
 * Deletes a stock card after checking that it holds neither quantity nor value and that no
 * movement has its key. The refusal check works on a card already read, so it can run before the
 * user confirms and again inside the deletion. The deletion takes the posting lock, rereads the
 * card under a row lock and lets only that second reading decide.
 */
#include "warehouse/logic/StockCardDeletion.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "records/TSklad.h"
#include "services/stock/ZamekSkladu.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace
{
// The lock text goes at the end of the select; an empty one makes a plain read.
bool readCard(qint64 id, TSklad &card, const QString &lock)
{
    QSqlQuery row = Sql::exec(
        TQZ_F_DATA::instance().Connection(),
        QStringLiteral("select * from ") + Tab_sklad + QStringLiteral(" where id = ?") + lock, {id});
    if (!row.next())
        return false;
    card.NactiPole(row.record());
    return true;
}
} // namespace

QString stockCardDeletionRefusal(const TSklad &card, const QString &name)
{
    if (card.mnoz != 0 || !card.kc_sklad.isZero())
        return QStringLiteral("U položky ") + name + QStringLiteral(" není nulové množství, nebo cena");
    // The period is not part of the condition, so a movement of any period keeps the card.
    const bool moved = Sql::exists(TQZ_F_DATA::instance().Connection(),
                                   QStringLiteral("select id from ") + Tab_pohyby +
                                       QStringLiteral(" where ucet_zasob = ? and stredisko = ? and cvyr = ?"),
                                   {card.ucet_zasob, card.stredisko, card.cvyr});
    if (moved)
        return QStringLiteral("K položce ") + name + QStringLiteral(" ještě existují pohyby");
    return {};
}

bool readStockCard(qint64 id, TSklad &card)
{
    return readCard(id, card, {});
}

void deleteEmptyStockCard(qint64 id, const QString &name)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    Transakce transaction;
    TSklad card;
    // This unlocked read only supplies the key for the posting lock; the card may still change
    // until that lock is held.
    if (!readCard(id, card, {}))
        throw VelorError(QStringLiteral("Skladová karta již neexistuje."));
    // The posting's own order: the card's key first, then its row.
    ZamkniACtiSkladovouKartu({card.stredisko, card.cvyr, card.ucet_zasob});
    // Fills the same card again, so the check below sees the values as they are under the lock.
    if (!readCard(id, card, data.dialect().forUpdate()))
        throw VelorError(QStringLiteral("Skladová karta již neexistuje."));
    const QString refusal = stockCardDeletionRefusal(card, name);
    // Throwing here leaves the transaction uncommitted, and the card stays.
    if (!refusal.isEmpty())
        throw VelorError(refusal);
    RecordStore::vymaz(Tab_sklad, {QStringLiteral(" where id = ?"), {id}});
    transaction.commit();
}
