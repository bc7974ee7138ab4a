#pragma once

#include "db/ConnectionSettings.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// A fresh database for one test program, on the engine that CTest chose
// (VELOR_TEST_ENGINE=sqlite or pg). PostgreSQL needs VELOR_TEST_PG, the
// server as "host=... port=... user=... password=..."; each fixture creates
// a database of its own there and drops it at the end.
class TestDatabase
{
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    // Whether this run is for PostgreSQL.
    static bool postgresRequested();
    // Why the run cannot take place (PostgreSQL asked for but not named); empty when it can.
    static QString unavailableReason();
    // The server of VELOR_TEST_PG with the maintenance database "postgres".
    static ConnectionSettings serverSettings();

    // Creates the empty database and returns settings that open it.
    ConnectionSettings createEmpty();
    // Creates the database with every table of the schema description and
    // connects the data module to it.
    void createAndConnect();
    // The same for a new database as the program creates it: every table and
    // the starting rows, with `spravce` as the first administrator.
    void createSeededAndConnect(const QString &spravce = QStringLiteral("spravce"),
                                const QDateTime &ted = QDateTime::currentDateTime());
    const ConnectionSettings &settings() const { return m_settings; }

private:
    ConnectionSettings m_settings;
    QString m_folder;
    bool m_created = false;
};

// Skips the test function when its engine is not available.
#define VELOR_REQUIRE_ENGINE()                                                                                    \
    do {                                                                                                           \
        const QString reason = TestDatabase::unavailableReason();                                                 \
        if (!reason.isEmpty())                                                                                     \
            QSKIP(qPrintable(reason));                                                                             \
    } while (false)
