#pragma once

#include "core/Money.h"
#include "records/TRec_Msklad.h"

#include <QString>
#include <QStringList>
#include <optional>

// The two sorts of the log stock overview.
enum class LogStockSort { Rozmery, Drevina };

// "rozmery" or "drevina", the saved "trideni"; an unknown key is "rozmery".
QString logStockSortKey(LogStockSort sort);
LogStockSort logStockSortOfKey(const QString &key);
// The order columns of a sort, before the id.
QStringList logStockOrder(LogStockSort sort);

// A log-stock row with what the overview joins to it.
struct LogStockRow {
    TRec_Msklad sklad;
    QString nvyr;
    double dph = 0;
    Money kc_prodej;
};

namespace LogStockRows
{
// The log-stock rows joined with their own price-list item (nvyr, dph,
// kc_prodej) and the stock account's name of code list 4 (nuzas), as a
// derived table named sta.
QString zdroj();
// The stock row of that id; none when it is gone.
std::optional<LogStockRow> radek(int id);
// The id of the first row in the sort's order of the store (0: all stores)
// whose diameter (sort "rozmery") or species ("drevina") equals the whole
// number typed; 0 when none or when the text is not a whole number.
qint64 prvniRadek(int sklad, LogStockSort sort, const QString &text);
} // namespace LogStockRows

// Deletes every saved setting of the log stock overview ("STM01...") of the user.
void vymazNastaveniPrehleduKulatiny(const QString &uzivatel);
