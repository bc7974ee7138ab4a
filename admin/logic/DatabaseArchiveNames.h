#pragma once

#include "db/ConnectionSettings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The names of the database backups: the working copy inside the zip, the
// stored archive "<db>_DyyyymmddThhmmss.ZIP", and the age after which the
// backup window deletes an archive of the target folder. The writer, the
// deletion and the restore's file filter all use this one scheme.

// The connected database's name: the PostgreSQL database, or the base name
// of the SQLite file.
QString NazevDatabaze(const ConnectionSettings &nastaveni);
// The working copy's file name, which is also the zip's one entry: "<DB>.BAK".
QString PracovniKopieDatabaze(const QString &databaze);
// The stored archive's file name for a backup made at cas.
QString NazevArchivuDatabaze(const QString &databaze, const QDateTime &cas);
// The file-dialog pattern of the stored archives: "<db>_D????????T??????.ZIP".
QString VzorArchivuDatabaze(const QString &databaze);
// The time written in a stored archive's name, none when the name is not one.
std::optional<QDateTime> CasArchivuDatabaze(const QString &databaze, const QString &nazevSouboru);

// The unit of the age of archives to delete, as the window's list offers it.
enum class JednotkaStari { Zadna = -1, Dny = 0, Tydny = 1, Mesice = 2 };
// The oldest time an archive may have to stay: days and weeks as 24 hours
// each, months by the calendar.
QDateTime HraniceStariArchivu(const QDateTime &ted, int pocet, JednotkaStari jednotka);
// The stored archives of the folder older than the limit, as full paths,
// oldest first; other files, subfolders and the archive kromě stay out.
// Throws VelorError when the folder cannot be read.
QStringList StareArchivyDatabaze(const QString &adresar, const QString &databaze, const QDateTime &hranice,
                                 const QString &krome = {});
