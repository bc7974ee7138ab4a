#pragma once

#include "frame/pickers/SeznamKVyberu.h"

#include <QString>
#include <vector>

// Code list 1 holds centres and warehouses in one list: a centre has a code
// that is a multiple of 1000 (or below 1000), its warehouses the codes in
// between (5001, 5002 for centre 5000).
bool JeKodSkladu(int kod);
bool JeKodStrediska(int kod);

// What a warehouse or centre choice offers: the rows (code, name), the row
// to open on, and whether its source had any row at all.
struct NabidkaVyberu {
    struct Radek {
        int kod = 0;
        QString obsah;
    };
    std::vector<Radek> radky;
    bool zdrojMaRadky = false;
    int startRadek = 1;
};

// The warehouses of code list 1 (zCiselniku), or those that have stock
// cards, named from code list 1; the start row is that of the user's centre.
NabidkaVyberu NabidkaSkladu(bool zCiselniku, int aktualniStredisko);
// The centres of code list 1; the start row is that of the user's centre.
NabidkaVyberu NabidkaStredisek(int aktualniStredisko);

// The chosen warehouse; the default when the source is empty, the only one
// without asking, 0 when the user left the pick list without choosing.
int VyberSkladu(int vychozi, bool zCiselniku);
int VyberSkladu(int vychozi, bool zCiselniku, const UkazSeznam &ukaz);
// The chosen centre under the same rules.
int VyberStrediska(int vychozi);
int VyberStrediska(int vychozi, const UkazSeznam &ukaz);

