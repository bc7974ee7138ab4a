#pragma once

#include <QRect>
#include <QSize>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QTableView;
class QWidget;

// One stored setting of a window: a key with its value text, a size or
// position in pixels, a grid column's position and visibility.
struct RadekNastaveni {
    QString KOD;
    QString POLOZKA;
    int VELIKOST = 0;
    int PORADI = 0;
    bool VIDET = false;
};

// A grid column as stored: the field it shows, its width, its position
// in the order shown and whether it is visible.
struct SloupecMrizky {
    QString pole;
    int sirka = 0;
    int poradi = 0;
    bool videt = true;
};

// The placement a window gets back; a value that was not stored is empty.
struct UmisteniOkna {
    std::optional<int> sirka;
    std::optional<int> vyska;
    std::optional<int> levy;
    std::optional<int> horni;
    std::optional<Qt::WindowState> stav;
};

// "key:value;key:value;..." as pairs in their order; a key still open at the
// end is kept with the value collected so far.
std::vector<std::pair<QString, QString>> RozdelPolozky(const QString &polozky);
// The rows of one window's settings: its items, its grid columns in their
// order, its normal placement and its state ("Normal", "Minimized", "Maximized").
std::vector<RadekNastaveni> RadkyNastaveni(const QString &polozky, const std::vector<SloupecMrizky> &sloupce,
                                           const QRect &normalniUmisteni, const QString &stavOkna);
// The placement stored in the rows, kept on a desktop of the given size:
// width and height cut to it, an edge beyond it moved to 0.
UmisteniOkna UmisteniZRadku(const std::vector<RadekNastaveni> &radky, const QSize &plocha);

// Replaces all settings of a user for a program code in one transaction: a
// failure leaves the settings stored before. Values are cut to 30 characters.
void ZapisRadkyNastaveni(const QSqlDatabase &db, const QString &uzivatel, const QString &program,
                         const std::vector<RadekNastaveni> &radky);
// The settings of a user for a program code in the order of their keys
// (grid columns by their position).
std::vector<RadekNastaveni> NactiRadkyNastaveni(const QSqlDatabase &db, const QString &uzivatel,
                                                const QString &program);

// The columns of a grid in the order shown; the width of a hidden column is
// the one it gets when shown again.
std::vector<SloupecMrizky> SloupceMrizky(QTableView &mrizka);
// Applies the stored "Grid" rows to the grid's columns (found by IndexSloupce);
// rows of fields the grid does not show are ignored, a position beyond the
// last puts the column last.
void PouzijSloupce(QTableView &mrizka, const std::vector<RadekNastaveni> &radky);

// The session's routines: the logged-in user's settings on the data
// module's connection (the main window's program code is "QZ").
QString NactiUlozenouPolozku(const QString &program, const QString &klic);
// Only what is stored applies: a window without a stored position keeps
// its own (see UmistiNadOtevirajicim).
void NactiNastaveniFormulare(QWidget &formular, const QString &program, QTableView *mrizka = nullptr);
void ZapisNastaveniFormulare(QWidget &formular, const QString &program, const QString &polozky = {},
                             QTableView *mrizka = nullptr);

// A window that has no position yet (none stored, never shown) opens
// centred over the window that opens it, the active one, at its own size
// or the size its contents ask for.
void UmistiNadOtevirajicim(QWidget &okno);
