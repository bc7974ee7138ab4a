#pragma once

#include "core/Money.h"
#include "core/VelorError.h"
#include "masterdata/logic/SupplierPriceSource.h"
#include "records/TCenik.h"

#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The import of a supplier's price list into the price list, and the
// removal of it, apart from their window. A supplier's items are the rows
// of SKUPINA "D" whose DODAVATEL is the supplier's short name.

// What the window gives the import.
struct NastaveniImportu {
    QString druh;    // DruhAspera or DruhHagard
    QString zkratka; // the supplier's short name, written as DODAVATEL
    Money nakup;     // the percentage added to the price for KC_NAKUP
    std::array<Money, 5> ceny; // CENA1 to CENA5
};

// The progress of an import: its maximum once the rows are counted, then a
// step per row read and per duplicate key; a step returns true once the
// user has pressed Stop.
struct PrubehImportuCeniku {
    std::function<void(int maximum)> zacatek;
    std::function<bool()> krok;
};

// An import or removal that failed and was rolled back, by its number:
// 1 empty file, 2 no price list or not readable, 3 the price list is in use,
// 4 invalid data, 5 stopped by the user.
class ChybaImportuCeniku : public VelorError
{
public:
    explicit ChybaImportuCeniku(int cislo, const QString &detail = {});
    int cislo() const { return m_cislo; }

private:
    int m_cislo;
};

// The message of an error number.
QString TextChybyImportu(int cislo);

// An item code made to fit 13 characters: while it is longer, all blanks go,
// then all "-", then all ".", then all ","; what is still longer stays so.
QString UpravOznaceni(const QString &kod);

// The unit codes of code list 3, by their text in lower case, each spelled
// as the list has it (the first of a spelling in the list's order).
using JednotkyCiselniku = QHash<QString, QString>;
JednotkyCiselniku NactiJednotky();

// The item written for a source row, or none when the row is skipped (a
// price that is no number, a code empty or longer than 13 characters after
// cleaning, an empty name). A value longer than its column is invalid data
// (error 4).
std::optional<TCenik> PolozkaZRadku(const SupplierRow &radek, const NastaveniImportu &nastaveni,
                                    const JednotkyCiselniku &jednotky);

// Replaces the supplier's items by those of the file in one transaction,
// then removes every item whose supplier, manufacturer and code repeat.
// Throws ChybaImportuCeniku with the price list as it was; a file of whose
// rows none gives an item is empty (1), its message naming the file.
void ImportujCenik(const QString &soubor, const NastaveniImportu &nastaveni, const PrubehImportuCeniku &prubeh);

// Deletes the supplier's items in one transaction; throws ChybaImportuCeniku
// (3) with the price list as it was.
void ZrusCenikDodavatele(const QString &zkratka);
