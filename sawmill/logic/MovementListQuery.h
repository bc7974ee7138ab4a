#pragma once

#include "core/SqlPodminka.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The pieces of the log and sawn-timber movement lists that are alike: the
// texts of their number columns, the listed table with its joined names and
// the searches and the positioning select on it.
namespace movementList
{
QString kubikyText(const QVariant &hodnota);
QString castkaText(const QVariant &hodnota);
// A dimension with two decimals; empty when null.
QString rozmerText(const QVariant &hodnota);

// The movements of the table under that alias, with the item's name (nvyr),
// the texts of the movement code (npohyb) and the stock account (nuzas), and
// with sKalkulaci the name of the item's calculation (nkalkulace).
QString table(const QString &tabulka, const QString &alias, bool sKalkulaci);

// The whole number of a typed text; nothing when it is none.
std::optional<qint64> wholeNumber(const QString &text);
// The movements of the day of a typed Czech date; nothing when it is none.
std::optional<SqlPodminka> daySearch(const QString &text);

// The id of the first row of the table under the condition that the search
// finds, in that order and then by id; 0 when none.
qint64 firstMatch(const QString &tabulka, const SqlPodminka &seznam, const std::optional<SqlPodminka> &hledani,
                  const QStringList &razeni);
} // namespace movementList
