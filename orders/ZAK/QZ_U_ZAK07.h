#pragma once

#include "frame/pickers/SeznamKVyberu.h"
#include "orders/logic/ItemListRows.h"

#include <QString>
#include <functional>

class PolozkyZakazky;

// "Opis": the item list of the marked items of an order, printed as the
// report "R_ZAK07" / "R_ZAK07b", as a document from an item-list template or
// written into a workbook template. Never shown: it carries the rows and
// the outputs for one call.
class TQZ_F_ZAK07
{
public:
    TQZ_F_ZAK07();

    // The entry: the view right of "ZAK07", the rows, the kind always asked,
    // then the output the kind makes.
    void OpisSpust(int zakazka, const PolozkyZakazky &zdroj);

    const QString JmenoFormu = QStringLiteral("ZAK07");
    QString VystForm;      // the kind chosen
    ItemList MD_Pol;       // the rows taken, with Celk_Kc
    ItemListPrint MD_Tisk; // the print data of the report and the workbook

    // What a test replaces: the pick list of the kinds, the choice of a
    // template file that is missing (the proposal given), the save dialog
    // (the proposed path given; empty: not saved) and the opening of the
    // saved workbook.
    UkazSeznam ukazSeznam;
    std::function<QString(const QString &navrh)> VyberSablonu;
    std::function<QString(const QString &navrh)> UlozitJako;
    std::function<void(const QString &soubor)> OtevriSoubor;

private:
    void TiskSestavy(int zakazka, const QString &nazev);
    void TiskDoSesitu(int zakazka, const QString &nazev);
};
