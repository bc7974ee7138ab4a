/*
 * Changes the VAT rate of requested order items that have no delivery note, for one period or for
 * all. zkontrolujZmenuDph tests the input and names the faulty field; provedZmenuDph does not
 * repeat those tests, so it has to come second. It reads and locks the candidate rows, refuses
 * held orders, and writes the new rate in batches within one transaction, reporting progress
 * through the optional callbacks.
 */
#include "orders/logic/OrderVatChange.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "orders/logic/HeldOrders.h"

#include <QList>
#include <utility>
#include <vector>

namespace
{
bool jePlatneObdobi(const QString &obdobi)
{
    try {
        return PlatneObdobi(obdobi);
    } catch (const VelorError &) {
        return false; // a part that is no number: no period
    }
}

QString podminkaZmenyDph(const ZmenaDph &zmena)
{
    QString sql = QStringLiteral(" where coalesce(dodlist, 0) = 0 and puvod = 'P'");
    // The placeholder appears under the same condition as the value in hodnotyZmenyDph, so the two
    // must be changed together.
    if (!zmena.obdobi.trimmed().isEmpty())
        sql += QStringLiteral(" and obdobi = ?");
    return sql;
}

QVariantList hodnotyZmenyDph(const ZmenaDph &zmena)
{
    const QString obdobi = zmena.obdobi.trimmed();
    if (obdobi.isEmpty())
        return {};
    return {TextNaCele(obdobi)};
}
} // namespace

std::optional<ChybaZmenyDph> zkontrolujZmenuDph(const ZmenaDph &zmena,
                                                const std::function<bool(const QString &)> &existujeSazba)
{
    const QString obdobi = zmena.obdobi.trimmed();
    if (!obdobi.isEmpty() && !jePlatneObdobi(obdobi))
        return ChybaZmenyDph{QStringLiteral("Chybné období"), PoleZmenyDph::Obdobi};
    if (zmena.puvodni.isZero())
        return ChybaZmenyDph{QStringLiteral("Chybí sazba DPH"), PoleZmenyDph::Puvodni};
    // A zero rate is refused before existujeSazba is asked. The callback gets the rate as Czech
    // number text, not as a number.
    if (zmena.nova.isZero() || !existujeSazba(CzechNumberText::format(zmena.nova, DesetinyCastky, false)))
        return ChybaZmenyDph{QStringLiteral("Chybná sazba DPH"), PoleZmenyDph::Nova};
    // Compared after rounding, as provedZmenuDph does: rates that differ only in further decimals
    // would change nothing.
    if (zmena.nova.rounded(DesetinyCastky) == zmena.puvodni.rounded(DesetinyCastky))
        return ChybaZmenyDph{QStringLiteral("Sazby DPH musí být rozdílné"), PoleZmenyDph::Nova};
    return std::nullopt;
}

int provedZmenuDph(const ZmenaDph &zmena, const PrubehZmenyDph &prubeh)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const QString kde = podminkaZmenyDph(zmena);
    const QVariantList hodnoty = hodnotyZmenyDph(zmena);
    const double puvodni = static_cast<double>(RoundTo(zmena.puvodni.toLongDouble(), DesetinyCastky));
    const double nova = static_cast<double>(RoundTo(zmena.nova.toLongDouble(), DesetinyCastky));

    Transakce transakce(db);
    // The old rate is not part of the condition, so rows with other rates are read and locked too.
    // They are compared in the loop below, after the same rounding as the rate sought.
    QSqlQuery radky = Sql::exec(db,
                                QStringLiteral("select id, dph, zakazka from ") + Tab_polozky + kde +
                                    QStringLiteral(" order by id") + Dialect::of(db).forUpdate(),
                                hodnoty);
    std::vector<std::pair<qint64, bool>> prochazene; // id, whether its rate changes
    QList<int> zakazky;
    while (radky.next()) {
        const bool zmenit = RoundTo(radky.value(1).toDouble(), DesetinyCastky) == puvodni;
        prochazene.emplace_back(radky.value(0).toLongLong(), zmenit);
        if (zmenit)
            zakazky.append(radky.value(2).toInt());
    }
    // Called before the first update and with the orders of changing rows alone, so a held order
    // whose items keep their rate does not stop the change. An order is listed once per changing
    // item.
    odmitniDrzeneZakazky(db, zakazky);
    if (prubeh.start)
        prubeh.start(static_cast<int>(prochazene.size()));
    // The changed rows are written in statements of up to this many ids.
    constexpr qsizetype IdZaPrikaz = 400;
    QVariantList menene;
    const auto zapis = [&db, nova, &menene] {
        // Without this test the closing call could send an empty "in ()", which is not valid SQL.
        if (menene.isEmpty())
            return;
        QStringList otazniky(menene.size(), QStringLiteral("?"));
        Sql::exec(db,
                  QStringLiteral("update ") + Tab_polozky + QStringLiteral(" set dph = ? where id in (") +
                      otazniky.join(u',') + u')',
                  QVariantList{nova} + menene);
        menene.clear();
    };
    int zmeneno = 0;
    for (const auto &[id, zmenit] : prochazene) {
        if (zmenit) {
            menene.append(id);
            ++zmeneno;
            if (menene.size() == IdZaPrikaz)
                zapis();
        }
        // Counts the unchanged rows too, to match the total given to start.
        if (prubeh.step)
            prubeh.step();
    }
    // Writes the incomplete last batch: 950 changed rows go out as 400 and 400 in the loop and 150
    // here.
    zapis();
    transakce.commit();
    return zmeneno;
}
