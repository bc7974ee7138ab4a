#pragma once

#include "db/Sql.h"
#include "tests/support/TestConnection.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Rows written straight into the test database.

// Inserts one row: the columns named in sloupce ("kod, nazev") take hodnoty.
inline void radek(const char *tabulka, const QString &sloupce, const QVariantList &hodnoty)
{
    QStringList otazniky;
    for (qsizetype i = 0; i < hodnoty.size(); ++i)
        otazniky << QStringLiteral("?");
    Sql::exec(db(),
              QStringLiteral("insert into ") + QLatin1String(tabulka) + QStringLiteral(" (") + sloupce +
                  QStringLiteral(") values (") + otazniky.join(QStringLiteral(", ")) + QStringLiteral(")"),
              hodnoty);
}

// Sets a basic parameter (zaklparam) to a value.
inline void parametr(const QString &kod, const QString &hodnota)
{
    Sql::exec(db(), QStringLiteral("delete from zaklparam where kod = ?"), {kod});
    Sql::exec(db(), QStringLiteral("insert into zaklparam (kod, poradi, hodnota) values (?, 0, ?)"), {kod, hodnota});
}
