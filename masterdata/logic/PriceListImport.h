#pragma once

#include <QStringList>
#include <functional>

// How an import treats the price list: "Celý ceník" replaces every item by
// the file's lines; "Jen stejná čísla" updates the item of each line's code
// within the line's group (SKUPINA), or adds one where there is none.
enum class PriceListImportMode { CelyCenik, JenStejnaCisla };

// Imports the lines of a price-list text file in one transaction: all of
// them or, on any failure, nothing. Lines blank after trimming are skipped.
// The rows replaced or updated are locked for the transaction, and one that
// a window elsewhere holds fails the import. An updated item keeps what the
// file does not carry (keepStoredValues). krok runs after each 101 lines
// written. Throws VelorError: an unreadable line (its number and field), no
// item line for "Celý ceník" (which would empty the price list), a held row,
// a database failure.
void importPriceList(const QStringList &lines, PriceListImportMode mode,
                     const std::function<void()> &krok = {});
