#pragma once

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// What the invoice reports share in their query on faktury.

// The kinds of invoice the invoice reports narrow their list to: own
// production is DRUH empty (log sales 'M' appear only under all), orders 'Z',
// sawn timber 'R'.
enum class InvoiceKind { Vse, Zakazky, Vyroba, Pilarina };

// Appends the condition of the kind to a query on faktury, with its values.
void appendInvoiceKind(QString &sql, QVariantList &hodnoty, const QSqlDatabase &db, InvoiceKind druh);

// Appends the issue-date range; the whole last day counts, whatever time of
// day a document carries.
void appendIssueDates(QString &sql, QVariantList &hodnoty, const QSqlDatabase &db, QDate od, QDate doDne);

// The firm line of the reports from the basic parameters ICO and NAZEV1.
QString reportFirmLine(const QSqlDatabase &db);

// The suffix of a report description naming the narrower kinds.
QString invoiceKindSuffix(InvoiceKind druh);

// The leading columns of every invoice report's rows, in the select list
// and as the memory table's fields: number, order, note, customer,
// recipient, issue and due date.
inline const QString InvoiceHeadSelect =
    QStringLiteral("cisfa, zakazka, dodlist, ico, prijemce, dat_vys, dat_spla");
inline const QStringList InvoiceHeadFields{QStringLiteral("cisfa"),    QStringLiteral("zakazka"),
                                           QStringLiteral("dodlist"),  QStringLiteral("ico"),
                                           QStringLiteral("prijemce"), QStringLiteral("vystaveni"),
                                           QStringLiteral("splatnost")};
// The values of those columns of the query's current row.
QVariantList invoiceHeadValues(const QSqlQuery &dotaz);
