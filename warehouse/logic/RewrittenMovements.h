#pragma once

#include "warehouse/logic/StockRepricing.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Writes the movement rows a revaluation rewrites, by statements prepared
// once per run: an issue its cost and difference, a receipt its value and,
// where the table has one, its unit price and the difference of revaluing a
// card without stock.
class ZapisPrepsanychPohybu
{
public:
    ZapisPrepsanychPohybu(const QSqlDatabase &db, const QString &tabulka, bool sJednotkovouCenou);
    void zapis(const PrepsanyPohyb &pohyb);

private:
    QSqlQuery m_vydej;
    QSqlQuery m_prijem;
    QSqlQuery m_prijemSJednotkovou;
    QSqlQuery m_prijemSRozdilem;
};
