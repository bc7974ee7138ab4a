#pragma once

#include "tests/support/TestDatabase.h"

#include <QString>
#include <QUuid>

// A database to log in to, on the engine of the run, and the connection
// settings that name it, in a settings folder of the test: the first
// administrator and one ordinary user, each with a password. On PostgreSQL
// both are logins of the server, of this test program's own (logins are
// shared by every database of a server), dropped at the end.
class PrihlaseniFixture
{
public:
    // The user's settings go to this folder from now on.
    explicit PrihlaseniFixture(const QString &slozkaNastaveni);
    ~PrihlaseniFixture();
    PrihlaseniFixture(const PrihlaseniFixture &) = delete;
    PrihlaseniFixture &operator=(const PrihlaseniFixture &) = delete;

    // Creates the database and writes the settings (once); leaves no session.
    void priprav();
    // Writes the connection settings of the database again, for typed log-ins.
    void zapisNastaveni() const;

    const QString &slozkaNastaveni() const { return m_slozka; }
    const QString &uzivatel() const { return m_uzivatel; }
    // The embedded database file (SQLite only).
    QString soubor() const;

    static inline const QString Spravce =
        QStringLiteral("Správce 'Č\"; ") + QUuid::createUuid().toString(QUuid::Id128).left(6);
    static inline const QString Heslo = QStringLiteral("tajné 'heslo\"; 1");
    static inline const QString HesloUzivatele = QStringLiteral("heslo uživatele");

private:
    QString m_slozka;
    QString m_uzivatel;
    QString m_provider;
    QString m_source;
    QString m_databaseName;
    TestDatabase m_database;
    bool m_pripraveno = false;
};
