/*
 * Applies changed receipt totals to stock cards and to the movements that followed. For each
 * receipt the card is locked, its movements are read, the replay is computed in memory, and only
 * then are the changed movements and the card written. The steps rely on one open transaction,
 * which UlozCenyPrijemky provides.
 */
#include "warehouse/logic/ReceiptRevaluation.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "services/stock/ZamekSkladu.h"
#include "warehouse/logic/HeldStockRows.h"
#include "warehouse/logic/ReceiptReplay.h"
#include "warehouse/logic/RewrittenMovements.h"

#include <QSqlQuery>
#include <QSqlRecord>

void PrepocetPohybu(const ZmenenyPrijem &prijem)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const Dialect dialect = Dialect::of(db);
    const std::optional<QSqlRecord> karta =
        ZamkniACtiSkladovouKartu({prijem.stredisko, prijem.cvyr, prijem.ucetZasob});
    if (!karta)
        throw VelorError(QStringLiteral("Skladová karta výrobku %1 neexistuje.").arg(prijem.cvyr));
    const qint64 idKarty = karta->value(QStringLiteral("id")).toLongLong();
    // The order must stay as it is, since the replay undoes the list from its end. The date is cut
    // to midnight: for receipt 500 written at 14:30, movement 501 of the same day is read, while
    // 499 is left out even if written later that day.
    QSqlQuery dotaz = Sql::exec(
        db,
        QStringLiteral("select id, pohyb, mnoz, kc_nakup, kc_prodej, kc_rozdil from ") + Tab_pohyby +
            QStringLiteral(" where stredisko = ? and cvyr = ? and ucet_zasob = ? and datum >= ? and id >= ?"
                           " and polozka = 'S' order by datum, doklad, id") +
            dialect.forUpdate(),
        {prijem.stredisko, prijem.cvyr, prijem.ucetZasob,
         dialect.dateTimeValue(QDateTime(prijem.datum.date(), QTime(0, 0))), prijem.id});
    std::vector<PrecenovanyPohyb> pohyby;
    QList<qint64> ids;
    while (dotaz.next()) {
        PrecenovanyPohyb p;
        p.id = dotaz.value(0).toLongLong();
        p.pohyb = dotaz.value(1).toInt();
        p.mnoz = dotaz.value(2).toDouble();
        p.kcNakup = Money::fromSql(dotaz.value(3));
        p.kcProdej = Money::fromSql(dotaz.value(4));
        p.kcRozdil = Money::fromSql(dotaz.value(5));
        pohyby.push_back(p);
        ids << p.id;
    }
    // Held rows are checked before the first update, for the card and for all movements read,
    // including those whose values may turn out unchanged.
    OdmitniDrzeneRadky(db, Tab_sklad, {idKarty});
    OdmitniDrzeneRadky(db, Tab_pohyby, ids);

    const StavKarty stav{karta->value(QStringLiteral("mnoz")).toDouble(),
                         Money::fromSql(karta->value(QStringLiteral("kc_sklad"))),
                         Money::fromSql(karta->value(QStringLiteral("cena")))};
    // Starts from the card's present state, which must already include all the movements read; the
    // replay takes them back from it.
    const VysledekPrehrani vysledek = PrehrajPohybyKarty(stav, pohyby, prijem.id, prijem.celkem);
    ZapisPrepsanychPohybu zapis(db, Tab_pohyby, true);
    for (const PrepsanyPohyb &p : vysledek.prepsanePohyby)
        zapis.zapis(p);
    Sql::exec(db,
              QStringLiteral("update ") + Tab_sklad +
                  QStringLiteral(" set mnoz = ?, kc_sklad = ?, cena = ?, dat_poh = ? where id = ?"),
              {vysledek.karta.mnoz, vysledek.karta.kcSklad.toSql(), vysledek.karta.cena.toSql(),
               dialect.dateTimeValue(todayAtMidnight()), idKarty});
}

void UlozCenyPrijemky(const std::vector<ZmenenyPrijem> &prijmy)
{
    Transakce transakce(TQZ_F_DATA::instance().Connection());
    // Each pass reads the card afresh, so a second changed line of the same item and account
    // builds on the result of the first. An exception skips the commit for all of them.
    for (const ZmenenyPrijem &prijem : prijmy)
        PrepocetPohybu(prijem);
    transakce.commit();
}
