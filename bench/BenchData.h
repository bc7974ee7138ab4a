#pragma once

#include "db/Sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <algorithm>

// The data generator of the benchmarks: table sizes to measure, and rows
// made by the database itself in one statement, so that a million rows take
// seconds on either engine.

// 10,000, 100,000 and 1,000,000 rows, or the sizes given on the command line
// as "--sizes 10000,100000"; in ascending order.
inline QList<int> benchSizes(const QStringList &args)
{
    QList<int> sizes{10000, 100000, 1000000};
    const qsizetype at = args.indexOf(QStringLiteral("--sizes"));
    if (at >= 0 && at + 1 < args.size()) {
        sizes.clear();
        for (const QString &size : args.at(at + 1).split(u','))
            if (const int rows = size.toInt(); rows > 0)
                sizes << rows;
    }
    // Ascending: a table is filled up from one size to the next.
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

// A number below 1,000,003 for each i below it, all of them distinct and in
// a scrambled order, as SQL over the column i: a table's order is then not
// the order of a list.
inline QString scrambledSql(const QString &i)
{
    return QStringLiteral("(cast(%1 as bigint) * 48271 % 1000003)").arg(i);
}

// Inserts the rows numbered from to to - 1: "insert into <target> select
// <values> from the numbers", where values use the number as i.
inline void fillNumbered(const QSqlDatabase &db, int from, int to, const QString &target, const QString &values)
{
    if (to <= from)
        return;
    Sql::exec(db,
              QStringLiteral("with recursive cisla(i) as (select cast(? as integer) union all select i + 1 from cisla where i < ?) "
                             "insert into ") +
                  target + QStringLiteral(" select ") + values + QStringLiteral(" from cisla"),
              {from, to - 1});
}

// The item code of number i (SQL over the column i): distinct, ten digits,
// in a scrambled order.
inline QString benchItemCodeSql(const QString &i)
{
    return QStringLiteral("'C' || cast(1000000000 + ") + scrambledSql(i) + QStringLiteral(" as text)");
}

// The stock account of card number i (SQL over the column i).
inline QString benchStockAccountSql(const QString &i)
{
    return QStringLiteral("case when ") + i + QStringLiteral(" % 100 = 7 then 131 when ") + i +
           QStringLiteral(" % 10 = 3 then 132 else 112 end");
}

// The price-list items numbered from to to - 1 (every tenth a supplier's,
// of manufacturers V0 to V49 and one in 5,000 of the small manufacturer VZ,
// every other one without a supplier: one large group), each with a stock card in centre 1000 and every other
// one with a second in 2000; the cards on stock account 112, every tenth on 132 and every hundredth on 131.
inline void fillItemsWithStock(const QSqlDatabase &db, int from, int to)
{
    fillNumbered(
        db, from, to,
        QStringLiteral("cenik (cvyr, nvyr, vyrobce, dodavatel, skupina, druh, mj, dph, kc_prodej, cena1)"),
        benchItemCodeSql(QStringLiteral("i")) +
            QStringLiteral(", 'Položka číslo ' || cast(i as text), "
                           "case when i % 5000 = 7 then 'VZ' else 'V' || cast(i % 50 as text) end, "
                           "case when i % 2 = 0 then null else 'D' || cast(i % 100 as text) end, "
                           "case when i % 10 = 9 then 'D' else 'V' end, 'S', 'ks', 21, i % 1000, -10"));
    fillNumbered(db, from, to, QStringLiteral("sklad (stredisko, cvyr, ucet_zasob, mnoz, cena)"),
                 QStringLiteral("1000, ") + benchItemCodeSql(QStringLiteral("i")) + QStringLiteral(", ") +
                     benchStockAccountSql(QStringLiteral("i")) + QStringLiteral(", i % 17, 10"));
    fillNumbered(db, (from + 1) / 2, (to + 1) / 2,
                 QStringLiteral("sklad (stredisko, cvyr, ucet_zasob, mnoz, cena)"),
                 QStringLiteral("2000, ") + benchItemCodeSql(QStringLiteral("2 * i")) + QStringLiteral(", ") +
                     benchStockAccountSql(QStringLiteral("i")) + QStringLiteral(", i % 13, 10"));
}
