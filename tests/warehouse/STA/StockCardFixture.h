/*
 * Puts minimal rows into the price list, the stock cards and the movements so that stock tests can
 * start from known data. Items and cards are written through their record classes, while movements
 * go in by plain SQL with only the columns needed.
 */
#pragma once

#include "tests/support/TestConnection.h"
#include "core/Money.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/TCenik.h"
#include "records/TSklad.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// Price-list items, stock cards and movements as the stock tests need them.
namespace StockCardFixture
{

inline void vyprazdni()
{
    // A table name cannot be a bound parameter, hence the concatenation with fixed constants.
    for (const QString &tabulka : {Tab_pohyby, Tab_sklad, Tab_cenik})
        Sql::exec(db(), QStringLiteral("delete from ") + tabulka);
}

inline void polozka(const QString &cvyr, const QString &nvyr, const QString &skupina = QStringLiteral("V"),
                    const QString &druh = QStringLiteral("S"), Money prodej = {}, Money cena2 = {})
{
    TCenik veta;
    veta.Init();
    veta.cvyr = cvyr;
    veta.nvyr = nvyr;
    veta.skupina = skupina;
    veta.druh = druh;
    veta.kc_prodej = prodej;
    veta.cena2 = cena2;
    veta.Zapis(AkceNew);
}

// Returns the id read from the record after the write, for use with kartaExistuje(). The null time
// in the default date means midnight.
inline qint64 karta(int stredisko, const QString &cvyr, int ucet, double mnoz, Money hodnota,
                    const QDateTime &pohyb = QDateTime(QDate(2026, 1, 1), QTime()))
{
    TSklad veta;
    veta.stredisko = stredisko;
    veta.cvyr = cvyr;
    veta.ucet_zasob = ucet;
    veta.mnoz = mnoz;
    veta.kc_sklad = hodnota;
    veta.dat_poh = pohyb;
    veta.Zapis(AkceNew);
    return veta.id;
}

// The movement has quantity 0 and always the number 1/1; it ties a movement to the card without
// moving any stock.
inline void pohyb(int stredisko, const QString &cvyr, int ucet)
{
    Sql::exec(db(),
              QStringLiteral("insert into pohyby (doklad, poradi, stredisko, cvyr, ucet_zasob, mnoz) "
                             "values (1, 1, ?, ?, ?, 0)"),
              {stredisko, cvyr, ucet});
}

inline bool kartaExistuje(qint64 id)
{
    return Sql::exists(db(), QStringLiteral("select id from sklad where id = ?"), {id});
}
} // namespace StockCardFixture
