/*
 * Lists the stock rows of one store as report lines, with the query assembled step by step from
 * the criteria. Each criterion adds its text and its values together, and an empty one leaves the
 * selection as it is. The joins can return a stock row several times, so the loop drops repeats by
 * comparing each id with the one before, which works only with the sorting set at the end of the
 * query.
 */
#include "reports/logic/SawnBundleList.h"

#include "core/PodminkaZVyctu.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "services/PriceListJoin.h"

VystupSestavy sawnBundleList(const QSqlDatabase &db, const SawnBundleCriteria &kriteria)
{
    // A product number may stand in code list 20 more than once (a side and
    // a centre product): the stock row then comes once per product, ordered
    // by the product's id, and only its first occurrence is listed.
    QString sql = QStringLiteral("select sta.id, sta.balik, sta.drevina, kal.nazev, c20.kod, sta.rozmtlo, sta.rozmsir, "
                                 "sta.rozmdel, sta.bos, sta.kusy, sta.kubiky from ") +
                  Tab_rsklad + QStringLiteral(" sta left join ") + Tab_cenik + QStringLiteral(" cen on (") +
                  priceListJoin(QStringLiteral("cen"), QStringLiteral("sta")) + QStringLiteral(") left join ") +
                  Tab_kalkulace + QStringLiteral(" kal on (kal.kalkulace = cen.kalk) left join ") + Tab_cis20 +
                  QStringLiteral(" c20 on (cast(c20.vyrobek as text) = substr(sta.cvyr, 1, 6))"
                                 " where sta.stredisko = ?");
    // The store's value goes first because its placeholder is the first in the text; the values
    // added below follow the order of their conditions.
    QVariantList hodnoty{kriteria.sklad};
    appendCondition(sql, hodnoty, PodminkaZVyctu(QStringLiteral("sta.drevina"), QStringLiteral("N"), kriteria.drevina));
    appendCondition(sql, hodnoty, PodminkaZVyctu(QStringLiteral("sta.jakost"), QStringLiteral("N"), kriteria.jakost));
    // This filter works before repeats are dropped, so the product shown is the first one that
    // matches the list, not simply the first one of the stock row.
    appendCondition(sql, hodnoty, PodminkaZVyctu(QStringLiteral("c20.kod"), QStringLiteral("N"), kriteria.vyrobek));
    appendRange(sql, hodnoty, QStringLiteral("sta.balik"), kriteria.balik);
    appendRange(sql, hodnoty, QStringLiteral("sta.rozmdel"), kriteria.delka);
    appendRange(sql, hodnoty, QStringLiteral("sta.rozmsir"), kriteria.sirka);
    appendRange(sql, hodnoty, QStringLiteral("sta.rozmtlo"), kriteria.tloustka);
    // sta.id must stand before c20.id, so that the repeats of a stock row come one after another.
    sql += QStringLiteral(" order by sta.balik, sta.cvyr, sta.id, c20.id");

    ReportTable radky({QStringLiteral("balik"), QStringLiteral("drevina"), QStringLiteral("nvyr"), QStringLiteral("kalk"),
                       QStringLiteral("tloustka"), QStringLiteral("sirka"), QStringLiteral("delka"),
                       QStringLiteral("kusy"), QStringLiteral("kubiky")});
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    qint64 predchozi = -1;
    while (dotaz.next()) {
        const qint64 id = dotaz.value(0).toLongLong();
        // Ids 7, 7, 8 give two lines: the second 7 is skipped and its product code is not shown.
        if (id == predchozi)
            continue;
        predchozi = id;
        // Column 0, the id, serves only the comparison above, and column 8 only the form of the
        // width. A missing product code stays null, as a plain conversion would turn it into 0.
        radky.appendRow({dotaz.value(1).toLongLong(), dotaz.value(2).toString(), dotaz.value(3).toString(),
                         dotaz.value(4).isNull() ? QVariant() : QVariant(dotaz.value(4).toLongLong()),
                         textTloustky(dotaz.value(5).toDouble()),
                         textSirky(dotaz.value(6).toDouble(), dotaz.value(8).toString()),
                         textDelky(dotaz.value(7).toDouble()), dotaz.value(9).toDouble(), dotaz.value(10).toDouble()});
    }

    VystupSestavy vystup;
    vystup.JmSest = SawnBundleListReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Pilařská výroba - seznam balíků na skladě ") + skladSNazvem(kriteria.sklad);
    // The choice of totals only goes to the report as a parameter; the table holds the same rows
    // either way.
    vystup.parametry.insert(QStringLiteral("soucet"), kriteria.jenSoucty ? QStringLiteral("a") : QStringLiteral("n"));
    vystup.tabulky.insert(SawnBundleListTable, std::move(radky));
    return vystup;
}
