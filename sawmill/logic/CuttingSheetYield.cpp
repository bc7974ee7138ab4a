/*
 * Recalculates the produced volumes and yields of a stored cutting sheet and writes them into its
 * header. All input comes from the database, so changes not yet saved are not counted. Reading and
 * writing share one transaction, and an exception before the commit leaves the header as it was.
 */
#include "sawmill/logic/CuttingSheetYield.h"

#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "records/RecordStore.h"

#include <QSqlQuery>

namespace cuttingSheetYield
{
namespace
{
double vytez(double vyrobeno, double kulatina)
{
    // 6.5 produced from 10 of logs gives 65, and 1 from 3 gives 33.33. Without logs the result is
    // 0, which avoids a division by zero.
    return kulatina == 0 ? 0 : static_cast<double>(RoundTo(vyrobeno / static_cast<long double>(kulatina) * 100, 2));
}
} // namespace
} // namespace cuttingSheetYield

VytezListu PrepocetVyteze(qint64 id)
{
    const QSqlDatabase conn = RecordStore::spojeni();
    Transakce transakce(conn);
    const int porlist =
        Sql::value(conn, QStringLiteral("select porlist from ") + Tab_porezlist + QStringLiteral(" where id = ?"), {id})
            .toInt();
    // A missing header also ends here, because an invalid value converts to 0.
    if (porlist == 0)
        throw VelorError(QStringLiteral("Přepočet výtěže lze provést jen u pořezového listu."));
    const double kulatina = static_cast<double>(RoundTo(
        Sql::value(conn, QStringLiteral("select sum(kubiky) from ") + Tab_porezpol + QStringLiteral(" where porlist = ?"),
                   {porlist})
            .toDouble(),
        DesetinyMnozstvi));

    // A row whose bos is null falls into the else branches and so counts as centre timber.
    VytezListu v;
    QSqlQuery reziva =
        Sql::exec(conn,
                  QStringLiteral("select sum(case when bos = 'B' then 0 else kubiky end), "
                                 "sum(case when bos = 'B' then kubiky else 0 end) from ") +
                      Tab_rpohyby + QStringLiteral(" where prijlist = ? and pohyb = ?"),
                  {porlist, KodPohybuZPorezu().toInt()});
    if (reziva.next()) {
        v.vyrobeno_s = static_cast<double>(RoundTo(reziva.value(0).toDouble(), DesetinyMnozstvi));
        v.vyrobeno_b = static_cast<double>(RoundTo(reziva.value(1).toDouble(), DesetinyMnozstvi));
    }
    // The yields use the rounded volumes, so they agree with the figures stored beside them.
    v.skutvytez_s = cuttingSheetYield::vytez(v.vyrobeno_s, kulatina);
    v.skutvytez_b = cuttingSheetYield::vytez(v.vyrobeno_b, kulatina);
    Sql::exec(conn,
              QStringLiteral("update ") + Tab_porezlist +
                  QStringLiteral(" set vyrobeno_s = ?, vyrobeno_b = ?, skutvytez_s = ?, skutvytez_b = ? where id = ?"),
              {v.vyrobeno_s, v.vyrobeno_b, v.skutvytez_s, v.skutvytez_b, id});
    transakce.commit();
    return v;
}
