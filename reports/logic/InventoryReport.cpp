/*
 * Builds the inventory as one SQL statement whose conditions and bound values grow side by side,
 * one filter at a time. The rows are first read into memory, which settles whether there is a
 * report at all and gives the progress display its total. They then move into the single table of
 * the output, whose title is worded from some of the same criteria.
 */
#include "reports/logic/InventoryReport.h"

#include "core/Money.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "services/PriceListJoin.h"

#include <vector>

// Integer division drops the last three digits before the multiplication restores the length:
// 12345 / 1000 is 12, giving 12000. A code of 999 or less comes back as it is.
qint64 centreOfStore(qint64 sklad)
{
    return sklad > 999 ? sklad / 1000 * 1000 : sklad;
}

namespace
{
// The parsed date decides whether the sentence on movement appears, but the text as typed is what
// gets printed. The stock account and the item filter leave no trace in the title.
QString nazevSestavy(const InventoryCriteria &k)
{
    QString nazev = QStringLiteral("Inventurní sestava.");
    if (!k.sklad.trimmed().isEmpty())
        nazev += QStringLiteral(" Sklad ") + k.sklad.trimmed() + u' ' +
                 HodnotaCiselniku(1, k.sklad.trimmed(), QString(), true).trimmed() + u'.';
    if (k.bezPohybuDo.isValid())
        nazev += QStringLiteral(" Položky bez pohybu do ") + k.datumText.trimmed() + u'.';
    return nazev;
}
} // namespace

std::optional<VystupSestavy> inventoryReport(const QSqlDatabase &db, const InventoryCriteria &k,
                                             const RowProgress &progress)
{
    const Dialect dialect = Dialect::of(db);
    // The result is read by position below, so a change in this column list must be carried into
    // the value() calls. The left joins keep cards without a price-list or account match, and the
    // fixed where lets later conditions start with "and".
    QString sql = QStringLiteral("select skl.cvyr, cen.nvyr, cen.mj, skl.mnoz, skl.cena, skl.kc_sklad, cen.kc_vyrob, "
                                 "cen.kc_prodej, skl.ucet_zasob, c04.obsah, skl.stredisko from ") +
                  Tab_sklad + QStringLiteral(" as skl left join ") + Tab_cenik + QStringLiteral(" as cen on (") +
                  priceListJoin(QStringLiteral("cen"), QStringLiteral("skl")) + QStringLiteral(") left join ") +
                  Tab_cis04 + QStringLiteral(" as c04 on c04.kod = skl.ucet_zasob where skl.id > 0");
    QVariantList hodnoty;
    if (!k.sklad.trimmed().isEmpty()) {
        sql += QStringLiteral(" and skl.stredisko = ?");
        hodnoty << k.sklad.trimmed().toLongLong();
    }
    if (!k.ucetZasob.trimmed().isEmpty()) {
        sql += QStringLiteral(" and skl.ucet_zasob = ?");
        hodnoty << k.ucetZasob.trimmed().toLongLong();
    }
    if (!k.filtr.isEmpty()) {
        sql += QStringLiteral(" and ") + dialect.likeFolded(QStringLiteral("skl.cvyr"));
        hodnoty << likeStartsWith(k.filtr);
    }
    if (k.bezPohybuDo.isValid()) {
        // Moved after the day in any store: from the start of the next day on.
        sql += QStringLiteral(" and not exists (select 1 from ") + Tab_pohyby +
               QStringLiteral(" as poh where poh.cvyr = skl.cvyr and poh.dat_poh >= ?)");
        hodnoty << dialect.dateValue(k.bezPohybuDo.addDays(1));
    }
    // Cards of one store and account stay together, and the id settles the order of cards that
    // share an item code.
    sql += QStringLiteral(" order by skl.stredisko, skl.ucet_zasob, skl.cvyr, skl.id");

    std::vector<QVariantList> karty;
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    while (dotaz.next()) {
        const qint64 sklad = dotaz.value(10).toLongLong();
        const QString ucet = dotaz.value(8).toString();
        // This is the column order of the report table, not of the select: the account and its
        // name become one text, and the store moves ahead of the centre derived from it.
        karty.push_back({dotaz.value(0).toString(), dotaz.value(1).toString().trimmed(),
                         dotaz.value(2).toString().trimmed(), dotaz.value(3).toDouble(),
                         QVariant::fromValue(Money::fromSql(dotaz.value(4))),
                         QVariant::fromValue(Money::fromSql(dotaz.value(5))),
                         QVariant::fromValue(Money::fromSql(dotaz.value(6))),
                         QVariant::fromValue(Money::fromSql(dotaz.value(7))),
                         ucet + QStringLiteral("  ") + dotaz.value(9).toString().trimmed(), sklad,
                         centreOfStore(sklad)});
    }
    if (karty.empty())
        return std::nullopt;

    ReportTable tabulka({QStringLiteral("cvyr"), QStringLiteral("nvyr"), QStringLiteral("mj"), QStringLiteral("mnoz"),
                         QStringLiteral("cena"), QStringLiteral("kcSklad"), QStringLiteral("kcVyr"),
                         QStringLiteral("kcProd"), QStringLiteral("uzas"), QStringLiteral("sklad"),
                         QStringLiteral("stredisko")});
    {
        // The inner block destroys the progress scope as soon as the last card is appended, before
        // the output is assembled.
        const RowProgressScope prubeh(progress, QString(), std::ssize(karty), 10);
        for (QVariantList &karta : karty) {
            tabulka.appendRow(std::move(karta));
            prubeh.step();
        }
    }

    VystupSestavy vystup;
    vystup.JmSest = InventoryReportName;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = nazevSestavy(k);
    vystup.tabulky.insert(InventoryReportTable, std::move(tabulka));
    return vystup;
}
