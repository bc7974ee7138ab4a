#pragma once

#include "reports/logic/ContractRecap.h"

#include <QSqlDatabase>
#include <optional>
#include <vector>

// The customer orders with service items still to invoice, as the uninvoiced
// orders report and the contract attachment select them.
struct ContractOrderCriteria {
    std::optional<qint64> ico;
    std::optional<qint64> zakazkaOd;
    // Taken only with zakazkaOd; "od" alone selects that one order.
    std::optional<qint64> zakazkaDo;
    ContractItemFilter polozky;
    // Each item also with the calculation code of its own price-list item.
    bool kalkulace = false;
};

struct ContractOrder {
    qint64 zakazka = 0;
    QString smlouva; // the order's OBJEDNAVKA
    qint64 ico = 0;
    int orgj = 0;
    QString nazev; // the partner's NAZEV1, or the order's recipient when empty
    Money kcProdej; // the order's sales price
    std::vector<ContractItem> polozky;
};

// The orders that have at least one item the filter selects, by order number,
// each with those items. Throws VelorError.
std::vector<ContractOrder> contractOrders(const QSqlDatabase &db, const ContractOrderCriteria &kriteria);
