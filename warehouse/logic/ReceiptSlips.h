#pragma once

#include "core/Money.h"
#include "warehouse/logic/ReceiptRevaluation.h"

#include <QDateTime>
#include <QString>
#include <vector>

// The receipt slips of a period whose lines may be revalued: receipts
// (codes below 50) of the kinds 1, 2 and 3 of code list 9.

struct PrijemkaObdobi {
    int stredisko = 0;
    QString dDoklad;
    int doklad = 0;
    QDateTime datum; // the first write time of its lines
    int pohyb = 0;
    int dIco = 0;
    QString dodavatel;
};

struct RadekPrijemky {
    QString cvyr;
    QString nvyr;
    double mnoz = 0;
    Money cena;
    Money celkem;  // the only value the user changes
    Money puvodne; // the total as read
    qint64 id = 0;
    QDateTime datum;
    int ucetZasob = 0;
    int stredisko = 0;
    int doklad = 0;
    int poradi = 0;
};

struct SouctyPrijemky {
    double mnoz = 0;
    Money celkem;
};

// Each slip once, by centre, first write time and document. Throws VelorError.
std::vector<PrijemkaObdobi> PrijemkyObdobi(int obdobi);
// The lines of one slip in their order. Throws VelorError.
std::vector<RadekPrijemky> RadkyPrijemky(int obdobi, int stredisko, int doklad);

// Gives every line whose total was changed its unit price (total / quantity
// at 2 decimals, 0 for a line without quantity); whether any line changed.
bool PrepocitejRadky(std::vector<RadekPrijemky> &radky);
SouctyPrijemky SoucetRadku(const std::vector<RadekPrijemky> &radky);
// The changed lines as the save replays them.
std::vector<ZmenenyPrijem> ZmenenePrijmy(const std::vector<RadekPrijemky> &radky);
