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
};
