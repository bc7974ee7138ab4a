/*
 * Builds the movement report in one pass: the query selects by period and item, taken() then
 * filters each row by kind and date, and the rows left go into the report's table. The kind chosen
 * decides which of the two date ranges applies, and it also sets the end of the title.
 */
#include "reports/logic/ReceiptsAndIssues.h"

#include "core/Datumy.h"
#include "core/Money.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "reports/logic/InvoiceReportQuery.h"
#include "reports/logic/StockMovementQuery.h"
#include "reports/logic/StockRollBack.h"

namespace
{
// The values given to appendRow below must keep this order.
const QStringList SloupcePohybu{
    QStringLiteral("doklad"), QStringLiteral("dokl_id"), QStringLiteral("dat_poh"),
    QStringLiteral("pohyb"),  QStringLiteral("cvyr"),    QStringLiteral("nvyr"),
    QStringLiteral("cena"),   QStringLiteral("mnoz"),    QStringLiteral("kc_nakup"),
    QStringLiteral("uzas"),   QStringLiteral("sklad"),   QStringLiteral("stred_prij")};

bool inRange(const QDateTime &kdy, QDate od, QDate doDne)
{
    // Compares days without the time, so a movement late on the last day still counts. A movement
    // without a date is in no range.
    return kdy.isValid() && kdy.date() >= od && kdy.date() <= doDne;
}

bool taken(const ReceiptsAndIssuesCriteria &k, int pohyb, const QDateTime &kdy)
{
    switch (k.typ) {
    case StockMovementKind::Prijem:
        return isStockReceipt(pohyb) && inRange(kdy, k.dokladOd, k.dokladDo);
    case StockMovementKind::Vydej:
        return !isStockReceipt(pohyb) && inRange(kdy, k.dodlistOd, k.dodlistDo);
    // With all kinds chosen neither date range is applied, so movements without a date are listed
    // too.
    case StockMovementKind::Vsechny:
        break;
    }
    return true;
}
} // namespace

std::pair<QDate, QDate> receiptsAndIssuesDates(const QString &obdobi)
{
    const QDate od =
        QDate::fromString(VypoctiObdobi(QStringLiteral("prvniho"), obdobi), QStringLiteral("d.M.yyyy"));
    // The year comes from the parsed first day: a period starting 1.3.2024 gives 1.3.2024 to
    // 31.12.2024.
    return {od, QDate(od.year(), 12, 31)};
}

VystupSestavy receiptsAndIssues(const QSqlDatabase &db, const ReceiptsAndIssuesCriteria &k)
{
    QString sql = stockMovementSelect() + QStringLiteral(" where poh.obdobi = ? and poh.polozka = 'S'");
    // The period is bound as a number, so blanks around the typed text do not matter.
    QVariantList hodnoty{k.obdobi.trimmed().toLongLong()};
    if (!k.cvyr.isEmpty()) {
        sql += QStringLiteral(" and poh.cvyr = ?");
        hodnoty << k.cvyr;
    }
    // The id comes last to give movements with the same date, document and code a fixed order.
    sql += QStringLiteral(" order by poh.dat_poh, poh.doklad, poh.pohyb, poh.id");

    ReportTable tabulka(SloupcePohybu);
    QSqlQuery dotaz = Sql::exec(db, sql, hodnoty);
    while (dotaz.next()) {
        const StockMovementRow p = stockMovementRow(dotaz);
        if (!taken(k, p.pohyb, p.datPoh))
            continue;
        // The unit price is derived from the row's total: 250 for 10 pieces gives 25. A zero
        // quantity gives an empty amount instead of a division by zero.
        const Money cena = p.mnoz != 0 ? p.kcNakup / p.mnoz : Money();
        tabulka.appendRow({p.doklad, p.reference, p.datPoh, p.pohybText, p.cvyr, p.nvyr,
                           QVariant::fromValue(cena), p.mnoz, QVariant::fromValue(p.kcNakup), p.ucetZasob,
                           QString::number(p.stredisko),
                           isStockReceipt(p.pohyb) ? QString() : QString::number(p.stredPrij)});
    }

    VystupSestavy vystup;
    vystup.JmSest = ReceiptsAndIssuesReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.NazSest = QStringLiteral("Příjemky / výdejky ") + k.obdobi +
                     (k.typ == StockMovementKind::Prijem  ? QStringLiteral(" - příjem")
                      : k.typ == StockMovementKind::Vydej ? QStringLiteral(" - výdej")
                                                          : QString());
    vystup.tabulky.insert(ReceiptsAndIssuesTable, std::move(tabulka));
    return vystup;
}
