#pragma once

#include "admin/logic/ExportArchivu.h"
#include "admin/logic/InfoArchivu.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// The largest decompressed entry that an import reads when no setting says
// otherwise. Within it, an entry may decompress to at most
// NasobekKomprimovane times its compressed size, and to NejmensiLimitPolozky
// whatever its size; one piece of its XML (a row with its values) is read
// only up to NejvetsiCastPolozky. A zip bomb or a huge value is so refused
// before it fills the memory or the tables.
inline constexpr qint64 VychoziLimitPolozky = qint64(256) * 1024 * 1024;
inline constexpr qint64 NasobekKomprimovane = 100;
inline constexpr qint64 NejmensiLimitPolozky = qint64(1) * 1024 * 1024;
inline constexpr qint64 NejvetsiCastPolozky = qint64(64) * 1024 * 1024;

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
// when the archive lacks it. A text longer than its column fails on both
// engines, naming the table, the column and the row. A stop or a failure
// (VelorError) changes nothing.
KonecArchivace NactiArchivDat(const QSqlDatabase &db, const QString &soubor, const QString &uzivatel,
                              const PrubehImportu &prubeh, qint64 nastavenyLimit = VychoziLimitPolozky);
