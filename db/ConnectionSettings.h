#pragma once

#include <QString>

enum class Engine { SQLite, PostgreSQL };

// Where the session's database is and how to log in to it. Every value
// reaches the driver through the QSqlDatabase setters.
struct ConnectionSettings {
    Engine engine = Engine::SQLite;
    QString file;     // SQLite: the database file
    QString host;     // PostgreSQL: host name, address or socket folder
    int port = 5432;  // PostgreSQL
    QString database; // PostgreSQL
    QString user;     // PostgreSQL login; empty with peer authentication
    QString password; // PostgreSQL; never stored by the program
    QString options;  // extra driver options (connect_timeout and the like)
    // TCP keepalives of a PostgreSQL connection, in seconds and probes: both
    // ends probe an idle connection, so that the server ends the session of
    // a workstation that lost power or its network, and frees its locks,
    // within idle + interval * count (about 90 s with these values).
    int keepaliveIdle = 60;
    int keepaliveInterval = 10;
    int keepaliveCount = 3;
};
