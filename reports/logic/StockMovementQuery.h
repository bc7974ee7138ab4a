#pragma once

#include "core/Money.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QString>

// The goods movements the stock reports list, each with its item's name,
// its movement code's name and the invoice of its delivery note.

// The select of a movement (alias poh) with those; the caller appends its
// conditions and order.
QString stockMovementSelect();

struct StockMovementRow {
    qint64 doklad = 0;
    int pohyb = 0;
    QString pohybText; // the code, " - " and its name
    QString pohybNazev;
    QDateTime datPoh;
    QString cvyr;
    QString nvyr;
    double mnoz = 0;
    Money kcNakup;
    int ucetZasob = 0;
    int stredisko = 0;
    int stredPrij = 0;
    QString reference; // stockMovementReference of the row
};

// The current row of a query made of stockMovementSelect.
StockMovementRow stockMovementRow(const QSqlQuery &dotaz);

// The document reference of a movement: a receipt's document and the
// supplier's number; an issue's delivery note and invoice, or its own
// document when it has no delivery note.
QString stockMovementReference(int pohyb, qint64 doklad, const QString &dDoklad, qint64 dodlist,
                               const QString &cisfa);
