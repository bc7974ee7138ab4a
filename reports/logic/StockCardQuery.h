#pragma once

#include "core/Money.h"
#include "reports/logic/StockRollBack.h"

#include <QSqlQuery>
#include <QString>

// The stock cards of one warehouse as the stock reports read them, each
// with the name and unit of one price-list item of its code.

// The select of the cards (alias skl) of the warehouse bound first; the
// price-list item is the first (by id) that meets the condition over alias
// c. The caller appends its conditions and order.
QString stockCardSelect(const QString &podminkaCeniku);

struct StockCardRow {
    int ucetZasob = 0;
    QString cvyr;
    QString nvyr;
    QString mj;
    Money cena;      // the card's average price
    StockAmount ted; // its quantity and value now
};

// The current row of a query made of stockCardSelect.
StockCardRow stockCardRow(const QSqlQuery &dotaz);
