#pragma once

#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "tests/support/TestDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <memory>

// Another user holding a row: on PostgreSQL a session of its own takes the
// advisory lock; on SQLite (one process) the in-process registry holds it.
class CiziZamek
{
public:
    CiziZamek(const ConnectionSettings &settings, const QString &tabulka, qint64 id)
    {
        if (TestDatabase::postgresRequested()) {
            m_spojeni = openDatabase(settings, QStringLiteral("ciziUzivatel"));
            m_klice = {RowLock::tableKey(tabulka), static_cast<qint32>(id)};
            QVERIFY(
                Sql::value(m_spojeni, QStringLiteral("select pg_try_advisory_lock(?, ?)"), m_klice).toBool());
        } else {
            m_zamek = RowLock::tryLock(TQZ_F_DATA::instance().Connection(), tabulka, id);
            QVERIFY(m_zamek);
        }
    }
    ~CiziZamek()
    {
        if (m_spojeni.isValid()) {
            // Let go at once: the server ends a closed session's locks only
            // some time after the connection is gone.
            {
                QSqlQuery uvolni(m_spojeni);
                uvolni.prepare(QStringLiteral("select pg_advisory_unlock(?, ?)"));
                uvolni.addBindValue(m_klice.at(0));
                uvolni.addBindValue(m_klice.at(1));
                uvolni.exec();
            }
            m_spojeni.close();
            m_spojeni = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("ciziUzivatel"));
        }
    }

private:
    QSqlDatabase m_spojeni;
    QVariantList m_klice;
    std::unique_ptr<RowLock> m_zamek;
};
