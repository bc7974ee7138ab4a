#pragma once

#include <QString>
#include <vector>

class PolozkyZakazky;

// The import of products of another order, or of their components only,
// into the item tree of the current order (in memory; the tree saves them).

// One product of the source order in the import list.
struct TSeznamVyrobku {
    qint64 ID = 0;
    int PORADI_P = 0;
    QString POLOZKA;   // its code
    QString POLOZKA_N; // its name
    double MNOZ = 0;   // the quantity wanted in the current order
    double mnoz_puv = 0;
    bool X = false;  // "Vybrán pro import"
    bool XX = false; // "Jen  komponenty"
};

// A component of a listed product, for the view of its components.
struct TKomponentaVyrobku {
    QString kod;
    QString obsah;
};

// The requested products of the order (no actual deliveries), by name.
std::vector<TSeznamVyrobku> SeznamVyrobku(int zakazka);
// The components of the product at poradi_p of the order, by name.
std::vector<TKomponentaVyrobku> KomponentyVyrobku(int zakazka, int poradi_p);

// The status-line text when the marks do not allow the import, else empty.
QString KontrolaImportu(const std::vector<TSeznamVyrobku> &seznam, bool stromPrazdny);

// Appends the marked products of the order zdroj with their components and
// parts to the tree (or, "Jen  komponenty", the components and parts alone
// under the tree's current product): positions on from the tree's counters,
// components and parts scaled by the list quantity over the source quantity
// to three decimals, the product at the list quantity, products priced by
// the current order's price group and components and parts at the
// production price, the stock card's value and quantity; the counters take
// the last positions. Every row is read before any is appended, so a failure
// (VelorError) leaves the tree as it was.
void ImportujPolozky(PolozkyZakazky &strom, int zdroj, const std::vector<TSeznamVyrobku> &seznam);
