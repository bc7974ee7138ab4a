/*
 * Reprices the stored items of one order and then the order's own selling price.
 * AktualizujCenyZakazky takes the row lock, opens a transaction, reads the items into memory,
 * updates them one by one while summing the products, and writes the sum last. The price-list row
 * passes through the query behind ADOQueryCEN, so it has to be copied into a TCenik right after
 * NactiCenik finds it.
 */
#include "orders/logic/OrderPriceUpdate.h"

#include "core/Money.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "masterdata/logic/GroupPrice.h"
#include "orders/logic/OrderProductPrice.h"
#include "records/TCenik.h"

#include <vector>

namespace
{
struct PolozkaCeny {
    qint64 id = 0;
    bool vyrobek = false;
    QString cvyr;
    double mnoz = 0;
    Money cenaCelk;
};

std::vector<PolozkaCeny> pozadovanePolozky(const QSqlDatabase &db, int zakazka)
{
    QSqlQuery dotaz = Sql::exec(db,
                                QStringLiteral("select id, komponenta, cvyr, mnoz, cena_celk from ") + Tab_polozky +
                                    QStringLiteral(" where zakazka = ? and puvod = 'P' and coalesce(zpusob_uh, '') "
                                                   "<> 'N' order by polozka, komponenta, id"),
                                {zakazka});
    std::vector<PolozkaCeny> polozky;
    // A komponenta of 0 marks the product itself; components and parts have another number.
    while (dotaz.next())
        polozky.push_back({dotaz.value(0).toLongLong(), dotaz.value(1).toInt() == 0, dotaz.value(2).toString(),
                           dotaz.value(3).toDouble(), Money::fromSql(dotaz.value(4))});
    return polozky;
}
} // namespace

bool AktualizujCenyZakazky(qint64 id, int zakazka, const QString &rezim)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const std::unique_ptr<RowLock> zamek = RowLock::tryLock(db, Tab_zakazky, id);
    if (!zamek)
        throw VelorError(ChybaZamceneVety, QStringLiteral("Zakázku %1 právě mění jiný uživatel.").arg(zakazka));
    Transakce transakce;
    const std::vector<PolozkaCeny> polozky = pozadovanePolozky(db, zakazka);
    if (polozky.empty())
        return false;
    const int skupina = SkupinaCenyZakazky(zakazka);
    // A mode other than "VYR" leads to the purchase price.
    const bool vyrobni = rezim == QLatin1String("VYR");
    Money soucet;
    for (const PolozkaCeny &polozka : polozky) {
        // Starts from the stored total, so that a product missing from the price list still counts
        // in the order's sum.
        Money cenaCelk = polozka.cenaCelk;
        if (NactiCenik(polozka.cvyr)) {
            TCenik cenik;
            cenik.NactiPole(ADOQueryCEN());
            const Money cena = polozka.vyrobek ? groupPrice(cenik, skupina)
                                               : (vyrobni ? cenik.kc_vyrob : cenik.kc_nakup);
            // Rounded per line before summing: three products of 0.333 at 10.00 give 3 × 3.33 =
            // 9.99, which matches the stored totals.
            cenaCelk = cena.timesRounded(polozka.mnoz, 2);
            Sql::exec(db,
                      QStringLiteral("update ") + Tab_polozky + QStringLiteral(" set cena = ?, cena_celk = ? where id = ?"),
                      {cena.toSql(), cenaCelk.toSql(), polozka.id});
        }
        if (polozka.vyrobek)
            soucet += cenaCelk;
    }
    Sql::exec(db, QStringLiteral("update ") + Tab_zakazky + QStringLiteral(" set kc_prodej = ? where id = ?"),
              {soucet.rounded(2).toSql(), id});
    transakce.commit();
    return true;
}
