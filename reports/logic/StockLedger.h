#pragma once

#include "output/ReportRows.h"

#include <QSqlDatabase>

// The rows of "Regleta skladu": every stock card of one warehouse with its
// opening state, the receipts and issues of the period and its closing state,
// worked back from the card's present state.

inline const QString StockLedgerReport = QStringLiteral("R_Ses02");
inline const QString StockLedgerTable = QStringLiteral("MemoryData");

// "Výběr položek".
enum class StockLedgerItems {
    Vsechny,
    Nenulove,     // a quantity above 0
    Nulove,       // a quantity of 0 or below
    Nestandardni, // quantity 0 with a value, a quantity with value 0, or either negative
};

// "Třídění": by stock account, then the item code, or the name and the code.
enum class StockLedgerOrder { Cislo, Nazev };

struct StockLedgerCriteria {
    QString obdobi;         // as typed
    QString aktualniObdobi; // the period of the run; its later movements are not undone
    int sklad = 0;
    StockLedgerItems polozky = StockLedgerItems::Vsechny;
    StockLedgerOrder trideni = StockLedgerOrder::Cislo;
};

// Throws VelorError.
VystupSestavy stockLedger(const QSqlDatabase &db, const StockLedgerCriteria &kriteria);
