/*
 * Holds the pieces the invoice reports build their statements and rows from. The condition helpers
 * extend a statement and its value list together and begin with "and", so the caller must already
 * have a where clause and must bind the values in the order they were appended.
 */
#include "reports/logic/InvoiceReportQuery.h"

#include "db/Dialect.h"
#include "db/Parametry.h"
#include "output/ReportRows.h"

// Own production is tested without a bound value, and Vse adds no condition at all, which is how
// kinds without a choice of their own still get listed.
void appendInvoiceKind(QString &sql, QVariantList &hodnoty, const QSqlDatabase &db, InvoiceKind druh)
{
    switch (druh) {
    case InvoiceKind::Vyroba:
        // Own production has no kind: an empty text or none at all.
        sql += QStringLiteral(" and coalesce(druh, '') = ''");
        break;
    case InvoiceKind::Zakazky:
        sql += QStringLiteral(" and ") + Dialect::of(db).caseFoldedEquals(QStringLiteral("druh"));
        hodnoty << QStringLiteral("Z");
        break;
    case InvoiceKind::Pilarina:
        sql += QStringLiteral(" and ") + Dialect::of(db).caseFoldedEquals(QStringLiteral("druh"));
        hodnoty << QStringLiteral("R");
        break;
    case InvoiceKind::Vse:
        break;
    }
}

void appendIssueDates(QString &sql, QVariantList &hodnoty, const QSqlDatabase &db, QDate od, QDate doDne)
{
    const Dialect dialect = Dialect::of(db);
    // The end is exclusive: a range to 31 March asks for dates before 1 April, so an invoice of 31
    // March 14:30 is included.
    sql += QStringLiteral(" and dat_vys >= ? and dat_vys < ?");
    hodnoty << dialect.dateValue(od) << dialect.dateValue(doDne.addDays(1));
}

QString reportFirmLine(const QSqlDatabase &db)
{
    return Zahlsest(HodnotaParametru(QStringLiteral("ICO"), db), HodnotaParametru(QStringLiteral("NAZEV1"), db));
}

QString invoiceKindSuffix(InvoiceKind druh)
{
    switch (druh) {
    case InvoiceKind::Pilarina:
        return QStringLiteral("    Řezivo");
    case InvoiceKind::Vyroba:
        return QStringLiteral("    Výroba");
    case InvoiceKind::Zakazky:
        return QStringLiteral("    Zakázky");
    case InvoiceKind::Vse:
        break;
    }
    return {};
}

// Reads by position, so the query's select must begin with InvoiceHeadSelect; further columns may
// follow from index 7.
QVariantList invoiceHeadValues(const QSqlQuery &dotaz)
{
    return {dotaz.value(0).toLongLong(),          dotaz.value(1).toLongLong(),
            dotaz.value(2).toLongLong(),          dotaz.value(3).toLongLong(),
            dotaz.value(4).toString().trimmed(), Dialect::readDateTime(dotaz.value(5)),
            Dialect::readDateTime(dotaz.value(6))};
}
