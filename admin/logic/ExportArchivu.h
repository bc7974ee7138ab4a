#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// How a run over a data archive ended.
enum class KonecArchivace { Hotovo, Zastaveno };

// Writes a data archive: "archiv.nfo" (kind "export", the user, the moment
// of writing) and one entry per table named (names of the fixed list, in the
// given order), each read from one snapshot of the database. zastavit is
// asked after each table; a stop or a failure (VelorError) leaves the
// target file as it was, the archive appears whole or not at all.
KonecArchivace ZapisArchivDat(const QSqlDatabase &db, const QString &cil, const QStringList &tabulky,
                              const QString &uzivatel, const std::function<bool()> &zastavit);
