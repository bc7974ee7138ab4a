/*
 * Sums the sawn timber in stock by dimensions and calculation, for one store or for all of them
 * together. Whether a store is chosen shapes the whole run: it adds a column to the select, the
 * grouping and the sorting, shifts the positions of the result columns and extends the title. The
 * two small functions at the start turn a chosen product into its code and the code into its
 * number, the form in which the criteria take it.
 */
#include "reports/logic/SawnStockByDimensions.h"

#include "core/Money.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "services/Meny.h"
#include "services/PriceListJoin.h"

QString kodVyrobkuZVyberu(const QString &vyrobek)
{
    // Only the first two characters count as the code, so a one-digit code must be followed by a
    // blank: "5 abc" gives "5" and "12 abc" gives "12".
    return vyrobek.left(2).trimmed();
}

QString cisloVyrobku(const QString &kod)
{
    return HodnotaCiselniku(20, kod, QStringLiteral("vyrobek"), true).trimmed();
}

VystupSestavy sawnStockByDimensions(const QSqlDatabase &db, const SawnDimensionCriteria &kriteria)
{
    // Without a store the store column is left out of the grouping, so that
    // every store's stock is summed together.
    const bool poSkladech = kriteria.sklad != 0;
    // The same fragment goes into the select, group by and order by, which must agree on whether
    // the store is there. It carries its own comma, so an empty one leaves valid SQL.
    const QString sklad = poSkladech ? QStringLiteral("sta.stredisko, ") : QString();
    // The value is summed row by row, quantity times price, since items of one group may have
    // different prices. A row without a price adds nothing to that sum, though its pieces and
    // volume still count. The condition 1 = 1 lets each filter below start with "and", whichever
    // comes first.
    QString sql = QStringLiteral("select ") + sklad +
                  QStringLiteral("sta.rozmtlo, sta.rozmsir, sta.rozmdel, sta.bos, sum(sta.kusy), sum(sta.kubiky), "
                                 "sum(sta.kubiky * cen.kc_prodej), kal.nazev, kal.kalkulace from ") +
                  Tab_rsklad + QStringLiteral(" sta left join ") + Tab_cenik + QStringLiteral(" cen on (") +
                  priceListJoin(QStringLiteral("cen"), QStringLiteral("sta")) + QStringLiteral(") left join ") +
                  Tab_kalkulace + QStringLiteral(" kal on (kal.kalkulace = cen.kalk) where 1 = 1");
    QVariantList hodnoty;
    if (poSkladech) {
        sql += QStringLiteral(" and sta.stredisko = ?");
        hodnoty << kriteria.sklad;
    }
    // The product number is matched as the beginning of the item number, so one product takes in
    // all its items. The escape clause belongs to the pattern from likeStartsWith, which keeps
    // wildcard characters in the number literal.
    if (!kriteria.cisloVyrobku.isEmpty()) {
        sql += QStringLiteral(" and sta.cvyr like ?") + QLatin1String(LikeEscape);
        hodnoty << likeStartsWith(kriteria.cisloVyrobku);
    }
    appendRange(sql, hodnoty, QStringLiteral("sta.rozmdel"), kriteria.delka);
    appendRange(sql, hodnoty, QStringLiteral("sta.rozmsir"), kriteria.sirka);
    appendRange(sql, hodnoty, QStringLiteral("sta.rozmtlo"), kriteria.tloustka);
    // Items outside the price list form a group without a calculation, put
    // first on both engines.
    sql += QStringLiteral(" group by ") + sklad +
           QStringLiteral("sta.rozmtlo, sta.rozmsir, sta.rozmdel, sta.bos, kal.nazev, kal.kalkulace order by ") + sklad +
           QStringLiteral("coalesce(kal.kalkulace, ''), sta.rozmtlo, sta.rozmsir, sta.rozmdel, sta.bos");

    ReportTable radky({QStringLiteral("sklad"), QStringLiteral("Kalkulace"), QStringLiteral("nvyr"),
                       QStringLiteral("tloustka"), QStringLiteral("sirka"), QStringLiteral("delka"),
                       QStringLiteral("kusy"), QStringLiteral("kubiky"), QStringLiteral("Kc_Prodej")});
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    // Position of the thickness, from which the other columns are counted. With a store the value
    // sum is column 7, without one column 6. A column added to the select must keep these offsets
    // right.
    const int prvni = poSkladech ? 1 : 0;
    while (dotaz.next()) {
        // Null for items outside the price list, which reads as an empty text; their nvyr is then
        // just the blank and the name, if any.
        const QString kalkulace = dotaz.value(prvni + 8).toString();
        // The store stays empty when all stores are summed, because such a line belongs to no
        // single one.
        radky.appendRow({poSkladech ? dotaz.value(0).toString() : QString(), kalkulace,
                         kalkulace + u' ' + dotaz.value(prvni + 7).toString(),
                         textTloustky(dotaz.value(prvni).toDouble()),
                         textSirky(dotaz.value(prvni + 1).toDouble(), dotaz.value(prvni + 3).toString()),
                         textDelky(dotaz.value(prvni + 2).toDouble()), dotaz.value(prvni + 4).toDouble(),
                         dotaz.value(prvni + 5).toDouble(), QVariant::fromValue(Money::fromSql(dotaz.value(prvni + 6)))});
    }

    VystupSestavy vystup;
    vystup.JmSest = SawnStockByDimensionsReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Pilařská výroba - Přehled řeziva na skladě podle rozměrů ");
    if (poSkladech)
        vystup.NazSest += QStringLiteral(" : ") + skladSNazvem(kriteria.sklad);
    // The price sums carry no currency themselves, so its sign is handed to the report separately.
    vystup.parametry.insert(QStringLiteral("Mena"), QStringLiteral("Prodejní ") + ZnackaAktualniMeny());
    vystup.tabulky.insert(SawnStockByDimensionsTable, std::move(radky));
    return vystup;
}
