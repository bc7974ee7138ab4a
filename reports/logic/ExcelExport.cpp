/*
 * Turns an export definition and the criteria into one select, runs it and hands the rows one by
 * one to the workbook writer. The order of the definition's columns ties the steps together: it
 * gives the select list, the sheet's columns and the index at which each value is read. The kind
 * of a column then decides how its value is converted.
 */
#include "reports/logic/ExcelExport.h"

#include "core/Money.h"
#include "db/Dialect.h"
#include "db/Sql.h"

#include <QStringList>

namespace {

// A value of the query as its column's cells take it: money exactly as
// read, a date-time as its date, NULL left NULL (a blank cell).
QVariant hodnotaBunky(const QVariant &hodnota, XlsxColumnKind druh)
{
    if (hodnota.isNull())
        return {};
    switch (druh) {
    case XlsxColumnKind::Money:
    case XlsxColumnKind::Currency:
        return QVariant::fromValue(Money::fromSql(hodnota));
    case XlsxColumnKind::Date:
        return Dialect::readDateTime(hodnota).date();
    case XlsxColumnKind::Text:
        return hodnota.toString();
    case XlsxColumnKind::Whole:
    case XlsxColumnKind::Decimal2:
    case XlsxColumnKind::Decimal3:
        // The three numeric kinds share the conversion after the switch.
        break;
    }
    return hodnota.toDouble();
}

// The definition's texts go into the SQL as they are and only the criteria are bound, so vyvoz
// must not carry typed text. The parts are joined by a bare "and": a part with an "or" needs its
// own brackets.
QString selectExportu(const ExcelExport &vyvoz, const SqlCondition &podminka)
{
    QStringList sloupce;
    for (const ExcelExportColumn &sloupec : vyvoz.columns)
        sloupce.append(sloupec.source);
    QStringList podminky;
    if (!vyvoz.podminka.isEmpty())
        podminky.append(vyvoz.podminka);
    if (!podminka.sql.isEmpty())
        podminky.append(podminka.sql);
    QString sql = QStringLiteral("select ") + sloupce.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
                  vyvoz.from;
    if (!podminky.isEmpty())
        sql += QStringLiteral(" where ") + podminky.join(QStringLiteral(" and "));
    return sql + QStringLiteral(" order by ") + vyvoz.order;
}

} // namespace

QString excelExportName(const QString &predpona, const QDate &den)
{
    return predpona + den.toString(QStringLiteral("d.M.yyyy"));
}

ExcelExportResult runExcelExport(const QSqlDatabase &db, const ExcelExport &vyvoz, const ExcelExportCriteria &kriteria,
                                 const std::function<QString()> &soubor)
{
    const SqlCondition podminka = excelExportCondition(kriteria, vyvoz.centreColumn, vyvoz.periodColumn);
    QSqlQuery dotaz = Sql::exec(db, selectExportu(vyvoz, podminka), podminka.values);
    // Fetches the first row before the file is asked for, hence the do-while below: a plain while
    // on next() would lose that row.
    if (!dotaz.next())
        return ExcelExportResult::BezRadku;
    const QString cesta = soubor();
    if (cesta.isEmpty())
        return ExcelExportResult::Zruseno;

    QList<XlsxColumn> sloupce;
    for (const ExcelExportColumn &sloupec : vyvoz.columns)
        sloupce.append({sloupec.title, sloupec.width, sloupec.kind, {}});
    XlsxTableWriter sesit(cesta, vyvoz.list, sloupce, 2, 4);
    QVariantList hodnoty;
    hodnoty.reserve(sloupce.size());
    do {
        hodnoty.clear();
        for (int i = 0; i < sloupce.size(); ++i)
            hodnoty.append(hodnotaBunky(dotaz.value(i), sloupce.at(i).kind));
        sesit.addRow(hodnoty);
    } while (dotaz.next());
    sesit.close();
    return ExcelExportResult::Zapsano;
}
