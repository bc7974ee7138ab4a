/*
 * Writes and reads parameters, price-list items and stock cards directly in SQL, bypassing the
 * posting code under test. The functions share the connection from db(), so it must be open first,
 * and their statements belong to whatever transaction is open on it.
 */
#pragma once

#include "tests/support/TestConnection.h"
#include "tests/support/TestMoney.h"
#include "core/Money.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// Rows that the stock tests set up and read back.
namespace StockFixture
{

// Deletes before inserting, so a repeated call replaces the value and leaves one row for the code.
inline void parametr(const QString &kod, const QString &hodnota)
{
    Sql::exec(db(), QStringLiteral("delete from zaklparam where kod = ?"), {kod});
    Sql::exec(db(), QStringLiteral("insert into zaklparam (kod, poradi, hodnota) values (?, 0, ?)"), {kod, hodnota});
}

inline void polozkaCeniku(const QString &cvyr, const QString &skupina = QStringLiteral("V"))
{
    Sql::exec(db(),
              QStringLiteral("insert into cenik (cvyr, nvyr, skupina, druh, kc_nakup, kc_vyrob, kc_prodej, rabat) "
                             "values (?, ?, ?, 'S', ?, ?, ?, 4)"),
              {cvyr, QStringLiteral("Zboží ") + cvyr, skupina, castka("1.00").toSql(), castka("2.00").toSql(),
               castka("3.00").toSql()});
}

struct Karta {
    double mnoz = 0;
    Money kcSklad;
    Money cena;
};

// An empty optional means there is no such card; a card that was emptied still comes back, with
// zero quantity.
inline std::optional<Karta> karta(int stredisko, const QString &cvyr, int ucet)
{
    QSqlQuery query = Sql::exec(db(),
                                QStringLiteral("select mnoz, kc_sklad, cena from sklad "
                                               "where stredisko = ? and cvyr = ? and ucet_zasob = ?"),
                                {stredisko, cvyr, ucet});
    if (!query.next())
        return std::nullopt;
    return Karta{query.value(0).toDouble(), Money::fromSql(query.value(1)), Money::fromSql(query.value(2))};
}

// Value and price are stored as given, without being matched: 2 pieces worth 10.01 may carry the
// price 5.01. An existing card is not replaced.
inline void novaKarta(int stredisko, const QString &cvyr, int ucet, double mnoz, Money kcSklad, Money cena)
{
    Sql::exec(db(),
              QStringLiteral("insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena) "
                             "values (?, ?, ?, ?, ?, ?)"),
              {stredisko, cvyr, ucet, mnoz, kcSklad.toSql(), cena.toSql()});
}

} // namespace StockFixture
