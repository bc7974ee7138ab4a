/*
 * Loads, saves, deletes and date-stamps single protocols, and deletes printed ones in bulk. Each
 * write opens a transaction first and commits as its last database step, so an exception on the
 * way leaves nothing half done. Saving a new number also depends on a lock taken inside that
 * transaction.
 */
#include "reports/logic/ProtocolStore.h"

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "reports/logic/ProtocolCheck.h"

#include <QSqlQuery>

TRec_ProtokTiskDok loadProtocol(qint64 id)
{
    TRec_ProtokTiskDok veta;
    // The record is filled only when the row is found; otherwise the default one is returned.
    if (const auto radek = RecordStore::radekPodleId(Tab_protoktiskdok, id))
        NactiVetuProtokTiskDok(*radek, veta);
    return veta;
}

qint64 saveProtocol(TRec_ProtokTiskDok veta, TTypAkce akce)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    const bool vlozit = akce == AkceNew || akce == AkceCopy;
    Transakce transakce(conn);
    // The lock has to come before the check. In the other order two users could both find the
    // number free and both insert it.
    if (vlozit) {
        // Another user may have saved the number since it was checked.
        ZamkniCiselnouRadu(conn, CiselnaRada::Protokol, veta.typProtokolu);
        if (protocolNumberExists(veta.typProtokolu, veta.porcis))
            throw VelorError(TextCisloExistuje);
    } else if (!RecordStore::radekPodleId(Tab_protoktiskdok, veta.id)) {
        // Leaves without a commit; nothing has been written by then.
        return 0;
    }
    // The record was passed by value, so the caller's copy does not get these stamps.
    veta.datum = QDateTime::currentDateTime();
    veta.uziv = Relace().AktualniUzivatel;
    const qint64 id = RecordStore::zapis(vlozit, Tab_protoktiskdok, veta.id, PoleVety(veta));
    transakce.commit();
    return id;
}

void deleteProtocol(qint64 id)
{
    Transakce transakce;
    RecordStore::vymaz(Tab_protoktiskdok, {QStringLiteral(" where id = ?"), {id}});
    transakce.commit();
}

void markProtocolPrinted(qint64 id, const QDate &datum)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    Transakce transakce(conn);
    // The null test keeps the first print date: a reprint matches no row and changes nothing.
    Sql::exec(conn,
              QStringLiteral("update ") + Tab_protoktiskdok +
                  QStringLiteral(" set datumdok = ? where id = ? and datumdok is null"),
              {Dialect::of(conn).dateTimeValue(datum.startOfDay()), id});
    transakce.commit();
}

bool protocolDeletionRangeValid(const QDate &od, const QDate &do_)
{
    return od.isValid() && do_.isValid() && !(do_ < od);
}

// Expects a range that protocolDeletionRangeValid accepts. The upper bound is the start of the day
// after do_, exclusive: 1 to 3 March deletes from 1 March 0:00 up to, but not including, 4 March
// 0:00. Protocols without a print date do not match and stay.
int deleteProtocolsPrinted(const QDate &od, const QDate &do_)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    const Dialect dialect = Dialect::of(conn);
    Transakce transakce(conn);
    const QSqlQuery dotaz =
        Sql::exec(conn,
                  QStringLiteral("delete from ") + Tab_protoktiskdok +
                      QStringLiteral(" where datumdok >= ? and datumdok < ?"),
                  {dialect.dateTimeValue(od.startOfDay()), dialect.dateTimeValue(do_.addDays(1).startOfDay())});
    const int pocet = Sql::affected(dotaz);
    transakce.commit();
    return pocet;
}
