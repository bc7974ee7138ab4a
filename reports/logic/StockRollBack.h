#pragma once

#include "core/Money.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <utility>

// The goods stock of a past period, worked back from the cards' present
// state: closing = the card now − receipts of later periods + issues of later
// periods (only when the period is not the current one), opening = closing −
// receipts of the period + issues of the period. A receipt (movement code
// below 50) counts at its purchase value KC_NAKUP, an issue (50 and above) at
// its sale value less the margin, KC_PRODEJ − KC_ROZDIL.

// A quantity with its value.
struct StockAmount {
    double mnoz = 0;
    Money kc;
};

// How the later periods are undone.
enum class RollBackRounding {
    None,     // the sums as they are
    EachStep, // quantity and value to 2 decimals after the later receipts and again after the later issues
    EachMovement, // each later movement to 3 decimals (quantity) and 2 (value) before it is summed
};

bool isStockReceipt(int pohyb);
// The value a movement moves in stock: KC_NAKUP of a receipt, KC_PRODEJ − KC_ROZDIL of an issue.
Money stockMovementValue(int pohyb, Money kcNakup, Money kcProdej, Money kcRozdil);

// The receipts and the issues of a card in some periods.
struct StockFlows {
    StockAmount prijem;
    StockAmount vydej;

    // Adds one movement (or one sum of movements of the same direction);
    // EachMovement rounds it first.
    void add(int pohyb, double mnoz, Money kc, RollBackRounding zaokrouhleni = RollBackRounding::None);
};

// A card in the period: opening, receipts, issues, closing.
struct StockPeriodState {
    StockAmount pocatecni;
    StockAmount prijem;
    StockAmount vydej;
    StockAmount konecny;
};

// The card's state in the period from its state now, the movements of the
// period and those of later periods (none: the period is the current one,
// nothing is undone and nothing rounded).
StockPeriodState rollBackStock(const StockAmount &ted, const StockFlows &obdobi,
                               const std::optional<StockFlows> &pozdeji, RollBackRounding zaokrouhleni);

// The closing unit price: value / quantity to 2 decimals, 0 for a quantity of 0.
Money closingUnitPrice(const StockAmount &konecny);

// The roll-back of the cards of one warehouse: the movements of the period
// and of the later periods are read once, summed per stock account and item,
// and each card's state is then worked out from them.
class StockPeriodRollBack
{
public:
    // cvyr narrows the sums to one item; empty for every item. Throws VelorError.
    StockPeriodRollBack(const QSqlDatabase &db, int sklad, qint64 obdobi, bool aktualniObdobi,
                        RollBackRounding zaokrouhleni, const QString &cvyr = {});

    StockPeriodState state(int ucetZasob, const QString &cvyr, const StockAmount &ted) const;

private:
    using CardKey = std::pair<int, QString>;
    QHash<CardKey, StockFlows> flows(const QSqlDatabase &db, int sklad, qint64 obdobi, bool pozdeji,
                                     const QString &cvyr) const;

    RollBackRounding m_zaokrouhleni;
    bool m_aktualni;
    QHash<CardKey, StockFlows> m_obdobi;
    QHash<CardKey, StockFlows> m_pozdeji;
};
