#pragma once

#include "core/SqlPodminka.h"
#include "db/Dialect.h"

#include <QString>
#include <QStringList>
#include <optional>

// The searches of the partner picker apart from its window.

// A preset name: a "%" at its start or end makes the text between a filter
// on names (and the name search starts from the first name); without it
// the name search starts from the name and no filter is set.
struct NameFilterPreset {
    bool clearName = false; // the name search starts from the first name
    QString filter;         // the name filter, empty for none
};
NameFilterPreset NastavFiltrNazvu(const QString &text);

// One search of the picker: by IČO (with the unit's lower bound on the
// first search after the picker was shown) or by name, among the partners
// whose name contains the filter.
struct PartnerPickerSearch {
    bool byName = false;
    qint64 ico = 0;
    std::optional<int> orgjFrom;
    QString name;
    QString filter;
};

// The list: every partner, or those whose name contains the filter text as
// typed (without regard to case; "%", "_" and "\" match themselves).
SqlPodminka pickerListCondition(const QString &filter, const Dialect &dialect);
// The order of the list: by name (then IČO, ORGJ) or by IČO and ORGJ.
QStringList pickerOrder(bool byName, const Dialect &dialect);
// The partner the search stands on: the first in the list's order at or
// after the value; none when there is no such partner (the list then
// stands on its first row).
std::optional<qint64> pickerPosition(const PartnerPickerSearch &search);
// The key the picker returns: IČO right-aligned in 8 characters followed by
// ORGJ right-aligned in 3.
QString partnerKeyText(qint64 ico, qint64 orgj);
