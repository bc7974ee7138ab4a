#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The description "archiv.nfo" at the root of a data archive: four lines in
// Windows-1250 ended by CR LF.
struct InfoArchivu {
    QString soubor;  // the archive's file name without its folder
    QString kdy;     // "d.M.yyyy H:mm:ss", the moment the archive was written
    QString zpusob;  // "export", "ruční archivace" or "změna období"
    QString uzivatel;
};

inline const QString PolozkaInfoArchivu = QStringLiteral("archiv.nfo");
inline const QString ZpusobExport = QStringLiteral("export");

// The moment as the second line gives it.
QString CasArchivu(const QDateTime &kdy);
QByteArray ZapisInfoArchivu(const InfoArchivu &info);
// Reads the lines ended by LF or CR LF; fewer than four throws VelorError.
InfoArchivu CtiInfoArchivu(const QByteArray &obsah);
