#pragma once

#include "core/SqlPodminka.h"
#include "db/Dialect.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// The four orders of the partner list and what each decides: the value the
// list saves under "trideni", the search label, the order and the
// positioning search. Names, short names and towns sort in Czech order
// without regard to case, and the search compares them the same way, so
// that it stands where the typed text would sort.
enum class PartnerSortOrder { Ico, Nazev1, Zkratka, Mesto };

// "ico", "nazev1", "zkratka" or "mesto".
QString savedSortValue(PartnerSortOrder order);
// The order of a saved value; false for any other text.
bool sortOrderOfValue(const QString &value, PartnerSortOrder &order);
// The order restored from the saved item: IČO unless the value names another.
PartnerSortOrder restoredSortOrder(const QString &savedValue);
// "IČO:", "Název:", "Zkratka:", "Město:".
QString sortLabel(PartnerSortOrder order);

// The list's order: the column of the order, then IČO and ORGJ.
QStringList sortColumns(PartnerSortOrder order, const Dialect &dialect);
// " order by " and the columns, ended by the row id as the list is.
QString sortOrderBy(PartnerSortOrder order, const Dialect &dialect);
// "<column> >= ?" with the value bound: an IČO as a number, else the text.
SqlPodminka sortSearch(PartnerSortOrder order, const QVariant &value, const Dialect &dialect);
