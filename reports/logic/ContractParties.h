#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

// The two parties of a customer's contract as the contract reports print
// them: the own firm from the basic parameters (DOD_NAZEV1, DOD_NAZEV2,
// DOD_ULICE, DOD_PSC, DOD_MESTO, REJSTRIK) and the customer, the partner of
// the IČO and unit given (NAZEV1, NAZEV2, ULICE, PSC, "MESTO " with its
// trailing blank, ICO as "IČ: " and the number or empty for 0, and DRC as
// stored, for the report to label). Throws VelorError.
QHash<QString, QString> contractParties(const QSqlDatabase &db, qint64 ico, int orgj);

// The label and the value, or an empty text for an empty value.
QString labelled(const QString &label, const QString &value);
