/*
 * Fills and guards the centre field of stock reports: the distinct centres are read from the
 * chosen stock table, and their number decides whether the field is locked. The take functions
 * then respect that lock.
 */
#include "frame/pattern/ReportCentres.h"

#include "db/Sql.h"
#include "frame/controls/TWqEdit.h"
#include "db/Tabulky.h"

namespace {
const QString &stockTable(ReportStock stock)
{
    switch (stock) {
    case ReportStock::SawnTimber:
        return Tab_rsklad;
    case ReportStock::Logs:
        return Tab_msklad;
    // Goods leaves the switch for the final return, which also gives the function a result on
    // every path.
    case ReportStock::Goods:
        break;
    }
    return Tab_sklad;
}
} // namespace

QStringList centresWithStock(const QSqlDatabase &db, ReportStock stock)
{
    QSqlQuery query = Sql::exec(
        db, QStringLiteral("select distinct stredisko from ") + stockTable(stock) + QStringLiteral(" order by stredisko"));
    QStringList strediska;
    while (query.next())
        strediska.append(query.value(0).toString());
    return strediska;
}

void presetCentreField(TWqEdit &pole, const QStringList &strediska)
{
    if (strediska.size() >= 2)
        return;
    // value(0) yields an empty text for an empty list, so no size check is needed.
    pole.setText(strediska.value(0));
    pole.setCteni(true);
}

void takeLookupResult(TWqEdit &pole, const QString &kod)
{
    if (!pole.Cteni() && !kod.isEmpty())
        pole.setText(kod);
}

void takePickedCentre(TWqEdit &pole, int kod)
{
    if (!pole.Cteni())
        pole.setText(QString::number(kod));
}
