#pragma once

#include "admin/logic/ExportArchivu.h"
#include "admin/logic/InfoArchivu.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// The largest decompressed entry that an import reads when no setting says
// otherwise.
inline constexpr qint64 VychoziLimitPolozky = qint64(4) * 1024 * 1024 * 1024;

// The description of a data archive; any failure (no zip, no "archiv.nfo",
// fewer than four lines) throws VelorError with its own words.
InfoArchivu CtiPopisArchivu(const QString &soubor, qint64 limitPolozky = VychoziLimitPolozky);

// What the import reports while it runs.
struct PrubehImportu {
    std::function<void(const QString &tabulka)> zacatekTabulky;
    // After each row; true stops the import.
    std::function<bool()> poRadku;
};

// Loads every entry of the archive that is named exactly as an importable
// table in one transaction: the table is emptied and filled with the
// archive's rows, each keeping its ID; the identities continue after the
// highest ID. Columns are matched by lower-cased name through the schema
// description: one added by a later structure version may be missing, a
// missing other one fails. The password of an archived user is never taken:
// a user who exists keeps theirs; on SQLite the importing user's row stays
// when the archive lacks it. A stop or a failure (VelorError) changes nothing.
KonecArchivace NactiArchivDat(const QSqlDatabase &db, const QString &soubor, const QString &uzivatel,
                              const PrubehImportu &prubeh, qint64 limitPolozky = VychoziLimitPolozky);
