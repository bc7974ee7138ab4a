#pragma once

#include "output/ReportRows.h"

#include <QSqlDatabase>

// The rows of "Soupis dodacích listů": the delivery notes of one period
// (not cancelled, not log sales) by centre, movement code and note, with the
// sale value and quantity of what they issued and their discount lines.

inline const QString DeliveryNoteListReport = QStringLiteral("R_Ses33");
inline const QString DeliveryNoteListTable = QStringLiteral("MD_Radky");

// The report for the period as typed; nothing when no note matches. Throws VelorError.
std::optional<VystupSestavy> deliveryNoteList(const QSqlDatabase &db, const QString &obdobi);
