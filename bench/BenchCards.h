#pragma once

#include "core/Money.h"
#include "db/Sql.h"
#include "services/stock/PohybKarty.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// The cards of a bare path, by item code: runs the prepared select of
// "cvyr, mnoz, kc_sklad, cena" with the values given and reads its rows.
inline QHash<QString, StavKarty> benchCardStates(QSqlQuery &cards, const QVariantList &values)
{
    Sql::execPrepared(cards, values);
    QHash<QString, StavKarty> states;
    while (cards.next())
        states.insert(cards.value(0).toString(),
                      {cards.value(1).toDouble(), Money::fromSql(cards.value(2)), Money::fromSql(cards.value(3))});
    cards.finish();
    return states;
}
