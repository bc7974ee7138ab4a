#pragma once

#include "records/TRec_PorezPol.h"
#include "records/TRec_RPohyby.h"

#include <QString>

// The stock rows of the sawmill that the test of the saves' lock order holds
// from another session (lockorder_helper) and the saves it runs change: a
// dimension row of a bundle of sawn timber and a row of logs.
namespace SawmillRowsHeld
{
inline constexpr int StrediskoReziva = 5001;
inline constexpr int StrediskoKulatiny = 1000;
// Cubic metres of one 25 x 100 mm x 4 m piece.
inline constexpr double KubikyKusu = 0.01;

inline QString rezivo()
{
    return QStringLiteral("1101010250");
}

// The 25 x 100 mm x 4 m row of product rezivo() on stock account 1 in a bundle.
inline TRec_RPohyby radekBaliku(int balik, int stredisko = StrediskoReziva)
{
    TRec_RPohyby m;
    m.stredisko = stredisko;
    m.balik = balik;
    m.ucet_zasob = 1;
    m.drevina = 1;
    m.jakost = 2;
    m.druhr = 5;
    m.BOS = QStringLiteral("S");
    m.rozmtlo = 25;
    m.rozmsir = 100;
    m.rozmdel = 4;
    m.cvyr = rezivo();
    return m;
}

// Logs of species 5, quality 1, kind 12, 30 cm across and 4 m long.
inline TRec_PorezPol radekKulatiny()
{
    TRec_PorezPol m;
    m.stredisko = StrediskoKulatiny;
    m.ucet_zasob = 1;
    m.drevina = 5;
    m.jakost = 1;
    m.druhkul = 12;
    m.prumer = 30;
    m.delka = 4;
    return m;
}
} // namespace SawmillRowsHeld
