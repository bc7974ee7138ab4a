#pragma once

#include "records/QZ_U_DATA_Typy.h"

#include <QString>

class TFakturaHlavicka;
struct TFakturaData;

// What the header window works on: the caller's header record and its item
// rows (where the discount questions look for discount lines).
struct VolaniZahlavi {
    TTypAkce Akce;
    QString vol_funkce;
    TStavFaktury vol_stav;
    TFakturaHlavicka &VetaHlavicka;
    TFakturaData &Polozky;
};
