/*
 * Lists the movements of one sawn-timber store as report rows, with optional limits on period,
 * bundle, days and direction. The query text and its bound values grow together, so a condition
 * and its value have to be added in the same step. The rows read are turned into display texts and
 * signed balance columns, then packed with the title, firm line and currency into one result. No
 * filter is required beyond the store, and no matching row still gives a complete report with an
 * empty table.
 */
#include "reports/logic/SawnStockMovements.h"

#include "core/Money.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "reports/logic/SawnReportCriteria.h"
#include "services/Meny.h"
#include "services/PriceListJoin.h"

#include <QDateTime>

VystupSestavy sawnStockMovements(const QSqlDatabase &db, const SawnMovementCriteria &kriteria)
{
    // Left joins keep a movement whose item is not in the price list, or whose code has no name;
    // those texts then come out empty. The reading loop below takes the columns by position, so a
    // change of order here must be repeated there.
    QString sql = QStringLiteral("select por.datum, por.doklad, por.balik, por.pohyb, c09.obsah, kal.nazev, "
                                 "por.rozmtlo, por.rozmsir, por.rozmdel, por.bos, por.kusy, por.kubiky, "
                                 "por.kc_nakup from ") +
                  Tab_rpohyby + QStringLiteral(" por left join ") + Tab_cenik + QStringLiteral(" cen on (") +
                  priceListJoin(QStringLiteral("cen"), QStringLiteral("por")) + QStringLiteral(") left join ") +
                  Tab_kalkulace + QStringLiteral(" kal on (kal.kalkulace = cen.kalk) left join ") + Tab_cis09 +
                  QStringLiteral(" c09 on (c09.kod = por.pohyb) where por.stredisko = ?");
    // The store fills the first placeholder; the later values are appended in the order their
    // question marks enter the text.
    QVariantList hodnoty{kriteria.sklad};
    if (kriteria.obdobi != 0) {
        sql += QStringLiteral(" and por.obdobi = ?");
        hodnoty << kriteria.obdobi;
    }
    if (kriteria.balik != 0) {
        sql += QStringLiteral(" and por.balik = ?");
        hodnoty << kriteria.balik;
    }
    if (kriteria.od.isValid()) {
        // Both bounds are the days at midnight: a row written later on the
        // "do" day is outside.
        const Dialect dialect = Dialect::of(db);
        // A missing end date narrows the range to the single day "od".
        const QDate doDne = kriteria.doDne.isValid() ? kriteria.doDne : kriteria.od;
        sql += QStringLiteral(" and por.datum >= ? and por.datum <= ?");
        hodnoty << dialect.dateTimeValue(kriteria.od.startOfDay()) << dialect.dateTimeValue(doDne.startOfDay());
    }
    // The two conditions split whole-number codes without overlap, 49 on one side and 50 on the
    // other, the same limit as jeVydej. A row with no code passes neither comparison and shows up
    // only when no direction is chosen.
    if (kriteria.pohyby == SawnMovementKind::Prijmove)
        sql += QStringLiteral(" and por.pohyb < 50");
    else if (kriteria.pohyby == SawnMovementKind::Vydajove)
        sql += QStringLiteral(" and por.pohyb > 49");
    sql += QStringLiteral(" order by por.balik, por.pohyb, por.datum, por.id");

    ReportTable radky({QStringLiteral("datum"), QStringLiteral("doklad"), QStringLiteral("balik"),
                       QStringLiteral("pohyb"), QStringLiteral("npohybu"), QStringLiteral("nvyr"),
                       QStringLiteral("kalk"), QStringLiteral("tloustka"), QStringLiteral("sirka"),
                       QStringLiteral("delka"), QStringLiteral("kusy"), QStringLiteral("kubiky"), QStringLiteral("kc"),
                       QStringLiteral("SumKs"), QStringLiteral("SumKubiky"), QStringLiteral("SumKc")});
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    while (dotaz.next()) {
        const int pohyb = dotaz.value(3).toInt();
        const double kusy = dotaz.value(10).toDouble();
        const double kubiky = dotaz.value(11).toDouble();
        const Money kc = Money::fromSql(dotaz.value(12));
        // The plain columns keep the stored amounts and the Sum columns carry the sign: code 60
        // with 10 pieces gives kusy 10 and SumKs -10, code 20 gives 10 in both.
        const double znamenko = jeVydej(pohyb) ? -1.0 : 1.0;
        radky.appendRow({Dialect::readDateTime(dotaz.value(0)), dotaz.value(1).toLongLong(),
                         dotaz.value(2).toLongLong(), pohyb, dotaz.value(4).toString(), dotaz.value(5).toString(),
                         QVariant(), textTloustky(dotaz.value(6).toDouble()),
                         textSirky(dotaz.value(7).toDouble(), dotaz.value(9).toString()),
                         textDelky(dotaz.value(8).toDouble()), kusy, kubiky, QVariant::fromValue(kc),
                         znamenko * kusy, znamenko * kubiky, QVariant::fromValue(jeVydej(pohyb) ? -kc : kc)});
    }

    VystupSestavy vystup;
    vystup.JmSest = SawnStockMovementsReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Pilařská výroba - opis pohybů na skladě ") + skladSNazvem(kriteria.sklad);
    vystup.mena = ZnackaAktualniMeny();
    vystup.parametry.insert(QStringLiteral("soucet"), kriteria.jenSoucty ? QStringLiteral("a") : QStringLiteral("n"));
    vystup.tabulky.insert(SawnStockMovementsTable, std::move(radky));
    return vystup;
}
