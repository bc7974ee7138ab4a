#pragma once

#include "db/ConnectionSettings.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// One statement of the upgrade script, or one step of the program's
// (KrokyVerzi.h) named in krok, and the engines it is for.
struct PrikazVerze {
    enum class Stroj { SQLite, PostgreSQL, Oba };
    QString sql;
    Stroj stroj = Stroj::Oba;
    QString krok;

    bool platiPro(Engine engine) const;
};

// One version of the upgrade script: what it upgrades from and its statements.
struct VerzeSkriptu {
    QString id;
    qint64 verze = 0;
    QDate datum;
    qint64 predchoziVerze = 0;
    std::vector<PrikazVerze> prikazy;
};

// The upgrade script: the versions that lead the database structure from one
// version to the next, in ascending order. Read from XML with the root
// element verzeDB, its verze elements (id, datum, predchoziVerze) holding
// obsah with SQL elements (attribute engine: sqlite, postgresql or both) and
// KROK elements (the same attribute; the name of a program's step); the
// element nova_verze is where the next version is prepared and never runs.
class SkriptVerzi
{
public:
    // Throws VelorError when the text is not a valid script.
    static SkriptVerzi zXml(const QByteArray &xml);
    // The script built into the program.
    static SkriptVerzi vestaveny();

    const std::vector<VerzeSkriptu> &verze() const { return m_verze; }

    // Whether the script leads from the current version to the required one.
    bool SkriptVedeKVerzi(qint64 pozadovana, qint64 aktualni) const;
    // The versions to run to get from the current version to the required
    // one, in order; empty when there is nothing to run.
    std::vector<VerzeSkriptu> VyberVerzi(qint64 aktualni, qint64 pozadovana) const;

private:
    std::vector<VerzeSkriptu> m_verze;
};

// A statement with each "#DATE_BEGIN#d.M.yyyy#DATE_END#" replaced by the date
// as both engines read it; when any replacement fails the statement is
// returned as written.
QString NahradDatumy(const QString &sql);
