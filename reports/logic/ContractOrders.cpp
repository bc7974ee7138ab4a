/*
 * Loads customer orders together with their matching service items in two statements, however many
 * orders there are. The first reads the order headers and records each order's position in the
 * result; the second reads the items of the same selection and uses those positions to attach
 * them. Both statements share one order condition, so a change to it affects headers and items
 * alike.
 */
#include "reports/logic/ContractOrders.h"

#include "db/Sql.h"
#include "db/Tabulky.h"
#include "services/PriceListJoin.h"

#include <QHash>

namespace
{
// The condition on the orders (alias zak) and its values.
QString podminkaZakazek(const ContractOrderCriteria &k, QVariantList &hodnoty)
{
    // Values are appended in the order their placeholders appear in the text, item filter first,
    // because binding goes by position. A new condition must extend the text and the list
    // together.
    QString sql = QStringLiteral(" where zak.zakazka in (select pol.zakazka from ") + Tab_polozky +
                  QStringLiteral(" pol where ") + k.polozky.sql(QStringLiteral("pol.")) + u')';
    hodnoty << k.polozky.values();
    if (k.ico) {
        sql += QStringLiteral(" and zak.ico = ?");
        hodnoty << *k.ico;
    }
    if (k.zakazkaOd && k.zakazkaDo) {
        sql += QStringLiteral(" and zak.zakazka >= ? and zak.zakazka <= ?");
        hodnoty << *k.zakazkaOd << *k.zakazkaDo;
    } else if (k.zakazkaOd) {
        sql += QStringLiteral(" and zak.zakazka = ?");
        hodnoty << *k.zakazkaOd;
    }
    return sql;
}
} // namespace

std::vector<ContractOrder> contractOrders(const QSqlDatabase &db, const ContractOrderCriteria &k)
{
    QVariantList hodnoty;
    const QString podminka = podminkaZakazek(k, hodnoty);
    QSqlQuery zakazky = Sql::exec(db,
                                  QStringLiteral("select zak.zakazka, zak.objednavka, zak.ico, zak.orgj, adr.nazev1, "
                                                 "zak.p_nazev1, zak.kc_prodej from ") +
                                      Tab_zakazky + QStringLiteral(" zak left join ") + Tab_partneri +
                                      QStringLiteral(" adr on (zak.ico = adr.ico and zak.orgj = adr.orgj)") + podminka +
                                      QStringLiteral(" order by zak.zakazka"),
                                  hodnoty);
    std::vector<ContractOrder> vysledek;
    QHash<qint64, std::size_t> poradi;
    while (zakazky.next()) {
        ContractOrder z;
        z.zakazka = zakazky.value(0).toLongLong();
        z.smlouva = zakazky.value(1).toString();
        z.ico = zakazky.value(2).toLongLong();
        z.orgj = zakazky.value(3).toInt();
        z.nazev = zakazky.value(4).toString();
        if (z.nazev.isEmpty())
            z.nazev = zakazky.value(5).toString();
        z.kcProdej = Money::fromSql(zakazky.value(6));
        // The size before the push is the index the order is about to get. Indexes stay valid when
        // the vector grows, which pointers to its elements would not.
        poradi.insert(z.zakazka, vysledek.size());
        vysledek.push_back(std::move(z));
    }
    if (vysledek.empty())
        return vysledek;

    // The items of all the orders in one statement.
    QVariantList hodnotyPolozek = k.polozky.values();
    // The item statement contains the item filter twice, once directly and once inside the order
    // condition, so its values are needed twice. With period 5 and customer 7 the headers bind 5,
    // 7 and the items bind 5, 5, 7.
    QVariantList hodnotyZakazek;
    const QString podminkaPolozek = podminkaZakazek(k, hodnotyZakazek);
    // A scalar sub-query limited to one row, unlike a join, cannot repeat an item when several
    // price-list rows match; the one with the lowest id wins.
    const QString kalkulace =
        k.kalkulace ? QStringLiteral(", (select cen.kalk from ") + Tab_cenik + QStringLiteral(" cen where ") +
                          priceListJoin(QStringLiteral("cen"), QStringLiteral("pol")) +
                          QStringLiteral(" order by cen.id limit 1)")
                    : QString();
    QSqlQuery polozky = Sql::exec(
        db,
        QStringLiteral("select pol.zakazka, ") + ContractItemColumns + kalkulace + QStringLiteral(" from ") +
            Tab_polozky + QStringLiteral(" pol where ") + k.polozky.sql(QStringLiteral("pol.")) +
            QStringLiteral(" and pol.zakazka in (select zak.zakazka from ") + Tab_zakazky + QStringLiteral(" zak") +
            podminkaPolozek + QStringLiteral(") order by pol.zakazka, pol.polozka, pol.komponenta, pol.id"),
        hodnotyPolozek + hodnotyZakazek);
    // Rows arrive sorted by item and component number within each order, and appending keeps that
    // sequence, which contractRecap depends on.
    while (polozky.next()) {
        const auto it = poradi.constFind(polozky.value(0).toLongLong());
        // The two statements run separately, so an item may belong to an order that the first one
        // did not return; it is skipped.
        if (it == poradi.cend())
            continue;
        // Column 0 holds the order number, so the seven item columns start at 1 and the optional
        // calculation code follows at 8.
        ContractItem polozka = contractItemAt(polozky, 1);
        if (k.kalkulace)
            polozka.kalk = polozky.value(8).toString();
        vysledek[*it].polozky.push_back(std::move(polozka));
    }
    return vysledek;
}
