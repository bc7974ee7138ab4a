#pragma once

#include <QString>
#include <vector>

// One row of the fixed list of archived tables: the name shown in the check
// list, the table's name (the archive entry and, lower-cased, the table),
// whether it is a code list and whether it belongs to the sawmill.
struct TabulkaArchivu {
    QString nazev;
    QString tabulka;
    bool ciselnik = false;
    bool pila = false;
};

// The 46 tables of a data archive, in the order they are written.
const std::vector<TabulkaArchivu> &SeznamTabulek();

// Which rows of the list an export choice offers.
enum class VyberTabulek { Vse, Ciselniky, Ostatni };

// The rows of the choice, without the sawmill tables when the sawmill is off.
std::vector<TabulkaArchivu> TabulkyVyberu(VyberTabulek vyber, bool pila);

// Whether an archive entry of that exact name (case included) is imported:
// every table of the list but "versions" and "cis26".
bool ImportovanaTabulka(const QString &nazevPolozky);
