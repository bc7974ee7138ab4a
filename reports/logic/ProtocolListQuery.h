#pragma once

#include "core/SqlPodminka.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class Dialect;

// The list of the register of issued documents: every protocol with its
// order's and partner's name and its type's name, filtered and sorted.

// The sorts of the list by their saved keys "zakazka", "ico", "porcis", "popis".
enum class ProtocolSort { Order, Partner, Number, Description };

QString protocolSortKey(ProtocolSort sort);
ProtocolSort protocolSortOfKey(const QString &key); // unknown: Number

// What the list shows: the protocol type (empty: every type) and the text
// typed in "Vybrat:". A whole number matches order and protocol numbers
// that begin with it, any text the descriptions, names, texts, order names
// and partner names that contain it; exact when the register was opened
// from an order or a partner.
struct ProtocolFilter {
    QString typ;
    QString text;
    bool exact = false;
};

// The derived table "PROT" the list reads: the protocol's columns with
// npartner, idpartner, nzakazka, idzakazka and typprotokolutext. The partner
// is joined on IČO and unit, so that each protocol is one row.
QString protocolListTable();
// The condition of the filter over that table, values bound.
SqlPodminka protocolListCondition(const ProtocolFilter &filter, const Dialect &dialect);
// The order columns of the sort (the list adds the id last).
QStringList protocolSortColumns(ProtocolSort sort, const Dialect &dialect);

// The protocol types of code list 26 as (code, name), in code order. Throws VelorError.
std::vector<std::pair<QString, QString>> protocolTypes();
