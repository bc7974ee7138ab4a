#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The largest supplier invoice file the import reads.
inline constexpr qint64 NejvetsiSouborDodFak = 32LL * 1024 * 1024;

// The bytes of a supplier invoice file. Throws VelorError with the file's
// own words when it cannot be read, or when it is larger than
// NejvetsiSouborDodFak.
QByteArray ObsahSouboruDodFak(const QString &cesta);

// The supplier's IČO that the file's document element names in ICO; empty
// when the file is no readable XML or names none.
QString IcoSouboruDodFak(const QString &cesta);
