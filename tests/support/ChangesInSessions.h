#pragma once

#include "db/Connections.h"
#include "db/Sql.h"
#include "tests/support/TestConnection.h"

#include <QStringList>
#include <QTest>

// Runs the statements on the test database one by one; "begin" and "commit"
// open and commit a transaction.
inline void runChanges(const QStringList &changes)
{
    for (const QString &change : changes) {
        if (change == QLatin1String("begin"))
            QVERIFY(db().transaction());
        else if (change == QLatin1String("commit"))
            QVERIFY(db().commit());
        else
            Sql::exec(db(), change);
    }
}

// Runs mine in a transaction of the test database and theirs in a
// transaction of another session, both open at once, then commits the two,
// mine first or theirs first.
inline void runInTwoSessions(const QString &mine, const QString &theirs, bool mineFirst)
{
    QSqlDatabase other = openCopy(db().connectionName(), QStringLiteral("other"));
    QVERIFY(db().transaction());
    Sql::exec(db(), mine);
    QVERIFY(other.transaction());
    Sql::exec(other, theirs);
    if (mineFirst) {
        QVERIFY(db().commit());
        QVERIFY(other.commit());
    } else {
        QVERIFY(other.commit());
        QVERIFY(db().commit());
    }
    other = QSqlDatabase();
    closeDatabase(QStringLiteral("other"));
}
