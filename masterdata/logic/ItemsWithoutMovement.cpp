/*
 * Finds price-list items untouched after a period and deletes those the caller picked from that
 * list. Listing and deleting share one condition builder, so both judge an item by the same rules.
 * The delete evaluates the condition again in its own transaction and removes only ids that are in
 * the caller's list and still match.
 */
#include "masterdata/logic/ItemsWithoutMovement.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "masterdata/logic/PriceListRuns.h"

#include <QSqlQuery>
#include <QSet>

namespace
{

// The condition on the price list (alias cen) with its bound values.
struct Podminka {
    QString sql;
    QVariantList hodnoty;
};

Podminka bezPohybu(const QSqlDatabase &db, int obdobi, bool pila)
{
    // The bound is midnight and compared with >=, so for period 202412 a stock row dated 1 January
    // 2025 already excludes the item.
    const QVariant den = Dialect::of(db).dateTimeValue(QDateTime(prvniDenPoObdobi(obdobi), QTime(0, 0)));
    Podminka p;
    p.sql = QStringLiteral(" where cen.druh = ?"
                           " and not exists (select 1 from ") +
            Tab_sklad +
            QStringLiteral(" as s where s.cvyr = cen.cvyr and (s.kc_sklad <> 0 or s.dat_poh >= ?))"
                           " and not exists (select 1 from ") +
            Tab_pohyby + QStringLiteral(" as p where p.cvyr = cen.cvyr and p.obdobi > ?)");
    // The values follow the order of the question marks in the text; a change to one needs the
    // same change in the other.
    p.hodnoty = {SkladovaPolozka, den, obdobi};
    if (pila) {
        p.sql += QStringLiteral(" and not exists (select 1 from ") + Tab_rsklad +
                 QStringLiteral(" as rs where rs.cvyr = cen.cvyr and (rs.kc_nakup <> 0 or rs.datum >= ?))"
                                " and not exists (select 1 from ") +
                 Tab_rpohyby + QStringLiteral(" as rp where rp.cvyr = cen.cvyr and rp.obdobi > ?)");
        p.hodnoty << den << obdobi;
    }
    return p;
}
} // namespace

QDate prvniDenPoObdobi(int obdobi)
{
    // 202412 splits into year 2024 and month 12, and adding a month carries into 1 January 2025. A
    // month outside 1 to 12 gives an invalid date.
    return QDate(obdobi / 100, obdobi % 100, 1).addMonths(1);
}

QList<PolozkaBezPohybu> polozkyBezPohybu(const QSqlDatabase &db, int obdobi, bool pila)
{
    const Podminka p = bezPohybu(db, obdobi, pila);
    QSqlQuery dotaz = Sql::exec(db,
                                QStringLiteral("select cen.id, cen.cvyr, cen.nvyr from ") + Tab_cenik +
                                    QStringLiteral(" as cen") + p.sql + QStringLiteral(" order by cen.cvyr, cen.id"),
                                p.hodnoty);
    QList<PolozkaBezPohybu> polozky;
    while (dotaz.next())
        polozky.append({dotaz.value(0).toLongLong(), dotaz.value(1).toString(), dotaz.value(2).toString()});
    return polozky;
}

int zrusPolozkyBezPohybu(const QSqlDatabase &db, int obdobi, bool pila, const QList<PolozkaBezPohybu> &seznam)
{
    Transakce transakce(db);
    RowLock::lockTableForWriter(db, Tab_cenik);
    QSet<qint64> zeSeznamu;
    for (const PolozkaBezPohybu &polozka : seznam)
        zeSeznamu.insert(polozka.id);
    // Evaluated again inside the transaction, the listed items locked: an item
    // that has moved since the check is kept.
    const Podminka p = bezPohybu(db, obdobi, pila);
    QSqlQuery dotaz = Sql::exec(db,
                                QStringLiteral("select cen.id, cen.cvyr from ") + Tab_cenik + QStringLiteral(" as cen") +
                                    p.sql + Dialect::of(db).forUpdate(),
                                p.hodnoty);
    QList<qint64> ruseneId;
    QStringList ruseneKody;
    while (dotaz.next()) {
        const qint64 id = dotaz.value(0).toLongLong();
        // An item that began to match only after the listing was never shown to the caller, so it
        // stays.
        if (!zeSeznamu.contains(id))
            continue;
        ruseneId.append(id);
        ruseneKody.append(dotaz.value(1).toString());
    }
    // Comes before the first delete and gets only the ids about to go.
    odmitniDrzenePolozky(db, ruseneId);
    QSqlQuery skladoveRadky =
        Sql::prepare(db, QStringLiteral("delete from ") + Tab_sklad + QStringLiteral(" where cvyr = ?"));
    QSqlQuery polozky = Sql::prepare(db, QStringLiteral("delete from ") + Tab_cenik + QStringLiteral(" where id = ?"));
    // Both lists were filled together, so index i means the same item in each: stock rows go by
    // its code, the item by its id.
    for (qsizetype i = 0; i < ruseneId.size(); ++i) {
        Sql::execPrepared(skladoveRadky, {ruseneKody.at(i)});
        Sql::execPrepared(polozky, {ruseneId.at(i)});
    }
    transakce.commit();
    return static_cast<int>(ruseneId.size());
}
